#pragma once

#include "engine/ActionInterval.h"

// Shakes its target around the position it had when the action started: each step moves it by
// a random offset of up to the strength on each axis, growing with the elapsed fraction; when
// the action stops (at its end or when removed) the target is back where it started.
class ShakeAction : public engine::ActionInterval {
public:
    static ShakeAction* create(float duration, float strength);
    // Null on failure.
    static ShakeAction* createWithStrength(float duration, float strengthX, float strengthY);

    void startWithTarget(engine::Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    ShakeAction() = default;
    bool initWithDuration(float duration, float strengthX, float strengthY);

    float startX_ = 0;
    float startY_ = 0;
    float strengthX_ = 0;
    float strengthY_ = 0;
};
