/*
 * Checks the page that changes a password, from the order of its input checks to the reconnection
 * that uses the new password. A change has two stages: confirm keeps the new password under
 * "tempword" and sends request 106, and the server's answer then either makes it the saved
 * password or drops it. The fixture therefore starts from a logged-in player with known
 * credentials and an open connection, and the tests compare the credential store, Global and the
 * host calls after each stage.
 */
#include "AccountScreenFixture.h"

#include "account/NetSetNewPassWord.h"
#include "widgets/Global.h"
#include "core/NetGameHelp.h"

namespace accounttest {
namespace {

std::string changeAnswer(int result) {
    Ans_S_LOGIN_CLIENT_CHANGE_PASSWORD answer;
    answer.set_result(static_cast<E_QZ_ERROR_CODE>(result));
    return FakeGameServer::frame(106, 100, answer.SerializeAsString());
}

class NetSetNewPassWordTest : public AccountScreenFixture {
protected:
    // The old password is placed both in the credential store and in Global, because a change has
    // to update the two together and a refusal has to leave both alone.
    void SetUp() override {
        AccountScreenFixture::SetUp();
        auto* store = NetDataManagement::shareDateMange();
        store->loginRecord.body.user_id = 4711;
        store->isLoggedIn = true;
        engine::CredentialStore::getInstance()->setSecret("messageName", "player01");
        engine::CredentialStore::getInstance()->setSecret("password", "secret99");
        Global::messageName = "player01";
        Global::password = "secret99";
        // Besides recording the user id, this exit puts an empty scene in place of the page, so a
        // test that goes on after leaving opens a new page first.
        AccountLinks::get().openProfilePage = [this](const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& profile) {
            profilesOpened.push_back(profile.body.base_info.user_id);
            harness.director().replaceScene(engine::Scene::create());
        };
        BSDSocketTest::isContent = true;
        ASSERT_TRUE(BSDSocketTest::GetSocketInstance());
        ASSERT_TRUE(server.waitForOpenConnections(1));
    }

    // The profile is set before the page is shown; it is what the page hands back on leaving,
    // hence the 4711 expected in profilesOpened.
    NetSetNewPassWord* open() {
        auto* scene = engine::Scene::create();
        NetSetNewPassWord* page = NetSetNewPassWord::create();
        S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO profile;
        profile.body.base_info.user_id = 4711;
        page->setinfomation(profile);
        scene->addChild(page);
        return dynamic_cast<NetSetNewPassWord*>(show(scene));
    }
    // Field 0 takes the old password, 1 the new one and 2 its repetition. The checks by index
    // further down rely on this order.
    static void fill(NetSetNewPassWord* page, const char* oldPassword, const char* newPassword, const char* repetition) {
        page->field(0)->setString(oldPassword);
        page->field(1)->setString(newPassword);
        page->field(2)->setString(repetition);
    }
    // Sends a valid change and delivers the server's answer to it.
    bool change(NetSetNewPassWord* page, int result, std::size_t requests = 1) {
        // The answer is scripted before the press, so it is ready when the request arrives. The
        // count passed as requests is the total the server should have received, which is why a
        // second change in one test passes 2. Any failed step returns false and leaves the
        // reporting to the caller.
        server.onSub(106, {changeAnswer(result)});
        fill(page, "secret99", "better77", "better77");
        if (!press(page, NetSetNewPassWord::kConfirmButtonTag)) return false;
        if (!sent<Req_S_LOGIN_CLIENT_CHANGE_PASSWORD>(106, requests)) return false;
        return deliver();
    }

