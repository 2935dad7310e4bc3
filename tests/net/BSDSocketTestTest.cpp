/*
 * Runs the client's session code against the fixture's server: what sending puts on the wire, when
 * a connection object is created, kept or freed, and how the session stops. BSDSocketTest keeps
 * its state in statics (the current socket, connectCount, isContent, sessionDown), and its receive
 * threads and other workers change it in the background. The tests therefore wait for an
 * observable result before they check the next step.
 */
#include "SessionFixture.h"

#include "core/Util.h"
#include "ted.pb.h"
#include "support/NodeSearch.h"

#include <thread>

namespace nettest {
namespace {

std::string hex(const std::string& bytes) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    // Iterating as unsigned char keeps bytes from 0x80 up from turning into negative indexes.
    for (unsigned char b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// Valid only while the text's length takes two bytes in protobuf's encoding, that is for 128 to
// 16,383 characters. The caller's size check guards this.
Req_S_OTHER_SYS_NOTIFY bodyOfSize(std::size_t size) {
    Req_S_OTHER_SYS_NOTIFY body;
    body.set_msg(std::string(size - 3, 'x'));  // tag byte, two length bytes, text
    return body;
}

using BSDSocketTestTest = SessionFixture;

TEST_F(BSDSocketTestTest, BodilessRequestIsExactlySixteenBytes) {
    ASSERT_TRUE(connect());
    ASSERT_EQ(BSDSocketTest::sendMsg(317, 101, nullptr), BSDSocketTest::kSent);
    ASSERT_TRUE(server.waitForFrames(1, kPatience));
    const auto frame = server.frames().at(0);
    // The main command goes out ahead of the sub command, the reverse of the argument order: 101
    // is 0x0065 and 317 is 0x013d. The 31 is the character '1', the default kind.
    EXPECT_EQ(hex(frame.header), "00000010" "0065" "013d" "00" "31" "0001" "0000" "0000");
    EXPECT_TRUE(frame.body.empty());
}

TEST_F(BSDSocketTestTest, LargestBodyFitsAndOneByteMoreIsRefused) {
    ASSERT_TRUE(connect());
    const auto fits = bodyOfSize(1008);
    const auto tooLarge = bodyOfSize(1009);
    ASSERT_EQ(fits.ByteSizeLong(), 1008u);
    ASSERT_EQ(tooLarge.ByteSizeLong(), 1009u);

    // The refused body is sent first on purpose: the single frame counted below then proves that
    // no part of it reached the server.
    EXPECT_EQ(BSDSocketTest::sendMsg(517, 101, &tooLarge), BSDSocketTest::kNotEncoded);
    EXPECT_EQ(BSDSocketTest::sendMsg(517, 101, &fits), BSDSocketTest::kSent);
    ASSERT_TRUE(server.waitForFrames(1, kPatience));
    const auto frames = server.frames();
    ASSERT_EQ(frames.size(), 1u);
    // 16 header bytes and 1,008 body bytes make 1,024, which is 0x400.
    EXPECT_EQ(hex(frames[0].header.substr(0, 4)), "00000400");
    EXPECT_EQ(frames[0].body.size(), 1008u);

    // A message with a required field unset is turned down as well, before anything is sent.
    Req_S_LOGIN_LOBBY incomplete;
    EXPECT_EQ(BSDSocketTest::sendMsg(822, 102, &incomplete), BSDSocketTest::kNotEncoded);
}

TEST_F(BSDSocketTestTest, KindTwoAndTwoBodyHeaders) {
    ASSERT_TRUE(connect());
    Req_S_OTHER_SYS_NOTIFY first;
    first.set_msg(Util::u2a("大家好"));
    Req_S_OTHER_SYS_NOTIFY second;
    // The UTF-8 bytes of the same three characters.
    second.set_msg("\xE5\xA4\xA7\xE5\xAE\xB6\xE5\xA5\xBD");
    const auto a = first.SerializeAsString();
    const auto b = second.SerializeAsString();

    // This overload takes the kind as a leading number, which arrives as the character '2'; the
    // two-body overload takes the character last.
    ASSERT_EQ(BSDSocketTest::sendMsg(2, 807, 100, &first), BSDSocketTest::kSent);
    ASSERT_EQ(BSDSocketTest::sendMsg(27, 106, &first, &second, '2'), BSDSocketTest::kSent);
    ASSERT_TRUE(server.waitForFrames(2, kPatience));
    const auto frames = server.frames();

    EXPECT_EQ(frames[0].sub, 807);
    EXPECT_EQ(frames[0].main, 100);
    EXPECT_EQ(frames[0].kind, '2');
    // With a single body the first length stays 0, even for kind '2'. With two bodies it marks
    // where the second begins.
    EXPECT_EQ(frames[0].firstBodyLength, 0);
    EXPECT_EQ(frames[0].body, a);

    EXPECT_EQ(frames[1].sub, 27);
    EXPECT_EQ(frames[1].kind, '2');
    EXPECT_EQ(frames[1].firstBodyLength, a.size());
    EXPECT_EQ(frames[1].firstBody(), a);
    EXPECT_EQ(frames[1].secondBody(), b);
    const auto& h = frames[1].header;
    // The casts to an unsigned byte prevent sign extension, which would spoil the sum for header
    // bytes from 0x80 up.
    const std::size_t declared = (std::size_t(std::uint8_t(h[0])) << 24) | (std::size_t(std::uint8_t(h[1])) << 16) |
                                 (std::size_t(std::uint8_t(h[2])) << 8) | std::uint8_t(h[3]);
    EXPECT_EQ(declared, 16 + a.size() + b.size());

    // Each body would fit alone, but together they make 1,200 bytes, above the 1,008 allowed for
    // one frame.
    const auto big = bodyOfSize(600);
    EXPECT_EQ(BSDSocketTest::sendMsg(409, 103, &big, &big, '2'), BSDSocketTest::kNotEncoded);
}

TEST_F(BSDSocketTestTest, SendWithoutConnectionNeitherConnectsNorReportsAnErrorNumber) {
    // Uses the current socket as it is, so without one it fails and counts no attempt.
    EXPECT_EQ(BSDSocketTest::sendMsgTest("abcd", 4), BSDSocketTest::kNoConnection);

    // The login dialog shows without a login in progress: the failed read reports nothing.
    gameData::sharedGameData()->logonShowing = true;
    // With the flag off, sendMsg still goes through an attempt and counts it, but never reaches
    // the server.
    BSDSocketTest::isContent = false;
    EXPECT_NE(BSDSocketTest::sendMsg(317, 101, nullptr), BSDSocketTest::kSent);
    EXPECT_EQ(BSDSocketTest::connectCount.load(), 1);
    EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(BSDSocketTestTest, SendsWhileTheSessionIsDownFailWithoutAConnectionObject) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    server.closeAll();
    // The down state is set from the receive side, so the test must wait for that thread to end
    // before reading the flag.
    ASSERT_TRUE(receiveThreadsEnded(1));
    EXPECT_TRUE(BSDSocketTest::sessionDown.load());
    EXPECT_EQ(BSDSocketTest::sendMsg(822, 102, nullptr), BSDSocketTest::kNoConnection);
    EXPECT_EQ(BSDSocketTest::sendMsg(317, 101, nullptr), BSDSocketTest::kNoConnection);
    EXPECT_EQ(BSDSocketTest::currentSocket(), nullptr);
    // While the session is down a send gives up before the connect step: no object appears and no
    // attempt is counted, unlike in the test above.
    EXPECT_EQ(BSDSocketTest::connectCount.load(), 0);

    // The reconnection's attempt connects and ends the down state.
    const auto fresh = BSDSocketTest::openFreshConnection();
    ASSERT_NE(fresh, nullptr);
    EXPECT_TRUE(fresh->connected.load());
    EXPECT_FALSE(BSDSocketTest::sessionDown.load());
}

TEST_F(BSDSocketTestTest, TheReconnectionNeverTakesAnUnconnectedObjectAnotherSenderLeft) {
    BSDSocketTest::tableOnStage = true;  // a hand in progress: the unconnected object stays current
    gameData::sharedGameData()->gameState = 5;
    // The failed send leaves its unconnected object behind as the current one.
    EXPECT_NE(BSDSocketTest::sendMsg(317, 101, nullptr), BSDSocketTest::kSent);
    const auto leftover = BSDSocketTest::currentSocket();
    ASSERT_NE(leftover, nullptr);
    EXPECT_FALSE(leftover->connected.load());

    const auto fresh = BSDSocketTest::openFreshConnection();
    ASSERT_NE(fresh, nullptr);
    // Reusing the leftover would hand the reconnection a socket that was never connected. The new
    // object also replaces it as the current one.
    EXPECT_NE(fresh, leftover);
    EXPECT_TRUE(fresh->connected.load());
    EXPECT_EQ(BSDSocketTest::currentSocket(), fresh);
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    EXPECT_EQ(BSDSocketTest::sendMsgOn(fresh, 102, 100, nullptr), BSDSocketTest::kSent);
}

TEST_F(BSDSocketTestTest, ThirdFailedConnectOutsideAHandFreesTheObjectAndShowsOneAlert) {
    gameData::sharedGameData()->logonShowing = true;  // only the accessor reports
    server.refuseConnections(true);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // The first two refused attempts still return an object, so a non-null result does not
        // mean connected.
        EXPECT_TRUE(connect()) << attempt;
        EXPECT_EQ(BSDSocketTest::connectCount.load(), attempt);
        // Its receive thread fails at once and frees it.
        ASSERT_TRUE(eventually([] { return BSDSocketTest::currentSocket() == nullptr; })) << attempt;
    }
    // From the third failure on the caller gets nothing, and no object stays current.
    EXPECT_EQ(connect(), nullptr);
    EXPECT_EQ(BSDSocketTest::currentSocket(), nullptr);
    EXPECT_EQ(connect(), nullptr);  // and every later one

    // The alert is created on the scene only once the handed-over steps have run.
    handOverFrames();
    auto* alert = sceneChild(QZCallBack::kConnectionLostTag);
    ASSERT_NE(alert, nullptr);
    // Two calls came back empty by now, yet they must not stack up two alerts.
    EXPECT_EQ(testsupport::countChildren(engine::Director::getInstance()->getRunningScene(),
                                         [](engine::Node* child) { return child->getTag() == QZCallBack::kConnectionLostTag; }),
              1u);
}

TEST_F(BSDSocketTestTest, FailedConnectsDuringAHandStartNothing) {
    BSDSocketTest::tableOnStage = true;
    gameData::sharedGameData()->gameState = 5;
    server.refuseConnections(true);
    for (int attempt = 1; attempt <= 3; ++attempt) {
        // During a hand even the third failure returns the object and keeps it current, where
        // outside a hand it would be freed.
        auto connection = connect();
        ASSERT_NE(connection, nullptr) << attempt;
        EXPECT_FALSE(connection->isWhile.load()) << "no receive thread";
        EXPECT_EQ(BSDSocketTest::currentSocket(), connection);
        // Drops the current object, so that the next round makes a new attempt instead of finding
        // this one.
        BSDSocketTest::GetSocketInstanceEND();
    }
    EXPECT_EQ(BSDSocketTest::connectCount.load(), 3);
    EXPECT_EQ(SessionWorkers::running(), 0);
    // Runs whatever was handed over first; otherwise an alert still waiting would go unnoticed.
    handOverFrames();
    EXPECT_EQ(sceneChild(QZCallBack::kConnectionLostTag), nullptr);
    EXPECT_EQ(QZCallBack::existing(), nullptr);
}

TEST_F(BSDSocketTestTest, ConcurrentCallersShareOneConnection) {
    BSDSocketTest::isContent = true;
    BSDSocketTest::Ptr seen[4];
    std::vector<std::thread> callers;
    // Each thread writes only its own slot, and the slots are read after the joins, so they need
    // no lock.
    for (auto& slot : seen) callers.emplace_back([&slot] { slot = BSDSocketTest::GetSocketInstance(); });
    for (auto& caller : callers) caller.join();
    for (const auto& connection : seen) EXPECT_EQ(connection, seen[0]);
    ASSERT_TRUE(server.waitForConnections(1, kPatience));
    EXPECT_EQ(server.connectionCount(), 1u);
    // A successful connection leaves the count of failed attempts at zero and uses up the
    // isContent request.
    EXPECT_EQ(BSDSocketTest::connectCount.load(), 0);
    EXPECT_FALSE(BSDSocketTest::isContent.load());
}

// What runs after the stop while the rest of the process goes down (a screen's exit that sends,
// a connector, a late hand-over) connects nothing and starts no worker that could outlive it.
TEST_F(BSDSocketTestTest, AfterTheStopNothingConnectsAndNoWorkerStarts) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    ASSERT_TRUE(BSDSocketTest::stopSession(2s));
    BSDSocketTest::GetSocketInstanceEND();
    // Emptied here so that the later search for "init socket" sees only what happens after the
    // stop.
    logs.clear();

