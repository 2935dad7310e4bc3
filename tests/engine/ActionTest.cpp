/*
 * Runs the engine's actions on nodes and checks position, opacity, visibility or callbacks after a
 * set number of frames. The fixture puts a node on a running scene, and step() advances time by
 * whole frames. The expected counts work out to 30 frames per second, so 0.1 s is 3 frames and 0.5
 * s is 15. A finished action leaves its node, which is why many tests look at
 * numberOfRunningActions(). Two helper classes, FrameNode and Recording, log what the engine
 * passes to them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animation.h"

namespace {

using enginetest::EngineTest;
using namespace engine;

class ActionTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = runScene();
        node_ = Node::create();
        scene->addChild(node_);
    }
    // A node on stage.
    Node* node() const { return node_; }

private:
    Node* node_ = nullptr;
};

TEST_F(ActionTest, SequenceRunsItsPartsBackToBackInEngineTime) {
    int calledAtFrame = 0;
    int frame = 0;
    node()->runAction(Sequence::create(MoveTo::create(0.5f, Vec2(100, 0)),
                                       CallFunc::create([&] { calledAtFrame = frame; }),
                                       MoveBy::create(0.5f, Vec2(0, 100))));
    // frame lives outside the loop because the callback captures it by reference. The callback
    // fires in frame 15, the same frame in which the first move ends, not one later.
    for (frame = 1; frame <= 15; ++frame) step();
    EXPECT_EQ(calledAtFrame, 15);
    EXPECT_EQ(node()->getPosition(), Vec2(100, 0));
    // Frames 16 to 29 leave the second move one frame short, so it is still running; the single
    // step after the checks is frame 30.
    for (; frame <= 29; ++frame) step();
    EXPECT_LT(node()->getPositionY(), 100);
    EXPECT_EQ(node()->numberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(node()->getPosition(), Vec2(100, 100));
    EXPECT_EQ(node()->numberOfRunningActions(), 0u);
}

struct EaseCase {
    const char* name;
    std::function<ActionInterval*(ActionInterval*)> wrap;
    float halfway;  // x after half the time, of 100
};

TEST_F(ActionTest, EasingReshapesProgressAndEndsOnTheTarget) {
    // At half time EaseIn gives 0.5^2 = 0.25 and EaseOut 0.5^(1/2) = 0.7071. The exponential pair
    // gives 2^-5 = 0.03125 and 1 - 0.03125 = 0.96875. The elastic ease is past the target by then,
    // at 101.5625, and must still settle on 100.
    const EaseCase cases[] = {
        {"EaseIn 2", [](ActionInterval* a) { return EaseIn::create(a, 2); }, 25},
        {"EaseOut 2", [](ActionInterval* a) { return EaseOut::create(a, 2); }, 70.7107f},
        {"EaseExponentialIn", [](ActionInterval* a) { return EaseExponentialIn::create(a); }, 3.125f},
        {"EaseExponentialOut", [](ActionInterval* a) { return EaseExponentialOut::create(a); }, 96.875f},
        {"EaseExponentialInOut", [](ActionInterval* a) { return EaseExponentialInOut::create(a); }, 50},
        {"EaseElasticOut", [](ActionInterval* a) { return EaseElasticOut::create(a); }, 101.5625f},
    };
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* target = Node::create();
        node()->addChild(target);
        target->runAction(c.wrap(MoveTo::create(1, Vec2(100, 0))));
        step(15);
        EXPECT_NEAR(target->getPositionX(), c.halfway, 0.05);
        step(15);
        EXPECT_FLOAT_EQ(target->getPositionX(), 100);
        EXPECT_EQ(target->numberOfRunningActions(), 0u);
    }
}

TEST_F(ActionTest, StopByTagLeavesTheNodeWhereItWas) {
    Action* move = MoveBy::create(1, Vec2(30, 0));
    move->setTag(7);
    node()->runAction(move);
    node()->runAction(RotateBy::create(1, 90));
    step(10);
    EXPECT_EQ(node()->getActionByTag(7), move);
    node()->stopActionByTag(7);
    EXPECT_EQ(node()->getActionByTag(7), nullptr);
    EXPECT_EQ(node()->numberOfRunningActions(), 1u);
    float x = node()->getPositionX();
    EXPECT_NEAR(x, 10, 1e-3);
    step(5);
    EXPECT_FLOAT_EQ(node()->getPositionX(), x);
    node()->stopAllActions();
    EXPECT_EQ(node()->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, ActionsOfANodeOffStageWait) {
    Node* later = Node::create();
    // Without a parent nothing else keeps the node through the steps below, so the test holds a
    // reference itself.
    engine::RefPtr<Node> held(later);
    later->runAction(MoveTo::create(0.1f, Vec2(50, 0)));
    // Ten frames would be more than enough for the 3-frame move, yet it must not have begun; its
    // time counts from joining the scene.
    step(10);
    EXPECT_EQ(later->getPositionX(), 0);
    director()->getRunningScene()->addChild(later);
    step(3);
    EXPECT_FLOAT_EQ(later->getPositionX(), 50);
}

TEST_F(ActionTest, RemoveSelfEndsTheSequenceWithTheNode) {
    Node* child = Node::create();
    node()->addChild(child);
    bool after = false;
    child->runAction(Sequence::create(DelayTime::create(0.1f), RemoveSelf::create(),
                                      CallFunc::create([&] { after = true; })));
    step(3);
    EXPECT_EQ(node()->getChildrenCount(), 0u);
    step(2);
    EXPECT_FALSE(after) << "cleaned up with its node";
}

TEST_F(ActionTest, RepeatCountsAndRepeatForeverGoesOn) {
    int repeated = 0;
    int forever = 0;
    node()->runAction(Repeat::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++repeated; })), 3));
    node()->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.1f), CallFunc::create([&] { ++forever; }))));
    // A round takes 3 frames: Repeat ends after 9, while RepeatForever completes 30 / 3 = 10
    // rounds and remains the one running action.
    step(30);
    EXPECT_EQ(repeated, 3);
    EXPECT_EQ(forever, 10);
    EXPECT_EQ(node()->numberOfRunningActions(), 1u);
}

TEST_F(ActionTest, SpawnRunsTogetherForTheLongestDuration) {
    node()->runAction(Spawn::create(MoveTo::create(0.2f, Vec2(20, 0)), FadeTo::create(0.4f, 0)));
    // Frame 6 ends the move, but the fade needs 12, and the spawn stays running until then.
    step(6);
    EXPECT_FLOAT_EQ(node()->getPositionX(), 20);
    EXPECT_GT(node()->getOpacity(), 0);
    step(6);
    EXPECT_EQ(node()->getOpacity(), 0);
    EXPECT_EQ(node()->numberOfRunningActions(), 0u);
}

TEST_F(ActionTest, BlinkTogglesAndGivesBackTheVisibility) {
    std::vector<bool> seen;
    node()->runAction(Blink::create(0.4f, 2));
    for (int i = 0; i < 12; ++i) {
        step();
        seen.push_back(node()->isVisible());
    }
    EXPECT_NE(std::count(seen.begin(), seen.end(), false), 0);
    EXPECT_TRUE(node()->isVisible());
}

// A node that shows frames by name, as a sprite does.
class FrameNode : public Node {
public:
    ENGINE_CREATE_FUNC(FrameNode)
    void showAnimationFrame(const AnimationFrame& frame) override {
        current = frame.imageFile;
        shown.push_back(current);
    }
    // Tells Animate what to put back afterwards. The restored frame arrives through
    // showAnimationFrame like the others, so "still.png" ends the log.
    AnimationFrame currentAnimationFrame() const override { return AnimationFrame{nullptr, current, 1}; }
    std::string current = "still.png";
    std::vector<std::string> shown;
};

TEST_F(ActionTest, AnimateShowsEachFrameForItsDelayAndRestoresTheOriginal) {
    auto* sprite = FrameNode::create();
    node()->addChild(sprite);
    Animation* animation = Animation::create();
    for (const char* file : {"a.png", "b.png", "c.png"}) animation->addSpriteFrameWithFileName(file);
    animation->setDelayPerUnit(0.1f);
    animation->setLoops(2);
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(Animate::create(animation));
    step();
    EXPECT_EQ(sprite->current, "a.png");
    step(3);
    EXPECT_EQ(sprite->current, "b.png");
    // Three images of 3 frames each, shown twice, make 18 frames: 1 + 3 + 14.
    step(14);
    EXPECT_EQ(sprite->shown, (std::vector<std::string>{"a.png", "b.png", "c.png", "a.png", "b.png", "c.png",
                                                       "still.png"}));
}

// An interval action of one's own: records its progress.
class Recording : public ActionInterval {
public:
    // progress and stopped belong to the caller and must outlive the running action, which writes
    // through them. The action is autoreleased, so the caller does not delete it.
    static Recording* create(float duration, std::vector<float>* progress, bool* stopped) {
        auto* action = new Recording();
        action->initWithDuration(duration);
        action->progress_ = progress;
        action->stopped_ = stopped;
        action->autorelease();
        return action;
    }
    void update(float t) override { progress_->push_back(t); }
    void stop() override {
        *stopped_ = true;
        ActionInterval::stop();
    }

private:
    std::vector<float>* progress_ = nullptr;
    bool* stopped_ = nullptr;
};

TEST_F(ActionTest, SubclassedIntervalActionSeesProgressFromZeroToOne) {
    std::vector<float> progress;
    bool stopped = false;
    node()->runAction(Recording::create(0.1f, &progress, &stopped));
    // Updates come at 1/3, 2/3 and 1 of the 3-frame duration, with none at 0; the two extra steps
    // must add nothing once the action has stopped.
    step(5);
    ASSERT_EQ(progress.size(), 3u);
    EXPECT_NEAR(progress[0], 1.0f / 3, 1e-4);
    EXPECT_NEAR(progress[1], 2.0f / 3, 1e-4);
    EXPECT_EQ(progress[2], 1.0f);
    EXPECT_TRUE(stopped);
}

}  // namespace
