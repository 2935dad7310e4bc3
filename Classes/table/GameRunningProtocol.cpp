// The back key, the dialog answers and the table protocol's answers.

#include "table/GameRunning.h"
#include "table/GameRunningHelpers.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "lobby/MainFaceNew.h"
#include "lobby/MainFaceNormal.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "shop/ChargeFirst.h"
#include "table/ChatPop.h"
#include "table/ExitLevel.h"
#include "table/GameOverLayer.h"
#include "tournament/PlaygroundManage.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/MessageTip.h"
#include "ted.pb.h"

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace gamerunning;

// --- back key and dialog answers

void GameRunning::keyBackClicked() {
    gameData* data = game();
    MyLog("keyBackClicked", "gameState", data->gameState.load());
    // One press undoes one thing: an open stand-up alert goes first, then the settings. The exit
    // question comes up when neither is open, so a second press on back closes that alert again.
    if (getChildByTag(kStandUpAlert)) {
        removeChildByTag(kStandUpAlert);
        return;
    }
    if (getChildByTag(kSettings)) {
        removeChildByTag(kSettings);
        return;
    }
    const int state = data->gameState.load();
    // The states from deal to waitOver count as a running hand, and leaving then goes through the
    // exit prompt. The comparison relies on the order of the state constants.
    if (state >= g_s_deal && state <= g_s_waitOver) {
        if (ExitLevel* prompt = ExitLevel::create(this)) {
            // Keeps this layer from answering the back key while the prompt is up, which would
            // stack a second one on it.
            setKeypadEnabled(false);
            prompt->setAnchorPoint(engine::Vec2(0, 0));
            addChild(prompt, 107);
        }
        return;
    }
    // In a tournament the alert merely informs: it has no delegate, and its tag -1 leads to no
    // action. Otherwise it reports to this layer, and its confirmation arrives in
    // touchInSureButton as kStandUpAlert.
    Alert* alert = data->inTournament ? Alert::createMessage("比赛还没结束，暂时不能退出。", -1, nullptr)
                                      : Alert::createMessage("返回大厅？", kStandUpAlert, this, true);
    if (alert) addChild(alert, 0, data->inTournament ? -1 : kStandUpAlert);
}

void GameRunning::leaveTo(engine::Scene* scene) {
    platform::Analytics::endTimedEvent("gametohall", "GameRunning");
    Global::playMusic("sound/public/background.ogg", true);
    // The seats are taken down while this layer is still the running one, before the director is
    // given the next scene.
    removeAllSeats();
    engine::Director::getInstance()->replaceScene(scene);
}

void GameRunning::openRoomPage(bool idleAlert) {
    engine::Scene* page = engine::Scene::create();
    MainFaceNormal* rooms = MainFaceNormal::create();
    if (rooms) {
        page->addChild(rooms);
        // Two ways of being sent out: after idling the room page explains why, otherwise it is
        // told which room the player came from.
        if (idleAlert) {
            rooms->showAlert("您长时间没有开始,系统已请您离开,点确定继续游戏");
        } else {
            rooms->gameNoMoneyBack(game()->room_id);
        }
    }
    leaveTo(page);
}

void GameRunning::touchInSureButton(int tag) {
    gameData* data = game();
    switch (tag) {
        case 1:
            // The server is told of the departure when there is one and the own seat names a room
            // within the range; the program ends in either case.
            if (!data->standAlone && own() && own()->room_id >= 1 && own()->room_id <= 110) {
                Req_S_PDK_HOME_USEREXIT exit;
                exit.set_room_id(static_cast<E_GAME_ROOM>(own()->room_id));
                exit.set_table_id(static_cast<unsigned>(own()->table_id));
                exit.set_view_id(static_cast<unsigned>(own()->view_id));
                sendGame(SubCmd::LeaveTable, exit);
            }
            platform::Analytics::end();
            engine::Director::getInstance()->end();
            break;
        case kStandUpAlert:
            if (!data->standAlone && own()) {
                // With a server this merely sends the request; answerStandUp changes the scene
                // when the answer arrives. The else branch has no answer to wait for and clears
                // the seats at once.
                sendStandUp();
                freePrepareTimer();
            } else {
                zeroHeadImages();
                removeAllSeats();
            }
            break;
        case 3:
            zeroHeadImages();
            removeAllSeats();
            ChargeFirst::setEntryType(1);
            engine::Director::getInstance()->replaceScene(ChargeFirst::scene2());
            break;
        // The trustee question has two outcomes: confirming stands up, and touchInCanleButton sits
        // down again and redraws the table.
        case kTrusteeMenu: sendStandUp(); break;
        default: alertCallBack(tag); break;
    }
}

