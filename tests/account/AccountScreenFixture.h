#pragma once

#include "account/AccountLinks.h"
#include "application/AppDelegate.h"
#include "widgets/Alert.h"
#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "core/databaseoperate.h"
#include "core/gameData.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/InputMethod.h"
#include "engine/Log.h"
#include "engine/MainThreadQueue.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/TextFieldTTF.h"
#include "engine/Transition.h"
#include "net/BSDSocketTest.h"
#include "net/HeartbeatPacket.h"
#include "net/QZCallBack.h"
#include "net/SessionLinks.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"
#include "support/ClientHarness.h"
#include "support/FakeGameServer.h"
#include "support/ProcessState.h"
#include "support/ServerAnswers.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace accounttest {

using namespace std::chrono_literals;
using testsupport::FakeGameServer;

// Waits (real time, bounded) until `condition` holds.
inline bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout = 5s) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

using testsupport::lobbyAnswer;
using testsupport::loginAnswer;
using testsupport::rawResult;

// One account screen against the fake game server: the client harness (local Java host,
// virtual worker clock, temporary writable directory), the message pump and the server's
// address in the data store. The process state is put back at the end (every session worker
// stopped and waited for).
class AccountScreenFixture : public ::testing::Test {
protected:
    void SetUp() override {
        gameData::sharedGameData();
        NetDataManagement::shareDateMange()->setServerAddress("127.0.0.1", server.port());
        TreatyAnalysis::sharedTreatyAnalysis();
        // The message database of this test's writable directory.
        databaseoperate::openDatabase();
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref*) { ++delivered; }, TreatyAnalysis::kNotification);
        harness.host().setAnswer("getdataImei", "860001");
        harness.host().setAnswer("getdataVersionCode", "37");
        AppDelegate::installSessionLinks();
    }

    void TearDown() override {
        engine::NotificationCenter::getInstance()->removeAllObservers(this);
        engine::InputMethod::getInstance().close();
        testsupport::resetProcessState();
    }

    // Runs the scene (replacing the running one) and returns its layer.
    engine::Node* show(engine::Scene* scene) {
        if (engine::Director::getInstance()->getRunningScene() == nullptr) {
            harness.runScene(scene);
        } else {
            harness.director().replaceScene(scene);
            harness.advanceFrames(1);
        }
        return layerOfScene();
    }

    engine::Node* layerOfScene() const {
        engine::Scene* scene = testsupport::ClientHarness::currentScene();
        return scene && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
    }

    // Types into a field as the player would: open the keyboard, type, close it.
    static void type(engine::TextFieldTTF* field, const std::string& text, bool close = true) {
        testsupport::ClientHarness::type(field, text, !close);
    }

    // The item with the tag in one of the layer's menus.
    static engine::MenuItem* menuItem(engine::Node* layer, int tag) {
        for (engine::Node* child : layer->getChildren()) {
            if (auto* menu = dynamic_cast<engine::Menu*>(child)) {
                if (auto* item = dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag))) return item;
            }
        }
        return nullptr;
    }
    bool press(engine::Node* layer, int tag) {
        engine::MenuItem* item = menuItem(layer, tag);
        if (item == nullptr) return false;
        harness.tap(item);
        return true;
    }

    // The alerts on the layer, oldest first.
    static std::vector<Alert*> alerts(const engine::Node* layer) { return testsupport::ClientHarness::alertsOn(layer); }
    // The UTF-8 text of the newest alert on the layer; empty when there is none.
    static std::string alertText(const engine::Node* layer) {
        const auto found = alerts(layer);
        return found.empty() ? std::string() : Util::a2u(found.back()->contentText);
    }
    static int alertTag(const engine::Node* layer) {
        const auto found = alerts(layer);
        return found.empty() ? -2 : found.back()->getTag();
    }
    static void confirmAlert(const engine::Node* layer) {
        const auto found = alerts(layer);
        if (!found.empty()) found.back()->ondropButtonSure(nullptr);
    }

    // Runs frames until a connect worker's continuation has run (no further), and waits until
    // the server has `count` frames of `sub`.
    bool afterConnect(std::uint16_t sub, std::size_t count = 1) {
        auto* queue = engine::Director::getInstance()->getMainThreadQueue();
        if (!eventually([queue] { return queue->pendingCount() > 0; })) return false;
        for (int frame = 0; frame < 30 && queue->pendingCount() > 0; ++frame) harness.advanceFrames(1);
        return eventually([&] { return server.framesWithSub(sub).size() >= count; });
    }
    // Runs frames until the client has delivered `count` more received frames.
    bool deliver(std::size_t count = 1) {
        const std::size_t target = delivered + count;
        const auto deadline = std::chrono::steady_clock::now() + 5s;
        while (delivered < target) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            if (TreatyAnalysis::queuedCount() > 0) {
                harness.advanceFrames(1);
            } else {
                std::this_thread::yield();
            }
        }
        return true;
    }
    // Waits for a request with `sub` and returns the newest one's body as `Message`.
    template <class Message>
    std::optional<Message> sent(std::uint16_t sub, std::size_t count = 1) {
        if (!eventually([&] { return server.framesWithSub(sub).size() >= count; })) return std::nullopt;
        return server.framesWithSub(sub).back().message<Message>();
    }

    // Captured log lines that contain `fragment`.
    std::size_t logCount(std::string_view fragment) const {
        std::size_t count = 0;
        for (const std::string& line : logs.lines()) count += line.find(fragment) != std::string::npos;
        return count;
    }

    static std::string secret(const char* name) { return engine::CredentialStore::getInstance()->getSecret(name); }

    std::size_t delivered = 0;  // frames posted as "msg_rev_all"
    engine::LogCapture logs;  // keeps the console quiet; credentials must never reach it
    FakeGameServer server;
    testsupport::ClientHarness harness;
};

}  // namespace accounttest
