// Dealing and the turn flow: the deal display, the next player, the automatic pass, trusteeship.

#include "table/GameRunning.h"
#include "table/GameRunningHelpers.h"

#include "core/MyLog.h"
#include "core/gameData.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Clock.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "table/CountDown.h"
#include "widgets/Global.h"
#include "widgets/MessageTip.h"
#include "ted.pb.h"

#include <algorithm>
#include <cstdio>

using namespace gamerunning;

// --- dealing

void GameRunning::rundPokerData() {
    // Draws modulo the queue's size; nothing to shuffle below two cards.
    const long size = static_cast<long>(dealQueue_.size());
    if (size < 2) return;
    // Each round moves two different cards to the end. With A B C D and the draws 0 and 2, the
    // queue becomes B D A C.
    for (int round = 0; round < 50; ++round) {
        const long a = engine::Random::lrand48() % size;
        long b = engine::Random::lrand48() % size;
        while (b == a) b = engine::Random::lrand48() % size;
        auto first = std::next(dealQueue_.begin(), a);
        auto second = std::next(dealQueue_.begin(), b);
        const _Poker cardA = *first;
        const _Poker cardB = *second;
        dealQueue_.erase(first);
        // Found again by value, because erasing the first card can invalidate the second iterator.
        // Both cards were copied beforehand for the same reason.
        dealQueue_.erase(std::find(dealQueue_.begin(), dealQueue_.end(), cardB));
        dealQueue_.push_back(cardA);
        dealQueue_.push_back(cardB);
    }
}

// Does one step of the deal display per call, by phase: 0 adds one card per tick, 1 gathers the
// cards in the middle, 2 spreads them out in order. Phases 3 and 4 wait for the moves of 1 and 2
// to end, and 5 means finished; in these three the call does nothing. showPoker2Callback() leads
// out of the waiting phases.
void GameRunning::showPoker2() {
    const float y = origin().y + kHandY;
    const int half = spacing_ / 2;
    switch (dealPhase_) {
        case 0: {
            if (dealQueue_.empty()) {
                dealPhase_ = 1;
                // The queue was used up by dealing, so it is filled again from dealtCards_ for the
                // gather.
                dealQueue_ = dealtCards_;
                return;
            }
            const _Poker card = dealQueue_.front();
            // The number of cards still to come, including this one, gives the slot. As it falls,
            // the cards move right and their z-order 17 - n rises, so each new card lies over the
            // one before.
            const int n = static_cast<int>(dealQueue_.size());
            if (engine::Sprite* sprite = Global::getPokerSprite(card)) {
                sprite->setPosition(static_cast<float>((kHandSlots - n) * spacing_), 0);
                handNode_->addChild(sprite, 17 - n, cardTag(card));
            }
            // Moves the row left by half a step per card, which keeps it centred as it grows: with
            // a step of 46, slots 0, 1 and 2 put the node at x 405, 382 and 359.
            handNode_->setPosition(static_cast<float>(405 - (kHandSlots - n) * half), y);
            dealQueue_.pop_front();
            Global::playEffect("sound/public/deal.ogg");
            break;
        }
        case 1: {
            // The phase ends once, with the last move of the gather, whatever the hand's size.
            const std::size_t count = dealQueue_.size();
            std::size_t index = 0;
            dealPhase_ = 3;  // waiting for the gather to end
            for (const _Poker& card : dealQueue_) {
                engine::Node* sprite = handNode_->getChildByTag(cardTag(card));
                const bool last = ++index == count;
                if (!sprite) {
                    if (last) showPoker2Callback();
                    continue;
                }
                auto* move = engine::EaseOut::create(
                    engine::MoveTo::create(0.5f, engine::Vec2(static_cast<float>(8 * spacing_), 0)), 2.5f);
                // The moves all start together and last 0.5 s, so one callback on the last card is
                // enough to mark the end of them all.
                if (last) {
                    sprite->runAction(engine::Sequence::create(move, engine::CallFunc::create([this] { showPoker2Callback(); })));
                } else {
                    sprite->runAction(move);
                }
            }
            dealQueue_.clear();
            if (count == 0) showPoker2Callback();
            break;
        }
        case 2: {
            const std::size_t count = dealQueue_.size();
            std::size_t index = 0;
            int n = static_cast<int>(count);
            dealPhase_ = 4;  // waiting for the spread to end
            // From the highest card down, as the hand is laid out.
            for (auto each = dealQueue_.rbegin(); each != dealQueue_.rend(); ++each) {
                const _Poker& card = *each;
                engine::Sprite* sprite = Global::getPokerSprite(card);
                const bool last = ++index == count;
                if (sprite) {
                    // The new sprites start where the gather ended, so the sorted hand seems to
                    // unfold from the same pile.
                    sprite->setPosition(static_cast<float>(8 * spacing_), 0);
                    // The cards fill the slots from the left, ending at the last one: with three
                    // cards, n runs 3, 2, 1 and the slots are kHandSlots - 3, - 2 and - 1.
                    auto* move = engine::EaseOut::create(
                        engine::MoveTo::create(0.5f, engine::Vec2(static_cast<float>((kHandSlots - n) * spacing_), 0)), 2.5f);
                    if (last) {
                        sprite->runAction(engine::Sequence::create(move, engine::CallFunc::create([this] { showPoker2Callback(); })));
                    } else {
                        sprite->runAction(move);
                    }
                    // The tag is how playCard() finds the sprite of a card later on, so it must
                    // come from cardTag() here too.
                    handNode_->addChild(sprite, cardTag(card), cardTag(card));
                } else if (last) {
                    // Without a sprite there is no move to carry the callback; the timer stands in
                    // for it with the same 0.5 s.
                    scheduleOnce("dealEnd", [this](float) { showPoker2Callback(); }, 0.5f);
                }
                --n;
            }
            dealQueue_.clear();
            handNode_->setPosition(static_cast<float>(405 - half * 15), y);
            break;
        }
        default: break;
    }
}

