#pragma once

#include "SocialFixture.h"

#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "core/databaseoperate.h"
#include "widgets/MessageTip.h"
#include "engine/LabelTTF.h"
#include "lobby/GlobalRadio.h"
#include "support/FakeGameServer.h"

#include <cstring>
#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The lobby of SocialFixture (the login's nickname "小明") with a fresh broadcast manager and the
// answers to the lobby's own requests delivered, with helpers to push frames of any main command.
class MessagingFixture : public SocialFixture {
protected:
    static constexpr int kUserId = 4711;

    void SetUp() override {
        GlobalRadio::RemoveObject();
        SocialFixture::SetUp();
        if (HasFatalFailure()) return;
        settle();
    }

    // Lets the answers the server scripted for the lobby's own requests arrive and be delivered.
    void settle() {
        for (int i = 0; i < 30; ++i) {
            harness.advanceFrames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(3));
        }
    }

    void TearDown() override {
        SocialFixture::TearDown();
        GlobalRadio::RemoveObject();
    }

    static void setNickname(const std::string& utf8) {
        std::strncpy(record().user_name, utf8.c_str(), sizeof record().user_name - 1);
    }

    bool push(std::uint16_t sub, std::uint16_t main, const google::protobuf::MessageLite& message) {
        return server.send(testsupport::FakeGameServer::messageFrame(sub, main, message)) && deliver(1);
    }

    static engine::Node* panel(int tag) {
        engine::Node* layer = GlobalRadio::radioLayer();
        return layer ? layer->getChildByTag(tag) : nullptr;
    }

    // The text the toast on the running scene shows now.
    std::string toast() const {
        auto* tip = sceneLayerOf<MessageTip>();
        return tip ? tip->shownText() : std::string();
    }

    // The rows stored for a peer: (myinfo, content), oldest first.
    static std::vector<std::pair<std::string, std::string>> storedRows(int peer) {
        std::vector<std::string> mine, contents;
        databaseoperate::getDatabaseRecordLin("messagetable", "useid", "myinfo", "content", peer, mine, contents);
        std::vector<std::pair<std::string, std::string>> rows;
        for (std::size_t i = 0; i < contents.size(); ++i) rows.emplace_back(mine[i], contents[i]);
        return rows;
    }

    // The UTF-8 text of the newest alert on the running scene.
    std::string sceneAlert() const { return alertText(currentScene()); }
};
