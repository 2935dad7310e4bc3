/*
 * Covers the one-byte card code and the lists built from it. The high nibble is the suit and the
 * low nibble the face; num is a rank that runs from 3 to 17, with the ace at 14, the 2 at 15 and
 * the jokers at 16 and 17. Sorting a hand goes by that rank, so the conversion has to be right
 * before any order can be.
 */
#include "support/CardNotation.h"
#include "model/Poker.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

struct WireCase {
    unsigned char code;
    int suit;
    int num;
};

TEST(PokerTest, WireBytesDecodeAndEncodeBack) {
    // Faces 1 and 2 move above the king: 0x11 becomes 1 + 13 = 14 and 0x02 becomes 15. In row 4
    // the face gains 2, so 0x4E is 14 + 2 = 16.
    const WireCase cases[] = {
        {0x03, 0, 3}, {0x11, 1, 14}, {0x02, 0, 15}, {0x3D, 3, 13}, {0x4E, 4, 16},
        {0x4F, 4, 17}, {0x2B, 2, 11}, {0x1A, 1, 10}, {0x31, 3, 14},
    };
    for (const WireCase& c : cases) {
        const _Poker card(c.code);
        EXPECT_EQ(card.Suit, c.suit) << std::hex << int(c.code);
        EXPECT_EQ(card.num, c.num) << std::hex << int(c.code);
        EXPECT_FALSE(card.selected);
        EXPECT_FALSE(card.touched);
        EXPECT_EQ(card.toCBData(), c.code) << std::hex << int(c.code);
    }
}

TEST(PokerTest, EveryPackCardAndBothJokersRoundTrip) {
    std::vector<_Poker> cards = fullPack();
    cards.emplace_back(4, 16);
    cards.emplace_back(4, 17);
    for (const _Poker& card : cards) {
        EXPECT_EQ(_Poker(card.toCBData()), card) << card.Suit << "/" << card.num;
    }
}

TEST(PokerTest, OddBytesDecodeAsTheCodecSays) {
    // Face 0 is never sent; it reads as a king of row 0.
    EXPECT_EQ(_Poker(static_cast<unsigned char>(0x00)), _Poker(0, 13));
    // A high nibble of 4 or more stays the suit and raises the face by 2.
    EXPECT_EQ(_Poker(static_cast<unsigned char>(0x53)), _Poker(5, 5));
    // Both special rules apply in turn: face 0 reads as 13, then the high nibble of 4 adds 2.
    EXPECT_EQ(_Poker(static_cast<unsigned char>(0x40)), _Poker(4, 15));
}

TEST(PokerTest, IdentityIgnoresMarks) {
    _Poker a(2, 9);
    _Poker b(2, 9);
    b.selected = true;
    b.touched = true;
    EXPECT_EQ(a, b);
    EXPECT_FALSE(a == _Poker(1, 9));
    // The default card is the row-0 three.
    EXPECT_EQ(_Poker(), _Poker(0, 3));
}

TEST(PokerTest, HandOrderIsRankThenHighSuitFirst) {
    PokerList h{{0, 5}, {3, 5}, {1, 4}, {2, 15}, {1, 5}};
    sortHand(h);
    // The three fives share a rank, so the suits decide among them: 3, 1, 0.
    const std::vector<_Poker> expected{{1, 4}, {3, 5}, {1, 5}, {0, 5}, {2, 15}};
    // Passing both end iterators makes a difference in length fail too.
    EXPECT_TRUE(std::equal(h.begin(), h.end(), expected.begin(), expected.end()));
}

TEST(PokerTest, SortKeepsMarksWithTheirCards) {
    PokerList h{{0, 9}, {1, 3}};
    // The marked 9 is first before sorting and second after it; a mark tied to the position would
    // end up on the 3.
    h.front().selected = true;
    sortHand(h);
    EXPECT_EQ(cards::marked(h), "9");
}

TEST(PokerTest, PackHoldsFortyEightDistinctCardsOfTheRightRanks) {
    const std::vector<_Poker> pack = fullPack();
    ASSERT_EQ(pack.size(), 48u);
    std::set<std::pair<int, int>> distinct;
    // Indexed directly by num, whose largest value is 17.
    int perRank[18] = {};
    for (const _Poker& card : pack) {
        distinct.insert({card.Suit, card.num});
        ++perRank[card.num];
    }
    // Eleven full ranks of four, three aces and one 2 make 44 + 3 + 1 = 48.
    EXPECT_EQ(distinct.size(), 48u);
    for (int rank = 3; rank <= 13; ++rank) EXPECT_EQ(perRank[rank], 4) << rank;
    EXPECT_EQ(perRank[14], 3);
    EXPECT_EQ(perRank[15], 1);
    EXPECT_EQ(distinct.count({0, 14}), 0u);  // no ace of row 0
    EXPECT_EQ(distinct.count({0, 15}), 1u);  // the one 2
}

TEST(PokerTest, WireListsArriveInHandOrderAndNonBytesAreDropped) {
    // 0x1FF does not fit in a byte and is left out, not truncated to 0xFF. The two threes come out
    // with suit 3 ahead of suit 0.
    const std::vector<unsigned> codes{0x0D, 0x03, 0x33, 0x1FF, 0x11};
    const PokerList h = cardsFromWire(codes);
    const std::vector<_Poker> expected{{3, 3}, {0, 3}, {0, 13}, {1, 14}};
    EXPECT_TRUE(std::equal(h.begin(), h.end(), expected.begin(), expected.end()));
}

TEST(PokerTest, AWireListIsReadUpToTheDeclaredCountAndNoFurther) {
    // A frame declares its card count apart from the list it carries; either may be the shorter.
    const std::vector<unsigned> codes{0x0D, 0x1FF, 0x03, 0x33};
    // A dropped entry still uses up the count: with 2 declared, 0x0D and 0x1FF are read and only
    // the king remains. A huge count stops at the end of the list.
    const struct {
        std::uint64_t declared;
        std::vector<_Poker> expected;
    } cases[] = {
        {0, {}},
        {2, {{0, 13}}},
        {3, {{0, 3}, {0, 13}}},
        {4, {{3, 3}, {0, 3}, {0, 13}}},
        {0xFFFFFFFFu, {{3, 3}, {0, 3}, {0, 13}}},
    };
    for (const auto& c : cases) {
        const PokerList h = cardsFromWire(codes, c.declared);
        EXPECT_TRUE(std::equal(h.begin(), h.end(), c.expected.begin(), c.expected.end())) << c.declared;
    }
}

}  // namespace
