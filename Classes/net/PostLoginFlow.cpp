/*
 * Turns the parsed login answers into shared state, follow-up requests and a scene change.
 * answerLobby stores the online counts, then either enters the lobby or resumes a room, as the
 * path's fields direct. answerSnapshot rebuilds the running table or fills gameData and opens a
 * new one, and answerLoginDay books the reward. The state lives in the NetDataManagement, gameData
 * and Global objects, and screens are reached through SessionLinks callbacks that may be unset.
 */
#include "net/PostLoginFlow.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "core/databaseoperate.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/HeartbeatPacket.h"
#include "net/SessionLinks.h"
#include "widgets/Global.h"
#include "ted.pb.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kToRoomTable = 1;
constexpr float kFade = 0.3f;
constexpr const char* kMessageTable = "messagetable";

template <class F, class... Args>
void callLink(const F& link, Args&&... args) {
    // An unset link is skipped, so a step without a registered screen does nothing.
    if (link) link(std::forward<Args>(args)...);
}

// Replaces the running scene with the one a link built (nothing when the link is missing).
void replaceWith(engine::Scene* scene, bool fade) {
    // A null scene leaves the current one running, so callers may pass the result of a missing
    // link directly.
    if (scene == nullptr) {
        MyLog("PostLoginFlow", "no scene to enter", 0);
        return;
    }
    engine::Director::getInstance()->replaceScene(fade ? engine::TransitionFade::create(kFade, scene) : scene);
}

void sendMatchList() {
    BSDSocketTest::sendMsg(SubCmd::MatchList, CommandTable::requestMain(SubCmd::MatchList), nullptr);
}

unsigned ownUserId() {
    return static_cast<unsigned>(NetDataManagement::shareDateMange()->loginRecord.body.user_id);
}

}  // namespace

int PostLoginFlow::roomToResume(int reconnType, const char* logTag) {
    // Room 3 and room 105 come back unchanged; 50 lies between the two ranges, so it is logged and
    // becomes -1. Later code indexes arrays with the result and relies on this filter.
    const bool coinRoom = reconnType >= 0 && reconnType <= kLastCoinRoom;
    const bool tournament = reconnType >= kFirstTournamentRoom && reconnType <= kLastTournamentRoom;
    if (coinRoom || tournament) return reconnType;
    if (reconnType != kNoTable) MyLog(logTag, "reconn_type out of range, taken as -1:", reconnType);
    return kNoTable;
}

void PostLoginFlow::storeOnlineCounts(const Ans_S_LOGIN_LOBBY& answer) {
    auto* store = NetDataManagement::shareDateMange();
    std::int32_t total = 0;
    for (const OnlineInfo& room : answer.online_info()) {
        // The level comes from the server and indexes roomOnlineCount, so it is checked before the
        // write. A skipped room does not count towards the total either.
        if (room.ilevel() >= static_cast<unsigned>(_LOGININ_INFO::kRooms)) continue;
        const std::int32_t count = ServerNumbers::clampedTo<std::int32_t>(room.icount());
        store->roomOnlineCount[room.ilevel()] = count;
        total = ServerNumbers::saturatingAdd(total, count);
    }
    // Written once after the loop, so an answer without rooms sets the total to 0, while the
    // per-room counts it does not mention keep their former values.
    store->onlineTotal = total;
}

int PostLoginFlow::answerLobby(const Ans_S_LOGIN_LOBBY& answer, const LobbyPath& path) {
    MyLog(path.logTag, "reconn_type=", answer.reconn_type());
    const int room = roomToResume(answer.reconn_type(), path.logTag);
    storeOnlineCounts(answer);
    // Clear empties the table whether or not a room is resumed; ClearWithoutTable waits for
    // enterLobby, which runs only when there is none.
    if (path.messages == MessageTable::Clear) databaseoperate::deleteTheRecordlin(kMessageTable);
    if (room == kNoTable) {
        enterLobby(path);
    } else {
        resumeRoom(room, path);
    }
    return room;
}

