/*
 * Starts a client against a fake web host and a fake game server, drives it to the lobby, and
 * offers the waits that tests use from there. Two kinds of waiting work together: framesUntil()
 * and deliver() advance the client's frames, while eventually() only lets real time pass for other
 * threads. An observer raises `delivered` for each received frame the client posts, and deliver()
 * measures its progress on that counter.
 */
#include "support/LoggedInFixture.h"

#include "account/HelloScene.h"
#include "core/ActivityHosts.h"
#include "application/AppDelegate.h"
#include "core/Util.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "lobby/MainFaceNew.h"
#include "net/TreatyAnalysis.h"
#include "support/ProcessState.h"
#include "support/ServerAnswers.h"
#include "widgets/Alert.h"

#include <thread>

namespace testsupport {

// Runs no frames, so it suits conditions that another thread fulfils. The condition is tested
// before the clock, so one that already holds succeeds even with a zero timeout.
bool eventually(const std::function<bool()>& condition, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::yield();
    }
    return true;
}

void LoggedInFixture::SetUp() {
    // Has to come first: the reset clears the activity hosts and drops the credential store
    // instance, which would undo configure() and setSecret() below.
    resetProcessState();
    ActivityHosts::configure("127.0.0.1", http.port());
    const std::string version = versionXml(versionEntry(0, "127.0.0.1", std::to_string(server.port())));
    // The handler holds its own copy of the text, because `http` can still answer after this
    // function has returned.
    http.route("GET", HelloScene::kVersionPath, [version](const HttpRequestRecord&) { return HttpAnswer{200, version}; });
    platform::LocalJavaHost& host = harness.host();
    host.setAnswer("getdataVersionCode", "37");
    host.setAnswer("getdataVersionName", "1.3.7");
    host.setAnswer("getdataCid", "88010");
    host.setAnswer("getdataImei", "860001");
    host.setAnswer("getdataImsi", "46000");
    host.setAnswer("getdataMac", "aa:bb:cc");
    host.setAnswer("getdataModle", "PhoneX");
    // The saved account and the scripted login answer both come from `login`, so values set by a
    // derived fixture reach both sides.
    engine::CredentialStore::getInstance()->setSecret("messageName", login.account);
    engine::CredentialStore::getInstance()->setSecret("password", login.password);
    server.onSub(102, {loginAnswer(0, login.userId, login.coins)});
    server.onSub(822, {lobbyAnswer(-1)});

    ASSERT_TRUE(AppDelegate::nativeInit(window.width, window.height));
    // Registered before the frames below run, so the login traffic counts too and `delivered` need
    // not be zero when a test body begins.
    engine::NotificationCenter::getInstance()->addObserver(
        this, [this](engine::Ref*) { ++delivered; }, TreatyAnalysis::kNotification);
    // Version check, the start scene's 2 s wait, connect, login, lobby request and answer.
    ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<MainFaceNew>() != nullptr; }, 3000)) << harness.dump();
    harness.advanceSeconds(0.5);  // the transition into the lobby has ended
    // Looked up again because framesUntil() can already find the layer in the incoming scene while
    // the transition is still running.
    ASSERT_NE(sceneLayerOf<MainFaceNew>(), nullptr) << harness.dump();
}

// GoogleTest also calls this after a failed ASSERT in SetUp, so the client may be only partly
// started. The observer goes first because its callback captures this fixture.
void LoggedInFixture::TearDown() {
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
    AppDelegate::destroyApplication();
    resetProcessState();
}

// The condition is tested before each frame and once more after the last: with maxFrames 3000 that
// is up to 3001 tests and at least 3 seconds of sleeping.
bool LoggedInFixture::framesUntil(const std::function<bool()>& condition, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (condition()) return true;
        harness.advanceFrames(1);
        // Let the workers (connect, receive, web answers) run between frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

// Counts from the present value: with `delivered` at 5 and a count of 2 it waits for 7. Frames
// advance only while something is queued, so client time stands still while the network is
// awaited. Gives up after 20 seconds of real time.
bool LoggedInFixture::deliver(std::size_t count) {
    const std::size_t target = delivered + count;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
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

engine::Scene* LoggedInFixture::currentScene() const { return ClientHarness::currentScene(); }

engine::Node* LoggedInFixture::sceneLayer(int tag) const {
    engine::Scene* scene = currentScene();
    return scene ? scene->getChildByTag(tag) : nullptr;
}

// An alert whose text is empty gives the same result as no alert.
std::string LoggedInFixture::alertText(const engine::Node* parent) {
    const Alert* newest = ClientHarness::newestAlertOn(parent);
    return newest ? Util::a2u(newest->contentText) : std::string();
}

// Each comparison adds 0 or 1, so a line holding the fragment twice counts once, and an empty
// fragment counts every line.
std::size_t LoggedInFixture::logCount(std::string_view fragment) const {
    std::size_t count = 0;
    for (const std::string& line : logs.lines()) count += line.find(fragment) != std::string::npos;
    return count;
}

}  // namespace testsupport
