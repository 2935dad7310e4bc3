/*
 * Walks the account pages as a player does, from the lobby or the task screen to the profile, then
 * to the edit form, the head image, the security questions or the password page, and back. The
 * helpers of ProfilePage cover one leg apiece: they tap, wait for the request where the server
 * takes part, and send the answer. They report a missed step as null or false, which the test
 * asserts on. A helper works only from the screen the leg before it leaves open. What must survive
 * between screens is read from record(), the cached profile and backTarget, which tells where the
 * back key leads.
 */
#include "SocialFixture.h"

#include "account/NetPassWord.h"
#include "account/NetSetNewPassWord.h"
#include "core/JavaCallbacks.h"
#include "core/gameData.h"
#include "engine/Log.h"
#include "engine/TextFieldTTF.h"
#include "social/NetChangeInfo.h"
#include "social/NetInfomation.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"

#include <gtest/gtest.h>

#include "support/LayoutCheck.h"
#include "support/ScreenPicture.h"

namespace {

class ProfilePage : public SocialFixture {
protected:
    // The tests' expected texts come from these values: 3 wins and 1 loss give "75%" and "3/1",
    // sex 0 shows as 女, and the end time gives 6月5号. Change a value here and those texts change
    // with it.
    static Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO sample() {
        Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO answer;
        S_ZJH_USER_INFO_NEW* info = answer.mutable_other_info();
        info->mutable_base_info()->set_user_account("acct4711");
        info->mutable_base_info()->set_sex(0);
        info->mutable_base_info()->set_age(30);
        info->mutable_base_info()->set_tel("13800");
        info->mutable_base_info()->set_addr("somewhere");
        info->set_user_name("小明");
        info->set_note("hello");
        info->set_vip_end_time("2025-06-05 10:00:00");
        info->set_win(3);
        info->set_fail(1);
        return profileAnswer(answer);
    }

    // The lobby's head area, then the profile answer.
    NetInfomation* openProfile(const Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO& profile) {
        // Counted before the tap, so that the wait below needs a new request and an earlier visit
        // to the profile can't satisfy it.
        const std::size_t asked = server.framesWithSub(808).size();
        if (!tap("newLogin/set.png") || !sent<Req_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO>(808, asked + 1)) return nullptr;
        if (!answer(808, profile)) return nullptr;
        harness.advanceFrames(2);
        return sceneLayerOf<NetInfomation>();
    }

    // Needs the profile page on screen and returns null otherwise.
    NetChangeInfo* openForm() {
        if (sceneLayerOf<NetInfomation>() == nullptr || !tap("编辑资料")) return nullptr;
        harness.advanceFrames(2);
        return sceneLayerOf<NetChangeInfo>();
    }

    // The task screen's profile row (the screen opened from the lobby unless shown), then the
    // profile answer.
    NetInfomation* openProfileFromTasks() {
        // The task screen is opened only if it isn't already shown, which lets a test come here a
        // second time after a page has led back to the tasks. The states are 14 daily and 7 system
        // tasks, all 0.
        if (tasks() == nullptr &&
            openTasks(taskAnswer({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0})) == nullptr) {
            return nullptr;
        }
        // The profile row is row 0 of tab 1, so the tab must be chosen before the row is tapped.
        tasks()->choseHeadMenu(1);
        const std::size_t asked = server.framesWithSub(808).size();
        if (!tapRow(0) || !sent<Req_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO>(808, asked + 1)) return nullptr;
        if (!answer(808, sample())) return nullptr;
        harness.advanceFrames(2);
        return sceneLayerOf<NetInfomation>();
    }

    // The first label under `node` (itself included) showing `text`.
    static engine::Node* textUnder(engine::Node* node, const std::string& text) {
        // A null node ends the search with null, so callers may pass the result of a failed
        // lookup. The walk is depth first, the node before its children, and the whole text must
        // match.
        if (node == nullptr) return nullptr;
        if (auto* label = dynamic_cast<engine::LabelTTF*>(node); label && label->getString() == text) return node;
        for (engine::Node* child : node->getChildren()) {
            if (engine::Node* found = textUnder(child, text)) return found;
        }
        return nullptr;
    }
    // A tap on the sure button of the newest alert on `parent`.
    bool tapAlertSure(engine::Node* parent) {
        // The search is limited to the newest alert because the page below can have a 确定 button of
        // its own, as the security and password forms do.
        const std::vector<Alert*> alerts = testsupport::ClientHarness::alertsOn(parent);
        return !alerts.empty() && harness.tap(textUnder(alerts.back(), "确定"));
    }

