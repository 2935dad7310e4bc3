/*
 * Follows the registration form from its length and character checks through the chain of server
 * answers: registration 103, login 102, lobby 822 and login reward 107, where handling one answer
 * sends the next request. No connection is opened in advance; pressing register does that, so
 * these tests wait with afterConnect() and then hand over answers with deliver(). The outcome is
 * read from the form's alert and busy layer and from the state that login shares with other
 * screens, such as the data store, the settings and the saved credentials.
 */
#include "AccountScreenFixture.h"

#include "account/NetGameLogon.h"
#include "account/NetRegister.h"
#include "widgets/Global.h"
#include "core/NetGameHelp.h"
#include "core/databaseoperate.h"
#include "engine/SettingsStore.h"
#include "table/Loading.h"

namespace accounttest {
namespace {

// Protobuf lets encoded fields be joined by appending their bytes, so the result is added raw and
// any number can be sent without the enum setter. The partial form is used because it skips the
// check for required fields, and the result is not set in the message object itself.
std::string registrationAnswer(int result, unsigned userId = 900) {
    Ans_S_LOGIN_CLIENT_REG_ACCOUNT answer;
    answer.set_user_id(userId);
    return FakeGameServer::frame(103, 100, answer.SerializePartialAsString() + rawResult(result));
}

// Both amounts are rewards to be added to what the player has: 1000 coins on top of the 500 from
// the login answer make 1500.
std::string loginDayAnswer(unsigned coins, unsigned vouchers) {
    Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY answer;
    answer.set_resetprotect_result(E_QZ_SUCCESS);
    answer.set_coin_number(coins);
    answer.set_charge_number(vouchers);
    return FakeGameServer::frame(107, 100, answer.SerializeAsString());
}

class NetRegisterTest : public AccountScreenFixture {
protected:
    // Gives null when the scene shown does not hold this form, so each test checks the pointer
    // before using it.
    NetRegister* open() { return dynamic_cast<NetRegister*>(show(NetRegister::scene())); }
    static void fill(NetRegister* form, const std::string& account, const std::string& password) {
        form->accountField()->setString(account);
        form->passwordField()->setString(password);
    }
    // The busy layer is known by its tag; its absence means the form can be used again.
    bool busy(const NetRegister* form) const { return form->getChildByTag(NetRegister::kBusyTag) != nullptr; }
};

TEST_F(NetRegisterTest, RegisterChecksLengthsThenCharactersInOrder) {
    NetRegister* form = open();
    ASSERT_NE(form, nullptr);
    // Several rows break two rules at once to pin the order. "abc_de" with "abcde" has a bad
    // character in the name and a short password, and the short password is reported, so both
    // lengths are checked before either field's characters. "abc de!" has seven characters and
    // passes the length check, which leaves its space and exclamation mark to be refused.
    const struct {
        const char* account;
        const char* password;
        const char* alert;
    } cases[] = {
        {"abcde", "abc", "用户名不能低于6个字符"},
        {"abcde", "abcdef", "用户名不能低于6个字符"},
        {"abc_de", "abcde", "密码长度不能低于6个字符"},
        {"abc_de", "abcdef", "用户名只能由英文或数字组成"},
        {"abcdef", "abcde", "密码长度不能低于6个字符"},
        {"abcdef", "abc de!", "密码无效，含有特殊字符"},
    };
    for (const auto& c : cases) {
        fill(form, c.account, c.password);
        ASSERT_TRUE(press(form, NetRegister::kRegisterButtonTag));
        EXPECT_EQ(alertText(form), c.alert) << c.account << " / " << c.password;
        EXPECT_EQ(alertTag(form), -1);
        EXPECT_FALSE(busy(form));
        confirmAlert(form);
    }
    // A refused input must not even open a connection, let alone send a request.
    EXPECT_EQ(server.connectionCount(), 0u);
}

TEST_F(NetRegisterTest, ARefusedRegistrationRemovesTheBusyLayerAndSaysWhy) {
    NetRegister* form = open();
    ASSERT_NE(form, nullptr);
    // Result 200 has a text of its own; the other three share the general one.
    const struct {
        int result;
        const char* alert;
    } cases[] = {{200, "账号已被占用"}, {1, "注册失败"}, {203, "注册失败"}, {777, "注册失败"}};
    std::size_t attempts = 0;
    for (const auto& c : cases) {
        // The answer is replaced before each press, since the server replies with whatever is
        // scripted when the request arrives.
        server.onSub(103, {registrationAnswer(c.result)});
        fill(form, "newplayer1", "secret99");
        ASSERT_TRUE(press(form, NetRegister::kRegisterButtonTag));
        EXPECT_TRUE(busy(form));
        // The count grows because the server keeps the registrations of earlier passes.
        ASSERT_TRUE(afterConnect(103, ++attempts)) << c.result;
        ASSERT_TRUE(deliver()) << c.result;
        EXPECT_EQ(alertText(form), c.alert) << c.result;
        EXPECT_EQ(alerts(form).size(), c.alert[0] == '\0' ? 0u : 1u) << c.result;
        EXPECT_FALSE(busy(form)) << c.result;
        confirmAlert(form);
    }
    // The frames leave time for a login request to go out, so its absence means something.
    harness.advanceFrames(4);
    EXPECT_TRUE(server.framesWithSub(102).empty()) << "no login follows a refused registration";
    EXPECT_TRUE(secret("messageName").empty());
}

TEST_F(NetRegisterTest, ANewAccountLogsInTakesTheLoginRewardAndIsSeatedByQuickSeating) {
    harness.host().setAnswer("getdataVersionCode", "");
    harness.host().setAnswer("getdataMac", "02:00:00:00:00:00");
    harness.host().setAnswer("getdataModle", "");
    harness.host().removeMethod("getdataImsi");  // a missing getter answers "0", which is sent
    harness.host().removeMethod("getdataCid");
    // A message stored for user 7, another id than the new account's 900. It is there to show that
    // the login empties that user's messages.
    databaseoperate::insertDataToTable("messagetable", "useid", "myinfo", "content", "date", 7, 0, "hello", "today");
    NetRegister* form = open();
    ASSERT_NE(form, nullptr);
    // The whole chain is scripted before the first press, because each request follows straight
    // from the answer before it.
    server.onSub(103, {registrationAnswer(0, 900)});
    server.onSub(102, {loginAnswer(0, 900, 500)});
    server.onSub(822, {lobbyAnswer(-1)});
    server.onSub(107, {loginDayAnswer(1000, 2)});

    fill(form, "newplayer1", "secret99");
    ASSERT_TRUE(press(form, NetRegister::kRegisterButtonTag));
    ASSERT_TRUE(afterConnect(103));
    const auto registration = sent<Req_S_LOGIN_CLIENT_REG_ACCOUNT>(103);
    ASSERT_TRUE(registration);
    EXPECT_EQ(registration->user_account(), "newplayer1");
    EXPECT_EQ(registration->password(), "secret99");
    EXPECT_EQ(registration->user_name(), "error");
    EXPECT_EQ(registration->mac(), "02:00:00:00:00:00");
    EXPECT_EQ(registration->imei(), "860001");
    EXPECT_EQ(registration->imsi(), "0");
    EXPECT_EQ(registration->cid(), "0");

    ASSERT_TRUE(deliver());  // registration answer: the login follows at once
    const auto login = sent<Req_S_LOGIN_CLIENT_LOGININ>(102);
    ASSERT_TRUE(login);
    // The login carries name and password as myGameDecodeBase64() returns them, while the
    // registration carried them as typed.
    EXPECT_EQ(login->user_account(), NetGameHelp::myGameDecodeBase64("newplayer1"));
    EXPECT_EQ(login->password(), NetGameHelp::myGameDecodeBase64("secret99"));
    EXPECT_EQ(login->version_code(), 5u);
    // Name and password are already kept at this point, before the login answer has been handed
    // over.
    EXPECT_EQ(secret("messageName"), "newplayer1");
    EXPECT_EQ(Global::password, "secret99");
    EXPECT_EQ(harness.host().callsTo("saveAccount").size(), 1u);

    ASSERT_TRUE(deliver());  // login answer
    auto* store = NetDataManagement::shareDateMange();
    EXPECT_TRUE(store->isNewAccount);
    EXPECT_TRUE(store->isLoggedIn);
    EXPECT_EQ(store->selfUserId, 900);
    // The default passed here is true, so reading false proves that the key was written.
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey("fristlogin", true));
    EXPECT_EQ(engine::SettingsStore::getInstance()->getIntegerForKey("userid"), 900);
    EXPECT_TRUE(HeartbeatPacket::senderRunning());
    ASSERT_TRUE(sent<Req_S_LOGIN_LOBBY>(822));

