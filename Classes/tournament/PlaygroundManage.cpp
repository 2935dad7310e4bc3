/*
 * Receives the server's tournament messages and turns them into stored match state and into panels
 * on the screen. A single instance observes the network notification, and NetInfoCallBack passes
 * each frame to a handler chosen by its type. A handler gives up when its frame does not parse,
 * before it changes anything; otherwise it stores the new values first and then opens, refreshes
 * or removes panels. The views are reached through their static pointers, where null means that
 * the view is not open. A panel that arrives while no list is open gets a new list scene beneath
 * it.
 */
#include "tournament/PlaygroundManage.h"

#include "core/MyLog.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "lobby/GlobalRadio.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "social/NetTask.h"
#include "table/GameRunning.h"
#include "table/Loading.h"
#include "tournament/ApplyLayer.h"
#include "tournament/ClosingLayer.h"
#include "tournament/PlaygroundLayer.h"
#include "tournament/PlaygroundRank.h"
#include "tournament/TournamentWidgets.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "ted.pb.h"

#include <algorithm>
#include <new>

namespace {

constexpr const char* kLogTag = "PlaygroundManage info2.op=";
// Written to the game data when a match starts, since the start notice is not read for a stake.
constexpr int kTournamentBaseStake = 100;
constexpr float kFadeSeconds = 0.3f;
constexpr float kTaskSlideSeconds = 0.5f;
constexpr int kAlreadySignedUp = 10107;

PlaygroundManage* instance = nullptr;

// Compares user ids in a linear search. The cast relies on the players array holding nothing but
// playerInfo objects.
bool isSeated(int userId) {
    for (engine::Ref* object : *gameData::sharedGameData()->players) {
        if (static_cast<playerInfo*>(object)->user_id == userId) return true;
    }
    return false;
}

// The table is recognised by its tag among the direct children of the current scene, so a table
// nested deeper would not be found.
bool tableOnStage() {
    engine::Scene* scene = TournamentWidgets::currentScene();
    return scene && scene->getChildByTag(GameRunning::kTag);
}

// Accepting null lets callers pass a panel's static pointer without testing whether the panel is
// open.
void removeNode(engine::Node* node) {
    if (node) node->removeFromParent();
}

}  // namespace

// The instance is never autoreleased: the reference from new is the one that endPlayGroundManage
// gives up. A failed attempt is not remembered, so the next call tries again.
PlaygroundManage* PlaygroundManage::sharedPlayGroundManage() {
    if (instance) return instance;
    auto* manager = new (std::nothrow) PlaygroundManage();
    if (manager && manager->init()) {
        instance = manager;
        return instance;
    }
    delete manager;
    return nullptr;
}

// Unlike sharedPlayGroundManage this never creates the manager; it gives null before the first use
// and after the end.
PlaygroundManage* PlaygroundManage::existing() { return instance; }

void PlaygroundManage::endPlayGroundManage() {
    if (!instance) return;
    PlaygroundManage* manager = instance;
    // Cleared before the release, so anything that runs during destruction finds no instance
    // instead of a dying one.
    instance = nullptr;
    manager->release();
}

bool PlaygroundManage::init() {
    if (!Layer::init()) return false;
    // Must stay paired with the removal in the destructor, or a later frame could be delivered to
    // a destroyed manager.
    engine::NotificationCenter::getInstance()->addObserver(this, &PlaygroundManage::NetInfoCallBack,
                                                           TreatyAnalysis::kNotification);
    return true;
}

PlaygroundManage::~PlaygroundManage() {
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
}

// The default branch has to stay quiet for unknown types: only codes that the command table counts
// as tournament errors lead to an alert, and other frames pass without effect.
void PlaygroundManage::NetInfoCallBack(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    MyLog(kLogTag, "start", frame.m_type);
    switch (frame.m_type) {
    case SubCmd::MatchList: answerMatchList(frame); break;
    case SubCmd::MatchApplyInfo: answerApplyState(frame); break;
    case SubCmd::MatchResult: answerStandUp(frame); break;
    case SubCmd::MatchApply: answerApply(frame); break;
    case SubCmd::MatchCancel: answerCancel(frame); break;
    case SubCmd::MatchRank: answerStandings(frame); break;
    case SubCmd::MatchApplyCount: answerApplyCount(frame); break;
    case SubCmd::MatchUserWin: {
        QZMatchProto::NodifyUserWin notice;
        // The notice is parsed only as a check on the frame. None of its fields are read, so rank
        // keeps the value stored earlier.
        if (ReceivedMessage::parse(frame, notice)) showClosing(ClosingLayer::kResult);
        break;
    }
    case SubCmd::MatchOver: answerMatchOver(frame); break;
    case SubCmd::MatchStart: answerMatchStart(frame); break;
    case SubCmd::MatchUserFall: answerFall(frame); break;
    case SubCmd::MatchWait: answerWait(frame); break;
    case SubCmd::SitDown: answerSeating(frame); break;
    case SubCmd::TaskCheck: answerTaskCheck(frame); break;
    case SubCmd::OnlineCount: answerOnline(frame); break;
    default:
        if (CommandTable::isTournamentError(frame.m_type)) showError(frame.m_type);
        break;
    }
    MyLog(kLogTag, "end", frame.m_type);
}

