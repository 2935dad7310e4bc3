#include "engine/Scheduler.h"

#include <algorithm>

namespace engine {

namespace {

// Tolerance for comparing accumulated frame times with intervals.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace

Scheduler::Scheduler() = default;

Scheduler::~Scheduler() { unscheduleAll(); }

void Scheduler::addCallbackOf(Ref* target, bool paused) {
    target->retain();
    TargetState& state = targets_[target];
    state.callbacks++;
    state.paused = paused;
}

void Scheduler::dropCallbackOf(const Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end() && --it->second.callbacks == 0) targets_.erase(it);
}

bool Scheduler::paused(const Ref* target) const {
    auto it = targets_.find(target);
    return it != targets_.end() && it->second.paused;
}

std::shared_ptr<Scheduler::Timer> Scheduler::findTimer(const Ref* target, const std::string& key) const {
    for (const auto& timer : timers_)
        if (timer->target == target && timer->key == key) return timer;
    return nullptr;
}

void Scheduler::schedule(Ref* target, const std::string& key, TimerCallback callback, float interval,
                         unsigned repeat, float delay, bool paused) {
    if (!target || !callback) return;
    interval = std::max(interval, 0.0f);
    if (auto existing = findTimer(target, key)) {
        existing->interval = interval;
        return;
    }
    addCallbackOf(target, paused);
    timers_.push_back(std::make_shared<Timer>(
        Timer{target, key, std::move(callback), interval, repeat, std::max(delay, 0.0f)}));
}

void Scheduler::scheduleFor(Ref* target, TimerCallback callback, float interval, bool paused, const std::string& key) {
    schedule(target, key, std::move(callback), interval, kRepeatForever, 0, paused);
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const auto& t) { return t->target == target && t->key == key; });
    if (it == timers_.end()) return;
    (*it)->removed = true;
    timers_.erase(it);
    dropCallbackOf(target);
    target->release();
}

bool Scheduler::isScheduled(const Ref* target, const std::string& key) const {
    return findTimer(target, key) != nullptr;
}

void Scheduler::scheduleUpdate(Ref* target, TimerCallback callback, int priority, bool paused) {
    if (!target || !callback || hasUpdate(target)) return;
    addCallbackOf(target, paused);
    auto position = std::find_if(updates_.begin(), updates_.end(),
                                 [&](const auto& u) { return u->priority > priority; });
    updates_.insert(position, std::make_shared<Update>(Update{target, std::move(callback), priority}));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    auto it = std::find_if(updates_.begin(), updates_.end(), [&](const auto& u) { return u->target == target; });
    if (it == updates_.end()) return;
    (*it)->removed = true;
    updates_.erase(it);
    dropCallbackOf(target);
    target->release();
}

bool Scheduler::hasUpdate(const Ref* target) const {
    return std::any_of(updates_.begin(), updates_.end(), [&](const auto& u) { return u->target == target; });
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    if (!target) return;
    RefPtr<Ref> hold(target);
    unscheduleUpdate(target);
    while (true) {
        auto it = std::find_if(timers_.begin(), timers_.end(), [&](const auto& t) { return t->target == target; });
        if (it == timers_.end()) break;
        unschedule(target, (*it)->key);
    }
}

void Scheduler::unscheduleAll() {
    std::vector<Ref*> released;
    for (auto& timer : timers_) {
        timer->removed = true;
        released.push_back(timer->target);
    }
    for (auto& update : updates_) {
        update->removed = true;
        released.push_back(update->target);
    }
    timers_.clear();
    updates_.clear();
    targets_.clear();
    for (Ref* target : released) target->release();
}

void Scheduler::pauseTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = true;
}

void Scheduler::resumeTarget(Ref* target) {
    auto it = targets_.find(target);
    if (it != targets_.end()) it->second.paused = false;
}

bool Scheduler::isTargetPaused(const Ref* target) const { return paused(target); }

std::size_t Scheduler::timerCount() const { return timers_.size(); }

void Scheduler::update(float dt) {
    const std::vector<std::shared_ptr<Update>> updates = updates_;
    for (const auto& update : updates) {
        if (update->removed || paused(update->target)) continue;
        RefPtr<Ref> hold(update->target);
        TimerCallback callback = update->callback;
        callback(dt);
    }

    const std::vector<std::shared_ptr<Timer>> timers = timers_;
    for (const auto& timer : timers) {
        if (timer->removed || paused(timer->target)) continue;
        timer->elapsed += dt;
        double due = (timer->timesFired == 0 && timer->delay > 0) ? timer->delay : timer->interval;
        if (timer->elapsed + kTimeEpsilon < due) continue;

        float sinceLast = static_cast<float>(timer->elapsed);
        timer->elapsed -= due;
        if (timer->elapsed + kTimeEpsilon >= timer->interval) timer->elapsed = 0;
        timer->timesFired++;

        RefPtr<Ref> hold(timer->target);
        TimerCallback callback = timer->callback;
        bool last = timer->repeat != kRepeatForever && timer->timesFired > timer->repeat;
        if (last) unschedule(timer->target, timer->key);
        callback(sinceLast);
    }
}

}  // namespace engine
