/*
 * Declares the easing wrappers: the base class holds and drives an inner interval action, and a
 * subclass supplies just the curve. Objects come from the static create() functions, which return
 * null for a null action.
 */
#pragma once

#include "engine/ActionInterval.h"

namespace engine {

// Runs an interval action with its progress reshaped by an easing curve.
class ActionEase : public ActionInterval {
public:
    ~ActionEase() override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_; }
    // Retains the action and copies its duration, so a later change of the inner duration is not
    // noticed.
    bool initWithAction(ActionInterval* action);

protected:
    ActionEase() = default;
    // Maps linear progress to the progress the inner action gets; the result may go beyond 1, as
    // with the elastic curve.
    virtual float ease(float t) const = 0;

private:
    // Retained; released in the destructor.
    ActionInterval* inner_ = nullptr;
};

// t^rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;

private:
    float rate_ = 1;
};

// t^(1/rate).
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);

protected:
    float ease(float t) const override;

private:
    float rate_ = 1;
};

// Starts very slowly and doubles its progress with every tenth of the duration.
class EaseExponentialIn : public ActionEase {
public:
    static EaseExponentialIn* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

// The mirror image of EaseExponentialIn: fast first, then settling.
class EaseExponentialOut : public ActionEase {
public:
    static EaseExponentialOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

// Slow at both ends, fastest in the middle.
class EaseExponentialInOut : public ActionEase {
public:
    static EaseExponentialInOut* create(ActionInterval* action);

protected:
    float ease(float t) const override;
};

// Overshoots and settles like a spring; `period` is the oscillation period in units of the
// duration.
class EaseElasticOut : public ActionEase {
public:
    static EaseElasticOut* create(ActionInterval* action, float period = 0.3f);

protected:
    float ease(float t) const override;

private:
    float period_ = 0.3f;
};

}  // namespace engine
