/*
 * Drives the login dialog against a fake game server and checks what the player sees, what goes
 * over the wire and what is stored. A typical test queues the server's answers by request number,
 * types credentials and presses login until request 102 has arrived, then calls deliver() to let
 * the dialog react, so the waiting state can be checked in between. A successful login answer
 * leads to lobby request 822, and its answer decides between the lobby and a room to resume.
 * Results are read from process-wide objects such as NetDataManagement, Global and the credential
 * store, so tests that loop over cases must allow for what earlier rounds left there.
 */
#include "AccountScreenFixture.h"

#include "account/NetGameLogon.h"
#include "account/NetRegister.h"
#include "widgets/Global.h"
#include "core/NetGameHelp.h"
#include "core/databaseoperate.h"
#include "engine/SettingsStore.h"
#include "lobby/MainFaceNew.h"
#include "platform/Analytics.h"
#include "table/GameRunning.h"
#include "table/Loading.h"
#include "tournament/PlaygroundManage.h"

namespace accounttest {
namespace {

// Adds the login dialog's own steps to the shared account fixture: opening it, filling it in, and
// logging in up to the point where the request is out but not yet answered.
class NetGameLogonTest : public AccountScreenFixture {
protected:
    // The two Global strings are static and outlive a test, so without this reset an account typed
    // in one test would still be there in the next.
    void SetUp() override {
        AccountScreenFixture::SetUp();
        Global::messageName.clear();
        Global::password.clear();
    }

