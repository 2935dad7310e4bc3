/*
 * Pins down the card rules in three stages: how a set of cards is classified, how the desk is
 * stored, and whether a selection may be played on that desk. Cards are written as text and parsed
 * by hand(). The play cases are rows of one parameterized test, which sets the desk, marks the
 * selection in the hand and compares the verdict. They are grouped by situation: leading,
 * following, and playing while the next seat holds one card.
 */
#include "support/CardNotation.h"
#include "support/CaseNames.h"
#include "support/ProcessState.h"
#include "table/CardRules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using cards::hand;

// One row of the classification table. `key` is the rank that decides a comparison: J to A count
// 11 to 14, and 2 counts 15. In a run it is the highest rank, and with side cards it comes from
// the triples or the four, so 333 44 has key 3.
struct TypeCase {
    const char* cards;
    CARDTYPE type;
    int key;
};

// Near misses sit beside the valid shapes. A 2 does not extend a straight, so J Q K A 2 is invalid
// while 10 J Q K A is not. The number of side cards picks the plane type, not whether they pair
// up: 333 444 5 6 and 333 444 55 are the same type. In 333 444 555 9 the key is 5, the highest
// triple.
TEST(CardRulesTest, ClassifiesEveryShape) {
    const TypeCase cases[] = {
        {"9", CT_SINGLE, 9},
        {"2", CT_SINGLE, 15},
        {"KK", CT_PAIR, 13},
        {"SJ BJ", CT_BOMB, 18},
        {"3 4", CT_INVALID, 0},
        {"777", CT_TRIPLE, 7},
        {"333 4", CT_TRIPLE_ONE, 3},
        {"3 444", CT_TRIPLE_ONE, 4},
        {"5555", CT_BOMB, 5},
        {"33 44", CT_PAIR_RUN, 4},
        {"33 55", CT_INVALID, 0},
        {"3 4 5 6 7", CT_STRAIGHT, 7},
        {"10 J Q K A", CT_STRAIGHT, 14},
        {"J Q K A 2", CT_INVALID, 0},
        {"3 4 5 6 8", CT_INVALID, 0},
        {"33 44 55", CT_PAIR_RUN, 5},
        {"KK AA", CT_PAIR_RUN, 14},
        {"AA 2", CT_INVALID, 0},
        {"333 44", CT_TRIPLE_TWO, 3},
        {"333 4 5", CT_TRIPLE_TWO, 3},
        {"333 444", CT_PLANE, 4},
        {"KKK AAA", CT_PLANE, 14},
        {"333 444 5 6", CT_PLANE_SINGLES, 4},
        {"333 444 55", CT_PLANE_SINGLES, 4},
        {"333 444 5 6 7 8", CT_PLANE_PAIRS, 4},
        {"333 444 55 66", CT_PLANE_PAIRS, 4},
        {"333 444 555 9", CT_PLANE_PAIRS, 5},
        {"333 444 5", CT_PLANE_SINGLES, 4},
        {"333 444 999", CT_INVALID, 0},
        {"333 555", CT_INVALID, 0},
        {"5555 6 7 8", CT_FOUR_THREE, 5},
        {"5555 66 7", CT_FOUR_THREE, 5},
        {"5555 6", CT_INVALID, 0},
        {"", CT_INVALID, 0},
    };
    CardRules rules;
    for (const TypeCase& c : cases) {
        // No row expects -99, so the value still being there afterwards proves the key was not
        // written.
        int key = -99;
        EXPECT_EQ(rules.JudgeCardsType(hand(c.cards), key), c.type) << c.cards;
        EXPECT_EQ(key, c.type == CT_INVALID ? -99 : c.key) << c.cards;  // no key for an invalid set
    }
}

TEST(CardRulesTest, ClassificationDoesNotDependOnListOrder) {
    CardRules rules;
    PokerList straight = hand("3 4 5 6 7");
    straight.reverse();
    // The same variable serves both calls: the 5 expected from the second cannot be the 7 left by
    // the first.
    int key = 0;
    EXPECT_EQ(rules.JudgeCardsType(straight, key), CT_STRAIGHT);
    EXPECT_EQ(key, 7);
    PokerList run = hand("33 44 55");
    run.splice(run.end(), run, run.begin());  // 3 4 4 5 5 3
    EXPECT_EQ(rules.JudgeCardsType(run, key), CT_PAIR_RUN);
    EXPECT_EQ(key, 5);
}

