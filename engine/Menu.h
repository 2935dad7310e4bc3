#pragma once

#include <initializer_list>
#include <vector>

#include "engine/Layer.h"
#include "engine/MenuItem.h"

namespace engine {

class Array;

// A layer holding menu items. It takes single touches at its own priority (kDefaultPriority
// unless set) and swallows the touches it claims. A touch that begins on an enabled, visible
// item (by the item's bounding box) is claimed and selects it; moves select the item under the
// finger; the end activates the item still selected. One touch at a time.
//
// Safety: the item is retained while its callback runs, so the callback may remove the item,
// the menu or the whole screen. A menu that leaves the stage drops its touch, and an item that
// left the menu between press and release is not activated, so a second press in the same
// frame never reaches a removed item.
//
// Colour and opacity cascade to the items. Positioned at the window's centre by default, with
// its position placing its lower-left corner.
class Menu : public Layer {
public:
    static constexpr int kDefaultPriority = -128;

    static Menu* create();
    static Menu* create(std::initializer_list<MenuItem*> items);
    static Menu* createWithItems(const std::vector<MenuItem*>& items);
    static Menu* createWithArray(const Array* items);
    bool init() override;
    bool initWithItems(const std::vector<MenuItem*>& items);

    // Menus hold menu items only; any other node is refused.
    void addChild(Node* child) override;
    void addChild(Node* child, int zOrder) override;
    void addChild(Node* child, int zOrder, int tag) override;
    void removeChild(Node* child, bool cleanup = true) override;

    // Items in a column centred on the menu's origin, top to bottom, `padding` apart.
    void alignItemsVertically() { alignItemsVerticallyWithPadding(kDefaultPadding); }
    void alignItemsVerticallyWithPadding(float padding);
    // Items in a row centred on the menu's origin, left to right, `padding` apart.
    void alignItemsHorizontally() { alignItemsHorizontallyWithPadding(kDefaultPadding); }
    void alignItemsHorizontallyWithPadding(float padding);

    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    MenuItem* getSelectedItem() const { return selectedItem_.get(); }

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

protected:
    Menu() = default;
    // The topmost enabled, visible item under the touch, or null.
    MenuItem* itemForTouch(const Touch* touch) const;

private:
    static constexpr float kDefaultPadding = 5;
    bool isShownOnScreen() const;
    void dropSelection();

    bool enabled_ = true;
    RefPtr<MenuItem> selectedItem_;
    int trackedTouch_ = -1;
    bool tracking_ = false;
};

}  // namespace engine
