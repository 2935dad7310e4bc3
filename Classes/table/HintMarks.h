#pragma once

// Marks on a hand that the hint engine's files share: free cards of a rank, marking them, saving
// and restoring the marks. Internal to Classes/table.

#include "table/CardSplitter.h"

#include <algorithm>
#include <vector>

namespace hintmarks {

constexpr int kAce = 14;
constexpr int kTwo = 15;

// Every rank beats it.
inline const _Poker kAnyRank(3, 2);

inline int freeCards(const PokerList& hand, int rank) {
    return static_cast<int>(std::count_if(
        hand.begin(), hand.end(), [rank](const _Poker& card) { return card.num == rank && !card.selected; }));
}

// Marks up to `count` free cards of the rank, first in hand order; returns how many.
inline int markUpTo(PokerList& hand, int rank, int count) {
    int marked = 0;
    for (_Poker& card : hand) {
        if (marked == count) break;
        if (card.num == rank && !card.selected) {
            card.selected = true;
            ++marked;
        }
    }
    return marked;
}

// Marks exactly `count` free cards of the rank, or none when there are fewer.
inline bool markFree(PokerList& hand, int rank, int count) {
    if (freeCards(hand, rank) < count) return false;
    markUpTo(hand, rank, count);
    return true;
}

inline void markRun(PokerList& hand, int low, int high, int perRank) {
    for (int rank = low; rank <= high; ++rank) markUpTo(hand, rank, perRank);
}

inline bool anySelected(const PokerList& hand) {
    return std::any_of(hand.begin(), hand.end(), [](const _Poker& card) { return card.selected; });
}

inline void clearSelected(PokerList& hand) {
    for (_Poker& card : hand) card.selected = false;
}

inline std::vector<bool> saveMarks(const PokerList& hand) {
    std::vector<bool> marks;
    marks.reserve(hand.size());
    for (const _Poker& card : hand) marks.push_back(card.selected);
    return marks;
}

inline void restoreMarks(PokerList& hand, const std::vector<bool>& marks) {
    auto mark = marks.begin();
    for (_Poker& card : hand) card.selected = *mark++;
}

// The plane of the hand other than `plane`, from a hand of two or more planes.
inline const _CARDSTYLE& otherPlane(const CardStyles& planes, const _CARDSTYLE& plane) {
    return planes[planes[0].lowNum == plane.lowNum ? 1 : 0];
}

}  // namespace hintmarks