    // The security questions answered and confirmed, the server accepting.
    bool setSecurityQuestions() {
        // Starts on the questions form and leaves it: the success alert has to be confirmed before
        // the next screen comes up. Which screen that is depends on where the profile was opened
        // from, so the caller checks it.
        NetPassWord* form = sceneLayerOf<NetPassWord>();
        if (form == nullptr) return false;
        for (int i = 0; i < 3; ++i) form->answerField(i)->setString("答案" + std::to_string(i));
        if (!harness.tap(textUnder(form, "确定")) || !sent<Req_S_LOGIN_CLIENT_REG_PROTECT>(104)) return false;
        Ans_S_LOGIN_CLIENT_REG_PROTECT accepted;
        accepted.set_result(E_QZ_SUCCESS);
        // Checking the text here keeps the tap below from confirming some other alert.
        if (!answer(104, accepted) || alertText(form) != "密保申请成功") return false;
        if (!tapAlertSure(form)) return false;
        harness.advanceFrames(2);
        return true;
    }

    // A new password confirmed, the server accepting.
    bool changePassword() {
        // Fields 1 and 2 get the same new password and field 0 a different text. Unlike the
        // security questions, no alert has to be confirmed after the server accepts.
        NetSetNewPassWord* page = sceneLayerOf<NetSetNewPassWord>();
        if (page == nullptr) return false;
        page->field(0)->setString("secret99");
        page->field(1)->setString("better77");
        page->field(2)->setString("better77");
        if (!harness.tap(textUnder(page, "确定")) || !sent<Req_S_LOGIN_CLIENT_CHANGE_PASSWORD>(106)) return false;
        Ans_S_LOGIN_CLIENT_CHANGE_PASSWORD accepted;
        accepted.set_result(E_QZ_SUCCESS);
        if (!answer(106, accepted)) return false;
        harness.advanceFrames(2);
        return true;
    }
};

TEST_F(ProfilePage, ShowsTheProfileFromTheLobby) {
    // The VIP line is built from the record's flag and level together with the end time of the
    // answer, so both are set before the profile opens.
    record().is_vip = true;
    record().vip_level = 3;
    NetInfomation* page = openProfile(sample());
    ASSERT_NE(page, nullptr);
    // The page remembers its opener; a profile opened from the task screen has kBackToTasks here.
    EXPECT_EQ(page->backTarget, NetInfomation::kBackToLobby);
    EXPECT_NE(find("75%"), nullptr);
    EXPECT_NE(find("3级 6月5号到期"), nullptr);
    EXPECT_NE(find("女"), nullptr);
    EXPECT_NE(find("3/1"), nullptr);
    EXPECT_NE(find("acct4711"), nullptr);
    EXPECT_NE(find(Util::a2u(Global::GetRank(Global::GetUserPosition(record().coin)))), nullptr);
    harness.pressBack();
    harness.advanceFrames(2);
    EXPECT_NE(lobby(), nullptr);
}

TEST_F(ProfilePage, VipLineAndWinRate) {
    const struct {
        bool vip;
        unsigned level;
        const char* text;
    } vips[] = {{false, 2, "2级 已过期"}, {false, 0, "非VIP用户"}, {true, 3, "3级 6月5号到期"}};
    NetInfomation::cachedProfile().body.vip_end_time[0] = 0;
    // No page is opened in this test: vipText is static and takes the end time from the cached
    // profile, so the date is written there directly.
    std::snprintf(NetInfomation::cachedProfile().body.vip_end_time, 90, "2025-06-05 10:00:00");
    // Without the VIP flag the level decides the text: level 2 reads as expired, level 0 as never
    // a VIP. With the flag set, the date is shown without leading zeros.
    for (const auto& c : vips) {
        record().is_vip = c.vip;
        record().vip_level = c.level;
        EXPECT_EQ(Util::a2u(NetInfomation::vipText()), c.text);
    }
    // With no games played the result is a bare "0" without a percent sign, which also keeps the
    // rate from dividing by zero.
    EXPECT_EQ(NetInfomation::winRateText(0, 0), "0");
    EXPECT_EQ(NetInfomation::winRateText(3, 1), "75%");
    // 1 win in 3 games is 33.3 percent, shown without the fraction.
    EXPECT_EQ(NetInfomation::winRateText(1, 2), "33%");
}

TEST_F(ProfilePage, EditSendsKindTwoAndShowsTheNewProfile) {
    std::snprintf(record().user_name, sizeof record().user_name, "小明");
    ASSERT_NE(openProfile(sample()), nullptr);
    NetChangeInfo* form = openForm();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(testsupport::layoutIsClean());
    EXPECT_EQ(form->chosenSex, 0);
    EXPECT_FALSE(form->fromTasks);
    // Called directly instead of tapping the button. The empty alert text on the next line shows
    // that the unchanged sample values pass the form's checks.
    form->upTheNewInfo(nullptr);
    EXPECT_EQ(alertText(form), "");
    const auto request = sent<Req_S_HOME_CLIENT_MODIFY_USER_INFO>(807);
    ASSERT_TRUE(request);
    EXPECT_EQ(server.framesWithSub(807).back().kind, '2');
    EXPECT_EQ(server.framesWithSub(807).back().main, 100);
    EXPECT_EQ(request->user_name(), "小明");
    EXPECT_EQ(request->note(), "hello");
    EXPECT_EQ(request->base_info().user_id(), 4711u);
    EXPECT_EQ(request->base_info().age(), 30u);
    EXPECT_EQ(request->base_info().tel(), "13800");
    EXPECT_EQ(request->base_info().addr(), "somewhere");
    EXPECT_EQ(request->base_info().sex(), 0u);

    Ans_S_HOME_CLIENT_MODIFY_USER_INFO done;
    done.set_login_result(E_QZ_SUCCESS);
    ASSERT_TRUE(answer(807, done));
    // An accepted edit makes the client ask for the profile again. The count is 2 because
    // openProfile caused the first request.
    ASSERT_TRUE(sent<Req_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO>(808, 2));
    Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO fresh = sample();
    // 70 letters are more than the record keeps: the check below expects the first 62.
    fresh.mutable_other_info()->set_user_name(std::string(70, 'n'));
    // Cleared so that the 1 read below must have been set by this edit.
    record().system_task_done[1] = 0;
    ASSERT_TRUE(answer(808, fresh));
    harness.advanceFrames(2);
    NetInfomation* page = sceneLayerOf<NetInfomation>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->backTarget, NetInfomation::kBackToLobby);
    EXPECT_EQ(std::string(record().user_name), std::string(62, 'n'));
    EXPECT_EQ(record().system_task_done[1], 1u);
}

