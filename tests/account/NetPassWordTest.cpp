/*
 * Drives the NetPassWord page, where a player picks three questions and answers them, against a
 * fake game server. The fixture sets user 4711, swaps the page's two exits for recorders and waits
 * for an open connection before a test body starts. A test then opens the page, fills the answer
 * fields, presses confirm and reads the request the server received under number 104; where the
 * result matters, it also delivers a scripted answer and checks the alert, the login record and
 * the exit taken. Widget tags are base values to which a question's index from 0 to 2 is added.
 */
#include "AccountScreenFixture.h"

#include "account/NetPassWord.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/TableViewCell.h"
#include "support/NodeSearch.h"

namespace accounttest {
namespace {

// Takes a plain int so that a table of cases can hold result numbers. The frame goes out under
// 104, the same number under which the request is looked up.
std::string protectAnswer(int result) {
    Ans_S_LOGIN_CLIENT_REG_PROTECT answer;
    answer.set_result(static_cast<E_QZ_ERROR_CODE>(result));
    return FakeGameServer::frame(104, 100, answer.SerializeAsString());
}

// The recorders belong to the fixture and not to a page, so a test that opens several pages clears
// them between its cases.
class NetPassWordTest : public AccountScreenFixture {
protected:
    void SetUp() override {
        AccountScreenFixture::SetUp();
        NetDataManagement::shareDateMange()->selfUserId = 4711;
        // The recorders change no scene, so the page stays up after leaving. The cancel test
        // relies on this when it presses cancel and then back on one page.
        AccountLinks::get().openProfilePage = [this](const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& profile) {
            profilesOpened.push_back(profile.body.base_info.user_id);
        };
        AccountLinks::get().openTaskScreen = [this] { ++taskScreensOpened; };
        // The connection is opened here, so pressing confirm can send at once. A failed assertion
        // in SetUp() keeps the test body from running, so no test starts without its server.
        BSDSocketTest::isContent = true;
        ASSERT_TRUE(BSDSocketTest::GetSocketInstance());
        ASSERT_TRUE(server.waitForOpenConnections(1));
    }

    // Origin and kept profile are set before the page goes into the scene. The cast gives null
    // when the layer shown is not this page, so callers check the result before using it.
    NetPassWord* open(int origin = NetPassWord::kOriginProfile) {
        auto* scene = engine::Scene::create();
        NetPassWord* page = NetPassWord::create();
        S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO profile;
        profile.body.base_info.user_id = 4711;
        page->setOrigin(origin);
        page->setKeptProfile(profile);
        scene->addChild(page);
        return dynamic_cast<NetPassWord*>(show(scene));
    }
    static void answer(NetPassWord* page, const char* first, const char* second, const char* third) {
        page->answerField(0)->setString(first);
        page->answerField(1)->setString(second);
        page->answerField(2)->setString(third);
    }
    // A missing cell or one without children gives an empty string, so a comparison fails with a
    // readable message instead of crashing. The text is taken from the cell's first child.
    static std::string cellText(NetPassWord* page, unsigned index) {
        engine::TableViewCell* cell = page->questionTable()->cellAtIndex(index);
        if (cell == nullptr || cell->getChildren().empty()) return {};
        return testsupport::labelText(cell->getChildren().front());
    }
    static std::string questionLabel(NetPassWord* page, int question) {
        return testsupport::labelText(page, NetPassWord::kQuestionLabelTag + question);
    }
    // The panel must not already show this list, because a second press on the same button closes
    // it. A failed ASSERT leaves this helper but not the calling test, which then goes on to its
    // own checks.
    void choose(NetPassWord* page, int list, unsigned line) {
        ASSERT_TRUE(press(page, NetPassWord::kChoiceButtonTag + list));
        ASSERT_TRUE(page->questionPanel()->isVisible());
        ASSERT_EQ(page->shownList(), list);
        // Calls the table callback directly with the cell, so no tap position has to be worked
        // out.
        page->tableCellTouched(page->questionTable(), page->questionTable()->cellAtIndex(line));
        EXPECT_FALSE(page->questionPanel()->isVisible());
    }

