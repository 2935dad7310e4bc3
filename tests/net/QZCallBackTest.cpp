/*
 * Drives the reconnection after a lost connection against a fake game server and a clock that the
 * tests move by hand. The path runs from the loss through login (102), lobby (822) and sit-down
 * (519) to the table snapshot (512), and ends with a running heartbeat or an alert. Network and
 * reconnection work happens beside the test, while steps and messages take effect only when frames
 * are run. The tests therefore wait for a sleeper, a frame at the server or an ended thread before
 * they move the clock or look at results. The last two tests call the snapshot preparation
 * directly, without a connection.
 */
#include "SessionFixture.h"

#include "widgets/Alert.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "engine/Transition.h"
#include "net/PostLoginFlow.h"
#include "support/ClientHarness.h"
#include "support/ServerAnswers.h"
#include "ted.pb.h"

#include <algorithm>

namespace nettest {
namespace {

using testsupport::loginAnswer;

// A reconnType of -1 says that the player has no table, a value such as 2 names the room to return
// to. The two online entries test the bounds: level 3 is to be stored, level 200 is to be dropped.
std::string lobbyAnswer(int reconnType) {
    Ans_S_LOGIN_LOBBY answer;
    answer.set_reconn_type(reconnType);
    auto* room = answer.add_online_info();
    room->set_ilevel(3);
    room->set_icount(7);
    room = answer.add_online_info();
    room->set_ilevel(200);  // no such room
    room->set_icount(9);
    return FakeGameServer::frame(822, 102, answer.SerializeAsString());
}

// SerializePartialAsString skips protobuf's check for missing required fields, as only user_count
// is filled in. Zero users are enough to trigger the rebuilding of the table.
std::string snapshotFrame() {
    S_PDK_VIEWUSERINFOFORBREAK snapshot;
    snapshot.set_user_count(0);
    return FakeGameServer::frame(512, 103, snapshot.SerializePartialAsString());
}

// Adds to the session a login record with known values, a log of delivered messages and the
// helpers that bring a connection down.
class QZCallBackTest : public SessionFixture {
protected:
    void SetUp() override {
        SessionFixture::SetUp();
        // 4711 comes back in the lobby request, and 250 as the base stake of room 2.
        NetDataManagement::shareDateMange()->loginRecord.body.user_id = 4711;
        NetDataManagement::shareDateMange()->loginRecord.body.ante_room_coin[2] = 250;
        // Listens on the same notification as the reconnection, so a test can tell when a message
        // has been handed out. The address of delivered identifies this observer.
        engine::NotificationCenter::getInstance()->addObserver(
            &delivered, [this](engine::Ref* object) { delivered.push_back(MsgBufferNotice::of(object).m_type); },
            TreatyAnalysis::kNotification);
    }
    // Subs in the order of delivery; nothing in this fixture clears it between two waits.
    std::vector<int> delivered;

