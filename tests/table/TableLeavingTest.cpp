#include "account/NetGameLogon.h"
#include "core/NetDataManagement.h"
#include "engine/Director.h"
#include "lobby/MainFaceNew.h"
#include "lobby/MainFaceNormal.h"
#include "lobby/NetSetSound.h"
#include "net/BSDSocketTest.h"
#include "platform/Analytics.h"
#include "support/CaseNames.h"
#include "support/LayoutCheck.h"
#include "support/NodeSearch.h"
#include "support/TableFixture.h"
#include "table/ExitLevel.h"
#include "table/GameOverLayer.h"
#include "widgets/Alert.h"

#include <chrono>
#include <thread>

using testsupport::ClientHarness;
using testsupport::FakeGameServer;
using testsupport::TableFixture;
using testsupport::childOfType;

namespace {

const char* const kOwnHand = "3 4 5 5 6 7 8 8 9 9 10 J Q A A 2";


}  // namespace

class TableLeavingTest : public TableFixture {
protected:
    // The hand result with the own coins, then its panel.
    void finishHandWith(int ownCoins, unsigned kill = 0) {
        dealAndStart(cards::hand(kOwnHand), 1);
        push({resultFrame({{kRight, 2400, 0, 0, 0, {}}, {login.userId, ownCoins, -100, 16, kill, own()->hand}})});
        harness.advanceSeconds(3.7);
        ASSERT_NE(table()->resultPanel(), nullptr);
    }
};

// Back between hands: "返回大厅？", stand up, then the lobby.
TEST_F(TableLeavingTest, BackBetweenHandsReturnsToTheLobby) {
    server.onSub(520, {cmdResult(520)});
    enterTable();
    harness.pressBack();
    ASSERT_EQ(alertText(table()), "返回大厅？");
    EXPECT_NE(table()->getChildByTag(GameRunning::kStandUpAlert), nullptr);
    ASSERT_TRUE(harness.tap(harness.findByText("确定")));
    auto standUp = sent<Req_S_PDK_HOME_USERUP>(520);
    ASSERT_TRUE(standUp);
    EXPECT_EQ(standUp->user_id(), static_cast<unsigned>(login.userId));
    ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<MainFaceNew>() != nullptr; })) << harness.dump();
    harness.advanceSeconds(0.2);
    EXPECT_FALSE(BSDSocketTest::tableOnStage.load());
    EXPECT_EQ(game()->players->count(), 0u);
    EXPECT_EQ(game()->savedOwnPlayer.seatNode, nullptr);
}

// Back with the stand-up question open closes it; with the settings popup open, closes that.
TEST_F(TableLeavingTest, BackClosesTheOpenDialogFirst) {
    enterTable();
    harness.pressBack();
    ASSERT_NE(table()->getChildByTag(GameRunning::kStandUpAlert), nullptr);
    harness.pressBack();
    EXPECT_EQ(table()->getChildByTag(GameRunning::kStandUpAlert), nullptr);
    table()->pressButton(5);
    ASSERT_NE(table()->getChildByTag(GameRunning::kSettings), nullptr);
    harness.pressBack();
    EXPECT_EQ(table()->getChildByTag(GameRunning::kSettings), nullptr);
    EXPECT_TRUE(ClientHarness::alertsOn(table()).empty());
}

// Back during a hand opens the leave prompt; back again closes it; "重新登录" shuts the
// connection and opens the login dialog.
TEST_F(TableLeavingTest, BackDuringAHandOffersToLogInAgain) {
    enterTable();
    push({readyAnswer(0), readyAnswer(1), readyAnswer(2), dealFrame(cards::hand(kOwnHand))});
    ASSERT_EQ(game()->gameState.load(), g_s_deal);
    harness.pressBack();
    ASSERT_NE(childOfType<ExitLevel>(table()), nullptr);
    harness.pressBack();
    harness.advanceFrames(1);
    EXPECT_EQ(childOfType<ExitLevel>(table()), nullptr) << "the prompt closed itself";
    harness.pressBack();
    ASSERT_NE(childOfType<ExitLevel>(table()), nullptr) << "the table's back key works again";
    ASSERT_TRUE(harness.tap(harness.findByText("重新登录")));
    harness.advanceFrames(2);
    EXPECT_EQ(BSDSocketTest::currentSocket(), nullptr);
    EXPECT_FALSE(NetDataManagement::shareDateMange()->isLoggedIn);
    ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<NetGameLogon>() != nullptr; })) << harness.dump();
    harness.advanceFrames(2);
    EXPECT_FALSE(BSDSocketTest::tableOnStage.load());
}

