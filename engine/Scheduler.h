#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Ref.h"

namespace engine {

using TimerCallback = std::function<void(float)>;

// Runs per-frame updates and interval timers, on the main thread, in engine time.
//
// A timer belongs to a target and has a key, unique per target. With interval 0 it fires every
// frame; otherwise when at least `interval` seconds have passed since its last firing (or, the
// first time, since it was scheduled, plus `delay` when a delay is given). It fires at most once
// per frame: an interval shorter than a frame means once per frame, never a catch-up burst. It
// fires `repeat` + 1 times in all (kRepeatForever: until unscheduled), so a one-shot is
// repeat 0 with a delay.
//
// Scheduling a key the target already has only changes the timer's interval (its time since
// the last firing, remaining count and callback stay), also from inside its own callback.
//
// Pausing is per target: a paused target's timers and update do not run and their time does
// not advance. Every scheduled callback retains its target until it is unscheduled or has
// fired its last time.
//
// Order within update(dt): per-frame updates by priority (lower first, then in order of
// scheduling), then timers in order of scheduling. Callbacks scheduled during update(dt) first
// run in the next frame; callbacks unscheduled during it do not run again. A frame costs in
// proportion to the callbacks of targets that are not paused.
class Scheduler {
public:
    static constexpr unsigned kRepeatForever = std::numeric_limits<unsigned>::max() - 1;

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    void schedule(Ref* target, const std::string& key, TimerCallback callback, float interval,
                  unsigned repeat = kRepeatForever, float delay = 0, bool paused = false);
    // For a target that is not a node on stage (or never will be): a repeating timer that runs
    // unless `paused`.
    void scheduleFor(Ref* target, TimerCallback callback, float interval, bool paused = false,
                     const std::string& key = "");
    void unschedule(Ref* target, const std::string& key);
    bool isScheduled(const Ref* target, const std::string& key) const;

    // Per-frame update of a target (one per target; scheduling again changes nothing).
    void scheduleUpdate(Ref* target, TimerCallback callback, int priority, bool paused);
    void unscheduleUpdate(Ref* target);
    bool hasUpdate(const Ref* target) const;

    // Timers and the update of the target.
    void unscheduleAllForTarget(Ref* target);
    void unscheduleAll();

    // Pausing is a state of a target with callbacks; each schedule call sets it from its
    // `paused` argument, and it is forgotten once the target has no callbacks left.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // One frame of `dt` seconds.
    void update(float dt);

    std::size_t timerCount() const;

    // The key under which a member-function timer is scheduled.
    template <class T>
    static std::string selectorKey(void (T::*selector)(float)) {
        unsigned char bytes[sizeof(selector)];
        std::memcpy(bytes, &selector, sizeof(selector));
        static const char digits[] = "0123456789abcdef";
        std::string key = "sel:";
        for (unsigned char byte : bytes) {
            key += digits[byte >> 4];
            key += digits[byte & 15];
        }
        return key;
    }

private:
    struct TargetState;
    struct Timer {
        Ref* target;
        std::string key;
        TimerCallback callback;
        float interval;
        unsigned repeat;
        float delay;
        std::uint64_t order;
        const TargetState* state;
        double elapsed = 0;
        unsigned timesFired = 0;
        bool removed = false;
    };
    struct Update {
        Ref* target;
        TimerCallback callback;
        int priority;
        std::uint64_t order;
        const TargetState* state;
        bool removed = false;
    };
    struct TargetState {
        bool paused = false;
        std::vector<std::shared_ptr<Timer>> timers;  // in order of scheduling
        std::shared_ptr<Update> update;
    };

    // The target's state, made when missing; each schedule call sets its pause.
    TargetState& stateFor(Ref* target, bool paused);
    void setPaused(TargetState& state, bool paused);
    void forgetWhenUnused(const Ref* target);
    std::shared_ptr<Timer> findTimer(const Ref* target, const std::string& key) const;
    void addRunning(const std::shared_ptr<Timer>& timer);
    void addRunning(const std::shared_ptr<Update>& update);

    // Every target with callbacks; its state stays where it is until the target is forgotten.
    std::unordered_map<const Ref*, TargetState> targets_;
    // The callbacks of targets that are not paused, in the order they run.
    std::vector<std::shared_ptr<Timer>> runningTimers_;
    std::vector<std::shared_ptr<Update>> runningUpdates_;
    std::size_t timerCount_ = 0;
    std::uint64_t nextOrder_ = 0;
};

}  // namespace engine
