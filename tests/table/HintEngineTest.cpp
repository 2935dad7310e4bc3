/*
 * Checks which cards a HintEngine proposes, using small tables made of a desk, a hand and the next
 * seat's card count. Table sets the desk, asks the engine and returns the marked ranks as text,
 * where an empty string means that nothing was offered. Repeated presses go to one engine, whose
 * hintTarget and hintCount carry the place in the cycle from press to press. Further tests cover
 * leads on an empty desk, the question whether a whole hand goes out at once, and the probe that
 * must leave the hand as it was.
 */
#include "support/CardNotation.h"
#include "support/CaseNames.h"
#include "support/ProcessState.h"
#include "table/HintEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using cards::hand;
using cards::marked;

// A desk, a seat with a hand, and the engine that answers for it.
struct Table {
    HintEngine engine;
    PokerList cards;
    int nextSeatCards = kNoSeat;
    bool own = false;

    Table(const char* desk, const char* inHand, int next = kNoSeat, bool ownSeat = false)
        : cards(hand(inHand)), nextSeatCards(next), own(ownSeat) {
        engine.setDesk(hand(desk));
    }
    // Built anew for each call so that the count matches the hand. The seat refers to this table's
    // cards, which is how the engine's marks can be read from them afterwards.
    SeatState seat() { return SeatState{cards, static_cast<int>(cards.size()), 0, nextSeatCards, own}; }

    // One robot or hint-mode answer from an unmarked hand; the ranks it marks.
    std::string answer(bool hintMode) {
        clear();
        SeatState s = seat();
        engine.AISelectPoker(s, hintMode);
        // The own seat gets its answer as touched cards and other seats as selected ones, so the
        // mark to read depends on the seat.
        return marked(cards, own ? cards::Mark::Touched : cards::Mark::Selected);
    }
    // One press of the hint button on the own seat; the ranks it lifts.
    std::string press() {
        // Clears the marks but not the engine's counters, so the next press moves on through the
        // cycle instead of repeating the first hint.
        clear();
        SeatState s = seat();
        engine.pressHint(s);
        return marked(cards, cards::Mark::Touched);
    }
    void clear() {
        for (_Poker& card : cards) card.selected = card.touched = false;
    }
};

// Takes the table by reference, since all presses must reach the same engine to walk its cycle.
std::vector<std::string> presses(Table& table, int count) {
    std::vector<std::string> lifted;
    for (int i = 0; i < count; ++i) lifted.push_back(table.press());
    return lifted;
}

using Lifts = std::vector<std::string>;

// Against a 9, the single K comes first, then one 10 out of the pair. After the second round the
// fifth press lifts nothing, and the sixth begins again with K.
TEST(HintPressTest, CyclesThroughSinglesAndPairsThenStartsAgain) {
    Table table("9", "5 7 10 10 K", kNoSeat, true);
    // The robot-mode continuation offers the same two answers again before the cycle resets.
    EXPECT_EQ(presses(table, 6), (Lifts{"K", "10", "K", "10", "", "K"}));
}

// With the next seat on one card, the 10 is no longer offered. In the second hand the highest
// single is 9, which does not beat the 9 on the desk, so nothing is lifted.
TEST(HintPressTest, NextSeatOnOneCardLeavesOnlyTheHighestCard) {
    Table table("9", "5 7 10 10 K", 1, true);
    EXPECT_EQ(presses(table, 4), (Lifts{"K", "K", "", "K"}));
    Table low("9", "3 7 8 9 5555", 1, true);
    EXPECT_EQ(presses(low, 2), (Lifts{"", ""}));  // not even the bomb
}

// The hand has a run of six and the desk one of five, so two windows fit: 5 to 9 and 6 to 10.
TEST(HintPressTest, StraightWindowWalksUpTheRun) {
    Table table("3 4 5 6 7", "5 6 7 8 9 10", kNoSeat, true);
    EXPECT_EQ(presses(table, 4), (Lifts{"5 6 7 8 9", "6 7 8 9 10", "", "5 6 7 8 9"}));
}

// The four queens would beat the desk, but the presses give the same sequence as without them:
// both windows, nothing, then the first window again.
TEST(HintPressTest, BombIsNotReachedBehindAStraight) {
    Table table("3 4 5 6 7", "5 6 7 8 9 10 QQQQ", kNoSeat, true);
    EXPECT_EQ(presses(table, 4), (Lifts{"5 6 7 8 9", "6 7 8 9 10", "", "5 6 7 8 9"}));
}

