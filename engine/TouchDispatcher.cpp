#include "engine/TouchDispatcher.h"

#include <algorithm>

#include "engine/Director.h"

namespace engine {

TouchDispatcher::~TouchDispatcher() { removeAllDelegates(); }

TouchDispatcher::Handler* TouchDispatcher::find(const TouchDelegate* delegate) const {
    for (const auto& handler : handlers_)
        if (handler->delegate == delegate) return handler.get();
    return nullptr;
}

void TouchDispatcher::addHandler(std::shared_ptr<Handler> handler) {
    if (!handler->delegate || find(handler->delegate)) return;
    // Before the first of equal or higher number: the newest of a priority comes first.
    auto position = std::find_if(handlers_.begin(), handlers_.end(),
                                 [&](const auto& h) { return h->priority >= handler->priority; });
    handlers_.insert(position, std::move(handler));
}

void TouchDispatcher::addTargetedDelegate(TouchDelegate* delegate, int priority, bool swallowsTouches) {
    addHandler(std::make_shared<Handler>(Handler{delegate, priority, true, swallowsTouches}));
}

void TouchDispatcher::addStandardDelegate(TouchDelegate* delegate, int priority) {
    addHandler(std::make_shared<Handler>(Handler{delegate, priority, false, false}));
}

void TouchDispatcher::removeDelegate(TouchDelegate* delegate) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h->delegate == delegate; });
    if (it == handlers_.end()) return;
    (*it)->removed = true;
    (*it)->claimed.clear();
    handlers_.erase(it);
}

void TouchDispatcher::removeAllDelegates() {
    for (auto& handler : handlers_) {
        handler->removed = true;
        handler->claimed.clear();
    }
    handlers_.clear();
}

void TouchDispatcher::setPriority(int priority, TouchDelegate* delegate) {
    auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](const auto& h) { return h->delegate == delegate; });
    if (it == handlers_.end() || (*it)->priority == priority) return;
    std::shared_ptr<Handler> handler = *it;
    handlers_.erase(it);
    handler->priority = priority;
    addHandler(std::move(handler));
}

bool TouchDispatcher::isRegistered(const TouchDelegate* delegate) const { return find(delegate) != nullptr; }

bool TouchDispatcher::isSwallowing(const TouchDelegate* delegate) const {
    const Handler* handler = find(delegate);
    return handler && handler->targeted && handler->swallows;
}

void TouchDispatcher::dispatch(Touch* touch, Phase phase) {
    if (!dispatchEvents_) return;
    RefPtr<Touch> hold(touch);
    Event event;
    const std::vector<std::shared_ptr<Handler>> handlers = handlers_;
    bool swallowed = false;
    for (const auto& handler : handlers) {
        if (!handler->targeted || handler->removed) continue;
        bool claimed = false;
        if (phase == Phase::Began) {
            claimed = handler->delegate->touchBegan(touch, &event);
            if (claimed && !handler->removed) handler->claimed.push_back(touch);
        } else {
            auto it = std::find(handler->claimed.begin(), handler->claimed.end(), touch);
            if (it != handler->claimed.end()) {
                claimed = true;
                if (phase == Phase::Moved) {
                    handler->delegate->touchMoved(touch, &event);
                } else {
                    handler->claimed.erase(it);
                    if (phase == Phase::Ended)
                        handler->delegate->touchEnded(touch, &event);
                    else
                        handler->delegate->touchCancelled(touch, &event);
                }
            }
        }
        if (claimed && handler->swallows) {
            swallowed = true;
            break;
        }
    }
    if (swallowed) return;

    const std::vector<Touch*> touches{touch};
    for (const auto& handler : handlers) {
        if (handler->targeted || handler->removed) continue;
        switch (phase) {
            case Phase::Began: handler->delegate->touchesBegan(touches, &event); break;
            case Phase::Moved: handler->delegate->touchesMoved(touches, &event); break;
            case Phase::Ended: handler->delegate->touchesEnded(touches, &event); break;
            case Phase::Cancelled: handler->delegate->touchesCancelled(touches, &event); break;
        }
    }
}

void TouchDispatcher::touchBegan(int id, float viewX, float viewY) {
    if (activeTouches_.count(id)) return;
    RefPtr<Touch> touch(Touch::create(id, Vec2(viewX, viewY)));
    activeTouches_[id] = touch;
    dispatch(touch.get(), Phase::Began);
}

void TouchDispatcher::touchMoved(int id, float viewX, float viewY) {
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end()) return;
    RefPtr<Touch> touch = it->second;
    touch->moveTo(Vec2(viewX, viewY));
    dispatch(touch.get(), Phase::Moved);
}

void TouchDispatcher::touchEnded(int id, float viewX, float viewY) {
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end()) return;
    RefPtr<Touch> touch = it->second;
    activeTouches_.erase(it);
    if (touch->getLocationInView() != Vec2(viewX, viewY)) touch->moveTo(Vec2(viewX, viewY));
    dispatch(touch.get(), Phase::Ended);
    for (auto& handler : handlers_) std::erase(handler->claimed, touch.get());
}

void TouchDispatcher::touchCancelled(int id, float viewX, float viewY) {
    auto it = activeTouches_.find(id);
    if (it == activeTouches_.end()) return;
    RefPtr<Touch> touch = it->second;
    activeTouches_.erase(it);
    if (touch->getLocationInView() != Vec2(viewX, viewY)) touch->moveTo(Vec2(viewX, viewY));
    dispatch(touch.get(), Phase::Cancelled);
    for (auto& handler : handlers_) std::erase(handler->claimed, touch.get());
}

void TouchDispatcher::simulateTap(Vec2 glPoint) {
    int id = 0;
    while (activeTouches_.count(id)) ++id;
    Vec2 view = Director::getInstance()->convertToUI(glPoint);
    touchBegan(id, view.x, view.y);
    touchEnded(id, view.x, view.y);
}

}  // namespace engine
