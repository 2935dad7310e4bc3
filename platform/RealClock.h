/*
 * Implements the worker clock on real time, with one mutex and condition variable shared by the
 * threads that sleep on it.
 */
#pragma once

#include <condition_variable>
#include <mutex>

#include "platform/WorkerClock.h"

namespace platform {

// Steady time of the machine.
class RealClock : public WorkerClock {
public:
    TimePoint now() const override;
    bool waitUntil(TimePoint deadline, const StopCondition& stop) override;
    void wakeAll() override;

private:
    std::mutex mutex_;
    std::condition_variable wake_;
};

}  // namespace platform
