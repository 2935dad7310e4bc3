/*
 * Runs per-frame update callbacks and keyed interval timers for reference-counted targets. Each
 * target has one entry in targets_ with its timers, its update and a pause flag, while the running
 * lists hold just the items of unpaused targets, in firing order. Scheduling, removing and pausing
 * must keep both sides in step. Each timer and each update holds one reference to its target,
 * given back on removal. update(dt) works on copies of the running lists, so callbacks may change
 * the schedule freely.
 */
#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

// Tolerance for comparing accumulated frame times with intervals.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { unscheduleAll(); }

// The pause flag belongs to the whole target: scheduling one more item with a different `paused`
// value also pauses or resumes the items it already has.
Scheduler::TargetState& Scheduler::stateFor(Ref* target, bool paused) {
    auto [it, made] = targets_.try_emplace(target);
    if (made)
        it->second.paused = paused;
    else
        setPaused(it->second, paused);
    return it->second;
}

void Scheduler::setPaused(TargetState& state, bool paused) {
    // Without this early return, resuming a running target would insert its items a second time.
    if (state.paused == paused) return;
    state.paused = paused;
    if (paused) {
        std::erase_if(runningTimers_, [&](const auto& timer) { return timer->state == &state; });
        if (state.update) std::erase(runningUpdates_, state.update);
        return;
    }
    for (const auto& timer : state.timers) addRunning(timer);
    if (state.update) addRunning(state.update);
}

// Inserting by order puts a resumed timer back in its old place: with timers 1, 2 and 3, pausing
// and resuming the target of 2 gives 1, 2, 3 again.
void Scheduler::addRunning(const std::shared_ptr<Timer>& timer) {
    runningTimers_.insert(std::upper_bound(runningTimers_.begin(), runningTimers_.end(), timer->order,
                                           [](std::uint64_t order, const auto& t) { return order < t->order; }),
                          timer);
}

// Lower priorities run first; equal ones run in the order they were scheduled.
void Scheduler::addRunning(const std::shared_ptr<Update>& update) {
    auto later = [](const Update& a, const Update& b) {
        return a.priority < b.priority || (a.priority == b.priority && a.order < b.order);
    };
    runningUpdates_.insert(std::upper_bound(runningUpdates_.begin(), runningUpdates_.end(), update,
                                            [&](const auto& a, const auto& b) { return later(*a, *b); }),
                           update);
}

// The pause flag goes with the entry, so a target whose last item is removed no longer counts as
// paused.
void Scheduler::forgetWhenUnused(const Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end() && it->second.timers.empty() && !it->second.update) targets_.erase(it);
}

std::shared_ptr<Scheduler::Timer> Scheduler::findTimer(const Ref* target, const std::string& key) const {
    auto it = targets_.find(target);
    if (it == targets_.end()) return nullptr;
    for (const auto& timer : it->second.timers)
        if (timer->key == key) return timer;
    return nullptr;
}

void Scheduler::schedule(Ref* target, const std::string& key, TimerCallback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!target || !callback) return;
    interval = std::max(interval, 0.0f);
    // A key already in use changes the interval and nothing else: the old callback, repeat count,
    // delay and elapsed time stay, `paused` is ignored and no further reference is taken.
    if (auto existing = findTimer(target, key)) {
        existing->interval = interval;
        return;
    }
    target->retain();
    // Comes before the timer joins state.timers; otherwise a resume in here would add it to the
    // running list and the push below would add it again.
    TargetState& state = stateFor(target, paused);
    auto timer = std::make_shared<Timer>(
        Timer{target, key, std::move(callback), interval, repeat, std::max(delay, 0.0f), nextOrder_++, &state});
    state.timers.push_back(timer);
    ++timerCount_;
    if (!state.paused) runningTimers_.push_back(timer);  // the latest order
}

