// The list with slider: building from queued rows, value range, dragging the thumb and the list.
#include "widgets/PullDownBar.h"
#include "support/SceneTest.h"

#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/TouchDispatcher.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>


namespace {

// Drives PullDownBar through a real scene and touch dispatcher, and checks that value, thumb and
// list offset stay in step. Tests queue rows, build the bar from two sprites, then send touches in
// design points. With seven rows the container is 560 high in a 320 view, so the offset runs from
// -240 (value 1, thumb at the top) to 0 (value 0, thumb at the bottom). The expected numbers below
// follow from these four sizes, so changing one shifts many of them.
constexpr float kTrackWidth = 20;
constexpr float kTrackHeight = 320;
constexpr float kListWidth = 731;
constexpr float kRowHeight = 70;

engine::Sprite* boxSprite(float width, float height) {
    engine::Sprite* sprite = engine::Sprite::create();
    sprite->setTextureRect(engine::Rect(0, 0, width, height));
    return sprite;
}

class PullDownBarTest : public testsupport::SceneTest {
protected:
    // Rows are queued before createWithSprite, which lays them out. The listener is attached after
    // building, so valueChanges counts just what happens from then on. The frame at the end runs
    // with the bar already in the scene, before a test sends touches.
    PullDownBar* buildBar(int rows, float rowHeight = kRowHeight) {
        PullDownBar* bar = PullDownBar::initObject();
        for (int n = 1; n <= rows; ++n) {
            engine::Node* row = engine::Node::create();
            row->setContentSize(engine::Size(kListWidth, rowHeight));
            // Tags start at 101, so a test can tell which row landed where, or which one was
            // dropped.
            row->setTag(100 + n);
            bar->addListItem(row);
        }
        EXPECT_TRUE(bar->createWithSprite(boxSprite(kTrackWidth, kTrackHeight), boxSprite(30, 30), kListWidth, rowHeight));
        bar->setPosition(413, 240);
        bar->addTargetWithActionForControlEvents(
            nullptr, [this](engine::Ref*, unsigned) { ++valueChanges; }, engine::ControlEvent::ValueChanged);
        scene->addChild(bar);
        harness.advanceFrames(1);
        return bar;
    }

    // A finger in design points (origin bottom left) on the 800 x 480 frame.
    static engine::TouchDispatcher* touches() { return engine::Director::getInstance()->getTouchDispatcher(); }
    // The dispatcher counts y from the top of the frame, so a point at y 100 goes in as 380. All
    // three helpers use touch id 1, which makes their calls one gesture.
    static void down(engine::Vec2 p) { touches()->touchBegan(1, p.x, 480 - p.y); }
    static void move(engine::Vec2 p) { touches()->touchMoved(1, p.x, 480 - p.y); }
    static void up(engine::Vec2 p) { touches()->touchEnded(1, p.x, 480 - p.y); }

    // A point on the track at `fraction` of its height.
    static engine::Vec2 onTrack(const PullDownBar* bar, float fraction) {
        const engine::Node* track = bar->getBackgroundSprite();
        // Starts from the track's own coordinates, so the point stays right wherever the bar is
        // placed. A fraction of 0.5 is 160 above the track's bottom.
        return track->convertToWorldSpace(engine::Vec2(kTrackWidth / 2, kTrackHeight * fraction));
    }

