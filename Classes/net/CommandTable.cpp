/*
 * Holds the static description of the sub commands and answers lookups on it. The rows form one
 * constant array ordered by sub, which lets find use a binary search, and requestMain builds on
 * find. The refusal codes appear as bodiless rows in that array, while their display texts sit in
 * two small separate lists that are scanned from the front. Everything is constant data, so there
 * is no set-up call, and the pointers and the span handed out stay valid for the whole run.
 */
#include "net/CommandTable.h"

#include "ted.pb.h"

#include <algorithm>
#include <array>

namespace {

// Different from a null pointer: null says that nothing travels in that direction, while this says
// that a frame does travel but carries no body.
constexpr const char* kNone = "";

// A request the client sends under one main command and whose answer comes back under the sub.
constexpr CommandInfo both(int sub, int main, const char* out, const char* in) {
    // Fills in the common case: no second main command, header kind '1' and a single body. A
    // request that differs in one of these points needs a full CommandInfo row instead.
    return {sub, main, 0, '1', false, out, in};
}
// The null inBody marks a request for which no answer is expected under the same number.
constexpr CommandInfo sentOnly(int sub, int main, const char* out) { return {sub, main, 0, '1', false, out, nullptr}; }
// Main command 0, kind 0 and a null outBody together mark a number the client does not send, and
// requestMain passes that 0 on to its caller.
constexpr CommandInfo received(int sub, const char* in) { return {sub, 0, 0, 0, false, nullptr, in}; }

// Keep the rows in ascending order of sub when adding one; the array size is deduced from the
// list. Deduction also needs every element to be a CommandInfo already, so a row has to come from
// a helper or name the type. Four rows are written out in full: 27 and 409 carry two bodies under
// kind '2', 807 has kind '2' with one body, and 825 goes under two main commands.
constexpr std::array kCommands = {
    received(26, "Ans_S_ZJH_SERVER_PUBLIC"),
    CommandInfo{27, CMD_SHOPANDFEE, 0, '2', true, "Ans_S_HOME_SERVER_COMMON_BROADCAST",
                "Ans_S_HOME_SERVER_COMMON_BROADCAST"},
    both(29, CMD_DESK, kNone, "Ans_GAME_ONLINE"),
    received(34, "Ans_S_CmdResult"),
    both(101, CMD_LOAD, "Req_S_LOGIN_CLIENT_FAST_REG", "Ans_S_LOGIN_CLIENT_FAST_REG"),
    both(102, CMD_LOAD, "Req_S_LOGIN_CLIENT_LOGININ", "Ans_S_LOGIN_CLIENT_LOGININ"),
    both(103, CMD_LOAD, "Req_S_LOGIN_CLIENT_REG_ACCOUNT", "Ans_S_LOGIN_CLIENT_REG_ACCOUNT"),
    both(104, CMD_LOAD, "Req_S_LOGIN_CLIENT_REG_PROTECT", "Ans_S_LOGIN_CLIENT_REG_PROTECT"),
    both(106, CMD_LOAD, "Req_S_LOGIN_CLIENT_CHANGE_PASSWORD", "Ans_S_LOGIN_CLIENT_CHANGE_PASSWORD"),
    both(107, CMD_LOAD, "Req_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY", "Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY"),
    both(218, CMD_DESK, "Req_S_ZJH_CLIENT_USER_MSG", "Req_S_ZJH_CLIENT_USER_MSG"),
    both(317, CMD_USER, kNone, "Ans_S_HOME_SERVER_LIVE"),
    both(401, CMD_SHOPANDFEE, "Req_S_ZJH_SERVER_BUY", "Ans_S_ZJH_SERVER_BUY"),
    both(402, CMD_SHOPANDFEE, "Req_S_ZJH_SERVER_SALE", "Ans_S_ZJH_SERVER_SALE"),
    both(404, CMD_SHOPANDFEE, "Req_S_ZJH_SERVER_ORDERINFO", "Ans_S_ZJH_SERVER_ORDERINFO"),
    both(405, CMD_SHOPANDFEE, "Req_S_ZJH_SERVER_SHOPINFO", "Ans_S_ZJH_SERVER_SHOPINFO"),
    received(406, "Ans_S_ZJH_SERVER_BUY_EXT"),
    CommandInfo{409, CMD_GAME, 0, '2', true, "Ans_S_HOME_SERVER_STALK", "Ans_S_HOME_SERVER_STALK"},
    both(410, CMD_FRUIT_GAME, "Req_S_FRUITMACHINE_SERVER_PLAY", "Ans_S_FRUITMACHINE_SERVER_PLAY"),
    both(411, CMD_FRUIT_GAME, "Req_S_FRUITMACHINE_SERVER_GETCOIN", "Ans_S_FRUITMACHINE_SERVER_GETCOIN"),
    sentOnly(412, CMD_FRUIT_GAME, "Req_S_FRUITMACHINE_SERVER_QUIT"),
    both(413, CMD_LOAD, "Req_S_ZJH_CLIENT_TASK_CHECK", "Ans_S_ZJH_CLIENT_TASK_CHECK"),
    both(501, CMD_GAME, "Req_S_PDK_CREATEALREADY", "Ans_S_PDK_CREATEALREADY"),
    received(502, "Ans_S_PDK_USERCARDINFO"),
    received(503, "S_PDK_DOINITGAME"),
    both(504, CMD_GAME, "Req_S_PDK_DOUBLE_COIN", "Ans_S_PDK_DOUBLE_COIN"),
    both(505, CMD_GAME, "Req_S_PDK_POPCARDINFO", "Ans_S_PDK_POPCARDINFO"),
    received(506, "S_PDK_POPOVERINFO"),
    received(507, "Ans_S_PDK_PLAYBOMB"),
    both(508, CMD_GAME, "Req_S_PDK_TRUSTEESHIP", "Ans_S_PDK_TRUSTEESHIP"),
    both(509, CMD_LOAD, "Req_S_PDK_NOAD", "Ans_S_PDK_NOAD"),
    received(510, "S_PDK_USEROFFLINE"),
    received(511, "S_PDK_RECONNECTUSER"),
    received(512, "S_PDK_VIEWUSERINFOFORBREAK"),
    both(514, CMD_GAME, "Req_S_PDK_TIME_COIN", "Ans_S_PDK_TIME_COIN"),
    received(515, "Ans_S_PDK_GOBROKE"),
    received(516, kNone),
    received(517, "Req_S_OTHER_SYS_NOTIFY"),
    both(519, CMD_DESK, "Req_S_PDK_HOME_USERDOWN", "Ans_S_PDK_HOME_USERDOWN"),
    both(520, CMD_GAME, "Req_S_PDK_HOME_USERUP", "Ans_S_CmdResult"),
    both(521, CMD_GAME, "Req_S_PDK_HOME_USEREXIT", "Ans_S_PDK_HOME_USEREXIT"),
    received(522, "Ans_S_PDK_HOME_CHANGETABLE"),
    received(523, "Ans_S_PDK_HOME_USERUP"),
    received(524, "Ans_S_CmdResult"),
    both(525, CMD_LOAD, "Req_S_PDK_CLIENT_TASK_GET", "Ans_S_PDK_CLIENT_TASK_GET"),
    both(803, CMD_GAME, "Req_S_HOME_CLIENT_SEND_GIFT", "Ans_S_HOME_SERVER_SEND_GIFT"),
    both(805, CMD_LOAD, "Req_S_HOME_CLIENT_RQUEST_FRIEND", "Ans_S_HOME_CLIENT_RQUEST_FRIEND"),
    received(806, "Ans_S_HOME_CLIENT_DIVORCE"),
    CommandInfo{807, CMD_LOAD, 0, '2', false, "Req_S_HOME_CLIENT_MODIFY_USER_INFO",
                "Ans_S_HOME_CLIENT_MODIFY_USER_INFO"},
    both(808, CMD_LOAD, "Req_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO", "Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO"),
    sentOnly(809, CMD_SHOPANDFEE, "Req_S_HOME_CLIENT_IMAGE_UPDATE"),
    both(812, CMD_LOAD, "Req_S_HOME_CLIENT_RANK_TODAY_COIN", "Ans_S_HOME_CLIENT_RANK_TODAY_COIN"),
    both(813, CMD_LOAD, "Req_S_HOME_CLIENT_RANK_TOTAL_COIN", "Ans_S_HOME_CLIENT_RANK_TOTAL_COIN"),
    both(814, CMD_LOAD, "Req_S_HOME_CLIENT_RANK_CHARGE", "Ans_S_HOME_CLIENT_RANK_CHARGE"),
    both(815, CMD_LOAD, "Req_S_HOME_CLIENT_RANK_TOTAL_CHARGE", "Ans_S_HOME_CLIENT_RANK_TOTAL_CHARGE"),
    both(816, CMD_LOAD, "Req_S_HOME_CLIENT_RANK_WINRATE", "Ans_S_HOME_CLIENT_RANK_WINRATE"),
    both(817, CMD_LOAD, "Req_S_HOME_CLIENT_RANK_TOTAL_WINRATE", "Ans_S_HOME_CLIENT_RANK_TOTAL_WINRATE"),
    both(818, CMD_LOAD, "Req_S_HOME_CLIENT_RANK_MATCH", "Ans_S_HOME_CLIENT_RANK_MATCH"),
    both(819, CMD_LOAD, "Req_S_HOME_CLIENT_RANK_TOTAL_MATCH", "Ans_S_HOME_CLIENT_RANK_TOTAL_MATCH"),
    both(820, CMD_LOAD, "Req_S_ZJH_CLIENT_TASK_CHECK", "Ans_S_ZJH_CLIENT_TASK_CHECK"),
    both(821, CMD_LOAD, "Req_S_PDK_CLIENT_TASK_GET", "Ans_S_PDK_CLIENT_TASK_GET"),
    both(822, CMD_DESK, "Req_S_LOGIN_LOBBY", "Ans_S_LOGIN_LOBBY"),
    both(824, CMD_LOAD, "Req_S_SEARCH_FRIEND_INFO", "Ans_S_SEARCH_FRIEND_INFO"),
    CommandInfo{825, CMD_LOAD, CMD_GAME, '1', false, "Req_S_SERVER_ADD_FRIEND", "Ans_S_SERVER_ADD_FRIEND"},
    both(826, CMD_LOAD, "Req_S_DAY_VIPGET", "Ans_S_DAY_VIPGET"),
    both(827, CMD_LOAD, "Req_S_HOME_CLIENT_DEL_FRIEND", "Ans_S_HOME_CLIENT_DEL_FRIEND"),
    both(828, CMD_LOAD, "Req_S_PDK_FRIEND_LEAVE_MSG", "Ans_S_PDK_FRIEND_LEAVE_MSG"),
    both(829, CMD_LOAD, "Req_S_PDK_SYSTEM_LEAVE_MSG", "Ans_S_PDK_SYSTEM_LEAVE_MSG"),
    both(830, CMD_LOAD, "Req_EXCHANGE_ACTIVITY_BACK", "Ans_EXCHANGE_ACTIVITY_BACK"),
    both(2001, CMD_PLAYGROUND, kNone, "QZMatchProto.Ans_S_GET_MATCH_INFO"),
    received(2002, "QZMatchProto.Ans_S_GET_APPLY_MATCH_INFO"),
    received(2003, "Ans_S_CmdResult"),
    both(2004, CMD_GAME, "QZMatchProto.Req_S_USER_APPLY_INFO", "QZMatchProto.Ans_S_USER_APPLY_INFO"),
    both(2005, CMD_GAME, kNone, "Ans_S_CmdResult"),
    both(2006, CMD_GAME, kNone, "QZMatchProto.Ans_S_GET_MATCH_RANK"),
    received(2007, "QZMatchProto.NodifyUserApply"),
    received(2009, "QZMatchProto.NodifyUserWin"),
    received(2010, "QZMatchProto.NodifyMatchOver"),
    received(2016, "QZMatchProto.NodifyMatchStatrt"),
    received(2017, "QZMatchProto.NodifyUserFall"),
    received(2019, "QZMatchProto.MatchWaitInfo"),
    received(10001, kNone),
    received(10002, kNone),
    received(10003, kNone),
    received(10004, kNone),
    received(10005, kNone),
    received(10006, kNone),
    received(10101, kNone),
    received(10102, kNone),
    received(10103, kNone),
    received(10104, kNone),
    received(10105, kNone),
    received(10106, kNone),
    received(10107, kNone),
    received(10108, kNone),
    received(10109, kNone),
};

// Stops the build when a row is out of order, since the binary search in find could then miss rows
// that exist. Numbers must be unique as well: the search stops at the first of two equal rows, so
// the second would never be found.
static_assert(std::is_sorted(kCommands.begin(), kCommands.end(),
                             [](const CommandInfo& a, const CommandInfo& b) { return a.sub < b.sub; }));

// Pairs a refusal code with its display text; the code arrives as the sub command itself, as these
// frames have no body to hold a reason.
struct RefusalText {
    int sub;
    const char* text;
};

// There is no entry for 10005, although it has a row above and lies inside the sit-down range, so
// a caller has to be ready for a null text.
constexpr RefusalText kSitDownTexts[] = {
    {10001, "您金币不足，请充值后再进入。"},
    {10002, "游戏桌子不足，请重新选择。"},
    {10003, "游戏桌子不存在，请重新选择。"},
    {10004, "您进错了桌子，请重新选择。"},
    {10006, "桌子上满人了，请重新选择。"},
};

// Covers each code from 10101 to 10109. A new code needs an entry here, a row in kCommands and,
// past 10109, a higher MatchErrorLast.
constexpr RefusalText kTournamentTexts[] = {
    {10101, "用户金币不足"},
    {10102, "游戏赛场不足"},
    {10103, "游戏桌子不存在"},
    {10104, "用户进错了桌子"},
    {10105, "桌子上没有玩家"},
    {10106, "赛场满人"},
    {10107, "您已经报过名了"},
    {10108, "比赛已经开始"},
    {10109, "您话费券不足"},
};

// Taking the array by reference keeps its length N in the type, so one function serves both lists
// without a separate count.
template <std::size_t N>
const char* textFor(const RefusalText (&texts)[N], int sub) {
    // A linear scan is enough for lists this short and does not depend on the order of their
    // entries.
    for (const RefusalText& entry : texts) {
        if (entry.sub == sub) return entry.text;
    }
    return nullptr;
}

}  // namespace

