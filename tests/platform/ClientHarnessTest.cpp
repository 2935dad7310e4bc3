/*
 * Tests the client harness with small scenes driven through the real engine. A harness installs
 * its own host, clock and writable directory for as long as it lives, so each test builds one,
 * runs a scene, and then acts through taps, the back key or advanced time. Counting layers and
 * menu callbacks show where the input arrived, and the timing test shows that worker threads and
 * the main loop follow the same advanced seconds.
 */
#include "support/ClientHarness.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItemLabel.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "platform/JavaHost.h"
#include "platform/RealClock.h"
#include "platform/WorkerClock.h"

using namespace std::chrono_literals;
using testsupport::ClientHarness;

namespace {

// A layer that claims touches inside its content and counts taps and back presses.
class CountingLayer : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(CountingLayer)
    bool touchBegan(engine::Touch* touch, engine::Event*) override {
        // Subtracting the layer's own origin in world space turns the touch into layer
        // coordinates. With the origin at (500, 300), a touch at (550, 320) gives (50, 20), inside
        // 100 x 40. The edges count as inside.
        const engine::Vec2 at = touch->getLocation() - convertToWorldSpace(engine::Vec2());
        const engine::Size size = getContentSize();
        return at.x >= 0 && at.y >= 0 && at.x <= size.width && at.y <= size.height;
    }
    void touchEnded(engine::Touch*, engine::Event*) override { ++taps; }
    void keyBackClicked() override { ++backs; }
    // findByText() can reach the label only through this override, which is how the test finds a
    // layer by the word "right".
    std::string describe() const override { return label; }

    int taps = 0;
    int backs = 0;
    std::string label;
};

CountingLayer* addCountingLayer(engine::Node* parent, int tag, engine::Vec2 at, const std::string& label) {
    CountingLayer* layer = CountingLayer::create();
    layer->setContentSize(engine::Size(100, 40));
    layer->setPosition(at);
    // One-by-one delivery asks touchBegan() first, and its answer decides whether touchEnded()
    // follows, so a tap beside the content is not counted.
    layer->setTouchMode(engine::Layer::TouchMode::OneByOne);
    layer->setTouchEnabled(true);
    layer->setKeypadEnabled(true);
    layer->label = label;
    parent->addChild(layer, 0, tag);
    return layer;
}

}  // namespace

TEST(ClientHarness, InstallsItsHostClockAndDirectoryAndPutsThemBack) {
    // Declared outside the block because the path is still needed after the harness is gone, to
    // see that its directory went with it.
    std::filesystem::path dir;
    {
        ClientHarness harness;
        dir = harness.writableDir();
        EXPECT_TRUE(std::filesystem::is_directory(dir));
        EXPECT_TRUE(std::filesystem::equivalent(engine::FileUtils::getInstance()->getWritablePath(), dir));
        EXPECT_EQ(platform::JavaHost::current().get(), &harness.host());
        EXPECT_EQ(platform::WorkerClock::current().get(), &harness.clock());
        EXPECT_EQ(harness.director().getFrameSize().width, 800);
        EXPECT_EQ(harness.director().getFrameSize().height, 480);
    }
    EXPECT_FALSE(std::filesystem::exists(dir));
    EXPECT_NE(dynamic_cast<platform::RealClock*>(platform::WorkerClock::current().get()), nullptr);
}

TEST(ClientHarness, FindsTapsAndPressesBackThroughTheEngine) {
    ClientHarness harness;
    engine::Scene* scene = engine::Scene::create();
    engine::Layer* page = engine::Layer::create();
    scene->addChild(page, 0, 8886);
    // The two layers lie far apart and each is 100 x 40, so one tap can hit only one of them.
    CountingLayer* left = addCountingLayer(page, 12, engine::Vec2(100, 100), "left");
    CountingLayer* right = addCountingLayer(page, 13, engine::Vec2(500, 300), "right");
    harness.runScene(scene);

    EXPECT_EQ(harness.findByTagPath({8886, 13}), right);
    EXPECT_EQ(harness.findByTagPath({8886, 99}), nullptr);
    EXPECT_EQ(harness.findByText("right"), right);
    EXPECT_EQ(harness.findByText("nowhere"), nullptr);

    EXPECT_TRUE(harness.tap(right));
    EXPECT_EQ(right->taps, 1);
    EXPECT_EQ(left->taps, 0);
    EXPECT_FALSE(harness.tap(nullptr));
    harness.pressBack();
    // The back key has no position: both layers enabled the keypad, and both hear the one press.
    EXPECT_EQ(left->backs, 1);
    EXPECT_EQ(right->backs, 1);
}

TEST(ClientHarness, SecondsMoveWorkersAndTheMainLoopTogether) {
    ClientHarness harness;
    harness.runScene(engine::Scene::create());
    // Atomic because the worker writes it while this thread reads it. The other flag is plain, as
    // it is set in a main loop step, on this thread.
    std::atomic<bool> workerWoke{false};
    bool delivered = false;
    std::thread worker([&] {
        platform::WorkerClock::current()->sleepFor(2s);
        workerWoke = true;
        engine::Director::getInstance()->postToMainThread(nullptr, [&] { delivered = true; });
    });
    // The worker must already be asleep before time moves. Otherwise its two seconds would start
    // from a later moment and the 1.9 s below would prove nothing.
    ASSERT_TRUE(harness.clock().waitForSleepers(1));
    harness.advanceSeconds(1.9);
    EXPECT_FALSE(workerWoke);
    // Goes frame by frame and stops at the first one that wakes the worker, so that the 0.1 s of
    // the hand-over has not passed yet when the next check runs. Ten frames bound the wait.
    for (int frame = 0; frame < 10 && !workerWoke; ++frame) harness.advanceFrames(1);
    ASSERT_TRUE(workerWoke);
    EXPECT_FALSE(delivered) << "the hand-over runs 0.1 s after the post";
    harness.advanceSeconds(0.2);
    EXPECT_TRUE(delivered);
    worker.join();
}

TEST(ClientHarness, TapOnALabelledMenuItemRunsItsCallback) {
    ClientHarness harness;
    engine::Scene* scene = engine::Scene::create();
    int sure = 0;
    int cancel = 0;
    const std::string sureText = "\xE7\xA1\xAE\xE5\xAE\x9A";  // the caption, UTF-8
    auto* sureItem = engine::MenuItemLabel::create(engine::LabelTTF::create(sureText, "Helvetica-Bold", 25),
                                                   [&](engine::Ref*) { ++sure; });
    auto* cancelItem = engine::MenuItemLabel::create(engine::LabelTTF::create("cancel", "Helvetica-Bold", 25),
                                                     [&](engine::Ref*) { ++cancel; });
    sureItem->setPosition(-100, 0);
    cancelItem->setPosition(100, 0);
    engine::Menu* menu = engine::Menu::create({sureItem, cancelItem});
    scene->addChild(menu, 0, 7);
    harness.runScene(scene);

    engine::Node* caption = harness.findByText(sureText);
    ASSERT_NE(caption, nullptr) << harness.dump();
    EXPECT_TRUE(harness.tap(caption));
    EXPECT_EQ(sure, 1);
    EXPECT_EQ(cancel, 0);
    // Children keep the order given to Menu::create(), so index 1 is the cancel item. Here the
    // item itself is tapped, above it was the caption inside the item.
    EXPECT_TRUE(harness.tap(harness.findByTagPath({7})->getChildren().at(1)));
    EXPECT_EQ(cancel, 1);
}
