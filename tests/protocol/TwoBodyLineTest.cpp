/*
 * Covers horn and chat lines sent as two protobuf bodies back to back, the first with GBK text and
 * the second with UTF-8. For sending, hornLine or chatLine fills two messages and serialize joins
 * them, returning the length of the first. A plain parser reads the joined bytes as one merged
 * message. The receiving functions keep the bodies apart instead: the message comes from the
 * first, the text from the second, and a lone body is decoded by its kind.
 */
#include "net/TwoBodyLine.h"

#include "engine/Log.h"
#include "model/MsgBuffer.h"
#include "support/FakeGameServer.h"
#include "support/ServerAnswers.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::FakeGameServer;

// "你好" in GBK and in UTF-8.
const std::string kGbk("\xc4\xe3\xba\xc3");
const std::string kUtf8("\xe4\xbd\xa0\xe5\xa5\xbd");

TEST(TwoBodyLineTest, HornFrameParsesAsTheMergeOfItsBodies) {
    Ans_S_HOME_SERVER_COMMON_BROADCAST first;
    Ans_S_HOME_SERVER_COMMON_BROADCAST second;
    TwoBodyLine::hornLine(777, "me:" + kGbk, "me:" + kUtf8, first, second);

    std::string bytes;
    // The returned length is the only mark of where the second body starts; the bytes themselves
    // hold no separator.
    const int firstLength = TwoBodyLine::serialize(first, second, bytes);
    ASSERT_EQ(firstLength, static_cast<int>(first.ByteSizeLong()));
    ASSERT_EQ(bytes.size(), first.ByteSizeLong() + second.ByteSizeLong());
    EXPECT_EQ(bytes.substr(0, firstLength), first.SerializeAsString());

    Ans_S_HOME_SERVER_COMMON_BROADCAST received;
    // Protobuf reads joined encodings as a merge in which the later value of a single field wins.
    // The UTF-8 text therefore replaces the GBK one, while type and sender stay because the second
    // body omits them.
    ASSERT_TRUE(received.ParseFromString(bytes));
    EXPECT_EQ(received.type(), 1u);
    EXPECT_EQ(received.extrend1(), 777u);
    EXPECT_EQ(received.extrend2(), "me:" + kUtf8);
    EXPECT_FALSE(received.has_extrend3());

    // The first body alone is the GBK form.
    Ans_S_HOME_SERVER_COMMON_BROADCAST gbkOnly;
    ASSERT_TRUE(gbkOnly.ParseFromArray(bytes.data(), firstLength));
    EXPECT_EQ(gbkOnly.extrend2(), "me:" + kGbk);
}

TEST(TwoBodyLineTest, ChatSecondBodyWithoutSeatStillSerializes) {
    Ans_S_HOME_SERVER_STALK first;
    Ans_S_HOME_SERVER_STALK second;
    TwoBodyLine::chatLine(2, kGbk, kUtf8, first, second);
    EXPECT_FALSE(second.IsInitialized());  // the seat is required and left out

    std::string bytes;
    // Protobuf's ordinary serializers expect required fields to be set, so this body has to be
    // written partially. After the merge the seat from the first body satisfies the parser.
    const int firstLength = TwoBodyLine::serialize(first, second, bytes);
    ASSERT_GT(firstLength, 0);
    ASSERT_GT(bytes.size(), static_cast<std::size_t>(firstLength));

    Ans_S_HOME_SERVER_STALK received;
    ASSERT_TRUE(received.ParseFromString(bytes));
    EXPECT_EQ(received.view_id(), 2u);
    EXPECT_EQ(received.msg(), kUtf8);
}

TEST(TwoBodyLineTest, BuildingAgainReplacesEarlierContent) {
    Ans_S_HOME_SERVER_COMMON_BROADCAST first;
    Ans_S_HOME_SERVER_COMMON_BROADCAST second;
    // Leftovers here would win in the merge: a stale extrend1 of 5 would replace the sender 1 of
    // the new line.
    second.set_extrend1(5);
    second.set_extrend3("old");
    TwoBodyLine::hornLine(1, kGbk, kUtf8, first, second);
    EXPECT_FALSE(second.has_extrend1());
    EXPECT_FALSE(second.has_extrend3());
    EXPECT_FALSE(second.has_type());
}

// A received line is read by its frame's form: the first body alone is the message and the text
// is the second body's own, in UTF-8; a one-body frame carries GBK (a system line UTF-8).
struct ReceivedCase {
    const char* name;
    std::string frame;
    bool accepted;
    std::uint32_t type;      // of the first body
    std::uint32_t sender;
    std::string text;        // UTF-8
};

void PrintTo(const ReceivedCase& c, std::ostream* out) { *out << c.name; }

// A zero type or sender leaves the field out, so hornBody(0, 0, text) gives a body with text
// alone. Partial serialization accepts such a body whatever fields are required.
std::string hornBody(std::uint32_t type, std::uint32_t sender, const std::string& text) {
    Ans_S_HOME_SERVER_COMMON_BROADCAST body;
    if (type) body.set_type(type);
    if (sender) body.set_extrend1(sender);
    body.set_extrend2(text);
    return body.SerializePartialAsString();
}

