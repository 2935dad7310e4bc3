// The state machine of a hand, its per-frame update, and the ready and result timers.

#include "table/GameRunning.h"
#include "table/GameRunningHelpers.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "lobby/MainFaceNormal.h"
#include "platform/Analytics.h"
#include "table/CountDown.h"
#include "table/GameOverLayer.h"
#include "widgets/Global.h"
#include "ted.pb.h"

#include <algorithm>
#include <cstdio>

using namespace gamerunning;

namespace {

// Drives a hand through its states: ready, deal, doubling or bidding, play, the wait for the
// result, the result, and back to ready. On each tick gameUpdate() tests whether the current state
// is finished and calls setGameState(), which cleans up the old state in leaveState() before
// enterState() sets up the new one. The state, the players and the own seat live in the shared
// gameData, while stateTimer_ is one countdown used by several states. Separate one-shot timers
// stand up an idle player and close the result panel, after which actionCallback() decides whether
// the player stays at the table.
constexpr int kRichRoom = 4;
constexpr int kRoom4DayTask = 11;

// Run counters of the data store.
enum ActivityCounter { kTournamentGames = 1, kRoom4Games = 2, kWinStreak = 3, kLossStreak = 4 };

// Both limits are inclusive: with limits of 1000 and 5000, a player with 1000 or 5000 coins may
// stay and one with 999 may not. An unknown room counts as out of range, which makes
// actionCallback() stand the player up.
bool inRoomRange(long long coins, int room) {
    if (room < 0 || room >= _LOGININ_INFO::kRooms) return false;
    const auto& record = ownLoginInfo();
    return coins >= record.min_inroom_coin[room] && coins <= record.max_inroom_coin[room];
}

}  // namespace

// --- state machine

playerInfo* GameRunning::own() const { return game()->ownPlayer; }

// Returns null when no seat has this view id. The cast is unchecked, so nothing but playerInfo
// objects may be put into players.
playerInfo* GameRunning::seatByView(int viewId) const {
    for (engine::Ref* object : *game()->players) {
        auto* player = static_cast<playerInfo*>(object);
        if (player->view_id == viewId) return player;
    }
    return nullptr;
}

playerInfo* GameRunning::seatByUser(int userId) const {
    for (engine::Ref* object : *game()->players) {
        auto* player = static_cast<playerInfo*>(object);
        if (player->user_id == userId) return player;
    }
    return nullptr;
}

// The order matters: the state test comes last, so it sees the table as the robots and the
// automatic pass left it in the same tick.
void GameRunning::tableUpdate(float dt) {
    robots_.gameAI(dt);
    gameNetworkDateUpdate(dt);
    gameUpdate(dt);
}

