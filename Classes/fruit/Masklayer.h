#pragma once

#include "engine/LayerColor.h"

#include <functional>

// A colour layer of a given size that, with touches on, takes every touch at priority -300 and
// swallows it: a touch calls `touched` (when set) and removes the layer. The colour argument of
// create is not applied; the caller sets colour and opacity. Main thread.
class Masklayer : public engine::LayerColor {
public:
    static constexpr int kTouchPriority = -300;

    static Masklayer* create(engine::Color4B colour, float width, float height);

    // Stops taking touches.
    void removetouch();

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;

    std::function<void()> touched;

private:
    Masklayer() = default;
};