    // A logged-in connection that the server drops: the reconnection starts and sleeps.
    void loseConnection() {
        ASSERT_TRUE(connect());
        // The server must have accepted the connection first, or closeAll would have nothing to
        // drop.
        ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
        server.closeAll();
        // The receive thread reports the loss as it ends, and the frames after it carry the report
        // out. Run earlier, they could find nothing to do and no reconnection would exist yet.
        ASSERT_TRUE(receiveThreadsEnded(1));
        handOverFrames();
        ASSERT_NE(QZCallBack::existing(), nullptr);
        ASSERT_TRUE(eventually([] { return QZCallBack::reconnectionNum.load() == 1; }));
        // By now the first login is on its way and the loop sleeps. Moving the clock before that
        // would not wake it, because its sleep would only start afterwards.
        ASSERT_TRUE(clock->waitForSleepers(1, kPatience));
    }
    // Counts what has reached the server, so a test has to wait for the number it expects.
    std::size_t logins() const { return server.framesWithSub(102).size(); }
    // Runs frames until a frame with `sub` has been delivered.
    bool deliverThrough(int sub) {
        // Frames have to run inside the wait, since they deliver the messages. The whole list is
        // searched, so a sub delivered earlier satisfies the wait as well.
        return eventually([&] {
            frame();
            return std::find(delivered.begin(), delivered.end(), sub) != delivered.end();
        });
    }
    // Null both when no child has the tag and when the child is not an Alert.
    Alert* alertWithTag(int tag) const { return dynamic_cast<Alert*>(sceneChild(tag)); }
    // A layer may still exist after the reconnection has ended, so the registration is what shows
    // whether it still reacts to messages.
    bool observing() const {
        auto* layer = QZCallBack::existing();
        return layer && engine::NotificationCenter::getInstance()->hasObserver(layer, TreatyAnalysis::kNotification);
    }
};

TEST_F(QZCallBackTest, UnansweredLoginsEveryThreeSecondsThenTheAlertAfterThirty) {
    loseConnection();
    ASSERT_TRUE(server.waitForSub(102, kPatience));
    handOverFrames();
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(Util::a2u(toasts[0]), "网络不给力，正在帮您自动重连中");
    const auto login = server.framesWithSub(102).at(0);
    Req_S_LOGIN_CLIENT_LOGININ sent;
    ASSERT_TRUE(sent.ParseFromString(login.body));
    // The request has to carry the decoded form of both strings, not the strings themselves.
    EXPECT_EQ(sent.user_account(), NetGameHelp::myGameDecodeBase64("player01"));
    EXPECT_EQ(sent.password(), NetGameHelp::myGameDecodeBase64("secret99"));
    EXPECT_FALSE(logs.contains("secret99"));

    // Each round takes a little longer than its 3 s sleep (the connect): whole seconds count.
    constexpr auto kRound = 3s + 10ms;
    // Ten steps of 3.01 s make 30.1 s, which is 30 whole seconds and not yet more than 30. With
    // the login at the start that gives 11 logins and no alert.
    for (std::size_t round = 2; round <= 11; ++round) {  // t = 3.01 ... 30.1
        clock->advance(kRound);
        // Waiting for the login of each round keeps the clock from running ahead of the loop.
        ASSERT_TRUE(eventually([&] { return logins() == round; })) << round;
    }
    handOverFrames();
    EXPECT_EQ(sceneChild(QZCallBack::kConnectionLostTag), nullptr);

    clock->advance(kRound);  // t = 33.11: more than 30 whole seconds
    // 33 whole seconds exceed the limit, so this round ends the loop instead of sending a twelfth
    // login. The counter falls back to 0 with it.
    ASSERT_TRUE(eventually([] { return QZCallBack::reconnectionNum.load() == 0; }));
    handOverFrames();
    auto* alert = alertWithTag(QZCallBack::kConnectionLostTag);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(Util::a2u(alert->contentText), "您已断开连接，请重新登录");
    EXPECT_FALSE(observing());
    EXPECT_EQ(logins(), 11u);
    EXPECT_TRUE(server.waitForOpenConnections(0, kPatience));

    alert->ondropButtonSure(nullptr);
    EXPECT_EQ(loginDialogOpened, 1);
    EXPECT_EQ(radioReleased, 1);
    EXPECT_EQ(musicStopped, 1);
    EXPECT_FALSE(NetDataManagement::shareDateMange()->isLoggedIn);
    // The alert leaves the scene only once a frame has run after the button.
    frame();
    EXPECT_EQ(sceneChild(QZCallBack::kConnectionLostTag), nullptr);
}

TEST_F(QZCallBackTest, RefusedLoginEndsTheLoopAndLeadsToTheLoginDialog) {
    // The answer is set up before the loss because the first login goes out inside loseConnection.
    server.onSub(102, {loginAnswer(202)});
    loseConnection();
    ASSERT_TRUE(deliverThrough(102));
    auto* alert = alertWithTag(QZCallBack::kLoginRefusedTag);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(Util::a2u(alert->contentText), "密码错误");
    ASSERT_TRUE(eventually([] { return QZCallBack::reconnectionNum.load() == 0; }));
    // Long enough for three more rounds; a loop that was still alive would log in again.
    clock->advance(10s);
    EXPECT_EQ(logins(), 1u);

    alert->ondropButtonSure(nullptr);
    EXPECT_EQ(loginDialogOpened, 1);
}

// A result that the client does not know ends the loop just like a known refusal, but there is no
// text for it and so no alert. No lobby request may follow either.
TEST_F(QZCallBackTest, AnUnlistedLoginResultIsARefusal) {
    server.onSub(102, {loginAnswer(4242)});
    loseConnection();
    ASSERT_TRUE(deliverThrough(102));
    ASSERT_TRUE(eventually([] { return QZCallBack::reconnectionNum.load() == 0; }));
    EXPECT_EQ(wholeInfoCreated, 0);
    EXPECT_TRUE(server.framesWithSub(822).empty());
    EXPECT_EQ(alertWithTag(QZCallBack::kLoginRefusedTag), nullptr);
    clock->advance(10s);
    EXPECT_EQ(logins(), 1u);
}

TEST_F(QZCallBackTest, LobbyAnswerWithoutTableInTheLobbyStartsTheHeartbeatOnly) {
    server.onSub(102, {loginAnswer(0)});
    server.onSub(822, {lobbyAnswer(-1)});
    loseConnection();
    ASSERT_TRUE(deliverThrough(822));
    Req_S_LOGIN_LOBBY lobby;
    ASSERT_TRUE(lobby.ParseFromString(server.framesWithSub(822).at(0).body));
    EXPECT_EQ(lobby.user_id(), 4711u);
    EXPECT_EQ(wholeInfoCreated, 1);
    EXPECT_EQ(lobbyOpened, 0);
    EXPECT_FALSE(observing());
    EXPECT_TRUE(HeartbeatPacket::senderRunning());
    EXPECT_EQ(NetDataManagement::shareDateMange()->roomOnlineCount[3], 7);
    // 7 and not 16: the 9 players of level 200 are left out of the total too.
    EXPECT_EQ(NetDataManagement::shareDateMange()->onlineTotal, 7);
}

TEST_F(QZCallBackTest, LobbyAnswerWithoutTableAtTheTableOpensTheLobby) {
    // The one difference from the test before: with the table on stage, the answer -1 has to bring
    // the player back to the lobby.
    BSDSocketTest::tableOnStage = true;
    server.onSub(102, {loginAnswer(0)});
    server.onSub(822, {lobbyAnswer(-1)});
    loseConnection();
    ASSERT_TRUE(deliverThrough(822));
    EXPECT_EQ(lobbyOpened, 1);
}

TEST_F(QZCallBackTest, LobbyAnswerNamingARoomSitsDownAndTheSnapshotRebuildsTheTable) {
    server.onSub(102, {loginAnswer(0)});
    server.onSub(822, {lobbyAnswer(2)});
    server.onSub(519, {snapshotFrame()});
    loseConnection();
    ASSERT_TRUE(deliverThrough(822));
    // The sit-down is sent while the lobby answer is handled, but it still has to travel to the
    // server.
    ASSERT_TRUE(server.waitForSub(519, kPatience));
    ASSERT_TRUE(server.waitForSub(2001, kPatience));
    Req_S_PDK_HOME_USERDOWN sitDown;
    ASSERT_TRUE(sitDown.ParseFromString(server.framesWithSub(519).at(0).body));
    EXPECT_EQ(sitDown.room_id(), 2);
    auto* game = gameData::sharedGameData();
    EXPECT_EQ(game->room_id, 2);
    // Taken from ante_room_coin[2], which SetUp filled.
    EXPECT_EQ(game->roomBaseStake, 250);
    EXPECT_FALSE(game->inTournament);

    // The snapshot is the server's answer to the sit-down. Until a frame delivers it, the table
    // must not be rebuilt.
    ASSERT_TRUE(deliverThrough(512));
    EXPECT_EQ(tableRebuilt, 1);
    EXPECT_FALSE(game->reconnectRestoring);
    EXPECT_FALSE(observing());
    EXPECT_TRUE(HeartbeatPacket::senderRunning());
    // The first 2001 went out before the snapshot was delivered, the second follows the
    // rebuilding.
    ASSERT_TRUE(eventually([this] { return server.framesWithSub(2001).size() == 2; }));
}

// Neither the loop nor its observer may depend on the scene in which the connection was lost.
TEST_F(QZCallBackTest, TheReconnectionOutlivesASceneChange) {
    loseConnection();
    ASSERT_TRUE(server.waitForSub(102, kPatience));
    // The player moves on while the first login goes unanswered.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    frame(2);
    ASSERT_NE(engine::Director::getInstance()->getRunningScene(), scene);
    // Set only now, so the first login stays unanswered and the second, 3 s later, is the one that
    // succeeds.
    server.onSub(102, {loginAnswer(0)});
    server.onSub(822, {lobbyAnswer(-1)});
    clock->advance(3s);
    ASSERT_TRUE(deliverThrough(822));
    EXPECT_EQ(logins(), 2u);
    EXPECT_EQ(wholeInfoCreated, 1);
    EXPECT_TRUE(HeartbeatPacket::senderRunning());
    EXPECT_FALSE(observing());
    ASSERT_TRUE(eventually([] { return QZCallBack::reconnectionNum.load() == 0; }));
}

TEST_F(QZCallBackTest, AlertsHandedOverDuringATransitionAreOnTheSceneThatRunsAfterIt) {
    // Starts a fade, calls handOver while it runs and returns the alerts on the target scene.
    // During the fade the transition is itself the running scene, so an alert attached to it would
    // disappear with it.
    const auto showsAfterATransition = [this](const std::function<void()>& handOver) {
        engine::Scene* next = engine::Scene::create();
        engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(0.5f, next));
        // One frame makes the transition the running scene before handOver is called.
        frame();
        handOver();
        frame(30);  // the transition (0.5 s) and a hand-over
        EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), next);
        return testsupport::ClientHarness::alertsOn(next);
    };
    const auto lost = showsAfterATransition([] { QZCallBack::handOver(QZCallBack::Step::ConnectionLost); });
    ASSERT_EQ(lost.size(), 1u);
    EXPECT_EQ(lost[0]->getTag(), QZCallBack::kConnectionLostTag);

    Req_S_OTHER_SYS_NOTIFY notice;
    notice.set_msg("维护通知");
    const std::string bytes = FakeGameServer::messageFrame(517, 100, notice);
    // This path skips the connection: the bytes of a 517 frame go straight to the analysis.
    const auto notices = showsAfterATransition(
        [&] { TreatyAnalysis::analysisDatagram(MsgBuffer(bytes.data(), static_cast<int>(bytes.size()))); });
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_EQ(Util::a2u(notices[0]->contentText), "维护通知");
}

