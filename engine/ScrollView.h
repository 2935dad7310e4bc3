#pragma once

#include "engine/Layer.h"

namespace engine {

class ScrollView;

class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    virtual void scrollViewDidScroll(ScrollView*) {}
    virtual void scrollViewDidZoom(ScrollView*) {}
};

enum class ScrollViewDirection { Horizontal, Vertical, Both };

// A window (the view size, from the node's lower-left corner) onto a larger container that the
// player drags. The content offset is the container's position: (0, 0) shows its lower-left
// corner at the view's; the top of a taller container shows at (0, viewHeight - contentHeight).
// Children added to the scroll view go into the container.
//
// setContentSize sets the container's size (the content); getContentSize() is the view size.
//
// Touches: a single-touch receiver at getTouchPriority(), not swallowing unless
// setSwallowsTouches(true). It claims a touch that begins inside the view while the scroll view
// and its ancestors are visible; moves drag the container along the direction, kept inside
// [minContainerOffset, maxContainerOffset]. Offsets set from code are taken as they are.
class ScrollView : public Layer {
public:
    // Without a container a plain layer is made.
    static ScrollView* create(Size viewSize, Node* container = nullptr);
    bool initWithViewSize(Size viewSize, Node* container);

    void setViewSize(Size size);
    Size getViewSize() const { return viewSize_; }
    Node* getContainer() const { return container_; }
    void setContainer(Node* container);
    void setContentSize(Size size) override;
    Size getContainerSize() const;
    void setDirection(ScrollViewDirection direction) { direction_ = direction; }
    ScrollViewDirection getDirection() const { return direction_; }
    void setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallows_; }

    // Animated: the container moves there over kScrollDuration seconds (engine time, while the
    // scroll view is on stage), telling the delegate at each frame.
    void setContentOffset(Vec2 offset, bool animated = false);
    void setContentOffsetInDuration(Vec2 offset, float duration);
    Vec2 getContentOffset() const;
    Vec2 minContainerOffset() const;
    Vec2 maxContainerOffset() const { return Vec2(); }
    bool isTouchMoved() const { return touchMoved_; }
    bool isDragging() const { return dragging_; }

    void addChild(Node* child) override;
    void addChild(Node* child, int zOrder) override;
    void addChild(Node* child, int zOrder, int tag) override;

    void registerWithTouchDispatcher() override;
    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;
    void onExit() override;

    static constexpr float kScrollDuration = 0.15f;

protected:
    ScrollView() = default;
    // After every change of the offset; tells the delegate.
    virtual void onScrolled();
    bool isShownOnScreen() const;
    // The view's rectangle in world coordinates.
    Rect viewRectInWorld() const;

private:
    void stopAnimatedScroll();

    Size viewSize_;
    Node* container_ = nullptr;
    ScrollViewDirection direction_ = ScrollViewDirection::Both;
    ScrollViewDelegate* delegate_ = nullptr;
    bool swallows_ = false;
    bool dragging_ = false;
    bool touchMoved_ = false;
    int trackedTouch_ = -1;

    Vec2 animationStart_;
    Vec2 animationEnd_;
    float animationDuration_ = 0;
    float animationElapsed_ = 0;
};

}  // namespace engine