    std::vector<int> profilesOpened;
};

TEST_F(NetSetNewPassWordTest, ConfirmChecksTheFieldsInOrderAndSendsNothingOnAFailure) {
    NetSetNewPassWord* page = open();
    ASSERT_NE(page, nullptr);
    // Each row gets past the checks that come before its own. The first breaks three rules at
    // once, with a bad character in the old password, five characters in the new one and a
    // different repetition, and the length is what gets reported. The last has valid, matching
    // entries and fails because old and new are equal.
    const struct {
        const char* oldPassword;
        const char* newPassword;
        const char* repetition;
        const char* alert;
    } cases[] = {
        {"ab_c", "abc12", "xyz", "新密码的长度不能少于6个字符"},
        {"ab_c", "abcdef", "abcdef", "旧密码含无效字符"},
        {"secret99", "abc de1", "abc de1", "新密码含无效字符"},
        {"secret99", "abcdef", "abcdeg", "两次输入的密码不一致"},
        {"secret99", "secret99", "secret99", "新密码与旧密码不能相同，请重新输入"},
    };
    for (const auto& c : cases) {
        fill(page, c.oldPassword, c.newPassword, c.repetition);
        ASSERT_TRUE(press(page, NetSetNewPassWord::kConfirmButtonTag));
        EXPECT_EQ(alertText(page), c.alert) << c.newPassword;
        EXPECT_EQ(alertTag(page), -1);
        confirmAlert(page);
    }
    // Describes the state after the last row: the old password stays in its field, so just the new
    // one has to be typed again.
    EXPECT_TRUE(page->field(1)->getString().empty()) << "an unchanged password empties the new fields";
    EXPECT_TRUE(page->field(2)->getString().empty());
    EXPECT_EQ(page->field(0)->getString(), "secret99");
    harness.advanceFrames(3);
    EXPECT_TRUE(server.framesWithSub(106).empty());
    // The pending password is stored after the checks have passed, so five failures leave nothing
    // behind.
    EXPECT_TRUE(secret("tempword").empty());
}

TEST_F(NetSetNewPassWordTest, TheFieldsStartEmptyAndMasked) {
    NetSetNewPassWord* page = open();
    ASSERT_NE(page, nullptr);
    for (int index = 0; index < 3; ++index) {
        EXPECT_TRUE(page->field(index)->getString().empty()) << index;
        // Each field has to hide its text, the repetition included.
        EXPECT_TRUE(page->field(index)->isSecureTextEntry()) << index;
    }
}

TEST_F(NetSetNewPassWordTest, AnAcceptedChangeSavesTheNewPassword) {
    NetSetNewPassWord* page = open();
    ASSERT_NE(page, nullptr);
    // An empty script keeps the server silent, so the time between request and answer can be
    // looked at. The answer is sent by hand further down.
    server.onSub(106, std::vector<std::string>{});
    fill(page, "secret99", "better77", "better77");
    ASSERT_TRUE(press(page, NetSetNewPassWord::kConfirmButtonTag));
    const auto request = sent<Req_S_LOGIN_CLIENT_CHANGE_PASSWORD>(106);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->user_id(), 4711u);
    EXPECT_EQ(request->oldpassword(), NetGameHelp::myGameDecodeBase64("secret99"));
    EXPECT_EQ(request->newpassword(), NetGameHelp::myGameDecodeBase64("better77"));
    EXPECT_EQ(secret("tempword"), "better77") << "pending until the server answers";
    // Until the answer comes, the old password stays the saved one; a connection lost in between
    // would still log in with it.
    EXPECT_EQ(secret("password"), "secret99");

