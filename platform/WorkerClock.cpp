/*
 * Keeps the process-wide clock in a function-local static, built on first use, with a mutex around
 * reads and replacement.
 */
#include "platform/WorkerClock.h"

#include <mutex>

#include "platform/RealClock.h"

namespace platform {

namespace {

std::mutex& currentMutex() {
    static std::mutex mutex;
    return mutex;
}

std::shared_ptr<WorkerClock>& currentClock() {
    static std::shared_ptr<WorkerClock> clock = std::make_shared<RealClock>();
    return clock;
}

}  // namespace

std::shared_ptr<WorkerClock> WorkerClock::current() {
    std::lock_guard lock(currentMutex());
    // Returns a shared copy made under the lock, so a concurrent setCurrent() cannot free it for
    // the caller.
    return currentClock();
}

void WorkerClock::setCurrent(std::shared_ptr<WorkerClock> clock) {
    if (!clock) clock = std::make_shared<RealClock>();
    std::lock_guard lock(currentMutex());
    currentClock() = std::move(clock);
}

}  // namespace platform
