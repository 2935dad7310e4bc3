/*
 * Runs a stand-alone table: it fills the empty seats, deals, and on each tick lets gameAI hand
 * control to the step for the current game state. The steps act for a seat once a countdown has
 * run out: robotTimer_ while getting ready, doubling and bidding, stateTimer_ while playing. The
 * own seat is acted for when its turn clock reads 0, when it cannot play, or in trusteeship.
 * Seats, hands and coins live in gameData, while odds, pass counts and timers belong to the table.
 * Bomb charges and the final settlement move coins between the seats.
 */
#include "table/TableRobots.h"

#include "core/MyLog.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "table/CountDown.h"
#include "table/GameOverLayer.h"
#include "table/GameRunning.h"
#include "table/StandAloneDeck.h"
#include "widgets/Global.h"
#include "widgets/MessageTip.h"
#include "ted.pb.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kSeats = 3;
constexpr int kRobotCoins = 300;

gameData* game() { return gameData::sharedGameData(); }

void clearMarks(playerInfo* seat) {
    for (_Poker& card : seat->hand) {
        card.selected = false;
        card.touched = false;
    }
}

template <class F>
void forEachSeat(F&& visit) {
    for (engine::Ref* object : *game()->players) visit(static_cast<playerInfo*>(object));
}

}  // namespace

void TableRobots::initUserInfo() {
    gameData* data = game();
    // Three seated players are a full table, so a repeated call adds nobody.
    if (data->players->count() > 2) return;
    for (int view = 0; view < kSeats; ++view) {
        // An own player who is already seated keeps the view: with the own seat at view 0, robots
        // are made for views 1 and 2.
        if (data->ownPlayer && data->ownPlayer->view_id == view) continue;
        playerInfo* robot = Global::newLocalPlayer(view, view);
        robot->coins = kRobotCoins;
        robot->view_id = view;
        robot->tel = "10000000000";
        // With no own player yet, the seat whose id equals standAloneUserId becomes the own one,
        // although it was made like a robot.
        if (robot->user_id == data->standAloneUserId) data->ownPlayer = robot;
        data->players->addObject(robot);
    }
}

void TableRobots::shuffle() { StandAloneDeck::shuffle(game()->deck); }

void TableRobots::Deal() {
    gameData* data = game();
    table_.dealtCards_.clear();
    std::size_t next = 0;
    while (next < data->deck.size()) {
        forEachSeat([&](playerInfo* player) {
            // The deck can run out in the middle of a round of seats; the outer loop tests this
            // only between rounds.
            if (next >= data->deck.size()) return;
            const _Poker card = data->deck[next++];
            player->hand.push_back(card);
            // Hands stay sorted from low to high, which robotBid relies on when it reads the
            // strongest card from the back.
            sortHand(player->hand);
            if (player == data->ownPlayer) {
                table_.dealtCards_.push_back(card);
                sortHand(table_.dealtCards_);
            }
        });
    }
    data->deck.clear();
    if (playerInfo* self = data->ownPlayer) {
        self->hand = StandAloneDeck::ownTestHand();
        table_.dealtCards_ = self->hand;
        // With three seats, the next seat of the next seat is the one before the own; with two it
        // would be the own seat again, hence the test below.
        if (playerInfo* before = table_.getNextPlayer(table_.getNextPlayer(self))) {
            if (before != self) before->hand = StandAloneDeck::previousSeatTestHand();
        }
    }
    // The display queue comes from the dealt cards, in shuffled order.
    table_.dealQueue_ = table_.dealtCards_;
    table_.rundPokerData();
}

void TableRobots::gameAI(float dt) {
    if (!game()->standAlone) {
        // A networked table in the bid state (from a snapshot): the own seat's clock still rules,
        // as no bid request exists.
        if (game()->gameState.load() == g_s_bid) ownBidClock();
        return;
    }
    switch (game()->gameState.load()) {
        case g_s_prepare: readyNextRobot(dt); break;
        case g_s_double: declineDoubling(dt); break;
        case g_s_bid: bid(dt); break;
        case g_s_play: play(dt); break;
        default: break;
    }
}

