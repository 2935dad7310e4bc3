// The own hand on display and the selection by touch.

#include "table/GameRunning.h"
#include "table/GameRunningHelpers.h"

#include "core/MyLog.h"
#include "core/gameData.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "table/NetPlayer.h"
#include "widgets/Global.h"
#include "ted.pb.h"

#include <algorithm>
#include <cstdlib>

using namespace gamerunning;

namespace {

// The player card opened by touchesEnded is added at this height; it belongs above the cards and
// seat panels of the table.
constexpr int kPlayerCardZ = 100;

}  // namespace

// Callers count n down from 16, so k = 16 - n is the card's place from the left: n = 16 gives x =
// 0, n = 15 gives x = spacing_. Each added card also moves the whole node left by half a spacing,
// which keeps the row centred around x = 405 however many cards it holds.
void GameRunning::addHandPoker(const _Poker& card, int n) {
    const int k = kHandSlots - n;
    if (engine::Sprite* sprite = Global::getPokerSprite(card)) {
        sprite->setPosition(static_cast<float>(k * spacing_), 0);
        // The same number serves as z-order and as tag. The rest of the touch and play code finds
        // the sprite of a card with getChildByTag(cardTag(card)), so a sprite added under another
        // tag could no longer be lifted, shaded or found.
        handNode_->addChild(sprite, cardTag(card), cardTag(card));
    }
    handNode_->setPosition(static_cast<float>(405 - k * (spacing_ / 2)), origin().y + kHandY);
}

void GameRunning::layOutOwnHand() {
    handNode_->removeAllChildren();
    playerInfo* self = own();
    if (!self) return;
    // From the highest card down, index 16 first: the highest card on the left, each lower one
    // drawn over the right part of its neighbour, so that every rank corner shows.
    int n = kHandSlots;
    for (auto card = self->hand.rbegin(); card != self->hand.rend(); ++card) {
        // New sprites start at height 0. A selection flag kept from before would disagree with
        // that, and the next toggle in selectPoker would push the sprite 15 below the row.
        card->selected = false;
        addHandPoker(*card, n--);
    }
}

// Places one card of a play and moves the seat's node along with it. index runs down from 16 for
// the highest card, so 17 - index is its slot: three cards in one row land at x = 25, 50 and 75.
void GameRunning::ShowPlayPoker(playerInfo* player, const _Poker& card, int index, bool twoRows) {
    engine::Node* played = playedNode(player);
    engine::Sprite* sprite = Global::getPokerSprite(card);
    if (!played || !sprite) return;
    const int d = twoRows ? 20 : 25;
    sprite->setScale(0.6f);
    const bool isOwn = player == own();
    // In two rows another seat shows indices 16 to 10 in the upper row at x = 20 to 140, and 9 to
    // 1 in the lower row at x = 0 to 160. The own seat keeps one row even then, with the tighter
    // step.
    if (twoRows && !isOwn && index <= 9) {
        sprite->setPosition(static_cast<float>(d * (9 - index)), 30 - 0.6f * sprite->getContentSize().height);
    } else {
        sprite->setPosition(static_cast<float>(d * (17 - index)), 0);
    }
    played->addChild(sprite, cardTag(card), cardTag(card));
    const engine::Vec2 o = origin();
    engine::Vec2 base;
    if (isOwn) {
        base = engine::Vec2(400, o.y + 180);
    } else if (isRightSeat(player)) {
        base = twoRows ? engine::Vec2(570, 330 - o.y) : engine::Vec2(550, 280 - o.y);
    } else {
        base = twoRows ? engine::Vec2(230 + o.x, 330 - o.y) : engine::Vec2(250 + o.x, 280 - o.y);
    }
    // A single row moves left by half a step per card so that it stays centred: with d = 25 the
    // integer half is 12, so three cards shift it by 36. Two rows use a constant shift of 80,
    // because their width does not grow card by card.
    const int shift = (isOwn || !twoRows) ? (d / 2) * (17 - index) : 8 * (d / 2);
    played->setPosition(base.x - static_cast<float>(shift), base.y);
}

