#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"

namespace engine {

class Widget;

// What a widget runs when a touch that began on it is released on it.
using WidgetCallback = std::function<void(Ref* sender)>;

template <class T>
WidgetCallback widgetCallback(T* target, void (T::*selector)(Ref*)) {
    return [target, selector](Ref* sender) { (target->*selector)(sender); };
}

// The base of the widgets of widget layouts (panels, buttons, image views, labels, text
// areas): a node with a name, a touch-enabled flag, a bright flag (false shows the disabled
// look) and release callbacks. Widgets get touches through the WidgetLayer that hosts them.
// Anchor at the centre unless the widget says otherwise.
class Widget : public Node {
public:
    static Widget* create();
    bool init() override;

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    virtual void setBright(bool bright) { bright_ = bright; }
    bool isBright() const { return bright_; }
    // Shown pressed while a touch that began on it is held on it.
    virtual void setPressed(bool pressed) { pressed_ = pressed; }
    bool isPressed() const { return pressed_; }

    void addReleaseEvent(WidgetCallback callback);
    template <class T>
    void addReleaseEvent(T* target, void (T::*selector)(Ref*)) {
        addReleaseEvent(widgetCallback(target, selector));
    }
    // Runs the release callbacks (the widget is retained meanwhile).
    void releaseUpEvent();

    // The point (world space) inside the widget's rectangle.
    bool hitTest(Vec2 worldPoint) const;
    // The widget and its ancestors are visible.
    bool isShownOnScreen() const;

    // Depth-first search of root and its descendants; null when none matches.
    static Widget* seekWidgetByName(Node* root, const std::string& name);
    static Widget* seekWidgetByTag(Node* root, int tag);

protected:
    Widget() = default;

private:
    std::vector<WidgetCallback> releaseCallbacks_;
    bool touchEnabled_ = false;
    bool bright_ = true;
    bool pressed_ = false;
};

}  // namespace engine
