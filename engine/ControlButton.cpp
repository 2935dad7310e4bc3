/*
 * Shows a title and background chosen by the control's state and turns one finger's touch into
 * control events. Setters record their value and call needsLayout, which rebuilds the whole
 * appearance from the per-state maps. The touch methods follow a single touch id from touchBegan
 * to its end or cancellation; the highlight they set selects the look, and the events go to the
 * handlers kept by Control.
 */
#include "engine/ControlButton.h"

#include "engine/Touch.h"

namespace engine {

ControlButton* ControlButton::create(LabelTTF* title, Scale9Sprite* background) {
    auto* button = new ControlButton();
    // A null title, or a base init that fails, gives a null result, so callers must check the
    // pointer.
    if (!button->initWithTitleAndBackground(title, background)) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

ControlButton* ControlButton::create(const std::string& title, const std::string& fontName, float fontSize) {
    return create(LabelTTF::create(title, fontName, fontSize), nullptr);
}

bool ControlButton::initWithTitleAndBackground(LabelTTF* title, Scale9Sprite* background) {
    if (!title || !Control::init()) return false;
    title_ = title;
    addChild(title_, 1);
    titles_[ControlState::Normal] = title->getString();
    titleColors_[ControlState::Normal] = title->getColor();
    // Without a background the map gets no Normal entry, and the button shows its title alone.
    if (background) backgrounds_[ControlState::Normal] = background;
    needsLayout();
    return true;
}

void ControlButton::setTitleForState(const std::string& title, ControlState state) {
    titles_[state] = title;
    needsLayout();
}

std::string ControlButton::getTitleForState(ControlState state) const {
    // Falls back from the asked state to Normal, and then to an empty string; the colour and
    // background getters do the same, ending in white and null.
    auto it = titles_.find(state);
    if (it == titles_.end()) it = titles_.find(ControlState::Normal);
    return it == titles_.end() ? std::string() : it->second;
}

void ControlButton::setTitleColorForState(Color3B color, ControlState state) {
    titleColors_[state] = color;
    needsLayout();
}

Color3B ControlButton::getTitleColorForState(ControlState state) const {
    auto it = titleColors_.find(state);
    if (it == titleColors_.end()) it = titleColors_.find(ControlState::Normal);
    return it == titleColors_.end() ? Color3B::WHITE : it->second;
}

void ControlButton::setBackgroundSpriteForState(Scale9Sprite* background, ControlState state) {
    if (background)
        backgrounds_[state] = background;
    else
        backgrounds_.erase(state);
    needsLayout();
}

Scale9Sprite* ControlButton::getBackgroundSpriteForState(ControlState state) const {
    auto it = backgrounds_.find(state);
    if (it == backgrounds_.end()) it = backgrounds_.find(ControlState::Normal);
    return it == backgrounds_.end() ? nullptr : it->second.get();
}

void ControlButton::setPreferredSize(Size size) {
    preferredSize_ = size;
    needsLayout();
}

void ControlButton::needsLayout() {
    // The label is set during initialisation, so a layout requested before that has nothing to
    // arrange.
    if (!title_) return;
    const ControlState state = getState();
    // Text comes before measuring, because the automatic size depends on it: a 100 by 20 title
    // gives a 124 by 24 button. A preferred size counts when both its sides are positive.
    title_->setString(getTitleForState(state));
    title_->setColor(getTitleColorForState(state));
    const Size titleSize = title_->getContentSize();
    const Size size = preferredSize_.width > 0 && preferredSize_.height > 0
                          ? preferredSize_
                          : Size(titleSize.width + 2 * kMarginX, titleSize.height + 2 * kMarginY);
    setContentSize(size);
    title_->setPosition(Vec2(size.width / 2, size.height / 2));

    Scale9Sprite* background = getBackgroundSpriteForState(state);
    // The child is swapped when the sprite differs, so states sharing one background do not detach
    // and add it again. The RefPtr in backgrounds_ keeps a sprite alive while another state's is
    // shown.
    if (background != shownBackground_) {
        if (shownBackground_) removeChild(shownBackground_, true);
        shownBackground_ = background;
        if (background) addChild(background, 0);
    }
    if (shownBackground_) {
        shownBackground_->setPreferredSize(size);
        shownBackground_->setPosition(Vec2(size.width / 2, size.height / 2));
    }
}

bool ControlButton::touchBegan(Touch* touch, Event*) {
    // Returning false leaves the touch unclaimed. A second finger is refused while the first is
    // tracked.
    if (tracking_ || !isEnabled() || !isRunning() || !isShownOnScreen() || !isTouchInside(touch)) return false;
    tracking_ = true;
    trackedTouch_ = touch->getId();
    inside_ = true;
    // The highlight is set before the event is sent, so TouchDown handlers already see the
    // highlighted state.
    setHighlighted(true);
    sendActionsForControlEvents(ControlEvent::TouchDown);
    return true;
}

void ControlButton::touchMoved(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackedTouch_ || !isEnabled()) return;
    const bool inside = isTouchInside(touch);
    // A move that crosses the edge sends two events: leaving the button gives DragExit and then
    // DragOutside.
    if (inside != inside_) {
        inside_ = inside;
        setHighlighted(inside);
        sendActionsForControlEvents(inside ? ControlEvent::DragEnter : ControlEvent::DragExit);
    }
    sendActionsForControlEvents(inside ? ControlEvent::DragInside : ControlEvent::DragOutside);
}

void ControlButton::touchEnded(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    // Tracking ends before handlers run, so they find the button no longer following this touch.
    tracking_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(isTouchInside(touch) ? ControlEvent::TouchUpInside : ControlEvent::TouchUpOutside);
}

void ControlButton::touchCancelled(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    tracking_ = false;
    setHighlighted(false);
    sendActionsForControlEvents(ControlEvent::TouchCancel);
}

}  // namespace engine
