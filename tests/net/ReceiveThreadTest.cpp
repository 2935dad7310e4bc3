/*
 * Exercises the receiving side of a session from the inside out: first the function that cuts a
 * byte buffer into frames, then the choice of what an ended receive thread reports, then whole
 * connections to a fake server on loopback. Cut frames land in the static TreatyAnalysis queue,
 * and the pump hands them to observers one per main-loop step. The live tests therefore go in a
 * fixed order: connect, send, wait for a log line or a queue count, and only then step frames.
 * Queue and session flags belong to the process, so the looping tests reset them between rounds.
 */
#include "SessionFixture.h"

#include "engine/MainThreadQueue.h"
#include "net/ReceiveThread.h"

#include <cstring>

namespace nettest {
namespace {

using Report = ReceiveThread::LossReport;
using namespace std::string_literals;

// A header declaring `length` bytes.
std::string headerDeclaring(std::uint32_t length) {
    // Starts from a valid 16-byte frame and overwrites just the length, most significant byte
    // first: 9000 is 0x2328, so the first four bytes become 00 00 23 28. The other twelve stay
    // valid, which leaves the length as the single cause of a refusal.
    std::string h = FakeGameServer::frame(1, 1);
    h[0] = char(length >> 24);
    h[1] = char(length >> 16);
    h[2] = char(length >> 8);
    h[3] = char(length);
    return h;
}

TEST(ReceiveThreadCutTest, CutsWholeFramesAndKeepsTheRest) {
    // Expected outcome of one call. `left` counts the bytes kept for the next read, `skip` the
    // bytes of an oversized frame that have yet to arrive, and `lost` says that the stream cannot
    // be followed any further. With 9000 declared and two 16-byte pieces in the buffer, 32 bytes
    // are already used up and 8968 remain to skip.
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t queued;
        int left;
        long long skip;
        bool lost;
    };
    const std::string a = FakeGameServer::frame(822, 102, "abc");
    const std::string b = FakeGameServer::frame(317, 101);
    const Case cases[] = {
        {"one frame", a, 1, 0, 0, false},
        {"two frames", a + b, 2, 0, 0, false},
        {"header only of a longer frame", a.substr(0, 16), 0, 16, 0, false},
        {"leftover of 15 bytes", a + b.substr(0, 15), 1, 15, 0, false},
        {"leftover of 1 byte", b + a.substr(0, 1), 1, 1, 0, false},
        {"declared exactly the buffer", headerDeclaring(8192), 0, 16, 0, false},
        {"declared 9000: the rest of it is skipped", headerDeclaring(9000) + b, 0, 0, 9000 - 32, false},
        {"declared 1 MiB: skipped", a + headerDeclaring(1024 * 1024), 1, 0, 1024 * 1024 - 16, false},
        {"declared 0: lost", a + headerDeclaring(0) + b, 1, 0, 0, true},
        {"declared 15: lost", headerDeclaring(15) + b, 0, 0, 0, true},
        {"declared 1 MiB + 1: lost", headerDeclaring(1024 * 1024 + 1) + b, 0, 0, 0, true},
    };
    for (const Case& c : cases) {
        // The queue outlives a case, so without this the count below would include the frames of
        // earlier cases.
        TreatyAnalysis::clearQueue();
        char buffer[BSDSocketTest::kBufferSize] = {};
        std::memcpy(buffer, c.bytes.data(), c.bytes.size());
        const ReceiveThread::Cut cut = ReceiveThread::ProtrocolDealwith(buffer, static_cast<int>(c.bytes.size()));
        EXPECT_EQ(cut.held, c.left) << c.name;
        EXPECT_EQ(cut.skip, c.skip) << c.name;
        EXPECT_EQ(cut.lost, c.lost) << c.name;
        EXPECT_EQ(TreatyAnalysis::queuedCount(), c.queued) << c.name;
        // Leftover bytes must have moved to the front of the buffer, where the next read continues
        // them. For "leftover of 15 bytes" the input is 19 + 15 = 34 bytes, so the buffer's start
        // has to equal the input from offset 19. With nothing left, zero bytes are compared and
        // the check passes.
        EXPECT_EQ(std::memcmp(buffer, c.bytes.data() + c.bytes.size() - c.left, c.left), 0) << c.name;
    }
    TreatyAnalysis::clearQueue();
}

TEST(ReceiveThreadCutTest, LengthOverOneMebibyteIsLogged) {
    engine::LogCapture logs;
    char buffer[BSDSocketTest::kBufferSize] = {};
    // The temporary string lives until the end of the full statement, so its data is still valid
    // while memcpy reads it.
    std::memcpy(buffer, headerDeclaring(2 * 1024 * 1024).data(), 16);
    EXPECT_TRUE(ReceiveThread::ProtrocolDealwith(buffer, 16).lost);
    EXPECT_TRUE(logs.contains("ProtrocolDealwith error iMsgLen > 1M"));

    // Drops the line logged for 2 MiB; otherwise the check that 9000 bytes log no such error would
    // find it. A length between the buffer size and 1 MiB is skipped, not treated as a loss.
    logs.clear();
    std::memcpy(buffer, headerDeclaring(9000).data(), 16);
    EXPECT_FALSE(ReceiveThread::ProtrocolDealwith(buffer, 16).lost);
    EXPECT_FALSE(logs.contains("iMsgLen > 1M"));
    TreatyAnalysis::clearQueue();
}

// The rows read as a priority list. A thread that is no longer current reports nothing. With the
// logon dialog showing, only a login in progress counts as a loss, even when the loop was stopped.
// Without the dialog, a stopped loop is silent, a connected one reports Reconnect at count 0 and
// ConnectionLost at 5, and an unconnected one stays silent up to count 1 and reports
// ConnectionLost at 2.
TEST(ReceiveThreadDecisionTest, EndOfThreadReports) {
    struct Case {
        bool current, connected, running, logonShowing, loginInProgress;
        int connectCount;
        Report report;
    };
    const Case cases[] = {
        {true, true, true, false, false, 0, Report::Reconnect},
        {true, false, true, false, false, 1, Report::None},  // a failed connect is no lost session
        {true, false, true, false, false, 0, Report::None},  // a socket that could not be created
        {true, false, true, false, false, 2, Report::ConnectionLost},
        {true, true, true, false, true, 5, Report::ConnectionLost},
        {true, true, false, false, false, 0, Report::None},          // stopped with EndThread
        {true, true, false, true, true, 0, Report::ConnectionLost},  // a login from the dialog
        {true, false, true, true, true, 1, Report::ConnectionLost},  // its connect failed
        {true, true, true, true, false, 0, Report::None},            // dialog idle
        {true, true, true, true, true, 0, Report::ConnectionLost},
        {false, true, true, false, false, 0, Report::None},          // a newer connection took over
        {false, true, true, true, true, 2, Report::None},
    };
    for (const Case& c : cases) {
        // The flags are adjacent bools, so a swapped pair would still compile; keep their order
        // equal to that of the struct's fields.
        EXPECT_EQ(ReceiveThread::decideLoss(c.current, c.connected, c.running, c.logonShowing, c.loginInProgress,
                                            c.connectCount),
                  c.report)
            << c.current << c.connected << c.running << c.logonShowing << c.loginInProgress << " " << c.connectCount;
    }
}

// Adds two probes to the session fixture: one records what the pump delivers, the other tells when
// the receive thread has taken a given number of bytes.
class ReceiveThreadTest : public SessionFixture {
protected:
    // Subs delivered as "msg_rev_all", in order.
    std::vector<int> delivered;
    // Not part of the set-up: a test that checks `delivered` has to call this before it steps
    // frames, since nothing is recorded earlier.
    void observe() {
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref* object) { delivered.push_back(MsgBufferNotice::of(object).m_type); },
            TreatyAnalysis::kNotification);
    }
    // Relies on the receive thread logging each read's size, two spaces included. A test that
    // repeats a size must clear the log first, or an old line satisfies the wait.
    bool readOf(int bytes) {
        return eventually([&] { return logs.contains("recv ret  " + std::to_string(bytes)); });
    }
};

