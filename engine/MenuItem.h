#pragma once

#include <functional>

#include "engine/Node.h"

namespace engine {

// What a menu item runs when it is activated; the sender is the item.
using MenuCallback = std::function<void(Ref* sender)>;

// A callback on a target's member function. The target is not retained (it usually owns the
// menu that holds the item).
template <class T>
MenuCallback menuCallback(T* target, void (T::*selector)(Ref*)) {
    return [target, selector](Ref* sender) { (target->*selector)(sender); };
}

// The base of the items of a Menu. Anchor at the centre. A disabled item is never selected or
// activated.
class MenuItem : public Node {
public:
    static MenuItem* create(MenuCallback callback = nullptr);
    bool init() override;

    // Runs the callback when the item is enabled.
    virtual void activate();
    virtual void selected() { selected_ = true; }
    virtual void unselected() { selected_ = false; }
    bool isSelected() const { return selected_; }
    virtual void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }
    void setCallback(MenuCallback callback) { callback_ = std::move(callback); }

    // The item's rectangle in its parent's space (the menu's).
    Rect rect() const { return boundingBox(); }

protected:
    MenuItem() = default;

private:
    MenuCallback callback_;
    bool selected_ = false;
    bool enabled_ = true;
};

}  // namespace engine
