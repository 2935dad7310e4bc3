/*
 * Checks the node tree: child order, tag lookup, parent links, coordinate conversion, inherited
 * colour and opacity, and the enter and exit hooks. Most tests build a small detached tree, since
 * these answers depend on the nodes alone; the hook test needs a running scene. Nodes come from
 * create() and stay alive through the autorelease pool, so a test can still look at a node after
 * removing it from its parent, as long as no frame has passed.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Touch.h"

namespace {

using enginetest::EngineTest;
using enginetest::RecordingLayer;
using engine::Node;
using engine::Rect;
using engine::Size;
using engine::Vec2;

using NodeTest = EngineTest;

// Lists the tags in the order the parent holds its children, which lets a test compare the whole
// order at once.
std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : parent->getChildren()) tags.push_back(child->getTag());
    return tags;
}

// Compares with a tolerance, because rotation brings in sines and cosines that seldom give exact
// floats.
void expectRectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-3);
    EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-3);
    EXPECT_NEAR(actual.size.width, expected.size.width, 1e-3);
    EXPECT_NEAR(actual.size.height, expected.size.height, 1e-3);
}

TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    Node* parent = Node::create();
    Node* keepsOwnZ = Node::create();
    keepsOwnZ->setZOrder(5);
    parent->addChild(Node::create(), 0, 1);
    parent->addChild(Node::create(), -1, 2);
    parent->addChild(keepsOwnZ, 5, 3);
    parent->addChild(Node::create(), 0, 4);
    // Replaces the tag 3 given to addChild, so the expected lists show 30 for this node.
    keepsOwnZ->setTag(30);
    Node* late = Node::create();
    late->setZOrder(5);
    late->setTag(5);
    parent->addChild(late);  // no z given: keeps 5

    // By z this reads -1, then 0 and 0, then 5 and 5; nodes with an equal z keep the order in
    // which they were added.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 1, 4, 30, 5}));
    EXPECT_EQ(late->getZOrder(), 5);

    parent->getChildByTag(2)->setZOrder(5);  // moves after the others of z 5
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{1, 4, 30, 5, 2}));
}

TEST_F(NodeTest, TagLookupIsDirectChildrenOnly) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child, 0, 7);
    child->addChild(Node::create(), 0, 8);
    EXPECT_EQ(Node::create()->getTag(), -1);
    EXPECT_EQ(parent->getChildByTag(7), child);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    // The child is still valid here, because the pool holds it until the frame ends.
    EXPECT_EQ(child->getParent(), nullptr);
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
    Node* first = Node::create();
    Node* second = Node::create();
    Node* child = Node::create();
    first->addChild(child);
    // Captures log lines from here on, so it has to exist before the refused call.
    engine::LogCapture capture;
    second->addChild(child);
    EXPECT_TRUE(capture.contains("has a parent already"));
    EXPECT_EQ(child->getParent(), first);
    EXPECT_EQ(second->getChildrenCount(), 0u);
}

// One transform setup for a 40 x 20 node placed at (100, 50), with the box expected in its
// parent's coordinates.
struct BoxCase {
    const char* name;
    Vec2 anchor;
    bool ignoreAnchor;
    float scaleX, scaleY, rotation;
    Rect expected;
};

TEST_F(NodeTest, BoundingBoxFollowsAnchorScaleAndRotation) {
    // Doubled about its centre the node is 80 x 40 around (100, 50), so it starts at (60, 30). A
    // quarter turn swaps the sides to 20 x 40 and starts at (90, 30). With the anchor ignored, the
    // corner sits at (100, 50) and the centre at (120, 60), so half size gives 20 x 10 from (110,
    // 55).
    const BoxCase cases[] = {
        {"plain", {0, 0}, false, 1, 1, 0, {100, 50, 40, 20}},
        {"centred", {0.5f, 0.5f}, false, 1, 1, 0, {80, 40, 40, 20}},
        {"centred, doubled", {0.5f, 0.5f}, false, 2, 2, 0, {60, 30, 80, 40}},
        {"flipped x", {0, 0}, false, -1, 1, 0, {60, 50, 40, 20}},
        {"quarter turn about the centre", {0.5f, 0.5f}, false, 1, 1, 90, {90, 30, 20, 40}},
        {"anchor ignored for position, scaled about the centre", {0.5f, 0.5f}, true, 0.5f, 0.5f, 0, {110, 55, 20, 10}},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = Node::create();
        node->setContentSize(Size(40, 20));
        node->setPosition(100, 50);
        node->setAnchorPoint(c.anchor);
        node->ignoreAnchorPointForPosition(c.ignoreAnchor);
        node->setScaleX(c.scaleX);
        node->setScaleY(c.scaleY);
        node->setRotation(c.rotation);
        expectRectNear(node->boundingBox(), c.expected);
    }
}

TEST_F(NodeTest, SpaceConversionThroughNestedTransforms) {
    Node* root = Node::create();
    Node* panel = Node::create();
    Node* button = Node::create();
    root->addChild(panel);
    panel->addChild(button);
    panel->setPosition(400, 240);
    panel->setScale(2);
    button->setContentSize(Size(10, 10));
    button->setAnchorPoint(Vec2(0.5f, 0.5f));
    button->setPosition(10, 5);

    // The button's corner lies 5 left of and 5 below its anchor, at (5, 0) in the panel. The panel
    // doubles that and adds its own position, giving (410, 240).
    Vec2 world = button->convertToWorldSpace(Vec2(0, 0));
    EXPECT_NEAR(world.x, 400 + 2 * (10 - 5), 1e-3);
    EXPECT_NEAR(world.y, 240 + 2 * (5 - 5), 1e-3);
    // Undoing the panel gives (31 / 2, 11 / 2) = (15.5, 5.5), and taking off the button's corner
    // (5, 0) leaves (10.5, 5.5). The point lies outside the button, and conversion does not clamp
    // it.
    Vec2 back = button->convertToNodeSpace(Vec2(431, 251));
    EXPECT_NEAR(back.x, 10.5f, 1e-3);
    EXPECT_NEAR(back.y, 5.5f, 1e-3);
    // Measured from the anchor instead of the corner, so the corner itself comes out at minus half
    // the width.
    Vec2 fromAnchor = button->convertToNodeSpaceAR(world);
    EXPECT_NEAR(fromAnchor.x, -5, 1e-3);
}

TEST_F(NodeTest, TouchConvertsThroughTheDesignResolution) {
    director()->setFrameSize(1600, 960);  // twice the design size
    Node* node = Node::create();
    node->setPosition(100, 100);
    // View y grows downwards. This point is 240 above the bottom of the frame, and half scale
    // makes it (110, 120) in the design area, which is (10, 20) from the node.
    engine::RefPtr<engine::Touch> touch(engine::Touch::create(0, Vec2(220, 960 - 240)));
    Vec2 local = node->convertTouchToNodeSpace(touch.get());
    EXPECT_NEAR(local.x, 10, 1e-3);
    EXPECT_NEAR(local.y, 20, 1e-3);
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    parent->setOpacity(128);
    parent->setColor(engine::Color3B(255, 0, 0));
    child->setOpacity(128);
    // Cascading is off by default, so the parent's values have no effect yet.
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B::WHITE);
    // Switching the cascade on has to refresh children that are already there: 128 x 128 / 255 is
    // about 64.
    parent->setCascadeOpacityEnabled(true);
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    EXPECT_EQ(child->getDisplayedColor(), engine::Color3B(255, 0, 0));
    EXPECT_EQ(child->getOpacity(), 128) << "the child's own value stays";
}

TEST_F(NodeTest, StageHooksFollowTheTree) {
    engine::Scene* scene = runScene();
    auto* outer = RecordingLayer::create(&log, "outer");
    auto* inner = RecordingLayer::create(&log, "inner");
    outer->addChild(inner);
    EXPECT_FALSE(inner->isRunning());
    // The scene is already running, so both nodes enter during this call. In each phase the
    // child's hook comes before its parent's, on the way in and on the way out.
    scene->addChild(outer);
    EXPECT_TRUE(inner->isRunning());
    outer->removeFromParentAndCleanup(true);
    EXPECT_FALSE(outer->isRunning());
    EXPECT_EQ(log, (std::vector<std::string>{"inner:enter", "outer:enter", "inner:enterDone", "outer:enterDone",
                                             "inner:exitStart", "outer:exitStart", "inner:exit", "outer:exit"}));
}

}  // namespace
