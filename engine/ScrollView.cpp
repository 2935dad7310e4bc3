/*
 * Scrolls a container node behind a fixed view rectangle, with the container's position as the
 * only record of the offset. That position changes by a direct set, by a timed animation or by a
 * drag, and each route ends in onScrolled(), which tells the delegate. Only the drag clamps the
 * offset. A direct set, a new animation and a claimed touch each stop a running animation first,
 * so two routes never move the container at once. setContentSize and addChild are redirected to
 * the container, so code that means the scroll view itself names the Node or Layer version.
 */
#include "engine/ScrollView.h"

#include <algorithm>

#include "engine/Director.h"
#include "engine/Touch.h"

namespace engine {

namespace {
constexpr const char* kAnimationKey = "ScrollView.animatedScroll";
}

ScrollView* ScrollView::create(Size viewSize, Node* container) {
    auto* view = new ScrollView();
    if (!view->initWithViewSize(viewSize, container)) {
        delete view;
        return nullptr;
    }
    view->autorelease();
    return view;
}

bool ScrollView::initWithViewSize(Size viewSize, Node* container) {
    if (!Layer::init()) return false;
    setContainer(container ? container : Layer::create());
    setViewSize(viewSize);
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

// Names Node::setContentSize because this class's own override would resize the container instead
// of the view.
void ScrollView::setViewSize(Size size) {
    viewSize_ = size;
    Node::setContentSize(size);
}

// Null is ignored, so a container once set is never left empty. The zero anchor puts the
// container's position at its lower-left corner, which the offset arithmetic in
// minContainerOffset() relies on.
void ScrollView::setContainer(Node* container) {
    if (!container || container == container_) return;
    if (container_) Layer::removeChild(container_, true);
    container_ = container;
    container_->ignoreAnchorPointForPosition(false);
    container_->setAnchorPoint(Vec2());
    Layer::addChild(container_, 0, container_->getTag());
}

void ScrollView::setContentSize(Size size) {
    // Layer::init sets the window size before there is a container.
    if (!container_) {
        Node::setContentSize(size);
        return;
    }
    // The offset is not adjusted to the new size; an offset now out of range stays until the next
    // drag clamps it.
    container_->setContentSize(size);
}

Size ScrollView::getContainerSize() const { return container_->getContentSize(); }

void ScrollView::setSwallowsTouches(bool swallows) {
    if (swallows_ == swallows) return;
    swallows_ = swallows;
    // The dispatcher is given the flag at registration, so a live registration has to be renewed.
    // Otherwise storing the flag is enough, as the next registration passes it.
    if (isTouchEnabled() && isRunning()) {
        Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
        registerWithTouchDispatcher();
    }
}

void ScrollView::setContentOffset(Vec2 offset, bool animated) {
    if (animated) {
        setContentOffsetInDuration(offset, kScrollDuration);
        return;
    }
    // Without this, the next animation step would overwrite the position set here.
    stopAnimatedScroll();
    container_->setPosition(offset);
    onScrolled();
}

// Each step is computed from the start, the end and the elapsed time, not added to the last
// position. With duration 0.2 and frames of 0.1, a scroll from y 0 to y -100 passes -50 and then
// reaches -100. A zero or negative duration jumps to the end at the first timer step, not within
// this call.
void ScrollView::setContentOffsetInDuration(Vec2 offset, float duration) {
    stopAnimatedScroll();
    animationStart_ = container_->getPosition();
    animationEnd_ = offset;
    animationDuration_ = std::max(duration, 0.0f);
    animationElapsed_ = 0;
    schedule(kAnimationKey, [this](float dt) {
        animationElapsed_ += dt;
        const float t = animationDuration_ > 0 ? std::min(1.0f, animationElapsed_ / animationDuration_) : 1.0f;
        container_->setPosition(animationStart_ + (animationEnd_ - animationStart_) * t);
        // Unscheduled before the delegate is told, so an animated scroll that the delegate starts
        // in response is not cancelled here.
        if (t >= 1) unschedule(kAnimationKey);
        onScrolled();
    });
}

void ScrollView::stopAnimatedScroll() {
    if (isScheduled(kAnimationKey)) unschedule(kAnimationKey);
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// A view 200 high over content 500 high at scale 1 gives y = -300, which brings the content's top
// to the view's top. Content only 100 high gives +100, above the maximum of 0.
Vec2 ScrollView::minContainerOffset() const {
    const Size content = getContainerSize();
    return Vec2(viewSize_.width - content.width * container_->getScaleX(),
                viewSize_.height - content.height * container_->getScaleY());
}

void ScrollView::addChild(Node* child) {
    if (child) addChild(child, child->getZOrder(), child->getTag());
}

void ScrollView::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->getTag());
}

void ScrollView::addChild(Node* child, int zOrder, int tag) {
    if (!child) return;
    // The container itself, and anything added before there is one, becomes a direct child; other
    // nodes go into the container.
    if (child == container_ || !container_)
        Layer::addChild(child, zOrder, tag);
    else
        container_->addChild(child, zOrder, tag);
}

void ScrollView::onScrolled() {
    if (delegate_) delegate_->scrollViewDidScroll(this);
}

void ScrollView::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), swallows_);
}

bool ScrollView::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

Rect ScrollView::viewRectInWorld() const {
    return nodeToWorldTransform().apply(Rect(Vec2(), viewSize_));
}

bool ScrollView::touchBegan(Touch* touch, Event*) {
    // A second finger is refused while one is dragging.
    if (dragging_ || !isRunning() || !isShownOnScreen()) return false;
    if (!viewRectInWorld().containsPoint(touch->getLocation())) return false;
    stopAnimatedScroll();
    dragging_ = true;
    // Reset only when a new touch is claimed, so isTouchMoved() still answers for the last drag
    // after it has ended.
    touchMoved_ = false;
    trackedTouch_ = touch->getId();
    return true;
}

void ScrollView::touchMoved(Touch* touch, Event*) {
    if (!dragging_ || touch->getId() != trackedTouch_) return;
    Vec2 delta = touch->getDelta();
    if (direction_ == ScrollViewDirection::Vertical) delta.x = 0;
    if (direction_ == ScrollViewDirection::Horizontal) delta.y = 0;
    if (delta == Vec2()) return;
    // Set before clamping, so a drag against the edge counts as moved. A purely horizontal move in
    // a vertical view has returned already and does not count.
    touchMoved_ = true;
    const Vec2 low = minContainerOffset();
    const Vec2 high = maxContainerOffset();
    Vec2 offset = getContentOffset() + delta;
    // Content smaller than the view stays at the minimum offset (its top or left end in view).
    offset.x = std::max(std::min(offset.x, high.x), low.x);
    // With a range of -300 to 0, an offset of -290 moved by -20 is held at -300. Both axes are
    // clamped whatever the direction, so a drag also pulls back an out-of-range offset set from
    // code on the other axis.
    offset.y = std::max(std::min(offset.y, high.y), low.y);
    if (offset == getContentOffset()) return;
    container_->setPosition(offset);
    onScrolled();
}

void ScrollView::touchEnded(Touch* touch, Event*) {
    if (touch->getId() == trackedTouch_) dragging_ = false;
}

void ScrollView::touchCancelled(Touch* touch, Event*) {
    if (touch->getId() == trackedTouch_) dragging_ = false;
}

void ScrollView::onExit() {
    // If the end of the touch never arrives after leaving the stage, a flag left set would make
    // touchBegan() refuse every later touch.
    dragging_ = false;
    Layer::onExit();
}

}  // namespace engine
