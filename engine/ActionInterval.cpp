/*
 * Turns frame times into progress from 0 to 1 and applies it to a node, for single effects and for
 * actions made of other actions. step() adds up the time and hands the fraction to update().
 * Effects that depend on the node's state read it in startWithTarget() and then compute absolute
 * values from it, so errors do not add up over the frames. Composites retain their inner actions
 * and start, update and stop them themselves; RepeatForever alone drives its inner action through
 * step(). stop() comes last, because it forgets the target.
 */
#include "engine/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/Node.h"

namespace engine {

namespace {

// Tolerance for comparing accumulated frame times with durations.
constexpr float kTimeEpsilon = 1e-5f;

template <class T>
T* autoreleased(T* action) {
    action->autorelease();
    return action;
}

// Works in float because the difference may be negative: from 255 to 0 at 0.5 gives 127.5, rounded
// to 128. The result fits 8 bits as long as `t` stays within 0 to 1.
std::uint8_t lerp(std::uint8_t from, std::uint8_t to, float t) {
    return static_cast<std::uint8_t>(std::lround(from + (static_cast<float>(to) - from) * t));
}

}  // namespace

bool ActionInterval::initWithDuration(float duration) {
    // A negative duration counts as 0, and such an action is done at its first step.
    setDuration(std::max(duration, 0.0f));
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    elapsed_ = 0;
}

// Added-up frame times can fall just short of the duration; without the tolerance the action would
// take one more frame.
bool ActionInterval::isDone() const { return elapsed_ + kTimeEpsilon >= getDuration(); }

// With duration 0.5 and steps of 0.3, the progress is 0.6 and then 1, not 1.2. Asking isDone()
// first also keeps a zero duration out of the division. `elapsed_` itself is not cut off, which
// RepeatForever relies on for its leftover.
void ActionInterval::step(float dt) {
    elapsed_ += dt;
    update(isDone() ? 1.0f : static_cast<float>(elapsed_ / getDuration()));
}

// --- move, scale, rotate

MoveBy* MoveBy::create(float duration, Vec2 delta) {
    auto* action = new MoveBy();
    action->initWithDuration(duration);
    action->delta_ = delta;
    return autoreleased(action);
}

// The position is read at the start, not at creation, so a repeated MoveBy goes on from where the
// last run ended.
void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
}

// Sets the position from the start point each time, so a position set by others during the move is
// overwritten.
void MoveBy::update(float t) {
    if (Node* target = getTarget()) target->setPosition(start_ + delta_ * t);
}

MoveTo* MoveTo::create(float duration, Vec2 position) {
    auto* action = new MoveTo();
    action->initWithDuration(duration);
    action->end_ = position;
    return autoreleased(action);
}

// The base call has to come first, as it fills in `start_`.
void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    delta_ = end_ - start_;
}

ScaleTo* ScaleTo::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleTo* ScaleTo::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleTo();
    action->initWithDuration(duration);
    action->endX_ = scaleX;
    action->endY_ = scaleY;
    return autoreleased(action);
}

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
    deltaX_ = endX_ - startX_;
    deltaY_ = endY_ - startY_;
}

void ScaleTo::update(float t) {
    if (Node* target = getTarget()) {
        target->setScaleX(startX_ + deltaX_ * t);
        target->setScaleY(startY_ + deltaY_ * t);
    }
}

ScaleBy* ScaleBy::create(float duration, float scale) { return create(duration, scale, scale); }

ScaleBy* ScaleBy::create(float duration, float scaleX, float scaleY) {
    auto* action = new ScaleBy();
    action->initWithDuration(duration);
    action->endX_ = scaleX;
    action->endY_ = scaleY;
    return autoreleased(action);
}

// Here the end values are factors. The base class has worked out the deltas as if they were target
// scales, so they are replaced: from scale 2 with factor 1.5 the delta is 1, ending at 3.
void ScaleBy::startWithTarget(Node* target) {
    ScaleTo::startWithTarget(target);
    deltaX_ = startX_ * endX_ - startX_;
    deltaY_ = startY_ * endY_ - startY_;
}

RotateTo* RotateTo::create(float duration, float degrees) {
    auto* action = new RotateTo();
    action->initWithDuration(duration);
    action->end_ = degrees;
    return autoreleased(action);
}

// Turns the shorter way round: from 350 to 10 the difference of -340 becomes +20, and the node
// ends at 370. Such angles past a full turn are why the start is first reduced with fmod.
void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    delta_ = end_ - start_;
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t) {
    if (Node* target = getTarget()) target->setRotation(start_ + delta_ * t);
}