    // Gives null when the layer on stage is not the login dialog, which is why callers assert the
    // pointer before using it. Tests with several rounds call it again to start from a new dialog.
    NetGameLogon* open() { return dynamic_cast<NetGameLogon*>(show(NetGameLogon::scene())); }
    // Sets the field text directly, without the keyboard, so the length check on typed input plays
    // no part here. Each call replaces the previous text.
    void fill(NetGameLogon* dialog, const std::string& account, const std::string& password) {
        dialog->accountField()->setString(account);
        dialog->passwordField()->setString(password);
    }
    // Types the credentials, presses login and runs until the login request reached the server.
    bool logIn(NetGameLogon* dialog, const std::string& account, const std::string& password, std::size_t count = 1) {
        // The count is the total of 102 requests since the test began, not since this press. A
        // second login in the same test must therefore pass 2, or the wait could be satisfied by
        // the first one's request.
        fill(dialog, account, password);
        return press(dialog, NetGameLogon::kLoginButtonTag) && afterConnect(102, count);
    }
};

// Zero means accepted and 1 means a forbidden character was found. The empty string gives 0, so a
// missing name has to be caught by a separate check before this one.
TEST_F(NetGameLogonTest, NameAndPasswordCheckAcceptsOnlyLettersAndDigits) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {{"", 0}, {"abcXYZ019", 0}, {"ab_c", 1}, {"ab c", 1}, {"密码", 1}, {"abc!", 1}, {"Z9", 0}};
    for (const auto& c : cases) EXPECT_EQ(NetGameLogon::chenkTheNameAndPassword(c.text), c.expected) << c.text;
}

TEST_F(NetGameLogonTest, LoginChecksTheFieldsInOrderAndSendsNothingOnAFailure) {
    // The rows fix the order of the checks. Both fields empty reports the account, and "ab_c" with
    // no password reports the password, so both emptiness checks come before the character checks.
    NetGameLogon* dialog = open();
    ASSERT_NE(dialog, nullptr);
    const struct {
        const char* account;
        const char* password;
        const char* alert;
    } cases[] = {
        {"", "", "用户名为空"},
        {"", "abc123", "用户名为空"},
        {"player", "", "密码为空"},
        {"ab_c", "", "密码为空"},
        {"ab_c", "abc123", "用户名只能由英文或数字组成"},
        {"player", "abc 123", "密码无效，含有特殊字符"},
    };
    // One dialog serves all rows, so each alert is confirmed before the next press; otherwise the
    // next row could read the old text.
    for (const auto& c : cases) {
        fill(dialog, c.account, c.password);
        ASSERT_TRUE(press(dialog, NetGameLogon::kLoginButtonTag));
        EXPECT_EQ(alertText(dialog), c.alert) << c.account << " / " << c.password;
        EXPECT_EQ(alertTag(dialog), -1);
        EXPECT_FALSE(dialog->isBusy());
        EXPECT_FALSE(NetDataManagement::shareDateMange()->loginInProgress.load());
        confirmAlert(dialog);
    }
    // Checked after the loop, so it covers every row: a failed field check must stop before a
    // connection is even opened.
    EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(NetGameLogonTest, RefusedLoginsShowTheReasonAndAllowAnotherAttempt) {
    NetGameLogon* dialog = open();
    ASSERT_NE(dialog, nullptr);
    const struct {
        int result;
        const char* alert;
    } cases[] = {
        {1, "连接服务器失败"}, {100, "连接数据库失败"}, {201, "账号不存在"}, {202, "密码错误"},
        {203, "账号被禁用，请联系客服"},
    };
    // Counts logins over the whole loop, because the server keeps the earlier requests: the third
    // row waits for the third 102 frame.
    std::size_t attempts = 0;
    for (const auto& c : cases) {
        server.onSub(102, {loginAnswer(c.result)});
        ASSERT_TRUE(logIn(dialog, "player01", "secret99", ++attempts)) << c.result;
        // The request is out but its answer has not been delivered yet, so this is the waiting
        // state: busy, with the logo screen on top. The same two conditions must be reversed after
        // deliver().
        EXPECT_TRUE(dialog->isBusy());
        EXPECT_NE(dialog->getChildByTag(NetGameLogon::kLogoTag), nullptr) << "the logo screen covers the dialog";
        ASSERT_TRUE(deliver()) << c.result;
        EXPECT_EQ(alertText(dialog), c.alert) << c.result;
        EXPECT_EQ(alertTag(dialog), -1) << c.result;
        EXPECT_FALSE(dialog->isBusy()) << c.result;
        EXPECT_EQ(dialog->getChildByTag(NetGameLogon::kLogoTag), nullptr) << c.result;
        EXPECT_FALSE(NetDataManagement::shareDateMange()->loginInProgress.load()) << c.result;
        EXPECT_FALSE(NetDataManagement::shareDateMange()->isLoggedIn) << c.result;
        confirmAlert(dialog);
    }
    // None of the refusals may move on to the lobby request, which belongs to a successful login
    // only.
    EXPECT_TRUE(server.framesWithSub(822).empty());
    EXPECT_TRUE(secret("messageName").empty()) << "a refused login saves nothing";
}

// For these results loginInProgress is cleared while isBusy() stays true, so the two flags are not
// interchangeable. Each round opens a new dialog because the previous one remains covered.
TEST_F(NetGameLogonTest, AnyOtherLoginResultLeavesTheLogoScreenOverTheDialog) {
    for (const int result : {503, 105, 4242}) {
        SCOPED_TRACE(result);
        NetGameLogon* dialog = open();
        ASSERT_NE(dialog, nullptr);
        server.onSub(102, {loginAnswer(result)});
        ASSERT_TRUE(logIn(dialog, "player01", "secret99", server.framesWithSub(102).size() + 1));
        ASSERT_TRUE(deliver());
        EXPECT_TRUE(alerts(dialog).empty());
        EXPECT_TRUE(dialog->isBusy());
        EXPECT_NE(dialog->getChildByTag(NetGameLogon::kLogoTag), nullptr);
        EXPECT_FALSE(NetDataManagement::shareDateMange()->loginInProgress.load());
        EXPECT_FALSE(NetDataManagement::shareDateMange()->isLoggedIn);
    }
    EXPECT_TRUE(server.framesWithSub(822).empty());
}

TEST_F(NetGameLogonTest, TypedLoginSavesTheAccountAndOpensTheLobby) {
    // The host's kept account matches the one typed below. The lobby answer of -1 names no room to
    // resume, so this login ends in the lobby.
    harness.host().setAnswer("getAcccount", "player01");
    NetGameLogon* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(gameData::sharedGameData()->logonShowing.load());
    server.onSub(102, {loginAnswer(0, 4711, 5000)});
    server.onSub(822, {lobbyAnswer(-1)});
    ASSERT_TRUE(logIn(dialog, "player01", "secret99"));

    const auto login = sent<Req_S_LOGIN_CLIENT_LOGININ>(102);
    ASSERT_TRUE(login);
    // The request carries the typed text after myGameDecodeBase64, so the expected values go
    // through the same function instead of being compared with the plain input.
    EXPECT_EQ(login->user_account(), NetGameHelp::myGameDecodeBase64("player01"));
    EXPECT_EQ(login->password(), NetGameHelp::myGameDecodeBase64("secret99"));
    EXPECT_EQ(login->imei(), "860001");
    EXPECT_EQ(login->version_code(), 37u);
    EXPECT_EQ(server.framesWithSub(102).at(0).main, 100);

    // The first delivery handles only the login answer: the account is stored and the lobby
    // request goes out, but the heartbeat is still off.
    ASSERT_TRUE(deliver());
    auto* store = NetDataManagement::shareDateMange();
    EXPECT_TRUE(store->isLoggedIn);
    EXPECT_EQ(store->selfUserId, 4711);
    EXPECT_EQ(store->loginRecord.body.coin, 5000);
    EXPECT_EQ(store->hornCount, 3);
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("userid"), 4711);
    EXPECT_EQ(secret("messageName"), "player01");
    EXPECT_EQ(secret("password"), "secret99");
    EXPECT_EQ(Global::messageName, "player01");
    EXPECT_EQ(Global::password, "secret99");
    ASSERT_EQ(harness.host().callsTo("saveAccount").size(), 1u);
    EXPECT_EQ(std::get<std::string>(harness.host().callsTo("savePassword").at(0).args.at(0)), "secret99");
    EXPECT_FALSE(HeartbeatPacket::senderRunning()) << "the heartbeat waits for the lobby answer";
    const auto lobby = sent<Req_S_LOGIN_LOBBY>(822);
    ASSERT_TRUE(lobby);
    EXPECT_EQ(lobby->user_id(), 4711u);
    EXPECT_EQ(server.framesWithSub(822).at(0).main, 102);

    // The second delivery handles the lobby answer, which brings up the lobby, starts the
    // heartbeat and fills the online counts.
    ASSERT_TRUE(deliver());
    harness.advanceFrames(2);
    EXPECT_NE(harness.findByTagPath({MainFaceNew::kTag}), nullptr);
    EXPECT_TRUE(HeartbeatPacket::senderRunning());
    EXPECT_EQ(store->roomOnlineCount[2], 40);
    EXPECT_EQ(store->onlineTotal, 40);
    EXPECT_FALSE(gameData::sharedGameData()->logonShowing.load());
    // The password is stored and sent during this test, but must not appear in the log in plain
    // form.
    EXPECT_FALSE(logs.contains("secret99"));
}

// The typed account is always "player01". The table survives only if both the saved account and
// the one kept by the host equal it; a mismatch in either one empties it.
TEST_F(NetGameLogonTest, AChangedAccountEmptiesTheMessageTable) {
    const struct {
        const char* saved;
        const char* kept;
        bool emptied;
    } cases[] = {
        {"player01", "player01", false},
        {"", "player01", true},         // no saved account reads as "default"
        {"player01", "", true},         // the Java side keeps none
        {"player01", "someone", true},
        {"otherone", "player01", true},
    };
    for (const auto& c : cases) {
        engine::CredentialStore::getInstance()->setSecret("messageName", c.saved);
        harness.host().setAnswer("getAcccount", c.kept);
        databaseoperate::insertDataToTable("messagetable", "useid", "myinfo", "content", "date", 7, 0, "hello", "today");
        // Asks for more than zero rather than exactly one, since the first round keeps its row and
        // the second adds another.
        ASSERT_GT(databaseoperate::getrecordnum("messagetable", 7), 0);

        NetGameLogon* dialog = open();
        ASSERT_NE(dialog, nullptr);
        server.onSub(102, {loginAnswer(0)});
        server.onSub(822, {lobbyAnswer(-1)});
        ASSERT_TRUE(logIn(dialog, "player01", "secret99", server.framesWithSub(102).size() + 1));
        EXPECT_EQ(dialog->accountChanged(), c.emptied);
        // Two deliveries, one for the login answer and one for the lobby answer.
        ASSERT_TRUE(deliver(2));
        // Compares two booleans: the table must be empty exactly when the row says so, which also
        // catches a table emptied without need.
        EXPECT_EQ(databaseoperate::getrecordnum("messagetable", 7) == 0, c.emptied) << c.saved << " / " << c.kept;
        // A login that reaches the lobby leaves the heartbeat sender running, so it is stopped
        // before the next round logs in again.
        HeartbeatPacket::endHeartbeatPacket();
    }
}

// No answer is queued for 102, so the login stays unfinished throughout. Two presses come before
// the connection is up and the third after the request was sent, covering both stages of the wait.
TEST_F(NetGameLogonTest, ASecondPressWhileTheLoginRunsStartsNothing) {
    NetGameLogon* dialog = open();
    ASSERT_NE(dialog, nullptr);
    fill(dialog, "player01", "secret99");
    ASSERT_TRUE(press(dialog, NetGameLogon::kLoginButtonTag));
    ASSERT_TRUE(press(dialog, NetGameLogon::kLoginButtonTag));
    ASSERT_TRUE(afterConnect(102));
    harness.advanceFrames(6);
    ASSERT_TRUE(press(dialog, NetGameLogon::kLoginButtonTag));
    harness.advanceFrames(6);
    EXPECT_EQ(server.framesWithSub(102).size(), 1u);
    EXPECT_EQ(server.connectionCount(), 1u);
    EXPECT_TRUE(alerts(dialog).empty());
}

TEST_F(NetGameLogonTest, TheContinuationIsDroppedWhenTheDialogHasLeft) {
    NetGameLogon* dialog = open();
    ASSERT_NE(dialog, nullptr);
    fill(dialog, "player01", "secret99");
    ASSERT_TRUE(press(dialog, NetGameLogon::kLoginButtonTag));
    harness.director().replaceScene(engine::Scene::create());
    harness.advanceFrames(1);
    // Waits without running frames, so the continuation queued for the main thread is still
    // pending when the dialog is already gone. The frames that follow then run it.
    ASSERT_TRUE(eventually([] { return engine::Director::getInstance()->getMainThreadQueue()->pendingCount() > 0; }));
    harness.advanceFrames(6);
    // Shows that the connection really was made, so the missing 102 request is due to the dropped
    // continuation and not to a failed connect.
    ASSERT_TRUE(server.waitForConnections(1));
    EXPECT_TRUE(server.framesWithSub(102).empty());
}

TEST_F(NetGameLogonTest, ALostConnectionIsReportedOnlyWhileALoginRuns) {
    for (const bool loginRunning : {true, false}) {
        NetGameLogon* dialog = open();
        ASSERT_NE(dialog, nullptr);
        // Both numbers are taken before this round connects, so the waits below react to this
        // round's connection and receive thread only.
        const std::size_t ended = logCount("Recv_thread_call end");
        const std::size_t accepted = server.connectionCount();
        if (loginRunning) {
            ASSERT_TRUE(logIn(dialog, "player01", "secret99", server.framesWithSub(102).size() + 1));
        } else {
            // Opens a connection without going through the dialog, so the loss happens while no
            // login is running.
            BSDSocketTest::isContent = true;
            ASSERT_TRUE(BSDSocketTest::GetSocketInstance());
        }
        // This round's connection, not the previous round's one that may still count as open.
        ASSERT_TRUE(server.waitForConnections(accepted + 1));
        server.closeAll();
        // The receive thread notices the closed connection on its own time. Looking for the alert
        // before it has ended would let the case without an alert pass too early.
        ASSERT_TRUE(eventually([&] { return logCount("Recv_thread_call end") > ended; }));
        harness.advanceFrames(4);
        auto* lost = dynamic_cast<Alert*>(harness.findByTagPath({QZCallBack::kConnectionLostTag}));
        if (loginRunning) {
            ASSERT_NE(lost, nullptr);
            EXPECT_EQ(Util::a2u(lost->contentText), "网络连接失败，请检查网络！");
            lost->ondropButtonSure(nullptr);
        } else {
            EXPECT_EQ(lost, nullptr);
            EXPECT_EQ(QZCallBack::reconnectionNum.load(), 0);
        }
        // Cleared by hand so that the second round begins with no login running.
        NetDataManagement::shareDateMange()->loginInProgress = false;
    }
}

TEST_F(NetGameLogonTest, InputLongerThanFifteenCharactersIsReportedAndCut) {
    NetGameLogon* dialog = open();
    ASSERT_NE(dialog, nullptr);
    const struct {
        engine::TextFieldTTF* field;
        int caretTag;
        int alertTag;
    } cases[] = {
        {dialog->accountField(), NetGameLogon::kAccountCaretTag, NetGameLogon::kAccountFieldTag},
        {dialog->passwordField(), NetGameLogon::kPasswordCaretTag, NetGameLogon::kPasswordFieldTag},
    };
    for (const auto& c : cases) {
        // Exactly 15 letters, the longest text allowed. The last argument keeps the keyboard open
        // so the caret can be seen; it must vanish once the keyboard closes.
        type(c.field, "abcdefghijklmno", false);
        ASSERT_NE(c.field->getChildByTag(c.caretTag), nullptr) << "the caret shows while typing";
        engine::InputMethod::getInstance().close();
        EXPECT_EQ(c.field->getChildByTag(c.caretTag), nullptr);
        EXPECT_TRUE(alerts(dialog).empty()) << "15 characters are allowed";

        // The sixteenth character triggers the alert, which carries the tag of the field
        // concerned. After it is confirmed the text is back to the first 15 letters, without the
        // "p".
        type(c.field, "p");
        EXPECT_EQ(alertText(dialog), "输入的内容过长，最长为15个字符");
        EXPECT_EQ(alertTag(dialog), c.alertTag);
        confirmAlert(dialog);
        EXPECT_EQ(c.field->getString(), "abcdefghijklmno");
    }
}

TEST_F(NetGameLogonTest, TapsOnTheFramesOpenTheKeyboardUnlessALoginRuns) {
    NetGameLogon* dialog = open();
    ASSERT_NE(dialog, nullptr);
    auto& keyboard = engine::InputMethod::getInstance();
    harness.tapAt(engine::Vec2(450, 300));
    EXPECT_EQ(keyboard.getAttachedDelegate(), dialog->accountField());
    harness.tapAt(engine::Vec2(700, 260));
    EXPECT_EQ(keyboard.getAttachedDelegate(), dialog->passwordField());
    // The keyboard has to be closed first; otherwise the final check could not tell an ignored tap
    // from a keyboard left open by the earlier ones.
    keyboard.close();

    NetDataManagement::shareDateMange()->loginInProgress = true;
    harness.tapAt(engine::Vec2(450, 300));
    EXPECT_FALSE(keyboard.isOpen());
}

TEST_F(NetGameLogonTest, TheSavedAccountIsFilledInWithThePasswordMasked) {
    // The credentials must be in the store before the dialog opens, since nothing is typed here
    // and the fields are expected to be filled already.
    engine::CredentialStore::getInstance()->setSecret("messageName", "player01");
    engine::CredentialStore::getInstance()->setSecret("password", "secret99");
    NetGameLogon* dialog = open();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->accountField()->getString(), "player01");
    EXPECT_EQ(dialog->passwordField()->getString(), "secret99");
    // getString() still returns the real password, which the login needs; only the text drawn on
    // screen is masked.
    EXPECT_EQ(dialog->passwordField()->getShownText().find("secret99"), std::string::npos);
    EXPECT_TRUE(dialog->passwordField()->isSecureTextEntry());
}

