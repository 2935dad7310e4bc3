#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/AnimationFrame.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"
#include "engine/Scheduler.h"

namespace engine {

class Action;
class Touch;

// A node of the scene graph; the geometry is kept as on a device (the Renderer draws the tree).
//
// Children are ordered by z-order, then by order of arrival. Adding a child retains it;
// removing releases it. A node is "running" while it is part of the running scene; timers and
// actions of a node that is not running are paused and resume when it enters the stage.
//
// Hooks (subclasses that override them call the base): onEnter when the node enters the stage
// (isRunning() turns true and its timers and actions resume, then the children enter),
// onEnterTransitionDidFinish when an entering transition is over (or right after onEnter when
// there is none), onExitTransitionDidStart when it starts leaving, onExit when it has left
// (timers and actions pause, isRunning() turns false, then the children).
class Node : public Ref {
public:
    ENGINE_CREATE_FUNC(Node)
    virtual bool init();
    ~Node() override;

    // --- hierarchy
    // Keeps the child's own z-order.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int zOrder);
    virtual void addChild(Node* child, int zOrder, int tag);
    // Direct children only; null when none has the tag.
    Node* getChildByTag(int tag) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    // `cleanup` stops the removed node's actions and timers (and those of its children).
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Sets the child's z-order and moves it after the children of that z-order.
    void reorderChild(Node* child, int zOrder);

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }
    const std::string& getName() const { return name_; }
    void setName(const std::string& name) { name_ = name; }
    int getZOrder() const { return zOrder_; }
    // On a child, reorders it among its siblings.
    void setZOrder(int zOrder);

    // --- geometry
    Vec2 getPosition() const { return position_; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    // Normalised (0..1 of the content size).
    Vec2 getAnchorPoint() const { return anchorPoint_; }
    virtual void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorPointInPoints() const;
    // When set, the position places the node's lower-left corner whatever its anchor (scale
    // and rotation still turn about the anchor).
    void ignoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition_ = ignore; }
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);

    // getScale() is the X scale.
    float getScale() const { return scaleX_; }
    virtual void setScale(float scale);
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setScaleX(float scale);
    virtual void setScaleY(float scale);

    // Degrees, clockwise.
    float getRotation() const { return rotation_; }
    virtual void setRotation(float degrees);

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible);

    // --- colour and opacity. The displayed values combine the node's own with those of an
    // ancestor chain that cascades (each parent with cascading on passes its displayed value).
    Color3B getColor() const { return color_; }
    virtual void setColor(Color3B color);
    Color3B getDisplayedColor() const;
    std::uint8_t getOpacity() const { return opacity_; }
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getDisplayedOpacity() const;
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }

    // --- transforms and space conversion ("world" is the space of the scene).
    AffineTransform nodeToParentTransform() const;
    AffineTransform parentToNodeTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const;
    // The content rectangle in the parent's space.
    Rect boundingBox() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 nodePoint) const;
    // Relative to the anchor point.
    Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
    Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    Vec2 convertTouchToNodeSpaceAR(const Touch* touch) const;

    // --- stage
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops the node's actions and timers, and those of its children.
    virtual void cleanup();

    // --- timers. Timers of a node that is not running wait until it enters the stage.
    // Per-frame update(dt).
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt);

    template <class T>
    void schedule(void (T::*selector)(float), float interval = 0, unsigned repeat = Scheduler::kRepeatForever,
                  float delay = 0) {
        T* self = static_cast<T*>(this);
        schedule(Scheduler::selectorKey(selector), [self, selector](float dt) { (self->*selector)(dt); },
                 interval, repeat, delay);
    }
    template <class T>
    void scheduleOnce(void (T::*selector)(float), float delay) {
        schedule(selector, 0, 0, delay);
    }
    template <class T>
    void unschedule(void (T::*selector)(float)) {
        unschedule(Scheduler::selectorKey(selector));
    }
    template <class T>
    bool isScheduled(void (T::*selector)(float)) const {
        return isScheduled(Scheduler::selectorKey(selector));
    }
    // The same with a named callback.
    void schedule(const std::string& key, TimerCallback callback, float interval = 0,
                  unsigned repeat = Scheduler::kRepeatForever, float delay = 0);
    void scheduleOnce(const std::string& key, TimerCallback callback, float delay) {
        schedule(key, std::move(callback), 0, 0, delay);
    }
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    // Timers and the update.
    void unscheduleAllSelectors();
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();

    // --- actions. The action starts at once; it advances with the frames while the node runs.
    Action* runAction(Action* action);
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActions();
    // The first running action with the tag, or null.
    Action* getActionByTag(int tag) const;
    std::size_t numberOfRunningActions() const;

    // --- frame display used by frame animations; nodes that show an image override these.
    virtual void showAnimationFrame(const AnimationFrame& frame);
    virtual AnimationFrame currentAnimationFrame() const;

    // Extra text of the node for the tree dump (a label adds its text); empty by default.
    virtual std::string describe() const;

protected:
    Node();

private:
    void insertChild(Node* child, int zOrder);
    void detachChild(Node* child, bool cleanup);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    int tag_ = -1;
    std::string name_;
    int zOrder_ = 0;
    std::uint64_t orderOfArrival_ = 0;

    Vec2 position_;
    Vec2 anchorPoint_;
    bool ignoreAnchorPointForPosition_ = false;
    Size contentSize_;
    float scaleX_ = 1;
    float scaleY_ = 1;
    float rotation_ = 0;
    bool visible_ = true;

    Color3B color_ = Color3B::WHITE;
    std::uint8_t opacity_ = 255;
    bool cascadeColor_ = false;
    bool cascadeOpacity_ = false;

    bool running_ = false;
};

}  // namespace engine