// The span views the constant array directly, in ascending order of sub; nothing is copied.
std::span<const CommandInfo> CommandTable::all() { return kCommands; }

const CommandInfo* CommandTable::find(int sub) {
    // Finds the first row whose sub is not below the wanted number. For 28 that is row 29, and for
    // 20000 it is the end of the array.
    const auto it = std::lower_bound(kCommands.begin(), kCommands.end(), sub,
                                     [](const CommandInfo& row, int value) { return row.sub < value; });
    // The end test has to come first because the end iterator must not be dereferenced. The second
    // test turns a near hit, such as row 29 for 28, into null.
    return it != kCommands.end() && it->sub == sub ? &*it : nullptr;
}

unsigned CommandTable::requestMain(int sub) {
    const CommandInfo* row = find(sub);
    // Two cases share the result 0: a number without a row, and a row the client does not send,
    // such as 26. For 825 the answer is CMD_LOAD; its alternate CMD_GAME has to be read from the
    // row.
    return row != nullptr ? static_cast<unsigned>(row->outMain) : 0;
}

bool CommandTable::isSitDownRefusal(int sub) {
    // Tests the range alone, both ends included, and does not look at the table or the texts. So
    // 10005 counts as a refusal although sitDownRefusalText returns null for it.
    return sub >= SubCmd::SitDownRefusedFirst && sub <= SubCmd::SitDownRefusedLast;
}

bool CommandTable::isTournamentError(int sub) {
    // Both ends are included: 10109 is a tournament error, 10110 is not.
    return sub >= SubCmd::MatchErrorFirst && sub <= SubCmd::MatchErrorLast;
}

const char* CommandTable::sitDownRefusalText(int sub) { return textFor(kSitDownTexts, sub); }

// Each list is searched on its own, so a sit-down code such as 10001 gives null here.
const char* CommandTable::tournamentErrorText(int sub) { return textFor(kTournamentTexts, sub); }
