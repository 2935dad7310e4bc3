/*
 * Tests the sign-up panel of a tournament match against a fake server. All tests but the last
 * reach it through openPanel(), which goes from the lobby through the list and a tap on match 0 to
 * the 2002 frame that opens the panel. They then tap nodes or push answers, and compare the
 * panel's labels, the shared manager, the player's coins and the frames the server received. The
 * player starts with 5,000 coins and match 0 costs 1,000, so a balance of 4,000 means the cost was
 * taken.
 */
#include "TournamentFixture.h"

#include "engine/MenuItemSprite.h"
#include "widgets/Alert.h"
#include "widgets/LayerHeightPriority.h"
#include "support/NodeSearch.h"

#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

using testsupport::showsLabel;

namespace {

class SignUp : public TournamentFixture {
protected:
    engine::Node* applyButton() const { return ApplyLayer::pApplyLayer->getApplyButton(); }
    // Needs both signs of a finished sign-up: the button is disabled and its text has changed.
    // With no panel open it gives false, so a test can call it at any moment.
    bool signedUp() const {
        auto* button = ApplyLayer::pApplyLayer ? ApplyLayer::pApplyLayer->getApplyButton() : nullptr;
        return button && !button->isEnabled() && showsLabel(button, "已报名");
    }
    // The newest alert on the running scene.
    std::string sceneAlert() const { return alertText(currentScene()); }
};

TEST_F(SignUp, TheSeatAnswerOpensThePanelAndSigningUpTakesTheCost) {
    ApplyLayer* panel = openPanel(7);
    ASSERT_NE(panel, nullptr) << harness.dump();
    EXPECT_TRUE(testsupport::layoutIsClean());
    EXPECT_EQ(panel->getParent(), currentScene());
    EXPECT_EQ(nPriority, 24);
    EXPECT_EQ(manager()->applyCount, 7u);
    EXPECT_EQ(manager()->matchId, 9u);
    EXPECT_EQ(panelCount(), "7/30");
    for (const char* text : {"新手赛", "1000金币", "限制人数：30人", "第1名：5000金币 +10话费券 ", "第2名：2000金币 +5话费券 ",
                             "第3名：1000金币 ", "报名", "详情"}) {
        EXPECT_TRUE(showsLabel(panel, text)) << text;
    }

    ASSERT_TRUE(tapIn(panel, "报名"));
    const auto request = sent<QZMatchProto::Req_S_USER_APPLY_INFO>(2004);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->match_lv(), 0u);
    EXPECT_EQ(request->match_id(), 9u);
    EXPECT_EQ(server.framesWithSub(2004).back().main, 103);

    // The cost is taken on the server's answer, not on the tap: 5,000 - 1,000 = 4,000. The list's
    // header under the panel has to show the new balance as well.
    push({countFrame<QZMatchProto::Ans_S_USER_APPLY_INFO>(2004, 8)});
    EXPECT_TRUE(signedUp());
    EXPECT_EQ(panelCount(), "8/30");
    EXPECT_EQ(record().coin, 4000);
    auto* header = list()->getChildByTag(PlaygroundLayer::kHeaderTag);
    auto* coins = dynamic_cast<engine::LabelTTF*>(header->getChildByTag(PlaygroundLayer::kCoinLabelTag));
    EXPECT_EQ(coins->getString(), NetGameHelp::getcoinFormat(4000));

    // 2007 reports sign-ups without an answer to this player, so only the count moves.
    push({countFrame<QZMatchProto::NodifyUserApply>(2007, 12)});
    EXPECT_EQ(panelCount(), "12/30");
    EXPECT_EQ(manager()->applyCount, 12u);
}

