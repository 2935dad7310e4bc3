/*
 * Maps a horizontal position to a value in a range and draws that value with three sprites.
 * Touches pass through valueForLocation to setValue, which clamps, redraws and notifies the
 * handlers, so code and fingers share one path. A drag belongs to one touch id and finishes in
 * endDrag, whether the finger lifts, the touch is cancelled or the slider is disabled.
 */
#include "engine/ControlSlider.h"

#include <algorithm>

#include "engine/Touch.h"

namespace engine {

ControlSlider* ControlSlider::create(const std::string& trackFile, const std::string& progressFile,
                                     const std::string& thumbFile) {
    return create(Sprite::create(trackFile), Sprite::create(progressFile), Sprite::create(thumbFile));
}

ControlSlider* ControlSlider::create(Sprite* track, Sprite* progress, Sprite* thumb) {
    auto* slider = new ControlSlider();
    if (!slider->initWithSprites(track, progress, thumb)) {
        delete slider;
        return nullptr;
    }
    slider->autorelease();
    return slider;
}

bool ControlSlider::initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb) {
    if (!track || !progress || !thumb || !Control::init()) return false;
    track_ = track;
    progress_ = progress;
    thumb_ = thumb;
    const Size size = track->getContentSize();
    setContentSize(size);
    track->setAnchorPoint(Vec2(0.5f, 0.5f));
    track->setPosition(Vec2(size.width / 2, size.height / 2));
    // Anchored at its left edge, the bar grows to the right as needsLayout widens its texture
    // rectangle.
    progress->setAnchorPoint(Vec2(0, 0.5f));
    progress->setPosition(Vec2(0, size.height / 2));
    thumb->setPosition(Vec2(0, size.height / 2));
    addChild(track);
    addChild(progress);
    addChild(thumb);
    needsLayout();
    return true;
}

void ControlSlider::setValue(float value) {
    // The clamp needs minimum_ not above maximum_; the two range setters keep them apart.
    value_ = std::clamp(value, minimum_, maximum_);
    needsLayout();
    sendActionsForControlEvents(ControlEvent::ValueChanged);
}

void ControlSlider::setMinimumValue(float value) {
    minimum_ = minimumAllowed_ = value;
    // Setting a minimum of 5 over a maximum of 1 moves the maximum to 6. The allowed limits are
    // reset along with the limits they follow, so narrower allowed values must be set afterwards.
    if (minimum_ >= maximum_) maximum_ = maximumAllowed_ = minimum_ + 1;
    setValue(value_);
}

void ControlSlider::setMaximumValue(float value) {
    maximum_ = maximumAllowed_ = value;
    if (maximum_ <= minimum_) minimum_ = minimumAllowed_ = maximum_ - 1;
    setValue(value_);
}

float ControlSlider::valueForLocation(Vec2 location) const {
    const float width = track_->getContentSize().width;
    const float ratio = width > 0 ? std::clamp(location.x / width, 0.0f, 1.0f) : 0.0f;
    const float value = minimum_ + ratio * (maximum_ - minimum_);
    // On a track 200 wide with range 0 to 10, x = 50 gives 2.5, and an allowed minimum of 4 raises
    // it to 4. If the allowed limits cross, std::min keeps the clamp valid and the allowed maximum
    // wins.
    return std::clamp(value, std::min(minimumAllowed_, maximumAllowed_), maximumAllowed_);
}

void ControlSlider::needsLayout() {
    if (!thumb_) return;
    const Size size = track_->getContentSize();
    const float ratio = (value_ - minimum_) / (maximum_ - minimum_);
    thumb_->setPositionX(size.width * ratio);
    const Size progress = progress_->getTexture() ? progress_->getTexture()->getContentSize() : Size();
    // The bar is cropped, not scaled: a ratio of 0.25 on a 200 wide track shows the texture's
    // first 50 units, or its full width if that is less.
    progress_->setTextureRect(Rect(0, 0, std::min(progress.width, size.width * ratio), progress.height));
    thumb_->setColor(isHighlighted() ? Color3B::GRAY : Color3B::WHITE);
    setOpacity(isEnabled() ? 255 : 128);
}

void ControlSlider::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    if (!enabled) endDrag();
}

bool ControlSlider::isTouchOnSlider(const Touch* touch) const {
    const Vec2 location = getTouchLocation(touch);
    // The thumb is tested as well because its box can reach beyond the track.
    return track_->boundingBox().containsPoint(location) || thumb_->boundingBox().containsPoint(location);
}

bool ControlSlider::touchBegan(Touch* touch, Event*) {
    if (tracking_ || !isEnabled() || !isRunning() || !isShownOnScreen() || !isTouchOnSlider(touch))
        return false;
    tracking_ = true;
    trackedTouch_ = touch->getId();
    setSelected(true);
    setHighlighted(true);
    setValue(valueForLocation(getTouchLocation(touch)));
    return true;
}

void ControlSlider::touchMoved(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    setValue(valueForLocation(getTouchLocation(touch)));
}

void ControlSlider::touchEnded(Touch* touch, Event*) {
    if (!tracking_ || touch->getId() != trackedTouch_) return;
    // The final value is sent while the slider is still highlighted and selected. A handler that
    // disables the slider here ends the drag itself, and the endDrag that follows then does
    // nothing.
    setValue(valueForLocation(getTouchLocation(touch)));
    endDrag();
}

void ControlSlider::touchCancelled(Touch* touch, Event*) {
    if (tracking_ && touch->getId() == trackedTouch_) endDrag();
}

void ControlSlider::endDrag() {
    if (!tracking_) return;
    tracking_ = false;
    setHighlighted(false);
    setSelected(false);
}

}  // namespace engine