TEST_F(ReceiveThreadTest, FrameSplitAcrossReadsIsQueuedOnceAfterTheSecond) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    const std::string frame = FakeGameServer::frame(822, 102);
    ASSERT_TRUE(server.send(frame.substr(0, 6)));
    // Makes the split real: without this wait both parts could arrive in a single read. Six bytes
    // end inside the 16-byte header, so not even a complete header is there yet.
    ASSERT_TRUE(readOf(6));
    EXPECT_EQ(TreatyAnalysis::queuedCount(), 0u);
    ASSERT_TRUE(server.send(frame.substr(6)));
    ASSERT_TRUE(queued(1));
}

TEST_F(ReceiveThreadTest, AStreamSplitAtEveryPositionDeliversEachFrameOnceWholeInOrder) {
    std::vector<std::string> bodies;
    engine::NotificationCenter::getInstance()->addObserver(
        &bodies,
        [&bodies](engine::Ref* object) {
            const MsgBuffer& frame = MsgBufferNotice::of(object);
            // Copies the whole frame, header included, by its length, because frames contain zero
            // bytes and the buffer is not kept beyond the callback.
            bodies.emplace_back(frame.m_data, static_cast<std::size_t>(frame.m_len));
        },
        TreatyAnalysis::kNotification);
    const std::vector<std::string> frames = {FakeGameServer::frame(805, 100, "abc"), FakeGameServer::frame(317, 101),
                                             FakeGameServer::frame(808, 100, "defgh")};
    const std::string stream = frames[0] + frames[1] + frames[2];
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    // The stream is 19 + 16 + 21 = 56 bytes, so splits 1 to 55 cover cuts inside headers, inside
    // bodies and exactly between frames, all on one connection.
    for (std::size_t split = 1; split < stream.size(); ++split) {
        SCOPED_TRACE(split);
        // readOf() must see this round's read, not an equal size logged in an earlier one.
        logs.clear();
        bodies.clear();
        ASSERT_TRUE(server.send(stream.substr(0, split)));
        ASSERT_TRUE(readOf(static_cast<int>(split)));
        ASSERT_TRUE(server.send(stream.substr(split)));
        ASSERT_TRUE(queued(3));
        // Three steps deliver the three frames; the fourth would expose a frame queued twice.
        frame(4);
        EXPECT_EQ(bodies, frames);
    }
}