// Shows a play, animates it by card type, takes the cards out of the player's hand and ends with
// the sound. key is the rank that tells the three equal cards of a triple from the cards carried
// with them. The fan counters are members, so they are reset here before the first card.
void GameRunning::playCardEffects(playerInfo* player, const PokerList& cards, int type, int key) {
    engine::Node* played = playedNode(player);
    if (played) played->removeAllChildren();
    tripleFan_ = 0;
    kicker_ = 0;
    runFan_ = 0;
    const int total = static_cast<int>(cards.size());
    int index = kHandSlots;
    // Laid out as the hand is, from the highest card down, so that every rank corner shows.
    for (auto each = cards.rbegin(); each != cards.rend(); ++each) {
        const _Poker& card = *each;
        // Where the card stands in the own hand, in the coordinates of this layer: the sprite's
        // position is relative to handNode_, so both are added. For another seat, or a card
        // without a sprite, it is the zero vector.
        const engine::Vec2 handPlace = [&] {
            engine::Node* inHand = player == own() ? handNode_->getChildByTag(cardTag(card)) : nullptr;
            return inHand ? inHand->getPosition() + handNode_->getPosition() : engine::Vec2();
        }();
        ShowPlayPoker(player, card, index--, false);
        engine::Node* sprite = played ? played->getChildByTag(cardTag(card)) : nullptr;
        if (sprite) {
            const engine::Vec2 place = sprite->getPosition();
            if (type == CT_TRIPLE || type == CT_TRIPLE_ONE || type == CT_TRIPLE_TWO) {
                sprite->setAnchorPoint(engine::Vec2(0.5f, 0));
                if (card.num == key) {
                    sprite->setPositionX(0);
                    // All three start at -20 degrees. The second turns by 20 and the third by 40,
                    // so they end at -20, 0 and +20, fanned around the bottom middle set as
                    // anchor.
                    sprite->setRotation(-20);
                    if (tripleFan_ > 0) sprite->runAction(engine::RotateBy::create(0.2f, 20.0f * static_cast<float>(tripleFan_)));
                    tripleFan_ = (tripleFan_ + 1) % 3;
                } else {
                    // Carried cards stand to the right of the fan, the first at x = 75 and the
                    // second at x = 100.
                    sprite->setPositionX(static_cast<float>(75 + 25 * kicker_));
                    ++kicker_;
                    if (type == CT_TRIPLE_ONE || kicker_ == 2) kicker_ = 0;
                }
            } else if (type == CT_STRAIGHT || type == CT_PAIR_RUN) {
                sprite->setAnchorPoint(engine::Vec2(0.5f, 0));
                const int h = total / 2;
                sprite->setPositionX(static_cast<float>(25 * h));
                // The cards spread from the common start at 25 * h. With five cards h is 2: they
                // start at 50 and end at 25, 37, 50, 62 and 75 (integer halves), turned by -22.5,
                // -13.5, -4.5, 4.5 and 13.5 degrees.
                const float x = static_cast<float>(25 * h + (-25 * h) / 2 + (25 * runFan_) / 2);
                sprite->runAction(engine::Spawn::create(
                    engine::MoveTo::create(0.2f, engine::Vec2(x, sprite->getPositionY())),
                    engine::RotateTo::create(0.2f, 45.0f / static_cast<float>(total) * static_cast<float>(runFan_) - 22.5f)));
                if (++runFan_ >= total) runFan_ = 0;
            } else if (type == CT_BOMB) {
                // The bomb appears oversized, swells a little and then drops to 0.6, the scale
                // ShowPlayPoker gives to played cards.
                sprite->setScale(2.0f);
                sprite->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 2.1f), engine::ScaleTo::create(0.1f, 0.6f)));
                bombSeat_ = player->view_id;
            } else {
                // The start point is turned into the played node's coordinates by subtracting that
                // node's position, since the move runs inside it. Own cards come from the hand,
                // the others from the seat panel, where they also start small.
                const engine::Vec2 start = player == own()
                                               ? handPlace - played->getPosition()
                                               : (player->seatNode ? player->seatNode->getPosition() : engine::Vec2()) -
                                                     played->getPosition();
                sprite->setPosition(start);
                if (player != own()) sprite->setScale(0.1f);
                sprite->runAction(engine::Spawn::create(engine::MoveTo::create(0.2f, place), engine::ScaleTo::create(0.2f, 0.6f)));
            }
        }
        // A card missing from the hand is simply skipped, so a seat whose cards are not known can
        // play too.
        auto held = std::find(player->hand.begin(), player->hand.end(), card);
        if (held != player->hand.end()) player->hand.erase(held);
    }
    playCardEffects2(player, type);
    playCardSound(player, type, key);
}

