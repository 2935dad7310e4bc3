/*
 * Builds frame lists and plays them on a node as an interval action. Starting turns the frames'
 * delay units into start fractions of one loop; each update maps overall progress to a position
 * within the current loop and shows the frames that have come due, and stopping can bring back the
 * frame shown before.
 */
#include "engine/Animation.h"

#include <cmath>

#include "engine/Node.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::createWithSpriteFrames(const Array* frames, float delayPerUnit, unsigned loops) {
    Animation* animation = create();
    if (frames)
        for (Ref* frame : *frames) animation->addSpriteFrame(frame);
    animation->delayPerUnit_ = delayPerUnit;
    animation->loops_ = loops;
    return animation;
}

void Animation::addSpriteFrame(Ref* spriteFrame) {
    if (spriteFrame) frames_.push_back(AnimationFrame{spriteFrame, {}, 1});
}

void Animation::addSpriteFrameWithFileName(const std::string& fileName) {
    frames_.push_back(AnimationFrame{nullptr, fileName, 1});
}

float Animation::getTotalDelayUnits() const {
    float units = 0;
    for (const AnimationFrame& frame : frames_) units += frame.delayUnits;
    return units;
}

Animate* Animate::create(Animation* animation) {
    if (!animation) return nullptr;
    auto* animate = new Animate();
    animation->retain();
    animate->animation_ = animation;
    // The duration is computed here once: 3 frames of one unit at 0.2 s, played 2 times, give 1.2
    // s.
    animate->initWithDuration(animation->getDuration() * static_cast<float>(animation->getLoops()));
    animate->autorelease();
    return animate;
}

Animate::~Animate() { animation_->release(); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    splitTimes_.clear();
    const float total = animation_->getTotalDelayUnits();
    float units = 0;
    for (const AnimationFrame& frame : animation_->getFrames()) {
        // Units 1, 1 and 2 give start fractions 0, 0.25 and 0.5. With a total of 0 every frame is
        // due at once.
        splitTimes_.push_back(total > 0 ? units / total : 0);
        units += frame.delayUnits;
    }
    nextFrame_ = 0;
    executedLoops_ = 0;
    originalFrame_ = animation_->getRestoreOriginalFrame() ? target->currentAnimationFrame() : AnimationFrame{};
}

void Animate::update(float t) {
    Node* target = getTarget();
    if (!target) return;
    if (t < 1) {
        // With 2 loops, t = 0.6 becomes 1.2: loop 1 begins, the frames restart, and 0.2 is the
        // position in it. At t = 1 this is skipped, so the rest of the last loop is shown instead
        // of wrapping to 0.
        t *= static_cast<float>(animation_->getLoops());
        auto loop = static_cast<unsigned>(t);
        if (loop > executedLoops_) {
            nextFrame_ = 0;
            executedLoops_++;
        }
        t = std::fmod(t, 1.0f);
    }
    const auto& frames = animation_->getFrames();
    while (nextFrame_ < frames.size() && splitTimes_[nextFrame_] <= t) {
        target->showAnimationFrame(frames[nextFrame_]);
        ++nextFrame_;
        if (getTarget() != target) return;  // stopped by the frame change
    }
}

void Animate::stop() {
    Node* target = getTarget();
    // Must come before the base stop, while the target is still at hand.
    if (target && animation_->getRestoreOriginalFrame() && !originalFrame_.empty())
        target->showAnimationFrame(originalFrame_);
    originalFrame_ = {};
    ActionInterval::stop();
}

}  // namespace engine
