/*
 * Routes one finger at a time to the widgets under this layer. touchBegan finds the target with
 * widgetAt and remembers it with the touch's id; move, end and cancel act only for that id. End
 * and cancel both go through finishTouch, which forgets the target before its callbacks run.
 * Leaving the stage or clearing the layer also drops the target, so a later end of that touch does
 * nothing.
 */
#include "engine/WidgetLayer.h"

#include "engine/Director.h"
#include "engine/Touch.h"

namespace engine {

namespace {
// A hidden node hides its whole subtree. Children are searched from last to first, so of two
// overlapping siblings the later one wins, and the node itself is tried after them. Plain nodes
// and touch-disabled widgets are not hit themselves, but their children still can be.
Widget* topmostAt(Node* node, Vec2 point) {
    if (!node->isVisible()) return nullptr;
    const auto& children = node->getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Widget* found = topmostAt(*it, point)) return found;
    }
    auto* widget = dynamic_cast<Widget*>(node);
    return widget && widget->isTouchEnabled() && widget->hitTest(point) ? widget : nullptr;
}
}  // namespace

WidgetLayer* WidgetLayer::create() {
    auto* layer = new WidgetLayer();
    if (!layer->init()) {
        delete layer;
        return nullptr;
    }
    layer->autorelease();
    return layer;
}

bool WidgetLayer::init() {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchEnabled(true);
    return true;
}

void WidgetLayer::addWidget(Widget* widget) {
    if (widget) addChild(widget);
}

void WidgetLayer::removeWidget(Widget* widget) {
    // Only a direct child is removed; a widget nested deeper stays in place.
    if (widget && widget->getParent() == this) removeChild(widget, true);
}

void WidgetLayer::clear() {
    touched_ = nullptr;
    removeAllChildren();
}

Widget* WidgetLayer::getWidgetByName(const std::string& name) const {
    for (Node* child : getChildren()) {
        if (Widget* found = Widget::seekWidgetByName(child, name)) return found;
    }
    return nullptr;
}

Widget* WidgetLayer::getWidgetByTag(int tag) const {
    for (Node* child : getChildren()) {
        if (Widget* found = Widget::seekWidgetByTag(child, tag)) return found;
    }
    return nullptr;
}

Widget* WidgetLayer::widgetAt(Vec2 worldPoint) const {
    if (!isVisible()) return nullptr;
    const auto& children = getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Widget* found = topmostAt(*it, worldPoint)) return found;
    }
    return nullptr;
}

void WidgetLayer::registerWithTouchDispatcher() {
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, getTouchPriority(), true);
}

bool WidgetLayer::touchBegan(Touch* touch, Event*) {
    if (touched_ || !isRunning()) return false;
    // widgetAt checks visibility from this layer down, so hidden ancestors are ruled out here.
    for (const Node* node = getParent(); node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    Widget* widget = widgetAt(touch->getLocation());
    if (!widget) return false;
    touched_ = widget;
    trackedTouch_ = touch->getId();
    widget->setPressed(true);
    return true;
}

void WidgetLayer::touchMoved(Touch* touch, Event*) {
    if (!touched_ || touch->getId() != trackedTouch_) return;
    // The target is kept when the finger slides off, so sliding back shows it pressed again.
    touched_->setPressed(touched_->hitTest(touch->getLocation()));
}

void WidgetLayer::touchEnded(Touch* touch, Event*) {
    if (touched_ && touch->getId() == trackedTouch_) finishTouch(true, touch);
}

void WidgetLayer::touchCancelled(Touch* touch, Event*) {
    if (touched_ && touch->getId() == trackedTouch_) finishTouch(false, touch);
}

void WidgetLayer::finishTouch(bool runCallbacks, const Touch* touch) {
    // The local reference keeps the widget alive even if its own callback removes it from the
    // tree.
    RefPtr<Widget> widget = touched_;
    touched_ = nullptr;
    widget->setPressed(false);
    // A widget that left this layer's tree or the screen since the press does nothing.
    bool hosted = false;
    for (const Node* node = widget.get(); node; node = node->getParent()) hosted = hosted || node == this;
    if (runCallbacks && hosted && isRunning() && widget->isShownOnScreen() && widget->hitTest(touch->getLocation())) {
        // A callback may remove this layer too, so the layer is held until the call returns.
        RefPtr<WidgetLayer> keep(this);
        widget->releaseUpEvent();
    }
}

void WidgetLayer::onExit() {
    if (touched_) touched_->setPressed(false);
    touched_ = nullptr;
    Layer::onExit();
}

}  // namespace engine
