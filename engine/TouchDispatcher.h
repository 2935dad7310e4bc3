#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Touch.h"

namespace engine {

// Receiver of touches. A targeted receiver gets single touches: it claims one by returning true
// from touchBegan and then gets that touch's moves and its end or cancellation. A standard
// receiver gets the touches that no swallowing targeted receiver claimed, as sets.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;

    virtual bool touchBegan(Touch*, Event*) { return false; }
    virtual void touchMoved(Touch*, Event*) {}
    virtual void touchEnded(Touch*, Event*) {}
    virtual void touchCancelled(Touch*, Event*) {}

    virtual void touchesBegan(const std::vector<Touch*>&, Event*) {}
    virtual void touchesMoved(const std::vector<Touch*>&, Event*) {}
    virtual void touchesEnded(const std::vector<Touch*>&, Event*) {}
    virtual void touchesCancelled(const std::vector<Touch*>&, Event*) {}
};

// Hands touches to receivers by priority, lowest number first; at equal priority the receiver
// registered last is offered a touch first. A swallowing targeted receiver that claims a touch
// keeps it from every receiver after it (targeted or standard); a non-swallowing one lets the
// others be offered it too. Targeted receivers are served before standard ones.
//
// Receivers may be added or removed while a touch is dispatched: one removed is not called
// again (its claimed touches are dropped); one added is offered the next touch event. The
// dispatcher does not own its receivers; a receiver that is destroyed must remove itself.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;
    ~TouchDispatcher();

    // A receiver registered already (in either kind) is left as it is.
    void addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches);
    void addStandardDelegate(TouchDelegate* delegate, int priority);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    void setPriority(int priority, TouchDelegate* delegate);
    bool isRegistered(const TouchDelegate* delegate) const;
    // Registered as a targeted receiver that swallows the touches it claims.
    bool isSwallowing(const TouchDelegate* delegate) const;

    void setDispatchEvents(bool dispatch) { dispatchEvents_ = dispatch; }
    bool isDispatchEvents() const { return dispatchEvents_; }

    // Input, in view coordinates (frame pixels, origin top left). A began with an id that is
    // down already, and a move or end of an id that is not down, are ignored.
    void touchBegan(int id, float viewX, float viewY);
    void touchMoved(int id, float viewX, float viewY);
    void touchEnded(int id, float viewX, float viewY);
    void touchCancelled(int id, float viewX, float viewY);
    // A touch that begins and ends at a point in GL coordinates (design points, origin bottom
    // left), with an id no finger uses.
    void simulateTap(Vec2 glPoint);
    std::size_t activeTouchCount() const { return activeTouches_.size(); }

private:
    enum class Phase { Began, Moved, Ended, Cancelled };
    struct Handler {
        TouchDelegate* delegate;
        int priority;
        bool targeted;
        bool swallows;
        bool removed = false;
        std::vector<Touch*> claimed = {};
    };

    void addHandler(std::shared_ptr<Handler> handler);
    void dispatch(Touch* touch, Phase phase);
    Handler* find(const TouchDelegate* delegate) const;

    std::vector<std::shared_ptr<Handler>> handlers_;
    std::map<int, RefPtr<Touch>> activeTouches_;
    bool dispatchEvents_ = true;
};

}  // namespace engine
