/*
 * Plays sprite-sheet animations on a layer in up to two stages. createWithAnimation runs the first
 * sprite through its frames and ends that sequence with a call to followUp, which removes the
 * sprite and, depending on followUpMode, starts the back-and-forth animation at a shifted
 * position. The layer and the unshifted position wait in members between the stages, so a second
 * createWithAnimation on the same object before the first ends would redirect the pending
 * reaction. Both stages build their sprite with firstFrameSprite, which loads the sheet that
 * animationOf then looks frames up in.
 */
#include "widgets/FrameAniamtion.h"

#include "engine/ActionInstant.h"
#include "engine/Animation.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include <vector>

namespace {

constexpr float kFirstFrameDelay = 0.2f;
constexpr float kBackAndForthDelay = 0.1f;
constexpr int kBackAndForthZOrder = 109;
const engine::Vec2 kSpriteOffset(50, 50);

std::string frameName(const std::string& prefix, int index) { return prefix + std::to_string(index) + ".png"; }

// The frames of the sheet in the given order; names the sheet lacks are logged by the cache and skipped.
engine::Animation* animationOf(const std::string& prefix, const std::vector<int>& order, float delay) {
    engine::Animation* animation = engine::Animation::create();
    for (int index : order) {
        if (engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName(prefix, index)))
            animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(delay);
    return animation;
}

// The sheet is loaded before frame 0 is asked for by name. Null when that frame cannot be made, in
// which case both callers stop without adding anything to the layer.
engine::Sprite* firstFrameSprite(const std::string& plist, const std::string& prefix, engine::Vec2 position) {
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(plist);
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frameName(prefix, 0));
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    sprite->setPosition(position + kSpriteOffset);
    return sprite;
}

}  // namespace

FrameAniamtion* FrameAniamtion::create() {
    FrameAniamtion* animation = new (std::nothrow) FrameAniamtion();
    if (animation && animation->init()) {
        animation->autorelease();
        return animation;
    }
    delete animation;
    return nullptr;
}

void FrameAniamtion::createWithAnimation(engine::Vec2, engine::Vec2 position, engine::Node* layer,
                                         const std::string& plist, const std::string& prefix, int frames,
                                         int repeats) {
    animationLayer = layer;
    animationPosition = position;
    if (!layer) return;
    engine::Sprite* sprite = firstFrameSprite(plist, prefix, position);
    if (!sprite) return;
    layer->addChild(sprite);

    std::vector<int> order;
    for (int i = 0; i < frames; ++i) order.push_back(i);
    engine::Animation* animation = animationOf(prefix, order, kFirstFrameDelay);
    // A repeat count of zero or less still plays the frames once.
    animation->setLoops(repeats > 0 ? static_cast<unsigned>(repeats) : 1);
    sprite->runAction(engine::Sequence::create(engine::Animate::create(animation),
                                               engine::CallFuncN::create(this, &FrameAniamtion::followUp)));
}

void FrameAniamtion::followUp(engine::Node* firstSprite) {
    firstSprite->removeFromParent();
    // Works on a copy, before kSpriteOffset is added: x = 500 becomes 400 and x = 400 becomes 500,
    // since only values above 400 move left.
    engine::Vec2 position = animationPosition;
    position.x += position.x > 400 ? -100 : 100;
    if (followUpMode == kFollowAngry) {
        callBackAnimation(position, animationLayer, "angry/angry.plist", "angry_", 3, 4);
    } else if (followUpMode == kFollowShy) {
        callBackAnimation(position, animationLayer, "shy/shy.plist", "shy_", 3, 12);
    }
}

void FrameAniamtion::callBackAnimation(engine::Vec2 position, engine::Node* layer, const std::string& plist,
                                       const std::string& prefix, int repeats, int frames) {
    if (!layer) return;
    engine::Sprite* sprite = firstFrameSprite(plist, prefix, position);
    if (!sprite) return;
    layer->addChild(sprite, kBackAndForthZOrder);

    std::vector<int> order;
    // Half the frame count goes up and the same half comes back, so the turning frame shows twice:
    // frames = 4 gives 0, 1, 1, 0, or 0.4 s a pass.
    for (int i = 0; i < frames / 2; ++i) order.push_back(i);
    for (int i = frames / 2 - 1; i >= 0; --i) order.push_back(i);
    engine::Animation* animation = animationOf(prefix, order, kBackAndForthDelay);
    engine::FiniteTimeAction* steps = engine::Repeat::create(engine::Animate::create(animation),
                                                             repeats > 0 ? static_cast<unsigned>(repeats) : 1);
    sprite->runAction(engine::Sequence::create(steps, engine::RemoveSelf::create()));
}
