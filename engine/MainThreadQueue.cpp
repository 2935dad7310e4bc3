/*
 * Holds posted steps in a mutex-guarded list until their due time. Steps run and targets are
 * released outside the lock, so either may post again without deadlocking.
 */
#include "engine/MainThreadQueue.h"

namespace engine {

namespace {

// Tolerance for comparing accumulated frame times with due times.
constexpr double kTimeEpsilon = 1e-5;

}  // namespace

MainThreadQueue::~MainThreadQueue() { clear(); }

void MainThreadQueue::post(Ref* target, std::function<void()> step, double now) {
    if (!step) return;
    // Retained before the step becomes visible to the main thread, which could otherwise release
    // it first.
    if (target) target->retain();
    std::lock_guard lock(mutex_);
    steps_.push_back(Step{target, std::move(step), now + kDelay});
    ++posted_;
}

std::uint64_t MainThreadQueue::postedCount() const {
    std::lock_guard lock(mutex_);
    return posted_;
}

void MainThreadQueue::runDue(double now) {
    std::vector<Step> due;
    {
        std::lock_guard lock(mutex_);
        std::vector<Step> waiting;
        // Splitting keeps posting order in both lists. A step posted at 2.0 is due at 2.1 and
        // passes from about 2.09999, absorbing rounding in summed frame times.
        for (Step& step : steps_) (step.due <= now + kTimeEpsilon ? due : waiting).push_back(std::move(step));
        steps_.swap(waiting);
    }
    for (Step& step : due) {
        step.step();
        if (step.target) step.target->release();
    }
}

void MainThreadQueue::clear() {
    std::vector<Step> dropped;
    {
        std::lock_guard lock(mutex_);
        dropped.swap(steps_);
    }
    for (Step& step : dropped)
        if (step.target) step.target->release();
}

std::size_t MainThreadQueue::pendingCount() const {
    std::lock_guard lock(mutex_);
    return steps_.size();
}

}  // namespace engine