void PlaygroundManage::answerMatchList(const MsgBuffer& frame) {
    QZMatchProto::Ans_S_GET_MATCH_INFO answer;
    if (!ReceivedMessage::parse(frame, answer)) return;
    // Stored even when no list is open. Tiles are built only while the spinner is showing, so a
    // later answer replaces the data under a finished grid without rebuilding it.
    matchInfo = answer;
    PlaygroundLayer* list = PlaygroundLayer::pPlaygroundLayer;
    if (list && list->isLoading()) list->buildTiles();
}

void PlaygroundManage::answerApplyState(const MsgBuffer& frame) {
    QZMatchProto::Ans_S_GET_APPLY_MATCH_INFO answer;
    if (!ReceivedMessage::parse(frame, answer)) return;
    applyCount = answer.apply_count();
    matchId = answer.match_id();
    // With the list and its sign-up panel both open, only the stored numbers change; going on
    // would stack a second panel on the first.
    if (PlaygroundLayer::pPlaygroundLayer && ApplyLayer::pApplyLayer) return;
    openApplyPanel(answer.is_apply() != 0);
}

void PlaygroundManage::openApplyPanel(bool signedUp) {
    // Must be read before PlaygroundLayer::scene() runs, because building a list sets the pointer.
    // Read afterwards it would be false, and the new scene would never be shown.
    const bool newList = PlaygroundLayer::pPlaygroundLayer == nullptr;
    engine::Scene* scene = newList ? PlaygroundLayer::scene() : TournamentWidgets::currentScene();
    ApplyLayer* panel = ApplyLayer::create();
    if (scene == nullptr || panel == nullptr) return;
    if (signedUp) panel->update_button();
    scene->addChild(panel);
    panel->update_apply_count(applyCount);
    // The panel is already in the new scene at this point, so both appear together.
    if (newList) engine::Director::getInstance()->replaceScene(scene);
}

void PlaygroundManage::answerStandUp(const MsgBuffer& frame) {
    Ans_S_CmdResult answer;
    if (!ReceivedMessage::parse(frame, answer, &Ans_S_CmdResult::has_iresult)) return;
    // A result other than 0 leaves the sign-up panel open.
    if (answer.iresult() == 0) removeNode(ApplyLayer::pApplyLayer);
}

// Applies the chosen match's entry cost to the player's own counters: -1 takes it away after a
// sign-up, +1 gives it back after a cancellation. Both callers wait for the server's answer, so a
// request alone moves nothing.
void PlaygroundManage::moveEntryCost(int sign) {
    const QZMatchProto::MatchInfo* match = chosenMatch();
    if (match == nullptr) {
        MyLog("PlaygroundManage", "no chosen match in the list, selectIndex =", selectIndex);
        return;
    }
    // The cost is wrapped as an Award because the goods helpers work on that type. A cost of type
    // 1 and 5000 with sign -1 becomes an award of 5000 handed to subGoodsType.
    QZMatchProto::Award cost;
    cost.set_type(match->cost_type());
    cost.set_count(match->cost());
    // The sign picks which helper runs, and only that one is called. A return of 0 counts as
    // failure; it is logged, and the coin label is refreshed all the same.
    if (sign < 0 ? Global::subGoodsType(cost) == 0 : Global::addGoodsType(cost) == 0) {
        MyLog(sign < 0 ? " sub prop error" : " add prop error", "matchinfo.cost_type() = ",
              ServerNumbers::clampedTo<int>(match->cost_type()));
    }
    if (PlaygroundLayer::pPlaygroundLayer) PlaygroundLayer::pPlaygroundLayer->updateMoneyUI();
}

void PlaygroundManage::answerApply(const MsgBuffer& frame) {
    QZMatchProto::Ans_S_USER_APPLY_INFO answer;
    if (!ReceivedMessage::parse(frame, answer)) return;
    applyCount = answer.apply_count();
    if (ApplyLayer* panel = ApplyLayer::pApplyLayer) {
        panel->update_apply_count(applyCount);
        panel->update_button();
    }
    // Outside the panel check on purpose of order: the cost is taken even if the sign-up panel has
    // been closed before the answer arrives.
    moveEntryCost(-1);
}