// Three pairs in a row against a run of two leave two windows, 55 66 and 66 77.
TEST(HintPressTest, PairRunWindowWalksUpTheRun) {
    Table table("33 44", "55 66 77", kNoSeat, true);
    EXPECT_EQ(presses(table, 4), (Lifts{"5 5 6 6", "6 6 7 7", "", "5 5 6 6"}));
}

TEST(HintPressTest, AcceptedPlayRestartsTheCycle) {
    Table table("9", "5 7 10 10 K", kNoSeat, true);
    table.press();
    table.press();
    // Two presses have moved the cycle on, so the zeros checked after acceptPlay cannot be mere
    // starting values.
    EXPECT_EQ(table.engine.hintTarget, 2);
    PlayVerdict play;
    play.cards = hand("J");
    table.engine.acceptPlay(play);
    EXPECT_EQ(table.engine.hintTarget, 0);
    EXPECT_EQ(table.engine.hintCount, 0);
    EXPECT_EQ(cards::ranks(table.engine.deskCards()), "J");
    // K still beats the J now on the desk, while the pair of 10s could no longer supply a single.
    EXPECT_EQ(table.press(), "K");
}

// The table is built without the own-seat flag, so the answer has to appear as selected cards,
// with none touched.
TEST(HintPressTest, TrusteedOrRobotSeatKeepsSelectedMarks) {
    Table table("9", "5 7 10 10 K");
    EXPECT_EQ(table.answer(false), "K");
    EXPECT_EQ(marked(table.cards, cards::Mark::Touched), "");
}

// Both answers are rank texts of the marked cards, with an empty text for a pass.
struct AnswerCase {
    const char* desk;
    const char* hand;
    int nextSeatCards;
    const char* robot;  // AISelectPoker(seat, false)
    const char* hint;   // AISelectPoker(seat, true)
};

void PrintTo(const AnswerCase& c, std::ostream* out) {
    *out << "desk " << c.desk << ", hand " << c.hand;
    if (c.nextSeatCards != kNoSeat) *out << ", next seat holds " << c.nextSeatCards;
}

class Answer : public ::testing::TestWithParam<AnswerCase> {
protected:
    void SetUp() override { testsupport::resetProcessState(); }
};

// answer clears the marks before asking, so the hint mode does not start from the cards the robot
// mode chose.
TEST_P(Answer, MarksThePreferredAnswer) {
    const AnswerCase& c = GetParam();
    Table table(c.desk, c.hand, c.nextSeatCards);
    EXPECT_EQ(table.answer(false), c.robot) << "robot mode";
    EXPECT_EQ(table.answer(true), c.hint) << "hint mode";
}

