#pragma once

#include <chrono>
#include <cstddef>
#include <memory>

#include "platform/WorkerClock.h"

namespace platform {

// A clock for tests: time moves only when the test calls advance().
//
// advance() wakes sleepers one at a time in deadline order (equal deadlines in the order they began to
// sleep), never before their deadline. While a woken thread runs, now() reads its deadline; the next
// sleeper wakes only after it is asleep on the clock again or has ended, so what a woken thread does
// before its next sleep is visible when advance() returns. A woken thread that blocks elsewhere is waited
// for at most the settle timeout (real time). One thread advances at a time.
class VirtualClock : public WorkerClock {
public:
    VirtualClock();
    ~VirtualClock() override;
    VirtualClock(const VirtualClock&) = delete;
    VirtualClock& operator=(const VirtualClock&) = delete;

    TimePoint now() const override;
    bool waitUntil(TimePoint deadline, const StopCondition& stop) override;
    void wakeAll() override;

    void advance(Duration duration);

    std::size_t sleeperCount() const;
    // Waits until at least `count` threads sleep on the clock and no woken thread is still running.
    bool waitForSleepers(std::size_t count,
                         std::chrono::milliseconds timeout = std::chrono::seconds(5)) const;
    void setSettleTimeout(std::chrono::milliseconds timeout);

    struct State;

private:
    std::shared_ptr<State> state_;
};

}  // namespace platform
