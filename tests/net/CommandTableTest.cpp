#include "net/CommandTable.h"

#include "ted.pb.h"

#include <google/protobuf/descriptor.h>
#include <gtest/gtest.h>
#include <iconv.h>

#include <set>
#include <string>
#include <vector>

namespace {

std::string toGbk(const std::string& utf8) {
    iconv_t converter = iconv_open("GBK", "UTF-8");
    std::string out(utf8.size() * 2 + 1, '\0');
    char* in = const_cast<char*>(utf8.data());
    char* dst = out.data();
    std::size_t inLeft = utf8.size();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(converter, &in, &inLeft, &dst, &outLeft);
    iconv_close(converter);
    EXPECT_NE(done, static_cast<std::size_t>(-1));
    out.resize(out.size() - outLeft);
    return out;
}

TEST(CommandTableTest, EveryBodyIsASchemaMessageAndEveryMainACommand) {
    const auto* pool = google::protobuf::DescriptorPool::generated_pool();
    std::set<int> subs;
    for (const CommandInfo& row : CommandTable::all()) {
        EXPECT_TRUE(subs.insert(row.sub).second) << row.sub;
        for (const char* body : {row.outBody, row.inBody}) {
            if (body != nullptr && *body != '\0') {
                EXPECT_NE(pool->FindMessageTypeByName(body), nullptr) << row.sub << " " << body;
            }
        }
        EXPECT_EQ(row.outMain != 0, row.outBody != nullptr) << row.sub;
        EXPECT_EQ(row.outMain != 0, row.outKind != 0) << row.sub;
        if (row.outMain != 0) {
            EXPECT_TRUE(E_QZ_CMD_IsValid(row.outMain)) << row.sub;
            EXPECT_NE(row.outMain, CMD_SYS_BROADCAST) << row.sub;
        }
        EXPECT_TRUE(row.outMain != 0 || row.inBody != nullptr) << row.sub;
        // The tournament subs carry the tournament package, except the plain results.
        const bool tournament = row.sub >= 2001 && row.sub <= 2019 && row.sub != 2003 && row.sub != 2005;
        if (tournament) {
            EXPECT_EQ(std::string(row.inBody).rfind("QZMatchProto.", 0), 0u) << row.sub;
        }
    }
    EXPECT_EQ(subs.size(), CommandTable::all().size());
}

TEST(CommandTableTest, RequestsThatDifferFromTheOrdinaryForm) {
    std::vector<int> kindTwo;
    std::vector<int> twoBodies;
    std::vector<int> bodiless;
    for (const CommandInfo& row : CommandTable::all()) {
        if (row.outKind == '2') kindTwo.push_back(row.sub);
        if (row.outTwoBodies) twoBodies.push_back(row.sub);
        if (row.outBody != nullptr && *row.outBody == '\0') bodiless.push_back(row.sub);
    }
    EXPECT_EQ(kindTwo, (std::vector<int>{27, 409, 807}));
    EXPECT_EQ(twoBodies, (std::vector<int>{27, 409}));
    EXPECT_EQ(bodiless, (std::vector<int>{29, 317, 2001, 2005, 2006}));
}

TEST(CommandTableTest, LookupByNumber) {
    const CommandInfo* friendRequest = CommandTable::find(SubCmd::AddFriend);
    ASSERT_NE(friendRequest, nullptr);
    EXPECT_EQ(friendRequest->outMain, CMD_LOAD);
    EXPECT_EQ(friendRequest->outMainAlt, CMD_GAME);
    EXPECT_STREQ(friendRequest->inBody, "Ans_S_SERVER_ADD_FRIEND");

    const CommandInfo* heartbeat = CommandTable::find(SubCmd::Heartbeat);
    ASSERT_NE(heartbeat, nullptr);
    EXPECT_EQ(heartbeat->outMain, CMD_USER);

    const CommandInfo* elsewhere = CommandTable::find(SubCmd::LoggedInElsewhere);
    ASSERT_NE(elsewhere, nullptr);
    EXPECT_EQ(elsewhere->outBody, nullptr);
    EXPECT_STREQ(elsewhere->inBody, "");

    for (int unknown : {0, 429, 2008, 2011, 2015, 2018, 10000, 10007, 10100, 10110}) {
        EXPECT_EQ(CommandTable::find(unknown), nullptr) << unknown;
    }
}

struct TextCase {
    int sub;
    const char* utf8;  // null: no text
};

class SitDownTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(SitDownTextTest, TextIsGbk) {
    const TextCase& c = GetParam();
    EXPECT_TRUE(CommandTable::isSitDownRefusal(c.sub));
    EXPECT_FALSE(CommandTable::isTournamentError(c.sub));
    const char* text = CommandTable::sitDownRefusalText(c.sub);
    if (c.utf8 == nullptr) {
        EXPECT_EQ(text, nullptr);
    } else {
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
                                         TextCase{10006, "桌子上满人了，请重新选择。"}));

class TournamentTextTest : public testing::TestWithParam<TextCase> {};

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
                                         TextCase{10109, "您话费券不足"}));

TEST(CommandTableTest, NoTextOutsideTheRanges) {
    for (int sub : {-1, 0, 10000, 10007, 10100, 10110}) {
        EXPECT_EQ(CommandTable::sitDownRefusalText(sub), nullptr) << sub;
        EXPECT_EQ(CommandTable::tournamentErrorText(sub), nullptr) << sub;
    }
    EXPECT_EQ(CommandTable::sitDownRefusalText(10101), nullptr);
    EXPECT_EQ(CommandTable::tournamentErrorText(10001), nullptr);
}

}  // namespace