TEST_F(SignUp, ASecondApplyStateChangesOnlyTheCountsAndAnAppliedOneMarksThePanel) {
    ApplyLayer* panel = openPanel(7);
    ASSERT_NE(panel, nullptr);
    // The frame differs from the open panel in count, match id and applied state. The manager
    // takes the new 11 and 10, while the panel keeps 7/30 and its unmarked button.
    push({applyState(11, 10, true)});
    EXPECT_EQ(ApplyLayer::pApplyLayer, panel);
    EXPECT_EQ(manager()->applyCount, 11u);
    EXPECT_EQ(manager()->matchId, 10u);
    EXPECT_EQ(panelCount(), "7/30");
    EXPECT_FALSE(signedUp());

    // Removing the panel clears its static pointer, and that lets the next 2002 build a new one.
    // This time the applied state is read while building, so the button starts out marked.
    panel->removeFromParent();
    ASSERT_EQ(ApplyLayer::pApplyLayer, nullptr);
    push({applyState(3, 10, true)});
    ASSERT_NE(ApplyLayer::pApplyLayer, nullptr);
    EXPECT_TRUE(signedUp());
    EXPECT_EQ(panelCount(), "3/30");
}

TEST_F(SignUp, DetailsShowTheMatchAndTheBackKeyClosesOnlyThem) {
    ApplyLayer* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(tapIn(panel, "详情"));
    ClosingLayer* details = ClosingLayer::pClosingLayer;
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(testsupport::layoutIsClean());
    EXPECT_EQ(details->type, ClosingLayer::kDetails);
    for (const char* text : {"比赛详情", "新手赛", "开赛条件:", "满30人开赛", "1000金币 ", "三局两胜", "第1名：5000金币 +10话费券 "}) {
        EXPECT_TRUE(showsLabel(details, text)) << text;
    }
    // The details lie over the panel, so the back key must reach them alone. A 520 request here
    // would mean that the panel had handled the same key and given up the seat.
    harness.pressBack();
    harness.advanceFrames(1);
    EXPECT_EQ(ClosingLayer::pClosingLayer, nullptr);
    EXPECT_EQ(ApplyLayer::pApplyLayer, panel);
    EXPECT_TRUE(server.framesWithSub(520).empty());
}

TEST_F(SignUp, BackBeforeSignUpStandsUpAndTheResultClosesThePanel) {
    ApplyLayer* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // Not signed up yet, so there is nothing to confirm: the key sends the stand-up request at
    // once. The panel stays until the server's result arrives.
    harness.pressBack();
    const auto standUp = sent<Req_S_PDK_HOME_USERUP>(520);
    ASSERT_TRUE(standUp);
    EXPECT_EQ(standUp->user_id(), static_cast<unsigned>(login.userId));
    EXPECT_EQ(server.framesWithSub(520).back().main, 103);
    EXPECT_EQ(ApplyLayer::pApplyLayer, panel);

    // A nonzero result is a refusal and keeps the panel; only 0 closes it, with the list still
    // there below.
    push({cmdResult(2003, 1)});
    EXPECT_EQ(ApplyLayer::pApplyLayer, panel);
    push({cmdResult(2003, 0)});
    EXPECT_EQ(ApplyLayer::pApplyLayer, nullptr);
    EXPECT_NE(list(), nullptr);
}

TEST_F(SignUp, BackAfterSignUpConfirmsAndTheCancelRefundsOnlyWhenAccepted) {
    ApplyLayer* panel = openPanel();
    ASSERT_NE(panel, nullptr);
    // The sign-up answer is pushed without a tap on the button; the client takes the cost all the
    // same, which leaves 4,000 coins to refund later.
    push({countFrame<QZMatchProto::Ans_S_USER_APPLY_INFO>(2004, 8)});
    ASSERT_EQ(record().coin, 4000);

    // The back key closes the confirmation first.
    harness.pressBack();
    ASSERT_NE(panel->getChildByTag(ApplyLayer::kConfirmTag), nullptr);
    EXPECT_EQ(alertText(panel), "你已经报名，返回将取消报名，确定返回吗？");
    harness.pressBack();
    EXPECT_EQ(panel->getChildByTag(ApplyLayer::kConfirmTag), nullptr);
    EXPECT_TRUE(server.framesWithSub(520).empty());

    // The node is found by its picture name, not by a text. It leads to the same confirmation as
    // the back key.
    ASSERT_TRUE(tapIn(panel, "mainSub/bsc_26.png"));
    ASSERT_NE(panel->getChildByTag(ApplyLayer::kConfirmTag), nullptr);
    ASSERT_TRUE(tapIn(panel->getChildByTag(ApplyLayer::kConfirmTag), "确定"));
    // After a sign-up, leaving goes out as 2005 with an empty body, not as the 520 used before it.
    ASSERT_TRUE(sent<QZMatchProto::Ans_S_GET_MATCH_INFO>(2005));
    EXPECT_EQ(server.framesWithSub(2005).back().main, 103);
    EXPECT_TRUE(server.framesWithSub(2005).back().body.empty());

    push({cmdResult(2005, 1)});  // refused: nothing changes
    EXPECT_EQ(ApplyLayer::pApplyLayer, panel);
    EXPECT_EQ(record().coin, 4000);
    // Result 0 closes the panel and gives the cost back: 4,000 + 1,000 = 5,000.
    push({cmdResult(2005, 0)});
    EXPECT_EQ(ApplyLayer::pApplyLayer, nullptr);
    EXPECT_EQ(record().coin, 5000);
}

