#pragma once

#include "widgets/CoinDropAnimationDelegate.h"
#include "engine/LayerColor.h"

#include <cstdint>
#include <random>

// The full-screen coin shower: a dimmed overlay with falling, spinning coins and twinkling
// stars. It ends after 3 s or at the first touch that begins (touch priority -158, swallowing),
// whichever comes first: then its delegate, when set, is told once with the shower's tag and
// the shower removes itself. Main thread.
class CoinDropAnimation : public engine::LayerColor {
public:
    static constexpr int kCoinCount = 24;
    static constexpr int kTouchPriority = -158;
    static constexpr float kDuration = 3;

    static CoinDropAnimation* create();
    bool init() override;

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    // Not owned; the owner sets it (or leaves it null) right after creating the shower.
    CoinDropAnimationDelegate* animationDelegate = nullptr;

private:
    CoinDropAnimation() = default;
    void addCoin(int tag);
    void addStars(float dt);
    void endAfterTime(float dt);
    void finish();

    bool finished_ = false;
    std::minstd_rand random_;
};