void GameRunning::touchInCanleButton(int tag) {
    if (tag != kTrusteeMenu) return;
    if (!game()->standAlone) sendSitDownAgain();
    refreshUI();
}

void GameRunning::alertCallBack(int tag) {
    // While a modal layer is open, answers from dialogs below it are ignored.
    if (getChildByTag(kModal)) return;
    MyLog("menuCallback", "tag =", tag);
    if (tag == kWelcome) {
        if (!own()) return;
        pressButton(kWelcome);
    } else if (tag == kGiftSure) {
        pressButton(kGiftSure);
    } else if (tag == kNotice) {
        removeChildByTag(kNotice);
    }
}

// --- protocol

void GameRunning::NetInfoCallBack(engine::Ref* object) {
    // Sends each frame to its answer method by message type. The methods get the notice and parse
    // it themselves; the chat takes the raw frame. A type without a case is logged and dropped.
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    MyLog("NetInfoCallBack", "start", 0);
    MyLog("NetInfoCallBack", "info2.op=", frame.m_type);
    switch (frame.m_type) {
        case SubCmd::TableChat: ChatPop::chatMessageCallback(frame); break;
        case SubCmd::Ready: answerReady(object); break;
        case SubCmd::DealtHand: answerDeal(object); break;
        case SubCmd::HandStart: answerHandStart(object); break;
        case SubCmd::DoubleCoin: answerDouble(object); break;
        case SubCmd::PlayCards: answerPlay(object); break;
        case SubCmd::HandResult: answerHandResult(object); break;
        case SubCmd::Trusteeship: answerTrusteeship(object); break;
        case SubCmd::SeatOffline: answerOffline(object); break;
        case SubCmd::SeatReconnected: answerReconnected(object); break;
        case SubCmd::SitDown: answerSeating(object); break;
        case SubCmd::StandUp: answerStandUp(object); break;
        case SubCmd::LeaveTable: answerSeatLeft(object); break;
        case SubCmd::ChangedTable: answerChangedTable(object); break;
        case SubCmd::SeatStoodUp: answerSeatStoodUp(object); break;
        case SubCmd::IdleStandUp: answerIdleStandUp(object); break;
        case SubCmd::BombPayments: answerBomb(object); break;
        case SubCmd::CardCounter: answerCardCounter(object); break;
        case SubCmd::TimeCoin: answerTimeCoin(object); break;
        case SubCmd::BankruptcyRelief: answerRelief(object); break;
        case SubCmd::TableTaskGet: answerTaskGet(object); break;
        case SubCmd::SendGift: answerGift(object); break;
        case SubCmd::AddFriend: answerAddFriend(object); break;
        default: break;
    }
    MyLog("NetInfoCallBack", "end", 0);
}

void GameRunning::answerReady(engine::Ref* object) {
    Ans_S_PDK_CREATEALREADY answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    const int view = static_cast<int>(answer.view_id());
    playerInfo* self = own();
    // The countdown belongs to the own player, so another seat getting ready must not reset the
    // time box.
    if (self && self->view_id == view) {
        MyLog("CMD_PLAY_PDK_SERVER_CREATEALREADY", "info.count_down()", ServerNumbers::clampedTo<int>(answer.count_down()));
        game()->timeBoxCounted = ServerNumbers::clampedTo<int>(answer.count_down());
        chageiTimeOutCoin(game()->timeBoxCounted);
    }
    for (engine::Ref* entry : *game()->players) {
        auto* player = static_cast<playerInfo*>(entry);
        // A seat already marked as ready is passed over, so a repeated answer does not show the
        // tip again.
        if (player->view_id != view || player->state == p_s_prepare) continue;
        player->state = p_s_prepare;
        addMessageTip(player, 1, TIP_PREPARE);
        if (player == self) {
            chagePrepareButton();
            freePrepareTimer();
            removeChildByTag(kSign);
        }
        break;
    }
}