RotateBy* RotateBy::create(float duration, float degrees) {
    auto* action = new RotateBy();
    action->initWithDuration(duration);
    action->delta_ = degrees;
    return autoreleased(action);
}

// Unlike RotateTo, nothing is reduced here, so 720 degrees are two full turns.
void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (Node* target = getTarget()) target->setRotation(start_ + delta_ * t);
}

// --- opacity and colour

FadeTo* FadeTo::create(float duration, std::uint8_t opacity) {
    auto* action = new FadeTo();
    action->initWithDuration(duration);
    action->to_ = opacity;
    return autoreleased(action);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (Node* target = getTarget()) target->setOpacity(lerp(from_, to_, t));
}

FadeIn* FadeIn::create(float duration) {
    auto* action = new FadeIn();
    action->initWithDuration(duration);
    return autoreleased(action);
}

// Begins at 0 whatever the node's opacity was, so a half-visible node jumps to transparent first.
void FadeIn::update(float t) {
    if (Node* target = getTarget()) target->setOpacity(lerp(0, 255, t));
}

FadeOut* FadeOut::create(float duration) {
    auto* action = new FadeOut();
    action->initWithDuration(duration);
    return autoreleased(action);
}

// Likewise begins at full opacity, not at the current one.
void FadeOut::update(float t) {
    if (Node* target = getTarget()) target->setOpacity(lerp(255, 0, t));
}

TintTo* TintTo::create(float duration, std::uint8_t red, std::uint8_t green, std::uint8_t blue) {
    auto* action = new TintTo();
    action->initWithDuration(duration);
    action->to_ = Color3B(red, green, blue);
    return autoreleased(action);
}

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (Node* target = getTarget())
        target->setColor(Color3B(lerp(from_.r, to_.r, t), lerp(from_.g, to_.g, t), lerp(from_.b, to_.b, t)));
}

Blink* Blink::create(float duration, unsigned times) {
    auto* action = new Blink();
    action->initWithDuration(duration);
    // update() divides by the count, so it is at least 1.
    action->times_ = std::max(times, 1u);
    return autoreleased(action);
}

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

// Each blink hides the node in its first half and shows it in the second. With 2 blinks a slice is
// 0.5: hidden up to 0.25, visible until 0.5, then the same again. Once the time is up the
// visibility is left to stop().
void Blink::update(float t) {
    Node* target = getTarget();
    if (!target || isDone()) return;
    float slice = 1.0f / static_cast<float>(times_);
    target->setVisible(std::fmod(t, slice) > slice / 2);
}

void Blink::stop() {
    // Must run before the base stop(), which clears the target.
    if (Node* target = getTarget()) target->setVisible(originalVisible_);
    ActionInterval::stop();
}

DelayTime* DelayTime::create(float duration) {
    auto* action = new DelayTime();
    action->initWithDuration(duration);
    return autoreleased(action);
}

// Only the duration counts: in a Sequence it holds back the next action.
void DelayTime::update(float) {}

// --- composition

Sequence* Sequence::create(std::vector<FiniteTimeAction*> actions) {
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    auto* sequence = new Sequence();
    float total = 0;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        sequence->starts_.push_back(total);
        total += action->getDuration();
    }
    sequence->actions_ = std::move(actions);
    sequence->initWithDuration(total);
    return autoreleased(sequence);
}

Sequence::~Sequence() {
    for (FiniteTimeAction* action : actions_) action->release();
}

// Starts none of the inner actions yet. Each is started when its turn comes, so that it reads the
// state its predecessors left on the node.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

// Goes through as many actions as the time covers, so a long frame skips none. With durations 0.1,
// 0 and 0.5 and `now` at 0.2, the first two are finished with progress 1 and the third gets 0.2.
void Sequence::update(float t) {
    const float now = std::clamp(t, 0.0f, 1.0f) * getDuration();
    while (current_ < actions_.size()) {
        FiniteTimeAction* action = actions_[current_];
        const float start = starts_[current_];
        const float duration = action->getDuration();
        if (!currentStarted_) {
            action->startWithTarget(getTarget());
            currentStarted_ = true;
        }
        // At the end everything left is finished, whatever the rounding; an action without
        // duration ends at once and never reaches the division.
        const bool ends = t >= 1 || duration <= 0 || now + kTimeEpsilon >= start + duration;
        action->update(ends ? 1.0f : (now - start) / duration);
        // An inner action, such as a callback, can stop this sequence. stop() has then dealt with
        // the current action, and going on would start the next one without a target.
        if (!getTarget()) return;  // stopped from inside the step
        if (!ends) return;
        action->stop();
        ++current_;
        currentStarted_ = false;
    }
}