// Both steps are queued before a frame runs, so the second arrives when the first has not yet
// started anything.
TEST_F(QZCallBackTest, TwoLossesCloseTogetherRunOneReconnection) {
    BSDSocketTest::isContent = true;
    QZCallBack::handOver(QZCallBack::Step::Reconnect);
    QZCallBack::handOver(QZCallBack::Step::Reconnect);
    handOverFrames();
    ASSERT_TRUE(server.waitForSub(102, kPatience));
    ASSERT_TRUE(clock->waitForSleepers(1, kPatience));
    EXPECT_EQ(QZCallBack::reconnectionNum.load(), 1);
    clock->advance(3s);
    ASSERT_TRUE(eventually([this] { return logins() == 2; }));
    // A second loop would show as a second sleeper, and as two logins in each round.
    EXPECT_EQ(clock->sleeperCount(), 1u);
}

TEST_F(QZCallBackTest, TwoFailedConnectsDuringTheLoopShowTheAlert) {
    server.refuseConnections(true);
    QZCallBack::handOver(QZCallBack::Step::Reconnect);
    handOverFrames();
    ASSERT_TRUE(clock->waitForSleepers(1, kPatience));
    EXPECT_EQ(BSDSocketTest::connectCount.load(), 1);
    clock->advance(3s);
    // Each refused attempt ends a receive thread, so two ended threads mean that both attempts are
    // over.
    ASSERT_TRUE(receiveThreadsEnded(2));
    EXPECT_EQ(BSDSocketTest::connectCount.load(), 2);
    handOverFrames();
    EXPECT_NE(sceneChild(QZCallBack::kConnectionLostTag), nullptr);
    ASSERT_TRUE(eventually([] { return QZCallBack::reconnectionNum.load() == 0; }));
    // Checked after the loop has ended, when no third attempt can raise the number any more.
    EXPECT_EQ(BSDSocketTest::connectCount.load(), 2);
}