// The prompt's close button closes it and gives the table its back key again.
TEST_F(TableLeavingTest, TheLeavePromptClosesByItsButton) {
    enterTable();
    push({readyAnswer(0), readyAnswer(1), readyAnswer(2), dealFrame(cards::hand(kOwnHand))});
    harness.pressBack();
    ExitLevel* prompt = childOfType<ExitLevel>(table());
    ASSERT_NE(prompt, nullptr);
    std::vector<Alert*> alerts = ClientHarness::alertsOn(prompt);
    ASSERT_EQ(alerts.size(), 1u);
    alerts.front()->onClsoeMyself(nullptr);
    harness.advanceFrames(1);
    EXPECT_EQ(childOfType<ExitLevel>(table()), nullptr);
    harness.pressBack();
    EXPECT_NE(childOfType<ExitLevel>(table()), nullptr);
}

// Change table: stand up, the answer asks for a seat again, the table is emptied and seated
// anew, and the own seat's widgets are reused.
TEST_F(TableLeavingTest, ChangingTableSeatsAgainWithTheOwnWidgets) {
    server.onSub(520, {cmdResult(520)});
    enterTable();
    engine::Node* ownPanel = own()->seatNode;
    const engine::RefPtr<engine::Node> leftPanel(seatAt(2)->seatNode);  // kept to see it removed
    ASSERT_NE(ownPanel, nullptr);
    ASSERT_TRUE(harness.tap(tableItem(GameRunning::kPrepareMenu, GameRunning::kChangeTableItem)));
    ASSERT_TRUE(sent<Req_S_PDK_HOME_USERUP>(520));
    ASSERT_TRUE(sentWithin<Req_S_PDK_HOME_USERDOWN>(519, 2, 2)) << "the answer sits down again";
    ASSERT_TRUE(framesUntil([] { return own() != nullptr && gameData::sharedGameData()->players->count() == 3; }));
    harness.advanceFrames(2);
    EXPECT_NE(table(), nullptr) << "the table stays";
    EXPECT_FALSE(table()->changingTable());
    EXPECT_EQ(game()->players->count(), 3u);
    ASSERT_NE(own(), nullptr);
    EXPECT_EQ(own()->seatNode, ownPanel) << "the own panel is reused";
    EXPECT_EQ(game()->savedOwnPlayer.seatNode, nullptr);
    EXPECT_NE(seatAt(2)->seatNode, leftPanel.get());
    EXPECT_EQ(leftPanel->getParent(), nullptr) << "the other panels were removed";
    EXPECT_EQ(game()->gameState.load(), g_s_prepare);
}

// A new table whose seating lists the own entry last, in another seat: the panels are placed
// from the own new seat.
TEST_F(TableLeavingTest, ANewTableListingTheOwnSeatLastPlacesThePanelsFromIt) {
    server.onSub(520, {cmdResult(520)});
    enterTable();
    server.onSub(519, {seatingOf({seat(kRight, 0), seat(kLeft, 1), seat(login.userId, 2, static_cast<int>(login.coins))})});
    ASSERT_TRUE(harness.tap(tableItem(GameRunning::kPrepareMenu, GameRunning::kChangeTableItem)));
    ASSERT_TRUE(framesUntil([] {
        return own() != nullptr && own()->view_id == 2 && gameData::sharedGameData()->players->count() == 3;
    })) << harness.dump();
    harness.advanceFrames(2);
    EXPECT_EQ(own()->seatNode->getPosition(), engine::Vec2(60, 210));
    EXPECT_EQ(seatAt(0)->seatNode->getPosition(), engine::Vec2(740, 380)) << "the seat after the own one";
    EXPECT_EQ(seatAt(1)->seatNode->getPosition(), engine::Vec2(60, 380));
}

// After the panel, coins out of the room's range stand the player up for the room page; the
// panel's "再来一局" then sends no ready request.
TEST_F(TableLeavingTest, CoinsOutOfRangeAfterTheHandLeadToTheRoomPage) {
    server.onSub(520, {cmdResult(520)});
    enterTable();
    finishHandWith(1500);
    const std::size_t readies = server.framesWithSub(501).size();
    ASSERT_TRUE(harness.tap(harness.findByText("再来一局")));
    harness.advanceFrames(3);
    EXPECT_EQ(server.framesWithSub(501).size(), readies) << "below the minimum: no ready request";
    ASSERT_TRUE(sentWithin<Req_S_PDK_HOME_USERUP>(520, 1, 13)) << "after the slide-out the seat is left";
    EXPECT_TRUE(table() == nullptr || table()->outOfRange());
    ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<MainFaceNormal>() != nullptr; })) << harness.dump();
}

// A leave reason from the result sends the player to the room page even with coins in range.
TEST_F(TableLeavingTest, TheServersLeaveReasonLeadsToTheRoomPage) {
    enterTable();
    finishHandWith(2400, 3);
    EXPECT_EQ(table()->leaveReason(), 3);
    harness.advanceSeconds(9);
    ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<MainFaceNormal>() != nullptr; })) << harness.dump();
    EXPECT_TRUE(server.framesWithSub(520).empty());
}

