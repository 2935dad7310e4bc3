/*
 * Runs a menu as a small touch state machine over its child items. touchBegan claims one touch and
 * selects an item, touchMoved shifts the selection, and touchEnded or touchCancelled finishes it.
 * The tracking_ flag and trackedTouch_ say which touch counts, while selectedItem_ retains the
 * highlighted item and may be empty during a tracked touch.
 */
#include "engine/Menu.h"

#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace engine {

Menu* Menu::create() { return createWithItems({}); }

Menu* Menu::create(std::initializer_list<MenuItem*> items) { return createWithItems(std::vector<MenuItem*>(items)); }

Menu* Menu::createWithItems(const std::vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (!menu->initWithItems(items)) {
        // Deleted directly, since the menu has not yet been handed to autorelease.
        delete menu;
        return nullptr;
    }
    menu->autorelease();
    return menu;
}

Menu* Menu::createWithArray(const Array* items) {
    std::vector<MenuItem*> list;
    if (items) {
        for (Ref* object : *items) {
            // Entries of another type are skipped without a log line; a null array yields an empty
            // menu.
            if (auto* item = dynamic_cast<MenuItem*>(object)) list.push_back(item);
        }
    }
    return createWithItems(list);
}

bool Menu::init() { return initWithItems({}); }

bool Menu::initWithItems(const std::vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    setTouchPriority(kDefaultPriority);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    const Size window = Director::getInstance()->getWinSize();
    setPosition(Vec2(window.width / 2, window.height / 2));
    int z = 0;
    for (MenuItem* item : items) {
        // Later items get a higher z order; null entries are skipped and use up no number.
        if (item) Layer::addChild(item, z++);
    }
    return true;
}

void Menu::addChild(Node* child) {
    if (child) addChild(child, child->getZOrder(), child->getTag());
}

void Menu::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->getTag());
}

void Menu::addChild(Node* child, int zOrder, int tag) {
    // A null child also fails this cast and is logged, whereas the shorter overloads ignore null
    // silently.
    if (!dynamic_cast<MenuItem*>(child)) {
        log("menu: only menu items can be added");
        return;
    }
    Layer::addChild(child, zOrder, tag);
}

void Menu::removeChild(Node* child, bool cleanup) {
    // Unselects the item while it is still a child. The touch stays tracked, so it can go on to
    // select another item.
    if (child && child == selectedItem_.get()) dropSelection();
    Layer::removeChild(child, cleanup);
}

void Menu::alignItemsVerticallyWithPadding(float padding) {
    // Starting at minus one padding cancels the extra one the loop adds. Heights 40 and 20 with
    // padding 5 give 65, so y starts at 32.5 and the centres land at 12.5 and -22.5.
    float height = -padding;
    for (Node* child : getChildren()) height += child->getContentSize().height * child->getScaleY() + padding;
    float y = height / 2;
    for (Node* child : getChildren()) {
        const float itemHeight = child->getContentSize().height * child->getScaleY();
        child->setPosition(Vec2(0, y - itemHeight / 2));
        y -= itemHeight + padding;
    }
}

void Menu::alignItemsHorizontallyWithPadding(float padding) {
    float width = -padding;
    for (Node* child : getChildren()) width += child->getContentSize().width * child->getScaleX() + padding;
    // Widths 30 and 50 with padding 10 total 90: x starts at -45 and the centres land at -30 and
    // 20.
    float x = -width / 2;
    for (Node* child : getChildren()) {
        const float itemWidth = child->getContentSize().width * child->getScaleX();
        child->setPosition(Vec2(x + itemWidth / 2, 0));
        x += itemWidth + padding;
    }
}

void Menu::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool Menu::isShownOnScreen() const {
    // A hidden ancestor hides the menu too, so the whole parent chain is checked.
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    const Vec2 location = touch->getLocation();
    const auto& children = getChildren();
    // Walks the child list backwards, so where items overlap the later one wins.
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        // Testing in the item's own space takes its scale and rotation into account.
        const Vec2 local = item->convertToNodeSpace(location);
        if (Rect(Vec2(), item->getContentSize()).containsPoint(local)) return item;
    }
    return nullptr;
}

void Menu::dropSelection() {
    if (selectedItem_) selectedItem_->unselected();
    selectedItem_ = nullptr;
}

bool Menu::touchBegan(Touch* touch, Event*) {
    if (tracking_ || !enabled_ || !isRunning() || !isShownOnScreen()) return false;
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    selectedItem_ = item;
    item->selected();
    tracking_ = true;
    trackedTouch_ = touch->getId();
    return true;
}

void Menu::touchMoved(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem_.get()) return;
    dropSelection();
    // May be null when the finger has left the items; the touch stays tracked, so sliding back
    // selects again.
    selectedItem_ = item;
    if (item) item->selected();
}

void Menu::touchEnded(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    tracking_ = false;
    // These two references keep the menu and the item alive through the callback, even if it
    // removes both.
    RefPtr<Menu> keepMenu(this);
    RefPtr<MenuItem> item = selectedItem_;
    // Cleared before activation, so an onExit triggered by the callback finds no selection left to
    // drop.
    selectedItem_ = nullptr;
    if (!item) return;
    item->unselected();
    if (item->getParent() == this && isRunning()) item->activate();
}

void Menu::touchCancelled(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    tracking_ = false;
    dropSelection();
}

void Menu::onExit() {
    // Ends tracking first, so a later move or end of the same touch is ignored.
    tracking_ = false;
    dropSelection();
    Layer::onExit();
}

}  // namespace engine