// One touch passes through three modes. Mode 0 marks the card under the finger, mode 1 marks and
// shades the cards crossed by the rectangle from the touch start to the point, and mode 2 turns
// the marks into selection. The result is true only when mode 2 toggled at least one card.
bool GameRunning::selectPoker(engine::Vec2 point, int mode) {
    playerInfo* self = own();
    if (!self) return false;
    bool toggled = false;
    int i = 0;
    // The smaller coordinate and the absolute difference give a proper rectangle whichever way the
    // finger moved.
    const engine::Rect sweep(std::min(touchStart_.x, point.x), std::min(touchStart_.y, point.y),
                             std::abs(touchStart_.x - point.x), std::abs(touchStart_.y - point.y));
    for (_Poker& card : self->hand) {
        engine::Node* sprite = handNode_->getChildByTag(cardTag(card));
        if (!sprite) {
            ++i;
            continue;
        }
        const engine::Vec2 centre = sprite->getPosition() + handNode_->getPosition();
        const engine::Size size = sprite->getContentSize();
        if (mode == 0) {
            const engine::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
            // The hand is walked from its front, the rightmost card, which lies on top. Stopping
            // at the first hit therefore picks the visible card although the full-width boxes
            // overlap.
            if (box.containsPoint(point)) {
                card.touched = true;
                return false;
            }
        } else if (mode == 1) {
            // Just the front card is uncovered; the others show a strip of spacing_ at their left.
            // Testing the full width would also mark cards hidden under their neighbour. i
            // advances for cards without a sprite as well, so that it stays the place in the hand.
            const float width = i == 0 ? size.width : static_cast<float>(spacing_);
            const engine::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, width, size.height);
            if (box.intersectsRect(sweep)) {
                card.touched = true;
                if (engine::Node* shade = sprite->getChildByTag(0)) shade->setVisible(true);
            }
        } else if (card.touched) {
            card.selected = !card.selected;
            card.touched = false;
            // The lift is relative, so the flag and the height must change together: +15 on
            // selecting, -15 on releasing.
            sprite->setPositionY(sprite->getPositionY() + (card.selected ? kLift : -kLift));
            toggled = true;
        }
        ++i;
    }
    return mode == 2 && toggled;
}

void GameRunning::touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    // A touch refused here leaves touchInProgress_ as it was, normally false, and that keeps its
    // end from counting as a tap on the empty table.
    if (touches.empty() || getChildByTag(kModal) || (own() && own()->isTrusteeship)) return;
    touchStart_ = touches.front()->getLocation();
    touchInProgress_ = true;
    if (game()->gameState.load() == g_s_play) selectPoker(touchStart_, 0);
}

void GameRunning::touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    playerInfo* self = own();
    if (touches.empty() || !self || self->isTrusteeship || getChildByTag(kModal)) return;
    if (game()->gameState.load() != g_s_play) return;
    // The marks are rebuilt from nothing on each move, so that cards drop out again when the
    // finger goes back towards its start.
    for (_Poker& card : self->hand) {
        card.touched = false;
        if (engine::Node* sprite = handNode_->getChildByTag(cardTag(card))) {
            if (engine::Node* shade = sprite->getChildByTag(0)) shade->setVisible(false);
        }
    }
    selectPoker(touches.front()->getLocation(), 1);
}

void GameRunning::touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    MyLog("ccTouchesEnded", "start", 0);
    if (getChildByTag(kModal) || touches.empty()) {
        touchInProgress_ = false;
        return;
    }
    const engine::Vec2 location = touches.front()->getLocation();
    headTapped_ = false;
    for (engine::Ref* object : *game()->players) {
        auto* seat = static_cast<playerInfo*>(object);
        engine::Node* panel = seat->seatNode;
        if (!panel) continue;
        const engine::Size size = panel->getContentSize();
        const engine::Vec2 at = panel->getPosition();
        if (engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height).containsPoint(location)) {
            headTapped_ = true;
            if (NetPlayer* card = NetPlayer::create()) {
                card->setPlayerInfo(seat);
                // The card starts one window height up and slides down into place in half a
                // second.
                card->setPosition(0, engine::Director::getInstance()->getWinSize().height);
                addChild(card, kPlayerCardZ);
                card->runAction(engine::MoveTo::create(0.5f, engine::Vec2(0, 0)));
            }
            break;
        }
    }
    playerInfo* self = own();
    if (self && !self->isTrusteeship && game()->gameState.load() != g_s_none) {
        if (game()->gameState.load() == g_s_play) {
            // Runs while the touched marks are still set; mode 2 on the next line consumes them.
            selectPokerLink(self->hand);
            selectPoker(location, 2);
            chagePlayCardButton();
            // Mode 2 passes over cards without a sprite, and shades stay on after a sweep, so both
            // are cleared for the whole hand.
            for (_Poker& card : self->hand) {
                card.touched = false;
                if (engine::Node* sprite = handNode_->getChildByTag(cardTag(card))) {
                    if (engine::Node* shade = sprite->getChildByTag(0)) shade->setVisible(false);
                }
            }
            // A tap that starts and ends above the hand, and on no seat panel, presses the
            // reselect button. Checking both ends keeps a drag out of the hand from counting as
            // such a tap.
            const float above = origin().y + 140;
            if (!headTapped_ && touchInProgress_ && touchStart_.y > above && location.y > above) pressButton(kReselectItem);
        }
        touchStart_ = engine::Vec2(800, 480);
        MyLog("ccTouchesEnded", "end", 0);
    }
    touchInProgress_ = false;
}
