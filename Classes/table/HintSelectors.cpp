/*
 * Marks cards for a play in a hand that has already been split into groups. A selector walks its
 * candidates in list order, tests rank and free cards, and lets takeCandidate decide whether to
 * stop or go on. The marks are provisional: offer and keepIfLegal put them to acceptsSelection and
 * undo them on a refusal. Cards already marked count as used, so selectors can add to one
 * another's marks. Whole runs go through runAgainstRun, which borrows the shared `groups` to split
 * the desk.
 */
#include "table/HintEngine.h"
#include "table/HintMarks.h"

#include <algorithm>

using namespace hintmarks;

// With hintTarget 3 and hintCount 0, the first two calls while cycling return false and the third
// returns true. Because a call changes hintCount, selectors ask it after their other tests; asked
// earlier, it would count cards that cannot be taken.
bool HintEngine::takeCandidate() {
    if (!hintCycling) return true;
    ++hintCount;
    return hintCount >= hintTarget;
}

// A marking is offered only when it is a legal play; otherwise it is dropped.
bool HintEngine::offer(SeatState& player, bool marked) {
    if (!marked) return false;
    if (acceptsSelection(player)) return true;
    // This clears the whole hand, including marks set before the selector ran; for additions to
    // earlier marks there is keepIfLegal.
    clearSelected(player.hand);
    return false;
}

// Marks added on top of `before` are kept only when they make a legal play; otherwise the hand
// goes back to `before`.
bool HintEngine::keepIfLegal(SeatState& player, const std::vector<bool>& before, bool marked) {
    if (marked && acceptsSelection(player)) return true;
    restoreMarks(player.hand, before);
    return false;
}

bool HintEngine::anyBomb(SeatState& player) {
    return offer(player, bosbSelectRightCard(player, kAnyRank, groups.bombs));
}

// The card taken is written back to `key`, so a further search with the same key goes higher. With
// fromTop only the last card of the hand is considered, and `singles` merely has to be non-empty.
int HintEngine::singleSelectRightCard(SeatState& player, _Poker& key, const CardStyles& singles,
                                      bool fromTop) {
    PokerList& hand = player.hand;
    if (singles.empty() || hand.empty()) return 0;
    if (fromTop) {
        _Poker& top = hand.back();
        if (top.num <= key.num || top.selected || !takeCandidate()) return 0;
        top.selected = true;
        key = top;
        return 1;
    }
    for (const _CARDSTYLE& g : singles) {
        if (g.highNum <= key.num || freeCards(hand, g.highNum) == 0 || !takeCandidate()) continue;
        for (_Poker& card : hand) {
            if (card.num == g.highNum && !card.selected) {
                card.selected = true;
                key = card;
                return 1;
            }
        }
    }
    return 0;
}

int HintEngine::doubleSelectRightCard(SeatState& player, const _Poker& key, const CardStyles& pairs,
                                      int type) {
    const int need = type == 1 ? 1 : 2;
    // The order of the tests matters: a pair is counted only when it has enough free cards, and
    // markFree can then no longer fail.
    auto take = [&](int rank) {
        return rank > key.num && freeCards(player.hand, rank) >= need && takeCandidate() &&
               markFree(player.hand, rank, need);
    };
    // A single is answered first out of a pair of 2s.
    const bool twosFirst = type == 1 && key.num <= kAce;
    if (twosFirst) {
        for (const _CARDSTYLE& g : pairs) {
            if (g.highNum == kTwo && take(kTwo)) return 1;
        }
    }
    for (const _CARDSTYLE& g : pairs) {
        // The 2s were counted above and must not count twice. With pairs of 5, 9 and 2, key 7 and
        // type 1, the cycle gives a 2 first, then a 9.
        if (twosFirst && g.highNum == kTwo) continue;
        if (take(g.highNum)) return 1;
    }
    return 0;
}