// Goes on only from the waiting phases 3 and 4, so a stray call in another phase changes nothing.
void GameRunning::showPoker2Callback() {
    if (dealPhase_ == 3) {
        dealPhase_ = 2;
        dealQueue_ = dealtCards_;
        // Only the queue is sorted; dealtCards_ keeps the order of the deal.
        sortHand(dealQueue_);
        handNode_->removeAllChildren();
        return;
    }
    if (dealPhase_ != 4) return;
    // Set before the state changes, so another callback cannot end the deal twice.
    dealPhase_ = 5;
    gameData* data = game();
    // Doubling is skipped in tournaments and when the limit is 0. A stand-alone hand then starts
    // at once, while an online table stays in g_s_deal at this point.
    if (!data->inTournament && data->maxDouble != 0) {
        setGameState(g_s_double);
    } else if (data->standAlone) {
        setGameState(g_s_play);
    }
}

// --- turn flow

SeatState GameRunning::seatState(playerInfo* player) {
    // Gathers what the rule checks judgePlay(), isLastCard() and probeCanPlay() take as input. The
    // player must not be null.
    SeatState seat{player->hand};
    seat.pokerNum = static_cast<int>(player->pokerNum);
    seat.viewId = player->view_id;
    const playerInfo* next = getNextPlayer(player);
    // kNoSeat keeps a missing neighbour apart from one who has 0 cards.
    seat.nextSeatCards = next ? static_cast<int>(next->pokerNum) : kNoSeat;
    seat.marksAsTouched = player == own() && !player->isTrusteeship;
    return seat;
}

