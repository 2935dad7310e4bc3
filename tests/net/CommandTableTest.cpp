/*
 * Checks the command table, which ties each sub command to the main command and message bodies of
 * its request and its answer, against a second copy of the protocol kept in this test. One test
 * compares both copies row by row, another holds the rows against rules and the generated protobuf
 * schema, and the rest cover the exceptional requests, the lookup by number and the GBK texts of
 * two ranges of error codes. The expected texts are UTF-8 literals that go through toGbk before
 * the comparison. The tests read CommandTable and change nothing in it, so their order does not
 * matter.
 */
#include "net/CommandTable.h"

#include "ted.pb.h"

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

namespace {

// A failed conversion is reported with EXPECT_NE, so the running test fails but goes on with
// whatever part was converted.
std::string toGbk(const std::string& utf8) {
    iconv_t converter = iconv_open("GBK", "UTF-8");
    // Two output bytes for each input byte is ample: a Chinese character takes three bytes in
    // UTF-8 and two in GBK, an ASCII character one in both. Five Chinese characters are 15 bytes
    // here, which gives a buffer of 31.
    std::string out(utf8.size() * 2 + 1, '\0');
    // iconv takes a pointer to a non-const char pointer for its input, which it moves forward
    // without writing to the text itself.
    char* in = const_cast<char*>(utf8.data());
    char* dst = out.data();
    std::size_t inLeft = utf8.size();
    std::size_t outLeft = out.size();
    // iconv advances both pointers and counts both remainders down, so afterwards outLeft is the
    // unused part of the buffer.
    const std::size_t done = iconv(converter, &in, &inLeft, &dst, &outLeft);
    iconv_close(converter);
    EXPECT_NE(done, static_cast<std::size_t>(-1));
    // Cuts off the unused tail of zero bytes. For five Chinese characters 21 of the 31 bytes are
    // left over, and the result is 10 bytes long.
    out.resize(out.size() - outLeft);
    return out;
}

// The command table as the server protocol defines it. "-" marks a direction that does not
// occur; "" a frame without a body.
struct Row {
    int sub;
    int outMain;     // 0: never sent
    int outMainAlt;  // a second main command of the same request, else 0
    // Both bodies use kNo for a direction that does not occur, where CommandInfo has a null
    // pointer. That keeps every field here a valid string.
    const char* outBody;
    const char* inBody;
};

// Must differ from the empty string, because a frame without a body and a frame that does not
// exist are two different things in this table.
constexpr const char* kNo = "-";

// The order counts: rows are compared by position, so the subs ascend here as in CommandTable, and
// a new command goes into the same place in both. For example, 825 is requested under main 100 or
// 103 and answered with Ans_S_SERVER_ADD_FRIEND, 516 only arrives and has no body, and 412 is only
// sent.
constexpr Row kProtocol[] = {
    {26, 0, 0, kNo, "Ans_S_ZJH_SERVER_PUBLIC"},
    {27, 106, 0, "Ans_S_HOME_SERVER_COMMON_BROADCAST", "Ans_S_HOME_SERVER_COMMON_BROADCAST"},
    {29, 102, 0, "", "Ans_GAME_ONLINE"},
    {34, 0, 0, kNo, "Ans_S_CmdResult"},
    {101, 100, 0, "Req_S_LOGIN_CLIENT_FAST_REG", "Ans_S_LOGIN_CLIENT_FAST_REG"},
    {102, 100, 0, "Req_S_LOGIN_CLIENT_LOGININ", "Ans_S_LOGIN_CLIENT_LOGININ"},
    {103, 100, 0, "Req_S_LOGIN_CLIENT_REG_ACCOUNT", "Ans_S_LOGIN_CLIENT_REG_ACCOUNT"},
    {104, 100, 0, "Req_S_LOGIN_CLIENT_REG_PROTECT", "Ans_S_LOGIN_CLIENT_REG_PROTECT"},
    {106, 100, 0, "Req_S_LOGIN_CLIENT_CHANGE_PASSWORD", "Ans_S_LOGIN_CLIENT_CHANGE_PASSWORD"},
    {107, 100, 0, "Req_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY", "Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY"},
    {218, 102, 0, "Req_S_ZJH_CLIENT_USER_MSG", "Req_S_ZJH_CLIENT_USER_MSG"},
    {317, 101, 0, "", "Ans_S_HOME_SERVER_LIVE"},
    {401, 106, 0, "Req_S_ZJH_SERVER_BUY", "Ans_S_ZJH_SERVER_BUY"},
    {402, 106, 0, "Req_S_ZJH_SERVER_SALE", "Ans_S_ZJH_SERVER_SALE"},
    {404, 106, 0, "Req_S_ZJH_SERVER_ORDERINFO", "Ans_S_ZJH_SERVER_ORDERINFO"},
    {405, 106, 0, "Req_S_ZJH_SERVER_SHOPINFO", "Ans_S_ZJH_SERVER_SHOPINFO"},
    {406, 0, 0, kNo, "Ans_S_ZJH_SERVER_BUY_EXT"},
    {409, 103, 0, "Ans_S_HOME_SERVER_STALK", "Ans_S_HOME_SERVER_STALK"},
    {410, 104, 0, "Req_S_FRUITMACHINE_SERVER_PLAY", "Ans_S_FRUITMACHINE_SERVER_PLAY"},
    {411, 104, 0, "Req_S_FRUITMACHINE_SERVER_GETCOIN", "Ans_S_FRUITMACHINE_SERVER_GETCOIN"},
    {412, 104, 0, "Req_S_FRUITMACHINE_SERVER_QUIT", kNo},
    {413, 100, 0, "Req_S_ZJH_CLIENT_TASK_CHECK", "Ans_S_ZJH_CLIENT_TASK_CHECK"},
    {501, 103, 0, "Req_S_PDK_CREATEALREADY", "Ans_S_PDK_CREATEALREADY"},
    {502, 0, 0, kNo, "Ans_S_PDK_USERCARDINFO"},
    {503, 0, 0, kNo, "S_PDK_DOINITGAME"},
    {504, 103, 0, "Req_S_PDK_DOUBLE_COIN", "Ans_S_PDK_DOUBLE_COIN"},
    {505, 103, 0, "Req_S_PDK_POPCARDINFO", "Ans_S_PDK_POPCARDINFO"},
    {506, 0, 0, kNo, "S_PDK_POPOVERINFO"},
    {507, 0, 0, kNo, "Ans_S_PDK_PLAYBOMB"},
    {508, 103, 0, "Req_S_PDK_TRUSTEESHIP", "Ans_S_PDK_TRUSTEESHIP"},
    {509, 100, 0, "Req_S_PDK_NOAD", "Ans_S_PDK_NOAD"},
    {510, 0, 0, kNo, "S_PDK_USEROFFLINE"},
    {511, 0, 0, kNo, "S_PDK_RECONNECTUSER"},
    {512, 0, 0, kNo, "S_PDK_VIEWUSERINFOFORBREAK"},
    {514, 103, 0, "Req_S_PDK_TIME_COIN", "Ans_S_PDK_TIME_COIN"},
    {515, 0, 0, kNo, "Ans_S_PDK_GOBROKE"},
    {516, 0, 0, kNo, ""},
    {517, 0, 0, kNo, "Req_S_OTHER_SYS_NOTIFY"},
    {519, 102, 0, "Req_S_PDK_HOME_USERDOWN", "Ans_S_PDK_HOME_USERDOWN"},
    {520, 103, 0, "Req_S_PDK_HOME_USERUP", "Ans_S_CmdResult"},
    {521, 103, 0, "Req_S_PDK_HOME_USEREXIT", "Ans_S_PDK_HOME_USEREXIT"},
    {522, 0, 0, kNo, "Ans_S_PDK_HOME_CHANGETABLE"},
    {523, 0, 0, kNo, "Ans_S_PDK_HOME_USERUP"},
    {524, 0, 0, kNo, "Ans_S_CmdResult"},
    {525, 100, 0, "Req_S_PDK_CLIENT_TASK_GET", "Ans_S_PDK_CLIENT_TASK_GET"},
    {803, 103, 0, "Req_S_HOME_CLIENT_SEND_GIFT", "Ans_S_HOME_SERVER_SEND_GIFT"},
    {805, 100, 0, "Req_S_HOME_CLIENT_RQUEST_FRIEND", "Ans_S_HOME_CLIENT_RQUEST_FRIEND"},
    {806, 0, 0, kNo, "Ans_S_HOME_CLIENT_DIVORCE"},
    {807, 100, 0, "Req_S_HOME_CLIENT_MODIFY_USER_INFO", "Ans_S_HOME_CLIENT_MODIFY_USER_INFO"},
    {808, 100, 0, "Req_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO", "Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO"},
    {809, 106, 0, "Req_S_HOME_CLIENT_IMAGE_UPDATE", kNo},
    {812, 100, 0, "Req_S_HOME_CLIENT_RANK_TODAY_COIN", "Ans_S_HOME_CLIENT_RANK_TODAY_COIN"},
    {813, 100, 0, "Req_S_HOME_CLIENT_RANK_TOTAL_COIN", "Ans_S_HOME_CLIENT_RANK_TOTAL_COIN"},
    {814, 100, 0, "Req_S_HOME_CLIENT_RANK_CHARGE", "Ans_S_HOME_CLIENT_RANK_CHARGE"},
    {815, 100, 0, "Req_S_HOME_CLIENT_RANK_TOTAL_CHARGE", "Ans_S_HOME_CLIENT_RANK_TOTAL_CHARGE"},
    {816, 100, 0, "Req_S_HOME_CLIENT_RANK_WINRATE", "Ans_S_HOME_CLIENT_RANK_WINRATE"},
    {817, 100, 0, "Req_S_HOME_CLIENT_RANK_TOTAL_WINRATE", "Ans_S_HOME_CLIENT_RANK_TOTAL_WINRATE"},
    {818, 100, 0, "Req_S_HOME_CLIENT_RANK_MATCH", "Ans_S_HOME_CLIENT_RANK_MATCH"},
    {819, 100, 0, "Req_S_HOME_CLIENT_RANK_TOTAL_MATCH", "Ans_S_HOME_CLIENT_RANK_TOTAL_MATCH"},
    {820, 100, 0, "Req_S_ZJH_CLIENT_TASK_CHECK", "Ans_S_ZJH_CLIENT_TASK_CHECK"},
    {821, 100, 0, "Req_S_PDK_CLIENT_TASK_GET", "Ans_S_PDK_CLIENT_TASK_GET"},
    {822, 102, 0, "Req_S_LOGIN_LOBBY", "Ans_S_LOGIN_LOBBY"},
    {824, 100, 0, "Req_S_SEARCH_FRIEND_INFO", "Ans_S_SEARCH_FRIEND_INFO"},
    {825, 100, 103, "Req_S_SERVER_ADD_FRIEND", "Ans_S_SERVER_ADD_FRIEND"},
    {826, 100, 0, "Req_S_DAY_VIPGET", "Ans_S_DAY_VIPGET"},
    {827, 100, 0, "Req_S_HOME_CLIENT_DEL_FRIEND", "Ans_S_HOME_CLIENT_DEL_FRIEND"},
    {828, 100, 0, "Req_S_PDK_FRIEND_LEAVE_MSG", "Ans_S_PDK_FRIEND_LEAVE_MSG"},
    {829, 100, 0, "Req_S_PDK_SYSTEM_LEAVE_MSG", "Ans_S_PDK_SYSTEM_LEAVE_MSG"},
    {830, 100, 0, "Req_EXCHANGE_ACTIVITY_BACK", "Ans_EXCHANGE_ACTIVITY_BACK"},
    {2001, 105, 0, "", "QZMatchProto.Ans_S_GET_MATCH_INFO"},
    {2002, 0, 0, kNo, "QZMatchProto.Ans_S_GET_APPLY_MATCH_INFO"},
    {2003, 0, 0, kNo, "Ans_S_CmdResult"},
    {2004, 103, 0, "QZMatchProto.Req_S_USER_APPLY_INFO", "QZMatchProto.Ans_S_USER_APPLY_INFO"},
    {2005, 103, 0, "", "Ans_S_CmdResult"},
    {2006, 103, 0, "", "QZMatchProto.Ans_S_GET_MATCH_RANK"},
    {2007, 0, 0, kNo, "QZMatchProto.NodifyUserApply"},
    {2009, 0, 0, kNo, "QZMatchProto.NodifyUserWin"},
    {2010, 0, 0, kNo, "QZMatchProto.NodifyMatchOver"},
    {2016, 0, 0, kNo, "QZMatchProto.NodifyMatchStatrt"},
    {2017, 0, 0, kNo, "QZMatchProto.NodifyUserFall"},
    {2019, 0, 0, kNo, "QZMatchProto.MatchWaitInfo"},
};

// Turns a null body into "-" and leaves "" as it is. Returning std::string also makes EXPECT_EQ
// compare the characters instead of two pointer values.
std::string bodyText(const char* body) { return body == nullptr ? kNo : body; }

TEST(CommandTableTest, EveryRowMatchesTheProtocol) {
    std::vector<Row> expected(std::begin(kProtocol), std::end(kProtocol));
    // The 6 and 9 error codes are appended after 2019, which keeps the ascending order. They are
    // only received and carry no body.
    for (int sub = 10001; sub <= 10006; ++sub) expected.push_back({sub, 0, 0, kNo, ""});  // sit-down refused
    for (int sub = 10101; sub <= 10109; ++sub) expected.push_back({sub, 0, 0, kNo, ""});  // tournament error
    const auto rows = CommandTable::all();
    // Has to stop the test on a mismatch, since the loop indexes expected by the positions of rows
    // and could run past its end.
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& want = expected[i];
        const CommandInfo& row = rows[i];
        // Prints the position, because the sub itself is in doubt here; the checks below print the
        // sub.
        EXPECT_EQ(row.sub, want.sub) << i;
        EXPECT_EQ(row.outMain, want.outMain) << want.sub;
        EXPECT_EQ(row.outMainAlt, want.outMainAlt) << want.sub;
        EXPECT_EQ(bodyText(row.outBody), want.outBody) << want.sub;
        EXPECT_EQ(bodyText(row.inBody), want.inBody) << want.sub;
        // requestMain gives the first main command only: 100 for 825, not 103, and 0 for a sub
        // that is never sent.
        EXPECT_EQ(CommandTable::requestMain(want.sub), static_cast<unsigned>(want.outMain)) << want.sub;
    }
    // A sub without a row also gives 0, so the result does not tell an unknown sub from one that
    // is only received. find does.
    EXPECT_EQ(CommandTable::requestMain(429), 0u);
}

