/*
 * Tests the layout check, which lists what a player cannot read on a screen. Each table case
 * builds a small tree in an 800 x 480 scene and names the faults expected from it; the
 * parameterized test runs the check and compares kinds and tags. The cases pair a fault with a
 * near miss that must stay silent, so they pin both sides of each rule. A last test fixes the
 * wording of the text report on a narrower visible screen.
 */
#include "support/LayoutCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/ClippingLayer.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/LayerColor.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "support/SceneTest.h"

namespace {

using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;
using Kind = testsupport::LayoutFault::Kind;

constexpr const char* kImage = "gameRunning/sign.png";  // 48 x 60

// Tags name the nodes: a fault is written as its kind and the two tags (-1: the screen).
struct Found {
    Kind kind;
    int node;
    int other;
    bool operator==(const Found&) const = default;
};

void PrintTo(const Found& found, std::ostream* out) {
    // The kind is used as the index, so the names must stand in the order of the enumerators.
    static const char* const names[] = {"OffScreen", "Clipped", "Unreachable", "Covered", "TextsOverlap"};
    *out << names[static_cast<int>(found.kind)] << "(" << found.node << ", " << found.other << ")";
}

engine::LabelTTF* text(Node* parent, int tag, const std::string& shown, Vec2 at, int z = 0) {
    engine::LabelTTF* label = engine::LabelTTF::create(shown, "Arial", 20);
    label->setPosition(at);
    parent->addChild(label, z, tag);
    return label;
}

engine::Sprite* image(Node* parent, int tag, Vec2 at, int z = 0) {
    engine::Sprite* sprite = engine::Sprite::create(kImage);
    sprite->setPosition(at);
    parent->addChild(sprite, z, tag);
    return sprite;
}

engine::ScrollView* scrollView(Node* parent, int tag, Size content, engine::ScrollViewDirection direction) {
    engine::ScrollView* scroll = engine::ScrollView::create(Size(200, 100));
    scroll->setPosition(300, 200);
    scroll->setDirection(direction);
    scroll->setContentSize(content);
    // For content 300 high in the 100 high view the offset is -200: content heights 200 to 300
    // show, at world y 200 to 300.
    scroll->setContentOffset(Vec2(0, 100 - content.height));  // the top in view
    parent->addChild(scroll, 0, tag);
    return scroll;
}

struct LayoutCase {
    const char* name;
    std::function<void(engine::Scene*)> build;
    std::vector<Found> expected;
};

void PrintTo(const LayoutCase& c, std::ostream* out) { *out << c.name; }

const LayoutCase kCases[] = {
    {"a label on its button, apart from another label",
     [](engine::Scene* scene) {
         // The 48 x 60 image is centred on its position, and (24, 30) is its middle in its own
         // coordinates, so the label sits in the centre of its button.
         engine::Sprite* button = image(scene, 1, Vec2(100, 100));
         text(button, 2, "开始", Vec2(24, 30));
         text(scene, 3, "设置", Vec2(300, 100));
     },
     {}},
    {"a label past the right edge, images past the bottom and the top",
     [](engine::Scene* scene) {
         // Centred 10 short of the right edge, so any label wider than 20 reaches past 800.
         text(scene, 1, "金币 12,345,678", Vec2(790, 240));
         image(scene, 2, Vec2(400, 10));   // from -20
         image(scene, 3, Vec2(400, 460));  // up to 490
         image(scene, 4, Vec2(400, 240));
     },
     {{Kind::OffScreen, 1, -1}, {Kind::OffScreen, 2, -1}, {Kind::OffScreen, 3, -1}}},
    {"a label half outside its clipping layer",
     [](engine::Scene* scene) {
         engine::ClippingLayer* band = engine::ClippingLayer::create(engine::Color4B(0, 0, 0, 0), 400, 40);
         // The band shows y 200 to 240. The first label is centred on 200 and loses its lower
         // half; the second is centred on 220 and fits.
         band->setScissorRect(Rect(300, 200, 400, 40));
         scene->addChild(band, 0, 1);
         text(band, 2, "恭喜玩家获得大奖", Vec2(350, 200));
         text(band, 3, "公告", Vec2(600, 220));
     },
     {{Kind::Clipped, 2, 1}}},
    {"a wrapped label taller than its rectangle",
     [](engine::Scene* scene) {
         // Eighteen characters at about 20 each wrap to some four lines in a width of 100, far
         // more than the 30 of height allows. The label is cut by its own rectangle, so it is
         // named as both nodes of the fault.
         engine::LabelTTF* label = engine::LabelTTF::create("充值满十元即送二十万金币和一张喇叭卡", "Arial", 20,
                                                            Size(100, 30), engine::TextHAlignment::Left);
         label->setPosition(400, 240);
         scene->addChild(label, 0, 1);
     },
     {{Kind::Clipped, 1, 1}}},
    {"an image drawn after a label over it, one drawn before, a child below its parent",
     [](engine::Scene* scene) {
         image(scene, 1, Vec2(100, 100));
         text(scene, 2, "底下", Vec2(100, 100));
         text(scene, 3, "被盖", Vec2(300, 100));
         // Spans x 286 to 334 and is added after the label centred at 300, so it is drawn over it.
         // The first pair has the opposite order and is fine.
         image(scene, 4, Vec2(310, 100));
         engine::Sprite* panel = image(scene, 5, Vec2(500, 100));
         // A negative z draws the child before its parent, which then hides it.
         text(panel, 6, "背面", Vec2(24, 30), -1);
     },
     {{Kind::Covered, 3, 4}, {Kind::Covered, 6, 5}}},
    {"two labels over each other, two just touching",
     [](engine::Scene* scene) {
         text(scene, 1, "5W", Vec2(200, 200));
         text(scene, 2, "另赠送", Vec2(215, 205));
         engine::LabelTTF* left = text(scene, 3, "左边", Vec2(400, 300));
         // Two characters each, so equal widths: the second label starts where the first one ends.
         // A shared edge is no overlap.
         text(scene, 4, "右边", Vec2(400 + left->getContentSize().width, 300));
         engine::LabelAtlas* count = engine::LabelAtlas::create("123", "gameRunning/sign.png", 12, 20, '0');
         // The atlas label is placed by its lower left corner: three glyphs of 12 x 20 cover (200,
         // 100) to (236, 120), and the next label is centred inside that.
         count->setPosition(200, 100);
         scene->addChild(count, 0, 5);
         text(scene, 6, "倍数", Vec2(210, 110));
     },
     {{Kind::TextsOverlap, 1, 2}, {Kind::TextsOverlap, 5, 6}}},
    {"an amount drawn over the blank run of a left-aligned label, and of a centred one",
     [](engine::Scene* scene) {
         for (auto [tag, alignment, y] : {std::tuple{1, engine::TextHAlignment::Left, 100.0f},
                                          std::tuple{3, engine::TextHAlignment::Center, 200.0f}}) {
             engine::LabelTTF* bonus = engine::LabelTTF::create("另赠送             金币+5话费券", "Arial", 20,
                                                                Size(), alignment);
             bonus->setAnchorPoint(Vec2());
             bonus->setPosition(104, y);
             scene->addChild(bonus, 0, tag);
             engine::LabelTTF* amount = engine::LabelTTF::create("20W", "Arial", 24);
             amount->setAnchorPoint(Vec2());
             // The text starts at 104 and its first three characters take about 60, so the amount
             // begins at 164, where the run of blanks begins. Only a left-aligned label gets its
             // blanks spared; over the centred one the same amount is reported.
             amount->setPosition(164, y - 2);
             scene->addChild(amount, 0, tag + 1);
         }
     },
     {{Kind::TextsOverlap, 3, 4}}},
    {"rows of a vertical scroll view: below the fold, and below its container",
     [](engine::Scene* scene) {
         // Content height 20 is out of view but can be scrolled to. Height -40 lies below the
         // content, and x 250 lies beyond its width of 200 in a view that moves only vertically,
         // so neither row can ever be brought in.
         engine::ScrollView* scroll = scrollView(scene, 1, Size(200, 300), engine::ScrollViewDirection::Vertical);
         text(scroll, 2, "第一名", Vec2(100, 280));
         text(scroll, 3, "第十名", Vec2(100, 20));   // scrolled to
         text(scroll, 4, "第廿一名", Vec2(100, -40));  // never
         text(scroll, 5, "过宽的一行字会伸出右边", Vec2(250, 150));
     },
     {{Kind::Unreachable, 4, 1}, {Kind::Unreachable, 5, 1}}},
    {"a scroll view's rows scrolled out of view cover nothing outside it",
     [](engine::Scene* scene) {
         // Lies exactly where the image of the scrolled-out row would be drawn, x 300 + 100 and y
         // 200 - 200 + 60. Without regard to the view's clipping it would be reported as covered.
         text(scene, 3, "返回", Vec2(400, 60));
         engine::ScrollView* scroll = scrollView(scene, 1, Size(200, 300), engine::ScrollViewDirection::Vertical);
         image(scroll, 2, Vec2(100, 60));  // at world y 30 to 90 now, out of view
     },
     {}},
    {"hidden and transparent nodes, and what lies under a screen-wide dim",
     [](engine::Scene* scene) {
         image(scene, 1, Vec2(100, 100));
         text(scene, 2, "隐藏", Vec2(100, 100));
         // Neither this invisible image nor the fully transparent one after it hides the label,
         // though both come later at the same place.
         image(scene, 3, Vec2(100, 100))->setVisible(false);
         image(scene, 4, Vec2(100, 100))->setOpacity(0);
         text(scene, 5, "大厅", Vec2(400, 240));
         text(scene, 6, "大厅二", Vec2(400, 240));
         // Texts 5 and 6 overlap each other and the popup text, but a layer over the whole screen
         // lies above them, so they no longer count as something to read.
         scene->addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 128), 800, 480), 0, 7);
         text(scene, 8, "弹窗", Vec2(400, 240));
     },
     {}},
    {"a popup that takes every touch over the screen's texts, and a layer that only listens",
     [](engine::Scene* scene) {
         text(scene, 1, "在线人数", Vec2(120, 240));
         engine::Layer* popup = engine::Layer::create();
         popup->setTouchMode(engine::Layer::TouchMode::OneByOne);
         // Taking touches one by one, the popup swallows them, which puts the screen below out of
         // use: its image over text 1 is no fault. The listener swallows nothing, so the popup's
         // own text still counts and is covered by the listener's image.
         popup->setTouchEnabled(true);
         scene->addChild(popup, 1, 2);
         image(popup, 3, Vec2(120, 240));
         text(popup, 4, "金币", Vec2(600, 240));
         engine::Layer* listener = engine::Layer::create();
         listener->setTouchEnabled(true);  // all at once: it swallows nothing
         scene->addChild(listener, 2, 5);
         image(listener, 6, Vec2(600, 240));
     },
     {{Kind::Covered, 4, 6}}},
    {"a band across the screen, one past its top, one too short",
     [](engine::Scene* scene) {
         // The first band runs from -50 to 850 and passes both sides, which is allowed. The second
         // does too, but reaches y 500, past the top. The third, 50 to 750, fits on the screen.
         for (auto [tag, width, y] : {std::tuple{1, 900.0f, 40.0f}, std::tuple{2, 900.0f, 470.0f}, std::tuple{3, 700.0f, 240.0f}}) {
             engine::Sprite* band = image(scene, tag, Vec2(400, y));
             band->setScaleX(width / band->getContentSize().width);
         }
         image(scene, 4, Vec2(430, 240))->setScaleX(820.0f / 48);  // 20 to 840: not across
     },
     {{Kind::OffScreen, 2, -1}, {Kind::OffScreen, 4, -1}}},
    {"a list parked beside the screen",
     [](engine::Scene* scene) {
         engine::ScrollView* scroll = scrollView(scene, 1, Size(200, 300), engine::ScrollViewDirection::Vertical);
         // Moves the view to x -800 to -600, wholly off the screen, and its rows are then not
         // reported one by one.
         scroll->setPositionX(-800);
         text(scroll, 2, "另一页", Vec2(100, 280));
     },
     {}},
    {"a figure on the ideographic blank of a text, one beside it, a holder image over a text",
     [](engine::Scene* scene) {
         // The ideographic blank is the third character, about x 180 to 200 from a start at 140. A
         // figure centred on 185 falls on it, while 215 falls on the character after it.
         for (auto [tag, x] : {std::pair{1, 185.0f}, std::pair{3, 215.0f}}) {
             engine::LabelTTF* wait = engine::LabelTTF::create("还有\xE3\x80\x80桌", "Arial", 20, Size(),
                                                              engine::TextHAlignment::Left);
             wait->setAnchorPoint(Vec2());
             wait->setPosition(140, 100.0f * tag);
             scene->addChild(wait, 0, tag);
             engine::LabelTTF* count = engine::LabelTTF::create("3", "Arial", 20);
             count->setAnchorPoint(Vec2(0.5f, 0));
             count->setPosition(x, 100.0f * tag);
             scene->addChild(count, 0, tag + 1);
         }
         engine::Sprite* holder = engine::Sprite::create("transparent.png");
         holder->setPosition(400, 400);
         text(scene, 5, "手牌", Vec2(400, 400));
         // Drawn above the text, yet this holder image does not count as covering it.
         scene->addChild(holder, 1, 6);
     },
     {{Kind::TextsOverlap, 3, 4}}},
};