TEST_F(ReceiveThreadTest, ABadLengthInTheMiddleDeliversWhatCameBeforeAndEndsTheConnection) {
    std::vector<int> subs;
    engine::NotificationCenter::getInstance()->addObserver(
        &subs, [&subs](engine::Ref* object) { subs.push_back(MsgBufferNotice::of(object).m_type); },
        TreatyAnalysis::kNotification);
    const std::string first = FakeGameServer::frame(805, 100, "abc");
    // A declared length of 5 is smaller than the header itself. The good frame behind it must not
    // be delivered, since its start can no longer be relied on.
    const std::string stream = first + headerDeclaring(5) + FakeGameServer::frame(808, 100, "defgh");
    for (std::size_t split = 1; split < stream.size(); ++split) {
        SCOPED_TRACE(split);
        logs.clear();
        subs.clear();
        // This split's connection: the previous one may still count as open on the server.
        const std::size_t connection = server.connectionCount();
        ASSERT_TRUE(connect());
        ASSERT_TRUE(server.waitForConnections(connection + 1, kPatience));
        ASSERT_TRUE(server.send(connection, stream.substr(0, split)));
        ASSERT_TRUE(readOf(static_cast<int>(split)));
        server.send(connection, stream.substr(split));  // the client may have closed already
        ASSERT_TRUE(server.waitForOpenConnections(0, kPatience));
        ASSERT_TRUE(eventually([] { return BSDSocketTest::sessionDown.load(); }));
        frame(2);  // the pump's deliveries, not yet the reconnection's hand-over (0.1 s)
        EXPECT_EQ(subs, (std::vector<int>{805}));
        // No reconnection of this split may connect while the next split connects.
        engine::Director::getInstance()->getMainThreadQueue()->clear();
        stopSession();
        // Cleared so that the next split waits for its own loss instead of finding this one's flag
        // still set.
        BSDSocketTest::sessionDown = false;
        TreatyAnalysis::clearQueue();
    }
}

TEST_F(ReceiveThreadTest, SeveralFramesInOneReadAreDeliveredOnePerFrame) {
    observe();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    ASSERT_TRUE(server.send(FakeGameServer::frame(805, 100, "a") + FakeGameServer::frame(806, 100) +
                            FakeGameServer::frame(808, 100, "bc")));
    ASSERT_TRUE(queued(3));
    // One step delivers a single frame although all three are already queued; the next two steps
    // bring the others.
    frame();
    EXPECT_EQ(delivered, (std::vector<int>{805}));
    frame(2);
    EXPECT_EQ(delivered, (std::vector<int>{805, 806, 808}));
}

TEST_F(ReceiveThreadTest, LargeFramesAcrossTheBufferEdgeArriveWhole) {
    observe();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    std::vector<std::size_t> sizes;
    engine::NotificationCenter::getInstance()->addObserver(
        &sizes, [&sizes](engine::Ref* object) { sizes.push_back(MsgBufferNotice::of(object).m_bodyLen); },
        TreatyAnalysis::kNotification);
    // A full-buffer frame, sent so that its tail and the next frames come in one write.
    const std::string big = FakeGameServer::frame(2006, 105, std::string(8192 - 16, 'r'));
    const std::string next = FakeGameServer::frame(2007, 105, std::string(3000, 'n'));
    ASSERT_TRUE(server.send(big.substr(0, 6000)));
    ASSERT_TRUE(readOf(4096));
    // This write holds the last 2192 bytes of the big frame and two frames of 3016, together 8224
    // bytes. Completing the big frame, cutting it and keeping what follows must work across
    // several reads.
    ASSERT_TRUE(server.send(big.substr(6000) + next + next));
    ASSERT_TRUE(queued(3));
    frame(3);
    EXPECT_EQ(delivered, (std::vector<int>{2006, 2007, 2007}));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{8176, 3000, 3000}));
}

