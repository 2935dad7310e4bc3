/*
 * Counts down to the room's next time step and mirrors the count on the task panel's box button.
 * restart sets the seconds and clears the old effects, then tick is to be called once a second and
 * reports the end of the count. The count lives in left_ apart from the buttons, so it runs on
 * with the panel closed.
 */
#include "table/TimeRewardBox.h"

#include "core/gameData.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/LabelAtlas.h"
#include "engine/MenuItem.h"
#include "engine/Sprite.h"

#include <cstdio>
#include <string>

namespace {

constexpr int kCountdownLabel = 34;
constexpr int kPulse = 10;
constexpr int kOpenedBoxTag = 110;

void setCountdown(engine::Node* box, const std::string& text) {
    if (auto* label = box ? dynamic_cast<engine::LabelAtlas*>(box->getChildByTag(kCountdownLabel)) : nullptr) label->setString(text);
}

}  // namespace

// A step equal to the counted seconds is the next one with 0 left. With steps 60, 180, 0, 0, 0 a
// count of 60 gives 0, 61 gives 119 and 181 gives 0.
int TimeRewardBox::secondsToNextStep(const std::array<std::int32_t, 5>& steps, int counted) {
    // The room's steps are the leading positive ones; a missing step is no step.
    for (std::int32_t step : steps) {
        if (step <= 0) break;
        if (step >= counted) return step - counted;
    }
    return 0;
}

// The pointers are kept without a retain, so both must be set to null before the panel's buttons
// are destroyed.
void TimeRewardBox::setItems(engine::MenuItem* box, engine::MenuItem* luck) {
    box_ = box;
    luck_ = luck;
}

void TimeRewardBox::restart(int counted) {
    if (box_) {
        box_->stopAllActions();
        // The text pulses with an action of its own, which stopping the box's actions does not
        // reach.
        if (engine::Node* label = box_->getChildByTag(kCountdownLabel)) label->stopAllActions();
        if (luck_) luck_->setEnabled(false);
    }
    left_ = secondsToNextStep(gameData::sharedGameData()->timeBoxSteps, counted);
}

void TimeRewardBox::showStopped() { setCountdown(box_, "-- --"); }

bool TimeRewardBox::tick() {
    int& left = left_;
    if (box_) {
        char text[16];
        // The text is written before the decrement. From 2 the ticks show 00:02, 00:01 and 00:00;
        // the pulse starts on the second, and the third returns true.
        std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
        setCountdown(box_, text);
    }
    if (left < 0) return false;
    --left;
    // The second case serves a panel opened after the count reached 0, whose new box has no pulse
    // yet.
    if ((left == 0 || (left < 0 && box_ && !box_->getActionByTag(kPulse))) && box_) {
        engine::Action* pulse = engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(1.0f, 0.9f), engine::ScaleTo::create(1.0f, 0.7f)));
        pulse->setTag(kPulse);
        box_->runAction(pulse);
        if (engine::Node* label = box_->getChildByTag(kCountdownLabel)) {
            label->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::ScaleTo::create(1.0f, 0.7f), engine::ScaleTo::create(1.0f, 0.8f))));
        }
        if (luck_) luck_->setEnabled(true);
    }
    if (left >= 0) return false;
    left = 0;
    return true;
}

void TimeRewardBox::showOpened() {
    if (!box_) return;
    engine::Sprite* opened = engine::Sprite::create("gameRunning/bxk.png");
    if (!opened) return;
    if (engine::Sprite* glow = engine::Sprite::create("gameRunning/bxg.png")) {
        glow->setPosition(opened->getContentSize().width / 2, opened->getContentSize().height / 2);
        glow->runAction(engine::RepeatForever::create(
            engine::Sequence::create(engine::FadeOut::create(0.2f), engine::FadeIn::create(0.2f))));
        opened->addChild(glow);
    }
    opened->setPosition(box_->getContentSize().width / 2, box_->getContentSize().height / 2);
    // Removing the opened box takes its child, the endlessly blinking glow, along with it.
    opened->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f), engine::RemoveSelf::create()));
    box_->addChild(opened, 1, kOpenedBoxTag);
}