// Does nothing until the own seat exists. The state is read once for the switch, so a state set
// inside a case is first acted on here at the next tick.
void GameRunning::gameUpdate(float dt) {
    gameData* state = game();
    if (!own()) return;
    switch (state->gameState.load()) {
        case g_s_prepare: {
            const std::size_t seated = state->players->count();
            if (seated > gameData::kMaxPlayers) MyLog("assert", "The number of users is greater than 3.", 0);
            // Starts out false unless the table is full, so two ready players at a table with one
            // free seat do not start a hand.
            bool allReady = seated == gameData::kMaxPlayers;
            for (engine::Ref* object : *state->players) allReady = allReady && static_cast<playerInfo*>(object)->state == p_s_prepare;
            if (allReady) {
                setGameState(g_s_deal);
                return;
            }
            auto* clock = dynamic_cast<CountDown*>(getChildByTag(kSeatClock + own()->view_id));
            // The clock shows the same second for many ticks; the test for kSign keeps the sign
            // from being added again on each of them.
            if (clock && clock->getCountDownTime() == kSignSeconds && !getChildByTag(kSign)) {
                engine::Sprite* sign = Global::getSign(1.0f, true);
                sign->setPosition(engine::Director::getInstance()->getWinSize().width / 2 + 88, origin().y + kButtonsY);
                addChild(sign, 0, kSign);
            }
            break;
        }
        case g_s_deal:
            // An online table waits here until the own cards have arrived. After that, each tick
            // takes the deal display one step further.
            if (state->standAlone || !own()->hand.empty()) showPoker2();
            break;
        case g_s_double: {
            for (int i = 0; i < kSeats; ++i) {
                auto* clock = dynamic_cast<CountDown*>(getChildByTag(kSeatClock + i));
                // A running clock at any seat returns before stateTimer_ is touched, so the
                // closing pause starts only when the last clock has run out.
                if (clock && clock->getCountDownTime() > 0) return;
            }
            stateTimer_ -= dt;
            if (stateTimer_ <= 0) {
                stateTimer_ = 1.5f;
                // If an online hand has not been started yet, the timer is already reloaded and
                // the test comes round again after 1.5 s.
                if (playStarted_ || state->standAlone) setGameState(g_s_play);
            }
            break;
        }
        case g_s_bid:
            getLandlordPlayer();
            // The bid's end hands the turn to the play state, which keeps its mover.
            if (state->gameState.load() == g_s_bid) currentPlayer_ = nullptr;
            break;
        case g_s_play:
            if (state->standAlone) {
                standAloneHandEnd();
                break;
            }
            // Online, the card counts decide, not the hands, and the table goes to g_s_waitOver;
            // only a stand-alone hand is settled here and goes straight to g_s_over.
            for (engine::Ref* object : *state->players) {
                if (static_cast<playerInfo*>(object)->pokerNum == 0) {
                    setGameState(g_s_waitOver);
                    return;
                }
            }
            break;
        case g_s_over:
            stateTimer_ -= dt;
            if (stateTimer_ <= 0) {
                stateTimer_ = 1.5f;
                // This leads back to g_s_prepare. If the last result panel is still open, the call
                // returns at once and is tried again after 1.5 s.
                addGameOverLayer();
            }
            break;
        default: break;
    }
}

// The hand is settled before the state changes, because entering g_s_over saves the record and
// empties the own hand.
void GameRunning::standAloneHandEnd() {
    for (engine::Ref* object : *game()->players) {
        if (static_cast<playerInfo*>(object)->hand.empty()) {
            robots_.settleHand();
            setGameState(g_s_over);
            return;
        }
    }
}

// Leaves the old state, stores the new one, then enters it. Leaving has to come first since states
// share tags: a ready clock and a doubling clock both use kSeatClock plus the view id. Setting the
// current state again runs both its leaving and its entering steps.
void GameRunning::setGameState(int state, bool restore) {
    MyLog("setGameState", "start = state", state);
    leaveState(game()->gameState.load());
    game()->gameState = state;
    enterState(state, restore);
    MyLog("setGameState", "end = state", state);
}

void GameRunning::leaveState(int state) {
    gameData* data = game();
    switch (state) {
        case g_s_prepare:
            for (int i = 0; i < kSeats; ++i) removeChildByTag(kReadyMark + i);
            removeChildByTag(kPrepareMenu);
            removeChildByTag(kSign);
            break;
        case g_s_deal:
            updatePokerNum();
            // Tells the player that a play which can be beaten must be beaten. The turn flow keeps
            // to this: autoPass() is used only while canPlay_ is false.
            toast("能接时，必须要接");
            break;
        case g_s_double:
            for (engine::Ref* object : *data->players) removeChildByTag(kSeatClock + static_cast<playerInfo*>(object)->view_id);
            removeChildByTag(kDoubleMenu);
            break;
        case g_s_bid:
            removeChildByTag(kBidMenu);
            if (turnClock_) turnClock_->setVisible(false);
            break;
        case g_s_play:
            setTimeBoxEnabled(false);
            if (turnClock_) turnClock_->setVisible(false);
            break;
        // Done on leaving the state, not on entering it, so the cards left over stay on view until
        // the result panel opens.
        case g_s_over: cleanUpAfterHand(); break;
        default: break;
    }
}

