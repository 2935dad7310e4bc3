/*
 * Tests the help scene with its rules, coupon, share and feedback tabs, and the ways back from it.
 * Feedback travels over HTTP to a local test server: the scene checks both fields, posts user id,
 * text and contact joined by '&', and shows thanks once a 200 comes back. The answer arrives
 * outside the frame loop, so the tests first wait for the request and then advance frames before
 * looking at alerts. Tabs are chosen with choseHeadMenu(), which counts from 0, while shownPage
 * counts from 1.
 */
#include "SocialFixture.h"

#include "core/ActivityHosts.h"
#include "core/gameData.h"
#include "engine/ScrollView.h"
#include "engine/TextFieldTTF.h"
#include "social/GameHelpScene.h"
#include "social/NetGameService.h"
#include "widgets/Alert.h"

#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

namespace {

using testsupport::HttpAnswer;
using testsupport::HttpRequestRecord;

class HelpScene : public SocialFixture {
protected:
    // The host name is built from the user id, so a post to a wrong host would not turn up in
    // http.requests(). Tests that find their feedback there have checked the choice of host as
    // well.
    void SetUp() override {
        SocialFixture::SetUp();
        // Host n is 127.0.0.n: only host 1 (user 4711 mod 6) answers.
        ActivityHosts::configure("127.0.0.%d", http.port());
    }

    GameHelpScene* openFromLobby() {
        if (!tap("mainfaceNew/szz.png") || !tap("mainfaceNew/bz.png")) return nullptr;
        harness.advanceFrames(2);
        return sceneLayerOf<GameHelpScene>();
    }

    // Filters by path because the server also receives other requests: the first feedback test
    // waits for two and finds one feedback among them. Each call returns a new vector.
    std::vector<HttpRequestRecord> feedbacks() const {
        std::vector<HttpRequestRecord> found;
        for (const auto& request : http.requests())
            if (request.path == GameHelpScene::kFeedbackPath) found.push_back(request);
        return found;
    }

    // Sets the texts directly, which skips the check made when a typed field is left. Old alerts
    // are removed so that alertText() can show only what the next step brings.
    void fill(GameHelpScene* help, const std::string& text, const std::string& contact) {
        help->feedbackField->setString(text);
        help->contactField->setString(contact);
        for (Alert* alert : testsupport::ClientHarness::alertsOn(help)) alert->removeFromParent();
    }

