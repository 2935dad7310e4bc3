#pragma once

#include <string>

#include "engine/Control.h"
#include "engine/Sprite.h"

namespace engine {

// A horizontal slider: a track (the background), a progress bar over its left part and a
// thumb at the value's place. Its size is the track's. The value lies in [minimum, maximum];
// every value set, from code or by a touch, sends ValueChanged. Touches: one that begins on the
// track or the thumb is claimed, highlights the thumb and sets the value from the touch's x; moves
// follow the finger; values taken from a touch are kept inside the allowed range.
class ControlSlider : public Control {
public:
    static ControlSlider* create(const std::string& trackFile, const std::string& progressFile,
                                 const std::string& thumbFile);
    static ControlSlider* create(Sprite* track, Sprite* progress, Sprite* thumb);
    bool initWithSprites(Sprite* track, Sprite* progress, Sprite* thumb);

    void setValue(float value);
    float getValue() const { return value_; }
    // The maximum moves to minimum + 1 when it would not stay above the minimum.
    void setMinimumValue(float value);
    float getMinimumValue() const { return minimum_; }
    // The minimum moves to maximum - 1 when it would not stay below the maximum.
    void setMaximumValue(float value);
    float getMaximumValue() const { return maximum_; }
    void setMinimumAllowedValue(float value) { minimumAllowed_ = value; }
    float getMinimumAllowedValue() const { return minimumAllowed_; }
    void setMaximumAllowedValue(float value) { maximumAllowed_ = value; }
    float getMaximumAllowedValue() const { return maximumAllowed_; }

    Sprite* getTrackSprite() const { return track_; }
    Sprite* getProgressSprite() const { return progress_; }
    Sprite* getThumbSprite() const { return thumb_; }
    // The value a point in the slider's space stands for (x across the track).
    float valueForLocation(Vec2 location) const;

    void setEnabled(bool enabled) override;
    bool touchBegan(Touch* touch, Event* event) override;
    void touchMoved(Touch* touch, Event* event) override;
    void touchEnded(Touch* touch, Event* event) override;
    void touchCancelled(Touch* touch, Event* event) override;

protected:
    ControlSlider() = default;
    void needsLayout() override;

private:
    bool isTouchOnSlider(const Touch* touch) const;
    void endDrag();

    Sprite* track_ = nullptr;
    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    float value_ = 0;
    float minimum_ = 0;
    float maximum_ = 1;
    float minimumAllowed_ = 0;
    float maximumAllowed_ = 1;
    bool tracking_ = false;
    int trackedTouch_ = 0;
};

}  // namespace engine