// Resets the seats, the own hand and the desk for the next hand. Players who went offline or asked
// to leave keep their seat during a hand and lose it here, except in a tournament, which keeps its
// seats.
void GameRunning::cleanUpAfterHand() {
    gameData* data = game();
    for (std::size_t i = 0; i < data->players->count(); ++i) {
        auto* player = static_cast<playerInfo*>(data->players->objectAtIndex(i));
        player->bidCalled = false;
        player->bidRobbed = false;
        player->bidValue = 0;
        setLabelText(player->seatWidgets[kCardCount], "00");
        player->pokerNum = 0;
        player->hand.clear();
        if (engine::Node* played = playedNode(player)) played->removeAllChildren();
        player->isTrusteeship = false;
        // Comes after isTrusteeship is cleared: the call reads the flag and, finding it off, takes
        // the marks away.
        chageHeadImageToTrusteeshipImage(player);
        updateUserMoneyUI(player);
        updateUserScoreUI(player);
        const bool offline = player->seatNode && player->seatNode->getChildByTag(kHeadOfflineMark);
        if (!data->inTournament && (offline || player->leaveAfterHand)) {
            removeSeat(player);
            // Removing a seat moves the next one into its index, so that index is visited again.
            // With i at 0 the unsigned value wraps round and the loop's ++i brings it back to 0.
            --i;
        }
    }
    handNode_->removeAllChildren();
    odds_ = 1;
    bidGrabbed_ = false;
    bidPassCount_ = 0;
    clearDesk();
    deskPlayer_ = nullptr;
    updateOddsLabel();
    // Comes after the cards have been removed, since textures still held by sprites count as used.
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

// Only the play state looks at restore, which is set for a table that picks up a hand already
// under way.
void GameRunning::enterState(int state, bool restore) {
    gameData* data = game();
    switch (state) {
        case g_s_prepare:
            updateGameInTaskState();
            initPrepareTimer();
            data->bombCount = 0;
            addPrepareButton();
            // -1 stands for no seat, as it does when setNextPlayerToPlay() opens a new round.
            bombSeat_ = -1;
            robotTimer_ = 1.5f;
            break;
        case g_s_deal:
            mysetOpacity(102);
            dealStart_ = engine::Clock::now().seconds;
            if (data->standAlone) {
                robots_.shuffle();
                robots_.Deal();
            }
            // The last deal left the phase at 5, in which showPoker2() does nothing; 0 makes it
            // start again with the first card.
            dealPhase_ = 0;
            stateTimer_ = 0.23f;
            robotTimer_ = 1.5f;
            bidGrabbed_ = false;
            bidPassCount_ = 0;
            break;
        case g_s_double:
            if (data->standAlone) data->waitTime = 10.0f;
            // Turns the start time of the deal into its length. A start of 5000 with the clock now
            // at 5009 leaves 9, and since 9 is not above 100, entering the state again does not
            // subtract a second time.
            if (dealStart_ > 100) dealStart_ = engine::Clock::now().seconds - dealStart_;
            stateTimer_ = 1.5f;
            // When the odds already equal the table's limit there is nothing left to double, so no
            // choice is offered.
            if (odds_ != data->maxDouble) addDoubleSprite();
            break;
        case g_s_bid: {
            // The holder of the 3 of suit 3 bids first; the own seat when nobody holds it.
            playerInfo* first = nullptr;
            for (engine::Ref* object : *data->players) {
                auto* player = static_cast<playerInfo*>(object);
                if (std::find(player->hand.begin(), player->hand.end(), _Poker(3, 3)) != player->hand.end()) {
                    first = player;
                    break;
                }
            }
            if (!first) first = own();
            if (!first) break;
            first->state = p_s_play;
            if (first == own()) addBidSprite();
            if (turnClock_) {
                turnClock_->setPosition(first);
                turnClock_->setCountDownTime(kBidSeconds);
                turnClock_->setVisible(true);
            }
            stateTimer_ = 2.0f;
            break;
        }
        case g_s_play: {
            mysetOpacity(102);
            setTimeBoxEnabled(true);
            // Goes by seat number, not by player, so the clock of a seat that has become empty is
            // removed too.
            for (int i = 0; i < kSeats; ++i) removeChildByTag(kSeatClock + i);
            removeChildByTag(kDoubleMenu);
            // Used up here, so that the doubling of the next online hand waits for its own start.
            playStarted_ = false;
            // A restored hand keeps the cards counted so far, as they were played before this
            // table was built.
            if (!restore) cardCounter_.clear();
            cardCounter_.refresh();
            MyLog("setGameStart g_s_play", "0000", 0);
            layOutOwnHand();
            playerInfo* mover = nullptr;
            for (engine::Ref* object : *data->players) {
                auto* player = static_cast<playerInfo*>(object);
                // Stand-alone, the holder of the 3 of suit 3 leads. Online, the leader is the seat
                // already marked p_s_play, which getLandlordPlayer() for instance does before it
                // changes the state. With neither, the own seat leads.
                const bool leads = data->standAlone
                                       ? std::find(player->hand.begin(), player->hand.end(), _Poker(3, 3)) != player->hand.end()
                                       : player->state == p_s_play;
                if (leads) {
                    mover = player;
                    break;
                }
            }
            if (!mover) mover = own();
            MyLog("setGameStart g_s_play", "1111", 0);
            if (!mover) break;
            mover->state = p_s_play;
            currentPlayer_ = mover;
            // The opening player may play anything. On a restored table the mover may instead have
            // to beat a play, so canPlay_ and the menu are left alone.
            if (!restore) {
                canPlay_ = true;
                if (mover == own()) addPlayCardSprite();
            }
            if (data->standAlone) setLabelText(mover->seatWidgets[kCardCount], twoDigits(mover->pokerNum));
            MyLog("setGameStart g_s_play", "2222", 0);
            if (turnClock_) {
                turnClock_->setPosition(mover);
                // The special first turn time is used once; the flag is then cleared and later
                // turns get turnTime.
                turnClock_->setCountDownTime(firstTurn_ ? data->firstTurnTime : data->turnTime);
                firstTurn_ = false;
                turnClock_->setVisible(true);
            }
            MyLog("setGameStart g_s_play", "5555", 0);
            break;
        }
        case g_s_waitOver:
            removeChildByTag(kTrusteeMenu);
            removeChildByTag(kTrusteeShade);
            break;
        case g_s_over: {
            endOfHandCounters();
            mysetOpacity(255);
            // The time limit runs from the end of the hand, not from the moment the panel appears,
            // so the pause before the panel is part of it.
            initGameOverTimer();
            ++data->dayCounter;
            handNode_->removeAllChildren();
            for (engine::Ref* object : *data->players) {
                auto* player = static_cast<playerInfo*>(object);
                player->state = p_s_visitor;
                if (engine::Node* played = playedNode(player)) played->removeAllChildren();
                // Lays out the remaining cards from the end of the hand backwards: three cards get
                // the indexes 17, 16 and 15.
                int index = 17;
                for (auto card = player->hand.rbegin(); card != player->hand.rend(); ++card) {
                    ShowPlayPoker(player, *card, index--, true);
                }
            }
            // Read from pokerNum, which stays valid until cleanUpAfterHand(), while the own hand
            // is emptied on the next line.
            const bool won = own() && own()->pokerNum == 0;
            if (own()) own()->hand.clear();
            cardCounter_.clear();
            cardCounter_.refresh();
            if (won) {
                char file[40];
                std::snprintf(file, sizeof file, "sound/woman/win%d.ogg", engine::Random::rand() % 2 + 1);
                Global::playEffect(file);
                Global::playEffect("sound/public/win.ogg");
            } else {
                Global::playEffect("sound/public/loser.ogg");
            }
            // Stake and multiple are stored before saveRecord(). odds_ has to be copied now
            // because cleanUpAfterHand() sets it back to 1.
            data->roomBaseStake = lowestScore_;
            data->handMultiple = odds_;
            data->saveRecord();
            stateTimer_ = kOverPause;
            // A finished hand in this room marks the task with 1; an entry that already holds 2
            // must not fall back to 1.
            if (data->room_id == kRichRoom && ownLoginInfo().day_task_done[kRoom4DayTask] != 2) {
                ownLoginInfo().day_task_done[kRoom4DayTask] = 1;
            }
            updateGameInTaskState();
            break;
        }
        default: break;
    }
}

// Called on each tick of the bidding and returns early until the bids are complete. It then starts
// the play with the highest bidder or, when there is no bid above 0, clears the hands and deals
// again.
void GameRunning::getLandlordPlayer() {
    gameData* data = game();
    playerInfo* highest = nullptr;
    for (engine::Ref* object : *data->players) {
        auto* player = static_cast<playerInfo*>(object);
        if (data->bidMode == 0) {
            // In mode 0 each player must have called, unless the odds have reached 3, which ends
            // the bidding at once.
            if (odds_ != 3 && !player->bidCalled) return;
        } else if (bidPassCount_ <= 1) {
            // In the other mode, with at most one pass, each player must have answered. With two
            // passes it waits until somebody has grabbed; from three passes on it waits no longer.
            if (!player->bidRobbed) return;
        } else if (bidPassCount_ == 2 && !bidGrabbed_) {
            return;
        }
        // The comparison is strict, so of equal bids the earlier seat in the list wins: bids of 2,
        // 3 and 3 go to the second seat.
        if (player->bidValue > 0 && (!highest || player->bidValue > highest->bidValue)) highest = player;
    }
    if (highest) {
        for (engine::Ref* object : *data->players) {
            auto* player = static_cast<playerInfo*>(object);
            // The states are set before setGameState(), because entering the play state of an
            // online table looks for the seat marked p_s_play.
            player->state = player == highest ? p_s_play : p_s_wait;
            player->bidCalled = false;
            player->bidRobbed = false;
        }
        currentPlayer_ = highest;
        updateOddsLabel();
        setGameState(g_s_play);
        return;
    }
    // Nobody bid: the hand is dealt again.
    for (engine::Ref* object : *data->players) {
        auto* player = static_cast<playerInfo*>(object);
        player->state = p_s_wait;
        player->bidCalled = false;
        player->bidRobbed = false;
        setLabelText(player->seatWidgets[kCardCount], "00");
        player->pokerNum = 0;
        // An empty own hand also holds back the deal display of an online table until new cards
        // arrive.
        player->hand.clear();
    }
    handNode_->removeAllChildren();
    bidPassCount_ = 0;
    bidGrabbed_ = false;
    setGameState(g_s_deal);
}

// Counts the finished hand. The totals cover tournaments as well, but the win and loss streaks are
// kept only outside them, and a missing own seat counts as a loss.
void GameRunning::endOfHandCounters() {
    gameData* data = game();
    NetDataManagement* store = NetDataManagement::shareDateMange();
    std::int32_t* counter = store->activityCounter;
    if (!data->inTournament) {
        ++ownLoginInfo().today_haveplay_num;
    } else {
        ++counter[kTournamentGames];
    }
    if (data->room_id == kRichRoom) ++counter[kRoom4Games];
    if (data->inTournament) return;
    if (own() && own()->pokerNum == 0) {
        // A win streak that reaches 3 is held: win, win, loss gives 0, but after three wins a loss
        // leaves 3. The loss streak is held in the same way at 5, where a win no longer clears it.
        if (counter[kWinStreak] < 3) ++counter[kWinStreak];
        if (counter[kLossStreak] <= 4) counter[kLossStreak] = 0;
    } else {
        if (counter[kWinStreak] < 3) counter[kWinStreak] = 0;
        if (counter[kLossStreak] <= 4) ++counter[kLossStreak];
    }
}

// --- timers

void GameRunning::initPrepareTimer() {
    playerInfo* self = own();
    if (!self || self->state == p_s_prepare) return;
    // Cancelling first gives the player the full time again whenever the ready state is entered
    // anew.
    unschedule(&GameRunning::prepareTimer);
    scheduleOnce(&GameRunning::prepareTimer, kReadyTimeout);
    removeChildByTag(kSeatClock + self->view_id);
    if (CountDown* clock = CountDown::create("gameRunning/alarmClock.png", static_cast<int>(kReadyTimeout))) {
        // Hidden, it still counts: the 8 s sign reads it.
        clock->setTickWhileHidden(true);
        clock->setVisible(false);
        addChild(clock, 0, kSeatClock + self->view_id);
    }
}

void GameRunning::freePrepareTimer() {
    unschedule(&GameRunning::prepareTimer);
    unschedule(&GameRunning::prepareTimer2);
    for (int i = 0; i < kSeats; ++i) removeChildByTag(kSeatClock + i);
}

// The first of two steps for an idle player: the ready button goes now, and prepareTimer2() stands
// the player up a second later. Stand-alone and tournament tables have no such limit.
void GameRunning::prepareTimer(float) {
    if (game()->standAlone || game()->inTournament) return;
    removeChildByTag(kPrepareMenu);
    removeChildByTag(kSign);
    scheduleOnce(&GameRunning::prepareTimer2, 1.0f);
}

void GameRunning::prepareTimer2(float) {
    if (game()->standAlone || game()->inTournament) return;
    // A ready answer in the last second keeps the seat.
    if (!own() || own()->state == p_s_prepare) return;
    // Set before the call, so the reason is already known while touchInSureButton() handles the
    // stand-up.
    idleKicked_ = true;
    touchInSureButton(kStandUpAlert);
}

// Not a scheduled callback: init() calls it directly to press the ready button for the player. On
// a new account's table the player is left to press it.
void GameRunning::prepareTimer3() {
    if (!game()->newAccountTable) pressButton(kPrepareMenu);
}

void GameRunning::initGameOverTimer() {
    unschedule(&GameRunning::gameOverTimer);
    scheduleOnce(&GameRunning::gameOverTimer, kResultTimeout);
}

void GameRunning::freeGameOverTimer() { unschedule(&GameRunning::gameOverTimer); }

// Has no effect if the panel has already been closed, as removeGameOverLayer() returns when there
// is none.
void GameRunning::gameOverTimer(float) { removeGameOverLayer(); }

// Allows one panel at a time. The table moves on to the ready state even when the panel cannot be
// created, so it does not stay stuck in g_s_over.
void GameRunning::addGameOverLayer() {
    if (resultPanel_) return;
    MyLog("addGameOverLayer", "start", 0);
    resultPanel_ = GameOverLayer::create();
    if (resultPanel_) {
        resultPanel_->setAnchorPoint(engine::Vec2(0, 0));
        resultPanel_->setPosition(0, 0);
        addChild(resultPanel_, kResultPanelZ);
    }
    addGoBroke();
    setGameState(g_s_prepare);
}

// Slides the panel out for 0.2 s and then runs actionCallback(); without an inner panel to move,
// the callback runs at once.
void GameRunning::removeGameOverLayer() {
    if (!resultPanel_) return;
    resultPanel_->stopAllActions();
    engine::Node* panel = resultPanel_->getChildByTag(GameOverLayer::kPanelTag);
    if (!panel) {
        actionCallback();
        return;
    }
    // A second call during the slide cancels the first one together with its callback, so the
    // closing steps run once.
    panel->stopAllActions();
    panel->runAction(engine::Sequence::create(engine::MoveTo::create(0.2f, engine::Vec2(400, 480)),
                                              engine::CallFunc::create([this] { actionCallback(); })));
}

void GameRunning::actionCallback() {
    // The player may have closed the panel before the time limit, which must not fire later on the
    // next panel.
    freeGameOverTimer();
    if (resultPanel_) {
        resultPanel_->removeFromParent();
        // addGameOverLayer() takes a non-null pointer to mean an open panel, so it has to be
        // cleared with the removal.
        resultPanel_ = nullptr;
    }
    gameData* data = game();
    // A reason from 1 to 3 means that the player is leaving: the room page replaces the table and
    // none of the checks below apply.
    if (leaveReason_ >= 1 && leaveReason_ <= 3) {
        platform::Analytics::endTimedEvent("gametohall", "GameRunning");
        Global::playMusic("sound/public/background.ogg", true);
        data->newAccountTable = false;
        engine::Scene* page = engine::Scene::create();
        if (MainFaceNormal* rooms = MainFaceNormal::create()) {
            page->addChild(rooms);
            rooms->gameNoMoneyBack(data->room_id);
        }
        leaveTo(page);
        return;
    }
    if (data->standAlone || data->inTournament) return;
    playerInfo* self = own();
    // The last hand may have taken the coins below or above the limits of the room. outOfRange_ is
    // set before the stand-up so that it holds while that is handled.
    if (self && !inRoomRange(self->coins, data->room_id)) {
        outOfRange_ = true;
        touchInSureButton(kStandUpAlert);
        return;
    }
    outOfRange_ = false;
    if (data->newAccountTable) {
        oneStartGame(1);
        data->newAccountTable = false;
    }
    // The count goes up only while the flag is set. Starting from 0, the third pass clears it.
    if (data->newAccountTable2 && ++data->newAccountCount >= 3) data->newAccountTable2 = false;
}
