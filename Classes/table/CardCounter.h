#pragma once

#include "model/Poker.h"

#include <array>

namespace engine {
class Node;
}
class NoAd;

// The table's card counter: the cards played this hand per face, and the strip (`NoAd`) that
// shows them once the player opened it. The strip is a child of the table.
class CardCounter {
public:
    const std::array<int, 18>& played() const { return played_; }
    NoAd* panel() const { return panel_; }
    bool shown() const;

    void clear() { played_.fill(0); }
    void count(const PokerList& cards);
    // Played counts from the cards not yet played per face (18 bytes).
    void takeRemaining(const unsigned char* remaining);
    // The strip, if open, shows the counts.
    void refresh();
    // The first time, the strip opens on `table` at height `y` with a hint; after that it hides
    // when shown and shows `counters` when hidden.
    void toggle(engine::Node* table, const std::array<int, 18>& counters, float y);
    void hide();

private:
    std::array<int, 18> played_{};
    NoAd* panel_ = nullptr;
};