void GameRunning::answerDeal(engine::Ref* object) {
    Ans_S_PDK_USERCARDINFO answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    playerInfo* self = own();
    if (!self) {
        BSDSocketTest::GetSocketInstanceEND();
        return;
    }
    gameData* data = game();
    if (data->gameState.load() != g_s_deal) setGameState(g_s_deal);
    data->waitTime = static_cast<float>(answer.wait_time());
    data->firstTurnTime = ServerNumbers::clampedTo<int>(answer.frist_card_time());
    // Also fills the queue for dealing; dealtCards_ below keeps a second copy.
    dealQueue_ = cardsFromWire(answer.cbcarddata(), answer.cardnum());
    // An answer without cards leaves the hand and its sprites alone, but its times and the card
    // counts still apply.
    if (answer.cardnum() != 0 && answer.cbcarddata_size() != 0) {
        if (!self->hand.empty()) MyLog("deal poker error pokerArray.size() > 0", "size =", static_cast<int>(self->hand.size()));
        // Replaces the hand instead of adding to it, so cards left from before cannot mix with the
        // new ones. The sprites go with them.
        self->hand = dealQueue_;
        handNode_->removeAllChildren();
    }
    dealtCards_ = dealQueue_;
    rundPokerData();
    // Every seat starts with 16 cards, since three hands share a deck of 48.
    for (engine::Ref* entry : *data->players) static_cast<playerInfo*>(entry)->pokerNum = 16;
    data->turnTime = ServerNumbers::clampedTo<int>(answer.card_time());
}

void GameRunning::answerHandStart(engine::Ref* object) {
    S_PDK_DOINITGAME answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    game()->handRound = ServerNumbers::clampedTo<int>(answer.round());
    for (engine::Ref* entry : *game()->players) {
        auto* player = static_cast<playerInfo*>(entry);
        // The seat named in the answer opens the hand; the others wait.
        player->state = player->view_id == static_cast<int>(answer.view_id()) ? p_s_play : p_s_wait;
    }
    // Both flags are set before the state changes, so that whatever setGameState starts already
    // sees them.
    firstTurn_ = true;
    playStarted_ = true;
    setGameState(g_s_play);
}

void GameRunning::answerDouble(engine::Ref* object) {
    Ans_S_PDK_DOUBLE_COIN answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    const int view = static_cast<int>(answer.view_id());
    const int value = answer.double_coin();
    playerInfo* seat = nullptr;
    for (engine::Ref* entry : *game()->players) {
        auto* player = static_cast<playerInfo*>(entry);
        // The own seat is left out, so for the own answer seat stays null and the method ends
        // after the clean-up below, without tip or sound.
        if (player != own() && player->view_id == view) {
            seat = player;
            break;
        }
    }
    // These values end the doubling: no one needs to answer any more, so all clocks and the menu
    // go, not just those of one seat.
    if (value == 8 || (value == 4 && own() && own()->room_id == 1)) {
        for (int i = 0; i < kSeats; ++i) removeChildByTag(kSeatClock + i);
        removeChildByTag(kDoubleMenu);
    }
    if (!seat) return;
    removeChildByTag(kSeatClock + view);
    const char* voice = nullptr;
    switch (value) {
        case 0:
            addMessageTip(seat, 1, TIP_NO_DOUBLE);
            Global::playEffect("sound/woman/nodouble.ogg");
            // Declining leaves the odds as they are, so this case returns before they are worked
            // out.
            return;
        case 2: addMessageTip(seat, 1, TIP_DOUBLE2); voice = "sound/woman/2double.ogg"; break;
        case 4: addMessageTip(seat, 1, TIP_DOUBLE4); voice = "sound/woman/4double.ogg"; break;
        case 8: addMessageTip(seat, 1, TIP_DOUBLE8); voice = "sound/woman/8double.ogg"; break;
        default: break;  // another value: no tip and no voice, the odds as for any doubling
    }
    // The odds never fall: with 4 in force an answer of 2 leaves 4, an answer of 8 raises them to
    // 8. The 1 is the lower limit.
    odds_ = std::max({odds_, value, 1});
    seat->bidValue = odds_;
    updateDoubleSprite();
    updateOddsLabel();
    if (voice) Global::playEffect(voice);
    Global::playEffect("sound/public/double.ogg");
}

