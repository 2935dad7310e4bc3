/*
 * Shows a countdown as digits on a clock sprite, and the digit text itself is the stored count:
 * tick() reads it back, lowers it and writes it through setCountDownTime(). Creation and
 * setVisible() drive the one-second schedule. The shake is an endless action on the clock sprite,
 * and a flag stops a second one from being started. Moving the clock ends the shake, and the next
 * low count starts it again.
 */
#include "table/CountDown.h"

#include "core/gameData.h"
#include "engine/ActionInterval.h"
#include "engine/LabelAtlas.h"
#include "engine/Sprite.h"
#include "widgets/Global.h"

#include <cstdlib>
#include <new>

namespace {
constexpr float kShakeAngle = 30;
constexpr float kShakeStep = 0.2f;
constexpr float kOtherSeatScale = 0.8f;
constexpr float kSeatOffset = 100;
}  // namespace

CountDown* CountDown::create(const std::string& image, int seconds) {
    auto* clock = new (std::nothrow) CountDown();
    if (clock && clock->init(image, seconds)) {
        clock->autorelease();
        return clock;
    }
    delete clock;
    return nullptr;
}

bool CountDown::init(const std::string& image, int seconds) {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(0, 0));
    shaking_ = false;
    clock_ = engine::Sprite::create(image);
    engine::Sprite* shade = engine::Sprite::create("gameRunning/clockShade.png");
    if (!clock_ || !shade) return false;
    const engine::Size size = clock_->getContentSize();
    // The shade hangs 5 units below the clock's lower edge. As a child of the layer, not of the
    // clock, it stays still while the clock shakes, whereas the digits tilt with the clock.
    shade->setAnchorPoint(engine::Vec2(0.5f, 0));
    shade->setPosition(0, -size.height / 2 - 5);
    addChild(shade);
    addChild(clock_, 0, kClockTag);
    digits_ = engine::LabelAtlas::create(std::to_string(seconds), "gameRunning/clockNum.png", 20, 30, '0');
    if (!digits_) return false;
    digits_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    digits_->setColor(engine::Color3B{0, 0, 0});
    digits_->setPosition(size.width / 2, size.height / 2);
    clock_->addChild(digits_);
    startTick();
    return true;
}

void CountDown::startTick() {
    // Unscheduling first leaves one running tick and starts a fresh full second, however often the
    // clock is shown.
    unschedule(&CountDown::tick);
    schedule(&CountDown::tick, 1.0f);
}

void CountDown::setVisible(bool visible) {
    engine::Layer::setVisible(visible);
    if (visible || tickWhileHidden_) {
        startTick();
    } else {
        unschedule(&CountDown::tick);
    }
    if (!visible) shaking_ = false;
}

void CountDown::setCountDownTime(int seconds) {
    digits_->setString(std::to_string(seconds));
    // The flag lets one shake start per countdown. Without it the counts 3, 2 and 1 would each add
    // another endless action.
    if (shaking_ || seconds > kShakeFrom) return;
    shaking_ = true;
    clock_->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(kShakeStep, -kShakeAngle), engine::RotateTo::create(kShakeStep, kShakeAngle))));
}

int CountDown::getCountDownTime() const { return std::atoi(digits_->getString().c_str()); }

void CountDown::tick(float) {
    const int shown = getCountDownTime();
    // From 6 the next value is 5, which is above 4, so it changes silently. From 5 the next value
    // is 4, so the sound plays first. Both 1 and 0 lead to 0, so the count doesn't go negative.
    if (shown >= 2 && shown - 1 > kSilentAbove) {
        setCountDownTime(shown - 1);
        return;
    }
    if (isVisible()) Global::playEffect("sound/public/5second.ogg");
    setCountDownTime(shown >= 2 ? shown - 1 : 0);
}

void CountDown::setPosition(const playerInfo* player) {
    // A move levels the clock, also when it has nowhere to go.
    clock_->stopAllActions();
    // The endless shake has to be stopped before this levelling turn, or both would set the
    // rotation. With the flag cleared, a count of 3 or less starts the shake anew.
    clock_->runAction(engine::RotateTo::create(0.1f, 0));
    shaking_ = false;
    const playerInfo* own = gameData::sharedGameData()->ownPlayer;
    if (!player || !own || player->view_id < 0 || player->view_id > 2 || own->view_id < 0 || own->view_id > 2) return;
    if (player == own) {
        engine::Node::setPosition(400, 260);
        setScale(1.0f);
        return;
    }
    if (!player->seatNode) return;
    const engine::Vec2 seat = player->seatNode->getPosition();
    // View ids run round the table modulo 3: for an own id of 2, the next seat is 0. That seat
    // gets the clock 100 units to its left, the remaining one 100 units to its right.
    if (player->view_id == (own->view_id + 1) % 3) {
        engine::Node::setPosition(seat.x - kSeatOffset, seat.y);
    } else {
        engine::Node::setPosition(seat.x + kSeatOffset, seat.y);
    }
    setScale(kOtherSeatScale);
}