// Passes the turn on after a play or a pass. It marks the two seats, clears what the next player
// last put down, opens a new round after enough passes, and offers the own player a move only if
// there is one to make.
void GameRunning::setNextPlayerToPlay(playerInfo* prev) {
    MyLog("setNextPlayerToPlay", "start", 0);
    if (!prev) return;
    playerInfo* next = getNextPlayer(prev);
    prev->state = p_s_wait;
    prev->bidCalled = true;
    // Assumed impossible until shown otherwise below. If it stays false on the own turn,
    // gameNetworkDateUpdate() passes automatically.
    canPlay_ = false;
    if (!next) {
        MyLog("setNextPlayerToPlay", "no next seat", prev->view_id);
        return;
    }
    next->state = p_s_play;
    currentPlayer_ = next;
    if (engine::Node* played = playedNode(next)) played->removeAllChildren();
    const int state = game()->gameState.load();
    if (state == g_s_bid) {
        if (next == own()) {
            addBidSprite();
        } else {
            removeChildByTag(kBidMenu);
        }
        if (turnClock_) {
            turnClock_->setPosition(next);
            turnClock_->setCountDownTime(kBidSeconds);
        }
    } else if (state == g_s_play) {
        // Two passes in a row mean that nobody beat the last play: A plays, B and C pass, and A
        // may lead with anything on an empty desk.
        if (passCount_ > 1) {
            clearDesk();
            deskPlayer_ = nullptr;
            canPlay_ = true;
            game()->bombCount = 0;
            bombSeat_ = -1;
        }
        if (next != own()) removeChildByTag(kPlayMenu);
        // When the previous player has just put down the last card the hand is over, so no further
        // move is offered.
        if (next == own() && prev->pokerNum != 0) {
            // With a play on the desk the own hand must be able to beat it. After two passes
            // deskPlayer_ is null and canPlay_ is already true.
            if (deskPlayer_ && probeOwnPlay()) canPlay_ = true;
            if (canPlay_) {
                // If the whole remaining hand can go in one play, it is played for the player
                // after a second instead of showing the menu.
                if (!next->isTrusteeship && isLastCard(seatState(next))) {
                    aiPlayAllCard(next);
                } else {
                    addPlayCardSprite();
                }
            }
        }
        if (turnClock_) {
            turnClock_->setPosition(next);
            turnClock_->setCountDownTime(game()->turnTime);
            turnClock_->setVisible(true);
        }
    }
    MyLog("setNextPlayerToPlay", "end", 0);
}

// probing_ is true only during the trial, so code reached from it can tell it from a real play. It
// has to be cleared on each way out, and the own seat must exist.
bool GameRunning::probeOwnPlay() {
    probing_ = true;
    const bool found = probeCanPlay(seatState(own()));
    probing_ = false;
    return found;
}

// On an online table, checks every kAutoPassPace seconds whether the own player has the turn but
// nothing to play, and then passes. Under trusteeship nothing is passed from here.
void GameRunning::gameNetworkDateUpdate(float dt) {
    gameData* data = game();
    if (data->standAlone || data->gameState.load() != g_s_play) return;
    stateTimer_ -= dt;
    if (stateTimer_ > 0) return;
    stateTimer_ = kAutoPassPace;
    playerInfo* self = own();
    if (!self || self->isTrusteeship || canPlay_ || self->state != p_s_play) return;
    autoPass();
}

void GameRunning::passTurn(playerInfo* seat) {
    // Must be counted before the turn moves on, because setNextPlayerToPlay() uses the count to
    // decide whether a new round begins.
    ++passCount_;
    addMessageTip(seat, 1, TIP_PASS);
    setNextPlayerToPlay(seat);
    char voice[40];
    std::snprintf(voice, sizeof voice, "sound/woman/pass%d.ogg", engine::Random::rand() % 2 + 1);
    Global::playEffect(voice);
}

void GameRunning::autoPass() {
    playerInfo* self = own();
    // The table shows the pass and moves the turn at once, without waiting for an answer to the
    // message sent below.
    passTurn(self);
    Req_S_PDK_POPCARDINFO pass;
    pass.set_room_id(static_cast<E_GAME_ROOM>(self->room_id));
    pass.set_table_id(static_cast<unsigned>(self->table_id));
    pass.set_round(static_cast<unsigned>(game()->handRound));
    pass.set_view_id(static_cast<unsigned>(self->view_id));
    // A pass is sent as a play of no cards.
    pass.set_cardnum(0);
    // Card data is never logged: the counts only.
    MyLog("desktop Poker data", "count", static_cast<int>(deskCards().size()));
    MyLog("self poker data", "count", static_cast<int>(self->hand.size()));
    sendGame(SubCmd::PlayCards, pass);
    toast("没有符合的牌型");
}

