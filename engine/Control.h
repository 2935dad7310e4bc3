#pragma once

#include <functional>
#include <vector>

#include "engine/Layer.h"

namespace engine {

// Control events; combine them with | to listen to several.
namespace ControlEvent {
constexpr unsigned TouchDown = 1u << 0;
constexpr unsigned DragInside = 1u << 1;
constexpr unsigned DragOutside = 1u << 2;
constexpr unsigned DragEnter = 1u << 3;
constexpr unsigned DragExit = 1u << 4;
constexpr unsigned TouchUpInside = 1u << 5;
constexpr unsigned TouchUpOutside = 1u << 6;
constexpr unsigned TouchCancel = 1u << 7;
constexpr unsigned ValueChanged = 1u << 8;
}  // namespace ControlEvent

enum class ControlState { Normal, Highlighted, Disabled, Selected };

// What a control runs for an event: the sender is the control, the event a single bit.
using ControlHandler = std::function<void(Ref* sender, unsigned event)>;

template <class T>
ControlHandler controlHandler(T* target, void (T::*action)(Ref*, unsigned)) {
    return [target, action](Ref* sender, unsigned event) { (target->*action)(sender, event); };
}

// The base of interactive controls: enabled, selected and highlighted flags and handlers per
// event. A control takes single touches at getTouchPriority() (kDefaultPriority unless set) and
// swallows those it claims. Anchor at the centre. Handlers are not owned and do not retain
// their targets; the control is retained while its handlers run.
class Control : public Layer {
public:
    static constexpr int kDefaultPriority = 1;

    bool init() override;

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    virtual void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    ControlState getState() const;

    // `target` identifies the handler for removal (null is allowed).
    void addTargetWithActionForControlEvents(Ref* target, ControlHandler handler, unsigned events);
    template <class T>
    void addTargetWithActionForControlEvents(T* target, void (T::*action)(Ref*, unsigned), unsigned events) {
        addTargetWithActionForControlEvents(target, controlHandler(target, action), events);
    }
    void removeTargetWithActionForControlEvents(Ref* target, unsigned events);
    // Runs the handlers of each event in `events`, in the order they were added.
    void sendActionsForControlEvents(unsigned events);

    // The touch inside the control's bounding box (in its parent's space).
    bool isTouchInside(const Touch* touch) const;
    // The touch in the control's own space.
    Vec2 getTouchLocation(const Touch* touch) const;

    void registerWithTouchDispatcher() override;

protected:
    Control() = default;
    // After a change of state, for subclasses that show it.
    virtual void needsLayout() {}
    // The control and its ancestors are visible.
    bool isShownOnScreen() const;

private:
    struct Handler {
        Ref* target;
        ControlHandler handler;
        unsigned events;
    };
    std::vector<Handler> handlers_;
    bool enabled_ = true;
    bool selected_ = false;
    bool highlighted_ = false;
};

}  // namespace engine
