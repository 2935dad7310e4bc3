#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class Scene;
class Touch;
class Widget;
class WidgetLayer;
}  // namespace engine

// The base of the recharge screens (the hub, the SMS screen and the card and amount dialogs):
// a layer showing one widget layout, either as a scene of its own or embedded as a child layer
// (z 102, tag 7) over another screen. Main thread only.
class ChargeScreen : public engine::Layer {
public:
    static constexpr int kEmbeddedTag = 7;
    static constexpr int kEmbeddedZOrder = 102;
    // Targeted touches of the screens (and of an embedded screen's back button).
    static constexpr int kTouchPriority = -129;

    // 1: embedded child layer; 0: a scene of its own.
    void setAddType(int type) { addType = type; }
    int getAddType() const { return addType; }

    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;
    void touchCancelled(engine::Touch* touch, engine::Event* event) override;

protected:
    // Loads the layout into the screen's widget layer (which is reset first); false when it fails.
    bool loadLayout(const std::string& fileName);
    engine::Widget* widget(const std::string& name) const;
    template <class W>
    W* widgetOf(const std::string& name) const {
        return dynamic_cast<W*>(widget(name));
    }
    // Keeps a widget on screen: x less the visible origin's x, y less (origin y - 10) when the
    // origin's y is not 0.
    static void followVisibleOrigin(engine::Widget* widget, bool towardsOrigin);
    // The touch begins strictly inside the widget's rectangle (position +- half of size + grow).
    static bool touchInside(const engine::Touch* touch, const engine::Widget* widget, float grow = 0);
    // Embedded, a touch the screen's own rules leave goes to its widgets first (the covered
    // screen's menus lie above the widget layer's priority); true when a widget claims it.
    bool offerToWidgets(engine::Touch* touch, engine::Event* event);
    // Embedded: the widget layer is emptied, `replacement` (an embedded screen) takes this
    // screen's place on the parent and this screen leaves.
    void handOverEmbedded(ChargeScreen* replacement);
    // Embedded: the hub takes this screen's place; otherwise the hub scene replaces the running one.
    void backToHub();

    engine::WidgetLayer* widgets = nullptr;
    int addType = 0;
    bool widgetTouch = false;  // the claimed touch belongs to the widgets
};
