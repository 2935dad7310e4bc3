#pragma once

#include "table/CardType.h"
#include "model/Poker.h"

// Marks a seat that is not at the table.
constexpr int kNoSeat = -1;

// What the rules need to know of the seat that acts. The table fills one from its seat record.
struct SeatState {
    PokerList& hand;              // the seat's cards in hand order; marks are read and written here
    int pokerNum = 0;             // cards the seat holds
    int viewId = -1;              // seat 0-2
    int nextSeatCards = kNoSeat;  // cards held by the seat that plays next; kNoSeat when it is absent
    bool marksAsTouched = false;  // own seat outside trusteeship: the hint engine's marks end as `touched`
};

// The judgement of a seat's selection against the desk.
struct PlayVerdict {
    int accepted = 0;  // 1 accepted, 0 refused
    PokerList cards;   // the selected cards, hand order
    CARDTYPE type = CT_INVALID;
    int key = 0;
};

// Hand types and the legality of a play against the cards on the desk.
class CardRules {
public:
    // Shape and key rank of `cards` (any order). `key` is written for every type but CT_INVALID.
    // Allocates nothing.
    CARDTYPE JudgeCardsType(const PokerList& cards, int& key) const;

    // The play that now stands on the desk; put into hand order and classified once.
    void setDesk(PokerList cards);
    // The desk is empty: the next play leads.
    void clearDesk();
    const PokerList& deskCards() const { return deskCards_; }
    CARDTYPE deskType() const { return deskType_; }
    int deskKey() const { return deskKey_; }

    // Whether the seat may play its selected cards on the desk. Changes nothing. With nothing
    // selected it refuses and leaves `singleRuleBroken` alone; otherwise `singleRuleBroken` tells
    // that the next seat holds one card and the selection is a single on an empty or single desk.
    // Only the judgement of playCard: the table scene does the rest. After a refusal it lowers the
    // own seat's lifted cards and clears the selection; after an acceptance it applies every step
    // (stand-alone bomb payment, desk, play effects, played counts, the play request, hand layout,
    // card-count label, hint counters).
    PlayVerdict judgePlay(const SeatState& seat, bool& singleRuleBroken) const;

protected:
    // The same judgement for the seat's selected cards, without building the list.
    bool acceptsSelection(const SeatState& seat) const;

private:
    bool judge(int selectedCards, CARDTYPE type, int key, const SeatState& seat,
               bool& singleRuleBroken) const;

    PokerList deskCards_;
    CARDTYPE deskType_ = CT_INVALID;
    int deskKey_ = 0;
};