// Makes at most one robot ready per kStep, so that they get ready one after the other.
void TableRobots::readyNextRobot(float dt) {
    table_.robotTimer_ -= dt;
    if (table_.robotTimer_ > 0) return;
    table_.robotTimer_ = kStep;
    for (engine::Ref* object : *game()->players) {
        auto* robot = static_cast<playerInfo*>(object);
        if (robot == game()->ownPlayer || robot->state == p_s_prepare) continue;
        robot->state = p_s_prepare;
        table_.addMessageTip(robot, 1, TIP_PREPARE);
        return;
    }
}

void TableRobots::declineDoubling(float dt) {
    // A robot's clock is hidden: it counts while it exists.
    forEachSeat([&](playerInfo* robot) {
        // The clock node doubles as the mark that this robot still has to answer; removing it
        // below keeps the robot from declining twice.
        if (robot == game()->ownPlayer || !table_.getChildByTag(GameRunning::kSeatClock + robot->view_id)) return;
        // All robots share this timer, so with two clocks left it loses dt twice in a tick.
        table_.robotTimer_ -= dt;
        if (table_.robotTimer_ > 0) return;
        table_.robotTimer_ = kBidStep;
        table_.removeChildByTag(GameRunning::kSeatClock + robot->view_id);
        table_.addMessageTip(robot, 1, TIP_NO_DOUBLE);
        Global::playEffect("sound/woman/nodouble.ogg");
    });
}

void TableRobots::bid(float dt) {
    // Every seat in player order; a seat the turn reaches during the walk is looked at too.
    for (std::size_t i = 0; i < game()->players->count(); ++i) {
        auto* seat = static_cast<playerInfo*>(game()->players->objectAtIndex(i));
        if (seat->state != p_s_play) continue;
        if (seat != game()->ownPlayer) {
            table_.robotTimer_ -= dt;
            if (table_.robotTimer_ > 0) continue;
            // Refilled before the bid, so a seat that gets the turn later in the same walk starts
            // from a full step.
            table_.robotTimer_ = kBidStep;
            robotBid(seat);
        } else {
            ownBidClock();
        }
    }
}

void TableRobots::ownBidClock() {
    playerInfo* self = game()->ownPlayer;
    if (self && self->state == p_s_play && table_.turnClock_ && table_.turnClock_->getCountDownTime() == 0) {
        ownBidTimedOut(self);
    }
}

// In mode 0 a robot calls 1 to 3 points by its highest cards. In other modes it calls or grabs
// when it holds a bomb or a rocket, and a first call is also made on a top card of 16 or more.
// Handing on the turn keeps the bidding going; leaving it where it is ends this seat's part
// without a successor.
void TableRobots::robotBid(playerInfo* robot) {
    int& odds = table_.odds_;
    if (game()->bidMode == 0) {
        int call = 0;
        int tip = TIP_CALL_NO;
        // Walks from the highest card down and stops at the first call. With odds 0 a top card of
        // 14 calls 1; with odds 2 neither 15 nor 14 is enough and the robot passes.
        for (auto card = robot->hand.rbegin(); card != robot->hand.rend() && call == 0; ++card) {
            if (card->num >= 16) {
                call = 3;
                tip = TIP_CALL_THREE;
            } else if (card->num == 15 && odds <= 1) {
                call = 2;
                tip = TIP_CALL_TWO;
            } else if (card->num == 14 && odds == 0) {
                call = 1;
                tip = TIP_CALL_ONE;
            }
        }
        if (call != 0) {
            odds = call;
            robot->bidValue = call;
        }
        table_.addMessageTip(robot, 1, tip);
        // Three is the highest call, so nobody is asked after it.
        if (odds != 3) table_.setNextPlayerToPlay(robot);
        return;
    }
    // The result arrives in table_.groups, which belongs to the table and not to the seat, so it
    // is read straight away.
    table_.SplitCards(robot->hand, false);
    const bool strong = !table_.groups.bombs.empty() || !table_.groups.rockets.empty();
    if (table_.bidGrabbed_) {
        if (!strong) {
            table_.addMessageTip(robot, 1, TIP_GRAB_NO);
            ++table_.bidPassCount_;
            robot->bidValue = 0;
        } else {
            table_.addMessageTip(robot, 1, TIP_GRAB_YES);
            // Each grab doubles: a call sets the odds to 2, and two grabs make them 4 and then 8.
            odds *= 2;
            robot->bidValue = odds;
            table_.updateOddsLabel();
        }
        robot->bidRobbed = true;
        // The call branch below does not reset the pass count, so a pass made before the call
        // counts here too; the second pass stops the turn.
        if (table_.bidPassCount_ <= 1) table_.setNextPlayerToPlay(robot);
        return;
    }
    const bool jokerOnTop = !robot->hand.empty() && robot->hand.back().num >= 16;
    if (!strong && !jokerOnTop) {
        table_.addMessageTip(robot, 1, TIP_CALL_NO);
        ++table_.bidPassCount_;
        robot->bidValue = 0;
        robot->bidRobbed = true;
    } else {
        table_.addMessageTip(robot, 1, TIP_CALL_YES);
        table_.bidGrabbed_ = true;
        odds = 2;
        robot->bidValue = 2;
        robot->bidRobbed = false;
        table_.updateOddsLabel();
    }
    // Without a call the third pass stops the turn, as each of the three seats has then declined.
    if (table_.bidPassCount_ != 3) table_.setNextPlayerToPlay(robot);
}

