/*
 * Shows one number label per face on a strip sprite, each label tagged with its face number so
 * that a later update can find it again. Every update works the counts out afresh from the played
 * counts it is given and the own hand held in gameData, so no running total is kept. A drag runs
 * through touchBegan, touchMoved and touchEnded, which share the dragging flag and the last touch
 * point. The layer itself is moved, and the strip follows as its child.
 */
#include "table/NoAd.h"

#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"

#include <algorithm>
#include <new>
#include <string>

namespace {

constexpr int kFirstFace = 3;
constexpr int kLastFace = 15;  // the two

}  // namespace

// Faces 3 to 13 have four cards each, so the pack adds up to 11 * 4 + 3 + 1 = 48.
int NoAd::fullCount(int face) { return face == 14 ? 3 : face == kLastFace ? 1 : 4; }

NoAd* NoAd::create(const std::array<int, 18>* counters) {
    auto* layer = new (std::nothrow) NoAd();
    if (layer && layer->init(counters)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool NoAd::init(const std::array<int, 18>* counters) {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(0, 0));
    strip_ = engine::Sprite::create("noad.png");
    if (!strip_) return false;
    // The strip is centred on the layer's own position; stripRect and the limits in touchMoved
    // rely on this.
    strip_->setPosition(0, 0);
    addChild(strip_, 0, kStripTag);
    const float width = strip_->getContentSize().width;
    for (int face = kFirstFace; face <= kLastFace; ++face) {
        const int shown = counters ? (*counters)[static_cast<std::size_t>(face)] : 0;
        engine::LabelTTF* label = engine::LabelTTF::create(std::to_string(shown), "Airal", 25);
        label->setColor(engine::Color3B{255, 0, 0});
        // Faces run from right to left, 21 apart: face 3 sits at width - 13 and face 15 at width -
        // 13 - 12 * 21 = width - 265.
        label->setPosition(width - 13 - static_cast<float>((face - kFirstFace) * 21), 17);
        strip_->addChild(label, 0, face);
    }
    setTouchEnabled(true);
    return true;
}

void NoAd::update(const std::array<int, 18>& playedCount) {
    // Works on a copy, because the own hand is added on top of the caller's counts.
    std::array<int, 18> seen = playedCount;
    if (const playerInfo* self = gameData::sharedGameData()->ownPlayer) {
        for (const _Poker& card : self->hand) {
            // The card's number becomes an array index, so a number outside 0-17 is skipped.
            if (card.num >= 0 && card.num < static_cast<int>(seen.size())) ++seen[static_cast<std::size_t>(card.num)];
        }
    }
    for (int face = kFirstFace; face <= kLastFace; ++face) {
        // With two sevens played and one in the own hand, 4 - 3 = 1 is shown; a count above the
        // face's full number shows 0, not a negative number.
        const int remaining = std::max(0, fullCount(face) - seen[static_cast<std::size_t>(face)]);
        if (auto* label = dynamic_cast<engine::LabelTTF*>(strip_->getChildByTag(face))) label->setString(std::to_string(remaining));
    }
}

void NoAd::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

engine::Rect NoAd::stripRect() const {
    const engine::Size size = strip_->getContentSize();
    const engine::Vec2 at = getPosition();
    return engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
}

bool NoAd::touchBegan(engine::Touch* touch, engine::Event*) {
    if (!isVisible()) return false;
    lastTouchPoint = touch->getLocation();
    dragging = stripRect().containsPoint(lastTouchPoint);
    return dragging;
}

void NoAd::touchMoved(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 location = touch->getLocation();
    if (dragging) {
        const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
        const engine::Size half(strip_->getContentSize().width / 2, strip_->getContentSize().height / 2);
        engine::Vec2 next = getPosition() + (location - lastTouchPoint);
        // The limits are for the strip's centre, hence the half sizes: with origin 0, a strip 300
        // wide keeps x within 150-650. The strip must fit into the area, as std::clamp needs its
        // lower bound not above the upper one.
        next.x = std::clamp(next.x, origin.x + half.width, 800 - origin.x - half.width);
        next.y = std::clamp(next.y, origin.y + half.height, 480 - origin.y - half.height);
        setPosition(next);
    }
    // Updated even when the strip was held at an edge, so it moves back as soon as the finger
    // turns round.
    lastTouchPoint = location;
}

void NoAd::touchEnded(engine::Touch*, engine::Event*) { dragging = false; }
