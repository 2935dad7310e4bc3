#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "lobby/GlobalRadio.h"
#include "social/DrawLayer.h"
#include "support/ClientHarness.h"
#include "support/LayoutCheck.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A layer standing in for the table: it builds the ticker when it enters the stage and
// releases it when it leaves, as the table does.
class TableStandIn : public engine::Layer {
public:
    ENGINE_CREATE_FUNC(TableStandIn)
    void onEnter() override {
        Layer::onEnter();
        const float originY = engine::Director::getInstance()->getVisibleOrigin().y;
        // The height is given relative to the visible origin, so 410 stays the place on the stage
        // when that origin is not at 0.
        addChild(GlobalRadio::CreateRadioLayerForGameRun(158, static_cast<int>(410 - originY)));
    }
    void onExit() override {
        GlobalRadio::ReleaseRadioLayerForGameRun();
        GlobalRadio::set_scene_flag(1);
        Layer::onExit();
    }
};

// The harness sits behind a pointer because its frame size is fixed when it is built and differs
// between runs; a test may call start() several times.
class Ticker : public ::testing::Test {
protected:
    void start(float width, float height) {
        testsupport::resetProcessState();
        // Drops the radio object of an earlier run, so that no queued line or ticker is carried
        // into this one.
        GlobalRadio::RemoveObject();
        testsupport::ClientHarness::Options options;
        options.frameWidth = width;
        options.frameHeight = height;
        harness = std::make_unique<testsupport::ClientHarness>(options);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(TableStandIn::create());
        harness->runScene(scene);
    }
    void TearDown() override {
        // Tests that loop have already dropped both the object and the harness, so this must also
        // work when nothing is left.
        GlobalRadio::RemoveObject();
        harness.reset();
        testsupport::resetProcessState();
    }

    // Needs a living ticker: once the table is left, tickerLayer() is null and this must not be
    // called.
    static engine::Node* strip() { return GlobalRadio::tickerLayer()->getChildByTag(GlobalRadio::kStripTag); }

    std::unique_ptr<testsupport::ClientHarness> harness;
};

TEST_F(Ticker, ClipRectangleFollowsTheScreenWidth) {
    const struct {
        float width, height;
        float x, y, w, h;
    } cases[] = {
        {800, 480, 158, 410, 484, 34},  {960, 540, 189, 455, 580, 38},  {1280, 720, 252, 607, 774, 51},
        {480, 320, 80, 278, 290, 26},   {1000, 600, 197, 512, 605, 42},
    };
    // Except at 480 wide, x and width grow with the width over 800 and the band's height with the
    // height over 480, cut to whole numbers. At 960x540, 158 * 1.2 = 189.6 gives 189, 484 * 1.2 =
    // 580.8 gives 580, and 34 * 1.125 = 38.25 gives 38.
    for (const auto& c : cases) {
        start(c.width, c.height);
        ASSERT_TRUE(GlobalRadio::inGameRun());
        DrawLayer* ticker = GlobalRadio::tickerLayer();
        ASSERT_NE(ticker, nullptr);
        EXPECT_EQ(ticker->clipBand(), engine::Rect(c.x, c.y, c.w, c.h)) << c.width;
        // The band's y is its upper edge while a scissor rectangle starts at its lower one: at 800
        // wide, 410 - 34 = 376.
        EXPECT_EQ(ticker->getScissorRect(), engine::Rect(c.x, c.y - c.h, c.w, c.h)) << c.width;
        EXPECT_FLOAT_EQ(strip()->getScaleX(), c.width == 480 ? 0.9f : 1.0f);
        // The strip stays hidden as long as no line is showing.
        EXPECT_FALSE(strip()->isVisible());
        harness.reset();
        GlobalRadio::RemoveObject();
    }
}

TEST_F(Ticker, AWideLineSlidesInOverThreeLinesAndTheStripHidesWhenDone) {
    start(800, 480);
    GlobalRadio::addDisplayQueue({GlobalRadio::kPlayerLine, std::string(84, 'w')});  // 1,008 wide at 24
    // By now the ticker has taken the line from the queue and its slide is still under way.
    harness->advanceSeconds(6.1);
    engine::Node* holder = strip()->getChildByTag(GlobalRadio::kHolderTag);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildren().size(), 3u);
    std::string joined;
    // Joined again, the parts must give the whole text, so cutting neither loses nor repeats a
    // letter. Cut at 31, the 84 letters make lines of 31, 31 and 22.
    for (engine::Node* label : holder->getChildren()) joined += static_cast<engine::LabelTTF*>(label)->getString();
    EXPECT_EQ(joined, std::string(84, 'w'));
    EXPECT_EQ(static_cast<engine::LabelTTF*>(holder->getChildren().front())->getString().size(), 31u);
    EXPECT_EQ(GlobalRadio::tickerLayer()->lineBase, 3);
    EXPECT_TRUE(strip()->isVisible());
    EXPECT_GT(strip()->getPositionY(), 410);  // sliding down from one strip height above

    // The 7.5 s cover the 4 s and 3 s together, with some to spare.
    harness->advanceSeconds(7.5);  // slide 4 s, scroll 3 s
    EXPECT_FALSE(strip()->isVisible());
    EXPECT_FALSE(GlobalRadio::GetRadioObject()->lineShowing);
}