// Type 1 takes one card, type 2 takes two, and any other type all three. Some triple must rank
// above the key, but types 1 and 2 may draw on other triples when its own cards are marked.
int HintEngine::threeSelectRightCard(SeatState& player, const _Poker& key, const CardStyles& triples,
                                     int type) {
    PokerList& hand = player.hand;
    for (const _CARDSTYLE& g : triples) {
        const int rank = g.highNum;
        if (rank <= key.num) continue;
        if (type == 1) {
            // One card; out of the first triple with a free card when this one is taken.
            const _CARDSTYLE* from = freeCards(hand, rank) > 0 ? &g : nullptr;
            for (auto t = triples.begin(); !from && t != triples.end(); ++t) {
                if (freeCards(hand, t->highNum) > 0) from = &*t;
            }
            if (!from || !takeCandidate()) continue;
            markUpTo(hand, from->highNum, 1);
            return 1;
        }
        if (type == 2) {
            // Two cards; the first two free cards among the triples when this one has none.
            if (freeCards(hand, rank) >= 2) {
                if (!takeCandidate()) continue;
                markUpTo(hand, rank, 2);
                return 1;
            }
            int available = 0;
            for (const _CARDSTYLE& t : triples) available += freeCards(hand, t.highNum);
            if (available < 2 || !takeCandidate()) continue;
            // With one free 5 and one free 8, `missing` goes from 2 to 1 and then to 0; after that
            // markUpTo marks nothing more.
            int missing = 2;
            for (const _CARDSTYLE& t : triples) missing -= markUpTo(hand, t.highNum, missing);
            return 1;
        }
        if (freeCards(hand, rank) < 3 || !takeCandidate()) continue;
        markUpTo(hand, rank, 3);
        return 1;
    }
    return 0;
}

// All four cards must still be free, so a bomb with a card already marked is passed over.
int HintEngine::bosbSelectRightCard(SeatState& player, const _Poker& key, const CardStyles& bombs) {
    for (const _CARDSTYLE& g : bombs) {
        if (g.highNum > key.num && freeCards(player.hand, g.highNum) == 4 && takeCandidate()) {
            markUpTo(player.hand, g.highNum, 4);
            return 1;
        }
    }
    return 0;
}

int HintEngine::doubleLinkSelectRightCard(SeatState& player, const _Poker& key, const CardStyles& pairRuns,
                                          int type) {
    if (type == 4) return runAgainstRun(player, pairRuns, RunKind::PairRun);
    const int need = type == 1 ? 1 : 2;
    for (const _CARDSTYLE& run : pairRuns) {
        for (int rank = run.lowNum; rank <= run.highNum; ++rank) {
            if (rank > key.num && freeCards(player.hand, rank) >= need && takeCandidate()) {
                markUpTo(player.hand, rank, need);
                return 1;
            }
        }
    }
    return 0;
}

// Type 3 answers with a whole straight, and type 7 takes two neighbouring ranks without looking at
// the key. Other types take one card above the key, with topOnly just from the upper end.
int HintEngine::linkSelectRightCard(SeatState& player, const _Poker& key, const CardStyles& straights,
                                    int type, bool topOnly) {
    PokerList& hand = player.hand;
    if (type == 3) return runAgainstRun(player, straights, RunKind::Straight);
    if (type == 7) {
        // The two lowest ranks of the first straight.
        if (straights.empty()) return 0;
        const int low = straights.front().lowNum;
        if (freeCards(hand, low) == 0 || freeCards(hand, low + 1) == 0 || !takeCandidate()) return 0;
        markUpTo(hand, low, 1);
        markUpTo(hand, low + 1, 1);
        return 1;
    }
    for (const _CARDSTYLE& s : straights) {
        if (topOnly) {
            // The top of a straight that stays one without it, or of the only straight.
            if (s.highNum > key.num && (s.length() > 5 || straights.size() == 1) &&
                freeCards(hand, s.highNum) > 0 && takeCandidate()) {
                markUpTo(hand, s.highNum, 1);
                return 1;
            }
            continue;
        }
        for (int rank = s.lowNum; rank <= s.highNum; ++rank) {
            if (rank > key.num && freeCards(hand, rank) > 0 && takeCandidate()) {
                markUpTo(hand, rank, 1);
                return 1;
            }
        }
    }
    return 0;
}