void GameRunning::answerPlay(engine::Ref* object) {
    Ans_S_PDK_POPCARDINFO answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    gameData* data = game();
    data->handRound = ServerNumbers::clampedTo<int>(answer.round());
    // While the table is being restored after a reconnect, just the round number is taken over.
    if (data->reconnectRestoring) return;
    // No cards left means the hand is decided; the table then waits for answerHandResult instead
    // of going on with play.
    if (answer.rest_card_num() == 0) {
        setGameState(g_s_waitOver);
    } else if (data->gameState.load() != g_s_play) {
        setGameState(g_s_play);
    }
    const int view = static_cast<int>(answer.view_id());
    playerInfo* self = own();
    const bool ownSeat = self && self->view_id == view;
    // For the own seat the rest is needed only after a timeout, when the play did not come from
    // the player. A play that was not allowed stops here for any seat and is reported. The state
    // change above has been made by then.
    if ((ownSeat && answer.istimeout() == 0) || answer.isallow() == 0) {
        if (answer.isallow() == 0) toast("非法牌型");
        return;
    }
    playerInfo* seat = validView(view) ? seatByView(view) : nullptr;
    if (!seat) return;
    for (_Poker& card : seat->hand) card.selected = false;
    // The answer lists the cards the seat still holds. Taking that list whole keeps the own hand
    // equal to the server's, whatever was removed here.
    auto replaceOwnHand = [&] {
        seat->hand = cardsFromWire(answer.nooutcard_cbdata(), answer.nooutcard_num());
        layOutOwnHand();
    };
    // Done before the test for a pass, so that the own hand is also corrected when no card was
    // played.
    if (seat == self) replaceOwnHand();
    // An empty play is a pass; desk and card counter stay as they were.
    if (answer.cardnum() == 0 || answer.cbcarddata_size() == 0) {
        passTurn(seat);
        return;
    }
    // A real play starts the count of passes afresh.
    passCount_ = 0;
    seat->pokerNum = answer.rest_card_num();
    updatePokerNum();
    const PokerList cards = cardsFromWire(answer.cbcarddata(), answer.cardnum());
    cardCounter_.count(cards);
    cardCounter_.refresh();
    int key = 0;
    // Also fills key, which playCardEffects needs to tell the triple from the cards carried with
    // it.
    const CARDTYPE type = JudgeCardsType(cards, key);
    playCardEffects(seat, cards, type, key);
    // playCardEffects takes the played cards out of the hand, so the server's list is put in place
    // once more and the row closed up.
    if (seat == self) replaceOwnHand();
    // The desk and its owner are set before the turn moves on, since the next player has to beat
    // this play.
    setDesk(cards);
    deskPlayer_ = seat;
    setNextPlayerToPlay(seat);
    if (seat->pokerNum == 1) Global::playEffect("sound/woman/1alarm.ogg");
}

