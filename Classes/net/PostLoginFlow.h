#pragma once

#include <vector>

class Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY;
class Ans_S_LOGIN_LOBBY;
class S_PDK_USER_INFO;
class S_PDK_VIEWUSERINFOFORBREAK;

// What follows a successful login, the same for the start scene, the login dialog, the
// registration form and the reconnection: the lobby answer (the lobby, or the room or tournament
// to resume), the table snapshot and the consecutive-login answer. Each caller names the steps
// that differ for it in a path. The screens it opens come through SessionLinks. Main thread.
class PostLoginFlow {
public:
    static constexpr int kNoTable = -1;
    static constexpr int kFirstTournamentRoom = 100;
    static constexpr int kLastTournamentRoom = 110;
    static constexpr int kLastCoinRoom = 4;
    static constexpr int kTournamentBaseStake = 100;
    static constexpr int kSeats = 3;

    // How the lobby is entered when there is no table to resume.
    enum class Lobby {
        Fade,           // through a 0.3 s fade
        Plain,          // without transition
        FromTableOnly,  // only from the table or the tournament's waiting panel: the broadcast panel
                        // released and owned by no scene, no transition; otherwise the scene stays
    };
    // What a lobby answer naming a room does.
    enum class Resume {
        LoadingScene,  // the loading scene for a room and the match-list request
        SitDown,       // the sit-down and match-list requests; the snapshot follows
        Nothing,
    };
    // When the local message table is emptied.
    enum class MessageTable { Keep, ClearWithoutTable, Clear };
    // What the consecutive-login answer does with charge_number.
    enum class ChargeNumber { Add, Set };

    struct LobbyPath {
        const char* logTag;
        MessageTable messages;
        // Without a table: the lobby owns the broadcast panel.
        bool lobbyOwnsRadio;
        // Without a table: the run data are reset.
        bool resetsRunData;
        // Without a table: a new account asks for its login reward (and empties the message
        // table) instead of entering the lobby.
        bool newAccountTakesLoginDay;
        Lobby lobby;
        // Without a table: the heartbeat starts, the client log is deleted.
        bool startsHeartbeat;
        bool deletesLog;
        Resume resume;
    };
    struct SnapshotPath {
        // The running table is rebuilt in place (a reconnection); otherwise the saved
        // credentials are loaded for a later reconnection and a new table scene fades in.
        bool rebuildsInPlace;
        // Ends a login of the login dialog: no login in progress, logged in.
        bool endsDialogLogin;
        bool sendsMatchList;
        bool deletesLog;
    };

    static constexpr LobbyPath kStartSceneLobby{"HelloScene CMD_S_LOGIN_LOBBY", MessageTable::Keep, false, true,
                                                true, Lobby::Fade, false, false, Resume::LoadingScene};
    // The dialog empties the message table without a table when the account changed.
    static constexpr LobbyPath kLoginDialogLobby{"NetGameLogon CMD_S_LOGIN_LOBBY", MessageTable::Keep, true, true,
                                                 false, Lobby::Plain, true, true, Resume::LoadingScene};
    static constexpr LobbyPath kRegistrationLobby{"NetRegister CMD_S_LOGIN_LOBBY", MessageTable::Clear, true, true,
                                                  true, Lobby::Fade, false, false, Resume::Nothing};
    static constexpr LobbyPath kReconnectionLobby{"bsd CMD_S_LOGIN_LOBBY", MessageTable::Keep, false, false,
                                                  false, Lobby::FromTableOnly, true, false, Resume::SitDown};

    static constexpr SnapshotPath kStartSceneSnapshot{false, false, false, false};
    static constexpr SnapshotPath kLoginDialogSnapshot{false, true, true, true};
    static constexpr SnapshotPath kReconnectionSnapshot{true, false, true, false};

    // The room a lobby answer's reconn_type names: a coin room 0-4 or a tournament room 100-110.
    // -1 and (logged under `logTag`) every other value give kNoTable.
    static int roomToResume(int reconnType, const char* logTag);

    // The lobby answer: online counts, then the lobby or the room to resume. Returns the room
    // resumed, or kNoTable.
    static int answerLobby(const Ans_S_LOGIN_LOBBY& answer, const LobbyPath& path);
    static void answerSnapshot(const S_PDK_VIEWUSERINFOFORBREAK& snapshot, const SnapshotPath& path);
    // The login reward: marked taken, its coins added, charge_number added or set, and the
    // player seated by quick seating.
    static void answerLoginDay(const Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY& answer, ChargeNumber charge);

    // The online counts of a lobby answer, per room (rooms outside the login record skipped),
    // and their total.
    static void storeOnlineCounts(const Ans_S_LOGIN_LOBBY& answer);
    // Prepares the shared game state from a snapshot for a new table: doubling cap, tournament
    // round, time-box steps, the seated players with room and base stake, the clocks; sets
    // reconnectRestoring.
    static void prepareFromSnapshot(const S_PDK_VIEWUSERINFOFORBREAK& snapshot);
    // The snapshot's players that take a seat: of its first user_count entries, each seat
    // (view id 0-2) once; the others are logged and skipped.
    static std::vector<const S_PDK_USER_INFO*> seatsOf(const S_PDK_VIEWUSERINFOFORBREAK& snapshot);

private:
    static void enterLobby(const LobbyPath& path);
    static void resumeRoom(int room, const LobbyPath& path);
};