void PostLoginFlow::enterLobby(const LobbyPath& path) {
    const SessionLinks& links = SessionLinks::get();
    auto* store = NetDataManagement::shareDateMange();
    if (path.lobbyOwnsRadio) callLink(links.setRadioSceneFlag, 1);
    if (path.messages == MessageTable::ClearWithoutTable) databaseoperate::deleteTheRecordlin(kMessageTable);
    if (path.resetsRunData) store->clearTheData();

    // This branch comes before the choice of lobby, so a new account sends the request and stays
    // on its scene. The heartbeat and log steps below still follow.
    if (path.newAccountTakesLoginDay && store->isNewAccount) {
        Req_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY request;
        request.set_user_id(ownUserId());
        BSDSocketTest::sendMsg(SubCmd::ContinueLoginDay, CommandTable::requestMain(SubCmd::ContinueLoginDay), &request);
        databaseoperate::deleteTheRecordlin(kMessageTable);
    } else if (path.lobby == Lobby::FromTableOnly) {
        // A reconnection can finish on any screen. Elsewhere than at a table or the waiting panel,
        // the player's scene is left alone and only the steps after this block run.
        const bool atTable = BSDSocketTest::tableOnStage.load() ||
                             (links.tournamentWaitingPanelOpen && links.tournamentWaitingPanelOpen());
        if (atTable) {
            // -1: the lobby built next keeps its broadcast panel when it leaves the stage.
            callLink(links.releaseRadioPanel);
            callLink(links.setRadioSceneFlag, -1);
            replaceWith(links.lobbyScene ? links.lobbyScene() : nullptr, false);
        }
    } else {
        replaceWith(links.lobbyScene ? links.lobbyScene() : nullptr, path.lobby == Lobby::Fade);
    }
    if (path.startsHeartbeat) HeartbeatPacket::startHeartbeatPacket();
    if (path.deletesLog) deleteLogFile();
}

void PostLoginFlow::resumeRoom(int room, const LobbyPath& path) {
    if (path.resume == Resume::Nothing) return;
    auto* game = gameData::sharedGameData();
    // The room is already known to be 0-4 or 100-110, so this one comparison separates the two
    // kinds.
    game->inTournament = room >= kFirstTournamentRoom;
    if (game->inTournament) {
        game->roomBaseStake = kTournamentBaseStake;
        // Tournament rooms are passed on as an index from 0: room 103 gives 3.
        callLink(SessionLinks::get().setTournamentIndex, room - kFirstTournamentRoom);
    } else {
        // Only coin rooms reach this line, so the index stays within 0-4.
        game->roomBaseStake = NetDataManagement::shareDateMange()->loginRecord.body.ante_room_coin[room];
    }
    game->standAlone = false;
    game->room_id = room;
    // The shared room state above is set first, because both branches hand over to code that
    // continues with this room.
    if (path.resume == Resume::LoadingScene) {
        const auto& loadingScene = SessionLinks::get().loadingScene;
        replaceWith(loadingScene ? loadingScene(kToRoomTable) : nullptr, false);
    } else {
        MyLog("bsd CMD_S_LOGIN_LOBBY", "room_id = ", room);
        Req_S_PDK_HOME_USERDOWN sitDown;
        sitDown.set_room_id(static_cast<E_GAME_ROOM>(room));
        BSDSocketTest::sendMsg(SubCmd::SitDown, CommandTable::requestMain(SubCmd::SitDown), &sitDown);
    }
    sendMatchList();
}

void PostLoginFlow::answerSnapshot(const S_PDK_VIEWUSERINFOFORBREAK& snapshot, const SnapshotPath& path) {
    const SessionLinks& links = SessionLinks::get();
    auto* store = NetDataManagement::shareDateMange();
    // The login flags are settled before any scene is built or rebuilt.
    if (path.endsDialogLogin) {
        store->loginInProgress = false;
        store->isLoggedIn = true;
    }
    if (path.rebuildsInPlace) {
        callLink(links.rebuildTable, snapshot);
    } else {
        // A missing link yields an empty string rather than a call through an empty function.
        Global::messageName = links.accountName ? links.accountName() : std::string();
        Global::password = links.accountPassword ? links.accountPassword() : std::string();
        // Must run before the table scene is built, so that the scene starts with the stakes,
        // clocks and players already in the shared state.
        prepareFromSnapshot(snapshot);
        replaceWith(links.tableScene ? links.tableScene(snapshot) : nullptr, true);
    }
    if (path.sendsMatchList) sendMatchList();
    // Cleared only after rebuildTable has returned. On the other path the flag stays true, as
    // prepareFromSnapshot left it for the new table.
    if (path.rebuildsInPlace) gameData::sharedGameData()->reconnectRestoring = false;
    HeartbeatPacket::startHeartbeatPacket();
    if (path.deletesLog) deleteLogFile();
}