void PlaygroundManage::answerCancel(const MsgBuffer& frame) {
    Ans_S_CmdResult answer;
    // Any result but 0 means the sign-up still stands, so the panel stays and no cost is returned.
    if (!ReceivedMessage::parse(frame, answer, &Ans_S_CmdResult::has_iresult) || answer.iresult() != 0) return;
    removeNode(ApplyLayer::pApplyLayer);
    moveEntryCost(+1);
}

void PlaygroundManage::answerStandings(const MsgBuffer& frame) {
    QZMatchProto::Ans_S_GET_MATCH_RANK answer;
    if (!ReceivedMessage::parse(frame, answer)) return;
    // Standings belong to the waiting panel; an answer that comes after that panel has closed or
    // given way to another is dropped.
    if (!ClosingLayer::waitingPanelOpen()) return;
    // An open table of standings is replaced, not covered, since answerWait asks for new standings
    // while one is showing.
    removeNode(PlaygroundRank::pPlaygroundRank);
    engine::Scene* scene = TournamentWidgets::currentScene();
    PlaygroundRank* standings = PlaygroundRank::create(answer);
    if (scene && standings) scene->addChild(standings);
}

void PlaygroundManage::answerApplyCount(const MsgBuffer& frame) {
    QZMatchProto::NodifyUserApply notice;
    if (!ReceivedMessage::parse(frame, notice)) return;
    // Kept even without a panel, because showError passes the stored count on when it refreshes
    // the sign-up panel.
    applyCount = notice.apply_count();
    if (ApplyLayer::pApplyLayer) ApplyLayer::pApplyLayer->update_apply_count(applyCount);
}

void PlaygroundManage::answerMatchOver(const MsgBuffer& frame) {
    QZMatchProto::NodifyMatchOver notice;
    if (!ReceivedMessage::parse(frame, notice)) return;
    // Has to precede showClosing, since the result panel is put together for the player's rank
    // while it is being created.
    rank = notice.rank();
    showClosing(ClosingLayer::kResult);
    MyLog("PlaygroundManage", "GAME_MSG_NODIFY_MATCHOVER rank=", ServerNumbers::clampedTo<int>(rank));
}

void PlaygroundManage::answerMatchStart(const MsgBuffer& frame) {
    QZMatchProto::NodifyMatchStatrt notice;
    if (!ReceivedMessage::parse(frame, notice)) return;
    matchId = notice.match_id();
    roundNum = notice.round_num();
    juCount = notice.jucount();
    integral = notice.integral();
    // The shared game data must be ready before the loading scene leads on to the table: the
    // tournament flag and stake are set, and the player and widget pointers are cleared so that
    // nothing left from an earlier table is used.
    gameData* game = gameData::sharedGameData();
    game->standAlone = false;
    game->inTournament = true;
    game->roomBaseStake = kTournamentBaseStake;
    game->ownPlayer = nullptr;
    game->savedOwnPlayer.seatNode = nullptr;
    for (const std::size_t widget : {0u, 1u, 3u}) game->savedOwnPlayer.seatWidgets[widget] = nullptr;
    GlobalRadio::set_scene_flag(0);
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(kFadeSeconds, Loading::scene(Loading::kToTournamentTable)));
}

void PlaygroundManage::answerFall(const MsgBuffer& frame) {
    QZMatchProto::NodifyUserFall notice;
    if (!ReceivedMessage::parse(frame, notice)) return;
    rank = notice.rank();
    // The waiting panel goes first because pClosingLayer follows the newest panel; once the
    // elimination panel exists, the waiting one could no longer be reached through it.
    if (ClosingLayer::waitingPanelOpen()) ClosingLayer::pClosingLayer->removeFromParent();
    removeNode(PlaygroundRank::pPlaygroundRank);
    showClosing(ClosingLayer::kEliminated);
}

void PlaygroundManage::answerWait(const MsgBuffer& frame) {
    QZMatchProto::MatchWaitInfo notice;
    if (!ReceivedMessage::parse(frame, notice)) return;
    rank = notice.match_rank();
    integral = notice.integral();
    remainTable = notice.remain_table();
    // No list means that the player comes from somewhere else, such as the table, so showClosing
    // has to bring a new list scene along with the panel.
    if (PlaygroundLayer::pPlaygroundLayer == nullptr) {
        showClosing(ClosingLayer::kWaiting);
        return;
    }
    if (ClosingLayer::waitingPanelOpen()) {
        // Refreshed in place, so repeated notices do not pile up waiting panels.
        ClosingLayer::pClosingLayer->updateWaitUI();
    } else {
        showClosing(ClosingLayer::kWaiting);
    }
    // Open standings are out of date once a new notice arrives. The request leads to
    // answerStandings, which swaps the old panel for a new one.
    if (PlaygroundRank::pPlaygroundRank) {
        BSDSocketTest::sendMsg(SubCmd::MatchRank, CommandTable::requestMain(SubCmd::MatchRank), nullptr);
    }
}