// The argument is not used: the timer acts on the own seat and looks at the situation again when
// it fires.
void GameRunning::aiPlayAllCard(playerInfo*) { scheduleOnce(&GameRunning::aiPlayAllCardTimer, 1.0f); }

void GameRunning::aiPlayAllCardTimer(float) {
    playerInfo* self = own();
    // The turn may have moved, the hand ended or trusteeship begun within the second.
    if (!self || self->state != p_s_play || game()->gameState.load() != g_s_play || self->isTrusteeship) return;
    // Selecting all the cards and pressing the play button takes the same path as a play made by
    // hand.
    for (_Poker& card : self->hand) card.selected = true;
    pressButton(kPlayMenu);
}

// Judges the selected cards and, if they are accepted, shows, counts and sends the play. Returns 1
// for an accepted play and 0 for a refused one or a null player. The turn is not passed on here;
// that is left to the caller.
int GameRunning::playCard(playerInfo* player, bool& singleRuleBroken) {
    if (!player) return 0;
    const PlayVerdict verdict = judgePlay(seatState(player), singleRuleBroken);
    if (!verdict.accepted) {
        if (player == own()) {
            for (_Poker& card : player->hand) {
                if (card.selected && !player->isTrusteeship) {
                    if (engine::Node* sprite = handNode_->getChildByTag(cardTag(card))) {
                        // Selected cards stand kLift higher, so a refused play lowers them again
                        // before the selection is cleared.
                        sprite->setPositionY(sprite->getPositionY() - kLift);
                    }
                }
                card.selected = false;
            }
        }
        return 0;
    }
    if (game()->standAlone && verdict.type == CT_BOMB) robots_.playCardBombEffect(player);
    clearDesk();
    // Stays null until acceptPlay() is done and the new owner is set. setNextPlayerToPlay() reads
    // it to see whether there is a play to beat.
    deskPlayer_ = nullptr;
    playCardEffects(player, verdict.cards, verdict.type, verdict.key);
    cardCounter_.count(verdict.cards);
    cardCounter_.refresh();
    if (!game()->standAlone && own()) {
        playerInfo* self = own();
        Req_S_PDK_POPCARDINFO play;
        play.set_room_id(static_cast<E_GAME_ROOM>(self->room_id));
        play.set_table_id(static_cast<unsigned>(self->table_id));
        play.set_round(static_cast<unsigned>(game()->handRound));
        play.set_view_id(static_cast<unsigned>(self->view_id));
        play.set_cardnum(static_cast<unsigned>(verdict.cards.size()));
        for (const _Poker& card : verdict.cards) play.add_cbcarddata(card.toCBData());
        sendGame(SubCmd::PlayCards, play);
    }
    if (player == own()) layOutOwnHand();
    acceptPlay(verdict);
    deskPlayer_ = player;
    // Taken from the hand only after acceptPlay(). The count must be up to date before the next
    // tick, since a 0 ends an online hand.
    player->pokerNum = static_cast<std::uint32_t>(player->hand.size());
    setLabelText(player->seatWidgets[kCardCount], twoDigits(player->pokerNum));
    if (player->pokerNum == 1) Global::playEffect("sound/woman/1alarm.ogg");
    return 1;
}