TEST(CardRulesTest, ServerDeskIsPutIntoHandOrderBeforeItIsClassified) {
    CardRules rules;
    // The second number of each pair is the rank, so the desk arrives as 7 3 5 4 6 and must be
    // stored as 3 4 5 6 7.
    rules.setDesk(PokerList{{1, 7}, {3, 3}, {2, 5}, {0, 4}, {1, 6}});
    EXPECT_EQ(rules.deskType(), CT_STRAIGHT);
    EXPECT_EQ(rules.deskKey(), 7);
    EXPECT_EQ(cards::ranks(rules.deskCards()), "3 4 5 6 7");
    rules.clearDesk();
    EXPECT_TRUE(rules.deskCards().empty());
}

// One play and its expected outcome. `accepted` and `singleRuleBroken` are separate results: a row
// may expect the flag to be set and the play to be accepted all the same.
struct PlayCase {
    const char* desk;  // "" leads
    const char* hand;
    const char* selection;
    int nextSeatCards;
    int accepted;
    bool singleRuleBroken;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PlayCase.
void PrintTo(const PlayCase& c, std::ostream* out) {
    *out << (c.desk[0] ? std::string("desk ") + c.desk : std::string("lead")) << ", hand " << c.hand << ", play "
         << c.selection;
    if (c.nextSeatCards != kNoSeat) *out << ", next seat holds " << c.nextSeatCards;
}

class PlayLegality : public ::testing::TestWithParam<PlayCase> {
protected:
    void SetUp() override { testsupport::resetProcessState(); }
};

// The selection reaches judgePlay as marks on the hand's own cards, not as a list. The verdict
// must return exactly those cards, also when it refuses the play.
TEST_P(PlayLegality, JudgesTheSelectionAgainstTheDesk) {
    const PlayCase& c = GetParam();
    CardRules rules;
    rules.setDesk(hand(c.desk));
    PokerList cardsInHand = hand(c.hand);
    cards::select(cardsInHand, c.selection);
    // Copied after the selection is marked, so the last check also catches a judgement that clears
    // or moves the marks.
    const PokerList before = cardsInHand;
    SeatState seat{cardsInHand, static_cast<int>(cardsInHand.size()), 0, c.nextSeatCards, false};

    bool broken = false;
    const PlayVerdict verdict = rules.judgePlay(seat, broken);
    EXPECT_EQ(verdict.accepted, c.accepted);
    EXPECT_EQ(broken, c.singleRuleBroken);
    EXPECT_EQ(cards::ranks(verdict.cards), cards::ranks(hand(c.selection)));
    // The judgement changes nothing in the hand.
    EXPECT_EQ(cards::marked(cardsInHand), cards::marked(before));
}

// A triple or plane short of its side cards may only be led as the whole hand: 333 is accepted
// alone but refused when a 9 would stay behind. With two side cards per triple, as in 333 4 5,
// cards may remain.
INSTANTIATE_TEST_SUITE_P(
    Lead, PlayLegality,
    ::testing::Values(PlayCase{"", "333", "333", kNoSeat, 1, false},
                      PlayCase{"", "333 9", "333", kNoSeat, 0, false},
                      PlayCase{"", "333 4 9", "333 4", kNoSeat, 0, false},
                      PlayCase{"", "333 4", "333 4", kNoSeat, 1, false},
                      PlayCase{"", "333 444 5 9", "333 444 5", kNoSeat, 0, false},
                      PlayCase{"", "333 444 5", "333 444 5", kNoSeat, 1, false},
                      PlayCase{"", "333 444 9", "333 444", kNoSeat, 0, false},
                      PlayCase{"", "333 44 9", "333 44", kNoSeat, 1, false},
                      PlayCase{"", "333 4 5 9", "333 4 5", kNoSeat, 1, false},
                      PlayCase{"", "333 444 5 6 7 8 9", "333 444 5 6 7 8", kNoSeat, 1, false},
                      PlayCase{"", "3 5 9", "3 5", kNoSeat, 0, false}),
    testsupport::PrintedName());

// Following takes the desk's type with a higher key, or a bomb. Length must match for straights
// and pair runs, so 55 66 77 cannot follow 33 44, but three triples with singles may follow two.
// Between bombs the key decides: the two jokers (18) stand above KKKK (13).
INSTANTIATE_TEST_SUITE_P(
    Follow, PlayLegality,
    ::testing::Values(PlayCase{"3 4 5 6 7", "5 6 7 8 9 10", "5 6 7 8 9", kNoSeat, 1, false},
                      PlayCase{"3 4 5 6 7", "5 6 7 8 9 10", "5 6 7 8 9 10", kNoSeat, 0, false},
                      PlayCase{"4 5 6 7 8", "3 4 5 6 7", "3 4 5 6 7", kNoSeat, 0, false},
                      PlayCase{"33 44", "55 66 77", "55 66 77", kNoSeat, 0, false},
                      PlayCase{"33 44", "55 66 77", "66 77", kNoSeat, 1, false},
                      PlayCase{"333 444 5 6", "555 666 777 8 9 10", "555 666 777 8 9 10", kNoSeat, 1, false},
                      PlayCase{"333 4", "444 5", "444 5", kNoSeat, 1, false},
                      PlayCase{"333 4", "444 55", "444 55", kNoSeat, 0, false},
                      PlayCase{"9", "10", "10", kNoSeat, 1, false},
                      PlayCase{"9", "9", "9", kNoSeat, 0, false},
                      PlayCase{"9", "10 10", "10 10", kNoSeat, 0, false},
                      PlayCase{"9", "5555", "5555", kNoSeat, 1, false},
                      PlayCase{"333 444 5 6", "5555", "5555", kNoSeat, 1, false},
                      PlayCase{"8888", "5555", "5555", kNoSeat, 0, false},  // a bomb needs a higher key
                      PlayCase{"8888", "9999", "9999", kNoSeat, 1, false},
                      PlayCase{"SJ BJ", "KKKK", "KKKK", kNoSeat, 0, false}),
    testsupport::PrintedName());

// While the next seat holds one card, a single has to be the highest in the hand: from 4 8 K the 4
// is refused and the K accepted. The flag is set in both cases, so it tells that the restriction
// applied, not that the play failed. With two cards in the next seat the 4 may be led.
INSTANTIATE_TEST_SUITE_P(
    NextSeatOnOneCard, PlayLegality,
    ::testing::Values(PlayCase{"", "4 8 K", "4", 1, 0, true},
                      PlayCase{"", "4 8 K", "K", 1, 1, true},
                      PlayCase{"9", "10 K", "10", 1, 0, true},
                      PlayCase{"9", "10 K", "K", 1, 1, true},
                      PlayCase{"9", "5 8", "8", 1, 0, true},    // highest, but below the desk
                      PlayCase{"", "44 K", "44", 1, 1, false},  // only singles are restricted
                      PlayCase{"3 4 5 6 7", "5 6 7 8 9 K", "5 6 7 8 9", 1, 1, false},
                      PlayCase{"55", "66 K", "K", 1, 0, false},  // pair desk: the flag stays as set
                      PlayCase{"", "4 8 K", "4", 2, 1, false},
                      PlayCase{"", "4 8 K", "4", kNoSeat, 1, false}),
    testsupport::PrintedName());

TEST(CardRulesTest, EmptySelectionIsRefusedAndLeavesTheFlagAlone) {
    CardRules rules;
    PokerList h = hand("3 4 5");
    SeatState seat{h, 3, 0, 1, false};
    // Starts as true, since a false could not show whether judgePlay had written to it. Callers
    // have to initialize the flag themselves.
    bool broken = true;
    EXPECT_EQ(rules.judgePlay(seat, broken).accepted, 0);
    EXPECT_TRUE(broken);
}

TEST(CardRulesTest, VerdictCarriesTypeAndKey) {
    CardRules rules;
    // Nine cards with eight selected: the 9 left behind causes the refusal, yet type and key are
    // still filled in.
    PokerList h = hand("333 444 5 6 9");
    cards::select(h, "333 444 5 6");
    SeatState seat{h, 9, 0, kNoSeat, false};
    bool broken = false;
    const PlayVerdict verdict = rules.judgePlay(seat, broken);
    EXPECT_EQ(verdict.type, CT_PLANE_SINGLES);
    EXPECT_EQ(verdict.key, 4);
    EXPECT_EQ(verdict.accepted, 0);  // leading a plane with singles takes the whole hand
}

}  // namespace