TEST_F(ProfilePage, RefusedCharactersEmptyTheFreeTextFields) {
    ASSERT_NE(openProfile(sample()), nullptr);
    NetChangeInfo* form = openForm();
    ASSERT_NE(form, nullptr);
    Ans_S_HOME_CLIENT_MODIFY_USER_INFO refused;
    refused.set_login_result(E_QZ_CHANGE_INFO_NOT_ALLOW);
    // The refusal is delivered without an edit having been sent; the form reacts to the answer
    // alone. The telephone number, which may hold digits only, keeps its text.
    ASSERT_TRUE(answer(807, refused));
    EXPECT_EQ(alertText(form), "用户信息中含有非法字符,请重新输入");
    EXPECT_EQ(form->field(NetChangeInfo::kNameTag)->getString(), "");
    EXPECT_EQ(form->field(NetChangeInfo::kAddressTag)->getString(), "");
    EXPECT_EQ(form->field(NetChangeInfo::kNoteTag)->getString(), "");
    EXPECT_EQ(form->field(NetChangeInfo::kTelTag)->getString(), "13800");
}

TEST_F(ProfilePage, FormChecksInOrderBeforeSending) {
    ASSERT_NE(openProfile(sample()), nullptr);
    NetChangeInfo* form = openForm();
    ASSERT_NE(form, nullptr);
    // 16 characters are accepted as an address by the last case; adding one more makes 17, which
    // is refused.
    const std::string chinese16 = "一二三四五六七八九十一二三四五六";
    const struct {
        const char* name;
        // An age is refused above 150, and the twenty-digit one must get the same alert as 151
        // instead of wrapping round to a small number. "12a" gets a message of its own.
        const char* age;
        const char* tel;
        std::string address;
        const char* alert;  // empty: sent
    } cases[] = {
        {"abcdefghijklmnopqr", "20", "", "", "输入的名字太长，请维持在10个汉字以内"},
        {"nick", "151", "", "", "请输入正确的年龄,年龄为150以内整数"},
        {"nick", "99999999999999999999", "", "", "请输入正确的年龄,年龄为150以内整数"},
        {"nick", "12a", "", "", "年龄必须由整数组成"},
        {"nick", "20", "12-3", "", "联系方式必须为数字"},
        {"", "20", "", "", "用户昵称不能为空值"},
        {"nick", "20", "", chinese16 + "七", "输入的地址太长，请维持在15个汉字以内！"},
        {"nick", "", "", chinese16, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name + std::string("/") + c.age);
        // The form stays open for all cases, so only a count above this one proves that the last
        // case was sent.
        const std::size_t sentBefore = server.framesWithSub(807).size();
        form->field(NetChangeInfo::kNameTag)->setString(c.name);
        form->field(NetChangeInfo::kAgeTag)->setString(c.age);
        form->field(NetChangeInfo::kTelTag)->setString(c.tel);
        form->field(NetChangeInfo::kAddressTag)->setString(c.address);
        // Alerts of the previous case must go first, or the last case, which expects none, would
        // still find the old text.
        for (Alert* alert : testsupport::ClientHarness::alertsOn(form)) alert->removeFromParent();
        form->upTheNewInfo(nullptr);
        EXPECT_EQ(alertText(form), c.alert);
        if (*c.alert == 0) {
            const auto request = sent<Req_S_HOME_CLIENT_MODIFY_USER_INFO>(807, sentBefore + 1);
            ASSERT_TRUE(request);
            // An empty age isn't an error; it is sent as 0.
            EXPECT_EQ(request->base_info().age(), 0u);
        }
    }
}