void GameRunning::answerHandResult(engine::Ref* object) {
    S_PDK_POPOVERINFO answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    gameData* data = game();
    GameOverLayer::clearRows();
    // The rows are indexed by the entry number, so the count is capped at the three seats of a
    // table.
    const int entries = std::min(answer.alluser_size(), kSeats);
    for (int i = 0; i < entries; ++i) {
        const S_PDK_USER_PLAY_INFO2& entry = answer.alluser(i);
        playerInfo* seat = seatByUser(static_cast<int>(entry.user_id()));
        if (seat) {
            // The login record keeps its own coin count and must follow the seat, or the lobby
            // would show the old amount.
            if (seat == own()) ownLoginInfo().coin = entry.coins();
            seat->coins = entry.coins();
            seat->position_id = static_cast<std::uint8_t>(Global::GetUserPosition(entry.coins()));
            seat->score = entry.score();
            GameOverLayer::Row& row = GameOverLayer::gameOverData[static_cast<std::size_t>(i)];
            row.userId = seat->user_id;
            row.coins = entry.coins();
            row.amount = entry.get_coin();
            row.multiple = data->handMultiple;
            row.cardsLeft = static_cast<int>(entry.rest_card());
            row.bombs = entry.bombnum();
            row.nickname = seat->nickname;
            // The seat that ran out of cards has won. pokerNum still holds the count from the last
            // play; the hand filled below from the answer does not change it.
            if (seat->pokerNum == 0) {
                ++seat->win;
            } else {
                ++seat->fail;
            }
            // The cards left over become known at this point, for the other seats as well.
            seat->hand = cardsFromWire(entry.cbcarddata(), entry.rest_card());
            removeChildByTag(kPlayMenu);
            if (entry.is_kill() != 0) {
                if (seat == own()) {
                    // Just the reasons 1 to 3 are kept for the own seat. Another seat is merely
                    // marked to leave, so it stays visible while the result is shown.
                    if (entry.is_kill() <= 3) leaveReason_ = static_cast<int>(entry.is_kill());
                } else {
                    seat->leaveAfterHand = true;
                }
            }
        }
        engine::log("card num = %d", static_cast<int>(entry.rest_card()));
    }
    if (data->inTournament && own()) {
        char text[48];
        std::snprintf(text, sizeof text, "当前的分数%d", own()->score);
        if (tournamentScoreLabel_) tournamentScoreLabel_->setString(Util::a2u(text));
        // addPromptInfo reads the score from here for the banner of the next round.
        PlaygroundManage::sharedPlayGroundManage()->integral = own()->score;
    }
    // Comes last, so that the over state finds rows, coins and scores already filled in.
    setGameState(g_s_over);
}

void GameRunning::answerOffline(engine::Ref* object) {
    S_PDK_USEROFFLINE answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    const int view = static_cast<int>(answer.view_id());
    if (!validView(view) || (own() && own()->view_id == view)) return;
    playerInfo* seat = seatByView(view);
    if (!seat) return;
    const int state = game()->gameState.load();
    // Outside a running hand the seat is simply freed. During a hand it has to stay, as its cards
    // are still in play, so it is marked offline and played by trusteeship until answerReconnected
    // takes both marks back.
    if (state < g_s_deal || state > g_s_waitOver) {
        removeSeat(seat);
        return;
    }
    seat->isOffLine = true;
    seat->isTrusteeship = true;
    chageHeadImageToTrusteeshipImage(seat);
    addOffLineImage(seat);
}

void GameRunning::answerReconnected(engine::Ref* object) {
    S_PDK_RECONNECTUSER answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    playerInfo* seat = seatByView(static_cast<int>(answer.view_id()));
    if (!seat) return;
    seat->isOffLine = false;
    // Takes off the offline mark by its tag; a seat without a panel has none.
    if (seat->seatNode) seat->seatNode->removeChildByTag(kHeadOfflineMark);
    seat->isTrusteeship = false;
    chageHeadImageToTrusteeshipImage(seat);
}

