#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelAtlas;
class Sprite;
}
class playerInfo;

// The alarm clock beside the seat whose move it is: whole seconds counted down once a second
// while shown, a warning sound from 4 on, a shake from 3. It never acts at 0; the table reads it.
class CountDown : public engine::Layer {
public:
    static constexpr int kClockTag = 1;
    static constexpr int kShakeFrom = 3;
    static constexpr int kSilentAbove = 4;

    static CountDown* create(const std::string& image, int seconds);
    using engine::Layer::init;
    bool init(const std::string& image, int seconds);

    // Shown: the tick (re)starts. Hidden: the tick stops and the shake flag clears. With
    // `tickWhileHidden` the tick runs while hidden too (the own seat's hidden ready clock).
    void setVisible(bool visible) override;
    void setTickWhileHidden(bool tick) { tickWhileHidden_ = tick; }
    void setCountDownTime(int seconds);
    int getCountDownTime() const;
    // Moves the clock beside the seat and levels it.
    void setPosition(const playerInfo* player);
    using engine::Node::setPosition;

    bool isShaking() const { return shaking_; }

private:
    void tick(float dt);
    void startTick();

    engine::Sprite* clock_ = nullptr;
    engine::LabelAtlas* digits_ = nullptr;
    bool shaking_ = false;
    bool tickWhileHidden_ = false;
};
