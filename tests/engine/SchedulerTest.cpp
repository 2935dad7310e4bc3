/*
 * Steps the director frame by frame and checks in which frame each callback runs. The expected
 * numbers rest on a step of 1/30 second, so 0.1 s is 3 frames and 0.5 s is 15. Timers are set
 * through a node, whose time on stage governs them, or on the scheduler itself for a target
 * outside the tree. Callbacks note their runs in a counter or in the fixture's log, which the test
 * compares after stepping.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Node.h"
#include "engine/Scheduler.h"

namespace {

using enginetest::EngineTest;
using engine::Node;
using engine::Scheduler;

using SchedulerTest = EngineTest;

// A node whose init schedules a timer, as screens do.
class TickingNode : public Node {
public:
    ENGINE_CREATE_FUNC(TickingNode)
    bool init() override {
        schedule(&TickingNode::tick, 0.1f);
        return true;
    }
    void tick(float) { ++ticks; }
    void slowDown(float) {
        // The interval changes once, from inside the second call. Later calls leave the timer
        // alone because the count is then past 2.
        if (++ticks == 2) schedule(&TickingNode::slowDown, 0.5f);
    }
    int ticks = 0;
};

struct TimerCase {
    const char* name;
    float interval;
    unsigned repeat;
    float delay;
    std::vector<int> frames;  // frames (1-based, after scheduling) in which it fires, within 30
};

TEST_F(SchedulerTest, IntervalRepeatAndDelay) {
    std::vector<int> everyFrame;
    for (int frame = 1; frame <= 30; ++frame) everyFrame.push_back(frame);
    // The repeat count is the number of runs after the first one. With repeat 2, a delay of 0.2 s
    // and an interval of 0.1 s, the timer fires in frame 6 and then in frames 9 and 12, three
    // times in all.
    const TimerCase cases[] = {
        {"every frame", 0, Scheduler::kRepeatForever, 0, everyFrame},
        {"shorter than a frame: once per frame", 0.01f, Scheduler::kRepeatForever, 0, everyFrame},
        {"0.1 s", 0.1f, Scheduler::kRepeatForever, 0, {3, 6, 9, 12, 15, 18, 21, 24, 27, 30}},
        {"one second, no drift", 1.0f, Scheduler::kRepeatForever, 0, {30}},
        {"one-shot after 0.5 s", 0, 0, 0.5f, {15}},
        {"three times after a delay", 0.1f, 2, 0.2f, {6, 9, 12}},
    };
    for (const TimerCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Director::reset();
        engine::Scene* scene = runScene();
        Node* node = Node::create();
        scene->addChild(node);
        std::vector<int> fired;
        int frame = 0;
        node->schedule("t", [&](float) { fired.push_back(frame); }, c.interval, c.repeat, c.delay);
        // The loop assigns the outer frame variable, which the callback captured by reference.
        // Declaring a new one here would leave the callback recording 0.
        for (frame = 1; frame <= 30; ++frame) step();
        EXPECT_EQ(fired, c.frames);
        // A timer with a finite count has to remove itself after its last run.
        if (c.repeat != Scheduler::kRepeatForever) {
            EXPECT_FALSE(node->isScheduled("t"));
        }
    }
}

TEST_F(SchedulerTest, ReschedulingFromTheCallbackChangesTheInterval) {
    engine::Scene* scene = runScene();
    auto* node = TickingNode::create();
    scene->addChild(node);
    // Drops the timer that init set, so that ticks counts slowDown alone and the timer count at
    // the end can be 1.
    node->unschedule(&TickingNode::tick);
    node->schedule(&TickingNode::slowDown, 0.1f);
    // The 0.1 s timer fires in frames 3 and 6, and the second run switches it to 0.5 s. The next
    // run is due 15 frames later, in frame 21: 14 more steps bring nothing, one more does.
    step(6);
    ASSERT_EQ(node->ticks, 2);
    step(14);
    EXPECT_EQ(node->ticks, 2);
    step();
    EXPECT_EQ(node->ticks, 3) << "0.5 s after the change";
    EXPECT_EQ(director()->getScheduler()->timerCount(), 1u);
}

TEST_F(SchedulerTest, TimerSetInInitStartsWhenTheNodeEnters) {
    auto* node = TickingNode::create();
    // The node is not in the tree yet, and stepping drains the pool, so this reference keeps it
    // alive until it is added.
    engine::RefPtr<TickingNode> held(node);
    engine::Scene* scene = runScene();
    step(10);
    EXPECT_EQ(node->ticks, 0);
    scene->addChild(node);
    step(2);
    EXPECT_EQ(node->ticks, 0) << "time counts from the entry";
    step();
    EXPECT_EQ(node->ticks, 1);
}

TEST_F(SchedulerTest, TimersPauseWithTheNodeAndEndWithItsCleanup) {
    auto* node = TickingNode::create();
    engine::RefPtr<TickingNode> held(node);
    engine::Scene* scene = runScene();
    scene->addChild(node);
    step(3);
    ASSERT_EQ(node->ticks, 1);
    // Without cleanup the timer stays but stands still. It had just fired, so after 9 frames off
    // stage it needs the full 3 frames again.
    node->removeFromParentAndCleanup(false);
    step(9);
    EXPECT_EQ(node->ticks, 1);
    scene->addChild(node);
    step(3);
    EXPECT_EQ(node->ticks, 2);
    EXPECT_EQ(node->getReferenceCount(), 3u) << "held here, by the parent and by its timer";
    node->removeFromParentAndCleanup(true);
    EXPECT_FALSE(node->isScheduled(&TickingNode::tick));
    EXPECT_EQ(node->getReferenceCount(), 1u);
}

TEST_F(SchedulerTest, TargetThatIsNeverOnStageCanBeServed) {
    Node* pump = Node::create();
    int runs = 0;
    director()->getScheduler()->scheduleFor(pump, [&](float) { ++runs; }, 0);
    step(4);  // the pool drained: only the scheduler holds the target
    EXPECT_EQ(runs, 4);
    EXPECT_EQ(pump->getReferenceCount(), 1u);
    director()->getScheduler()->unscheduleAllForTarget(pump);
    EXPECT_EQ(director()->getScheduler()->timerCount(), 0u);
}

TEST_F(SchedulerTest, CallbacksAddedOrRemovedDuringAFrame) {
    engine::Scene* scene = runScene();
    Node* node = Node::create();
    scene->addChild(node);
    node->schedule("first", [&](float) {
        log.push_back("first");
        // The callback goes on using its captures after unscheduling itself, so its closure must
        // outlive this call. "second" is due in the same frame and must no longer run, while
        // "third" has to wait for the next frame.
        node->unschedule("first");
        node->unschedule("second");
        node->schedule("third", [&](float) { log.push_back("third"); });
    });
    node->schedule("second", [&](float) { log.push_back("second"); });
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    step();
    EXPECT_EQ(log, (std::vector<std::string>{"first", "third"}));
}

TEST_F(SchedulerTest, UpdatesRunByPriorityBeforeTimers) {
    engine::Scene* scene = runScene();
    auto add = [&](const std::string& name, int priority) {
        Node* node = Node::create();
        scene->addChild(node);
        // The name is captured by value, because the parameter ends with add() while the callback
        // runs later.
        director()->getScheduler()->scheduleUpdate(node, [this, name](float) { log.push_back(name); }, priority,
                                                    false);
        return node;
    };
    Node* timerOwner = add("late", 5);
    timerOwner->schedule("timer", [&](float) { log.push_back("timer"); });
    add("early", -10);
    add("middle", 0);
    add("middle too", 0);
    step();
    // "late" was added first but has the highest number and runs last among the updates. Equal
    // priorities keep the order in which they were added, and the timer follows them all.
    EXPECT_EQ(log, (std::vector<std::string>{"early", "middle", "middle too", "late", "timer"}));
}

}  // namespace