    static std::string chinese(int n) {
        std::string text;
        for (int i = 0; i < n; ++i) text += "好";
        return text;
    }
};

TEST_F(HelpScene, RulesFromTheLobbyAndBackToTheLobby) {
    GameHelpScene* help = openFromLobby();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    EXPECT_EQ(help->shownPage, 1);
    EXPECT_NE(find("跑得快游戏规则:"), nullptr);
    EXPECT_NE(find("持有黑桃3的玩家先出牌"), nullptr);
    EXPECT_TRUE(testsupport::layoutIsClean());
    help->choseHeadMenu(1);
    EXPECT_NE(find("话费券有什么用"), nullptr);
    EXPECT_TRUE(testsupport::layoutIsClean());
    EXPECT_EQ(find("跑得快游戏规则:"), nullptr);
    harness.pressBack();
    harness.advanceFrames(2);
    EXPECT_NE(lobby(), nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 1);
}

TEST_F(HelpScene, FeedbackIsPostedToTheUsersHostAndThanked) {
    http.route("POST", GameHelpScene::kFeedbackPath, HttpAnswer{200, "ok"});
    GameHelpScene* help = openFromLobby();
    ASSERT_NE(help, nullptr);
    help->choseHeadMenu(3);
    ASSERT_NE(help->feedbackField, nullptr);
    // The '+', '=' and "%41" must arrive as typed. The body is plain text, so a form encoding
    // would show up as a difference here.
    testsupport::ClientHarness::type(help->feedbackField, "很好玩 1+1=%41");
    testsupport::ClientHarness::type(help->contactField, "13800001111");
    ASSERT_TRUE(harness.tap(harness.findByText("发送")));
    EXPECT_EQ(help->feedbackField->getString(), "");
    EXPECT_EQ(help->contactField->getString(), "");
    ASSERT_TRUE(http.waitForRequests(2));
    ASSERT_TRUE(framesUntil([&] { return alertText(help) == "感谢您的宝贵意见"; }, 300));
    ASSERT_EQ(feedbacks().size(), 1u);
    EXPECT_EQ(feedbacks()[0].body, "4711&很好玩 1+1=%41&13800001111");
    // Kept in a variable because find() and end() must come from the same headers, and feedbacks()
    // builds a new vector at each call.
    const std::vector<HttpRequestRecord> posted = feedbacks();
    const auto type = posted[0].headers.find("Content-Type");
    ASSERT_NE(type, posted[0].headers.end());
    EXPECT_EQ(type->second, "text/plain; charset=utf-8");
}

TEST_F(HelpScene, AnotherStatusShowsNothing) {
    http.route("POST", GameHelpScene::kFeedbackPath, HttpAnswer{500, "no"});
    GameHelpScene* help = openFromLobby();
    ASSERT_NE(help, nullptr);
    help->choseHeadMenu(3);
    fill(help, "text", "123");
    help->sendInfoToSever(nullptr);
    ASSERT_TRUE(testsupport::eventually([&] { return feedbacks().size() == 1; }));
    // Gives the 500 answer time to be handled, since an alert could not show before frames have
    // run.
    harness.advanceFrames(30);
    EXPECT_EQ(alertText(help), "");
}

// The answer is held back for 300 ms so that the player is in the lobby before it arrives. It must
// then neither reach the help scene that was left nor show an alert in the lobby.
TEST_F(HelpScene, LateAnswerAfterLeavingIsDropped) {
    http.route("POST", GameHelpScene::kFeedbackPath, [](const HttpRequestRecord&) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return HttpAnswer{200, "ok"};
    });
    GameHelpScene* help = openFromLobby();
    ASSERT_NE(help, nullptr);
    help->choseHeadMenu(3);
    fill(help, "text", "123");
    help->sendInfoToSever(nullptr);
    harness.pressBack();
    harness.advanceFrames(2);
    ASSERT_NE(lobby(), nullptr);
    ASSERT_TRUE(testsupport::eventually([&] { return feedbacks().size() == 1; }));
    // 400 ms is longer than the handler's delay, so the answer has been given by the time the
    // frames run.
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    harness.advanceFrames(30);
    EXPECT_EQ(alertText(lobby()), "");
}

// Each case breaks one rule, and the last sits exactly on both limits with 120 characters and 15
// digits. The contact is limited in bytes: six Chinese characters are 18 bytes and are refused.
// '&' is refused in both fields because it separates the parts of the body.
TEST_F(HelpScene, SendChecks) {
    GameHelpScene* help = openFromLobby();
    ASSERT_NE(help, nullptr);
    help->choseHeadMenu(3);
    const struct {
        std::string text;
        std::string contact;
        const char* alert;  // empty: sent
    } cases[] = {
        {"", "123", "输入的意见反馈不能为空"},
        {chinese(121), "123", "意见反馈字数太多，请维持在120个字以内"},
        {"a&b", "123", "不能含特殊字符&"},
        {"text", "", "输入的手机号码为空"},
        {"text", "1234567890123456", "输入的手机号码不合法,请输入15位以内有效联系方式"},
        {"text", chinese(6), "输入的手机号码不合法,请输入15位以内有效联系方式"},
        {"text", "12&3", "不能含特殊字符&"},
        {chinese(120), "123456789012345", ""},
    };
    std::size_t posted = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alert);
        fill(help, c.text, c.contact);
        help->sendInfoToSever(nullptr);
        EXPECT_EQ(alertText(help), c.alert);
        // An accepted text is cleared at once, before the server has answered.
        if (*c.alert == 0) {
            ++posted;
            EXPECT_EQ(help->feedbackField->getString(), "");
        } else {
            EXPECT_EQ(help->feedbackField->getString(), c.text);  // kept for another try
        }
    }
    // Only the last case is sent, so posted is 1 and its body is the first feedback.
    ASSERT_TRUE(testsupport::eventually([&] { return feedbacks().size() == posted; }));
    EXPECT_EQ(feedbacks()[0].body, "4711&" + chinese(120) + "&123456789012345");
}

