/*
 * Checks that ReceivedMessage::parse accepts a frame only if its sub belongs to the message type,
 * its body parses and the fields named by the has_ pointers are present. Frames are built by the
 * fake server's helper, and a log capture shows that refusals are reported.
 */
#include "engine/Log.h"
#include "model/MsgBuffer.h"
#include "net/ReceivedMessage.h"
#include "support/FakeGameServer.h"
#include "support/ServerAnswers.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testsupport::FakeGameServer;

MsgBuffer delivered(std::uint16_t sub, const std::string& body) {
    return testsupport::delivered(FakeGameServer::frame(sub, 100, body));
}

// Writes at most two varint bytes, which is enough for results from 0 to 16383.
std::string loginBody(int result) {
    // Field 1 as a raw varint, so that results the schema does not list can be sent.
    std::string body(1, '\x08');
    body.push_back(static_cast<char>(result & 0x7F));
    if (result > 0x7F) {
        // The high bit announces another byte. 202 becomes CA 01: its low seven bits, 4A, with the
        // high bit set, then 202 >> 7 = 1.
        body.back() = static_cast<char>((result & 0x7F) | 0x80);
        body.push_back(static_cast<char>(result >> 7));
    }
    return body;
}

struct ParseCase {
    // Also becomes part of the test's name, so it must be unique and consist of letters, digits
    // and underscores.
    const char* name;
    std::uint16_t sub;
    std::string body;
    bool accepted;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name instead of its raw
// bytes.
void PrintTo(const ParseCase& c, std::ostream* out) { *out << c.name; }

class ReceivedMessageTest : public ::testing::TestWithParam<ParseCase> {
protected:
    engine::LogCapture logs;
};

TEST_P(ReceivedMessageTest, ParsesOnlyTheListedMessageWithItsRequiredFields) {
    const ParseCase& c = GetParam();
    const MsgBuffer frame = delivered(c.sub, c.body);
    Ans_S_LOGIN_CLIENT_LOGININ answer;
    const bool parsed = ReceivedMessage::parse(frame, answer, &Ans_S_LOGIN_CLIENT_LOGININ::has_login_result);
    EXPECT_EQ(parsed, c.accepted);
    if (!c.accepted) {
        EXPECT_TRUE(logs.contains("ReceivedMessage refused")) << "a refused frame is logged";
    }
}

// Each refusal has one cause. "TruncatedBody" is a field key without a value, "GarbageBody" a
// varint that never ends, and the last three rows pair a good body with a wrong sub.
INSTANTIATE_TEST_SUITE_P(
    Frames, ReceivedMessageTest,
    ::testing::Values(ParseCase{"Success", 102, loginBody(0), true},
                      ParseCase{"ListedRefusal", 102, loginBody(202), true},
                      ParseCase{"ResultNotInItsEnumeration", 102, loginBody(4242), false},
                      ParseCase{"ResultAbsent", 102, "", false},
                      ParseCase{"TruncatedBody", 102, std::string("\x08", 1), false},
                      ParseCase{"GarbageBody", 102, std::string("\xff\xff\xff", 3), false},
                      ParseCase{"SubOfAnotherMessage", 101, loginBody(0), false},
                      ParseCase{"SubWithoutBody", 516, loginBody(0), false},
                      ParseCase{"SubInNoRow", 9999, loginBody(0), false}),
    [](const ::testing::TestParamInfo<ParseCase>& info) { return std::string(info.param.name); });

TEST(ReceivedMessage, AMessageWithNothingRequiredTakesAnEmptyBody) {
    engine::LogCapture logs;
    const MsgBuffer frame = delivered(822, "");
    Ans_S_LOGIN_LOBBY answer;
    // Set beforehand so that the check below proves parse() clears old content even when the body
    // is empty.
    answer.set_reconn_type(7);
    ASSERT_TRUE(ReceivedMessage::parse(frame, answer));
    EXPECT_FALSE(answer.has_reconn_type()) << "the message starts empty";
}

TEST(ReceivedMessage, NamesTheFirstMissingField) {
    engine::LogCapture logs;
    const MsgBuffer frame = delivered(102, loginBody(0));
    Ans_S_LOGIN_CLIENT_LOGININ answer;
    // The first field is present and the second is not, so the log must say #2: fields are counted
    // from 1 in argument order.
    EXPECT_FALSE(ReceivedMessage::parse(frame, answer, &Ans_S_LOGIN_CLIENT_LOGININ::has_login_result,
                                        &Ans_S_LOGIN_CLIENT_LOGININ::has_loginin_info_new));
    EXPECT_TRUE(logs.contains("required field #2"));
}

}  // namespace
