#include "SessionFixture.h"

#include "net/ReceiveThread.h"

#include <cstring>

namespace nettest {
namespace {

using Report = ReceiveThread::LossReport;

TEST(ReceiveThreadCutTest, CutsWholeFramesAndKeepsTheRest) {
    struct Case {
        const char* name;
        std::string bytes;
        std::size_t queued;
        int left;
    };
    const std::string a = FakeGameServer::frame(822, 102, "abc");
    const std::string b = FakeGameServer::frame(317, 101);
    const auto header = [](std::uint32_t length) {
        std::string h = FakeGameServer::frame(1, 1);
        h[0] = char(length >> 24);
        h[1] = char(length >> 16);
        h[2] = char(length >> 8);
        h[3] = char(length);
        return h;
    };
    const Case cases[] = {
        {"one frame", a, 1, 0},
        {"two frames", a + b, 2, 0},
        {"header only of a longer frame", a.substr(0, 16), 0, 16},
        {"leftover of 15 bytes", a + b.substr(0, 15), 1, 15},
        {"leftover of 1 byte", b + a.substr(0, 1), 1, 1},
        {"declared 0", header(0) + b, 0, 0},
        {"declared 9000", header(9000) + b, 0, 0},
        {"declared 2 MiB", header(2 * 1024 * 1024) + b, 0, 0},
        {"declared exactly the buffer", header(8192), 0, 16},
    };
    for (const Case& c : cases) {
        TreatyAnalysis::clearQueue();
        char buffer[BSDSocketTest::kBufferSize] = {};
        std::memcpy(buffer, c.bytes.data(), c.bytes.size());
        const int left = ReceiveThread::ProtrocolDealwith(buffer, static_cast<int>(c.bytes.size()));
        EXPECT_EQ(left, c.left) << c.name;
        EXPECT_EQ(TreatyAnalysis::queuedCount(), c.queued) << c.name;
        EXPECT_EQ(std::memcmp(buffer, c.bytes.data() + c.bytes.size() - c.left, c.left), 0) << c.name;
    }
    TreatyAnalysis::clearQueue();
}

TEST(ReceiveThreadCutTest, LengthOverOneMebibyteIsLogged) {
    engine::LogCapture logs;
    std::string bytes = FakeGameServer::frame(1, 1);
    bytes[1] = 0x20;  // 2 MiB + 16
    char buffer[BSDSocketTest::kBufferSize] = {};
    std::memcpy(buffer, bytes.data(), bytes.size());
    EXPECT_EQ(ReceiveThread::ProtrocolDealwith(buffer, 16), 0);
    EXPECT_TRUE(logs.contains("ProtrocolDealwith error iMsgLen > 1M"));

    logs.clear();
    bytes = FakeGameServer::frame(1, 1);
    bytes[2] = 0x23;  // 9,000
    bytes[3] = 0x28;
    std::memcpy(buffer, bytes.data(), bytes.size());
    EXPECT_EQ(ReceiveThread::ProtrocolDealwith(buffer, 16), 0);
    EXPECT_FALSE(logs.contains("iMsgLen > 1M"));
    TreatyAnalysis::clearQueue();
}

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
        EXPECT_EQ(ReceiveThread::decideLoss(c.current, c.connected, c.running, c.logonShowing, c.loginInProgress,
                                            c.connectCount),
                  c.report)
            << c.current << c.connected << c.running << c.logonShowing << c.loginInProgress << " " << c.connectCount;
    }
}

class ReceiveThreadTest : public SessionFixture {
protected:
    // Subs delivered as "msg_rev_all", in order.
    std::vector<int> delivered;
    void observe() {
        engine::NotificationCenter::getInstance()->addObserver(
            this, [this](engine::Ref* object) { delivered.push_back(MsgBufferNotice::of(object).m_type); },
            TreatyAnalysis::kNotification);
    }
    bool readOf(int bytes) {
        return eventually([&] { return logs.contains("recv ret  " + std::to_string(bytes)); });
    }
};

TEST_F(ReceiveThreadTest, FrameSplitAcrossReadsIsQueuedOnceAfterTheSecond) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    const std::string frame = FakeGameServer::frame(822, 102);
    ASSERT_TRUE(server.send(frame.substr(0, 6)));
    ASSERT_TRUE(readOf(6));
    EXPECT_EQ(TreatyAnalysis::queuedCount(), 0u);
    ASSERT_TRUE(server.send(frame.substr(6)));
    ASSERT_TRUE(queued(1));
}

TEST_F(ReceiveThreadTest, SeveralFramesInOneReadAreDeliveredOnePerFrame) {
    observe();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    ASSERT_TRUE(server.send(FakeGameServer::frame(805, 100, "a") + FakeGameServer::frame(806, 100) +
                            FakeGameServer::frame(808, 100, "bc")));
    ASSERT_TRUE(queued(3));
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
    ASSERT_TRUE(server.send(big.substr(6000) + next + next));
    ASSERT_TRUE(queued(3));
    frame(3);
    EXPECT_EQ(delivered, (std::vector<int>{2006, 2007, 2007}));
    EXPECT_EQ(sizes, (std::vector<std::size_t>{8176, 3000, 3000}));
}

TEST_F(ReceiveThreadTest, BadDeclaredLengthDropsHeldBytesAndLaterFramesStillArrive) {
    observe();
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    std::string bad = FakeGameServer::frame(1, 1);
    bad[2] = 0x23;  // 9,000
    bad[3] = 0x28;
    ASSERT_TRUE(server.send(bad));
    ASSERT_TRUE(readOf(16));
    ASSERT_TRUE(server.send(FakeGameServer::frame(808, 100)));
    ASSERT_TRUE(queued(1));
    frame();
    EXPECT_EQ(delivered, (std::vector<int>{808}));
}

TEST_F(ReceiveThreadTest, LossInTheBackgroundIsReportedAfterTheForeground) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    auto* director = engine::Director::getInstance();
    director->applicationDidEnterBackground();
    server.refuseConnections(true);
    server.closeAll();
    ASSERT_TRUE(eventually([this] { return logs.contains("Into the background"); }));
    handOverFrames();
    EXPECT_EQ(QZCallBack::existing(), nullptr);
    EXPECT_NE(BSDSocketTest::currentSocket(), nullptr);

    director->applicationWillEnterForeground();
    ASSERT_TRUE(receiveThreadsEnded(1));
    handOverFrames();
    EXPECT_NE(QZCallBack::existing(), nullptr);
    EXPECT_TRUE(eventually([] { return QZCallBack::reconnectionNum.load() == 1; }));
}

TEST_F(ReceiveThreadTest, StoppedLoopReportsNothing) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    BSDSocketTest::EndThread();
    server.closeAll();
    ASSERT_TRUE(receiveThreadsEnded(1));
    handOverFrames();
    EXPECT_EQ(QZCallBack::existing(), nullptr);
    EXPECT_FALSE(BSDSocketTest::isContent.load());
}

}  // namespace
}  // namespace nettest