    ASSERT_TRUE(server.send(changeAnswer(0)));
    ASSERT_TRUE(deliver());
    EXPECT_EQ(secret("password"), "better77");
    EXPECT_EQ(Global::password, "better77");
    EXPECT_TRUE(secret("tempword").empty());
    // The host is told once, with the new password as its first argument.
    ASSERT_EQ(harness.host().callsTo("savePassword").size(), 1u);
    EXPECT_EQ(std::get<std::string>(harness.host().callsTo("savePassword").at(0).args.at(0)), "better77");
    EXPECT_EQ(profilesOpened, std::vector<int>{4711});
    EXPECT_FALSE(logs.contains("better77"));
}

TEST_F(NetSetNewPassWordTest, ARefusedChangeKeepsTheSavedPasswordAndDropsThePendingOne) {
    // Result 99 shows no text but must still drop the pending password, just like the two refusals
    // that explain themselves.
    const struct {
        int result;
        const char* alert;
    } cases[] = {{202, "旧密码错误"}, {1, "密码修改失败"}, {99, ""}};
    std::size_t requests = 0;
    for (const auto& c : cases) {
        NetSetNewPassWord* page = open();
        ASSERT_NE(page, nullptr);
        // All three changes go to one server, so the expected total rises from 1 to 3.
        ASSERT_TRUE(change(page, c.result, ++requests)) << c.result;
        EXPECT_EQ(alertText(page), c.alert) << c.result;
        EXPECT_EQ(secret("password"), "secret99") << c.result;
        EXPECT_EQ(Global::password, "secret99") << c.result;
        EXPECT_TRUE(secret("tempword").empty()) << c.result;
        // The pending password is held by the page as well as in the store, and both copies have
        // to go. One left over could be saved by a later success answer.
        EXPECT_TRUE(page->pendingPassword().empty()) << c.result;
        EXPECT_TRUE(profilesOpened.empty()) << c.result;
    }
    EXPECT_TRUE(harness.host().callsTo("savePassword").empty());
}

TEST_F(NetSetNewPassWordTest, AnAnswerWithoutAChangeUnderWaySavesNothing) {
    NetSetNewPassWord* page = open();
    ASSERT_NE(page, nullptr);
    // A success answer arrives although confirm was not pressed. With no pending password there is
    // nothing to save, so the page must neither touch the old password nor leave.
    ASSERT_TRUE(server.send(changeAnswer(0)));
    ASSERT_TRUE(deliver());
    EXPECT_EQ(secret("password"), "secret99");
    EXPECT_TRUE(profilesOpened.empty());
}

TEST_F(NetSetNewPassWordTest, APasswordOfMoreThanFifteenCharactersIsReportedAndCut) {
    NetSetNewPassWord* page = open();
    ASSERT_NE(page, nullptr);
    const char* alertsByField[3] = {"旧密码输入过长", "新密码1输入过长", "新密码2输入过长"};
    for (int index = 0; index < 3; ++index) {
        engine::TextFieldTTF* field = page->field(index);
        // Sixteen characters are typed with the keyboard left open, so the caret can be seen; it
        // has to be gone after closing, when the field has no children left.
        type(field, "abcdefghijklmnop", false);
        EXPECT_NE(field->getChildByTag(NetSetNewPassWord::kCaretTag + index), nullptr);
        engine::InputMethod::getInstance().close();
        EXPECT_TRUE(field->getChildren().empty());
        EXPECT_EQ(alertText(page), alertsByField[index]);
        // Alert tags run from 1 to 3, one above the field's index.
        EXPECT_EQ(alertTag(page), index + 1);
        confirmAlert(page);
        EXPECT_EQ(field->getString(), "abcdefghijklmno");
    }
}

TEST_F(NetSetNewPassWordTest, ATapInsideAFrameOpensTheKeyboardOnItsField) {
    NetSetNewPassWord* page = open();
    ASSERT_NE(page, nullptr);
    // The order 2, 0, 1 moves the keyboard both backwards and forwards, without closing it between
    // the taps.
    for (int index : {2, 0, 1}) {
        harness.tap(page->getChildByTag(NetSetNewPassWord::kFrameTag + index));
        EXPECT_EQ(engine::InputMethod::getInstance().getAttachedDelegate(), page->field(index)) << index;
    }
}

TEST_F(NetSetNewPassWordTest, CancelAndBackReturnToTheProfilePage) {
    NetSetNewPassWord* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(press(page, NetSetNewPassWord::kCancelButtonTag));
    // Cancel has already replaced the scene, so the back key needs a page of its own.
    page = open();
    harness.pressBack();
    EXPECT_EQ(profilesOpened, (std::vector<int>{4711, 4711}));
}

// The automatic reconnection logs in with the saved credentials, as the application links them.
TEST_F(NetSetNewPassWordTest, ALostConnectionAfterAChangeReconnectsWithTheNewPassword) {
    // Both links read the store when they are called and not when they are set, so a reconnection
    // picks up a password changed in the meantime.
    SessionLinks::get().accountName = [] { return engine::CredentialStore::getInstance()->getSecret("messageName"); };
    SessionLinks::get().accountPassword = [] { return engine::CredentialStore::getInstance()->getSecret("password"); };
    NetSetNewPassWord* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(change(page, 0));
    // Lets the exit's scene change finish, so the connection is lost while the page is no longer
    // shown.
    harness.advanceFrames(2);
    ASSERT_EQ(profilesOpened.size(), 1u);

    server.closeAll();
    // Reconnecting takes place while frames run, so each poll advances one frame before it looks
    // for a login request.
    ASSERT_TRUE(eventually([this] {
        harness.advanceFrames(1);
        return !server.framesWithSub(102).empty();
    }));
    Req_S_LOGIN_CLIENT_LOGININ login;
    ASSERT_TRUE(login.ParseFromString(server.framesWithSub(102).back().body));
    EXPECT_EQ(login.user_account(), NetGameHelp::myGameDecodeBase64("player01"));
    EXPECT_EQ(login.password(), NetGameHelp::myGameDecodeBase64("better77"));
    // Guards against a login that still uses the password from before the change.
    EXPECT_NE(login.password(), NetGameHelp::myGameDecodeBase64("secret99"));
    EXPECT_EQ(Global::password, "better77");
}

}  // namespace
}  // namespace accounttest