// The limits tested here act on leaving a field, apart from the checks made on sending. For a name
// they depend on the script: eleven Chinese characters are cut to ten, 21 letters to 20. A text
// within the limit, such as 18 letters, is left alone and raises no alert.
TEST_F(ProfilePage, LeavingAFieldOverItsLimitOffersTheCut) {
    ASSERT_NE(openProfile(sample()), nullptr);
    NetChangeInfo* form = openForm();
    ASSERT_NE(form, nullptr);
    const struct {
        int tag;
        std::string text;
        const char* alert;  // empty: no alert
        std::string cut;
    } cases[] = {
        {NetChangeInfo::kNameTag, std::string(18, 'a'), "", std::string(18, 'a')},
        {NetChangeInfo::kNameTag, "一二三四五六七八九十一", "输入的昵称太长，请保持在10个字符以内", "一二三四五六七八九十"},
        {NetChangeInfo::kNameTag, std::string(21, 'b'), "输入的昵称太长，请保持在20个英文字符以内", std::string(20, 'b')},
        {NetChangeInfo::kAgeTag, "1234", "输入年龄有误，请输入0~150的整数", "123"},
        {NetChangeInfo::kAddressTag, std::string(17, 'c'), "地址太长，最长为16个字符以内", std::string(16, 'c')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        engine::TextFieldTTF* field = form->field(c.tag);
        // The cases share one form and three of them the same field, so the field is emptied
        // before typing.
        field->setString("");
        for (Alert* alert : testsupport::ClientHarness::alertsOn(form)) alert->removeFromParent();
        testsupport::ClientHarness::type(field, c.text);
        EXPECT_EQ(alertText(form), c.alert);
        // The argument is the tag of the field to cut, not of a button. The expected cut is read
        // after this confirmation.
        if (*c.alert) form->touchInSureButton(c.tag);
        EXPECT_EQ(field->getString(), c.cut);
    }
}

TEST_F(ProfilePage, CancelReturnsToAProfilePage) {
    ASSERT_NE(openProfile(sample()), nullptr);
    NetChangeInfo* form = openForm();
    ASSERT_NE(form, nullptr);
    harness.pressBack();
    // Leaving the form takes longer than the two frames that suffice for other changes of screen.
    harness.advanceSeconds(0.7);
    NetInfomation* page = sceneLayerOf<NetInfomation>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->backTarget, NetInfomation::kBackToLobby);
    // The account is shown again although the test sends no second profile answer.
    EXPECT_NE(find("acct4711"), nullptr);
}