int HintEngine::planeSelectRightCard(SeatState& player, const _Poker& key, const CardStyles& planes,
                                     int type) {
    PokerList& hand = player.hand;
    if (type >= 8) return runAgainstRun(player, planes, RunKind::Plane);
    const int need = type <= 2 ? type : 3;
    for (const _CARDSTYLE& p : planes) {
        for (int rank = p.lowNum; rank <= p.highNum; ++rank) {
            if (rank <= key.num) continue;
            // Zero stands for no rank found yet.
            int from = freeCards(hand, rank) >= need ? rank : 0;
            if (!from && type <= 2) {
                // The rank as far above the low end of a plane, the planes taken from the first on.
                const int offset = rank - p.lowNum;
                for (auto q = planes.begin(); !from && q != planes.end(); ++q) {
                    // Rank 7 in a plane 6-8 has offset 1, so a plane 10-11 offers its 11; a plane
                    // too short for the offset is skipped.
                    const int other = q->lowNum + offset;
                    if (other <= q->highNum && freeCards(hand, other) >= need) from = other;
                }
            }
            if (!from || !takeCandidate()) continue;
            markUpTo(hand, from, need);
            return 1;
        }
    }
    return 0;
}

// A run (straight, pair run, plane) on the desk answered by a longer or equal run of the hand that
// ends higher. With cycling, the straight and pair-run answers walk the window up the run.
int HintEngine::runAgainstRun(SeatState& player, CardStyles handRuns, RunKind kind) {
    // SplitCards puts the desk's split into `groups`, so the hand's split is set aside. `handRuns`
    // is taken by value for the same reason: it may come from a list inside `groups`.
    CardGroups handGroups = groups;
    SplitCards(deskCards(), kind != RunKind::Straight);
    const CardStyles& deskRuns = kind == RunKind::Straight  ? groups.straights
                                 : kind == RunKind::PairRun ? groups.pairRuns
                                                            : groups.planes;
    if (deskRuns.empty()) {
        groups = std::move(handGroups);
        return 0;
    }
    // `deskRuns` refers into `groups`, so both ends are read before the hand's split is moved
    // back.
    const int dl = deskRuns.front().lowNum;
    const int dh = deskRuns.front().highNum;
    groups = std::move(handGroups);

    const int span = dh - dl;
    const int perRank = kind == RunKind::Straight ? 1 : kind == RunKind::PairRun ? 2 : 3;
    auto markWindow = [&](int low, int shift) {
        // The window has to start above the desk's run even if the hand's run starts lower: with
        // desk 3-7 and hand 3-9, `from` is 4 and 4-8 is marked.
        const int from = std::max(low + shift, dl + 1);
        // Every rank is checked before the first is marked, so a failed window leaves no marks
        // behind.
        for (int rank = from; rank <= from + span; ++rank) {
            if (freeCards(player.hand, rank) < perRank) return 0;
        }
        markRun(player.hand, from, from + span, perRank);
        return 1;
    };
    for (const _CARDSTYLE& run : handRuns) {
        const int l = run.lowNum;
        const int h = run.highNum;
        if (!hintCycling) {
            if (h - l >= span && h > dh) return markWindow(l, 0);
            continue;
        }
        if (kind == RunKind::Plane) {
            if (h - l >= span && h > dh && ++hintCount >= hintTarget) return markWindow(l, 0);
            continue;
        }
        // hintCount doubles as the window's shift. With desk 3-7 and hand 4-10, target 1 marks
        // 4-8, target 2 marks 5-9 and target 3 marks 6-10; one step more would pass the top.
        while (h - hintCount - l >= span && h > dh) {
            ++hintCount;
            if (hintCount >= hintTarget) return markWindow(l, hintCount - 1);
        }
        hintCount = 0;
    }
    return 0;
}