TEST_F(ReceiveThreadTest, TheBodyOfARefusedFrameIsSkippedNotCut) {
    observe();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    server.setWriteShaping(16, 0ms);  // read 16 bytes at a time
    // A header declaring 9,000 bytes whose body holds 516 frames, then a frame of its own.
    const std::string kick = FakeGameServer::frame(516, 101);
    // The `s` suffix keeps the zero bytes; as a plain C string the literal would end at its first
    // byte.
    std::string refused = "\x00\x00\x23\x28\x00\x66\x00\x1b\x00\x31\x00\x01\x00\x00\x00\x00"s + kick;
    while (refused.size() < 9000) refused += kick;
    // The loop overshoots to 563 * 16 = 9008, so the last eight bytes go. The skip therefore ends
    // halfway through a 16-byte piece, with the 808 frame starting right behind it.
    refused.resize(9000);
    ASSERT_TRUE(server.send(refused + FakeGameServer::frame(808, 100)));
    ASSERT_TRUE(queued(1));
    frame(3);
    EXPECT_EQ(delivered, (std::vector<int>{808}));
    // A 516 frame never reaches the observers, so `delivered` alone could not show that one was
    // cut from the body; this flag would.
    EXPECT_FALSE(BSDSocketTest::isALongDistanceLogin.load());
    EXPECT_TRUE(logs.contains("ProtrocolDealwith frame skipped"));
    EXPECT_EQ(server.openConnectionCount(), 1u);
}

TEST_F(ReceiveThreadTest, ADeclaredLengthOutOfRangeEndsTheConnectionAsALoss) {
    // Two lengths below the 16-byte header and one above 1 MiB; in each round the valid frame sent
    // behind the header must stay unqueued.
    for (const std::uint32_t length : {0u, 15u, 2u * 1024 * 1024}) {
        SCOPED_TRACE(length);
        ASSERT_TRUE(connect());
        ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
        ASSERT_TRUE(server.send(headerDeclaring(length) + FakeGameServer::frame(808, 100)));
        ASSERT_TRUE(server.waitForOpenConnections(0, kPatience));
        // Reported as a lost session: the reconnection is handed over.
        ASSERT_TRUE(eventually([] { return BSDSocketTest::sessionDown.load(); }));
        EXPECT_EQ(TreatyAnalysis::queuedCount(), 0u);
        stopSession();
    }
}

TEST_F(ReceiveThreadTest, LossInTheBackgroundIsReportedAfterTheForeground) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    auto* director = engine::Director::getInstance();
    // Comes before the server closes, so that the loss is noticed while the application is in the
    // background.
    director->applicationDidEnterBackground();
    server.refuseConnections(true);
    server.closeAll();
    ASSERT_TRUE(eventually([this] { return logs.contains("Into the background"); }));
    // Gives a hand-over time to run, so the checks below prove that none was made: no reconnection
    // object exists and the socket is still in place.
    handOverFrames();
    EXPECT_EQ(QZCallBack::existing(), nullptr);
    EXPECT_NE(BSDSocketTest::currentSocket(), nullptr);

    director->applicationWillEnterForeground();
    // The thread held its report back until the foreground returned; it hands it over before it
    // logs its end, so the frames below can run it.
    ASSERT_TRUE(receiveThreadsEnded(1));
    handOverFrames();
    EXPECT_NE(QZCallBack::existing(), nullptr);
    EXPECT_TRUE(eventually([] { return QZCallBack::reconnectionNum.load() == 1; }));
}

TEST_F(ReceiveThreadTest, StoppedLoopReportsNothing) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    // Must precede the close: the thread then finds its loop stopped when the connection ends,
    // which is the silent row of the decision table.
    BSDSocketTest::EndThread();
    server.closeAll();
    ASSERT_TRUE(receiveThreadsEnded(1));
    handOverFrames();
    EXPECT_EQ(QZCallBack::existing(), nullptr);
    EXPECT_FALSE(BSDSocketTest::isContent.load());
}

}  // namespace
}  // namespace nettest
