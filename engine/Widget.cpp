#include "engine/Widget.h"

namespace engine {

Widget* Widget::create() {
    auto* widget = new Widget();
    if (!widget->init()) {
        delete widget;
        return nullptr;
    }
    widget->autorelease();
    return widget;
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

void Widget::addReleaseEvent(WidgetCallback callback) {
    if (callback) releaseCallbacks_.push_back(std::move(callback));
}

void Widget::releaseUpEvent() {
    RefPtr<Widget> keep(this);
    const std::vector<WidgetCallback> callbacks = releaseCallbacks_;
    for (const WidgetCallback& callback : callbacks) callback(this);
}

bool Widget::hitTest(Vec2 worldPoint) const {
    return Rect(Vec2(), getContentSize()).containsPoint(convertToNodeSpace(worldPoint));
}

bool Widget::isShownOnScreen() const {
    for (const Node* node = this; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

Widget* Widget::seekWidgetByName(Node* root, const std::string& name) {
    if (!root) return nullptr;
    if (auto* widget = dynamic_cast<Widget*>(root); widget && widget->getName() == name) return widget;
    for (Node* child : root->getChildren()) {
        if (Widget* found = seekWidgetByName(child, name)) return found;
    }
    return nullptr;
}

Widget* Widget::seekWidgetByTag(Node* root, int tag) {
    if (!root) return nullptr;
    if (auto* widget = dynamic_cast<Widget*>(root); widget && widget->getTag() == tag) return widget;
    for (Node* child : root->getChildren()) {
        if (Widget* found = seekWidgetByTag(child, tag)) return found;
    }
    return nullptr;
}

}  // namespace engine