void Scheduler::scheduleFor(Ref* target, TimerCallback callback, float interval, bool paused, const std::string& key) {
    schedule(target, key, std::move(callback), interval, kRepeatForever, 0, paused);
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    auto state = targets_.find(target);
    if (state == targets_.end()) return;
    std::vector<std::shared_ptr<Timer>>& timers = state->second.timers;
    auto it = std::find_if(timers.begin(), timers.end(), [&](const auto& t) { return t->key == key; });
    if (it == timers.end()) return;
    // This copy keeps the timer alive after it leaves the lists.
    const std::shared_ptr<Timer> timer = *it;
    timer->removed = true;
    timers.erase(it);
    --timerCount_;
    if (!state->second.paused) std::erase(runningTimers_, timer);
    forgetWhenUnused(target);
    // Last, since it may destroy the target; the lists no longer mention the timer by then.
    target->release();
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, TimerCallback callback, int priority, bool paused) {
    // A target has at most one update, so a second request is ignored, its priority included.
    if (!target || !callback || hasUpdate(target)) return;
    target->retain();
    TargetState& state = stateFor(target, paused);
    state.update = std::make_shared<Update>(Update{target, std::move(callback), priority, nextOrder_++, &state});
    if (!state.paused) addRunning(state.update);
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto state = targets_.find(target);
    if (state == targets_.end() || !state->second.update) return;
    // The move empties the entry's pointer, which lets forgetWhenUnused see that no update is
    // left.
    const std::shared_ptr<Update> update = std::move(state->second.update);
    update->removed = true;
    if (!state->second.paused) std::erase(runningUpdates_, update);
    forgetWhenUnused(target);
    target->release();
}

bool Scheduler::hasUpdate(const Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.update;
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    if (!target) return;
    // Keeps the target alive while the calls below give back its references one by one.
    RefPtr<Ref> hold(target);
    unscheduleUpdate(target);
    while (true) {
        // Looked up again each round because unschedule erases the entry along with its last
        // timer.
        auto state = targets_.find(target);
        if (state == targets_.end() || state->second.timers.empty()) break;
        unschedule(target, state->second.timers.front()->key);
    }
}

void Scheduler::unscheduleAll() {
    std::vector<std::pair<std::uint64_t, Ref*>> released;
    for (auto& [target, state] : targets_) {
        for (auto& timer : state.timers) {
            timer->removed = true;
            released.emplace_back(timer->order, timer->target);
        }
        if (state.update) {
            state.update->removed = true;
            released.emplace_back(state.update->order, state.update->target);
        }
    }
    // Sorting by order makes the releases follow the order of scheduling, not that of the map.
    std::sort(released.begin(), released.end());
    runningTimers_.clear();
    runningUpdates_.clear();
    targets_.clear();
    timerCount_ = 0;
    // Releasing may run destructors that call back into the scheduler, so it waits until the lists
    // are empty.
    for (const auto& [order, target] : released) target->release();
}

void Scheduler::pauseTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) setPaused(it->second, true);
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) setPaused(it->second, false);
}

bool Scheduler::isTargetPaused(const Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

// Includes the timers of paused targets, but not updates.
std::size_t Scheduler::timerCount() const { return timerCount_; }

void Scheduler::update(float dt) {
    const std::vector<std::shared_ptr<Update>> updates = runningUpdates_;
    for (const auto& update : updates) {
        // `removed` is tested first: once an item is removed, its target's entry may be gone and
        // `state` must not be read.
        if (update->removed || update->state->paused) continue;
        RefPtr<Ref> hold(update->target);
        TimerCallback callback = update->callback;
        callback(dt);
    }

    // Copied after the updates have run, so a timer they schedule already counts this frame's dt.
    const std::vector<std::shared_ptr<Timer>> timers = runningTimers_;
    for (const auto& timer : timers) {
        if (timer->removed || timer->state->paused) continue;
        timer->elapsed += dt;
        // A positive delay replaces the interval for the first firing only.
        double due = (timer->timesFired == 0 && timer->delay > 0) ? timer->delay : timer->interval;
        if (timer->elapsed + kTimeEpsilon < due) continue;

        float sinceLast = static_cast<float>(timer->elapsed);
        timer->elapsed -= due;
        // A timer fires at most once per call. At an interval of 0.5, an elapsed 0.6 fires and
        // carries 0.1 over, but 1.2 would leave 0.7, a whole interval, and is reset to 0. An
        // interval of 0 thus fires on every call.
        if (timer->elapsed + kTimeEpsilon >= timer->interval) timer->elapsed = 0;
        timer->timesFired++;

        RefPtr<Ref> hold(timer->target);
        TimerCallback callback = timer->callback;
        // `repeat` counts the firings after the first: 2 gives three in all.
        bool last = timer->repeat != kRepeatForever && timer->timesFired > timer->repeat;
        // Removed before the callback runs, so the callback can schedule the same key afresh;
        // `hold` keeps the target alive meanwhile.
        if (last) unschedule(timer->target, timer->key);
        callback(sinceLast);
    }
}

}  // namespace engine
