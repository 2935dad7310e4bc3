#pragma once

#include <span>

// Sub commands: one number space for every main command; a request and its answer share one.
// Main commands are the schema's E_QZ_CMD values (CMD_LOAD ... CMD_SHOPANDFEE).
namespace SubCmd {
enum : int {
    FeeResult = 26,
    HornLine = 27,
    OnlineCount = 29,
    HornResult = 34,
    FastRegister = 101,
    Login = 102,
    RegisterAccount = 103,
    SecurityQuestions = 104,
    ChangePassword = 106,
    ContinueLoginDay = 107,
    UserMessage = 218,
    Heartbeat = 317,
    Buy = 401,
    Sale = 402,
    OrderInfo = 404,
    ShopInfo = 405,
    BuyExt = 406,
    TableChat = 409,
    FruitPlay = 410,
    FruitGetCoin = 411,
    FruitQuit = 412,
    ChargeDetail = 413,
    Ready = 501,
    DealtHand = 502,
    HandStart = 503,
    DoubleCoin = 504,
    PlayCards = 505,
    HandResult = 506,
    BombPayments = 507,
    Trusteeship = 508,
    CardCounter = 509,
    SeatOffline = 510,
    SeatReconnected = 511,
    TableSnapshot = 512,
    TimeCoin = 514,
    BankruptcyRelief = 515,
    LoggedInElsewhere = 516,
    SystemNotice = 517,
    SitDown = 519,
    StandUp = 520,
    LeaveTable = 521,
    ChangedTable = 522,
    SeatStoodUp = 523,
    IdleStandUp = 524,
    TableTaskGet = 525,
    SendGift = 803,
    FriendList = 805,
    Divorce = 806,
    ModifyUserInfo = 807,
    MyselfInfo = 808,
    ImageUpdate = 809,
    RankTodayCoin = 812,
    RankTotalCoin = 813,
    RankCharge = 814,
    RankTotalCharge = 815,
    RankWinRate = 816,
    RankTotalWinRate = 817,
    RankMatch = 818,
    RankTotalMatch = 819,
    TaskCheck = 820,
    TaskGet = 821,
    Lobby = 822,
    SearchFriend = 824,
    AddFriend = 825,
    DayVipGet = 826,
    DeleteFriend = 827,
    FriendLeaveMsg = 828,
    SystemLeaveMsg = 829,
    ActivityBack = 830,
    MatchList = 2001,
    MatchApplyInfo = 2002,
    MatchResult = 2003,
    MatchApply = 2004,
    MatchCancel = 2005,
    MatchRank = 2006,
    MatchApplyCount = 2007,
    MatchUserWin = 2009,
    MatchOver = 2010,
    MatchStart = 2016,
    MatchUserFall = 2017,
    MatchWait = 2019,
    SitDownRefusedFirst = 10001,
    SitDownRefusedLast = 10006,
    MatchErrorFirst = 10101,
    MatchErrorLast = 10109,
};
}  // namespace SubCmd

// One sub command: what the client sends under it and what the server sends back.
// Message types are full names in the generated pool; "" is a frame without a body.
struct CommandInfo {
    int sub;
    int outMain;          // main command of the request; 0 when the client never sends it
    int outMainAlt;       // a second main command the same request also goes under, else 0
    char outKind;         // header kind of the request ('1', or '2'); 0 when not sent
    bool outTwoBodies;    // the request carries two bodies (GBK text first, UTF-8 second)
    const char* outBody;  // null when not sent
    const char* inBody;   // null when the server never sends it
};

// Every sub command that crosses the connection, and the texts of the bodiless refusals.
class CommandTable {
public:
    static std::span<const CommandInfo> all();
    // The row of `sub`, or null for a number in no row.
    static const CommandInfo* find(int sub);
    // The main command a request of `sub` goes under (the first where it has two); 0 when the
    // client never sends `sub`.
    static unsigned requestMain(int sub);

    static bool isSitDownRefusal(int sub);
    static bool isTournamentError(int sub);
    // Text shown for a sit-down refusal (GBK), or null for a code without one.
    static const char* sitDownRefusalText(int sub);
    // Text shown for a tournament error (GBK), or null for a code without one.
    static const char* tournamentErrorText(int sub);
};