TEST_F(NetGameLogonTest, BackKeyTogglesTheExitConfirmationWhoseButtonQuits) {
    NetGameLogon* dialog = open();
    ASSERT_NE(dialog, nullptr);
    harness.pressBack();
    EXPECT_EQ(alertText(dialog), "确定退出游戏吗?");
    EXPECT_EQ(alertTag(dialog), NetGameLogon::kExitConfirmTag);
    // The second press closes the confirmation instead of stacking another, so a third is needed
    // to bring it back before its button is pressed.
    harness.pressBack();
    EXPECT_TRUE(alerts(dialog).empty());
    harness.pressBack();
    confirmAlert(dialog);
    EXPECT_TRUE(harness.director().isEnded());
    EXPECT_EQ(platform::Analytics::recordsOf(platform::Analytics::Kind::End).size(), 1u);
}

// Rooms from the tournament row are numbered with an offset of 100: room 103 selects index 103 -
// 100 = 3, while room 2 is an ordinary room and leaves the selection unchecked.
TEST_F(NetGameLogonTest, ALobbyAnswerNamingARoomResumesItThroughTheLoadingScene) {
    const struct {
        int room;
        bool tournament;
        int stake;
    } cases[] = {{2, false, 30}, {103, true, 100}};
    for (const auto& c : cases) {
        NetGameLogon* dialog = open();
        ASSERT_NE(dialog, nullptr);
        server.onSub(102, {loginAnswer(0)});
        server.onSub(822, {lobbyAnswer(c.room)});
        // Request 2001 is sent once per round, so the count before the login is kept and exactly
        // one more is expected afterwards.
        const std::size_t matchLists = server.framesWithSub(2001).size();
        ASSERT_TRUE(logIn(dialog, "player01", "secret99", server.framesWithSub(102).size() + 1));
        ASSERT_TRUE(deliver(2));
        harness.advanceFrames(2);
        auto* game = gameData::sharedGameData();
        EXPECT_EQ(game->room_id, c.room);
        EXPECT_EQ(game->inTournament, c.tournament);
        EXPECT_EQ(game->roomBaseStake, c.stake);
        EXPECT_FALSE(game->standAlone);
        if (c.tournament) {
            EXPECT_EQ(PlaygroundManage::sharedPlayGroundManage()->selectIndex, c.room - 100);
        }
        EXPECT_NE(dynamic_cast<Loading*>(layerOfScene()), nullptr) << c.room;
        EXPECT_TRUE(eventually([&] { return server.framesWithSub(2001).size() == matchLists + 1; }));
    }
}

