/*
 * Plays an interval action along a curve instead of at an even pace. The wrapper alone keeps the
 * time: its inherited step() works out the linear progress, and update() sends it through ease()
 * to the inner action's update(). The inner action's own step() is not used here, so the wrapper
 * has to start and stop it.
 */
#include "engine/ActionEase.h"

#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Finishes a create(): without an action the new ease is deleted and the caller gets null.
template <class T>
T* wrap(T* ease, ActionInterval* action) {
    if (!action) {
        delete ease;
        return nullptr;
    }
    ease->initWithAction(action);
    ease->autorelease();
    return ease;
}

}  // namespace

// Takes over the inner duration, so both end together. `action` must not be null.
bool ActionEase::initWithAction(ActionInterval* action) {
    action->retain();
    inner_ = action;
    return initWithDuration(action->getDuration());
}

ActionEase::~ActionEase() {
    // Null when wrap() deletes an ease that got no action.
    if (inner_) inner_->release();
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // The inner action may have been stopped already; its target is then null.
    if (inner_->getTarget()) inner_->stop();
    ActionInterval::stop();
}

void ActionEase::update(float t) { inner_->update(ease(t)); }

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    auto* ease = new EaseIn();
    ease->rate_ = rate;
    return wrap(ease, action);
}

// With rate 2, half time gives 0.25: a slow start.
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    auto* ease = new EaseOut();
    ease->rate_ = rate;
    return wrap(ease, action);
}

// With rate 2, half time gives about 0.71: a fast start.
float EaseOut::ease(float t) const { return std::pow(t, 1 / rate_); }

EaseExponentialIn* EaseExponentialIn::create(ActionInterval* action) { return wrap(new EaseExponentialIn(), action); }

// The formula gives 2^-10 at 0, not 0, hence the special case.
float EaseExponentialIn::ease(float t) const { return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1)); }

EaseExponentialOut* EaseExponentialOut::create(ActionInterval* action) {
    return wrap(new EaseExponentialOut(), action);
}

float EaseExponentialOut::ease(float t) const { return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t); }

EaseExponentialInOut* EaseExponentialInOut::create(ActionInterval* action) {
    return wrap(new EaseExponentialInOut(), action);
}

// Each half has its own curve: 0.25 gives about 0.016 and 0.75 about 0.984.
float EaseExponentialInOut::ease(float t) const {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float u = t * 2;
    return u < 1 ? 0.5f * std::pow(2.0f, 10 * (u - 1)) : 0.5f * (2 - std::pow(2.0f, -10 * (u - 1)));
}

EaseElasticOut* EaseElasticOut::create(ActionInterval* action, float period) {
    auto* ease = new EaseElasticOut();
    // ease() divides by the period, so it has to be positive.
    ease->period_ = period > 0 ? period : 0.3f;
    return wrap(ease, action);
}

// With period 0.3, progress 0.15 gives about 1.35, well past the end value, before the swing dies
// down.
float EaseElasticOut::ease(float t) const {
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    float shift = period_ / 4;
    return std::pow(2.0f, -10 * t) * std::sin((t - shift) * 2 * std::numbers::pi_v<float> / period_) + 1;
}

}  // namespace engine
