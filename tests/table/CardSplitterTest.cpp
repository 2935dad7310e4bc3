/*
 * Splits hands written in card notation with a CardSplitter and compares the resulting groups, as
 * text, with expected strings, first for fixed desks and hands and then for random deals.
 * SplitCards leaves its result in the splitter's groups, and the desk it works against has to be
 * set beforehand. The random tests have no expected text and check properties instead: the groups
 * hold the cards that went in, and they are ordered and well formed. Their generators have fixed
 * seeds, so a failing deal comes up again on the next run.
 */
#include "support/CardNotation.h"
#include "support/CaseNames.h"
#include "support/ProcessState.h"
#include "table/CardSplitter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

namespace {

using cards::describe;
using cards::hand;

// The groups text names the non-empty groups, with a run written as {high,low}. J, Q, K, A, 2, SJ
// and BJ count as 11 to 17, so 10 J Q K A reads straights {14,10} and a lone 2 reads singles
// {15,15}.
struct SplitCase {
    const char* desk;
    const char* cards;
    bool hintMode;
    const char* groups;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case with it. An
// empty desk is left out and an empty hand prints as none, so the case without cards still has
// readable text.
void PrintTo(const SplitCase& c, std::ostream* out) {
    if (c.desk[0]) *out << "desk " << c.desk << ", ";
    *out << "cards " << (c.cards[0] ? c.cards : "none");
}

class Split : public ::testing::TestWithParam<SplitCase> {
protected:
    void SetUp() override { testsupport::resetProcessState(); }
};

TEST_P(Split, GroupsTheCards) {
    const SplitCase& c = GetParam();
    CardSplitter splitter;
    // The desk must be in place before the split, because the hint mode shapes its groups by it.
    // Against 3 4 5 6 7 the hand 555 6 7 8 9 gives one straight {9,5}, and the two spare fives
    // appear in no group.
    splitter.setDesk(hand(c.desk));
    splitter.SplitCards(hand(c.cards), c.hintMode);
    EXPECT_EQ(describe(splitter.groups), c.groups);
}

// A bomb is not broken up for a straight: 55 66 7777 8 against 3 4 5 6 7 keeps {7,7} and reports
// 5, 6 and 8 once each as singles. With no desk, J Q K A 2 stays five singles, since a 2 cannot
// extend a straight and J to A is one card short.
INSTANTIATE_TEST_SUITE_P(
    HintMode, Split,
    ::testing::Values(
        SplitCase{"", "", true, ""},
        SplitCase{"3 4 5 6 7", "555 6 7 8 9", true, "straights {9,5}"},
        SplitCase{"3 4 5 6 7", "55 66 7777 8", true, "bombs {7,7}; singles {5,5} {6,6} {8,8}"},
        SplitCase{"33 44", "333 44 6", true, "pairRuns {4,3}; singles {6,6}"},
        SplitCase{"", "33 44 55", true, "pairRuns {5,3}"},
        SplitCase{"", "333 444", true, "planes {4,3}"},
        SplitCase{"", "33 4444 55", true, "bombs {4,4}; pairs {3,3} {5,5}"},
        SplitCase{"", "10 J Q K A 2", true, "straights {14,10}; singles {15,15}"},
        SplitCase{"", "J Q K A 2", true, "singles {11,11} {12,12} {13,13} {14,14} {15,15}"},
        SplitCase{"", "3 4 5 6 7 9 10 J Q K", true, "straights {7,3} {13,9}"},
        SplitCase{"", "3 4 5 6 7 8", true, "straights {8,3}"},
        SplitCase{"", "KKK AAA 2", true, "planes {14,13}; singles {15,15}"},
        SplitCase{"", "SJ BJ 9", true, "rockets {17,16}; singles {9,9}"},
        SplitCase{"", "SJ 9", true, "singles {9,9} {16,16}"}),
    testsupport::PrintedName());

// Here a straight may take a card out of a triple: 333 4 5 6 7 becomes straight {7,3} and the two
// remaining threes a pair. Five pairs in a row stay one pair run instead of becoming two
// straights.
INSTANTIATE_TEST_SUITE_P(
    RobotMode, Split,
    ::testing::Values(
        SplitCase{"", "", false, ""},
        SplitCase{"", "3 4 5 6 7", false, "straights {7,3}"},
        SplitCase{"", "33 44 55 66 77", false, "pairRuns {7,3}"},
        SplitCase{"", "333 4 5 6 7", false, "straights {7,3}; pairs {3,3}"},
        SplitCase{"", "3 4 5 6 7 8", false, "straights {8,3}"},
        SplitCase{"", "3 4 5 6 7 9 10 J Q K", false, "straights {7,3} {13,9}"},
        SplitCase{"", "10 J Q K A 2", false, "straights {14,10}; singles {15,15}"},
        SplitCase{"", "333 9", false, "triples {3,3}; singles {9,9}"},
        SplitCase{"", "4 5 6 7 8 999", false, "straights {9,4}; pairs {9,9}"},
        SplitCase{"", "33 44 55 66 8", false, "pairRuns {6,3}; singles {8,8}"},
        SplitCase{"", "333 444 5 7 9 J Q", false,
                  "planes {4,3}; singles {5,5} {7,7} {9,9} {11,11} {12,12}"},
        SplitCase{"", "5555 66 7", false, "bombs {5,5}; pairs {6,6}; singles {7,7}"},
        SplitCase{"", "SJ BJ", false, "rockets {17,16}"}),
    testsupport::PrintedName());

TEST(CardSplitterTest, RunFindingAppendsEveryRunOfTwoOrMore) {
    const CardStyles triples{{3, 3}, {4, 4}, {5, 5}, {8, 8}, {9, 9}, {13, 13}};
    // Filled beforehand to show that found runs go behind what the vector already holds. The
    // triples 3 4 5 give {5,3}, 8 9 give {9,8}, and 13 without a neighbour gives nothing.
    CardStyles planes{{11, 10}};
    CardSplitter::JudeFly(triples, planes);
    // The groups are given by position: the third is printed as planes and the fourth as pairRuns.
    // Reordering the members of CardGroups would change what these lines test.
    EXPECT_EQ(describe(CardGroups{{}, {}, planes, {}, {}, {}, {}, {}}), "planes {11,10} {5,3} {9,8}");

    // Runs end at A.
    CardStyles pairRuns;
    CardSplitter::JudeDoubleLink(CardStyles{{13, 13}, {14, 14}, {15, 15}}, pairRuns);
    EXPECT_EQ(describe(CardGroups{{}, {}, {}, pairRuns, {}, {}, {}, {}}), "pairRuns {14,13}");
}

// The marks a drag leaves on a hand, and the touched cards expected once selectPokerLink has
// narrowed them.
struct DragCase {
    const char* cards;
    const char* touched;
    const char* selected;
    const char* touchedAfter;
};

TEST(CardSplitterTest, DragIsNarrowedToOneStraight) {
    const DragCase cases[] = {
        {"3 4 5 6 7 8 8 Q", "3 4 5 6 7 8 8", "", "3 4 5 6 7 8"},
        {"3 4 5 6 7 8 8 Q", "3 4 5 6 7 8 8 Q", "", "3 4 5 6 7 8"},
        {"3 4 5 7 8", "3 4 5 7 8", "", "3 4 5 7 8"},           // no straight: left alone
        {"3 4 5 6 7 9", "3 4 5 6 7", "9", "3 4 5 6 7"},        // a selected card: left alone
        {"33 44 55 66 77", "33 44 55 66 77", "", "33 44 55 66 77"},  // a pair run, no straight
    };
    for (const DragCase& c : cases) {
        PokerList h = hand(c.cards);
        PokerList touched = hand(c.touched);
        for (const _Poker& t : touched) {
            // The search result is dereferenced unchecked, so each touched card in the table must
            // also be in that case's hand.
            std::find_if(h.begin(), h.end(), [&](const _Poker& x) { return x == t; })->touched = true;
        }
        // Selection has to be marked before selectPokerLink runs, because one selected card is
        // enough to make it leave the touched marks as they are.
        cards::select(h, c.selected);
        CardSplitter splitter;
        splitter.selectPokerLink(h);
        // The expected cards pass through hand and ranks so that both sides have the same text
        // format.
        EXPECT_EQ(cards::marked(h, cards::Mark::Touched), cards::ranks(hand(c.touchedAfter))) << c.cards;
    }
}

// Cards per rank that the groups stand for.
std::array<int, 18> cardsInGroups(const CardGroups& g) {
    // Indexed by card number. The highest is 17, the BJ, hence 18 slots.
    std::array<int, 18> count{};
    auto add = [&](const CardStyles& v, int perRank) {
        for (const _CARDSTYLE& s : v) {
            // Both ends belong to the run: a plane {4,3} adds three cards at rank 3 and three at
            // rank 4.
            for (int rank = s.lowNum; rank <= s.highNum; ++rank) count[rank] += perRank;
        }
    };
    // A rocket is the run {17,16}, so one card per rank already counts both jokers.
    add(g.rockets, 1);
    add(g.bombs, 4);
    add(g.planes, 3);
    add(g.pairRuns, 2);
    add(g.triples, 3);
    add(g.straights, 1);
    add(g.pairs, 2);
    add(g.singles, 1);
    return count;
}

// Uses the same index as cardsInGroups, so the two arrays can be compared whole.
std::array<int, 18> cardsInList(const PokerList& cards) {
    std::array<int, 18> count{};
    for (const _Poker& card : cards) ++count[card.num];
    return count;
}

// Takes the first cards of a shuffled pack, which rules out drawing a card twice. The size must
// not exceed the pack, or the end iterator would lie beyond it.
PokerList deal(std::mt19937& random, std::size_t size) {
    std::vector<_Poker> pack = fullPack();
    std::shuffle(pack.begin(), pack.end(), random);
    PokerList h(pack.begin(), pack.begin() + static_cast<std::ptrdiff_t>(size));
    sortHand(h);
    return h;
}

TEST(CardSplitterTest, SplitsOfRandomDealsNeitherLoseNorDuplicateCards) {
    // The hint mode against a run on the desk counts a rank once by design; every other split
    // must account for every card.
    const char* desks[] = {"", "9", "55", "777", "333 4", "333 44", "333 444", "333 444 5 6", "8888"};
    std::mt19937 random(20240611);
    CardSplitter splitter;
    for (int round = 0; round < 3000; ++round) {
        // Hand sizes run from 1 to 16. With nine desks, every pairing of size and desk returns
        // after 144 rounds, so 3000 rounds meet each one at least 20 times.
        const PokerList h = deal(random, 1 + round % 16);
        const auto expected = cardsInList(h);
        // One splitter serves all rounds, so the desk of the previous hint split must go before
        // the robot split. Reuse also shows that groups are rebuilt, since leftovers would raise
        // the counts.
        splitter.clearDesk();
        splitter.SplitCards(h, false);
        ASSERT_EQ(cardsInGroups(splitter.groups), expected) << "robot: " << cards::ranks(h);
        splitter.setDesk(hand(desks[round % std::size(desks)]));
        splitter.SplitCards(h, true);
        ASSERT_EQ(cardsInGroups(splitter.groups), expected)
            << "hint, desk " << desks[round % std::size(desks)] << ": " << cards::ranks(h);
    }
}

TEST(CardSplitterTest, GroupVectorsAreAscendingAndRunsWellFormed) {
    std::mt19937 random(7);
    CardSplitter splitter;
    for (int round = 0; round < 2000; ++round) {
        const PokerList h = deal(random, 16);
        // Even rounds split in hint mode and odd ones in robot mode, with no desk set.
        splitter.SplitCards(h, round % 2 == 0);
        const CardGroups& g = splitter.groups;
        // Straights keep the order they were found in, which the robot mode's restarts can make
        // descending.
        for (const CardStyles* v : {&g.bombs, &g.planes, &g.triples, &g.pairs, &g.singles}) {
            // Equal neighbours pass this test, as the comparison is strict; just a drop in highNum
            // fails it.
            EXPECT_TRUE(std::is_sorted(v->begin(), v->end(), [](const _CARDSTYLE& a, const _CARDSTYLE& b) {
                return a.highNum < b.highNum;
            })) << cards::ranks(h) << " -> " << describe(g);
        }
        for (const _CARDSTYLE& s : g.straights) {
            EXPECT_GE(s.length(), 5);
            EXPECT_LE(s.highNum, 14);
        }
        // The upper limit of 14 keeps 2s and jokers out of runs.
        for (const CardStyles* v : {&g.planes, &g.pairRuns}) {
            for (const _CARDSTYLE& s : *v) {
                EXPECT_GE(s.length(), 2);
                EXPECT_LE(s.highNum, 14);
            }
        }
    }
}

}  // namespace
