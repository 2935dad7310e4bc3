/*
 * Actions that do their whole work in a single update() call. Run on their own they get there
 * through step(); a composite such as Sequence calls update() directly. The progress value is
 * ignored by the updates here, so every call runs the effect again.
 */
#include "engine/ActionInstant.h"

#include "engine/Node.h"

namespace engine {

namespace {

// Hands the new object's first reference to the pool; whoever keeps the action must retain it.
template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

}  // namespace

// The frame time does not matter, as isDone() is true from the start.
void ActionInstant::step(float) { update(1); }

CallFunc* CallFunc::create(std::function<void()> function) {
    auto* action = new CallFunc();
    action->function_ = std::move(function);
    return autoreleased(action);
}

void CallFunc::update(float) {
    if (function_) function_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> function) {
    auto* action = new CallFuncN();
    action->function_ = std::move(function);
    return autoreleased(action);
}

void CallFuncN::update(float) {
    if (function_) function_(getTarget());
}

CallFuncND* CallFuncND::create(std::function<void(Node*, void*)> function, void* data) {
    auto* action = new CallFuncND();
    action->function_ = std::move(function);
    action->data_ = data;
    return autoreleased(action);
}

void CallFuncND::update(float) {
    if (function_) function_(getTarget(), data_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* action = new RemoveSelf();
    action->cleanup_ = cleanup;
    return autoreleased(action);
}

void RemoveSelf::update(float) {
    // The target is null before the start and after stop().
    if (Node* target = getTarget()) target->removeFromParentAndCleanup(cleanup_);
}

}  // namespace engine