TEST_F(ProfilePage, NewHeadImageIsSentStoredAndMarksTheTask) {
    NetInfomation* page = openProfile(sample());
    ASSERT_NE(page, nullptr);
    // Set to 0 so that the 1 read after the upload shows the task being marked.
    record().system_task_done[0] = 0;
    // Has to exist before the callback logs the new id.
    engine::LogCapture console;
    ASSERT_TRUE(harness.tap(harness.findByText("点击修改头像")));  // under the head, inside its rectangle
    EXPECT_TRUE(harness.host().callsTo("startImageActivity").empty());
    // The tap on the caption above must not open the image page, so exactly one call is expected
    // after this one.
    ASSERT_TRUE(harness.tap(page->getChildByTag(NetInfomation::kContentTag)->getChildByTag(NetInfomation::kHeadImageTag)));
    ASSERT_EQ(harness.host().callsTo("startImageActivity").size(), 1u);
    EXPECT_EQ(harness.host().callsTo("startImageActivity")[0].signature, "(I)V");
    EXPECT_EQ(harness.host().callsTo("startImageActivity")[0].args, (platform::JavaArgs{4711}));
    // The flag stays up while the outside page is open and falls only after outsidePageFinished
    // and some frames.
    EXPECT_TRUE(gameData::sharedGameData()->isInTwoPage);
    JavaCallbacks::outsidePageFinished();
    harness.advanceSeconds(0.2);
    EXPECT_FALSE(gameData::sharedGameData()->isInTwoPage);

    JavaCallbacks::headImageUpdated("img_42");
    EXPECT_TRUE(console.contains("NewImageId=img_42"));
    harness.advanceSeconds(0.2);
    const auto request = sent<Req_S_HOME_CLIENT_IMAGE_UPDATE>(809);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->imageid(), "img_42");
    EXPECT_EQ(server.framesWithSub(809).back().main, 106);
    EXPECT_EQ(std::string(record().image_id), "img_42");
    EXPECT_EQ(record().system_task_done[0], 1u);
    // The head image is looked up afresh under the content node, since the update may have
    // replaced the node tapped earlier.
    engine::Node* content = page->getChildByTag(NetInfomation::kContentTag);
    ASSERT_NE(content, nullptr);
    EXPECT_NE(content->getChildByTag(NetInfomation::kHeadImageTag), nullptr);

    // An id with a slash, dots and a space is refused: the upload count stays at 1 and the record
    // keeps img_42.
    JavaCallbacks::headImageUpdated("../bad id");
    harness.advanceSeconds(0.2);
    EXPECT_EQ(server.framesWithSub(809).size(), 1u);
    EXPECT_EQ(std::string(record().image_id), "img_42");
}

