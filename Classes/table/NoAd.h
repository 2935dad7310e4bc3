#pragma once

#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <array>

namespace engine {
class Sprite;
}

// The card counter: a strip that shows, for each face from 3 to 2, how many of its cards the
// local player has not seen (neither played this hand nor in the own hand). The player drags it
// anywhere inside the visible area. Touches at -138, swallowing those that begin on the strip.
class NoAd : public engine::Layer {
public:
    static constexpr int kStripTag = 100;
    static constexpr int kTouchPriority = -138;

    // Labels first show counters[face], or 0 without counters.
    static NoAd* create(const std::array<int, 18>* counters = nullptr);
    // `playedCount`: the table's cards played this hand per face number.
    void update(const std::array<int, 18>& playedCount);
    // Cards of a face in the 48-card pack.
    static int fullCount(int face);

    void registerWithTouchDispatcher() override;
    bool touchBegan(engine::Touch* touch, engine::Event* event) override;
    void touchMoved(engine::Touch* touch, engine::Event* event) override;
    void touchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    NoAd() = default;
    bool init(const std::array<int, 18>* counters);
    engine::Rect stripRect() const;

    engine::Vec2 lastTouchPoint;
    bool dragging = false;
    engine::Sprite* strip_ = nullptr;
};