    // Holds the user id of each profile handed to the exit, so a test sees both that the page was
    // left and that the kept profile went along.
    std::vector<int> profilesOpened;
    int taskScreensOpened = 0;
};

// With no line chosen each list stands on its first question, and the three lists begin at ids 1,
// 6 and 12.
TEST_F(NetPassWordTest, WithoutAChoiceTheRequestCarriesTheFirstIds) {
    NetPassWord* page = open();
    ASSERT_NE(page, nullptr);
    answer(page, "mother", "town", "apple");
    ASSERT_TRUE(press(page, NetPassWord::kConfirmButtonTag));
    const auto request = sent<Req_S_LOGIN_CLIENT_REG_PROTECT>(104);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->user_id(), 4711u);
    EXPECT_EQ(request->question1_id(), 1u);
    EXPECT_EQ(request->question2_id(), 6u);
    EXPECT_EQ(request->question3_id(), 12u);
    EXPECT_EQ(request->answer1(), "mother");
    EXPECT_EQ(request->answer3(), "apple");
}

TEST_F(NetPassWordTest, ChosenLinesGiveTheIdsTheServerExpects) {
    NetPassWord* page = open();
    ASSERT_NE(page, nullptr);
    const struct {
        int list;
        unsigned line;
        unsigned expectedId;
        const char* text;
    } cases[] = {
        {0, 1, 2, "1.您父亲的名字是？"},
        {1, 2, 9, "2.您童年时的绰号是？"},
        {2, 3, 15, "3.您最喜欢的运动？"},
    };
    for (const auto& c : cases) {
        choose(page, c.list, c.line);
        EXPECT_EQ(page->questionId(c.list), static_cast<int>(c.expectedId));
        EXPECT_EQ(questionLabel(page, c.list), c.text);
    }
    // The ids are checked again in the request, so a choice that reached the labels but not the
    // message would fail here.
    answer(page, "a", "b", "c");
    ASSERT_TRUE(press(page, NetPassWord::kConfirmButtonTag));
    const auto request = sent<Req_S_LOGIN_CLIENT_REG_PROTECT>(104);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->question1_id(), 2u);
    EXPECT_EQ(request->question2_id(), 9u);
    EXPECT_EQ(request->question3_id(), 15u);
}

TEST_F(NetPassWordTest, TheQuestionPanelShowsTheFourLinesOfTheChosenListAndClosesOnASecondPress) {
    NetPassWord* page = open();
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->questionPanel()->isVisible());
    ASSERT_TRUE(press(page, NetPassWord::kChoiceButtonTag + 2));
    EXPECT_TRUE(page->questionPanel()->isVisible());
    EXPECT_EQ(page->questionPanel()->getPosition(), engine::Vec2(285, 200));
    EXPECT_EQ(page->questionPanel()->getAnchorPoint(), engine::Vec2(1, 0));
    // The scale is read after 0.6 seconds, when the panel has settled at half size.
    harness.advanceSeconds(0.6);
    EXPECT_FLOAT_EQ(page->questionPanel()->getScale(), 0.5f);
    EXPECT_EQ(cellText(page, 0), "3.您最喜欢的水果？");
    EXPECT_EQ(cellText(page, 3), "3.您最喜欢的运动？");
    // Cells 0 to 3 exist and cell 4 does not, which pins the list to four lines.
    EXPECT_EQ(page->questionTable()->cellAtIndex(4), nullptr);

    ASSERT_TRUE(press(page, NetPassWord::kChoiceButtonTag + 2));
    harness.advanceSeconds(0.6);
    EXPECT_FALSE(page->questionPanel()->isVisible());
    // The callback is called by hand because a hidden table cannot be tapped. List 2 has to stay
    // on its first id, 12.
    page->tableCellTouched(page->questionTable(), page->questionTable()->cellAtIndex(1));
    EXPECT_EQ(page->questionId(2), 12) << "a hidden panel takes no choice";

    // The first press opens list 0. The second comes from a different button, so the panel has to
    // stay open and change its lines.
    ASSERT_TRUE(press(page, NetPassWord::kChoiceButtonTag + 0));
    ASSERT_TRUE(press(page, NetPassWord::kChoiceButtonTag + 1));
    EXPECT_TRUE(page->questionPanel()->isVisible()) << "another list's button switches the list";
    EXPECT_EQ(page->shownList(), 1);
    EXPECT_EQ(cellText(page, 0), "2.您的出生地是？");
}

TEST_F(NetPassWordTest, AnEmptyAnswerSendsNothing) {
    NetPassWord* page = open();
    ASSERT_NE(page, nullptr);
    // Each pass leaves exactly one of the three answers empty, so a check that skipped one field
    // would be caught.
    for (int empty = 0; empty < 3; ++empty) {
        answer(page, empty == 0 ? "" : "a", empty == 1 ? "" : "b", empty == 2 ? "" : "c");
        ASSERT_TRUE(press(page, NetPassWord::kConfirmButtonTag));
        EXPECT_EQ(alertText(page), "问题的答案不能为空");
        EXPECT_EQ(alertTag(page), -1);
        confirmAlert(page);
    }
    // The frames give a request sent by mistake the chance to go out before the server's list is
    // read.
    harness.advanceFrames(3);
    EXPECT_TRUE(server.framesWithSub(104).empty());
}

