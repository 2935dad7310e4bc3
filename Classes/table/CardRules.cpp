/*
 * Names the shape of a set of cards and decides whether it may be played on the desk. Cards are
 * first tallied per rank, then classify derives a type and a key rank from the tally alone, so
 * their order does not matter. setDesk stores the type and key of the standing play, and judge
 * compares a new selection with them. judgePlay returns the full verdict with the cards, while
 * acceptsSelection runs the same steps for a plain yes or no.
 */
#include "table/CardRules.h"

namespace {

constexpr int kLowRank = 3;
constexpr int kHighRank = 17;
constexpr int kAce = 14;
constexpr int kTwo = 15;

// Cards per rank 3..17 of a card set.
struct Tally {
    // Index 0 is rank 3 and index 14 is rank 17.
    int count[kHighRank - kLowRank + 1] = {};
    int cards = 0;
    bool foreign = false;  // a rank outside 3..17

    void add(const _Poker& card) {
        ++cards;
        // The card still counts in `cards`, but one foreign rank makes classify reject the whole
        // set.
        if (card.num < kLowRank || card.num > kHighRank) {
            foreign = true;
            return;
        }
        ++count[card.num - kLowRank];
    }
    int of(int rank) const { return count[rank - kLowRank]; }
};

// The key of a run is just its highest rank and says nothing of its length. 4-5-6-7-8 must not
// fall to 4-5-6-7-8-9, so judge compares the card counts of these types as well.
bool isRunType(CARDTYPE type) {
    return type == CT_STRAIGHT || type == CT_PAIR_RUN;
}

// Triples and planes with no wings or with single wings may lead only as the seat's last cards: a
// bare triple leads from a hand of three, not from a hand of nine.
bool needsWholeHandToLead(CARDTYPE type) {
    return type == CT_TRIPLE || type == CT_TRIPLE_ONE || type == CT_PLANE || type == CT_PLANE_SINGLES;
}

// Ranks held once, twice, three and four times; the highest of each (-1 when none) and the
// lowest ranks held once and twice.
struct Shape {
    int singleRanks = 0, pairRanks = 0, tripleRanks = 0, fourRanks = 0;
    int topSingle = -1, topPair = -1, topTriple = -1, topFour = -1;
    int lowSingle = -1, lowPair = -1, lowTriple = -1;
};

CARDTYPE classify(const Tally& tally, int& key) {
    const int n = tally.cards;
    if (n == 0 || tally.foreign) return CT_INVALID;

    Shape s;
    // Ranks are visited upwards, so each top value is simply overwritten while each low value is
    // set once, on its first hit.
    for (int rank = kLowRank; rank <= kHighRank; ++rank) {
        switch (tally.of(rank)) {
            case 0: break;
            case 1:
                ++s.singleRanks;
                s.topSingle = rank;
                if (s.lowSingle < 0) s.lowSingle = rank;
                break;
            case 2:
                ++s.pairRanks;
                s.topPair = rank;
                if (s.lowPair < 0) s.lowPair = rank;
                break;
            case 3:
                ++s.tripleRanks;
                s.topTriple = rank;
                if (s.lowTriple < 0) s.lowTriple = rank;
                break;
            case 4:
                ++s.fourRanks;
                s.topFour = rank;
                break;
            default: return CT_INVALID;  // more copies of a rank than a pack holds
        }
    }

    // Every rank twice, consecutive, highest A.
    const bool pairRun = 2 * s.pairRanks == n && s.pairRanks >= 2 && s.topPair <= kAce &&
                         s.topPair - s.lowPair == s.pairRanks - 1;

    switch (n) {
        case 1: key = s.topSingle; return CT_SINGLE;
        case 2:
            if (s.pairRanks == 1) {
                key = s.topPair;
                return CT_PAIR;
            }
            if (tally.of(16) == 1 && tally.of(17) == 1) {
                // Both jokers get key 18, above each rank from 3 to 17, so this bomb beats four 2s
                // with key 15.
                key = 18;
                return CT_BOMB;
            }
            return CT_INVALID;
        case 3:
            if (s.tripleRanks == 1) {
                key = s.topTriple;
                return CT_TRIPLE;
            }
            return CT_INVALID;
        case 4:
            if (s.tripleRanks == 1 && s.singleRanks == 1) {
                key = s.topTriple;
                return CT_TRIPLE_ONE;
            }
            if (s.fourRanks == 1) {
                key = s.topFour;
                return CT_BOMB;
            }
            if (pairRun) {
                key = s.topPair;
                return CT_PAIR_RUN;
            }
            return CT_INVALID;
        default: break;
    }

    // Takes 3-3-3-4-4 as well as 3-3-3-4-5; both have key 3.
    if (s.tripleRanks == 1 && (s.pairRanks == 1 || s.singleRanks == 2) && n == 5) {
        key = s.topTriple;
        return CT_TRIPLE_TWO;
    }
    // One card of each rank, consecutive, highest A.
    if (s.singleRanks == n && s.topSingle <= kAce && s.topSingle - s.lowSingle == n - 1) {
        key = s.topSingle;
        return CT_STRAIGHT;
    }
    // Reached by runs of three or more pairs; two pairs were settled in the switch.
    if (pairRun) {
        key = s.topPair;
        return CT_PAIR_RUN;
    }
    // The triple ranks form a link: two or more, consecutive, no triple of 2s.
    const int t = s.tripleRanks;
    if (t >= 2 && s.topTriple - s.lowTriple == t - 1 && s.topTriple != kTwo) {
        // w counts the cards beside the triples. 333444 with 5 and 6 has t 2 and w 2, which is one
        // single per triple; with 55 and 66 w is 4, which is one pair per triple. 333444555 with a
        // 6 has t 3 and w 1: (1 + 3) / 2 equals t - 1, so it passes as two triples with four wing
        // cards. The order of the tests matters, because the last one would also take the pair
        // wings.
        const int w = n - 3 * t;
        CARDTYPE type = CT_INVALID;
        if (w == 0) {
            type = CT_PLANE;
        } else if (t == s.singleRanks + 2 * s.pairRanks) {
            type = CT_PLANE_SINGLES;
        } else if (w % 2 == 0 && w / 2 == t) {
            type = CT_PLANE_PAIRS;
        } else if (w % 2 == 1 && (w + 3) / 2 == t - 1) {
            type = CT_PLANE_PAIRS;  // an end triple serves as three wing cards
        } else if (n <= 5 * t) {
            type = CT_PLANE_SINGLES;  // short wings
        }
        if (type != CT_INVALID) {
            key = s.topTriple;
            return type;
        }
    }
    // The three other cards may be of any ranks, even a triple.
    if (s.fourRanks == 1 && n == 7) {
        key = s.topFour;
        return CT_FOUR_THREE;
    }
    return CT_INVALID;
}

}  // namespace

