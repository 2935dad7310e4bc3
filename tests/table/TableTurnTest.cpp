#include "core/NetDataManagement.h"
#include "net/BSDSocketTest.h"
#include "support/CaseNames.h"
#include "support/TableFixture.h"
#include "table/CountDown.h"

using testsupport::FakeGameServer;
using testsupport::TableFixture;

namespace {

const char* const kOwnHand = "3 4 5 5 6 7 8 8 9 9 10 J Q A A 2";

}  // namespace

class TableTurnTest : public TableFixture {
protected:
    // The deal animation has ended and the doubling clocks run (maxDouble 8).
    void untilDoubling() {
        enterTable(8);
        push({readyAnswer(0), readyAnswer(1), readyAnswer(2), dealFrame(cards::hand(kOwnHand))});
        ASSERT_TRUE(framesUntil([] { return gameData::sharedGameData()->gameState.load() == g_s_double; }, 400));
        ASSERT_NE(table()->getChildByTag(GameRunning::kDoubleMenu), nullptr);
    }
    int clocks() const {
        int count = 0;
        for (int view = 0; view < 3; ++view) count += table()->getChildByTag(GameRunning::kSeatClock + view) != nullptr;
        return count;
    }
};

struct DoublingAnswer {
    int value;
    int ownRoom;
    int clocksLeft;
    bool menuLeft;
};
void PrintTo(const DoublingAnswer& c, std::ostream* os) { *os << "double " << c.value << " in room " << c.ownRoom; }
class DoublingAnswerTest : public TableTurnTest, public ::testing::WithParamInterface<DoublingAnswer> {};

// Another seat's 8, or 4 in room 1, ends the doubling for everyone; another 4 only takes that
// seat's clock.
TEST_P(DoublingAnswerTest, RemovesTheClocks) {
    const DoublingAnswer& c = GetParam();
    untilDoubling();
    ASSERT_EQ(clocks(), 3);
    own()->room_id = c.ownRoom;
    Ans_S_PDK_DOUBLE_COIN answer;
    answer.set_view_id(1);
    answer.set_double_coin(c.value);
    push({FakeGameServer::messageFrame(504, 103, answer)});
    EXPECT_EQ(clocks(), c.clocksLeft);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kDoubleMenu) != nullptr, c.menuLeft);
    EXPECT_EQ(table()->odds(), std::max(1, c.value));
}
INSTANTIATE_TEST_SUITE_P(Answers, DoublingAnswerTest,
                         ::testing::Values(DoublingAnswer{8, 2, 0, false}, DoublingAnswer{4, 1, 0, false},
                                           DoublingAnswer{4, 2, 2, true}, DoublingAnswer{0, 2, 2, true}),
                         testsupport::PrintedName());

class DoublingButtonTest : public TableTurnTest, public ::testing::WithParamInterface<std::pair<int, int>> {};

// The doubling buttons send their value; the largest multiple wins (×4 after ×8 keeps 8).
TEST_P(DoublingButtonTest, SendsItsValue) {
    const auto [tag, value] = GetParam();
    untilDoubling();
    Ans_S_PDK_DOUBLE_COIN eight;
    eight.set_view_id(2);
    eight.set_double_coin(8);
    push({FakeGameServer::messageFrame(504, 103, eight)});
    ASSERT_EQ(table()->odds(), 8);
    table()->pressButton(tag);
    auto request = sent<Req_S_PDK_DOUBLE_COIN>(504);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->double_coin(), value);
    EXPECT_EQ(request->view_id(), 0u);
    EXPECT_EQ(table()->odds(), 8);
}
INSTANTIATE_TEST_SUITE_P(Buttons, DoublingButtonTest,
                         ::testing::Values(std::pair{29, 0}, std::pair{26, 2}, std::pair{27, 4}, std::pair{28, 8}));