// Where a node is drawn, in world points.
engine::Rect worldRect(const engine::Node* node) {
    // Converting two opposite corners takes the scale of the node and its parents into account,
    // which the content size alone does not. The result holds for nodes that are not rotated.
    const engine::Size size = node->getContentSize();
    const engine::Vec2 low = node->convertToWorldSpace(engine::Vec2(0, 0));
    const engine::Vec2 high = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
    return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
}

TEST_F(Ticker, TheFirstLineIsDrawnCentredInTheStripInsideTheClipBand) {
    for (const float width : {800.0f, 480.0f}) {
        SCOPED_TRACE(width);
        start(width, width == 800 ? 480 : 320);
        // Two lines: the first as wide as the strip's 484 less 32 allow, whatever its scale.
        GlobalRadio::addDisplayQueue({GlobalRadio::kPlayerLine, std::string(40, 'w')});  // 480 wide at 24
        GlobalRadio::addDisplayQueue({GlobalRadio::kPlayerLine, "一行"});
        harness->advanceSeconds(6.1);
        engine::Node* holder = strip()->getChildByTag(GlobalRadio::kHolderTag);
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->getChildren().size(), 2u);
        // 40 letters leave 9 for the second line, and the cut is the same at both widths although
        // the strip is scaled at 480.
        EXPECT_EQ(static_cast<engine::LabelTTF*>(holder->getChildren().front())->getString(), std::string(31, 'w'));

        harness->advanceSeconds(6.0);  // the next tick shows the one-line text, then it slides home
        // Fetched again because the holder found before belongs to the previous text.
        holder = strip()->getChildByTag(GlobalRadio::kHolderTag);
        ASSERT_NE(holder, nullptr);
        ASSERT_EQ(holder->getChildren().size(), 1u);
        const auto* first = static_cast<engine::LabelTTF*>(holder->getChildren().front());
        ASSERT_EQ(first->getString(), "一行");
        // Waits out the 4 s slide, so that positions are measured at rest.
        harness->advanceSeconds(4.1);

        const engine::Rect stripBox = worldRect(strip());
        const engine::Rect label = worldRect(first);
        EXPECT_NEAR(label.getMidX(), stripBox.getMidX(), 0.5f);
        // The strip starts at x 158 in both cases. Unscaled its middle is 158 + 484 / 2 = 400; at
        // scale 0.9 it is 158 + 435.6 / 2 = 375.8.
        EXPECT_NEAR(stripBox.getMidX(), width == 800 ? 400.0f : 375.8f, 0.5f);
        const engine::Rect band = GlobalRadio::tickerLayer()->getShownRect();
        // The label has to lie within the band, or part of it would be clipped away, and within
        // the strip's own box, or it would stand outside its background.
        EXPECT_GE(label.getMinX(), band.getMinX());
        EXPECT_LE(label.getMaxX(), band.getMaxX());
        EXPECT_GE(label.getMinY(), band.getMinY());
        EXPECT_LE(label.getMaxY(), band.getMaxY());
        EXPECT_GE(label.getMinY(), stripBox.getMinY());
        EXPECT_LE(label.getMaxY(), stripBox.getMaxY());
        EXPECT_TRUE(testsupport::layoutIsClean());
        harness.reset();
        GlobalRadio::RemoveObject();
    }
}

TEST_F(Ticker, ReceivedLinesWaitForTheTickerAndLeavingTheTableEndsInTableMode) {
    start(800, 480);
    GlobalRadio::addDisplayQueue({GlobalRadio::kSystemLine, "[系统]:short"});
    harness->advanceSeconds(6.1);
    engine::Node* holder = strip()->getChildByTag(GlobalRadio::kHolderTag);
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->getChildren().size(), 1u);
    EXPECT_EQ(holder->getChildren().front()->getColor(), (engine::Color3B{248, 193, 129}));
    // A line leaves the queue when it is shown, so it cannot come up a second time.
    EXPECT_TRUE(GlobalRadio::displayQueue()->empty());

    harness->director().replaceScene(engine::Scene::create());
    harness->advanceFrames(2);
    EXPECT_FALSE(GlobalRadio::inGameRun());
    EXPECT_EQ(GlobalRadio::tickerLayer(), nullptr);
}

}  // namespace
