#pragma once

#include <string>
#include <vector>

#include "engine/ActionInterval.h"
#include "engine/AnimationFrame.h"
#include "engine/Array.h"

namespace engine {

// The frames of a frame animation: sprite-frame objects or image file names, each shown for
// its delay units times the delay per unit, played `loops` times.
class Animation : public Ref {
public:
    static Animation* create();
    // Frames of the array (sprite-frame objects), one unit each.
    static Animation* createWithSpriteFrames(const Array* frames, float delayPerUnit = 0, unsigned loops = 1);

    void addSpriteFrame(Ref* spriteFrame);
    void addSpriteFrameWithFileName(const std::string& fileName);
    const std::vector<AnimationFrame>& getFrames() const { return frames_; }

    float getDelayPerUnit() const { return delayPerUnit_; }
    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
    unsigned getLoops() const { return loops_; }
    void setLoops(unsigned loops) { loops_ = loops; }
    // Show the frame the node had before the animation when the animation stops.
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }

    float getTotalDelayUnits() const;
    // One loop.
    float getDuration() const { return getTotalDelayUnits() * delayPerUnit_; }

private:
    Animation() = default;
    std::vector<AnimationFrame> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Plays an animation on its target through the node's frame display
// (Node::showAnimationFrame); lasts the animation's duration times its loops.
class Animate : public ActionInterval {
public:
    static Animate* create(Animation* animation);
    ~Animate() override;
    Animation* getAnimation() const { return animation_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;

private:
    Animation* animation_ = nullptr;
    std::vector<float> splitTimes_;
    std::size_t nextFrame_ = 0;
    unsigned executedLoops_ = 0;
    AnimationFrame originalFrame_;
};

}  // namespace engine