// Just the action in progress needs stopping: earlier ones were stopped in update(), later ones
// never started.
void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// Lasts as long as its longest action; null entries are dropped.
Spawn* Spawn::create(std::vector<FiniteTimeAction*> actions) {
    actions.erase(std::remove(actions.begin(), actions.end(), nullptr), actions.end());
    auto* spawn = new Spawn();
    float longest = 0;
    for (FiniteTimeAction* action : actions) {
        action->retain();
        longest = std::max(longest, action->getDuration());
    }
    spawn->actions_ = std::move(actions);
    spawn->finished_.assign(spawn->actions_.size(), false);
    spawn->initWithDuration(longest);
    return autoreleased(spawn);
}

Spawn::~Spawn() {
    for (FiniteTimeAction* action : actions_) action->release();
}

// All actions start together and so read the same state of the node.
void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (FiniteTimeAction* action : actions_) action->startWithTarget(target);
}

// Shorter actions end on their own time: with durations 1 and 2, progress 0.5 ends the first and
// gives the second 0.5.
void Spawn::update(float t) {
    const float now = t * getDuration();
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        if (finished_[i]) continue;
        FiniteTimeAction* action = actions_[i];
        const float duration = action->getDuration();
        const bool ends = t >= 1 || duration <= 0 || now + kTimeEpsilon >= duration;
        action->update(ends ? 1.0f : now / duration);
        if (!getTarget()) return;  // stopped from inside the step
        if (ends) {
            action->stop();
            finished_[i] = true;
        }
    }
}

void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    // A second stop(), or an update() still in its loop, then finds nothing left to do.
    finished_.assign(actions_.size(), true);
    ActionInterval::stop();
}

// With `times` 0 the duration is 0 and the inner action never runs.
Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    if (!action) return nullptr;
    auto* repeat = new Repeat();
    action->retain();
    repeat->inner_ = action;
    repeat->times_ = times;
    repeat->initWithDuration(action->getDuration() * static_cast<float>(times));
    return autoreleased(repeat);
}

Repeat::~Repeat() { inner_->release(); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    innerRunning_ = false;
}

// `runs` counts in runs of the inner action: with 3 times, progress 0.5 is 1.5, so the first run
// is finished and the second gets 0.5. The inner action is started anew for each run, and one call
// may finish several.
void Repeat::update(float t) {
    const float runs = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(times_);
    while (completed_ < times_) {
        if (!innerRunning_) {
            inner_->startWithTarget(getTarget());
            innerRunning_ = true;
        }
        if (t >= 1 || runs + kTimeEpsilon >= static_cast<float>(completed_ + 1)) {
            inner_->update(1);
            // The inner update may have stopped this action, and stop() has then stopped the inner
            // one too.
            if (!getTarget()) return;
            inner_->stop();
            innerRunning_ = false;
            ++completed_;
            continue;
        }
        inner_->update(runs - static_cast<float>(completed_));
        return;
    }
}

void Repeat::stop() {
    if (innerRunning_) inner_->stop();
    innerRunning_ = false;
    ActionInterval::stop();
}

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) return nullptr;
    auto* repeat = new RepeatForever();
    action->retain();
    repeat->inner_ = action;
    return autoreleased(repeat);
}

RepeatForever::~RepeatForever() { inner_->release(); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (inner_->getTarget()) inner_->stop();
    Action::stop();
}

// Ends only through stop(), so a Sequence cannot wait for it.
bool RepeatForever::isDone() const { return false; }

// Carries the time past the end of a run into the next, so the rhythm does not drift: with
// duration 1, a step from 0.98 to 1.03 starts the next run at 0.03.
void RepeatForever::step(float dt) {
    inner_->step(dt);
    // Read after the inner step, which may have stopped this action.
    Node* target = getTarget();
    if (!target || !inner_->isDone()) return;
    // Has to be read before the restart, which sets the elapsed time back to 0.
    const float leftover = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target);
    // Within the tolerance the leftover can be slightly negative. One longer than a whole run is
    // not looped over: the inner action is then done again, and the next frame carries the rest
    // on.
    if (leftover > 0 && inner_->getDuration() > 0) inner_->step(leftover);
}

}  // namespace engine
