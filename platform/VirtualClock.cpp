/*
 * Simulates time for threads that sleep on the clock. waitUntil() registers the caller as a
 * sleeper and blocks; advance() moves time to the earliest deadline, wakes that sleeper and waits
 * until it sleeps again, ends or times out before taking the next. State holds everything both
 * sides share under one mutex, and a thread-local notice reports threads that end.
 */
#include "platform/VirtualClock.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace platform {

namespace {

// Lives on the stack of the sleeping thread; the set holds only a pointer, so it must be taken out
// before waitUntil() returns.
struct Sleeper {
    WorkerClock::TimePoint deadline;
    std::uint64_t order;
    std::thread::id thread;
    bool woken = false;
};

// The order number breaks ties; without it the set would treat two sleepers with equal deadlines
// as duplicates and drop one.
struct EarlierFirst {
    bool operator()(const Sleeper* a, const Sleeper* b) const {
        return a->deadline != b->deadline ? a->deadline < b->deadline : a->order < b->order;
    }
};

}  // namespace

struct VirtualClock::State {
    mutable std::mutex mutex;
    std::condition_variable sleepersWake;
    mutable std::condition_variable settled;
    TimePoint now{std::chrono::hours(1)};
    std::set<Sleeper*, EarlierFirst> sleepers;
    // Threads woken by advance() that have neither slept again nor ended.
    std::set<std::thread::id> running;
    std::uint64_t nextOrder = 0;
    std::chrono::milliseconds settleTimeout{5000};

    void threadEnded(std::thread::id thread) {
        std::lock_guard lock(mutex);
        if (running.erase(thread) > 0) settled.notify_all();
    }

    // After the timeout the running threads are forgotten, so one blocked elsewhere cannot hold up
    // advance() for good.
    void settle(std::unique_lock<std::mutex>& lock) {
        if (!settled.wait_for(lock, settleTimeout, [&] { return running.empty(); })) running.clear();
    }
};

namespace {

// Tells the clocks a thread slept on when that thread ends, so advance() does not wait for it.
class ThreadExitNotice {
public:
    void watch(const std::shared_ptr<VirtualClock::State>& state) {
        std::erase_if(states_, [](const auto& weak) { return weak.expired(); });
        for (const auto& weak : states_)
            if (weak.lock() == state) return;
        states_.push_back(state);
    }

    ~ThreadExitNotice() {
        for (const auto& weak : states_)
            if (auto state = weak.lock()) state->threadEnded(std::this_thread::get_id());
    }

private:
    // Weak pointers let a clock's state be freed while threads that once slept on it live on.
    std::vector<std::weak_ptr<VirtualClock::State>> states_;
};

thread_local ThreadExitNotice threadExitNotice;

}  // namespace

VirtualClock::VirtualClock() : state_(std::make_shared<State>()) {}

VirtualClock::~VirtualClock() = default;

WorkerClock::TimePoint VirtualClock::now() const {
    std::lock_guard lock(state_->mutex);
    return state_->now;
}

bool VirtualClock::waitUntil(TimePoint deadline, const StopCondition& stop) {
    State& st = *state_;
    threadExitNotice.watch(state_);
    const auto self = std::this_thread::get_id();
    std::unique_lock lock(st.mutex);
    // A thread that comes back to the clock no longer counts as running. If it returns at once it
    // has not slept, so the mark is put back below.
    const bool wasRunning = st.running.erase(self) > 0;
    if ((stop && stop()) || deadline <= st.now) {
        if (wasRunning) st.running.insert(self);
        return stop && stop();
    }
    Sleeper me{deadline, st.nextOrder++, self};
    st.sleepers.insert(&me);
    st.settled.notify_all();
    st.sleepersWake.wait(lock, [&] { return me.woken || (stop && stop()); });
    // advance() has already removed a sleeper it woke; one ended by its stop condition must remove
    // itself.
    if (!me.woken) {
        st.sleepers.erase(&me);
        st.settled.notify_all();
    }
    return stop && stop();
}

void VirtualClock::wakeAll() {
    std::lock_guard lock(state_->mutex);
    state_->sleepersWake.notify_all();
}

void VirtualClock::advance(Duration duration) {
    State& st = *state_;
    std::unique_lock lock(st.mutex);
    const TimePoint target = st.now + duration;
    // With sleepers due at 10 and 30, advance(20) from 0 wakes the first at 10. If that thread
    // then sleeps for 10 more, it wakes again at 20, while the one due at 30 sleeps on.
    for (;;) {
        st.settle(lock);
        if (st.sleepers.empty() || (*st.sleepers.begin())->deadline > target) break;
        Sleeper* sleeper = *st.sleepers.begin();
        st.sleepers.erase(st.sleepers.begin());
        st.now = std::max(st.now, sleeper->deadline);
        sleeper->woken = true;
        // Marked here, under the lock, so that the next settle() waits for the thread even if it
        // has not yet begun to run.
        st.running.insert(sleeper->thread);
        // Sleepers share one condition variable, so all are notified; those not marked woken go
        // back to waiting unless their stop condition holds.
        st.sleepersWake.notify_all();
    }
    st.now = std::max(st.now, target);
}

std::size_t VirtualClock::sleeperCount() const {
    std::lock_guard lock(state_->mutex);
    return state_->sleepers.size();
}

bool VirtualClock::waitForSleepers(std::size_t count, std::chrono::milliseconds timeout) const {
    State& st = *state_;
    std::unique_lock lock(st.mutex);
    return st.settled.wait_for(lock, timeout,
                               [&] { return st.sleepers.size() >= count && st.running.empty(); });
}

void VirtualClock::setSettleTimeout(std::chrono::milliseconds timeout) {
    std::lock_guard lock(state_->mutex);
    state_->settleTimeout = timeout;
}

}  // namespace platform