TEST_F(NetPassWordTest, TheAnswerMarksTheQuestionsSetOrSaysItFailed) {
    const struct {
        int result;
        int origin;
        const char* alert;
        bool set;
    } cases[] = {
        {0, NetPassWord::kOriginProfile, "密保申请成功", true},
        {0, NetPassWord::kOriginTasks, "密保申请成功", true},
        {1, NetPassWord::kOriginProfile, "密保申请失败", false},
        {99, NetPassWord::kOriginProfile, "", false},
    };
    // One server receives the requests of all four cases, so the number to wait for grows with
    // each pass.
    std::size_t requests = 0;
    for (const auto& c : cases) {
        // A value other than 0 counts as questions set. Without this reset the mark left by the
        // first two cases would make the refused ones fail.
        NetDataManagement::shareDateMange()->loginRecord.body.qid1 = 0;
        profilesOpened.clear();
        taskScreensOpened = 0;
        NetPassWord* page = open(c.origin);
        ASSERT_NE(page, nullptr);
        server.onSub(104, {protectAnswer(c.result)});
        answer(page, "a", "b", "c");
        ASSERT_TRUE(press(page, NetPassWord::kConfirmButtonTag));
        ASSERT_TRUE(sent<Req_S_LOGIN_CLIENT_REG_PROTECT>(104, ++requests));
        ASSERT_TRUE(deliver()) << c.result;
        EXPECT_EQ(alertText(page), c.alert) << c.result;
        EXPECT_EQ(NetDataManagement::shareDateMange()->loginRecord.body.qid1 != 0, c.set);
        // The exit is checked after the success alert is confirmed: the first case expects one
        // profile and no task screen, the second the reverse.
        if (c.set) {
            EXPECT_EQ(alertTag(page), NetPassWord::kSuccessTag);
            confirmAlert(page);
            EXPECT_EQ(profilesOpened.size(), c.origin == NetPassWord::kOriginProfile ? 1u : 0u);
            EXPECT_EQ(taskScreensOpened, c.origin == NetPassWord::kOriginTasks ? 1 : 0);
        } else {
            confirmAlert(page);
            EXPECT_TRUE(profilesOpened.empty());
        }
    }
}

TEST_F(NetPassWordTest, AnAnswerOfMoreThanElevenCharactersIsReportedAndCut) {
    NetPassWord* page = open();
    ASSERT_NE(page, nullptr);
    for (int question = 0; question < 3; ++question) {
        engine::TextFieldTTF* field = page->answerField(question);
        // Eleven characters are still accepted. Passing false leaves the keyboard open, so the
        // caret can be seen on the field before the keyboard is closed.
        type(field, "abcdefghijk", false);
        EXPECT_NE(field->getChildByTag(NetPassWord::kCaretTag + question), nullptr);
        engine::InputMethod::getInstance().close();
        EXPECT_TRUE(alerts(page).empty());
        // The twelfth character is added to the eleven already there; the field is reported and
        // then cut back to "abcdefghijk".
        type(field, "l");
        EXPECT_EQ(alertText(page), "密保" + std::to_string(question + 1) + "输入错误，11个字符以内");
        EXPECT_EQ(alertTag(page), question + 1);
        confirmAlert(page);
        EXPECT_EQ(field->getString(), "abcdefghijk");
    }
}

TEST_F(NetPassWordTest, ATapOnAnAnswerFrameOpensItsFieldUnlessTheQuestionPanelShows) {
    NetPassWord* page = open();
    ASSERT_NE(page, nullptr);
    auto& keyboard = engine::InputMethod::getInstance();
    harness.tap(page->getChildByTag(NetPassWord::kAnswerFrameTag + 1));
    EXPECT_EQ(keyboard.getAttachedDelegate(), page->answerField(1));
    // Closed first, so that the final check can fail only through the tap made while the panel
    // shows.
    keyboard.close();
    ASSERT_TRUE(press(page, NetPassWord::kChoiceButtonTag));
    harness.tap(page->getChildByTag(NetPassWord::kAnswerFrameTag + 2));
    EXPECT_FALSE(keyboard.isOpen());
}

TEST_F(NetPassWordTest, CancelAndBackLeaveForTheOrigin) {
    for (const int origin : {NetPassWord::kOriginProfile, NetPassWord::kOriginTasks}) {
        profilesOpened.clear();
        taskScreensOpened = 0;
        NetPassWord* page = open(origin);
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(press(page, NetPassWord::kCancelButtonTag));
        // The page is still up after cancel, so both ways out count: two profiles for one origin,
        // two task screens for the other.
        harness.pressBack();
        const std::vector<int> expected =
            origin == NetPassWord::kOriginProfile ? std::vector<int>{4711, 4711} : std::vector<int>{};
        EXPECT_EQ(profilesOpened, expected);
        EXPECT_EQ(taskScreensOpened, origin == NetPassWord::kOriginTasks ? 2 : 0);
    }
}

}  // namespace
}  // namespace accounttest