void PlaygroundManage::showClosing(int type) {
    // Taken before the list scene is created, for the same reason as in openApplyPanel: creation
    // itself sets the pointer.
    const bool newList = PlaygroundLayer::pPlaygroundLayer == nullptr;
    engine::Scene* scene = newList ? PlaygroundLayer::scene() : TournamentWidgets::currentScene();
    ClosingLayer* panel = ClosingLayer::create(type);
    // If either part is missing the current scene stays in place.
    if (scene == nullptr || panel == nullptr) return;
    scene->addChild(panel);
    if (newList) engine::Director::getInstance()->replaceScene(scene);
}

void PlaygroundManage::answerSeating(const MsgBuffer& frame) {
    Ans_S_PDK_HOME_USERDOWN answer;
    if (!ReceivedMessage::parse(frame, answer, &Ans_S_PDK_HOME_USERDOWN::has_max_double)) return;
    gameData* game = gameData::sharedGameData();
    // The room's settings are taken over before the table check, so they are updated during a
    // change of table as well.
    game->maxDouble = answer.max_double();
    game->takeTimeBoxSteps(answer.time_coin());
    // The table seats its own players (it also handles a change of table).
    if (tableOnStage()) return;
    for (int i = 0; i < answer.user_info_size(); ++i) {
        const S_PDK_USER_INFO& entry = answer.user_info(i);
        MyLog("info.user_info().size()", "i = ", i);
        MyLog("info.user_info().size()", "info.user_info(i).user_id() = ", entry.user_id());
        // One record per user; seats outside 0-2 have no place at the table.
        if (entry.view_id() > 2 || isSeated(entry.user_id())) continue;
        Global::initPlayer(entry);
    }
}

// Completes the way back that PlaygroundLayer::menuCallback starts when the list was opened from
// the task screen.
void PlaygroundManage::answerTaskCheck(const MsgBuffer& frame) {
    Ans_S_ZJH_CLIENT_TASK_CHECK answer;
    if (!ReceivedMessage::parse(frame, answer, &Ans_S_ZJH_CLIENT_TASK_CHECK::has_task_result)) return;
    // Every page that asks for the task states builds the task screen from its own answer; the
    // manager does it only for the tournament list.
    if (PlaygroundLayer::pPlaygroundLayer == nullptr) return;
    GlobalRadio::set_scene_flag(0);
    engine::Director::getInstance()->replaceScene(
        engine::TransitionMoveInL::create(kTaskSlideSeconds, NetTask::scene(answer)));
}

void PlaygroundManage::answerOnline(const MsgBuffer& frame) {
    Ans_GAME_ONLINE answer;
    if (!ReceivedMessage::parse(frame, answer)) return;
    MyLog(" playgroundlayer CMD_S_HOME_SERVER_ONLINE start", "", 0);
    // Comes before the refresh, because the labels are rewritten from the stored counts and not
    // from the answer.
    NetGameHelp::storeOnlineCounts(answer);
    if (PlaygroundLayer::pPlaygroundLayer) PlaygroundLayer::pPlaygroundLayer->updateDetailOnline();
    MyLog(" playgroundlayer CMD_S_HOME_SERVER_ONLINE end", "", 0);
}

void PlaygroundManage::showError(int sub) {
    // The server already counts the player as signed up, so the open panel is brought into line
    // with that; the error text is still shown afterwards.
    if (sub == kAlreadySignedUp && ApplyLayer::pApplyLayer) {
        ApplyLayer::pApplyLayer->update_apply_count(applyCount);
        ApplyLayer::pApplyLayer->update_button();
    }
    const char* text = CommandTable::tournamentErrorText(sub);
    engine::Scene* scene = TournamentWidgets::currentScene();
    // A code without a text is passed over silently.
    if (text == nullptr || scene == nullptr) return;
    // Passing the manager as delegate is what links the alert's button to touchInSureButton.
    if (Alert* alert = Alert::createMessage(text, -1, this)) scene->addChild(alert, TournamentWidgets::kPopupZOrder);
}

// Confirming an error also closes the sign-up panel, whichever error it was; the argument is
// ignored.
void PlaygroundManage::touchInSureButton(int) { removeNode(ApplyLayer::pApplyLayer); }
