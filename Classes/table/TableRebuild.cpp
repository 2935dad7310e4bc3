/*
 * Puts a table into the state that a server snapshot describes. Both entry points copy the
 * snapshot's odds and clocks into the table and gameData, let restorePlay bring back the hand, the
 * desk and the turn, and call setGameState only after that. A new layer also has to be built and
 * scheduled, while a running one first has its old seats, menus and turn flags removed.
 * restorePlay looks seats up in gameData's player list, so the players must be in place before it
 * runs.
 */
#include "table/TableRebuild.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "core/gameData.h"
#include "net/PostLoginFlow.h"
#include "table/CountDown.h"
#include "table/GameRunning.h"
#include "widgets/Global.h"
#include "ted.pb.h"

#include <algorithm>
#include <array>

namespace {

gameData* game() { return gameData::sharedGameData(); }

// The cards not yet played per face; a face the snapshot leaves out counts as not played.
std::array<unsigned char, 18> remainingOf(const S_PDK_VIEWUSERINFOFORBREAK& snapshot) {
    // Starts from a full pack, so that faces beyond the end of a short list keep their full count.
    std::array<unsigned char, 18> left;
    left.fill(4);
    left[14] = 3;
    left[15] = 1;
    for (int i = 0; i < std::min(snapshot.leftcarddata_size(), 18); ++i) {
        // Held at 255 before narrowing: a plain cast would turn 256 into 0.
        left[static_cast<std::size_t>(i)] = static_cast<unsigned char>(std::min<unsigned>(snapshot.leftcarddata(i), 0xFF));
    }
    return left;
}

}  // namespace

bool TableRebuild::initWithReconnection(GameRunning& table, const S_PDK_VIEWUSERINFOFORBREAK& snapshot) {
    MyLog("initWithReconnection", "start", 0);
    gameData* data = game();
    // Tells the rest of the program that a restore is under way; each return path below has to
    // clear it again.
    data->reconnectRestoring = true;
    // The qualified call runs the base layer's init alone, not an override in GameRunning.
    if (!table.engine::Layer::init()) {
        data->reconnectRestoring = false;
        MyLog("initWithReconnection", "end bRet = ", 0);
        return false;
    }
    // Compared as unsigned before the cast, so a huge wire value becomes 99 and not a negative
    // number.
    table.odds_ = static_cast<int>(std::min<unsigned>(snapshot.double_coin(), 99));
    table.takeNewAccountFlag();
    data->handRound = ServerNumbers::clampedTo<int>(snapshot.round());
    data->turnTime = ServerNumbers::clampedTo<int>(snapshot.card_time());
    data->timeBoxCounted = ServerNumbers::clampedTo<int>(snapshot.count_down());
    data->waitTime = static_cast<float>(snapshot.wait_time());
    data->firstTurnTime = ServerNumbers::clampedTo<int>(snapshot.frist_card_time());
    // The temporary array lives until this statement ends, so the pointer is good for the length
    // of the call only.
    table.updateNoAd(remainingOf(snapshot).data());
    if (!table.buildTable()) {
        data->reconnectRestoring = false;
        MyLog("initWithReconnection", "end bRet = ", 0);
        return false;
    }
    // Needs the built table: it lays out cards and sets the turn clock, which is skipped if there
    // is none.
    restorePlay(table, snapshot);
    table.addChatEntry();
    table.updateGameInTaskState();
    table.setGameState(snapshot.state(), true);

    Global::playMusic("sound/public/background2.ogg", true);
    table.schedule(&GameRunning::updateTime, 1);
    table.schedule(&GameRunning::tableUpdate, GameRunning::kTick);
    table.setTouchEnabled(true);
    table.setKeypadEnabled(true);
    data->reconnectRestoring = false;
    MyLog("initWithReconnection", "end bRet = ", 1);
    return true;
}

