/*
 * Checks how work posted by worker threads reaches the engine's main thread. A posted step waits
 * in the director's queue, and frames advanced with step() on the test's thread run it and then
 * let go of its target. The tests join their workers before stepping, so the posting side and the
 * running side never overlap. A destructor flag shows when the last reference to a target goes.
 */
#include <gtest/gtest.h>

#include <thread>

#include "EngineFixture.h"
#include "engine/MainThreadQueue.h"
#include "engine/Node.h"

namespace {

using enginetest::EngineTest;

// The destructor writes through destroyed_, so the bool handed to create() has to outlive the
// object.
class Target : public engine::Node {
public:
    static Target* create(bool* destroyed) {
        auto* target = new Target();
        target->destroyed_ = destroyed;
        target->autorelease();
        return target;
    }
    ~Target() override { *destroyed_ = true; }

private:
    bool* destroyed_ = nullptr;
};

using MainThreadQueueTest = EngineTest;

TEST_F(MainThreadQueueTest, StepPostedFromAWorkerRunsOnTheMainThreadATenthOfASecondLater) {
    runScene();
    bool destroyed = false;
    Target* target = Target::create(&destroyed);
    target->retain();  // the worker's own hold while it posts
    const std::thread::id mainThread = std::this_thread::get_id();
    std::thread::id ranOn;
    double ranAt = 0;
    bool targetAlive = false;
    const double postedAt = director()->getTotalTime();

    std::thread worker([&] {
        director()->postToMainThread(target, [&] {
            ranOn = std::this_thread::get_id();
            ranAt = director()->getTotalTime();
            targetAlive = !destroyed && target->getReferenceCount() >= 1;
        });
        // The pool's reference and the queue's are left after this. The first step drains the
        // pool, so from then on the queue alone keeps the target alive.
        target->release();
    });
    worker.join();
    step(2);
    EXPECT_EQ(ranOn, std::thread::id()) << "not before 0.1 s";
    EXPECT_FALSE(destroyed) << "the queue holds the target";
    step();
    EXPECT_EQ(ranOn, mainThread);
    EXPECT_NEAR(ranAt - postedAt, 0.1, 1e-6);
    EXPECT_TRUE(targetAlive);
    EXPECT_TRUE(destroyed) << "released after the step";
    step(5);
    EXPECT_EQ(director()->getMainThreadQueue()->pendingCount(), 0u);
}

TEST_F(MainThreadQueueTest, StepsFromManyThreadsRunOnceEach) {
    runScene();
    constexpr int kThreads = 4;
    constexpr int kPosts = 50;
    // A plain int is enough, because the workers only post; the increments happen during step() on
    // this thread.
    int runs = 0;
    std::vector<std::thread> workers;
    for (int t = 0; t < kThreads; ++t)
        workers.emplace_back([&] {
            for (int i = 0; i < kPosts; ++i) director()->postToMainThread(nullptr, [&] { ++runs; });
        });
    for (auto& worker : workers) worker.join();
    step(3);
    EXPECT_EQ(runs, kThreads * kPosts);
    // More frames must not run a finished step again, so the total stays at 4 x 50 = 200.
    step(3);
    EXPECT_EQ(runs, kThreads * kPosts);
}

TEST_F(MainThreadQueueTest, ResetDropsWaitingStepsAndReleasesTheirTargets) {
    bool destroyed = false;
    bool ran = false;
    director()->postToMainThread(Target::create(&destroyed), [&] { ran = true; });
    engine::Director::reset();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(ran);
}

}  // namespace
