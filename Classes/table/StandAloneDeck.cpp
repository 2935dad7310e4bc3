/*
 * Builds the pack in suit order, mixes it, regroups it into three hands and then weaves these
 * together, so that dealing one card at a time to three seats gives each seat one of the prepared
 * hands. The test hands are fixed lists, sorted before they are returned.
 */
#include "table/StandAloneDeck.h"

#include "engine/Clock.h"

#include <utility>

void StandAloneDeck::shuffle(std::vector<_Poker>& deck) {
    deck.clear();
    for (int suit = 0; suit < 4; ++suit) {
        // Suit 0 gets a 15 in place of its 14, which leaves three 14s and one 15 among the 4 * 12
        // cards.
        for (int num = 3; num <= 14; ++num) deck.emplace_back(suit, suit == 0 && num == 14 ? 15 : num);
    }
    for (int swap = 0; swap < kSwaps; ++swap) {
        const long p = engine::Random::lrand48() % kCards;
        long q = engine::Random::lrand48() % kCards;
        while (q == p) q = engine::Random::lrand48() % kCards;
        std::swap(deck[static_cast<std::size_t>(p)], deck[static_cast<std::size_t>(q)]);
    }
    // Yields 3 to 12, faces that exist in all four suits, as the first hand's four cards require.
    const int bomb = 3 + static_cast<int>(engine::Random::lrand48() % 10);
    std::vector<_Poker> others;
    for (const _Poker& card : deck) {
        if (card.num != bomb) others.push_back(card);
    }
    std::vector<_Poker> hands[3];
    for (int suit = 0; suit < 4; ++suit) hands[0].emplace_back(suit, bomb);
    for (std::size_t i = 0; i < others.size(); ++i) {
        // The 44 other cards split 12 + 16 + 16; with its four equal cards the first hand also
        // reaches kHandCards.
        const std::size_t hand = i < 12 ? 0 : i < 28 ? 1 : 2;
        hands[hand].push_back(others[i]);
    }
    deck.clear();
    for (int i = 0; i < kHandCards; ++i) {
        for (const std::vector<_Poker>& hand : hands) deck.push_back(hand[static_cast<std::size_t>(i)]);
    }
}

PokerList StandAloneDeck::ownTestHand() {
    PokerList hand{{0, 3}, {1, 5}, {3, 7}, {2, 7}, {0, 7}, {1, 8}, {3, 8}, {2, 8}, {0, 8}, {1, 9}, {1, 14}};
    sortHand(hand);
    return hand;
}

PokerList StandAloneDeck::previousSeatTestHand() {
    PokerList hand{{3, 3}, {1, 10}, {3, 10}, {2, 11}, {0, 12}, {3, 15}};
    sortHand(hand);
    return hand;
}
