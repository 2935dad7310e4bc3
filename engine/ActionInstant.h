#pragma once

#include <functional>

#include "engine/Action.h"
#include "engine/Ref.h"

namespace engine {

// An action that happens at once: its first step applies update(1) and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    bool isDone() const override { return true; }
    void step(float dt) override;

protected:
    ActionInstant() = default;
};

// Calls a function. The member-function forms retain their object while the action lives.
class CallFunc : public ActionInstant {
public:
    static CallFunc* create(std::function<void()> function);
    template <class T>
    static CallFunc* create(T* object, void (T::*method)()) {
        RefPtr<T> held(object);
        return create([held, method]() { (held.get()->*method)(); });
    }
    void update(float t) override;

private:
    std::function<void()> function_;
};

// Calls a function with the action's target.
class CallFuncN : public ActionInstant {
public:
    static CallFuncN* create(std::function<void(Node*)> function);
    template <class T>
    static CallFuncN* create(T* object, void (T::*method)(Node*)) {
        RefPtr<T> held(object);
        return create([held, method](Node* node) { (held.get()->*method)(node); });
    }
    void update(float t) override;

private:
    std::function<void(Node*)> function_;
};

// Calls a function with the action's target and a data pointer given at creation.
class CallFuncND : public ActionInstant {
public:
    static CallFuncND* create(std::function<void(Node*, void*)> function, void* data);
    template <class T>
    static CallFuncND* create(T* object, void (T::*method)(Node*, void*), void* data) {
        RefPtr<T> held(object);
        return create([held, method](Node* node, void* d) { (held.get()->*method)(node, d); }, data);
    }
    void update(float t) override;

private:
    std::function<void(Node*, void*)> function_;
    void* data_ = nullptr;
};

// Removes the target from its parent (with clean-up unless told otherwise).
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    void update(float t) override;

private:
    bool cleanup_ = true;
};

}  // namespace engine
