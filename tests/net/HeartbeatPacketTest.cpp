#include "SessionFixture.h"

namespace nettest {
namespace {

class HeartbeatPacketTest : public SessionFixture {
protected:
    // The sender and the watchdog are asleep on the clock.
    void settle(std::size_t sleepers = 2) { ASSERT_TRUE(clock->waitForSleepers(sleepers, kPatience)); }
    std::size_t heartbeats() const { return server.framesWithSub(HeartbeatPacket::kSub).size(); }
    // Everything sent before this call has reached the server when it returns.
    void fence() {
        const std::size_t before = server.framesWithSub(999).size();
        ASSERT_EQ(BSDSocketTest::sendMsg(999, 101, nullptr), BSDSocketTest::kSent);
        ASSERT_TRUE(eventually([&] { return server.framesWithSub(999).size() == before + 1; }));
    }
    // A connection whose sends fail: a hand is in progress and connects are refused, so the
    // accessor keeps an unconnected object without a receive thread.
    void makeSendsFail() {
        BSDSocketTest::GetSocketInstanceEND();
        server.refuseConnections(true);
    }
    // A hand under way at the table, every send failing: starts the heartbeat and lets the
    // first failed send pass. The watchdog is kept out of it.
    void startFailingAtTable() {
        gameData::sharedGameData()->isInTwoPage = true;
        BSDSocketTest::tableOnStage = true;
        gameData::sharedGameData()->gameState = 5;
        makeSendsFail();
        HeartbeatPacket::startHeartbeatPacket();
        settle();
        clock->advance(5s);
        settle();
    }
    void makeSendsSucceed() {
        BSDSocketTest::GetSocketInstanceEND();
        server.refuseConnections(false);
        ASSERT_TRUE(connect());
    }
};

TEST_F(HeartbeatPacketTest, OneHeartbeatEveryTenSeconds) {
    server.onSub(HeartbeatPacket::kSub, {FakeGameServer::frame(317, 101)});
    ASSERT_TRUE(connect());
    HeartbeatPacket::startHeartbeatPacket();
    HeartbeatPacket::startHeartbeatPacket();  // a second start adds no second sender
    settle();
    fence();
    EXPECT_EQ(heartbeats(), 1u);
    for (std::size_t sent = 2; sent <= 6; ++sent) {
        clock->advance(9s);
        fence();
        EXPECT_EQ(heartbeats(), sent - 1);
        clock->advance(1s);
        fence();
        EXPECT_EQ(heartbeats(), sent);
    }
    EXPECT_NE(BSDSocketTest::currentSocket(), nullptr);
}

TEST_F(HeartbeatPacketTest, StopAndRestartKeepsOneSender) {
    gameData::sharedGameData()->isInTwoPage = true;
    ASSERT_TRUE(connect());
    HeartbeatPacket::startHeartbeatPacket();
    settle();
    HeartbeatPacket::endHeartbeatPacket();
    HeartbeatPacket::startHeartbeatPacket();
    settle();
    fence();
    // The restart's send comes when the stopped sender saw the stop before the restart.
    const std::size_t first = heartbeats();
    EXPECT_TRUE(first == 1u || first == 2u) << first;
    for (std::size_t sent = first + 1; sent <= first + 3; ++sent) {
        clock->advance(10s);
        fence();
        EXPECT_EQ(heartbeats(), sent);
    }
}

TEST_F(HeartbeatPacketTest, ThirdFailedSendInARowHandsOverTheReconnection) {
    startFailingAtTable();
    EXPECT_TRUE(HeartbeatPacket::senderRunning());
    handOverFrames();
    EXPECT_EQ(QZCallBack::existing(), nullptr);

    clock->advance(5s);  // the third failure
    ASSERT_TRUE(eventually([] { return !HeartbeatPacket::senderRunning() && !HeartbeatPacket::watchdogRunning(); }));
    handOverFrames();
    ASSERT_NE(QZCallBack::existing(), nullptr);
    EXPECT_TRUE(engine::NotificationCenter::getInstance()->hasObserver(QZCallBack::existing(),
                                                                       TreatyAnalysis::kNotification));
}

TEST_F(HeartbeatPacketTest, FailuresThatNeverMakeThreeInARowGiveNoReconnection) {
    // fail, fail, ok, fail, fail, ok, fail: five failures
    startFailingAtTable();
    makeSendsSucceed();
    clock->advance(5s);
    settle();
    fence();
    EXPECT_EQ(heartbeats(), 1u);
    makeSendsFail();
    clock->advance(10s);
    settle();
    clock->advance(5s);
    settle();
    makeSendsSucceed();
    clock->advance(5s);
    settle();
    fence();
    EXPECT_EQ(heartbeats(), 2u);
    makeSendsFail();
    clock->advance(10s);
    settle();
    handOverFrames();
    EXPECT_TRUE(HeartbeatPacket::senderRunning());
    EXPECT_EQ(QZCallBack::existing(), nullptr);
}

TEST_F(HeartbeatPacketTest, SilentServerGetsTwoProbesThenTheConnectionCloses) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    HeartbeatPacket::startRecvHeartbeatPacket();
    settle(1);
    clock->advance(15s);  // 15 s of silence: fine
    fence();
    EXPECT_EQ(heartbeats(), 0u);
    clock->advance(15s);  // 30 s: first strike, probe
    fence();
    EXPECT_EQ(heartbeats(), 1u);
    EXPECT_TRUE(BSDSocketTest::isContent.load());
    clock->advance(5s);  // second strike, probe
    fence();
    EXPECT_EQ(heartbeats(), 2u);
    clock->advance(2s);  // third strike: closed
    ASSERT_TRUE(server.waitForOpenConnections(0, kPatience));
    EXPECT_TRUE(eventually([] { return !HeartbeatPacket::watchdogRunning(); }));
    // The receive loop was left running, so its failed read starts the reconnection.
    ASSERT_TRUE(receiveThreadsEnded(1));
    handOverFrames();
    EXPECT_NE(QZCallBack::existing(), nullptr);
}

TEST_F(HeartbeatPacketTest, AnsweredProbeClearsTheStrikes) {
    server.onSub(HeartbeatPacket::kSub, {FakeGameServer::frame(317, 101)});
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    HeartbeatPacket::startRecvHeartbeatPacket();
    settle(1);
    clock->advance(30s);  // 15 s fine, 30 s strike and probe, answered at once
    fence();
    ASSERT_EQ(heartbeats(), 1u);
    const auto now = std::chrono::duration_cast<std::chrono::seconds>(clock->now().time_since_epoch()).count();
    ASSERT_TRUE(eventually([now] { return HeartbeatPacket::recv_time.load() == now; }));
    clock->advance(5s);  // fresh data: no strike, next check after 15 s
    fence();
    EXPECT_EQ(heartbeats(), 1u);
    clock->advance(20s);
    fence();
    EXPECT_EQ(heartbeats(), 1u);
    EXPECT_EQ(server.openConnectionCount(), 1u);
}

TEST_F(HeartbeatPacketTest, JavaPageInFrontNeverStrikes) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    gameData::sharedGameData()->isInTwoPage = true;
    HeartbeatPacket::startRecvHeartbeatPacket();
    settle(1);
    for (int i = 0; i < 10; ++i) clock->advance(15s);
    fence();
    EXPECT_EQ(heartbeats(), 0u);
    EXPECT_EQ(server.openConnectionCount(), 1u);
    EXPECT_TRUE(HeartbeatPacket::watchdogRunning());
}

}  // namespace
}  // namespace nettest
