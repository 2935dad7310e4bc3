#pragma once

#include "model/Poker.h"

#include <vector>

// The pack of a stand-alone table: the shuffle into dealing order and the development test
// hands that the deal puts in place of two hands.
class StandAloneDeck {
public:
    static constexpr int kCards = 48;
    static constexpr int kHandCards = 16;
    static constexpr int kSwaps = 100;

    // Refills `deck` with the 48-card pack in dealing order: 100 swaps of two different
    // positions; then the first hand takes the four cards of a drawn rank 3-Q and the first 12
    // of the other cards, the second and third hands the next 16 each, and the deck interleaves
    // them (A1 B1 C1 A2 ...). Draws from the seeded 48-bit generator.
    static void shuffle(std::vector<_Poker>& deck);

    // The own hand and the hand of the seat before it after a stand-alone deal. Development
    // hands: they repeat cards of the other hands and the second holds a two the pack lacks.
    static PokerList ownTestHand();
    static PokerList previousSeatTestHand();
};
