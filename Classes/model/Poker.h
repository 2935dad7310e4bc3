#pragma once

#include <cstdint>
#include <limits>
#include <list>
#include <vector>

// One card. Cards are compared by rank `num`; the suit orders equal ranks and, with the rank,
// identifies a card.
struct _Poker {
    int Suit = 0;           // suit row 0-3; 4 for the jokers
    bool selected = false;  // chosen for the next play
    bool touched = false;   // marked by a press, a sweep or the hint button
    int num = 3;            // rank: 3-13, A 14, 2 15, small joker 16, big joker 17

    _Poker() = default;
    _Poker(int suit, int rank) : Suit(suit), num(rank) {}
    // Decodes a wire byte: high nibble suit, low nibble face (1 ace, 2 two, 3-13; 0x4E/0x4F jokers).
    explicit _Poker(unsigned char cbCardData);

    unsigned char toCBData() const;

    // Same card: same suit and rank; the marks play no part.
    bool operator==(const _Poker& other) const { return Suit == other.Suit && num == other.num; }
};

using PokerList = std::list<_Poker>;

// Hand order: ascending rank, equal ranks from the highest suit row to the lowest.
inline bool pokerPrecedes(const _Poker& a, const _Poker& b) {
    return a.num < b.num || (a.num == b.num && a.Suit > b.Suit);
}

// Stable sort into hand order.
void sortHand(PokerList& cards);

// The 48-card pack (3 to K in four suits, the aces of suits 1-3, the 2 of suit 0), in the order
// suit 0..3, rank 3..A, with suit 0's ace replaced by its 2.
std::vector<_Poker> fullPack();

// Decodes the first `count` wire codes (all of them by default, never more than there are) into a
// list in hand order. A value that is not a byte names no card and is dropped.
template <class Codes>
PokerList cardsFromWire(const Codes& codes, std::uint64_t count = std::numeric_limits<std::uint64_t>::max()) {
    PokerList cards;
    for (auto code : codes) {
        if (count-- == 0) break;
        if (static_cast<std::uint64_t>(code) <= 0xFF) cards.emplace_back(static_cast<unsigned char>(code));
    }
    sortHand(cards);
    return cards;
}
