#pragma once

#include "engine/Control.h"
#include "engine/Ref.h"

#include <cstdint>
#include <deque>

namespace engine {
class ScrollView;
class Sprite;
}  // namespace engine

// A vertical list of rows in a scroll view with, to its right, a slider track whose thumb shows
// and sets how far the list is scrolled. Rows are queued first (at most 20, the oldest dropped),
// then the bar is built from them; each row becomes a direct child of the scroll view's
// container, top to bottom. The value runs from the minimum (list at its end) to the maximum
// (list at its start); every change sends ValueChanged. Main thread.
class PullDownBar : public engine::Control {
public:
    static constexpr std::size_t kMaxQueuedRows = 20;
    static constexpr int kListTouchPriority = -300;
    // Dragging on the track scrolls over this many points, whatever the list's height.
    static constexpr float kTrackScrollRange = 240;

    // An empty bar.
    static PullDownBar* initObject();
    // Queues a row (kept alive until the bar is built).
    void addListItem(engine::Node* row);
    // Builds the bar from the queued rows: the list `width` wide and as high as the track, rows
    // `rowHeight` apart. False, with a log line, when a sprite is missing.
    bool createWithSprite(engine::Sprite* track, engine::Sprite* thumb, float width, float rowHeight);

    // The range keeps maximum > minimum: a minimum at or above the maximum moves the maximum to
    // one above it, and a maximum at or below the minimum moves the minimum to one below it.
    void setMinimumValue(float value);
    void setMaximumValue(float value);
    float getMinimumValue() const { return minimumValue; }
    float getMaximumValue() const { return maximumValue; }
    // Clamped to the range; moves the thumb.
    void setValue(float value);
    float getValue() const { return sliderValue; }

    engine::ScrollView* getScrollView() const { return listScrollView.get(); }
    engine::Sprite* getBackgroundSprite() const { return backgroundSprite.get(); }
    engine::Sprite* getSelectSprite() const { return selectSprite.get(); }

    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    enum DragMode { kDragTrack = 0, kDragList = 1 };

    PullDownBar() = default;
    bool isOnTrack(const engine::Touch* touch) const;
    // The touch in the bar's space, x kept on the track.
    engine::Vec2 trackLocation(const engine::Touch* touch) const;
    float valueForLocation(engine::Vec2 location);
    float trackHeight() const;

    engine::RefPtr<engine::Sprite> backgroundSprite;
    engine::RefPtr<engine::Sprite> selectSprite;
    engine::RefPtr<engine::ScrollView> listScrollView;
    float minimumValue = 0;
    float maximumValue = 1;
    float sliderValue = 1;
    std::int32_t offsetPosition = 0;
    float minimumAllowedValue = 0;
    float maximumAllowedValue = 1;
    int dragMode = kDragList;
    std::deque<engine::RefPtr<engine::Node>> itemQueue;
};