TEST_F(HelpScene, LeavingAFieldOverItsLimitOffersTheCut) {
    GameHelpScene* help = openFromLobby();
    ASSERT_NE(help, nullptr);
    help->choseHeadMenu(3);
    testsupport::ClientHarness::type(help->contactField, chinese(6));
    EXPECT_EQ(alertText(help), "");  // six characters pass this check
    // type() adds to what is there: 6 + 10 = 16 characters, one over the limit. This check counts
    // characters, unlike the byte count at sending, so the cut leaves 6 + 9 = 15.
    testsupport::ClientHarness::type(help->contactField, std::string(10, '1'));
    EXPECT_EQ(alertText(help), "输入的联系方式太长，请输入15位以下有效联系方式");
    // The tag tells which field to cut, as both alerts are confirmed through the same method.
    help->touchInSureButton(GameHelpScene::kContactTag);
    EXPECT_EQ(help->contactField->getString(), chinese(6) + std::string(9, '1'));
    testsupport::ClientHarness::type(help->feedbackField, chinese(121));
    EXPECT_EQ(alertText(help), "意见反馈字数太多，请维持在120个字以内");
    help->touchInSureButton(GameHelpScene::kFeedbackTag);
    EXPECT_EQ(help->feedbackField->getString(), chinese(120));
}

TEST_F(HelpScene, SwitchingTabsRebuildsTheFormEmpty) {
    GameHelpScene* help = openFromLobby();
    ASSERT_NE(help, nullptr);
    help->choseHeadMenu(3);
    help->feedbackField->setString("draft");
    help->choseHeadMenu(0);
    help->choseHeadMenu(3);
    // The field is reached through help again, since coming back to the tab builds a new form and
    // a pointer kept from before would be stale.
    EXPECT_EQ(help->feedbackField->getString(), "");
}

TEST_F(HelpScene, FromTheServiceCentreBackReturnsThere) {
    // The on-screen button and the back key must both honour setBtype(). Each round builds its own
    // scene, because going back leaves the one before.
    for (bool backKey : {false, true}) {
        engine::Scene* scene = engine::Scene::create();
        GameHelpScene* help = GameHelpScene::create();
        ASSERT_NE(help, nullptr);
        help->setBtype(GameHelpScene::BackToService);
        help->choseHeadMenu(3);
        scene->addChild(help);
        engine::Director::getInstance()->replaceScene(scene);
        harness.advanceFrames(2);
        EXPECT_EQ(help->shownPage, 4);
        EXPECT_TRUE(testsupport::layoutIsClean());
        if (backKey) {
            harness.pressBack();
        } else {
            help->onBackMenu();
        }
        harness.advanceFrames(2);
        EXPECT_NE(sceneLayerOf<NetGameService>(), nullptr);
    }
}

TEST_F(HelpScene, ShareHandsOverWithoutAScreenshot) {
    GameHelpScene* help = openFromLobby();
    ASSERT_NE(help, nullptr);
    help->choseHeadMenu(2);
    ASSERT_TRUE(harness.tap(harness.findByText("分享")));
    const auto calls = harness.host().callsTo("startShareActivityNew");
    ASSERT_EQ(calls.size(), 1u);
    // The empty string is the first argument, where no picture is handed over; the missing
    // scrshot.jpg confirms that none was written.
    EXPECT_EQ(calls[0].args, (platform::JavaArgs{std::string(), 3, 0}));
    EXPECT_FALSE(std::filesystem::exists(harness.writableDir() / "scrshot.jpg"));
    EXPECT_TRUE(gameData::sharedGameData()->isInTwoPage);
}

}  // namespace