void TableRobots::ownBidTimedOut(playerInfo* self) {
    if (game()->bidMode == 0) {
        table_.addMessageTip(self, 1, TIP_CALL_NO);
        table_.setNextPlayerToPlay(self);
        return;
    }
    table_.addMessageTip(self, 1, table_.bidGrabbed_ ? TIP_GRAB_NO : TIP_CALL_NO);
    ++table_.bidPassCount_;
    self->bidValue = 0;
    self->bidRobbed = true;
    // The same limits as in robotBid: fewer than two passes after a call, fewer than three before
    // one.
    if (table_.bidGrabbed_ ? table_.bidPassCount_ < 2 : table_.bidPassCount_ != 3) table_.setNextPlayerToPlay(self);
}

// Handles the first seat that has the turn and returns, because a play or a pass changes which
// seat that is.
void TableRobots::play(float dt) {
    playerInfo* self = game()->ownPlayer;
    for (engine::Ref* object : *game()->players) {
        auto* seat = static_cast<playerInfo*>(object);
        if (seat->state != p_s_play) continue;
        if (seat != self || seat->isTrusteeship) {
            table_.stateTimer_ -= dt;
            if (table_.stateTimer_ > 0) return;
            AIPlayCard(seat);
            table_.stateTimer_ = kStep;
            return;
        }
        // The own seat has nothing to play on another seat's cards, so it passes by itself after
        // the delay instead of waiting for the clock. If the desk is its own, this does not apply.
        if (!table_.canPlay_ && table_.deskPlayer_ != self) {
            table_.stateTimer_ -= dt;
            if (table_.stateTimer_ > 0) return;
            table_.passTurn(self);
            MessageTip::sharedMessageTip()->setString(Util::a2u("没有符合的牌型"));
            table_.stateTimer_ = kStep;
            return;
        }
        if (table_.turnClock_ && table_.turnClock_->getCountDownTime() == 0) {
            ownClockPlay(self);
            return;
        }
    }
}

// The choice travels through the marks on the cards: AISelectPoker selects and playCard plays what
// is selected. On failure the marks are cleared, so that a second attempt in the other mode or a
// pass starts with a clean hand.
bool TableRobots::tryPlay(playerInfo* seat, bool hintMode) {
    // The hint engine expects an unmarked hand.
    clearMarks(seat);
    SeatState state = table_.seatState(seat);
    table_.AISelectPoker(state, hintMode);
    bool singleRuleBroken = false;
    if (!table_.playCard(seat, singleRuleBroken)) {
        clearMarks(seat);
        return false;
    }
    // A successful play ends the run of passes.
    table_.passCount_ = 0;
    return true;
}

// Tries the normal choice first, then the hint mode, and passes only if both are refused.
void TableRobots::AIPlayCard(playerInfo* robot) {
    table_.stateTimer_ = 2.0f;
    const bool leading = table_.deskPlayer_ == nullptr;
    if (tryPlay(robot, false)) {
        table_.setNextPlayerToPlay(robot);
        return;
    }
    // With an empty desk there is nothing to beat, so a refusal is unexpected and gets logged.
    if (leading) {
        MyLog("AIPlayCard", "lead refused, view", robot->view_id);
        table_.addTestAsp();
    }
    if (tryPlay(robot, true)) {
        table_.setNextPlayerToPlay(robot);
        return;
    }
    table_.passTurn(robot);
}