TEST_F(ProfilePage, NewHeadImageWithNoPageAliveIsStillStoredAndSent) {
    ASSERT_NE(openProfile(sample()), nullptr);
    harness.pressBack();
    harness.advanceFrames(3);
    ASSERT_NE(lobby(), nullptr);
    // Once the page is gone the pointer to it must be null, because the callback below arrives
    // with no page to update. Storing and sending the id can't depend on one.
    EXPECT_EQ(NetInfomation::lastProfilePage(), nullptr);
    JavaCallbacks::headImageUpdated("img_43");
    harness.advanceSeconds(0.2);
    ASSERT_TRUE(sent<Req_S_HOME_CLIENT_IMAGE_UPDATE>(809));
    EXPECT_EQ(std::string(record().image_id), "img_43");
}

TEST_F(ProfilePage, SecurityQuestionsAndPasswordPagesReturnToTheProfile) {
    NetInfomation* page = openProfile(sample());
    ASSERT_NE(page, nullptr);
    // A nonzero qid1 means the questions are already set: the button then only raises an alert,
    // and the same page object stays on screen.
    record().qid1 = 1;
    ASSERT_TRUE(tap("设置密保"));
    EXPECT_EQ(alertText(page), "密保已设定");
    harness.advanceFrames(2);
    EXPECT_EQ(sceneLayerOf<NetInfomation>(), page);

    // With 0 the same button opens the questions form. The old alert is removed so that it doesn't
    // stay over the page.
    record().qid1 = 0;
    for (Alert* alert : testsupport::ClientHarness::alertsOn(page)) alert->removeFromParent();
    ASSERT_TRUE(tap("设置密保"));
    harness.advanceFrames(2);
    ASSERT_NE(sceneLayerOf<NetPassWord>(), nullptr);
    ASSERT_TRUE(setSecurityQuestions());
    EXPECT_EQ(record().qid1, 1u);
    // The profile is fetched again because the scene has changed since; the earlier pointer isn't
    // used after this.
    NetInfomation* back = sceneLayerOf<NetInfomation>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->backTarget, NetInfomation::kBackToLobby);
    EXPECT_NE(find("acct4711"), nullptr);

    ASSERT_TRUE(tap("修改密码"));
    harness.advanceFrames(2);
    ASSERT_TRUE(changePassword());
    back = sceneLayerOf<NetInfomation>();
    ASSERT_NE(back, nullptr);
    EXPECT_NE(find("acct4711"), nullptr);
    harness.pressBack();
    harness.advanceFrames(2);
    EXPECT_NE(lobby(), nullptr);
}

// The two forms come back differently. The questions form leads to the task screen itself, the
// password page to a profile that still has kBackToTasks.
TEST_F(ProfilePage, FromTheTasksTheAccountPagesKeepTheWayBackToTheTasks) {
    record().qid1 = 0;
    NetInfomation* page = openProfileFromTasks();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->backTarget, NetInfomation::kBackToTasks);
    ASSERT_TRUE(tap("设置密保"));
    harness.advanceFrames(2);
    ASSERT_TRUE(setSecurityQuestions());
    ASSERT_NE(tasks(), nullptr) << harness.dump();  // the questions form rebuilds the task screen

    // The task screen is already up, so this call goes straight to the profile row.
    page = openProfileFromTasks();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tap("修改密码"));
    harness.advanceFrames(2);
    ASSERT_TRUE(changePassword());
    page = sceneLayerOf<NetInfomation>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->backTarget, NetInfomation::kBackToTasks);
    // Going back to the tasks asks the server for their states again, so the count is taken before
    // the key is pressed.
    const std::size_t asked = server.framesWithSub(820).size();
    harness.pressBack();
    EXPECT_TRUE(sent<Req_S_ZJH_CLIENT_TASK_CHECK>(820, asked + 1));
}

// Adds a clock as a member, so it exists before SetUp builds the lobby and outlives TearDown.
class ProfilePicture : public ProfilePage {
protected:
    testsupport::PictureClock clock;
};

TEST_F(ProfilePicture, TheProfileOfAVipPlayer) {
    record().is_vip = true;
    record().vip_level = 3;
    ASSERT_NE(openProfile(sample()), nullptr);
    // Gives the page time to come to rest before the picture is taken.
    harness.advanceSeconds(1);
    EXPECT_GE(testsupport::screenPicture("profile"), 4u);
    EXPECT_TRUE(testsupport::layoutIsClean());
}

}  // namespace