// A seat dropping out before the deal is removed (its record freed, the turn order broken);
// during a hand it is marked offline and in trusteeship, and its return clears both.
TEST_F(TableTurnTest, OfflineSeats) {
    enterTable();
    push({viewFrame<S_PDK_USEROFFLINE>(510, 1)});
    EXPECT_EQ(seatAt(1), nullptr);
    EXPECT_EQ(game()->players->count(), 2u);
    EXPECT_EQ(table()->getNextPlayer(own()), nullptr) << "seat 1 empty, seat 2 seated";
    push({viewFrame<S_PDK_USEROFFLINE>(510, 0)});
    EXPECT_NE(own(), nullptr) << "the own view id is ignored";

    push({readyAnswer(0), dealFrame(cards::hand(kOwnHand))});
    push({viewFrame<S_PDK_USEROFFLINE>(510, 2)});
    ASSERT_NE(seatAt(2), nullptr);
    EXPECT_TRUE(seatAt(2)->isOffLine);
    EXPECT_TRUE(seatAt(2)->isTrusteeship);
    EXPECT_NE(seatAt(2)->seatNode->getChildByTag(2), nullptr);
    push({viewFrame<S_PDK_RECONNECTUSER>(511, 2)});
    EXPECT_FALSE(seatAt(2)->isOffLine);
    EXPECT_FALSE(seatAt(2)->isTrusteeship);
    EXPECT_EQ(seatAt(2)->seatNode->getChildByTag(2), nullptr);
}

// A deal without an own seat closes the connection.
TEST_F(TableTurnTest, ADealWithoutTheOwnSeatClosesTheConnection) {
    enterTable();
    push({viewFrame<Ans_S_PDK_HOME_USERUP>(523, 0)});
    EXPECT_EQ(own(), nullptr);
    EXPECT_EQ(game()->players->count(), 0u);
    push({dealFrame(cards::hand(kOwnHand))});
    EXPECT_EQ(BSDSocketTest::currentSocket(), nullptr);
}

// Two passes free the desk: the own seat leads freely and is not passed automatically.
TEST_F(TableTurnTest, TwoPassesFreeTheDesk) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 2);
    push({playFrame({2, cards::hand("K"), 15, 1, 0, 1, {}})});
    EXPECT_TRUE(table()->canPlay()) << "the 2 beats the K";
    ASSERT_NE(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);
    own()->hand.back().selected = true;  // the 2
    table()->pressButton(GameRunning::kPlayMenu);
    ASSERT_TRUE(sent<Req_S_PDK_POPCARDINFO>(505));
    push({playFrame({1, {}, 15, 1, 0, 1, {}}), playFrame({2, {}, 16, 1, 0, 1, {}})});
    EXPECT_EQ(table()->currentPlayer(), own());
    EXPECT_EQ(table()->deskPlayer(), nullptr);
    EXPECT_TRUE(table()->canPlay());
    EXPECT_NE(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);
    harness.advanceSeconds(2);
    EXPECT_EQ(server.framesWithSub(505).size(), 1u) << "the leader is never passed";
}

// The play button's three refusals; a modal child blocks every button.
TEST_F(TableTurnTest, RefusedPlaysAndTheModalChild) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 0);
    struct Case {
        const char* selection;
        int nextSeatCards;
        const char* toast;
    };
    const Case cases[] = {{"", 16, "您还没选牌，请先选牌"},
                          {"3 4", 16, "非法牌型，请重新选择！"},
                          {"3", 1, "下家报单，单牌必须出最大的牌！"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.toast);
        seatAt(1)->pokerNum = static_cast<std::uint32_t>(c.nextSeatCards);
        cards::select(own()->hand, c.selection);
        table()->pressButton(GameRunning::kPlayMenu);
        EXPECT_TRUE(toastShows(c.toast));
        EXPECT_EQ(cards::marked(own()->hand), "") << "the selection is dropped";
        EXPECT_EQ(table()->currentPlayer(), own());
    }
    harness.advanceFrames(3);
    EXPECT_TRUE(server.framesWithSub(505).empty());

    engine::Node* modal = engine::Node::create();
    table()->addChild(modal, 0, GameRunning::kModal);
    for (int tag : {2, 13, 22, 25}) table()->pressButton(tag);
    harness.advanceFrames(3);
    EXPECT_TRUE(server.framesWithSub(505).empty());
    EXPECT_TRUE(server.framesWithSub(508).empty());
    EXPECT_EQ(server.framesWithSub(501).size(), 1u);
    EXPECT_EQ(cards::marked(own()->hand), "");
}