void TableRebuild::rebuildTable(const S_PDK_VIEWUSERINFOFORBREAK& snapshot) {
    gameData* data = game();
    GameRunning* table = GameRunning::running();
    // The seats go with their widgets; then the players and the clocks as for a new table.
    for (engine::Ref* object : *data->players) {
        // The list still owns the walk here, so the loop removes widgets only; the seats
        // themselves go after it.
        auto* player = static_cast<playerInfo*>(object);
        if (table) {
            table->removeSeatWidgets(player);
        } else if (player->seatNode) {
            player->seatNode->removeFromParent();
        }
    }
    if (table) {
        table->removeAllSeats();
    } else {
        data->players->removeAllObjects();
        // Cleared together with the list, so that it does not point to a player who is no longer
        // seated.
        data->ownPlayer = nullptr;
    }
    PostLoginFlow::prepareFromSnapshot(snapshot);
    data->handRound = ServerNumbers::clampedTo<int>(snapshot.round());
    data->firstTurnTime = ServerNumbers::clampedTo<int>(snapshot.frist_card_time());
    // Without a running table only the shared data is brought up to date; the rest concerns
    // widgets and table fields.
    if (!table) return;
    table->addUserUI(nullptr);
    for (const int tag : {GameRunning::kTrusteeMenu, GameRunning::kTrusteeShade, GameRunning::kPlayMenu,
                          GameRunning::kPrepareMenu}) {
        table->removeChildByTag(tag);
    }
    table->odds_ = static_cast<int>(std::min<unsigned>(snapshot.double_coin(), 99));
    table->updateOddsLabel();
    // The layer is reused, and restorePlay assigns this flag only when the own seat has the turn
    // in the play state. A true left from before the reconnection would otherwise survive.
    table->canPlay_ = false;
    table->passCount_ = 0;
    restorePlay(*table, snapshot);
    table->updateNoAd(remainingOf(snapshot).data());
    table->cardCounter_.refresh();
    table->setGameState(snapshot.state(), true);
}

void TableRebuild::restorePlay(GameRunning& table, const S_PDK_VIEWUSERINFOFORBREAK& snapshot) {
    gameData* data = game();
    playerInfo* self = data->ownPlayer;
    if (self) self->hand = cardsFromWire(snapshot.cbcarddata(), snapshot.cardnum());
    table.layOutOwnHand();
    const PokerList desk = cardsFromWire(snapshot.deskcbcarddata(), snapshot.deskcardnum());
    // Set before the loop, because probeOwnPlay and the drawing of the last play depend on the
    // desk.
    table.setDesk(desk);
    // Stays null when no other seat matches the desk's view id, for instance when the own play is
    // still on the desk; AIPlayCard reads null as a lead.
    table.deskPlayer_ = nullptr;
    // An id too large for int becomes the largest int instead of wrapping to a negative one.
    const int deskView = static_cast<int>(std::min<unsigned>(snapshot.play_view_id(), 0x7FFFFFFF));
    for (engine::Ref* object : *data->players) {
        auto* player = static_cast<playerInfo*>(object);
        if (player->state == p_s_play) {
            if (table.turnClock_) {
                table.turnClock_->setPosition(player);
                table.turnClock_->setCountDownTime(ServerNumbers::clampedTo<int>(snapshot.card_time()));
            }
            if (snapshot.state() == g_s_play && player == self) {
                if (deskView == self->view_id) {
                    // The own play still on the desk: the own seat leads again.
                    table.clearDesk();
                    if (engine::Node* played = GameRunning::playedNode(self)) played->removeAllChildren();
                    table.canPlay_ = true;
                } else {
                    table.canPlay_ = table.probeOwnPlay();
                }
                if (table.canPlay_) {
                    // The play state is in force just while the play buttons are added. Both
                    // callers set the final state through setGameState afterwards.
                    data->gameState = snapshot.state();
                    table.addPlayCardSprite();
                    data->gameState = g_s_none;
                }
            }
        }
        // The own seat is left out, as its desk play was handled above.
        if (!table.deskCards().empty() && player != self && player->view_id == deskView) {
            int key = 0;
            const CARDTYPE type = table.JudgeCardsType(table.deskCards(), key);
            table.playCardEffects(player, table.deskCards(), type, key);
            table.deskPlayer_ = player;
        }
    }
}
