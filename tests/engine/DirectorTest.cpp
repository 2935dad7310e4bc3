/*
 * Tests the director's frame loop: the mapping from window to design coordinates, scene changes,
 * transitions, the order of work within a step, and the background flag. A scene change is only
 * asked for by replaceScene, pushScene or popScene, and a later step() carries it out, so most
 * tests check the state on both sides of a step. Recording layers write their hooks into the
 * fixture's log, whose order is then compared as a whole. Durations are counted in frames of 1/30
 * second.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "EngineFixture.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Application.h"
#include "engine/Transition.h"

namespace {

using enginetest::EngineTest;
using enginetest::RecordingLayer;
using engine::Scene;
using engine::Size;
using engine::Vec2;
using Log = std::vector<std::string>;

using DirectorTest = EngineTest;

// A scene holding one recording layer, so the scene's hooks show in the log.
Scene* recordingScene(Log* log, const std::string& name) {
    // The layer arrives autoreleased, so the scene has to take it at once to keep it alive.
    Scene* scene = Scene::create();
    scene->addChild(RecordingLayer::create(log, name));
    return scene;
}

// The frame is in window pixels, while the visible size and origin are in design points.
struct ViewCase {
    float frameWidth, frameHeight;
    Size visibleSize;
    Vec2 visibleOrigin;
};

TEST_F(DirectorTest, NoBorderPolicyGivesVisibleSizeAndOrigin) {
    // The design size is 800 x 480 and the larger of the two scales wins, so that no border shows.
    // For 1280 x 720 the scales are 1.6 and 1.5: 720 / 1.6 = 450 points stay visible, and (480 -
    // 450) / 2 = 15 are cut below. For 960 x 640 they are 1.2 and 1.333: 640 / 1.333 = 480 high,
    // 960 / 1.333 = 720 wide, and 40 are cut on the left.
    const ViewCase cases[] = {
        {800, 480, {800, 480}, {0, 0}},
        {1600, 960, {800, 480}, {0, 0}},
        {1280, 720, {800, 450}, {0, 15}},  // wider: top and bottom cropped
        {960, 640, {720, 480}, {40, 0}},   // taller: sides cropped
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.frameWidth << "x" << c.frameHeight);
        director()->setFrameSize(c.frameWidth, c.frameHeight);
        // The window size in points stays the design size whatever the frame. Only the visible
        // part changes.
        EXPECT_EQ(director()->getWinSize(), Size(800, 480));
        EXPECT_NEAR(director()->getVisibleSize().width, c.visibleSize.width, 1e-3);
        EXPECT_NEAR(director()->getVisibleSize().height, c.visibleSize.height, 1e-3);
        EXPECT_NEAR(director()->getVisibleOrigin().x, c.visibleOrigin.x, 1e-3);
        EXPECT_NEAR(director()->getVisibleOrigin().y, c.visibleOrigin.y, 1e-3);
        Vec2 centre = director()->convertToGL(Vec2(c.frameWidth / 2, c.frameHeight / 2));
        EXPECT_NEAR(centre.x, 400, 1e-3);
        EXPECT_NEAR(centre.y, 240, 1e-3);
        // Window coordinates start at the top left and run down, design coordinates start at the
        // bottom left and run up. In the 1280 x 720 case the window's top left corner is therefore
        // (0, 15 + 450) = (0, 465).
        Vec2 topLeft = director()->convertToGL(Vec2(0, 0));
        EXPECT_NEAR(topLeft.x, c.visibleOrigin.x, 1e-3);
        EXPECT_NEAR(topLeft.y, c.visibleOrigin.y + c.visibleSize.height, 1e-3);
    }
}

TEST_F(DirectorTest, ReplaceSceneTakesEffectAtTheNextStep) {
    Scene* first = runScene(recordingScene(&log, "A"));
    ASSERT_EQ(director()->getRunningScene(), first);
    Scene* second = recordingScene(&log, "B");
    director()->replaceScene(second);
    // Until the next step the old scene is still running and none of its exit hooks have been
    // called.
    EXPECT_EQ(director()->getRunningScene(), first);
    EXPECT_EQ(log, (Log{"A:enter", "A:enterDone"}));
    step();
    EXPECT_EQ(director()->getRunningScene(), second);
    // In a plain replacement the old scene leaves completely before the new one enters.
    EXPECT_EQ(log, (Log{"A:enter", "A:enterDone", "A:exitStart", "A:exit", "B:enter", "B:enterDone"}));
}

TEST_F(DirectorTest, TransitionHookOrderAndRunningScene) {
    runScene(recordingScene(&log, "A"));
    // Drops the enter hooks of A, so that the log holds only what the transition causes.
    log.clear();
    Scene* incoming = recordingScene(&log, "B");
    auto* fade = engine::TransitionFade::create(0.3f, incoming);
    director()->replaceScene(fade);
    step();
    // While it lasts, the transition is itself the running scene, with both scenes on stage: A has
    // begun to leave but has not exited, and B has entered but is not done.
    EXPECT_EQ(director()->getRunningScene(), fade);
    EXPECT_EQ(log, (Log{"A:exitStart", "B:enter"}));
    EXPECT_TRUE(incoming->isRunning());

    // The step that started the fade does not count towards its time. After eight more it is still
    // running, and the ninth ends it.
    step(8);  // 0.3 s is nine frames
    EXPECT_EQ(director()->getRunningScene(), fade);
    EXPECT_EQ(log.size(), 2u);
    step();
    EXPECT_EQ(director()->getRunningScene(), incoming);
    // The two closing hooks come together at the end, the old scene's exit first.
    EXPECT_EQ(log, (Log{"A:exitStart", "B:enter", "A:exit", "B:enterDone"}));
    step();
    EXPECT_EQ(director()->getRunningScene(), incoming);
    // A further step must not call any hook a second time.
    EXPECT_EQ(log.size(), 4u);
}

TEST_F(DirectorTest, MoveInSlidesTheIncomingSceneIntoPlace) {
    runScene();
    Scene* incoming = Scene::create();
    director()->replaceScene(engine::TransitionMoveInR::create(0.5f, incoming));
    step();
    // The incoming scene starts one full design width to the right, just out of view.
    EXPECT_FLOAT_EQ(incoming->getPositionX(), 800);
    step(6);
    // Only the bounds are checked midway, so the test does not depend on the exact curve of the
    // movement.
    EXPECT_GT(incoming->getPositionX(), 0);
    EXPECT_LT(incoming->getPositionX(), 800);
    // 6 + 9 = 15 frames make up the 0.5 seconds, after which the scene must rest exactly at 0.
    step(9);
    EXPECT_EQ(director()->getRunningScene(), incoming);
    EXPECT_FLOAT_EQ(incoming->getPositionX(), 0);
}

TEST_F(DirectorTest, SceneChangeAskedDuringATransitionWaitsForItsEnd) {
    runScene();
    // The RefPtr keeps this scene alive after it has been replaced, since the last check still
    // asks it whether it is running.
    engine::RefPtr<Scene> middle(Scene::create());
    director()->replaceScene(engine::TransitionCrossFade::create(0.1f, middle.get()));
    step();
    Scene* last = Scene::create();
    director()->replaceScene(last);
    step();
    EXPECT_NE(director()->getRunningScene(), last);
    // With the step above these are three frames, the whole 0.1 seconds. By then the transition
    // has ended and the waiting change has been made too.
    step(2);
    EXPECT_EQ(director()->getRunningScene(), last);
    EXPECT_FALSE(middle->isRunning());
}

TEST_F(DirectorTest, PushKeepsTheSceneBelowAndPopBringsItBack) {
    Scene* below = runScene(recordingScene(&log, "A"));
    int ticks = 0;
    // No interval is given, so the timer runs once per frame and `ticks` counts the frames in
    // which the scene was active.
    below->schedule("tick", [&](float) { ++ticks; });
    step();
    ASSERT_EQ(ticks, 1);

    director()->pushScene(recordingScene(&log, "B"));
    step();  // timers run before the switch
    ASSERT_EQ(ticks, 2);
    EXPECT_EQ(director()->getSceneCount(), 2u);
    step(3);
    EXPECT_EQ(ticks, 2) << "paused while below";
    director()->popScene();
    // This step brings the scene back, but only after the timers have run, so its own timer first
    // ticks again in the step after it.
    step();
    EXPECT_EQ(director()->getRunningScene(), below);
    step();
    EXPECT_EQ(ticks, 3) << "the timer of the scene below survived the push";
    // Popping the last scene leaves nothing to run, so the director ends at once, without waiting
    // for a step.
    director()->popScene();
    EXPECT_TRUE(director()->isEnded());
}

TEST_F(DirectorTest, EndStopsTheLoopAndTakesTheSceneOffStage) {
    runScene(recordingScene(&log, "A"));
    director()->end();
    EXPECT_TRUE(director()->isEnded());
    // An ended director runs no frames, however many are allowed.
    EXPECT_EQ(director()->runMainLoop({.realTime = false, .maxFrames = 100}), 0u);
    step();
    EXPECT_EQ(director()->getRunningScene(), nullptr);
    EXPECT_EQ(log.back(), "A:exit");
}

TEST_F(DirectorTest, RunMainLoopHonoursFrameAndTimeLimits) {
    runScene();
    EXPECT_EQ(director()->runMainLoop({.realTime = false, .maxFrames = 5}), 5u);
    // One second at thirty frames a second is 30 frames. With realTime off the frames are not tied
    // to the wall clock.
    EXPECT_EQ(director()->runMainLoop({.realTime = false, .maxSeconds = 1.0}), 30u);
}

TEST_F(DirectorTest, OneStepRunsItsPartsInTheDocumentedOrder) {
    Scene* scene = runScene();
    // Held here because nothing else owns the scene until it is handed to replaceScene in a later
    // frame.
    engine::RefPtr<Scene> next(Scene::create());
    engine::Node* node = engine::Node::create();
    scene->addChild(node);
    // Everything below falls due in the third frame, 0.1 s from now.
    node->runAction(engine::Sequence::create(engine::DelayTime::create(0.1f),
                                             engine::CallFunc::create([&] { log.push_back("action"); })));
    node->scheduleOnce("timer", [&](float) { log.push_back("timer"); }, 0.1f);
    director()->postToMainThread(node, [&] {
        log.push_back("hand-over");
        director()->replaceScene(next.get());
    });
    // Services run in each step, so this one writes only in the third frame. It also notes which
    // scene is running, to show on which side of the scene change services come.
    director()->addFrameService("service", [&] {
        if (director()->getTotalFrames() == 3)
            log.push_back(director()->getRunningScene() == scene ? "service, old scene" : "service, new scene");
    });
    step(2);
    EXPECT_TRUE(log.empty());
    step();
    // The replacement has been asked for by the time the service runs, yet the service still sees
    // the old scene: the change comes last in the step.
    EXPECT_EQ(log, (Log{"action", "timer", "hand-over", "service, old scene"}));
    EXPECT_EQ(director()->getRunningScene(), next.get());
}

TEST_F(DirectorTest, ResetTakesTheRunningSceneOffStage) {
    runScene(recordingScene(&log, "A"));
    engine::Director::reset();
    EXPECT_EQ(log.back(), "A:exit");
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), nullptr);
    // The reset must also empty the autorelease pool, or objects of one test would live on into
    // the next.
    EXPECT_EQ(engine::AutoreleasePool::getInstance().size(), 0u);
}

// Notes the background and foreground hooks in the order in which the director passes them on.
class RecordingApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override { return true; }
    void applicationDidEnterBackground() override { events.push_back("background"); }
    void applicationWillEnterForeground() override { events.push_back("foreground"); }
    Log events;
};

TEST_F(DirectorTest, BackgroundFlagWakesAWaitingWorker) {
    RecordingApplication application;
    EXPECT_EQ(application.run(), 0);
    director()->applicationDidEnterBackground();
    EXPECT_TRUE(director()->isInBackground());
    // In the background the wait can only time out, and it reports that with false.
    EXPECT_FALSE(director()->waitUntilForeground(std::chrono::milliseconds(1)));

    std::atomic<bool> sawForeground{false};
    // The worker may begin to wait before or after the next line brings the application back. Both
    // must give true, as the flag is checked as well as the wake-up. The ten seconds are only an
    // upper limit.
    std::thread worker([&] { sawForeground = director()->waitUntilForeground(std::chrono::seconds(10)); });
    director()->applicationWillEnterForeground();
    // The join comes before the checks, so the worker has stored its result by the time it is
    // read.
    worker.join();
    EXPECT_TRUE(sawForeground);
    EXPECT_FALSE(director()->isInBackground());
    EXPECT_EQ(application.events, (Log{"background", "foreground"}));
}

}  // namespace
