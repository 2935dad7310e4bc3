#pragma once

#include <chrono>
#include <functional>
#include <memory>

namespace platform {

// The clock every worker thread of the client sleeps on. Production uses the real clock; tests install a
// VirtualClock so that sleeps end when the test advances time.
class WorkerClock {
public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;
    using Duration = Clock::duration;
    // Checked while waiting; it must only read atomics (it runs under the clock's lock).
    using StopCondition = std::function<bool()>;

    virtual ~WorkerClock() = default;

    virtual TimePoint now() const = 0;

    // Waits until `deadline` or until `stop` holds. Returns true when it ended because `stop` held.
    virtual bool waitUntil(TimePoint deadline, const StopCondition& stop) = 0;

    // Makes every waiter re-check its stop condition. Call it after setting a flag a condition reads.
    virtual void wakeAll() = 0;

    bool waitFor(Duration duration, const StopCondition& stop) { return waitUntil(now() + duration, stop); }
    void sleepFor(Duration duration) { waitUntil(now() + duration, nullptr); }

    // The process-wide clock (the real clock unless one was set). Workers keep the returned pointer for
    // as long as they sleep on it, so replacing the clock never pulls it from under a sleeper.
    static std::shared_ptr<WorkerClock> current();
    // nullptr restores the real clock.
    static void setCurrent(std::shared_ptr<WorkerClock> clock);
};

}  // namespace platform