void GameRunning::answerSeating(engine::Ref* object) {
    Ans_S_PDK_HOME_USERDOWN answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    takeSeating(answer);
    // The own entry first, wherever the answer lists it: the other panels are placed from its seat.
    const int selfId = NetDataManagement::shareDateMange()->selfUserId;
    std::vector<const S_PDK_USER_INFO*> entries;
    // The pointers refer to entries inside answer, which lives until the method ends.
    for (const S_PDK_USER_INFO& entry : answer.user_info()) entries.push_back(&entry);
    // Stable, so the other entries keep the order of the answer behind the own one.
    std::stable_partition(entries.begin(), entries.end(),
                          [selfId](const S_PDK_USER_INFO* entry) { return static_cast<int>(entry->user_id()) == selfId; });
    for (const S_PDK_USER_INFO* listed : entries) {
        const S_PDK_USER_INFO& entry = *listed;
        if (!validView(static_cast<int>(entry.view_id()))) continue;
        playerInfo* seated = seatByUser(entry.user_id());
        // A player who already has a panel is left alone, so a repeated answer does not seat
        // anyone twice.
        if (seated && seated->seatNode) continue;
        // The own record can exist without a panel. It is then filled from the entry and given
        // one, rather than being created a second time.
        if (seated && seated == own()) {
            seated->sex = static_cast<int>(entry.sex());
            seated->room_id = entry.room_id();
            seated->table_id = static_cast<int>(entry.table_id());
            seated->view_id = static_cast<int>(entry.view_id());
            seated->nickname = entry.user_name();
            addUserUI(seated);
            setGameState(g_s_prepare);
            continue;
        }
        if (seated) continue;
        playerInfo* player = Global::initPlayer(entry);
        if (!player) continue;
        addUserUI(player);
        // The own player may be new as well; the table enters the prepare state once that panel
        // stands.
        if (player == own()) setGameState(g_s_prepare);
    }
}

void GameRunning::answerStandUp(engine::Ref* object) {
    Ans_S_CmdResult answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer) || answer.iresult() != 0) return;
    // Saved before the branches below, since leaving or redrawing removes the seat that holds the
    // number.
    if (own()) ownLoginInfo().coin = own()->coins;
    zeroHeadImages();
    // The reasons are tested in order of weight: idling, then coins outside the room's range, then
    // a plain departure to the lobby. A change of table comes last and is the one case that stays
    // in this scene.
    if (idleKicked_) {
        openRoomPage(true);
    } else if (outOfRange_) {
        openRoomPage(false);
    } else if (!changingTable_) {
        leaveTo(MainFaceNew::createScene());
    } else {
        // Cleared before sitting down again, so that the next stand-up counts as a real departure.
        changingTable_ = false;
        sendSitDownAgain();
        refreshUI();
    }
}

void GameRunning::answerSeatLeft(engine::Ref* object) {
    Ans_S_PDK_HOME_USEREXIT answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    removeSeat(seatByView(static_cast<int>(answer.view_id())));
}

void GameRunning::answerChangedTable(engine::Ref* object) {
    Ans_S_PDK_HOME_CHANGETABLE answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    const int view = static_cast<int>(answer.view_id());
    // Another player's change merely frees that seat. For the own seat, or when there is none, the
    // table is cleared and a new place requested.
    if (own() && own()->view_id != view) {
        removeSeat(seatByView(view));
        return;
    }
    MyLog("CMD_PDK_HOME_SERVER_CHANGETABLE", "", view);
    zeroHeadImages();
    if (!game()->standAlone) sendSitDownAgain();
    refreshUI();
}

void GameRunning::answerSeatStoodUp(engine::Ref* object) {
    Ans_S_PDK_HOME_USERUP answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    const int view = static_cast<int>(answer.view_id());
    if (own() && own()->view_id == view) {
        MyLog("CMD_PDK_HOME_SERVER_OTHER_USERUP player is self exit", "", view);
        // The coins are saved first, because the loop below removes the own seat along with the
        // others.
        ownLoginInfo().coin = own()->coins;
        zeroHeadImages();
        while (game()->players->count() > 0) removeSeat(static_cast<playerInfo*>(game()->players->lastObject()));
        return;
    }
    removeSeat(seatByView(view));
}

void GameRunning::answerIdleStandUp(engine::Ref* object) {
    Ans_S_CmdResult answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer) || answer.iresult() != 0) return;
    // Same order as in answerStandUp: openRoomPage removes the seats, so the coins are saved
    // before it.
    if (own()) ownLoginInfo().coin = own()->coins;
    zeroHeadImages();
    openRoomPage(true);
}