// In range after the panel, "再来一局" sends the ready request and the table stays.
TEST_F(TableLeavingTest, PlayAgainInRangeSendsTheReadyRequest) {
    enterTable();
    finishHandWith(2400);
    const std::size_t readies = server.framesWithSub(501).size();
    ASSERT_TRUE(harness.tap(harness.findByText("再来一局")));
    ASSERT_TRUE(sent<Req_S_PDK_CREATEALREADY>(501, readies + 1));
    harness.advanceSeconds(0.5);
    EXPECT_EQ(table()->resultPanel(), nullptr);
    EXPECT_TRUE(server.framesWithSub(520).empty());
    EXPECT_EQ(game()->gameState.load(), g_s_prepare);
}

// The change-table notice (522): another seat's view removes that seat alone; the own view, or
// no own seat at all, asks for a seat again and empties the table, which the new seating fills.
struct ChangedTableCase {
    const char* name;
    bool ownSeated;
    int view;
    bool sitsDown;
};
void PrintTo(const ChangedTableCase& c, std::ostream* os) { *os << c.name; }
class ChangedTableTest : public TableLeavingTest, public ::testing::WithParamInterface<ChangedTableCase> {};

TEST_P(ChangedTableTest, RemovesTheSeatOrSitsDownAgain) {
    const ChangedTableCase& c = GetParam();
    enterTable();
    if (c.ownSeated) {
        push({readyAnswer(2)});
        ASSERT_NE(table()->getChildByTag(GameRunning::kReadyMark + 2), nullptr);
    } else {
        push({viewFrame<Ans_S_PDK_HOME_USERUP>(523, 0)});
        ASSERT_EQ(own(), nullptr);
    }
    auto& headImages = NetDataManagement::shareDateMange()->seatHeadImage;
    for (auto& image : headImages) image.length = 812;
    const engine::RefPtr<engine::Node> leftPanel(c.ownSeated ? seatAt(2)->seatNode : nullptr);
    const std::size_t sitDowns = server.framesWithSub(519).size();
    push({viewFrame<Ans_S_PDK_HOME_CHANGETABLE>(522, c.view)});
    if (!c.sitsDown) {
        EXPECT_EQ(seatAt(2), nullptr);
        EXPECT_EQ(leftPanel->getParent(), nullptr);
        EXPECT_EQ(table()->getChildByTag(GameRunning::kReadyMark + 2), nullptr);
        EXPECT_EQ(game()->players->count(), 2u);
        EXPECT_EQ(headImages[0].length, 812);
        EXPECT_EQ(headImages[1].length, 812);
        EXPECT_EQ(headImages[2].length, 0);
        harness.advanceSeconds(0.3);
        EXPECT_EQ(server.framesWithSub(519).size(), sitDowns);
        EXPECT_EQ(own()->seatNode->getPosition(), engine::Vec2(60, 210));
        return;
    }
    for (const auto& image : headImages) EXPECT_EQ(image.length, 0);
    auto sitDown = sent<Req_S_PDK_HOME_USERDOWN>(519, sitDowns + 1);
    ASSERT_TRUE(sitDown);
    EXPECT_EQ(sitDown->room_id(), kRoom);
    ASSERT_TRUE(framesUntil([] { return own() != nullptr && gameData::sharedGameData()->players->count() == 3; }))
        << harness.dump();
    harness.advanceFrames(2);
    EXPECT_EQ(game()->gameState.load(), g_s_prepare);
    EXPECT_EQ(own()->seatNode->getPosition(), engine::Vec2(60, 210));
    EXPECT_EQ(seatAt(1)->seatNode->getPosition(), engine::Vec2(740, 380));
    EXPECT_EQ(seatAt(2)->seatNode->getPosition(), engine::Vec2(60, 380));
}
INSTANTIATE_TEST_SUITE_P(Notices, ChangedTableTest,
                         ::testing::Values(ChangedTableCase{"another seat", true, 2, false},
                                           ChangedTableCase{"the own seat", true, 0, true},
                                           ChangedTableCase{"no own seat", false, 1, true}),
                         testsupport::PrintedName());

// The server stands an idle seat up (524): a result 0 stores the own coins and opens the room
// page with the idle alert, drawn on the screen; another result leaves the table as it is.
class IdleStandUpTest : public TableLeavingTest, public ::testing::WithParamInterface<int> {};