// Hint presses cycle through the candidates and start again after the last one.
TEST_F(TableTurnTest, HintCyclesAndRestarts) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 2);
    push({playFrame({2, cards::hand("10"), 15, 1, 0, 1, {}})});
    ASSERT_TRUE(table()->canPlay());
    std::vector<std::string> shown;
    for (int press = 0; press < 12; ++press) {
        table()->pressButton(GameRunning::kHintItem);
        shown.push_back(cards::marked(own()->hand));
    }
    EXPECT_EQ(shown[0], "J");
    EXPECT_NE(shown[1], shown[0]);
    const auto restart = std::find(shown.begin() + 1, shown.end(), "");
    ASSERT_NE(restart, shown.end()) << "the cycle ends with nothing selected";
    ASSERT_NE(restart + 1, shown.end());
    EXPECT_EQ(*(restart + 1), shown[0]) << "then starts again";
}

// Under trusteeship the own turn shows nothing and plays nothing; a hint press with nothing to
// play is a local pass without a frame.
TEST_F(TableTurnTest, HintWithoutAPlayPassesLocally) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 1);
    push({trusteeshipFrame(0, true)});
    push({playFrame({1, {}, 16, 1, 0, 1, {}}), playFrame({2, cards::hand("K K K K"), 12, 1, 0, 1, {}})});
    ASSERT_EQ(table()->currentPlayer(), own());
    EXPECT_FALSE(table()->canPlay());
    EXPECT_EQ(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);
    const int passes = table()->passCount();
    table()->pressButton(GameRunning::kHintItem);
    EXPECT_EQ(table()->passCount(), passes + 1);
    EXPECT_EQ(table()->currentPlayer(), seatAt(1));
    harness.advanceSeconds(2);
    EXPECT_TRUE(server.framesWithSub(505).empty());
}

class LastHandTest : public TableTurnTest, public ::testing::WithParamInterface<bool> {};

// A hand that can go out at once is played 1 s after the turn begins, never under trusteeship.
TEST_P(LastHandTest, IsPlayedAfterASecond) {
    const bool trustee = GetParam();
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 0);
    // The server played for the own seat: two nines are left.
    push({playFrame({0, cards::hand("3 4 5 5 6 7 8 8 10 J Q A A 2"), 2, 1, 1, 1, cards::hand("9 9")})});
    if (trustee) push({trusteeshipFrame(0, true)});
    push({playFrame({1, cards::hand("3 3"), 14, 1, 0, 1, {}}), playFrame({2, {}, 16, 1, 0, 1, {}})});
    ASSERT_EQ(table()->currentPlayer(), own());
    harness.advanceSeconds(0.8);
    EXPECT_TRUE(server.framesWithSub(505).empty());
    harness.advanceSeconds(0.4);
    if (trustee) {
        EXPECT_TRUE(server.framesWithSub(505).empty());
        EXPECT_EQ(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);
    } else {
        auto last = sent<Req_S_PDK_POPCARDINFO>(505);
        ASSERT_TRUE(last);
        EXPECT_EQ(last->cardnum(), 2u);
        EXPECT_TRUE(own()->hand.empty());
    }
}
INSTANTIATE_TEST_SUITE_P(Trusteeship, LastHandTest, ::testing::Bool());

// The previous seat played its last card: no probe and no buttons for the own seat.
TEST_F(TableTurnTest, NoButtonsAfterTheLastCardOfThePreviousSeat) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 2);
    push({playFrame({2, cards::hand("3 4 5 6 7"), 0, 1, 0, 1, {}})});
    EXPECT_EQ(game()->gameState.load(), g_s_waitOver);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);
    harness.advanceSeconds(2);
    EXPECT_TRUE(server.framesWithSub(505).empty());
}