TEST(CommandTableTest, EveryBodyIsASchemaMessageAndEveryMainACommand) {
    // The generated pool holds the messages compiled into the program and finds them by full name,
    // package included. A misspelt body in the table therefore shows up here and not first at run
    // time.
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    std::set<int> subs;
    for (const CommandInfo& row : CommandTable::all()) {
        // insert reports false in second when the number is already in the set, which names the
        // repeated sub.
        EXPECT_TRUE(subs.insert(row.sub).second) << row.sub;
        for (const char* body : {row.outBody, row.inBody}) {
            // Neither null nor "" names a message, so there is nothing to look up for them.
            if (body != nullptr && *body != '\0') {
                EXPECT_NE(pool->FindMessageTypeByName(body), nullptr) << row.sub << " " << body;
            }
        }
        // Main command, body and kind of a request are present together or absent together. An
        // empty body counts as present: 29 has main 102 and a non-null "".
        EXPECT_EQ(row.outMain != 0, row.outBody != nullptr) << row.sub;
        EXPECT_EQ(row.outMain != 0, row.outKind != 0) << row.sub;
        if (row.outMain != 0) {
            // Protobuf generates this check for the enum; it accepts just the numbers declared in
            // the schema.
            EXPECT_TRUE(E_QZ_CMD_IsValid(row.outMain)) << row.sub;
            EXPECT_NE(row.outMain, CMD_SYS_BROADCAST) << row.sub;
        }
        // A row must describe at least one direction. 26 has only an answer, 809 only a request.
        EXPECT_TRUE(row.outMain != 0 || row.inBody != nullptr) << row.sub;
        // The tournament subs carry the tournament package, except the plain results.
        const bool tournament = row.sub >= 2001 && row.sub <= 2019 && row.sub != 2003 && row.sub != 2005;
        if (tournament) {
            // rfind with start position 0 can match only at the beginning, so 0 means that the
            // prefix is there. The string needs a non-null inBody, which the rows in question
            // have.
            EXPECT_EQ(std::string(row.inBody).rfind("QZMatchProto.", 0), 0u) << row.sub;
        }
    }
    EXPECT_EQ(subs.size(), CommandTable::all().size());
}

