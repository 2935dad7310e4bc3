/*
 * Worker threads sleep on a virtual clock that the test thread moves by hand, and the tests check
 * the wake order, the time each sleeper sees and what is finished when advance returns. The
 * sleepers must be registered before the clock moves, because a nap begun later would count from
 * the new time. Workers report through a locked log or an atomic. The last two tests cover
 * replacing the current clock and ending a wait on the real one.
 */
#include "platform/VirtualClock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/RealClock.h"

using namespace std::chrono_literals;
using platform::VirtualClock;
using platform::WorkerClock;

namespace {

struct Wake {
    int sleeper;
    WorkerClock::Duration at;  // since the clock's start
};

class WakeLog {
public:
    void add(int sleeper, WorkerClock::Duration at) {
        std::lock_guard lock(mutex_);
        wakes_.push_back({sleeper, at});
    }
    // Returns a copy made under the lock, so the test can inspect it while sleepers still add
    // entries.
    std::vector<Wake> wakes() const {
        std::lock_guard lock(mutex_);
        return wakes_;
    }

private:
    mutable std::mutex mutex_;
    std::vector<Wake> wakes_;
};

}  // namespace

TEST(VirtualClock, WakesSleepersInDeadlineOrderAndNeverEarly) {
    VirtualClock clock;
    const auto start = clock.now();
    WakeLog log;
    const std::vector<WorkerClock::Duration> naps = {30s, 10s, 20s, 10s};
    std::vector<std::thread> threads;
    for (int i = 0; i < static_cast<int>(naps.size()); ++i) {
        // The index is captured by value because the loop changes it while the thread runs.
        threads.emplace_back([&, i] {
            clock.sleepFor(naps[i]);
            log.add(i, clock.now() - start);
        });
        // Started one by one so that the two equal deadlines have a known order.
        ASSERT_TRUE(clock.waitForSleepers(static_cast<std::size_t>(i) + 1));
    }

    clock.advance(9s);
    EXPECT_TRUE(log.wakes().empty());
    EXPECT_EQ(clock.now() - start, 9s);

    // The clock reaches 15s, past the two 10s deadlines only. Each woken thread must still read
    // 10s, so the clock has to stand at a deadline while its sleepers run.
    clock.advance(6s);
    auto wakes = log.wakes();
    ASSERT_EQ(wakes.size(), 2u);
    EXPECT_EQ(wakes[0].sleeper, 1);
    EXPECT_EQ(wakes[1].sleeper, 3);
    EXPECT_EQ(wakes[0].at, 10s);
    EXPECT_EQ(clock.now() - start, 15s);

    clock.advance(100s);
    for (auto& thread : threads) thread.join();
    wakes = log.wakes();
    ASSERT_EQ(wakes.size(), 4u);
    EXPECT_EQ(wakes[2].sleeper, 2);
    EXPECT_EQ(wakes[2].at, 20s);
    EXPECT_EQ(wakes[3].sleeper, 0);
    EXPECT_EQ(wakes[3].at, 30s);
    EXPECT_EQ(clock.now() - start, 115s);
}

TEST(VirtualClock, PeriodicSleeperTicksAtEveryPeriodOfOneLongAdvance) {
    VirtualClock clock;
    const auto start = clock.now();
    WakeLog log;
    std::atomic<bool> stop{false};
    // waitFor gives false when the period runs out and true once the condition holds, so each full
    // period logs one tick.
    std::thread beat([&] {
        while (!clock.waitFor(10s, [&] { return stop.load(); })) log.add(0, clock.now() - start);
    });
    ASSERT_TRUE(clock.waitForSleepers(1));
    // Ticks fall at 10s, 20s and 30s; the wait that would end at 40s stays pending.
    clock.advance(35s);
    const auto wakes = log.wakes();
    ASSERT_EQ(wakes.size(), 3u);
    EXPECT_EQ(wakes[0].at, 10s);
    EXPECT_EQ(wakes[1].at, 20s);
    EXPECT_EQ(wakes[2].at, 30s);

    // The flag is set before the wake-up, so the woken thread finds its condition true. No time
    // passes.
    stop = true;
    clock.wakeAll();
    beat.join();
    EXPECT_EQ(clock.now() - start, 35s);
}

TEST(VirtualClock, WorkOfAWokenThreadThatEndsIsVisibleWhenAdvanceReturns) {
    VirtualClock clock;
    clock.setSettleTimeout(30s);
    std::atomic<int> done{0};
    std::thread worker([&] {
        clock.sleepFor(5s);
        done = 1;
    });
    ASSERT_TRUE(clock.waitForSleepers(1));
    // This worker ends instead of sleeping again, yet its store must be visible before the join.
    clock.advance(5s);
    EXPECT_EQ(done.load(), 1);
    worker.join();
}

TEST(VirtualClock, PastDeadlineAndSetStopConditionReturnAtOnce) {
    VirtualClock clock;
    EXPECT_FALSE(clock.waitUntil(clock.now() - 1s, nullptr));
    EXPECT_TRUE(clock.waitFor(1h, [] { return true; }));
    EXPECT_EQ(clock.sleeperCount(), 0u);
}

TEST(WorkerClock, CurrentIsRealUntilReplacedAndNullRestoresIt) {
    EXPECT_NE(dynamic_cast<platform::RealClock*>(WorkerClock::current().get()), nullptr);
    auto virtualClock = std::make_shared<VirtualClock>();
    WorkerClock::setCurrent(virtualClock);
    EXPECT_EQ(WorkerClock::current(), virtualClock);
    WorkerClock::setCurrent(nullptr);
    EXPECT_NE(dynamic_cast<platform::RealClock*>(WorkerClock::current().get()), nullptr);
}

TEST(RealClock, StopConditionEndsALongWaitWhenWoken) {
    platform::RealClock clock;
    std::atomic<bool> stop{false};
    std::atomic<bool> stopped{false};
    // The waiter may not be waiting yet when the flag is set. Both orders must end the wait, or
    // the join would last an hour.
    std::thread waiter([&] { stopped = clock.waitFor(1h, [&] { return stop.load(); }); });
    stop = true;
    clock.wakeAll();
    waiter.join();
    EXPECT_TRUE(stopped.load());
}