void TableRobots::ownClockPlay(playerInfo* self) {
    // In trusteeship for the moment, so that the hint engine leaves its choice selected.
    self->isTrusteeship = true;
    // The second mode is tried only if the first one did not play.
    const bool played = tryPlay(self, false) || tryPlay(self, true);
    // Can go back to false without losing a setting, since play sends a seat already in
    // trusteeship to AIPlayCard instead. It is reset before the turn moves on.
    self->isTrusteeship = false;
    if (played) {
        table_.setNextPlayerToPlay(self);
    } else {
        table_.passTurn(self);
    }
}

void TableRobots::playCardBombEffect(playerInfo* bomber) {
    gameData* data = game();
    ++data->bombCount;
    // The charge rises with each bomb counted: the second costs each other seat 2 * kBombCharge.
    const int charge = data->bombCount * kBombCharge;
    int gained = 0;
    forEachSeat([&](playerInfo* seat) {
        if (seat == bomber) return;
        // A seat pays no more than it has: for a charge of 20 with 15 coins it pays 15, and with a
        // negative balance nothing. The bomber gets the sum actually paid, so no coins appear from
        // nowhere.
        const int paid = std::min(charge, std::max(seat->coins, 0));
        seat->coins -= paid;
        gained += paid;
        showPayment(seat, -paid);
        table_.updateUserMoneyUI(seat);
    });
    bomber->coins += gained;
    table_.updateUserMoneyUI(bomber);
    showPayment(bomber, gained);
}

void TableRobots::showPayment(playerInfo* seat, int amount) {
    if (!seat->seatNode) return;
    char text[24];
    // The sign comes from the format and the number is printed without its own; an amount of 0
    // reads "+0" in green.
    std::snprintf(text, sizeof text, amount < 0 ? "-%d" : "+%d", amount < 0 ? -amount : amount);
    engine::LabelTTF* label = engine::LabelTTF::create(text, "Airal", 50);
    label->setColor(amount < 0 ? engine::Color3B{255, 0, 0} : engine::Color3B{0, 255, 0});
    table_.placeBesidePanel(seat, label, 0);
    // RemoveSelf comes last in the sequence, so the label is removed once the 5.5 seconds of drift
    // and fade are over.
    label->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::MoveBy::create(5.5f, engine::Vec2(0, amount < 0 ? -100.0f : 100.0f)),
                              engine::FadeOut::create(5.5f)),
        engine::RemoveSelf::create()));
}

// Goes over the seats twice in the same order: first the losers pay and their rows are filled,
// then the winner's gain and the final coins are entered. Without an empty hand there is no
// winner, and each amount stays 0.
void TableRobots::settleHand() {
    GameOverLayer::clearRows();
    playerInfo* winner = nullptr;
    forEachSeat([&](playerInfo* seat) {
        if (!winner && seat->hand.empty()) winner = seat;
    });
    int gained = 0;
    std::size_t row = 0;
    forEachSeat([&](playerInfo* seat) {
        if (row >= GameOverLayer::gameOverData.size()) return;
        GameOverLayer::Row& entry = GameOverLayer::gameOverData[row++];
        const int cardsLeft = static_cast<int>(seat->hand.size());
        int amount = 0;
        if (seat != winner && winner) {
            // Multiplied as long long so that the product does not overflow int before it is
            // capped. A lowest score of 10, odds of 2 and 5 cards left make 100; a seat with 60
            // coins pays 60.
            const long long owed = static_cast<long long>(table_.lowestScore_) * table_.odds_ * cardsLeft;
            amount = -static_cast<int>(std::min<long long>(owed, std::max(seat->coins, 0)));
            seat->coins += amount;
            // The amount is negative here, so subtracting it adds to the winner's gain.
            gained -= amount;
            ++seat->fail;
        }
        entry.userId = seat->user_id;
        entry.multiple = table_.odds_;
        entry.cardsLeft = cardsLeft;
        entry.amount = amount;
        entry.nickname = seat->nickname;
    });
    if (winner) {
        winner->coins += gained;
        ++winner->win;
    }
    // Starting from row 0 again matches each seat with the row it filled in the first pass.
    row = 0;
    forEachSeat([&](playerInfo* seat) {
        if (row >= GameOverLayer::gameOverData.size()) return;
        GameOverLayer::Row& entry = GameOverLayer::gameOverData[row++];
        if (seat == winner) entry.amount = gained;
        entry.coins = seat->coins;
        table_.updateUserMoneyUI(seat);
    });
}