// "小明:你好" in GBK.
const std::string kLineGbk("\xd0\xa1\xc3\xf7:\xc4\xe3\xba\xc3");

class ReceivedHornTest : public ::testing::TestWithParam<ReceivedCase> {
protected:
    engine::LogCapture logs;
};

TEST_P(ReceivedHornTest, TakesTheTextByTheFrameForm) {
    const ReceivedCase& c = GetParam();
    const MsgBuffer frame = testsupport::delivered(c.frame);
    Ans_S_HOME_SERVER_COMMON_BROADCAST first;
    // An accepted line must replace this value even when its text does not convert; that case
    // expects an empty string, not "stale".
    std::string text = "stale";
    ASSERT_EQ(TwoBodyLine::receivedHorn(frame, first, text), c.accepted);
    // For a refused frame only the return value matters; the outputs are not compared.
    if (!c.accepted) return;
    EXPECT_EQ(first.type(), c.type);
    EXPECT_EQ(first.extrend1(), c.sender);
    EXPECT_EQ(text, c.text);
}

// A lone body of type 1 is read as GBK and one of type 2 as UTF-8. Bytes that do not convert still
// leave the line accepted, with empty text. Three frames are refused: a second body holding only
// field 1, a second body of FF FF FF, which is an unfinished varint, and a first body under 409
// and 103, the chat numbers, instead of 27 and 106.
INSTANTIATE_TEST_SUITE_P(
    Frames, ReceivedHornTest,
    ::testing::Values(
        ReceivedCase{"TwoBodyPlayerLine", FakeGameServer::twoBodyFrame(27, 106, hornBody(1, 4711, kLineGbk), hornBody(0, 0, "小明:你好")),
                     true, 1, 4711, "小明:你好"},
        // Merged, the second body's kind and sender would replace the first's.
        ReceivedCase{"SecondBodyIsItsOwnMessage",
                     FakeGameServer::twoBodyFrame(27, 106, hornBody(1, 4711, kLineGbk), hornBody(2, 99, "小明:你好")), true, 1,
                     4711, "小明:你好"},
        ReceivedCase{"OneBodyPlayerLineIsGbk", FakeGameServer::frame(27, 106, hornBody(1, 5001, kLineGbk)), true, 1, 5001,
                     "小明:你好"},
        ReceivedCase{"OneBodySystemLineIsUtf8", FakeGameServer::frame(27, 106, hornBody(2, 0, "停服维护😀")), true, 2, 0,
                     "停服维护😀"},
        ReceivedCase{"OneBodyLineThatDoesNotConvert", FakeGameServer::frame(27, 106, hornBody(1, 5001, "\xff\xfe")), true, 1,
                     5001, ""},
        ReceivedCase{"SecondBodyWithoutText",
                     FakeGameServer::twoBodyFrame(27, 106, hornBody(1, 4711, kLineGbk), std::string("\x08\x01", 2)), false, 0, 0,
                     ""},
        ReceivedCase{"SecondBodyThatDoesNotParse",
                     FakeGameServer::twoBodyFrame(27, 106, hornBody(1, 4711, kLineGbk), std::string("\xff\xff\xff", 3)), false, 0,
                     0, ""},
        ReceivedCase{"FirstBodyOfAnotherSub", FakeGameServer::twoBodyFrame(409, 103, hornBody(1, 4711, kLineGbk), hornBody(0, 0, "x")),
                     false, 0, 0, ""}),
    [](const ::testing::TestParamInfo<ReceivedCase>& info) { return std::string(info.param.name); });

TEST(ReceivedChatLine, TheSeatComesFromTheFirstBodyAndTheTextFromTheSecond) {
    Ans_S_HOME_SERVER_STALK first;
    first.set_view_id(1);
    first.set_msg(kGbk);
    Ans_S_HOME_SERVER_STALK second;
    second.set_view_id(2);  // merged, it would move the line to seat 2
    second.set_msg(kUtf8);
    const MsgBuffer twoBodies = testsupport::delivered(
        FakeGameServer::twoBodyFrame(409, 103, first.SerializeAsString(), second.SerializeAsString()));
    Ans_S_HOME_SERVER_STALK line;
    std::string text;
    ASSERT_TRUE(TwoBodyLine::receivedChat(twoBodies, line, text));
    // Seat 1 together with the UTF-8 text shows that each came from its own body.
    EXPECT_EQ(line.view_id(), 1u);
    EXPECT_EQ(text, "你好");

    // One body: GBK ("你好" as its bytes).
    const MsgBuffer oneBody = testsupport::delivered(FakeGameServer::messageFrame(409, 103, first));
    // Without a second body the first one's GBK text is converted, which gives the same characters
    // as above.
    ASSERT_TRUE(TwoBodyLine::receivedChat(oneBody, line, text));
    EXPECT_EQ(text, "你好");
}

}  // namespace