TEST_F(SignUp, ErrorsShowTheirTextAndTheirSureClosesThePanel) {
    const struct {
        int sub;
        const char* text;
    } errors[] = {{10101, "用户金币不足"}, {10102, "游戏赛场不足"}, {10103, "游戏桌子不存在"},
                  {10104, "用户进错了桌子"}, {10105, "桌子上没有玩家"}, {10106, "赛场满人"},
                  {10107, "您已经报过名了"}, {10108, "比赛已经开始"}, {10109, "您话费券不足"}};
    ASSERT_NE(openPanel(), nullptr);
    for (const auto& e : errors) {
        SCOPED_TRACE(e.sub);
        // The sure button of the round before closed the panel, so it is opened again, unmarked
        // and at 7/30. Each code thus meets the same starting state.
        if (ApplyLayer::pApplyLayer == nullptr) push({applyState(7, 9, false)});
        ASSERT_NE(ApplyLayer::pApplyLayer, nullptr);
        // Set apart from the panel's 7 on purpose: 21/30 can only appear if the panel reads the
        // manager's count again, which 10107 alone makes it do.
        manager()->applyCount = 21;
        push({Frame::frame(static_cast<std::uint16_t>(e.sub), 103)});
        const auto alerts = testsupport::ClientHarness::alertsOn(currentScene());
        ASSERT_FALSE(alerts.empty());
        EXPECT_EQ(Util::a2u(alerts.back()->contentText), e.text);
        EXPECT_EQ(alerts.back()->getZOrder(), 108);
        // 10107 first shows the count and marks the panel.
        EXPECT_EQ(signedUp(), e.sub == 10107);
        EXPECT_EQ(panelCount(), e.sub == 10107 ? "21/30" : "7/30");
        // One tap has to close the panel and leave the list standing.
        ASSERT_TRUE(tapIn(alerts.back(), "确定"));
        EXPECT_EQ(ApplyLayer::pApplyLayer, nullptr);
        EXPECT_NE(list(), nullptr);
    }
}

TEST_F(SignUp, AnApplyStateBeforeTheMatchListShowsEmptyTextsAndMovesNoCoins) {
    // A player back in a tournament room before the list arrived: no list open, index 4 of none.
    manager()->matchInfo.Clear();
    // An index left over from an earlier list must not be used to read the emptied one.
    manager()->selectIndex = 4;
    // With neither list nor panel on the scene, the 2002 frame alone has to bring up both.
    push({applyState(5, 9, false)});
    settle(0.1);
    ASSERT_NE(list(), nullptr) << harness.dump();
    ApplyLayer* panel = ApplyLayer::pApplyLayer;
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getParent(), currentScene());
    // The 5 comes from the frame; the limit would come from the match, which is absent, so it
    // shows 0. The cost below falls back to 0 in the same way.
    EXPECT_EQ(panelCount(), "5/0");
    EXPECT_TRUE(showsLabel(panel, "0金币"));
    // A sign-up and then an accepted cancel: with no match to give a cost, the balance stays at
    // 5,000, and the cancel still closes the panel.
    push({countFrame<QZMatchProto::Ans_S_USER_APPLY_INFO>(2004, 6), cmdResult(2005, 0)});
    EXPECT_EQ(record().coin, 5000);
    EXPECT_EQ(ApplyLayer::pApplyLayer, nullptr);
}

}  // namespace
