#pragma once

#include "engine/LayerColor.h"

#include <string>

// The table's prop animations (egg, kiss, thanks): sprite-sheet frame animations played on a
// layer, with an optional reaction after the first one. The object is never added to a scene;
// the actions it starts keep it alive until they end. Main thread.
class FrameAniamtion : public engine::LayerColor {
public:
    // What follows the first animation.
    enum FollowUp { kFollowAngry = 0, kFollowShy = 1, kFollowNone = 2 };

    static FrameAniamtion* create();

    // Frames "<prefix><i>.png", i = 0 to frames - 1, 0.2 s each, `repeats` times, at
    // `position` + (50, 50) on `layer`; then the follow-up of `followUpMode`, 100 points
    // nearer the middle of the screen. The first argument is not used.
    void createWithAnimation(engine::Vec2 unused, engine::Vec2 position, engine::Node* layer,
                             const std::string& plist, const std::string& prefix, int frames, int repeats);
    // Frames 0 to frames / 2 - 1 and back down to 0, 0.1 s each, `repeats` times, at
    // `position` + (50, 50) on `layer` (z-order 109); then the sprite removes itself.
    void callBackAnimation(engine::Vec2 position, engine::Node* layer, const std::string& plist,
                           const std::string& prefix, int repeats, int frames);

    // Set before createWithAnimation.
    int followUpMode = kFollowNone;

private:
    FrameAniamtion() = default;
    void followUp(engine::Node* firstSprite);

    engine::Node* animationLayer = nullptr;
    engine::Vec2 animationPosition;
};