// Being replaced by a login elsewhere must not trigger a reconnection, or the two clients would
// keep pushing each other out. The flag set by sub 516 blocks both steps until the player confirms
// the alert.
TEST_F(QZCallBackTest, AfterLoggedInElsewhereALossStartsNothing) {
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    ASSERT_TRUE(server.send(FakeGameServer::frame(516, 100)));
    ASSERT_TRUE(queued(1));
    frame();
    ASSERT_TRUE(BSDSocketTest::isALongDistanceLogin.load());
    ASSERT_TRUE(receiveThreadsEnded(1));
    // The receive loop was stopped before the socket closed: its end reports nothing on its
    // own, whatever the flag says.
    const auto lines = logs.lines();
    // Finds the first log line with the fragment, or the end of the list if there is none.
    const auto at = [&lines](std::string_view fragment) {
        return std::find_if(lines.begin(), lines.end(),
                            [&](const std::string& line) { return line.find(fragment) != std::string::npos; });
    };
    const auto loopEnd = at("Recv_thread_call while end isWhile");
    ASSERT_NE(loopEnd, lines.end());
    // The final 0 is the loop flag: the loop was told to stop and did not end through a failed
    // read.
    EXPECT_TRUE(loopEnd->ends_with(" 0")) << *loopEnd;
    // Iterators compare by position, so this checks the order of the two lines. It also fails if
    // the first line is missing, since the end is not before loopEnd.
    EXPECT_LT(at("EndThread start"), loopEnd);
    QZCallBack::handOver(QZCallBack::Step::Reconnect);
    QZCallBack::handOver(QZCallBack::Step::ConnectionLost);
    handOverFrames();
    EXPECT_EQ(QZCallBack::reconnectionNum.load(), 0);
    EXPECT_EQ(sceneChild(QZCallBack::kConnectionLostTag), nullptr);
    EXPECT_EQ(logins(), 0u);

    Alert* kicked = testsupport::ClientHarness::newestAlertOn(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(kicked, nullptr);
    // Confirming clears the flag, so a loss in the next session counts again.
    kicked->ondropButtonSure(nullptr);
    EXPECT_FALSE(BSDSocketTest::isALongDistanceLogin.load());
    EXPECT_EQ(loginDialogOpened, 1);
}

// While the player logs in through the dialog there is no session to restore. The loss therefore
// gives an alert with its own text, under the same tag, and no loop.
TEST_F(QZCallBackTest, LossDuringADialogLoginShowsTheNetworkText) {
    gameData::sharedGameData()->logonShowing = true;
    NetDataManagement::shareDateMange()->loginInProgress = true;
    ASSERT_TRUE(connect());
    ASSERT_TRUE(server.waitForOpenConnections(1, kPatience));
    server.closeAll();
    ASSERT_TRUE(receiveThreadsEnded(1));
    handOverFrames();
    auto* alert = alertWithTag(QZCallBack::kConnectionLostTag);
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(Util::a2u(alert->contentText), "网络连接失败，请检查网络！");
    EXPECT_EQ(QZCallBack::reconnectionNum.load(), 0);
    alert->ondropButtonSure(nullptr);
    EXPECT_FALSE(NetDataManagement::shareDateMange()->loginInProgress.load());
}

TEST_F(QZCallBackTest, SnapshotPreparesTheGameStateWithinItsBounds) {
    // -1 would show that the hook below was never called.
    int index = -1;
    int round = -1;
    SessionLinks::get().setTournamentIndex = [&index](int i) { index = i; };
    SessionLinks::get().setTournamentRound = [&round](int r) { round = r; };
    S_PDK_VIEWUSERINFOFORBREAK snapshot;
    snapshot.set_max_double(8);
    snapshot.set_match_round_num(2);
    // Seven steps for an array of five: the first five are kept, and the surplus is logged and
    // dropped.
    for (int step : {60, 120, 180, 240, 300, 360, 420}) snapshot.add_time_coin(step);
    snapshot.set_user_count(5);  // more than the list holds
    for (int seat = 0; seat < 2; ++seat) {
        auto* user = snapshot.add_user_info();
        user->set_user_id(100 + seat);
        user->set_view_id(static_cast<unsigned>(seat));
        user->set_user_name("小明");
        user->set_room_id(ROOM_PLAYGROUND_3);
    }
    snapshot.set_wait_time(12);
    snapshot.set_card_time(20);

    PostLoginFlow::prepareFromSnapshot(snapshot);
    auto* game = gameData::sharedGameData();
    EXPECT_EQ(game->maxDouble, 8);
    EXPECT_EQ(round, 2);
    EXPECT_EQ(game->timeBoxSteps, (std::array<std::int32_t, 5>{60, 120, 180, 240, 300}));
    EXPECT_TRUE(logs.contains("time_coin size > 5"));
    EXPECT_EQ(game->players->count(), 2u);
    // ROOM_PLAYGROUND_3 stands for room 103, with base stake 100 and tournament index 3.
    EXPECT_EQ(game->room_id, 103);
    EXPECT_EQ(game->roomBaseStake, 100);
    EXPECT_EQ(index, 3);
    EXPECT_EQ(game->waitTime, 12.0f);
    EXPECT_EQ(game->turnTime, 20);
    EXPECT_TRUE(game->reconnectRestoring);

    // Prepares again on the same game state with a room number out of range in one entry, which
    // must leave the stake at 100.
    S_PDK_USER_INFO* last = snapshot.mutable_user_info(1);
    last->set_user_id(300);
    last->set_view_id(2);
    last->set_room_id(ROOM_MAX_NUM);  // no room of that number
    PostLoginFlow::prepareFromSnapshot(snapshot);
    EXPECT_EQ(game->roomBaseStake, 100);
}

TEST_F(QZCallBackTest, ASnapshotSeatsAtMostThreePlayersOnSeatsZeroToTwo) {
    // seated lists the accepted seats in the order of the entries, not by number: 2, 2, 0 gives 2,
    // 0.
    struct Case {
        const char* name;
        std::vector<unsigned> viewIds;
        std::vector<unsigned> seated;
    };
    // An entry with a bad seat is skipped without ending the walk: in 0, 7, 228, 1 the last one
    // still gets its place. Of two entries for one seat, one is taken.
    const Case cases[] = {
        {"three seats", {0, 1, 2}, {0, 1, 2}},
        {"a fourth player", {0, 1, 2, 3}, {0, 1, 2}},
        {"seats out of range", {0, 7, 228, 1}, {0, 1}},
        {"a seat twice", {2, 2, 0}, {2, 0}},
    };
    for (const Case& c : cases) {
        S_PDK_VIEWUSERINFOFORBREAK snapshot;
        snapshot.set_user_count(static_cast<int>(c.viewIds.size()));
        for (unsigned seat : c.viewIds) {
            auto* user = snapshot.add_user_info();
            user->set_user_id(100 + seat);
            user->set_view_id(seat);
            user->set_user_name("小明");
            user->set_room_id(ROOM_MIDDLE);
        }
        // Drops the game state and the log of the case before, whose players and messages would
        // otherwise count here.
        gameData::end();
        logs.clear();
        PostLoginFlow::prepareFromSnapshot(snapshot);
        std::vector<unsigned> seated;
        for (const S_PDK_USER_INFO* entry : PostLoginFlow::seatsOf(snapshot)) seated.push_back(entry->view_id());
        EXPECT_EQ(seated, c.seated) << c.name;
        EXPECT_EQ(gameData::sharedGameData()->players->count(), c.seated.size()) << c.name;
        // The message has to appear exactly when an entry was left out: for four entries and three
        // seats, but not for three and three.
        EXPECT_EQ(logs.contains("snapshot seat skipped"), c.seated.size() < c.viewIds.size()) << c.name;
    }
}

}  // namespace
}  // namespace nettest
