#include "support/NodeSearch.h"
#include "support/TableFixture.h"
#include "table/ExitLevel.h"
#include "widgets/Alert.h"

using testsupport::ClientHarness;
using testsupport::TableFixture;
using testsupport::childOfType;

namespace {

const char* const kOwnHand = "3 4 5 5 6 7 8 8 9 9 10 J Q A A 2";


}  // namespace

class BackKeyInAHandTest : public TableFixture, public ::testing::WithParamInterface<int> {};

// Back in the deal, the doubling and play opens the leave prompt; the next back closes it.
TEST_P(BackKeyInAHandTest, OpensTheLeavePrompt) {
    const int state = GetParam();
    enterTable(8);
    push({readyAnswer(0), readyAnswer(1), readyAnswer(2), dealFrame(cards::hand(kOwnHand))});
    if (state >= g_s_double) {
        ASSERT_TRUE(framesUntil([] { return gameData::sharedGameData()->gameState.load() == g_s_double; }, 400));
    }
    if (state == g_s_play) push({handStartFrame(1, 0)});
    ASSERT_EQ(game()->gameState.load(), state);
    harness.pressBack();
    ASSERT_NE(childOfType<ExitLevel>(table()), nullptr);
    EXPECT_TRUE(ClientHarness::alertsOn(table()).empty()) << "no stand-up question in a hand";
    harness.pressBack();
    harness.advanceFrames(1);
    EXPECT_EQ(childOfType<ExitLevel>(table()), nullptr);
    harness.advanceFrames(3);
    EXPECT_TRUE(server.framesWithSub(520).empty());
}
INSTANTIATE_TEST_SUITE_P(States, BackKeyInAHandTest, ::testing::Values(g_s_deal, g_s_double, g_s_play));

// In a tournament's prepare the back key only says that the match is not over; its one button
// closes it.
TEST_F(TableFixture, BackInATournamentPrepareRefuses) {
    enterTable();
    game()->inTournament = true;
    harness.pressBack();
    const std::vector<Alert*> alerts = ClientHarness::alertsOn(table());
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alertText(table()), "比赛还没结束，暂时不能退出。");
    EXPECT_EQ(harness.findByText("取消"), nullptr) << "the sure button only";
    ASSERT_TRUE(harness.tap(harness.findByText("确定")));
    harness.advanceFrames(3);
    EXPECT_TRUE(ClientHarness::alertsOn(table()).empty());
    EXPECT_TRUE(server.framesWithSub(520).empty());
    EXPECT_EQ(childOfType<ExitLevel>(table()), nullptr);
    EXPECT_NE(table(), nullptr);
}

// During a hand the settings popup (44) is closed first, and nothing else happens.
TEST_F(TableFixture, BackDuringAHandClosesTheSettingsFirst) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 0);
    table()->pressButton(5);
    ASSERT_NE(table()->getChildByTag(GameRunning::kSettings), nullptr);
    harness.pressBack();
    EXPECT_EQ(table()->getChildByTag(GameRunning::kSettings), nullptr);
    EXPECT_EQ(childOfType<ExitLevel>(table()), nullptr);
    harness.pressBack();
    EXPECT_NE(childOfType<ExitLevel>(table()), nullptr);
}

// The stand-up answers of tag 4 need an own seat: without one nothing is sent.
TEST_F(TableFixture, StandUpAnswerNeedsAnOwnSeat) {
    enterTable();
    table()->touchInSureButton(4);
    ASSERT_TRUE(sent<Req_S_PDK_HOME_USERUP>(520));
    push({viewFrame<Ans_S_PDK_HOME_USERUP>(523, 0)});
    ASSERT_EQ(own(), nullptr);
    table()->touchInSureButton(4);
    table()->touchInSureButton(2);
    harness.advanceSeconds(0.5);
    EXPECT_EQ(server.framesWithSub(520).size(), 1u);
}