class LayoutCheckTest : public testsupport::SceneTest, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutCheckTest, ReportsWhatThePlayerCannotRead) {
    GetParam().build(scene);
    std::vector<Found> found;
    for (const testsupport::LayoutFault& fault : testsupport::layoutFaults(scene, Rect(0, 0, 800, 480)))
        found.push_back({fault.kind, fault.node->getTag(), fault.other ? fault.other->getTag() : -1});
    // The order of the faults does not matter here, but each one must match and none may be left
    // over.
    EXPECT_THAT(found, ::testing::UnorderedElementsAreArray(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(Trees, LayoutCheckTest, ::testing::ValuesIn(kCases));

using LayoutReportTest = testsupport::SceneTest;

// The report names both nodes and their rectangles; at 480 x 320 the visible screen is the
// middle 720 x 480 of the design.
TEST_F(LayoutReportTest, NamesBothNodesAndTheirRectanglesOnTheVisibleScreen) {
    // The height sets the scale, 320 / 480, so 480 pixels of width show 720 units of the design's
    // 800. The 80 left over are split into 40 on each side: x 40 to 760.
    engine::Director::getInstance()->setFrameSize(480, 320);
    engine::LabelAtlas* count = engine::LabelAtlas::create("20", "gameRunning/sign.png", 12, 20, '0');
    // Two glyphs of 12 span x 30 to 54: the left part is beyond the visible edge at 40, and the
    // icon from x 50 covers the right part, so one node gives two lines.
    count->setPosition(30, 100);
    scene->addChild(count, 0, 9);
    engine::Sprite* icon = engine::Sprite::create(kImage);
    icon->setAnchorPoint(Vec2());
    icon->setPosition(50, 90);
    scene->addChild(icon, 0, 3);
    EXPECT_THAT(testsupport::layoutReport(),
                ::testing::ElementsAre("tag 9 text \"20\" at (30, 100) to (54, 120) lies off the screen (40, 0) to "
                                       "(760, 480)",
                                       "tag 9 text \"20\" at (30, 100) to (54, 120) is covered by tag 3 image "
                                       "\"gameRunning/sign.png\" (50, 90) to (98, 150)"));
}

}  // namespace