void PostLoginFlow::answerLoginDay(const Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY& answer, ChargeNumber charge) {
    _LOGININ_INFO& record = NetDataManagement::shareDateMange()->loginRecord.body;
    record.day_task_login = 1;
    record.coin = ServerNumbers::saturatingAdd(record.coin, answer.coin_number());
    if (charge == ChargeNumber::Add) {
        record.charge_num = ServerNumbers::saturatingAdd(record.charge_num, answer.charge_number());
    } else {
        record.charge_num = answer.charge_number();
    }
    // The cast to unsigned would turn a negative balance such as -5 into about 4.29 billion, so it
    // is raised to 0 first.
    callLink(SessionLinks::get().quickSeat, static_cast<unsigned>(std::max(record.coin, 0)));
}

// The returned pointers refer to entries inside the snapshot, which must outlive the vector and
// stay unchanged while it is used.
std::vector<const S_PDK_USER_INFO*> PostLoginFlow::seatsOf(const S_PDK_VIEWUSERINFOFORBREAK& snapshot) {
    std::vector<const S_PDK_USER_INFO*> seats;
    std::array<bool, kSeats> taken{};
    // The announced count is not trusted beyond the entries present: a count of 5 with 2 entries
    // gives 2, and a negative count gives 0.
    const int entries = std::clamp(snapshot.user_count(), 0, snapshot.user_info_size());
    for (int i = 0; i < entries; ++i) {
        const S_PDK_USER_INFO& entry = snapshot.user_info(i);
        const unsigned seat = entry.view_id();
        // The range test comes first, so taken is never indexed out of bounds. View ids 0, 1, 1, 7
        // keep the first two entries; the repeat and the 7 are skipped.
        if (seat >= static_cast<unsigned>(kSeats) || taken[seat]) {
            MyLog("error", "snapshot seat skipped, view_id", ServerNumbers::clampedTo<int>(seat));
            continue;
        }
        taken[seat] = true;
        seats.push_back(&entry);
    }
    return seats;
}

void PostLoginFlow::prepareFromSnapshot(const S_PDK_VIEWUSERINFOFORBREAK& snapshot) {
    auto* game = gameData::sharedGameData();
    const auto& links = SessionLinks::get();
    game->maxDouble = snapshot.max_double();
    callLink(links.setTournamentRound, ServerNumbers::clampedTo<int>(snapshot.match_round_num()));

    game->takeTimeBoxSteps(snapshot.time_coin());

    const auto& ante = NetDataManagement::shareDateMange()->loginRecord.body.ante_room_coin;
    // Each pass overwrites the room and stake, so with differing entries the last one counts.
    for (const S_PDK_USER_INFO* seat : seatsOf(snapshot)) {
        const S_PDK_USER_INFO& entry = *seat;
        Global::initPlayer(entry);
        const int room = entry.room_id();
        game->room_id = room;
        // The room indexes ante below, so an entry outside the record keeps the previous stake.
        // Its player has already been initialised.
        if (room < 0 || room >= _LOGININ_INFO::kRooms) {
            MyLog("error", "snapshot room_id", room);
            continue;
        }
        game->roomBaseStake = ante[room];
        if (room >= kFirstTournamentRoom) {
            game->roomBaseStake = kTournamentBaseStake;
            callLink(links.setTournamentIndex, room - kFirstTournamentRoom);
        }
    }
    game->waitTime = static_cast<float>(snapshot.wait_time());
    game->turnTime = ServerNumbers::clampedTo<int>(snapshot.card_time());
    game->reconnectRestoring = true;
}