// Pins down the exceptions as complete lists. They are collected in table order, so the expected
// numbers ascend, and a new exceptional request has to be entered here too.
TEST(CommandTableTest, RequestsThatDifferFromTheOrdinaryForm) {
    std::vector<int> kindTwo;
    std::vector<int> twoBodies;
    std::vector<int> bodiless;
    for (const CommandInfo& row : CommandTable::all()) {
        // The kind is a character, so the comparison is with '2' and not with the number 2.
        if (row.outKind == '2') kindTwo.push_back(row.sub);
        if (row.outTwoBodies) twoBodies.push_back(row.sub);
        // The null test comes first because a sub that is never sent has no body to dereference.
        if (row.outBody != nullptr && *row.outBody == '\0') bodiless.push_back(row.sub);
    }
    // Kind '2' does not imply two bodies: 807 has the kind but is missing from the next list.
    EXPECT_EQ(kindTwo, (std::vector<int>{27, 409, 807}));
    EXPECT_EQ(twoBodies, (std::vector<int>{27, 409}));
    EXPECT_EQ(bodiless, (std::vector<int>{29, 317, 2001, 2005, 2006}));
}

TEST(CommandTableTest, LookupByNumber) {
    const CommandInfo* friendRequest = CommandTable::find(SubCmd::AddFriend);
    ASSERT_NE(friendRequest, nullptr);
    EXPECT_EQ(friendRequest->outMain, CMD_LOAD);
    // The second main command of the row is what sets this request apart; both have to survive the
    // lookup.
    EXPECT_EQ(friendRequest->outMainAlt, CMD_GAME);
    EXPECT_STREQ(friendRequest->inBody, "Ans_S_SERVER_ADD_FRIEND");

    const CommandInfo* heartbeat = CommandTable::find(SubCmd::Heartbeat);
    ASSERT_NE(heartbeat, nullptr);
    EXPECT_EQ(heartbeat->outMain, CMD_USER);

    const CommandInfo* elsewhere = CommandTable::find(SubCmd::LoggedInElsewhere);
    ASSERT_NE(elsewhere, nullptr);
    // Null says that the client never sends this sub, while the empty inBody below says that it
    // does arrive, without content.
    EXPECT_EQ(elsewhere->outBody, nullptr);
    EXPECT_STREQ(elsewhere->inBody, "");

    // 2008, 2011, 2015 and 2018 are gaps inside the tournament block. 10000, 10007, 10100 and
    // 10110 lie directly beside the two error ranges and catch a bound that is off by one.
    for (int unknown : {0, 429, 2008, 2011, 2015, 2018, 10000, 10007, 10100, 10110}) {
        EXPECT_EQ(CommandTable::find(unknown), nullptr) << unknown;
    }
}