CARDTYPE CardRules::JudgeCardsType(const PokerList& cards, int& key) const {
    Tally tally;
    for (const _Poker& card : cards) tally.add(card);
    return classify(tally, key);
}

// Taken by value, so sorting leaves the caller's list alone.
void CardRules::setDesk(PokerList cards) {
    sortHand(cards);
    deskCards_ = std::move(cards);
    if (deskCards_.empty()) {
        deskType_ = CT_INVALID;
        deskKey_ = 0;
        return;
    }
    // JudgeCardsType does not write the key for CT_INVALID; starting at 0 keeps a stale key out of
    // the desk.
    int key = 0;
    deskType_ = JudgeCardsType(deskCards_, key);
    deskKey_ = key;
}

void CardRules::clearDesk() {
    setDesk({});
}

bool CardRules::judge(int selectedCards, CARDTYPE type, int key, const SeatState& seat,
                      bool& singleRuleBroken) const {
    bool accepted = false;
    if (type != CT_INVALID) {
        if (deskCards_.empty()) {
            accepted = !needsWholeHandToLead(type) || selectedCards == seat.pokerNum;
        } else if (type == deskType_) {
            // A bomb on a bomb, like every other answer of the same shape, needs a higher key.
            accepted =
                key > deskKey_ && (!isRunType(type) || selectedCards == static_cast<int>(deskCards_.size()));
        } else {
            // Across shapes only a bomb wins, and its key plays no part. A desk classified as
            // CT_INVALID also ends up here, since no valid type equals it.
            accepted = type == CT_BOMB;
        }
    }
    if (type == CT_SINGLE) {
        // Applies while the next seat is down to one card. The flag is raised on an empty or
        // single desk even if the single is accepted; the refusal is separate and hits a single
        // ranked below the last card of the hand. With another count in the next seat, a single
        // leaves the flag as passed in.
        if (seat.nextSeatCards == 1) {
            if (deskCards_.empty() || deskType_ == CT_SINGLE) singleRuleBroken = true;
            if (!seat.hand.empty() && key < seat.hand.back().num) accepted = false;
        }
    } else {
        singleRuleBroken = false;
    }
    return accepted;
}

PlayVerdict CardRules::judgePlay(const SeatState& seat, bool& singleRuleBroken) const {
    PlayVerdict verdict;
    Tally tally;
    for (const _Poker& card : seat.hand) {
        // List and tally are filled in one pass, so the cards in the verdict are exactly those
        // that get classified.
        if (!card.selected) continue;
        verdict.cards.push_back(card);
        tally.add(card);
    }
    if (verdict.cards.empty()) return verdict;
    sortHand(verdict.cards);
    int key = 0;
    verdict.type = classify(tally, key);
    verdict.key = key;
    verdict.accepted = judge(tally.cards, verdict.type, key, seat, singleRuleBroken) ? 1 : 0;
    return verdict;
}

bool CardRules::acceptsSelection(const SeatState& seat) const {
    Tally tally;
    for (const _Poker& card : seat.hand) {
        if (card.selected) tally.add(card);
    }
    if (tally.cards == 0) return false;
    int key = 0;
    const CARDTYPE type = classify(tally, key);
    // judge needs a flag to write to; its value is dropped here.
    bool broken = false;
    return judge(tally.cards, type, key, seat, broken);
}