// Loose singles go before pairs as wings: 5 777 9 JJ answers 333 44 with 5 and 9 and keeps the
// jacks. Robots hold a bomb back against a straight or a pair run but do spend it on a single or a
// pair when nothing else beats the desk.
INSTANTIATE_TEST_SUITE_P(
    Desk, Answer,
    ::testing::Values(
        AnswerCase{"6666", "5555 8888", kNoSeat, "8 8 8 8", "8 8 8 8"},
        AnswerCase{"SJ BJ", "5555 8888", kNoSeat, "", ""},
        AnswerCase{"333 44", "5 777 9 JJ", kNoSeat, "5 7 7 7 9", "5 7 7 7 9"},
        AnswerCase{"333 44", "5 777 JJ", kNoSeat, "7 7 7 J J", "7 7 7 J J"},
        AnswerCase{"333 4", "555 66 8", kNoSeat, "5 5 5 8", "5 5 5 8"},
        AnswerCase{"333 444 5 6", "777 888 9 J", kNoSeat, "7 7 7 8 8 8 9 J", "7 7 7 8 8 8 9 J"},
        AnswerCase{"3 4 5 6 7", "5555 9", kNoSeat, "", "5 5 5 5"},  // robots keep the bomb
        AnswerCase{"33 44", "5555 9", kNoSeat, "", "5 5 5 5"},
        AnswerCase{"9", "6 7 8 9 10 J", kNoSeat, "J", "J"},          // the top of a long straight
        AnswerCase{"9", "3 4 JJJ", kNoSeat, "J", "J"},               // one card out of a triple
        AnswerCase{"9", "3 4 5555", kNoSeat, "5 5 5 5", "5 5 5 5"},
        AnswerCase{"55", "66 999", kNoSeat, "6 6", "6 6"},
        AnswerCase{"55", "3 999", kNoSeat, "9 9", "9 9"},
        AnswerCase{"55", "33 7777", kNoSeat, "7 7 7 7", "7 7 7 7"},
        AnswerCase{"555", "666", kNoSeat, "6 6 6", "6 6 6"},
        AnswerCase{"555", "777 888", kNoSeat, "7 7 7", "7 7 7"},     // a triple out of a plane
        AnswerCase{"333 444", "666 777 888", kNoSeat, "6 6 6 7 7 7", "6 6 6 7 7 7"},
        AnswerCase{"333 4", "555 77", kNoSeat, "5 5 5 7", "5 5 5 7"},
        AnswerCase{"333 4", "555 9999", kNoSeat, "9 9 9 9", "9 9 9 9"},
        AnswerCase{"333 44", "777 888", kNoSeat, "7 7 7 8 8", "7 7 7 8 8"},
        AnswerCase{"5555 6 7 8", "9999", kNoSeat, "9 9 9 9", "9 9 9 9"},
        AnswerCase{"3 4 5 6 7", "4 5 6 7 8 9", kNoSeat, "4 5 6 7 8", "4 5 6 7 8"},
        AnswerCase{"9 10 J Q K", "3 4 5 6 7 8", kNoSeat, "", ""},
        AnswerCase{"333 444 5 6 7 8", "777 888 99 JJ K", kNoSeat, "7 7 7 8 8 8 9 9 J J",
                   "7 7 7 8 8 8 9 9 J J"},
        AnswerCase{"333 444 5 6 7 8", "777 888 9 10 J Q K", kNoSeat, "7 7 7 8 8 8 9 10 J Q",
                   "7 7 7 8 8 8 9 10 J Q"},
        AnswerCase{"333 444 5 6 7 8", "777 888 5555 9", kNoSeat, "5 5 5 5", "5 5 5 5"},  // the bomb stands in
        AnswerCase{"333 444 5 6", "666 8888 9", kNoSeat, "8 8 8 8", "8 8 8 8"}),  // no higher plane
    testsupport::PrintedName());

TEST(AnswerTest, PlaneWingsThatWouldBeRefusedAreNotOffered) {
    // Four triples with three wing cards from the straight would classify as a plane with pairs;
    // the pair then supplies legal wings instead.
    Table table("333 444 555 666 7 8 9 10", "3 4 5 6 7 888 999 10 10 10 JJJ QQ");
    EXPECT_EQ(table.answer(true), "8 8 8 9 9 9 10 10 10 J J J Q Q");
    // The same hand without QQ has no other wings to fall back on, so nothing is offered.
    Table noPair("333 444 555 666 7 8 9 10", "3 4 5 6 7 888 999 10 10 10 JJJ");
    EXPECT_EQ(noPair.answer(true), "");
}

// The desk is empty in these cases, so the seat is free to choose the kind of play.
struct LeadCase {
    const char* hand;
    int nextSeatCards;
    const char* lead;
};

TEST(LeadTest, PrefersManyCardsAndKeepsLowSinglesAndPairs) {
    // Two triples carry four wing cards, lowest singles first: 333 444 5 7 9 J Q leads with 5 7 9
    // J and keeps the Q. With just three singles in 333 444 55 77 Q K A, the two pairs go along
    // instead.
    const LeadCase cases[] = {
        {"333 444 5 7 9 J Q", kNoSeat, "3 3 3 4 4 4 5 7 9 J"},
        {"333 444 5 7 9 J", kNoSeat, "3 3 3 4 4 4 5 7 9 J"},
        {"333 444 55 77 Q K A", kNoSeat, "3 3 3 4 4 4 5 5 7 7"},
        {"333 444 55 66 Q K A 2", kNoSeat, "3 3 3 4 4 4 Q K A 2"},
        {"777 5 9 JJ", kNoSeat, "5 7 7 7 9"},
        {"777 JJ Q", kNoSeat, "7 7 7 J J"},
        {"777 5", kNoSeat, "5 7 7 7"},
        {"777", kNoSeat, "7 7 7"},
        {"3 4 5 6 7 9 9", kNoSeat, "3 4 5 6 7"},
        {"33 44 9 J", kNoSeat, "3 3 4 4"},
        {"4 8 9 K QQ", kNoSeat, "4"},
        {"4 8 QQ", kNoSeat, "Q Q"},
        {"8 AA", kNoSeat, "8"},
        {"QQ", kNoSeat, "Q Q"},
        {"4 8 QQ", 1, "Q Q"},
        {"4 8 K", 1, "K"},
        {"5 6 QQQQ", 1, "Q Q Q Q"},  // the highest single is no legal lead: the bomb
        {"5555", kNoSeat, "5 5 5 5"},
        {"333 777", kNoSeat, ""},
    };
    for (const LeadCase& c : cases) {
        Table table("", c.hand, c.nextSeatCards);
        EXPECT_EQ(table.answer(false), c.lead) << c.hand;
        EXPECT_EQ(table.answer(true), c.lead) << c.hand << " (the lead always splits for robots)";
    }
}