struct TextCase {
    int sub;
    const char* utf8;  // null: no text
};

// GoogleTest finds this by argument-dependent lookup. Without it a failing case would be shown as
// the raw bytes of the struct, pointer included.
void PrintTo(const TextCase& c, std::ostream* out) { *out << "sub " << c.sub; }
// "Sub10001" ...: stable names that ctest -R finds.
std::string subName(const testing::TestParamInfo<TextCase>& info) { return "Sub" + std::to_string(info.param.sub); }

class SitDownTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(SitDownTextTest, TextIsGbk) {
    const TextCase& c = GetParam();
    EXPECT_TRUE(CommandTable::isSitDownRefusal(c.sub));
    EXPECT_FALSE(CommandTable::isTournamentError(c.sub));
    const char* text = CommandTable::sitDownRefusalText(c.sub);
    // 10005 is a refusal without a text, so a caller that has checked the range still has to check
    // the pointer.
    if (c.utf8 == nullptr) {
        EXPECT_EQ(text, nullptr);
    } else {
        // Stops before std::string is built from a null pointer.
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(std::string(text), toGbk(c.utf8));
    }
}

INSTANTIATE_TEST_SUITE_P(Codes, SitDownTextTest,
                         testing::Values(TextCase{10001, "您金币不足，请充值后再进入。"},
                                         TextCase{10002, "游戏桌子不足，请重新选择。"},
                                         TextCase{10003, "游戏桌子不存在，请重新选择。"},
                                         TextCase{10004, "您进错了桌子，请重新选择。"},
                                         TextCase{10005, nullptr},
                                         TextCase{10006, "桌子上满人了，请重新选择。"}),
                         subName);

