/*
 * Launches the client through AppDelegate::nativeInit and checks start-up defaults, stored
 * settings, a repeated launch, the way to the background and back, and shutdown. The tests look at
 * the results through process-wide objects: the settings store, the audio engine's call list, the
 * analytics records and the director. These are reset around each test, and some are cleared again
 * within a test so that only the step in question is counted.
 */
#include "account/HelloScene.h"
#include "core/ActivityHosts.h"
#include "application/AppDelegate.h"
#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "net/BSDSocketTest.h"
#include "net/HeartbeatPacket.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "support/ClientHarness.h"
#include "support/FakeGameServer.h"
#include "tournament/PlaygroundManage.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using platform::Analytics;

// The client launched the way the host app does, with the version check pointed at a port where
// nothing listens. The application object is destroyed (with the rest of the process state)
// before the harness goes.
class AppLaunchTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        ActivityHosts::configure("127.0.0.1", 1);
    }
    void TearDown() override { testsupport::resetProcessState(); }

    // Expects the first launch, for which nativeInit returns true, and then runs one frame. Stored
    // settings and host answers have to be in place before this call, because they are read during
    // the launch.
    void launch(int width = 800, int height = 480) {
        ASSERT_TRUE(AppDelegate::nativeInit(width, height));
        harness.advanceFrames(1);
    }

    // Keeps the order of the calls but drops their arguments. The list grows until clearCalls(),
    // so a test clears it before the step it wants to see.
    std::vector<std::string> audioCalls() const {
        std::vector<std::string> names;
        for (const auto& call : engine::AudioEngine::getInstance()->calls()) names.push_back(call.name);
        return names;
    }

    // Members outlive TearDown, so the application is gone before the harness is. They are
    // destroyed in reverse order, which lets the log capture outlast the harness.
    engine::LogCapture logs;
    testsupport::ClientHarness harness;
};

TEST_F(AppLaunchTest, LaunchWithEmptySettingsUsesTheDefaults) {
    harness.host().removeMethod("getdataCid");
    launch(1280, 720);

    auto* store = NetDataManagement::shareDateMange();
    EXPECT_FALSE(store->effectsOff);
    EXPECT_FALSE(store->musicOff);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.5f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 0.5f);

    engine::Director& director = harness.director();
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 30);
    // The window size given at launch becomes the frame size only; the design stays 800 x 480
    // whatever the window measures.
    EXPECT_EQ(director.getWinSize().width, 800);
    EXPECT_EQ(director.getWinSize().height, 480);
    EXPECT_EQ(director.getFrameSize().width, 1280);
    EXPECT_EQ(director.getFrameSize().height, 720);

    const auto starts = Analytics::recordsOf(Analytics::Kind::Start);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].name, AppDelegate::analyticsKey);
    EXPECT_EQ(starts[0].key, "0");  // the missing channel getter
    ASSERT_NE(director.getRunningScene(), nullptr);
    EXPECT_NE(harness.findByTagPath({-1, HelloScene::kLogoTag}), nullptr) << harness.dump();
}

TEST_F(AppLaunchTest, LaunchReadsStoredSoundSettings) {
    auto* settings = engine::SettingsStore::getInstance();
    // The stored flags say closed, so true means that the sound is off. The two volumes differ
    // from each other and from the default 0.5, so a swapped or unread key would be noticed.
    settings->setBoolForKey("soundeffclosed", true);
    settings->setBoolForKey("soundclosed", true);
    settings->setFloatForKey("soundV", 0.25f);
    settings->setFloatForKey("soundEV", 0.75f);
    harness.host().setAnswer("getdataCid", "88010");
    launch();

    EXPECT_TRUE(NetDataManagement::shareDateMange()->effectsOff);
    EXPECT_TRUE(NetDataManagement::shareDateMange()->musicOff);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.25f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 0.75f);
    EXPECT_EQ(Analytics::recordsOf(Analytics::Kind::Start).at(0).key, "88010");
}

