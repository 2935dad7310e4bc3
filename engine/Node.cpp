/*
 * Keeps the scene tree together and gives each node its transform, displayed colour, timers and
 * actions. Adding, removing and reordering children go through insertChild and detachChild, which
 * keep the child list sorted and the reference counts and parent links in step. The running flag
 * ties the parts together: onEnter sets it and resumes timers and actions, onExit pauses them and
 * clears it, and anything scheduled in between looks at it to decide whether to start paused.
 * Timers and actions themselves live in the Director's scheduler and action manager, keyed by the
 * node.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Action.h"
#include "engine/ActionManager.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Touch.h"

namespace engine {

namespace {

// Shared by all nodes and incremented before use, so the first child inserted gets 1 and 0 stays
// with nodes never inserted.
std::uint64_t nextOrderOfArrival = 0;

// Hooks and cleanup may add or remove children, which would invalidate iterators into the live
// list. Loops that call them walk this copy, whose references also keep each child alive until the
// loop ends.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    return {children.begin(), children.end()};
}

}  // namespace

Node::Node() = default;

// A child that someone else still retains outlives this node, so its parent link is cleared before
// the release. No exit hooks or cleanup run here.
Node::~Node() {
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->release();
    }
}

bool Node::init() { return true; }

// --- hierarchy

void Node::addChild(Node* child) {
    // Both shorter overloads end in the virtual three-argument one, so a subclass that overrides
    // that one sees these additions too.
    if (child) addChild(child, child->zOrder_, child->tag_);
}

void Node::addChild(Node* child, int zOrder) {
    if (child) addChild(child, zOrder, child->tag_);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!child || child == this) {
        ENGINE_ASSERT(child && child != this, "addChild: no child or the node itself");
        return;
    }
    // A child moves between parents only by being removed first; otherwise it would sit in two
    // lists with one parent link.
    if (child->parent_) {
        ENGINE_ASSERT(child->parent_ == nullptr, "addChild: the child has a parent already");
        return;
    }
    child->retain();
    child->tag_ = tag;
    insertChild(child, zOrder);
    // The link and list entry are complete before the hooks run, so onEnter can already use
    // getParent() or remove the child.
    child->parent_ = this;
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int zOrder) {
    child->zOrder_ = zOrder;
    child->orderOfArrival_ = ++nextOrderOfArrival;
    // Stops at the first sibling with a greater z-order, which keeps the list sorted and puts
    // equals in order of arrival. Inserting z 0 into 0, 0, 1 lands at index 2, before the 1.
    auto position = std::find_if(children_.begin(), children_.end(), [&](Node* n) { return n->zOrder_ > zOrder; });
    children_.insert(position, child);
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

// The exit hooks and cleanup run while the child is still linked to this node, so they can still
// reach the parent. Callers check beforehand that the child belongs here.
void Node::detachChild(Node* child, bool cleanup) {
    // Keeps the child valid to the end of the method, even if a hook drops every other reference.
    RefPtr<Node> hold(child);
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) child->cleanup();
    auto it = std::find(children_.begin(), children_.end(), child);
    // A hook or the cleanup may have removed the child already; going on would release it a second
    // time.
    if (it == children_.end() || child->parent_ != this) return;
    children_.erase(it);
    child->parent_ = nullptr;
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

// Children that a hook has already detached are skipped by the parent check, and children that a
// hook adds during the loop stay.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this) detachChild(child.get(), cleanup);
}

// Moves the list entry only: no hooks run and the reference count stays as it was. Even with an
// unchanged z-order the child goes behind its equals. A node that is not a child is ignored.
void Node::reorderChild(Node* child, int zOrder) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    insertChild(child, zOrder);
}

void Node::setZOrder(int zOrder) {
    if (parent_)
        parent_->reorderChild(this, zOrder);
    else
        zOrder_ = zOrder;
}

// --- geometry

void Node::setPosition(Vec2 position) { position_ = position; }

void Node::setAnchorPoint(Vec2 anchor) { anchorPoint_ = anchor; }

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(Size size) { contentSize_ = size; }

// Goes through the virtual setters, so overrides of setScaleX and setScaleY also see a uniform
// scale.
void Node::setScale(float scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void Node::setScaleX(float scale) { scaleX_ = scale; }

void Node::setScaleY(float scale) { scaleY_ = scale; }

void Node::setRotation(float degrees) { rotation_ = degrees; }

void Node::setVisible(bool visible) { visible_ = visible; }

void Node::setColor(Color3B color) { color_ = color; }

void Node::setOpacity(std::uint8_t opacity) { opacity_ = opacity; }

Color3B Node::getDisplayedColor() const {
    if (!parent_ || !parent_->cascadeColor_) return color_;
    Color3B p = parent_->getDisplayedColor();
    return Color3B(static_cast<std::uint8_t>(color_.r * p.r / 255), static_cast<std::uint8_t>(color_.g * p.g / 255),
                   static_cast<std::uint8_t>(color_.b * p.b / 255));
}

// Recurses upwards until a parent does not cascade or there is none. Values multiply as fractions
// of 255 and round down: 128 under a displayed 128 gives 16384 / 255 = 64, while a parent at 255
// changes nothing.
std::uint8_t Node::getDisplayedOpacity() const {
    if (!parent_ || !parent_->cascadeOpacity_) return opacity_;
    return static_cast<std::uint8_t>(opacity_ * parent_->getDisplayedOpacity() / 255);
}

// The last transform in the chain acts first: the anchor moves to the origin, then come scale,
// rotation and the move into place. For a 100x50 node with anchor (0.5, 0.5) at (200, 100),
// unscaled and unrotated, the lower-left corner lands at (150, 75); with the anchor ignored for
// position it lands at (200, 100).
AffineTransform Node::nodeToParentTransform() const {
    Vec2 anchor = getAnchorPointInPoints();
    Vec2 origin = ignoreAnchorPointForPosition_ ? position_ + anchor : position_;
    // Rotation is stored clockwise, but positive angles turn counter-clockwise when y points up,
    // hence the minus sign.
    float radians = -rotation_ * std::numbers::pi_v<float> / 180;
    return AffineTransform::translation(origin.x, origin.y)
        .after(AffineTransform::rotation(radians))
        .after(AffineTransform::scale(scaleX_, scaleY_))
        .after(AffineTransform::translation(-anchor.x, -anchor.y));
}

AffineTransform Node::parentToNodeTransform() const { return nodeToParentTransform().inverted(); }

AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform transform = nodeToParentTransform();
    // Each ancestor's transform is applied after what has been gathered so far, from the nearest
    // parent to the root. The order matters, as rotation and scale do not commute with
    // translation.
    for (const Node* p = parent_; p; p = p->parent_) transform = p->nodeToParentTransform().after(transform);
    return transform;
}

AffineTransform Node::worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }

// Covers this node's own content size; children that reach beyond it do not count.
Rect Node::boundingBox() const {
    return nodeToParentTransform().apply(Rect(0, 0, contentSize_.width, contentSize_.height));
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return worldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return nodeToWorldTransform().apply(nodePoint); }

// For a 100x50 node with a centred anchor, the world point at the anchor gives (50, 25) in node
// space and (0, 0) here.
Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
    return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
    return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

Vec2 Node::convertTouchToNodeSpaceAR(const Touch* touch) const {
    return convertToNodeSpaceAR(touch->getLocation());
}

// --- stage

void Node::onEnter() {
    // Set before the children enter, so a child added by one of their hooks enters at once through
    // addChild. The running check below then keeps a child that has already entered from entering
    // twice.
    running_ = true;
    resumeSchedulerAndActions();
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

// The flag is cleared before the children leave, so whatever their hooks schedule on this node
// starts paused and a child added to it now does not enter.
void Node::onExit() {
    pauseSchedulerAndActions();
    running_ = false;
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this && child->running_) child->onExit();
}

// Leaves the tree and the running flag alone, and reaches the whole subtree because each child
// cleans up its own children.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    for (const RefPtr<Node>& child : snapshot(children_)) child->cleanup();
}

// --- timers

void Node::scheduleUpdateWithPriority(int priority) {
    // The callback holds a plain pointer to the node and calls the virtual update. The last
    // argument starts the timer paused when the node is off stage, and onEnter resumes it.
    Director::getInstance()->getScheduler()->scheduleUpdate(this, [this](float dt) { update(dt); }, priority,
                                                            !running_);
}

void Node::unscheduleUpdate() { Director::getInstance()->getScheduler()->unscheduleUpdate(this); }

void Node::update(float) {}

void Node::schedule(const std::string& key, TimerCallback callback, float interval, unsigned repeat, float delay) {
    Director::getInstance()->getScheduler()->schedule(this, key, std::move(callback), interval, repeat, delay,
                                                      !running_);
}

void Node::unschedule(const std::string& key) { Director::getInstance()->getScheduler()->unschedule(this, key); }

bool Node::isScheduled(const std::string& key) const {
    return Director::getInstance()->getScheduler()->isScheduled(this, key);
}

void Node::unscheduleAllSelectors() { Director::getInstance()->getScheduler()->unscheduleAllForTarget(this); }

void Node::pauseSchedulerAndActions() {
    Director* director = Director::getInstance();
    director->getScheduler()->pauseTarget(this);
    director->getActionManager()->pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    Director* director = Director::getInstance();
    director->getScheduler()->resumeTarget(this);
    director->getActionManager()->resumeTarget(this);
}

// --- actions

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    Director::getInstance()->getActionManager()->addAction(action, this, !running_);
    return action;
}

void Node::stopAction(Action* action) { Director::getInstance()->getActionManager()->removeAction(action); }

void Node::stopActionByTag(int tag) { Director::getInstance()->getActionManager()->removeActionByTag(tag, this); }

void Node::stopAllActions() { Director::getInstance()->getActionManager()->removeAllActionsFromTarget(this); }

Action* Node::getActionByTag(int tag) const {
    return Director::getInstance()->getActionManager()->getActionByTag(tag, this);
}

std::size_t Node::numberOfRunningActions() const {
    return Director::getInstance()->getActionManager()->numberOfRunningActionsInTarget(this);
}

// --- frame display and dump

void Node::showAnimationFrame(const AnimationFrame&) {}

AnimationFrame Node::currentAnimationFrame() const { return {}; }

std::string Node::describe() const { return {}; }

}  // namespace engine
