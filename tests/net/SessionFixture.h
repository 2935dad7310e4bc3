#pragma once

#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "net/BSDSocketTest.h"
#include "net/HeartbeatPacket.h"
#include "model/MsgBuffer.h"
#include "net/QZCallBack.h"
#include "net/SessionLinks.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"
#include "platform/VirtualClock.h"
#include "support/ClientHarness.h"
#include "support/FakeGameServer.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace nettest {

using namespace std::chrono_literals;
using testsupport::FakeGameServer;

// How long a test waits for another thread at most (generous: sanitizer builds on a busy
// machine are slow; a passing test never waits that long).
constexpr std::chrono::milliseconds kPatience = 20s;

// Waits (real time, bounded) until `condition` holds.
inline bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

// The session against a fake game server on loopback: the client harness (temporary writable
// directory, virtual worker clock), a running scene, the message pump and recording links.
// Every session worker is stopped and waited for before the state they read goes away.
class SessionFixture : public ::testing::Test {
protected:
    void SetUp() override {
        clock->setSettleTimeout(kPatience);
        gameData::sharedGameData();
        auto* store = NetDataManagement::shareDateMange();
        store->setServerAddress("127.0.0.1", server.port());
        store->loginInProgress = false;
        store->isLoggedIn = true;

        scene = engine::Scene::create();
        harness.director().runWithScene(scene);
        frame();
        TreatyAnalysis::sharedTreatyAnalysis();
        installLinks();
    }

    void TearDown() override {
        stopSession();
        testsupport::resetProcessState();
    }

    // Stops every session worker and waits until they have ended; the test may connect again.
    void stopSession() {
        EXPECT_TRUE(BSDSocketTest::stopSession(kPatience)) << SessionWorkers::running() << " workers still run";
        BSDSocketTest::GetSocketInstanceEND();
        SessionWorkers::reopen();
    }

    void installLinks() {
        auto& links = SessionLinks::get();
        links.openLoginDialog = [this] { ++loginDialogOpened; };
        links.releaseRadioPanel = [this] { ++radioReleased; };
        links.stopMusic = [this] { ++musicStopped; };
        links.createWholeInfo = [this] { ++wholeInfoCreated; };
        links.lobbyScene = [this] {
            ++lobbyOpened;
            return engine::Scene::create();
        };
        links.rebuildTable = [this](const S_PDK_VIEWUSERINFOFORBREAK&) { ++tableRebuilt; };
        links.showToast = [this](const std::string& text) { toasts.push_back(text); };
        links.accountName = [] { return std::string("player01"); };
        links.accountPassword = [] { return std::string("secret99"); };
    }

    // One main-loop step (1/30 s of engine time); the worker clock stays where it is.
    void frame(int count = 1) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoopStep();
    }
    // Enough frames for a hand-over (0.1 s) to run.
    void handOverFrames() { frame(4); }

    // Connects the way the connect workers do: isContent, then the accessor.
    BSDSocketTest::Ptr connect() {
        BSDSocketTest::isContent = true;
        return BSDSocketTest::GetSocketInstance();
    }

    // Waits until the pump's queue holds `count` frames.
    static bool queued(std::size_t count) {
        return eventually([count] { return TreatyAnalysis::queuedCount() == count; });
    }

    // Waits until `count` receive threads have ended (and handed over what they report).
    bool receiveThreadsEnded(std::size_t count) {
        return eventually([&] {
            std::size_t ended = 0;
            for (const auto& line : logs.lines()) ended += line.find("Recv_thread_call end") != std::string::npos;
            return ended >= count;
        });
    }

    // The running scene's child with the tag, or null.
    engine::Node* sceneChild(int tag) const { return harness.findByTagPath({tag}); }

    engine::LogCapture logs;  // also keeps the console quiet
    FakeGameServer server;
    testsupport::ClientHarness harness;
    platform::VirtualClock* clock = &harness.clock();  // the worker clock; frames do not advance it
    engine::Scene* scene = nullptr;
    int loginDialogOpened = 0;
    int radioReleased = 0;
    int musicStopped = 0;
    int wholeInfoCreated = 0;
    int lobbyOpened = 0;
    int tableRebuilt = 0;
    std::vector<std::string> toasts;
};

}  // namespace nettest