    EXPECT_EQ(BSDSocketTest::sendMsg(317, 101, nullptr), BSDSocketTest::kNoConnection);
    // Even an explicit request to connect must not get past the stop.
    BSDSocketTest::isContent = true;
    EXPECT_EQ(BSDSocketTest::GetSocketInstance(), nullptr);
    HeartbeatPacket::startHeartbeatPacket();
    QZCallBack::handOver(QZCallBack::Step::Reconnect);
    handOverFrames();
    bool ran = false;
    // A refused start returns false and never runs the function, which ran confirms at the end.
    EXPECT_FALSE(SessionWorkers::start([&ran] { ran = true; }));

    EXPECT_EQ(SessionWorkers::running(), 0);
    EXPECT_FALSE(HeartbeatPacket::senderRunning());
    EXPECT_FALSE(HeartbeatPacket::watchdogRunning());
    EXPECT_EQ(QZCallBack::reconnectionNum.load(), 0);
    EXPECT_EQ(BSDSocketTest::currentSocket(), nullptr);
    EXPECT_FALSE(logs.contains("init socket"));
    // The one connection is the one opened before the stop.
    EXPECT_EQ(server.connectionCount(), 1u);
    EXPECT_FALSE(ran);

    // A refused start leaves nothing marked as running: a new session starts its workers.
    SessionWorkers::reopen();
    HeartbeatPacket::startHeartbeatPacket();
    EXPECT_TRUE(HeartbeatPacket::senderRunning());
    EXPECT_TRUE(HeartbeatPacket::watchdogRunning());
}

TEST_F(BSDSocketTestTest, ShutdownStopsEveryWorkerBeforeTheStateGoesAway) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    HeartbeatPacket::startHeartbeatPacket();
    QZCallBack::handOver(QZCallBack::Step::Reconnect);
    handOverFrames();
    ASSERT_TRUE(eventually([] { return QZCallBack::reconnectionNum.load() == 1; }));
    // All three must really be asleep on the test clock, so that the stop is tested on workers it
    // has to wake.
    ASSERT_TRUE(clock->waitForSleepers(3, kPatience));  // sender, watchdog, reconnection
    EXPECT_GE(SessionWorkers::running(), 4);  // and a receive thread blocked in its read

    // True means that all workers ended within the two seconds, the one blocked in its read
    // included.
    EXPECT_TRUE(BSDSocketTest::stopSession(2s));
    EXPECT_EQ(SessionWorkers::running(), 0);
    EXPECT_FALSE(HeartbeatPacket::senderRunning());
    EXPECT_FALSE(HeartbeatPacket::watchdogRunning());
}

}  // namespace
}  // namespace nettest
