/*
 * Keeps the state flags of an interactive control and passes its events to registered handlers.
 * Each flag setter stores the flag first and then calls needsLayout, so a subclass redraws from
 * the new state. Subclasses interpret touches with the location helpers and report the outcome
 * through sendActionsForControlEvents.
 */
#include "engine/Control.h"

#include "engine/Director.h"
#include "engine/Touch.h"

namespace engine {

bool Control::init() {
    if (!Layer::init()) return false;
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTouchPriority(kDefaultPriority);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void Control::setEnabled(bool enabled) {
    enabled_ = enabled;
    needsLayout();
}

void Control::setSelected(bool selected) {
    selected_ = selected;
    needsLayout();
}

void Control::setHighlighted(bool highlighted) {
    highlighted_ = highlighted;
    needsLayout();
}

// The order of the tests is the precedence: a disabled control reports Disabled even while
// highlighted, and highlighting hides selection.
ControlState Control::getState() const {
    if (!enabled_) return ControlState::Disabled;
    if (highlighted_) return ControlState::Highlighted;
    if (selected_) return ControlState::Selected;
    return ControlState::Normal;
}

void Control::addTargetWithActionForControlEvents(Ref* target, ControlHandler handler, unsigned events) {
    if (handler && events) handlers_.push_back(Handler{target, std::move(handler), events});
}

void Control::removeTargetWithActionForControlEvents(Ref* target, unsigned events) {
    for (Handler& handler : handlers_) {
        if (handler.target == target) handler.events &= ~events;
    }
    // A handler goes once its last event bit is cleared; one added for two events survives the
    // removal of one.
    std::erase_if(handlers_, [](const Handler& handler) { return handler.events == 0; });
}

void Control::sendActionsForControlEvents(unsigned events) {
    RefPtr<Control> keep(this);
    // Bits run from lowest to highest, so a mask of 0x21 sends TouchDown and then TouchUpInside.
    // The test for zero ends the loop after the top bit is shifted out.
    for (unsigned bit = 1; bit != 0 && bit <= events; bit <<= 1) {
        if (!(events & bit)) continue;
        // A handler may add or remove handlers: run those present now.
        const std::vector<Handler> handlers = handlers_;
        for (const Handler& handler : handlers) {
            if (handler.events & bit) handler.handler(this, bit);
        }
    }
}

bool Control::isTouchInside(const Touch* touch) const {
    // boundingBox is in the parent's space, so the touch must be converted to that space, not to
    // the control's own.
    const Vec2 location = getParent() ? getParent()->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
    return boundingBox().containsPoint(location);
}

Vec2 Control::getTouchLocation(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

void Control::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool Control::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

}  // namespace engine