TEST_F(AppLaunchTest, SecondNativeInitOnlyPostsTheForegroundNotice) {
    launch();
    engine::Scene* first = harness.director().getRunningScene();
    int notices = 0;
    // The callback writes to a local variable, so the observer must be removed before the test
    // returns. The fixture's address serves as the key for that.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [&notices](engine::Ref*) { ++notices; }, AppDelegate::kForegroundNotification);

    // With the application already running, nativeInit returns false and ignores the new size: the
    // frame width stays 800, the scene is the same object and no second analytics start is
    // recorded.
    EXPECT_FALSE(AppDelegate::nativeInit(640, 360));
    harness.advanceFrames(2);

    EXPECT_EQ(notices, 1);
    EXPECT_EQ(harness.director().getRunningScene(), first);
    EXPECT_EQ(harness.director().getFrameSize().width, 800);
    EXPECT_EQ(Analytics::recordsOf(Analytics::Kind::Start).size(), 1u);
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// Music comes back only for a player who is logged in and has not turned it off. The pause on the
// way to the background does not depend on either.
TEST_F(AppLaunchTest, BackgroundAndForeground) {
    launch();
    auto* game = gameData::sharedGameData();
    struct Case {
        bool loggedIn;
        bool musicOff;
        bool resumes;
    };
    for (const Case& c : {Case{false, false, false}, Case{true, false, true}, Case{true, true, false}}) {
        SCOPED_TRACE(testing::Message() << "logged in " << c.loggedIn << ", music off " << c.musicOff);
        NetDataManagement::shareDateMange()->isLoggedIn = c.loggedIn;
        NetDataManagement::shareDateMange()->musicOff = c.musicOff;
        engine::AudioEngine::getInstance()->clearCalls();
        // Also drops the start record of the launch, so that exactly the background and foreground
        // records remain to be counted.
        Analytics::reset();

        harness.director().applicationDidEnterBackground();
        EXPECT_EQ(audioCalls(), std::vector<std::string>{"pauseBackgroundMusic"});
        // Set while the client is in the background, so that the false found afterwards must come
        // from the return to the foreground.
        game->isInTwoPage = true;
        engine::AudioEngine::getInstance()->clearCalls();
        harness.director().applicationWillEnterForeground();

        EXPECT_FALSE(game->isInTwoPage.load());
        // Only the resume call is counted; other audio calls made on return would not fail the
        // test.
        const auto calls = audioCalls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "resumeBackgroundMusic"), c.resumes ? 1 : 0);
        ASSERT_EQ(Analytics::records().size(), 2u);
        EXPECT_EQ(Analytics::records()[0].kind, Analytics::Kind::Background);
        EXPECT_EQ(Analytics::records()[1].kind, Analytics::Kind::Foreground);
    }
}

TEST_F(AppLaunchTest, ShutdownStopsTheWorkersBeforeFreeingTheSession) {
    testsupport::FakeGameServer server;
    launch();
    // The address has to be known before GetSocketInstance() opens the connection.
    NetDataManagement::shareDateMange()->setServerAddress("127.0.0.1", server.port());
    BSDSocketTest::isContent = true;
    ASSERT_NE(BSDSocketTest::GetSocketInstance(), nullptr);
    HeartbeatPacket::startHeartbeatPacket();
    ASSERT_TRUE(server.waitForOpenConnections(1));
    // 3 and 4 are marks that a fresh session would not have, so leftovers of the old one can be
    // recognised after the shutdown.
    PlaygroundManage::sharedPlayGroundManage()->selectIndex = 3;
    gameData::sharedGameData()->room_id = 4;
    // Without a running worker here, the zero after the shutdown would prove nothing.
    ASSERT_GT(SessionWorkers::running(), 0);

    AppDelegate::destroyApplication();

    EXPECT_EQ(SessionWorkers::running(), 0);
    EXPECT_FALSE(HeartbeatPacket::senderRunning());
    EXPECT_FALSE(HeartbeatPacket::watchdogRunning());
    EXPECT_EQ(BSDSocketTest::currentSocket(), nullptr);
    // existing() reports the object without making one, whereas sharedGameData() in the next check
    // hands out a new state, whose room is 0 and no longer 4.
    EXPECT_EQ(PlaygroundManage::existing(), nullptr);
    EXPECT_EQ(gameData::sharedGameData()->room_id, 0);  // a fresh game state
    EXPECT_TRUE(server.waitForOpenConnections(0));
    EXPECT_FALSE(logs.contains("workers still running"));
}

}  // namespace
