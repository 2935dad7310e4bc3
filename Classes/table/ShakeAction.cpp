/*
 * Places the target at a fresh random offset on each update, measured from the position stored at
 * the start and not from the current one, so the offsets do not add up. startWithTarget has to run
 * before update and stop, since both use the position it stores.
 */
#include "table/ShakeAction.h"

#include "engine/Clock.h"
#include "engine/Node.h"

#include <new>

namespace {

// Uniform in [0, 1) from the 48-bit generator.
float unitDraw() { return static_cast<float>(static_cast<double>(engine::Random::lrand48()) / 2147483648.0); }

}  // namespace

ShakeAction* ShakeAction::create(float duration, float strength) { return createWithStrength(duration, strength, strength); }

ShakeAction* ShakeAction::createWithStrength(float duration, float strengthX, float strengthY) {
    auto* action = new (std::nothrow) ShakeAction();
    if (!action) return nullptr;
    if (!action->initWithDuration(duration, strengthX, strengthY)) {
        // Not yet in the autorelease pool at this point, so a failed action is deleted by hand.
        delete action;
        return nullptr;
    }
    action->autorelease();
    return action;
}

bool ShakeAction::initWithDuration(float duration, float strengthX, float strengthY) {
    if (!engine::ActionInterval::initWithDuration(duration)) return false;
    strengthX_ = strengthX;
    strengthY_ = strengthY;
    return true;
}

void ShakeAction::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    startX_ = target->getPositionX();
    startY_ = target->getPositionY();
}

void ShakeAction::update(float t) {
    engine::Node* target = getTarget();
    if (!target) return;
    const float r = unitDraw();
    const float r2 = unitDraw();
    // 2 * r * strength - strength maps r from [0, 1) to [-strength, strength). With strength 10, r
    // = 0.75 and t = 0.5 the offset is (15 - 10) * 0.5 = 2.5.
    target->setPosition(startX_ + (2 * r * strengthX_ - strengthX_) * t, startY_ + (2 * r2 * strengthY_ - strengthY_) * t);
}

void ShakeAction::stop() {
    // The start position is put back before the base class stops, while the target can still be
    // asked for.
    if (engine::Node* target = getTarget()) target->setPosition(startX_, startY_);
    engine::ActionInterval::stop();
}