    int valueChanges = 0;
};

TEST_F(PullDownBarTest, RowsAreLaidOutTopToBottomInTheContainerWithTheThumbAtTheTop) {
    PullDownBar* bar = buildBar(7);
    engine::ScrollView* list = bar->getScrollView();
    ASSERT_NE(list, nullptr);
    // One row more than was added: 8 * 70 = 560. Row 1 sits at 560 - 70 = 490 and row 7 at 70,
    // which leaves the lowest 70 empty.
    const float containerHeight = kRowHeight * 8;
    EXPECT_EQ(list->getViewSize(), engine::Size(kListWidth, kTrackHeight));
    EXPECT_EQ(list->getContainerSize(), engine::Size(kListWidth, containerHeight));
    // 320 - 560 = -240 lines up the container's top with the view's top, so the first rows show.
    EXPECT_EQ(list->getContentOffset(), engine::Vec2(0, kTrackHeight - containerHeight));
    EXPECT_EQ(list->getTouchPriority(), PullDownBar::kListTouchPriority);
    for (int n = 1; n <= 7; ++n) {
        engine::Node* row = list->getContainer()->getChildByTag(100 + n);
        ASSERT_NE(row, nullptr) << n;
        EXPECT_EQ(row->getPosition(), engine::Vec2(6, containerHeight - kRowHeight * n)) << n;
    }
    EXPECT_EQ(bar->getContentSize(), engine::Size(kListWidth + 30, kTrackHeight));
    EXPECT_EQ(bar->getValue(), 1);
    EXPECT_EQ(bar->getSelectSprite()->getPosition(), engine::Vec2(kListWidth + kTrackWidth / 2, kTrackHeight));
    EXPECT_EQ(bar->getBackgroundSprite()->getPosition(), engine::Vec2(kListWidth + kTrackWidth / 2, kTrackHeight / 2));
}

// Of 21 queued rows 20 remain, and the container is 21 * 70 = 1470 high. Tag 102 moves up into the
// first place, at 1470 - 70 = 1400.
TEST_F(PullDownBarTest, TwentyFirstRowDropsTheFirst) {
    PullDownBar* bar = buildBar(21);
    engine::Node* container = bar->getScrollView()->getContainer();
    EXPECT_EQ(container->getChildByTag(101), nullptr);
    ASSERT_NE(container->getChildByTag(102), nullptr);
    EXPECT_EQ(container->getChildByTag(102)->getPositionY(), kRowHeight * 21 - kRowHeight);
    EXPECT_NE(container->getChildByTag(121), nullptr);
}

TEST_F(PullDownBarTest, MissingSpriteIsReportedAndNothingIsBuilt) {
    PullDownBar* bar = PullDownBar::initObject();
    EXPECT_FALSE(bar->createWithSprite(nullptr, boxSprite(30, 30), kListWidth, kRowHeight));
    EXPECT_FALSE(bar->createWithSprite(boxSprite(20, 320), nullptr, kListWidth, kRowHeight));
    EXPECT_EQ(bar->getScrollView(), nullptr);
    // A sprite that was passed correctly must not be left behind as a child when the other is
    // null.
    EXPECT_EQ(bar->getChildrenCount(), 0u);
}

TEST_F(PullDownBarTest, RangeStaysOrderedAndTheValueClamped) {
    PullDownBar* bar = buildBar(7);
    // The new maximum lies below the minimum, so the minimum moves to one less, -4, and the value
    // comes down from 1 to -3.
    bar->setMaximumValue(-3);
    EXPECT_EQ(bar->getMaximumValue(), -3);
    EXPECT_EQ(bar->getMinimumValue(), -4);
    EXPECT_EQ(bar->getValue(), -3);
    // The same the other way round: the minimum passes the maximum of -3, so the maximum becomes 5
    // + 1 = 6 and the value rises to 5.
    bar->setMinimumValue(5);
    EXPECT_EQ(bar->getMaximumValue(), 6);
    EXPECT_EQ(bar->getValue(), 5);
    bar->setValue(100);
    EXPECT_EQ(bar->getValue(), 6);
    EXPECT_GE(valueChanges, 3);

    // A range too narrow for float steps never divides by zero.
    bar->setMinimumValue(1e9f);
    EXPECT_TRUE(std::isfinite(bar->getSelectSprite()->getPositionY()));
}

TEST_F(PullDownBarTest, DraggingTheThumbScrollsTheList) {
    PullDownBar* bar = buildBar(7);
    engine::ScrollView* list = bar->getScrollView();

    down(onTrack(bar, 0.5f));
    EXPECT_EQ(bar->getSelectSprite()->getColor(), engine::Color3B(166, 166, 166));
    EXPECT_NEAR(bar->getValue(), 0.5f, 0.01f);
    // Half the value is half the scroll distance: -240 * 0.5 = -120.
    EXPECT_NEAR(list->getContentOffset().y, -120, 1);

    // Just inside the track's end: 0.999 * 320 is 319.68, which is why the checks allow small
    // differences.
    move(onTrack(bar, 0.999f));  // the top shows the first rows
    EXPECT_NEAR(bar->getValue(), 1, 0.01f);
    EXPECT_NEAR(list->getContentOffset().y, -PullDownBar::kTrackScrollRange, 1);
    EXPECT_NEAR(bar->getSelectSprite()->getPositionY(), kTrackHeight, 1);

    move(onTrack(bar, 0.001f));  // the bottom shows the last rows
    EXPECT_NEAR(bar->getValue(), 0, 0.01f);
    EXPECT_NEAR(list->getContentOffset().y, 0, 1);
    EXPECT_NEAR(bar->getSelectSprite()->getPositionY(), 0, 1);

    up(onTrack(bar, 0.001f));
    EXPECT_EQ(bar->getSelectSprite()->getColor(), engine::Color3B::WHITE);
    EXPECT_FALSE(bar->isSelected());
}

TEST_F(PullDownBarTest, ScrollingTheListMovesTheThumbWhileDownAndOnceMoreOnLift) {
    PullDownBar* bar = buildBar(7);
    engine::ScrollView* list = bar->getScrollView();
    const engine::Vec2 start = list->convertToWorldSpace(engine::Vec2(300, 100));

    down(start);
    EXPECT_EQ(bar->getValue(), 1) << "the list at its start";
    for (int step = 1; step <= 6; ++step) move(start + engine::Vec2(0, 20.0f * step));
    // Read back instead of assumed to be -240 + 120, so the checks below hold however far the list
    // really followed the finger.
    const float offset = list->getContentOffset().y;
    ASSERT_GT(offset, -240) << "the list followed the finger";
    // An offset of -120 would give a value of 0.5 and a thumb at 160.
    EXPECT_NEAR(bar->getValue(), -offset / 240, 0.001f);
    EXPECT_NEAR(bar->getSelectSprite()->getPositionY(), -offset / 240 * kTrackHeight, 0.01f);

    list->setContentOffset(engine::Vec2(0, -60));  // the list moved on before the finger lifted
    up(start + engine::Vec2(0, 120));
    // Lifting reads the offset afresh: 60 / 240 = 0.25. A value kept from the last move would fail
    // here.
    EXPECT_NEAR(bar->getValue(), 0.25f, 0.001f);
    EXPECT_FALSE(bar->isSelected());
}

TEST_F(PullDownBarTest, ListAsHighAsTheTrackNeverDividesByZero) {
    PullDownBar* bar = buildBar(7, kTrackHeight / 8);  // container height equals the track's
    engine::ScrollView* list = bar->getScrollView();
    // With rows of 40 the container is 8 * 40 = 320 high and the scroll distance is 0. A nonzero
    // offset matters here, since 10 / 0 would give infinity.
    list->setContentOffset(engine::Vec2(0, -10));
    const engine::Vec2 start = list->convertToWorldSpace(engine::Vec2(300, 100));
    down(start);
    up(start);
    EXPECT_TRUE(std::isfinite(bar->getValue()));
    EXPECT_EQ(bar->getValue(), 0);
}

}  // namespace