class TournamentTextTest : public testing::TestWithParam<TextCase> {};

// Unlike the refusals, each of the nine tournament codes has a text, so there is no branch for
// null.
TEST_P(TournamentTextTest, TextIsGbk) {
    const TextCase& c = GetParam();
    EXPECT_TRUE(CommandTable::isTournamentError(c.sub));
    EXPECT_FALSE(CommandTable::isSitDownRefusal(c.sub));
    const char* text = CommandTable::tournamentErrorText(c.sub);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(std::string(text), toGbk(c.utf8));
}

INSTANTIATE_TEST_SUITE_P(Codes, TournamentTextTest,
                         testing::Values(TextCase{10101, "用户金币不足"}, TextCase{10102, "游戏赛场不足"},
                                         TextCase{10103, "游戏桌子不存在"}, TextCase{10104, "用户进错了桌子"},
                                         TextCase{10105, "桌子上没有玩家"}, TextCase{10106, "赛场满人"},
                                         TextCase{10107, "您已经报过名了"}, TextCase{10108, "比赛已经开始"},
                                         TextCase{10109, "您话费券不足"}),
                         subName);

TEST(CommandTableTest, NoTextOutsideTheRanges) {
    for (int sub : {-1, 0, 10000, 10007, 10100, 10110}) {
        EXPECT_EQ(CommandTable::sitDownRefusalText(sub), nullptr) << sub;
        EXPECT_EQ(CommandTable::tournamentErrorText(sub), nullptr) << sub;
    }
    // 10101 and 10001 are valid codes, but of the other range: each function answers for its own
    // range alone.
    EXPECT_EQ(CommandTable::sitDownRefusalText(10101), nullptr);
    EXPECT_EQ(CommandTable::tournamentErrorText(10001), nullptr);
}

}  // namespace
