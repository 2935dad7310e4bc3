#pragma once

#include <string>

#include "engine/Layer.h"
#include "engine/Widget.h"

namespace engine {

// A layer that hosts widget trees and hands them touches. It takes single touches at its touch
// priority (0 unless set): a touch that begins on a touch-enabled widget shown on screen (the
// topmost one: later children before earlier ones, children before their parent) is claimed
// and swallowed; the widget shows pressed while the finger stays on it, and a release on it
// runs its release callbacks. A touch on no such widget is left to others.
class WidgetLayer : public Layer {
public:
    static WidgetLayer* create();
    bool init() override;

    void addWidget(Widget* widget);
    void removeWidget(Widget* widget);
    // Removes every hosted widget tree.
    void clear();
    Widget* getWidgetByName(const std::string& name) const;
    Widget* getWidgetByTag(int tag) const;
    // The widget a touch at this world point would go to, or null.
    Widget* widgetAt(Vec2 worldPoint) const;

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

private:
    WidgetLayer() = default;
    void finishTouch(bool runCallbacks, const Touch* touch);

    RefPtr<Widget> touched_;
    int trackedTouch_ = 0;
};

}  // namespace engine
