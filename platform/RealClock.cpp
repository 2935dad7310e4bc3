/*
 * Sleeps on a condition variable until a steady-clock deadline or a stop condition ends the wait.
 */
#include "platform/RealClock.h"

namespace platform {

WorkerClock::TimePoint RealClock::now() const { return Clock::now(); }

bool RealClock::waitUntil(TimePoint deadline, const StopCondition& stop) {
    std::unique_lock lock(mutex_);
    return wake_.wait_until(lock, deadline, [&] { return stop && stop(); });
}

void RealClock::wakeAll() {
    // Without the lock, the notify could fall between a waiter's stop check and its sleep, and be
    // lost.
    std::lock_guard lock(mutex_);
    wake_.notify_all();
}

}  // namespace platform