// Switches trusteeship on or off during play. A stand-alone table changes the flag itself; online
// only a request goes out, and the flag changes when answerTrusteeship() gets the reply.
void GameRunning::requestTrusteeship() {
    gameData* data = game();
    playerInfo* self = own();
    if (data->gameState.load() != g_s_play) {
        toast("非游戏中不可以托管");
        return;
    }
    if (!self) return;
    if (data->standAlone) {
        self->isTrusteeship = !self->isTrusteeship;
        // On the own turn the play menu must follow the flag: it goes when trusteeship begins and
        // comes back when it ends.
        if (self->state == p_s_play) {
            if (self->isTrusteeship) {
                removeChildByTag(kPlayMenu);
            } else {
                addPlayCardSprite();
            }
        }
        chageHeadImageToTrusteeshipImage(self);
        return;
    }
    Req_S_PDK_TRUSTEESHIP request;
    request.set_room_id(static_cast<E_GAME_ROOM>(self->room_id));
    request.set_table_id(self->table_id);
    request.set_view_id(static_cast<unsigned>(self->view_id));
    request.set_istrusteeship(!self->isTrusteeship);
    sendGame(SubCmd::Trusteeship, request);
}

// Applies the answer to whichever seat it names, so it also covers the other players.
void GameRunning::answerTrusteeship(engine::Ref* object) {
    Ans_S_PDK_TRUSTEESHIP answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    playerInfo* seat = seatByView(static_cast<int>(answer.view_id()));
    // An answer that repeats the present value is dropped, so it does not bring up the play menu a
    // second time.
    if (!seat || seat->isTrusteeship == answer.istrusteeship()) return;
    seat->isTrusteeship = answer.istrusteeship();
    // Only a change in the middle of the own turn affects the menu. Taking the hand back gives the
    // player the move again, or starts the automatic play if the whole hand can go at once.
    if (seat == own() && game()->gameState.load() == g_s_play && seat->state == p_s_play) {
        if (!seat->isTrusteeship) {
            if (isLastCard(seatState(seat))) {
                aiPlayAllCard(seat);
            } else {
                addPlayCardSprite();
            }
        } else {
            removeChildByTag(kPlayMenu);
        }
    }
    chageHeadImageToTrusteeshipImage(seat);
}

// Shows the trusteeship flag as it stands: a shade and a cancel button for the own seat, a mark on
// the head image for the others. Each part is looked up by tag before it is added, so repeated
// calls do not pile up copies.
void GameRunning::chageHeadImageToTrusteeshipImage(playerInfo* player) {
    MyLog("chageHeadImageToTrusteeshipImage", "start", 0);
    if (!player) return;
    if (player == own()) {
        if (player->isTrusteeship) {
            if (!getChildByTag(kTrusteeShade)) {
                engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B{0, 0, 0, 80}, 800, 125);
                shade->setPosition(0, origin().y);
                addChild(shade, 4, kTrusteeShade);
            }
            if (!getChildByTag(kTrusteeMenu)) {
                engine::MenuItemSprite* cancel = Global::create(
                    "gameRunning/zb-01.png", engine::menuCallback(this, &GameRunning::menuCallback), kMenuItemGrey);
                if (cancel) {
                    cancel->setTag(kTrusteeMenu);
                    cancel->setPosition(400, origin().y + 50);
                    addCaption(cancel, "取消托管", "Airal", 28);
                    engine::Menu* menu = engine::Menu::create({cancel});
                    menu->setPosition(0, 0);
                    // The menu carries the tag as well as its item, since the lookup above and the
                    // removals search the layer's own children, where the menu is.
                    addChild(menu, 4, kTrusteeMenu);
                }
            }
            pressButton(kReselectItem);
        } else {
            removeChildByTag(kTrusteeMenu);
            removeChildByTag(kTrusteeShade);
        }
    } else if (player->seatNode) {
        if (player->isTrusteeship) {
            if (!player->seatNode->getChildByTag(kHeadTrusteeMark)) {
                if (engine::Sprite* mark = engine::Sprite::create("gameRunning/tgz.png")) {
                    const engine::Size size = player->seatNode->getContentSize();
                    mark->setPosition(size.width / 2, size.height / 2);
                    player->seatNode->addChild(mark, 0, kHeadTrusteeMark);
                }
            }
        } else {
            player->seatNode->removeChildByTag(kHeadTrusteeMark);
        }
    }
    MyLog("chageHeadImageToTrusteeshipImage", "end", 0);
}