TEST_P(IdleStandUpTest, OpensTheRoomPageOnlyForResultZero) {
    const int result = GetParam();
    enterTable();
    own()->coins = 2876543;
    auto& headImages = NetDataManagement::shareDateMange()->seatHeadImage;
    headImages[1].length = 812;
    push({cmdResult(524, result)});
    if (result != 0) {
        harness.advanceSeconds(0.5);
        EXPECT_NE(table(), nullptr);
        EXPECT_EQ(game()->players->count(), 3u);
        EXPECT_EQ(headImages[1].length, 812);
        EXPECT_NE(ownLoginInfo().coin, 2876543);
        return;
    }
    EXPECT_EQ(ownLoginInfo().coin, 2876543);
    EXPECT_EQ(headImages[1].length, 0);
    ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<MainFaceNormal>() != nullptr; })) << harness.dump();
    harness.advanceSeconds(0.5);
    auto* rooms = sceneLayerOf<MainFaceNormal>();
    ASSERT_NE(rooms, nullptr);
    EXPECT_EQ(alertText(rooms), "您长时间没有开始,系统已请您离开,点确定继续游戏");
    const std::vector<Alert*> alerts = ClientHarness::alertsOn(rooms);
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_TRUE(testsupport::layoutIsClean(alerts.front()));
    EXPECT_FALSE(BSDSocketTest::tableOnStage.load());
    EXPECT_EQ(game()->players->count(), 0u);
    EXPECT_TRUE(server.framesWithSub(520).empty()) << "the server stood the seat up itself";
}
INSTANTIATE_TEST_SUITE_P(Results, IdleStandUpTest, ::testing::Values(0, 1));

// "Leave the room and quit" (dialog 1): the exit request only for a room from 1 to 110, then
// the analytics session ends and the main loop with it.
struct QuitCase {
    int room;
    bool sendsExit;
};
void PrintTo(const QuitCase& c, std::ostream* os) { *os << "room " << c.room; }
class QuitDialogTest : public TableLeavingTest, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitDialogTest, SendsTheExitRequestForARoomThenQuits) {
    const QuitCase& c = GetParam();
    enterTable();
    own()->room_id = c.room;
    Alert* alert = Alert::createMessage("离开房间并退出游戏？", 1, table());
    ASSERT_NE(alert, nullptr);
    table()->addChild(alert);
    ASSERT_TRUE(harness.tap(testsupport::withText(alert, "确定")));
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    EXPECT_EQ(platform::Analytics::recordsOf(platform::Analytics::Kind::End).size(), 1u);
    if (!c.sendsExit) {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        EXPECT_TRUE(server.framesWithSub(521).empty());
        return;
    }
    auto exit = sent<Req_S_PDK_HOME_USEREXIT>(521);
    ASSERT_TRUE(exit);
    EXPECT_EQ(exit->room_id(), c.room);
    EXPECT_EQ(exit->table_id(), static_cast<unsigned>(kTable));
    EXPECT_EQ(exit->view_id(), 0u);
}
INSTANTIATE_TEST_SUITE_P(Rooms, QuitDialogTest,
                         ::testing::Values(QuitCase{0, false}, QuitCase{1, true}, QuitCase{2, true}, QuitCase{110, true},
                                           QuitCase{111, false}),
                         testsupport::PrintedName());

// Dialog 4: sure stands up; cancel sits down again in the game's room and empties the table,
// which the new seating fills.
TEST_F(TableLeavingTest, DialogFourStandsUpOrSitsDownAgain) {
    enterTable();
    const auto ask = [this] {
        Alert* alert = Alert::createMessage("换一张桌子？", GameRunning::kTrusteeMenu, table(), true);
        table()->addChild(alert);
        return alert;
    };
    ASSERT_TRUE(harness.tap(testsupport::withText(ask(), "确定")));
    auto standUp = sent<Req_S_PDK_HOME_USERUP>(520);
    ASSERT_TRUE(standUp);
    EXPECT_EQ(standUp->user_id(), static_cast<unsigned>(login.userId));

    engine::Node* ownPanel = own()->seatNode;
    const std::size_t sitDowns = server.framesWithSub(519).size();
    ASSERT_TRUE(harness.tap(testsupport::withText(ask(), "取消")));
    EXPECT_EQ(own(), nullptr) << "the table was emptied";
    EXPECT_EQ(game()->gameState.load(), g_s_none);
    auto sitDown = sent<Req_S_PDK_HOME_USERDOWN>(519, sitDowns + 1);
    ASSERT_TRUE(sitDown);
    EXPECT_EQ(sitDown->room_id(), kRoom);
    ASSERT_TRUE(framesUntil([] { return own() != nullptr && gameData::sharedGameData()->players->count() == 3; }))
        << harness.dump();
    EXPECT_EQ(own()->seatNode, ownPanel) << "the own panel is reused";
    EXPECT_EQ(own()->seatNode->getPosition(), engine::Vec2(60, 210));
    EXPECT_EQ(game()->gameState.load(), g_s_prepare);
    EXPECT_EQ(server.framesWithSub(520).size(), 1u);
}