// Here the server answers the login request with a table snapshot instead of a login result. That
// alone must complete the login, store the account name, start the heartbeat and open the table,
// with no lobby answer involved.
TEST_F(NetGameLogonTest, ATableSnapshotOpensTheTable) {
    NetGameLogon* dialog = open();
    ASSERT_NE(dialog, nullptr);
    S_PDK_VIEWUSERINFOFORBREAK snapshot;
    snapshot.set_user_count(0);
    snapshot.set_wait_time(15);
    engine::CredentialStore::getInstance()->setSecret("messageName", "player01");
    engine::CredentialStore::getInstance()->setSecret("password", "secret99");
    // The partial form serializes the message even if required fields are unset; only the two
    // values above are filled in.
    server.onSub(102, {FakeGameServer::frame(512, 103, snapshot.SerializePartialAsString())});
    ASSERT_TRUE(logIn(dialog, "player01", "secret99"));
    ASSERT_TRUE(deliver());
    harness.advanceSeconds(0.5);
    EXPECT_NE(harness.findByTagPath({GameRunning::kTag}), nullptr);
    EXPECT_TRUE(NetDataManagement::shareDateMange()->isLoggedIn);
    EXPECT_FALSE(NetDataManagement::shareDateMange()->loginInProgress.load());
    EXPECT_EQ(Global::messageName, "player01");
    EXPECT_TRUE(HeartbeatPacket::senderRunning());
    EXPECT_TRUE(server.waitForSub(2001));
}

TEST_F(NetGameLogonTest, TheRegisterButtonOpensTheRegistrationForm) {
    NetGameLogon* dialog = open();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(press(dialog, NetGameLogon::kRegisterButtonTag));
    harness.advanceFrames(1);
    // While the flip runs, the transition itself is the running scene. The registration form can
    // be found only after it has finished, hence the further 0.6 seconds.
    EXPECT_NE(dynamic_cast<engine::TransitionFlipX*>(harness.director().getRunningScene()), nullptr);
    harness.advanceSeconds(0.6);
    EXPECT_NE(dynamic_cast<NetRegister*>(layerOfScene()), nullptr);
}

}  // namespace
}  // namespace accounttest
