/*
 * Pins the text that the transcript prints for cards and for plays. cardsText lists rank and suit
 * of each card, and playText adds the name of the shape in brackets; both are compared literally,
 * so any change of wording shows up here.
 */
#include "StandAloneTranscript.h"

#include "support/CardNotation.h"

#include <gtest/gtest.h>

namespace {

PokerList cardsOf(std::initializer_list<std::pair<int, int>> suitAndRank) {
    PokerList cards;
    for (auto [suit, num] : suitAndRank) cards.push_back(_Poker(suit, num));
    return cards;
}

// Suits 0 to 3 print as spade, heart, club and diamond. Ranks 11 to 13 are J, Q and K, 14 is the
// ace and 15 the two.
TEST(TranscriptTextTest, CardsCarryRankAndSuit) {
    EXPECT_EQ(cardsText(cardsOf({{0, 3}, {1, 10}, {2, 11}, {3, 12}, {3, 13}, {1, 14}, {0, 15}})),
              "3\u2660 10\u2665 J\u2663 Q\u2666 K\u2666 A\u2665 2\u2660");
    EXPECT_EQ(cardsText({}), "");
}

// Near neighbours show where one shape ends and the next begins. 333 444 555 9 counts as two
// triples with four wing cards, 5 5 5 9, not as three triples with one. J Q K A 2 is invalid, as
// the two does not continue a straight.
TEST(TranscriptTextTest, EveryShapeIsNamedAsTheRulesNameIt) {
    const struct {
        const char* hand;
        const char* text;
    } cases[] = {
        {"9", "9\u2666 (single)"},
        {"77", "7\u2666 7\u2663 (pair)"},
        {"333", "3\u2666 3\u2663 3\u2665 (triple)"},
        {"3 4 5 6 7", "3\u2666 4\u2666 5\u2666 6\u2666 7\u2666 (straight)"},
        {"33 44", "3\u2666 3\u2663 4\u2666 4\u2663 (pairs in a row)"},
        {"333 4", "3\u2666 3\u2663 3\u2665 4\u2666 (three with one)"},
        {"333 4 5", "3\u2666 3\u2663 3\u2665 4\u2666 5\u2666 (three with two)"},
        {"333 444", "3\u2666 3\u2663 3\u2665 4\u2666 4\u2663 4\u2665 (plane)"},
        {"333 444 5", "3\u2666 3\u2663 3\u2665 4\u2666 4\u2663 4\u2665 5\u2666 (plane with fewer than two wing cards per triple)"},
        {"333 444 5 6 7 8",
         "3\u2666 3\u2663 3\u2665 4\u2666 4\u2663 4\u2665 5\u2666 6\u2666 7\u2666 8\u2666 (plane with two wing cards per triple)"},
        {"333 444 555 9",
         "3\u2666 3\u2663 3\u2665 4\u2666 4\u2663 4\u2665 5\u2666 5\u2663 5\u2665 9\u2666 (plane with two wing cards per triple)"},
        {"5555", "5\u2666 5\u2663 5\u2665 5\u2660 (bomb)"},
        {"5555 6 7 8", "5\u2666 5\u2663 5\u2665 5\u2660 6\u2666 7\u2666 8\u2666 (four with three)"},
        {"J Q K A 2", "J\u2666 Q\u2666 K\u2666 A\u2666 2\u2660 (invalid)"},
    };
    for (const auto& c : cases) EXPECT_EQ(playText(cards::hand(c.hand)), c.text) << c.hand;
}

}  // namespace
