/*
 * Drives menus with simulated touches and checks which item callbacks run, how items look while
 * pressed, and where the align calls put them. Taps go through the touch dispatcher to the menus
 * by priority, and the menu that takes a touch runs the callback of the item under it. Some tests
 * change the tree in mid-touch or inside a callback, where an item or menu could otherwise be used
 * after it has left. Sizes and positions assume a design area of 800 x 480.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemImage.h"
#include "engine/MenuItemLabel.h"
#include "engine/Sprite.h"

namespace {

using engine::Menu;
using engine::MenuItem;
using engine::MenuItemImage;
using engine::Vec2;

class MenuTest : public enginetest::WidgetTest {
protected:
    // A menu at the origin with one 120 x 40 item centred at `at`; taps are counted in `presses`.
    Menu* addMenu(engine::Node* parent, Vec2 at, engine::MenuCallback callback = nullptr) {
        // A callback passed in replaces this counter, so such a test has to raise presses itself
        // if it wants to check it.
        if (!callback) callback = [this](engine::Ref*) { ++presses; };
        MenuItemImage* item = MenuItemImage::create("button.png", "button_pressed.png", std::move(callback));
        item->setPosition(at);
        Menu* menu = Menu::create({item});
        // A new menu sits at the middle of the window. Moving it to the origin makes the item's
        // position equal to the scene coordinates that are tapped.
        menu->setPosition(Vec2());
        parent->addChild(menu);
        return menu;
    }
    int presses = 0;
};

TEST_F(MenuTest, TapOnTheItemsBoundingBoxRunsItsCallback) {
    engine::Scene* scene = runScene();
    Menu* menu = addMenu(scene, Vec2(400, 240));
    EXPECT_EQ(menu->getTouchPriority(), Menu::kDefaultPriority);

    tapAt(400, 240);
    // The item covers x from 340 to 460 and y from 220 to 260, so this point is one unit inside
    // both edges and the next one is one unit beyond the right edge.
    tapAt(459, 259);  // inside the corner
    tapAt(461, 240);  // just outside
    EXPECT_EQ(presses, 2);

    auto* item = static_cast<MenuItemImage*>(menu->getChildren()[0]);
    item->setEnabled(false);
    tapAt(400, 240);
    EXPECT_EQ(presses, 2);
    // Enabled again first, so that the hidden menu alone explains why the next tap is ignored.
    item->setEnabled(true);
    menu->setVisible(false);
    tapAt(400, 240);
    EXPECT_EQ(presses, 2);
}

TEST_F(MenuTest, PressedItemShowsItsSelectedImageUntilReleased) {
    engine::Scene* scene = runScene();
    Menu* menu = addMenu(scene, Vec2(400, 240));
    auto* item = static_cast<MenuItemImage*>(menu->getChildren()[0]);
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();

    touches->touchBegan(1, 400, 240);  // view and design coordinates agree on an 800 x 480 frame at mid-height
    EXPECT_TRUE(item->isSelected());
    EXPECT_EQ(item->getShownImage(), item->getSelectedImage());
    touches->touchMoved(1, 700, 100);  // sliding off the item unselects it
    EXPECT_FALSE(item->isSelected());
    // The release happens off the item, so the callback stays unrun although the press began on
    // it.
    touches->touchEnded(1, 700, 100);
    EXPECT_EQ(presses, 0);
    EXPECT_EQ(item->getShownImage(), item->getNormalImage());
}

TEST_F(MenuTest, CallbackMayRemoveItsOwnMenuAndScreen) {
    engine::Scene* scene = runScene();
    engine::Layer* screen = engine::Layer::create();
    scene->addChild(screen);
    addMenu(screen, Vec2(400, 240), [&](engine::Ref* sender) {
        ++presses;
        screen->removeFromParent();  // drops the last reference to the layer, its menu and the item
        static_cast<MenuItem*>(sender)->setVisible(true);  // the sender is still alive here
    });
    tapAt(400, 240);
    tapAt(400, 240);  // the same frame: nothing is left to press
    EXPECT_EQ(presses, 1);
    step();
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(MenuTest, ItemRemovedBetweenPressAndReleaseIsNotRun) {
    engine::Scene* scene = runScene();
    Menu* menu = addMenu(scene, Vec2(400, 240));
    engine::TouchDispatcher* touches = director()->getTouchDispatcher();
    touches->touchBegan(1, 400, 240);
    // The touch is still down here, so the menu must not keep hold of an item that has left it.
    menu->removeAllChildren();
    touches->touchEnded(1, 400, 240);
    EXPECT_EQ(presses, 0);
}

TEST_F(MenuTest, HigherMenuSwallowsTheTouchAndTheLastRegisteredWinsATie) {
    engine::Scene* scene = runScene();
    std::vector<std::string> order;
    addMenu(scene, Vec2(400, 240), [&](engine::Ref*) { order.push_back("low"); });
    Menu* popup = addMenu(scene, Vec2(400, 240), [&](engine::Ref*) { order.push_back("popup"); });
    // The lower number puts the popup ahead of the menu left at the default priority.
    popup->setTouchPriority(-1000);
    tapAt(400, 240);
    popup->setTouchPriority(Menu::kDefaultPriority);  // re-registered last at the same priority
    tapAt(400, 240);
    // With the popup gone its registration must go too, or the third tap would not reach the lower
    // menu.
    popup->removeFromParent();
    tapAt(400, 240);
    EXPECT_EQ(order, (std::vector<std::string>{"popup", "popup", "low"}));
}

TEST_F(MenuTest, AlignsItemsAroundItsOriginWithPadding) {
    auto label = [](const char* text) {
        return engine::MenuItemLabel::create(engine::LabelTTF::create(text, "Arial", 20));  // 10 per letter, 25 high
    };
    MenuItem* a = label("ab");
    MenuItem* b = label("abcd");
    MenuItem* c = label("abcdef");
    Menu* menu = Menu::create({a, b, c});
    EXPECT_EQ(menu->getPosition(), Vec2(400, 240));

    // The row starts at -70. The first centre is -70 + 10 = -60, the second item starts at -40 and
    // centres on -20, and the third starts at 10 and centres on 40.
    menu->alignItemsHorizontallyWithPadding(10);  // widths 20, 40, 60 + 2 x 10 = 140
    EXPECT_EQ(a->getPosition(), Vec2(-60, 0));
    EXPECT_EQ(b->getPosition(), Vec2(-20, 0));
    EXPECT_EQ(c->getPosition(), Vec2(40, 0));

    // The default padding is 5. The top edge is at 42.5, so the first centre is 42.5 - 12.5 = 30,
    // and each next one is 25 + 5 = 30 lower.
    menu->alignItemsVertically();  // 3 x 25 + 2 x 5 = 85
    EXPECT_EQ(a->getPosition(), Vec2(0, 30));
    EXPECT_EQ(b->getPosition(), Vec2(0, 0));
    EXPECT_EQ(c->getPosition(), Vec2(0, -30));

    menu->setColor(engine::Color3B(255, 255, 0));
    EXPECT_EQ(a->getDisplayedColor(), engine::Color3B(255, 255, 0));
}

TEST_F(MenuTest, LabelItemGreysOutWhenDisabledAndOnlyItemsJoinAMenu) {
    engine::LabelTTF* text = engine::LabelTTF::create("go", "Arial", 20);
    // A colour other than white shows that enabling brings back the label's own colour and not a
    // fixed default.
    text->setColor(engine::Color3B::BLACK);
    engine::MenuItemLabel* item = engine::MenuItemLabel::create(text);
    item->setEnabled(false);
    EXPECT_EQ(text->getColor(), item->getDisabledColor());
    item->setEnabled(true);
    EXPECT_EQ(text->getColor(), engine::Color3B::BLACK);
    // Six letters at 10 each give the new width of 60, so the item has to resize along with its
    // label.
    item->setString("longer");
    EXPECT_EQ(item->getContentSize(), engine::Size(60, 25));

    Menu* menu = Menu::create();
    // A sprite is not a menu item, so the menu refuses it and stays empty.
    menu->addChild(engine::Sprite::create("icon.png"));
    EXPECT_EQ(menu->getChildrenCount(), 0u);
    // Without a normal image there is no item at all, even though the selected image exists.
    EXPECT_EQ(MenuItemImage::create("missing.png", "button.png", nullptr), nullptr);
}

}  // namespace
