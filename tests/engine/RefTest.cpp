/*
 * Checks when reference-counted objects die: at the end of the frame, with their parent, with a
 * container, or with an action that uses them. New objects belong to the autorelease pool, and
 * step() drains it, so a test steps once to leave only the owner it wants to watch. The flag set
 * by the probe's destructor is what the tests read, since the pointer itself is no longer usable
 * after destruction.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Node.h"
#include "engine/String.h"

namespace {

using enginetest::EngineTest;

// A node that reports its destruction.
class Probe : public engine::Node {
public:
    // The counter is optional, but poke() writes through it, so a probe made without one must not
    // be poked.
    static Probe* create(bool* destroyed, int* pokes = nullptr) {
        auto* probe = new Probe();
        probe->destroyed_ = destroyed;
        probe->pokes_ = pokes;
        probe->autorelease();
        return probe;
    }
    ~Probe() override { *destroyed_ = true; }
    void poke() { ++*pokes_; }

private:
    bool* destroyed_ = nullptr;
    int* pokes_ = nullptr;
};

using RefTest = EngineTest;

TEST_F(RefTest, AutoreleasedObjectLivesUntilTheEndOfTheFrame) {
    bool destroyed = false;
    Probe* probe = Probe::create(&destroyed);
    // The single reference is the one the pool will drop.
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    EXPECT_TRUE(engine::AutoreleasePool::getInstance().contains(probe));
    step();
    EXPECT_TRUE(destroyed);
}

TEST_F(RefTest, AddChildKeepsTheChildAndRemovalFreesIt) {
    engine::Scene* scene = runScene();
    bool destroyed = false;
    Probe* probe = Probe::create(&destroyed);
    scene->addChild(probe);
    step(2);
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(probe->getReferenceCount(), 1u);
    // The steps drained the pool and the scene was the last owner, so the probe dies inside this
    // call.
    probe->removeFromParent();
    EXPECT_TRUE(destroyed);
}

TEST_F(RefTest, RetainedObjectSurvivesTheDrainAndDiesAtTheLastRelease) {
    bool destroyed = false;
    Probe* probe = Probe::create(&destroyed);
    {
        // The RefPtr adds a second reference. The drain takes the pool's away, and leaving the
        // block drops the last one.
        engine::RefPtr<Probe> held(probe);
        step();
        EXPECT_FALSE(destroyed);
        EXPECT_EQ(probe->getReferenceCount(), 1u);
    }
    EXPECT_TRUE(destroyed);
}

TEST_F(RefTest, ArrayRetainsItsElements) {
    bool destroyed = false;
    engine::RefPtr<engine::Array> array(engine::Array::create());
    Probe* probe = Probe::create(&destroyed);
    array->addObject(probe);
    array->addObject(engine::String::create("x"));
    // Drains the pool, so the array is now the sole owner of both elements.
    step();
    ASSERT_FALSE(destroyed);
    EXPECT_EQ(array->count(), 2u);
    EXPECT_EQ(array->indexOfObject(probe), 0u);
    EXPECT_EQ(array->objectAtIndex(5), nullptr);
    array->removeObjectAtIndex(0);
    EXPECT_TRUE(destroyed);
    // Removing the first element moves the string down from index 1 to index 0.
    EXPECT_EQ(static_cast<engine::String*>(array->objectAtIndex(0))->getString(), "x");
}

TEST_F(RefTest, DictionaryKeepsKeyOrderAndReleasesReplacedValues) {
    bool firstDestroyed = false;
    engine::RefPtr<engine::Dictionary> dictionary(engine::Dictionary::create());
    // "b" goes in before "a", so the key check below can tell insertion order from sorted order.
    dictionary->setObject(Probe::create(&firstDestroyed), "b");
    dictionary->setObject(engine::String::create("1"), "a");
    step();
    ASSERT_FALSE(firstDestroyed);
    dictionary->setObject(engine::String::create("2"), "b");
    // The replaced value is released at once, without waiting for a frame to end, while its key
    // keeps its place.
    EXPECT_TRUE(firstDestroyed);
    EXPECT_EQ(dictionary->allKeys(), (std::vector<std::string>{"b", "a"}));
    EXPECT_EQ(static_cast<engine::String*>(dictionary->objectForKey("b"))->intValue(), 2);
    EXPECT_EQ(dictionary->objectForKey("missing"), nullptr);
}

TEST_F(RefTest, ActionKeepsItsTargetUntilTheActionGoes) {
    engine::Scene* scene = runScene();
    bool destroyed = false;
    Probe* probe = Probe::create(&destroyed);
    scene->addChild(probe);
    probe->runAction(engine::DelayTime::create(1));
    // Leaving out the cleanup keeps the action on the node, and that action is now what holds the
    // probe.
    probe->removeFromParentAndCleanup(false);
    step(3);
    EXPECT_FALSE(destroyed) << "the waiting action holds the target";
    // Dropping the action releases the last reference, so the probe must not be touched after this
    // line.
    probe->stopAllActions();
    EXPECT_TRUE(destroyed);
}

TEST_F(RefTest, CallFuncOnAMemberKeepsItsObjectUntilItRuns) {
    engine::Scene* scene = runScene();
    bool destroyed = false;
    int pokes = 0;
    // The probe never joins the scene; once the pool is drained, the CallFunc inside the sequence
    // is its only owner.
    Probe* probe = Probe::create(&destroyed, &pokes);
    engine::Node* runner = engine::Node::create();
    scene->addChild(runner);
    runner->runAction(
        engine::Sequence::create(engine::DelayTime::create(0.2f), engine::CallFunc::create(probe, &Probe::poke)));
    // Long enough to drain the pool but shorter than the delay, so the probe must be alive and not
    // yet poked.
    step(2);
    ASSERT_FALSE(destroyed);
    EXPECT_EQ(pokes, 0);
    step(5);
    EXPECT_EQ(pokes, 1);
    EXPECT_TRUE(destroyed) << "released with the finished action";
}

}  // namespace