// The singles 4 and 8 are passed over while the next seat holds one card. The two pairs come round
// twice before a press lifts nothing.
TEST(LeadTest, HintPressesCycleThroughPairsWhenTheNextSeatHoldsOneCard) {
    Table table("", "4 8 QQ AA", 1, true);
    EXPECT_EQ(presses(table, 5), (Lifts{"Q Q", "A A", "Q Q", "A A", ""}));
}

// last is a number because isLastCard's result is compared with it directly: 1 when the whole hand
// is one play, otherwise 0.
struct LastCase {
    const char* desk;
    const char* hand;
    int last;
};

TEST(LastCardTest, TellsWhenTheWholeHandGoesOutAtOnce) {
    // On a desk the hand must have its shape or be a bomb: 999 does not go out on 33, but 5555
    // does on 9. The wings may differ in kind, so 777 8 9 goes out on 333 44.
    const LastCase cases[] = {
        {"9", "3", 1},  // ranks are the probe's business
        {"55", "99", 1},
        {"33", "999", 0},
        {"3 4 5 6 7", "8 9 10 J Q", 1},
        {"333 44", "777 8 9", 1},
        {"9", "5555", 1},
        {"9", "5 6", 0},
        {"", "3 4 5 6 7", 1},
        {"", "333 4 5", 1},
        {"", "33 44 55", 1},
        {"", "3333 5", 0},
        {"", "3", 1},
        {"", "5555", 1},
        {"", "333 444 5 6 7 8", 1},
        {"", "333 444 777", 0},    // a plane, but not one play
        {"", "333 444 888 9", 0},
        {"", "3 4 5 6 7 8 9 10 J", 1},
        {"", "3 4 5 6 7 9", 0},
    };
    for (const LastCase& c : cases) {
        Table table(c.desk, c.hand);
        SeatState s = table.seat();
        EXPECT_EQ(table.engine.isLastCard(s), c.last) << c.desk << " / " << c.hand;
        EXPECT_EQ(marked(table.cards), "") << "the seat's own hand is never marked";
    }
}

// isLastCard splits the hand as a side effect, so code that reads the engine's groups after it
// finds this split and not an earlier one.
TEST(LastCardTest, LeavesTheRobotSplitOfTheHand) {
    Table table("", "33 44 55");
    SeatState s = table.seat();
    table.engine.isLastCard(s);
    EXPECT_EQ(cards::describe(table.engine.groups), "pairRuns {5,3}");
}

// Covers hands with and without an answer, a bomb that is too low for another bomb, and a free
// lead, where a single card is enough.
TEST(ProbeTest, TellsWhetherTheHandBeatsTheDeskWithoutTouchingIt) {
    struct {
        const char* desk;
        const char* hand;
        bool canPlay;
    } cases[] = {
        {"9", "5 7 10 10 K", true},
        {"8888", "5555 9", false},
        {"3 4 5 6 7", "5555 9", true},  // the hint mode answers a straight with a bomb
        {"K", "5 7 9", false},
        {"", "5", true},
    };
    for (const auto& c : cases) {
        Table table(c.desk, c.hand, kNoSeat, true);
        // Marks something first, so that a probe which wiped or replaced the selection would be
        // noticed.
        cards::select(table.cards, "5");
        const PokerList before = table.cards;
        // Set to true on purpose: the probe has to leave it false, and starting from false would
        // prove nothing.
        table.engine.hintCycling = true;
        EXPECT_EQ(table.engine.probeCanPlay(table.seat()), c.canPlay) << c.desk << " / " << c.hand;
        EXPECT_FALSE(table.engine.hintCycling);
        EXPECT_EQ(marked(table.cards), marked(before));
    }
}

}  // namespace