    ASSERT_TRUE(deliver());  // lobby answer
    // The row stored for user 7 is gone once the lobby answer has been handled, and the same step
    // asks for the login reward.
    EXPECT_EQ(databaseoperate::getrecordnum("messagetable", 7), 0);
    const auto loginDay = sent<Req_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY>(107);
    ASSERT_TRUE(loginDay);
    EXPECT_EQ(loginDay->user_id(), 900u);

    ASSERT_TRUE(deliver());  // login reward
    // The extra frames let the scene change to the loading screen take place before the layer is
    // looked up.
    harness.advanceFrames(2);
    EXPECT_EQ(store->loginRecord.body.coin, 1500);
    EXPECT_EQ(store->loginRecord.body.day_task_login, 1);
    EXPECT_EQ(store->loginRecord.body.charge_num, 2u);
    EXPECT_EQ(gameData::sharedGameData()->room_id, 1) << "1,500 coins fit room 1";
    EXPECT_NE(dynamic_cast<Loading*>(layerOfScene()), nullptr);
    // The password went through two requests and the credential store, and none of these steps may
    // write it to the log.
    EXPECT_FALSE(logs.contains("secret99"));
}

// The registration succeeds in each case here, so the busy layer is still up when the login answer
// arrives and has to be removed by that second answer.
TEST_F(NetRegisterTest, ARefusedLoginAfterTheRegistrationClearsTheBusyLayer) {
    NetRegister* form = open();
    ASSERT_NE(form, nullptr);
    // Refusal 202 explains itself in an alert. The other three just remove the busy layer, so the
    // player can press register again.
    const struct {
        int result;
        const char* alert;
    } cases[] = {{202, "密码错误"}, {503, ""}, {4242, ""}, {105, ""}};  // "": nothing shown
    std::size_t attempts = 0;
    for (const auto& c : cases) {
        server.onSub(103, {registrationAnswer(0)});
        server.onSub(102, {loginAnswer(c.result)});
        fill(form, "newplayer1", "secret99");
        ASSERT_TRUE(press(form, NetRegister::kRegisterButtonTag));
        ASSERT_TRUE(afterConnect(103, ++attempts));
        // Two answers are handed over in one go, first the registration's and then the login's.
        ASSERT_TRUE(deliver(2)) << c.result;
        EXPECT_EQ(alertText(form), c.alert) << c.result;
        EXPECT_EQ(alerts(form).size(), c.alert[0] == '\0' ? 0u : 1u) << c.result;
        EXPECT_FALSE(busy(form)) << c.result;
        EXPECT_FALSE(NetDataManagement::shareDateMange()->isLoggedIn);
        confirmAlert(form);
    }
}

TEST_F(NetRegisterTest, InputLongerThanFifteenCharactersIsReportedAndCut) {
    NetRegister* form = open();
    ASSERT_NE(form, nullptr);
    const struct {
        engine::TextFieldTTF* field;
        const char* alert;
    } cases[] = {
        {form->accountField(), "错误的用户名，用户名必须由字母和数字组成，且在15位以内"},
        {form->passwordField(), "错误的密码，密码必须由字母和数字组成，且在15位以内"},
    };
    for (const auto& c : cases) {
        // Sixteen letters go in; the last one, "p", is cut off and fifteen remain.
        type(c.field, "abcdefghijklmnop");
        EXPECT_EQ(alertText(form), c.alert);
        // The alert carries the tag of the field it is about, which tells the two input alerts
        // apart.
        EXPECT_EQ(alertTag(form), c.field->getTag());
        confirmAlert(form);
        EXPECT_EQ(c.field->getString(), "abcdefghijklmno");
    }
}

TEST_F(NetRegisterTest, ATapInsideAFrameOpensTheKeyboardOnItsField) {
    NetRegister* form = open();
    ASSERT_NE(form, nullptr);
    auto& keyboard = engine::InputMethod::getInstance();
    harness.tap(form->getChildByTag(NetRegister::kPasswordFrameTag));
    EXPECT_EQ(keyboard.getAttachedDelegate(), form->passwordField());
    EXPECT_NE(form->passwordField()->getChildByTag(NetRegister::kPasswordCaretTag), nullptr);
    // The second tap comes without closing the keyboard, so the keyboard has to move from one
    // field to the other and the password caret has to go.
    harness.tap(form->getChildByTag(NetRegister::kAccountFrameTag));
    EXPECT_EQ(keyboard.getAttachedDelegate(), form->accountField());
    EXPECT_EQ(form->passwordField()->getChildByTag(NetRegister::kPasswordCaretTag), nullptr);
}

TEST_F(NetRegisterTest, BackKeyAndCancelReturnToTheLoginDialog) {
    // Both ways out end at the login dialog but differ in the transition: back cross-fades, cancel
    // flips.
    for (const bool back : {true, false}) {
        NetRegister* form = open();
        ASSERT_NE(form, nullptr);
        if (back) {
            harness.pressBack();
        } else {
            ASSERT_TRUE(press(form, NetRegister::kCancelButtonTag));
        }
        harness.advanceFrames(1);
        // One frame after leaving, the running scene is the transition itself. Its type can be
        // checked only now, since it is over once the 0.6 seconds below have passed.
        engine::Scene* running = harness.director().getRunningScene();
        if (back) {
            EXPECT_NE(dynamic_cast<engine::TransitionCrossFade*>(running), nullptr);
        } else {
            EXPECT_NE(dynamic_cast<engine::TransitionFlipX*>(running), nullptr);
        }
        harness.advanceSeconds(0.6);
        EXPECT_NE(dynamic_cast<NetGameLogon*>(layerOfScene()), nullptr);
    }
}

}  // namespace
}  // namespace accounttest
