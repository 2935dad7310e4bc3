#include "support/TableFixture.h"

using testsupport::TableFixture;

class ShortDealTest : public TableFixture, public ::testing::WithParamInterface<const char*> {};

// Whatever the hand's size (one card cannot be shuffled), the deal animation shows every card,
// ends each phase once and starts the doubling once.
TEST_P(ShortDealTest, EndsEachPhaseOnce) {
    const PokerList hand = cards::hand(GetParam());
    enterTable(8);
    push({readyAnswer(0), readyAnswer(1), readyAnswer(2), dealFrame(hand)});
    ASSERT_TRUE(framesUntil([] { return gameData::sharedGameData()->gameState.load() == g_s_double; }, 400));
    harness.advanceSeconds(2);
    EXPECT_EQ(logCount("setGameState start = state 3"), 1u);
    EXPECT_EQ(game()->gameState.load(), g_s_double);
    EXPECT_EQ(table()->handNode()->getChildrenCount(), hand.size());
    EXPECT_EQ(cards::ranks(own()->hand), GetParam());
}
INSTANTIATE_TEST_SUITE_P(Hands, ShortDealTest, ::testing::Values("3", "3 4", "3 4 5 6 7", "3 4 5 5 6 7 8 8 9 9 10 J Q A A 2"));

// Against a single 10 the hint offers the higher singles, the pair's ace, then, once the hint
// split has nothing more, the robot split's answers (the 2, the ace, the top of the second
// straight), and starts again after a press that finds nothing.
TEST_F(TableFixture, HintCycleAgainstASingle) {
    enterTable();
    dealAndStart(cards::hand("3 4 5 5 6 7 8 8 9 9 10 J Q A A 2"), 2);
    push({playFrame({2, cards::hand("10"), 15, 1, 0, 1, {}})});
    std::vector<std::string> shown;
    for (int press = 0; press < 10; ++press) {
        table()->pressButton(GameRunning::kHintItem);
        shown.push_back(cards::marked(own()->hand));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"J", "Q", "2", "A", "2", "A", "J", "Q", "", "J"}));
}
