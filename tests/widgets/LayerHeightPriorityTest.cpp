// Popup heights, shields and the full-screen barrier.
#include "widgets/LayerHeightPriority.h"
#include "widgets/MainShieldLayer.h"
#include "support/ClientHarness.h"
#include "support/CoreFixture.h"

#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "support/ProcessState.h"

#include <gtest/gtest.h>

using coretest::CountingPage;
using testsupport::ClientHarness;

namespace {

// Puts a page that counts its touches at the bottom of a running scene; the tests add popups above
// it. A count of zero on the page therefore shows that no tap got through the shields.
class PopupHeights : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        scene = engine::Scene::create();
        page = CountingPage::create();
        scene->addChild(page);
        harness.runScene(scene);
    }

    // A popup at `height`: its shield first, then a menu with one button at `at`.
    engine::Layer* addPopup(int height, engine::Vec2 at, int& presses) {
        // The height is a shared variable read while a menu is being made, so it has to be set
        // before both create calls below. Set later, it would leave the shield and menu at the
        // previous popup's height.
        nPriority = height;
        engine::Layer* popup = engine::Layer::create();
        popup->addChild(LayerHeightPriority::ShieldButton());
        LayerHeightPriority* menu = LayerHeightPriority::create();
        menu->setPosition(0, 0);
        // The callback keeps a reference to the caller's counter, so that counter must live as
        // long as the popup can be tapped.
        engine::MenuItemSprite* button =
            engine::MenuItemSprite::create(engine::Sprite::create("321t/qd.png"), nullptr, [&presses](engine::Ref*) { ++presses; });
        button->setPosition(at);
        menu->addChild(button);
        popup->addChild(menu);
        scene->addChild(popup);
        return popup;
    }

    ClientHarness harness;
    engine::Scene* scene = nullptr;
    CountingPage* page = nullptr;
};

}  // namespace

TEST_F(PopupHeights, MenusTakeTheHeightTheyWereMadeAt) {
    nPriority = 23;
    LayerHeightPriority* menu = LayerHeightPriority::create();
    nPriority = 27;
    // The priority is the negated height minus 128: height 23 gives -151 and height 27 gives -155.
    // The smaller number is offered a touch first, so a greater height wins.
    EXPECT_EQ(menu->getTouchPriority(), -23 - 128);
    EXPECT_EQ(LayerHeightPriority::create()->getTouchPriority(), -27 - 128);

    LayerHeightPriority* shield = LayerHeightPriority::ShieldButton();
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->getPosition(), engine::Vec2(0, 0));
    ASSERT_EQ(shield->getChildrenCount(), 1u);
    engine::Node* cover = shield->getChildren().front();
    EXPECT_EQ(cover->getAnchorPoint(), engine::Vec2(0, 0));
    // With its anchor at the lower left corner, the cover has to reach the far corner of the 800 x
    // 480 stage as well as the origin.
    EXPECT_TRUE(cover->boundingBox().containsPoint(engine::Vec2(800, 480)));
    EXPECT_TRUE(cover->boundingBox().containsPoint(engine::Vec2(0, 0)));
}

TEST_F(PopupHeights, AShieldSwallowsWhatThePopupsButtonsDoNotTake) {
    int presses = 0;
    addPopup(23, engine::Vec2(400, 240), presses);
    harness.advanceFrames(1);

    harness.tapAt(engine::Vec2(400, 240));
    EXPECT_EQ(presses, 1) << "the popup's button, registered after its shield, answers first";
    // Both points lie far from the button, near opposite corners, so only the shield can take
    // these taps.
    harness.tapAt(engine::Vec2(50, 50));
    harness.tapAt(engine::Vec2(790, 470));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(page->touches, 0) << "nothing under the popup reacts";
}

TEST_F(PopupHeights, ThePopupBuiltHigherSitsOnTop) {
    int lowerPresses = 0;
    int upperPresses = 0;
    addPopup(23, engine::Vec2(200, 240), lowerPresses);
    engine::Layer* upper = addPopup(27, engine::Vec2(600, 240), upperPresses);
    harness.advanceFrames(1);

    // The lower button is hit exactly, but the shield at -155 comes before everything in the popup
    // at -151.
    harness.tapAt(engine::Vec2(200, 240));
    EXPECT_EQ(lowerPresses, 0) << "the upper popup's shield is offered the touch first";
    harness.tapAt(engine::Vec2(600, 240));
    EXPECT_EQ(upperPresses, 1);

    // Removing the upper popup must also take its shield out of the touch order, otherwise the
    // next tap would still be swallowed.
    upper->removeFromParent();
    harness.tapAt(engine::Vec2(200, 240));
    EXPECT_EQ(lowerPresses, 1);
    EXPECT_EQ(page->touches, 0);
}

TEST_F(PopupHeights, TheMainShieldTakesEveryTouchWhileSwitchedOn) {
    int presses = 0;
    addPopup(23, engine::Vec2(400, 240), presses);
    MainShieldLayer* barrier = MainShieldLayer::create();
    scene->addChild(barrier);
    // The barrier blocks only while its touch is enabled; adding it to the scene is a separate
    // step.
    barrier->setTouchEnabled(true);
    harness.advanceFrames(1);

    harness.tapAt(engine::Vec2(400, 240));
    EXPECT_EQ(presses, 0);
    EXPECT_TRUE(harness.director().getTouchDispatcher()->isRegistered(barrier));

    // The barrier stays in the scene here. Switching its touch off is enough to let the same tap
    // reach the popup's button.
    barrier->setTouchEnabled(false);
    harness.tapAt(engine::Vec2(400, 240));
    EXPECT_EQ(presses, 1);
}
