/*
 * Chooses cards for a seat by marking them in its hand, either to lead on an empty desk or to
 * answer the play lying there. SplitCards first sorts the hand into the shared groups, then
 * candidate selections are tried in a fixed order until offer or keepIfLegal accepts one. Because
 * groups is overwritten by each split, whoever reads it afterwards depends on which hand was split
 * last. Hint presses run the same selection with hintCycling on and a rising hintTarget, while
 * probeCanPlay and isLastCard run it on a copy of the hand. Accepting a play resets the hint
 * counters.
 */
#include "table/HintEngine.h"
#include "table/HintMarks.h"

#include <algorithm>
#include <iterator>

using namespace hintmarks;

// The result is left as marks on the player's hand, and a hand without marks means no play was
// found. hintMode matters just when there is a desk to answer, since lead takes no mode.
void HintEngine::AISelectPoker(SeatState& player, bool hintMode) {
    if (deskCards().empty()) {
        lead(player);
    } else {
        answerDesk(player, hintMode);
    }
    // Moves the choice from selected to touched. Every card's touched flag is overwritten, so
    // marks from an earlier call vanish even when this call chose nothing.
    if (player.marksAsTouched) {
        for (_Poker& card : player.hand) {
            card.touched = card.selected;
            card.selected = false;
        }
    }
}

// Needs a non-empty desk, because front() is read right after the split. The order of steps within
// each desk type is the order of preference, with the bomb last where one is tried.
void HintEngine::answerDesk(SeatState& player, bool hintMode) {
    SplitCards(player.hand, hintMode);
    const _Poker deskCard = deskCards().front();
    // The fold over || runs the steps from left to right and stops at the first one offer accepts,
    // so later steps do not touch the marks. A step's non-zero result is what tells offer that it
    // marked something.
    auto first = [&](auto... steps) { return (offer(player, steps() != 0) || ...); };

    switch (deskType()) {
        case CT_SINGLE: {
            _Poker key = deskCard;
            if (player.nextSeatCards == 1) {
                // The next seat holds one card: only the highest card of the hand may answer.
                groups.clear();
                for (const _Poker& card : player.hand) groups.singles.emplace_back(card.num, card.num);
                offer(player, singleSelectRightCard(player, key, groups.singles, true));
                return;
            }
            if (first([&] { return singleSelectRightCard(player, key, groups.singles, false); },
                      [&] { return doubleSelectRightCard(player, deskCard, groups.pairs, 1); },
                      [&] { return linkSelectRightCard(player, deskCard, groups.straights, 1, true); },
                      [&] { return threeSelectRightCard(player, deskCard, groups.triples, 1); },
                      [&] { return planeSelectRightCard(player, deskCard, groups.planes, 1); },
                      [&] { return linkSelectRightCard(player, deskCard, groups.straights, 1, false); },
                      [&] { return doubleLinkSelectRightCard(player, deskCard, groups.pairRuns, 1); })) {
                return;
            }
            anyBomb(player);
            return;
        }
        case CT_PAIR:
            if (first([&] { return doubleSelectRightCard(player, deskCard, groups.pairs, 2); },
                      [&] { return threeSelectRightCard(player, deskCard, groups.triples, 2); },
                      [&] { return doubleLinkSelectRightCard(player, deskCard, groups.pairRuns, 2); },
                      [&] { return planeSelectRightCard(player, deskCard, groups.planes, 2); })) {
                return;
            }
            anyBomb(player);
            return;
        case CT_STRAIGHT:
            // The search gets kAnyRank rather than a desk card as its key. A bomb is spent on a
            // straight or a pair run in hint mode alone, while singles, pairs and triples fall
            // back to one in both modes.
            if (!offer(player, linkSelectRightCard(player, kAnyRank, groups.straights, 3, false)) &&
                hintMode) {
                anyBomb(player);
            }
            return;
        case CT_PAIR_RUN:
            if (!offer(player, doubleLinkSelectRightCard(player, kAnyRank, groups.pairRuns, 4)) && hintMode) {
                anyBomb(player);
            }
            return;
        case CT_TRIPLE:
            if (first([&] { return threeSelectRightCard(player, deskCard, groups.triples, 5); },
                      [&] { return planeSelectRightCard(player, deskCard, groups.planes, 5); })) {
                return;
            }
            anyBomb(player);
            return;
        case CT_TRIPLE_ONE: answerTripleWithOne(player); return;
        case CT_TRIPLE_TWO: answerTripleWithTwo(player); return;
        case CT_PLANE:
            if (!offer(player, planeSelectRightCard(player, kAnyRank, groups.planes, 8))) anyBomb(player);
            return;
        case CT_PLANE_SINGLES:
        case CT_PLANE_PAIRS: answerPlaneWithWings(player); return;
        case CT_BOMB:
            // The joker pair is never answered.
            if (deskCards().size() > 2) offer(player, bosbSelectRightCard(player, deskCard, groups.bombs));
            return;
        case CT_FOUR_TWO:
        case CT_FOUR_THREE: anyBomb(player); return;
        default: return;
    }
}

// Works in two stages: mark a triple that beats the desk, then add one kicker. The triple alone is
// not passed to offer; legality is tested once a kicker has been added.
void HintEngine::answerTripleWithOne(SeatState& player) {
    PokerList& hand = player.hand;
    // With equal ranks lying together, the second of four cards belongs to the triple wherever the
    // kicker sits: 3 9 9 9 and 9 9 9 J both give 9.
    const _Poker key = *std::next(deskCards().begin());
    bool fromPlane = false;
    if (!threeSelectRightCard(player, key, groups.triples, 6)) {
        if (!planeSelectRightCard(player, key, groups.planes, 6)) {
            anyBomb(player);
            return;
        }
        fromPlane = true;
    }
    // Taken while just the triple is marked. keepIfLegal receives this snapshot with every kicker
    // trial, so it must be saved before the first kicker is marked.
    const std::vector<bool> tripleMarks = saveMarks(hand);
    auto kicker = [&](auto step) { return keepIfLegal(player, tripleMarks, step()); };
    const CardGroups& g = groups;
    if (kicker([&] {
            // The empty test has to come before the index. Just the first single is looked at, and
            // one ranking above the ace is held back rather than spent as a kicker; the pair step
            // below does the same.
            return !g.singles.empty() && g.singles[0].highNum <= kAce &&
                   markFree(hand, g.singles[0].highNum, 1);
        }) ||
        kicker([&] {
            return !g.pairs.empty() && g.pairs[0].highNum <= kAce && markFree(hand, g.pairs[0].highNum, 1);
        }) ||
        kicker([&] { return linkSelectRightCard(player, kAnyRank, g.straights, 1, false) != 0; }) ||
        kicker([&] { return doubleLinkSelectRightCard(player, kAnyRank, g.pairRuns, 1) != 0; }) ||
        kicker([&] {
            // When the main triple came out of triples, a second entry is needed to supply the
            // kicker. When it was cut from a plane, any entry in triples is still spare. The plane
            // step below applies the reverse test.
            return (fromPlane || g.triples.size() >= 2) &&
                   threeSelectRightCard(player, kAnyRank, g.triples, 1) != 0;
        }) ||
        kicker([&] {
            return (!fromPlane || g.planes.size() >= 2) &&
                   planeSelectRightCard(player, kAnyRank, g.planes, 1) != 0;
        })) {
        return;
    }
    // The triple is still marked when all kickers have failed, and it must go before a bomb is
    // marked, or the two would be mixed in one selection.
    clearSelected(hand);
    anyBomb(player);
}

void HintEngine::answerTripleWithTwo(SeatState& player) {
    PokerList& hand = player.hand;
    // The third of five cards lies in the triple in any grouped order: 3 3 9 9 9, 9 9 9 J J and 3
    // 9 9 9 K all give 9.
    const _Poker key = *std::next(deskCards().begin(), 2);
    bool fromPlane = false;
    // Stays kAnyRank when the triple came out of triples, so the plane step for the wings then has
    // no lower bound from the chosen triple.
    _Poker planeKey = kAnyRank;
    if (!threeSelectRightCard(player, key, groups.triples, 7)) {
        if (!planeSelectRightCard(player, key, groups.planes, 7)) {
            anyBomb(player);
            return;
        }
        fromPlane = true;
        // Wings out of a plane come from above the chosen triple.
        planeKey = *std::find_if(hand.begin(), hand.end(), [](const _Poker& card) { return card.selected; });
    }
    const std::vector<bool> tripleMarks = saveMarks(hand);
    auto wings = [&](auto step) { return keepIfLegal(player, tripleMarks, step()); };
    const CardGroups& g = groups;
    if (wings([&] {
            return g.singles.size() >= 2 && markFree(hand, g.singles[0].highNum, 1) &&
                   markFree(hand, g.singles[1].highNum, 1);
        }) ||
        wings([&] { return !g.pairs.empty() && markFree(hand, g.pairs[0].highNum, 2); }) ||
        wings([&] { return doubleLinkSelectRightCard(player, kAnyRank, g.pairRuns, 2) != 0; }) || wings([&] {
            return (fromPlane || g.triples.size() >= 2) &&
                   threeSelectRightCard(player, kAnyRank, g.triples, 2) != 0;
        }) ||
        wings([&] { return planeSelectRightCard(player, planeKey, g.planes, 2) != 0; }) ||
        wings([&] { return linkSelectRightCard(player, kAnyRank, g.straights, 7, false) != 0; })) {
        return;
    }
    clearSelected(hand);
    anyBomb(player);
}

// Finds the desk's plane, marks a higher stretch of the same length in the hand, and lets one of
// the two wing methods complete it. If no plane fits or no wings are accepted, the first bomb is
// offered instead.
void HintEngine::answerPlaneWithWings(SeatState& player) {
    // Splitting the desk cards overwrites groups, so the hand's own groups are set aside and put
    // back on both paths. isLastCard also relies on this, as it reads groups after the selection
    // has run.
    CardGroups handGroups = groups;
    SplitCards(deskCards(), true);
    if (groups.planes.empty()) {
        groups = std::move(handGroups);
        return;
    }
    // A copy is needed, since the next line replaces the vector it comes from.
    const _CARDSTYLE deskPlane = groups.planes.front();
    groups = std::move(handGroups);

    const int n = deskPlane.length();
    // The iterator points into groups.planes and is passed on by reference, so groups must not be
    // refilled until the wings are done.
    const auto chosen = std::find_if(groups.planes.begin(), groups.planes.end(), [&](const _CARDSTYLE& p) {
        return p.length() >= n && p.highNum > deskPlane.highNum;
    });
    auto lowestBomb = [&] {
        clearSelected(player.hand);
        return offer(player, !groups.bombs.empty() && markFree(player.hand, groups.bombs[0].highNum, 4));
    };
    if (chosen == groups.planes.end()) {
        lowestBomb();
        return;
    }
    // Starts as low as possible while still beating the desk. With a desk plane 5-6 and a hand
    // plane 4-8, n is 2 and from is max(4, 6) = 6, so 6-7 is marked. The run stays inside the
    // chosen plane because that plane is long enough and its top is above the desk's.
    const int from = std::max(chosen->lowNum, deskPlane.lowNum + 1);
    markRun(player.hand, from, from + n - 1, 3);
    const bool done = deskType() == CT_PLANE_SINGLES ? planeWingsSingles(player, n, *chosen)
                                                     : planeWingsPairs(player, n, *chosen);
    if (!done) lowestBomb();
}

// Wings of one card per triple for the marked plane; false when no wings make a legal play.
bool HintEngine::planeWingsSingles(SeatState& player, int n, const _CARDSTYLE& plane) {
    PokerList& hand = player.hand;
    const CardGroups& g = groups;
    const std::vector<bool> planeMarks = saveMarks(hand);
    // The steps return nothing and may mark too few cards; keepIfLegal decides whether the
    // finished selection stands.
    auto wings = [&](auto step) {
        step();
        return keepIfLegal(player, planeMarks, true);
    };
    const int singles = static_cast<int>(g.singles.size());
    auto markSingles = [&](int count) {
        for (int i = 0; i < count && i < singles; ++i) markUpTo(hand, g.singles[i].highNum, 1);
    };
    // Every single, then up to `perRank` cards of each of `ranks` until n wing cards.
    auto fillFrom = [&](const std::vector<int>& ranks, int perRank) {
        markSingles(singles);
        int missing = n - singles;
        for (int rank : ranks) {
            if (missing <= 0) break;
            // markUpTo returns how many cards it marked, and the min stops a rank from giving more
            // than is needed. With n = 3 and two singles, missing is 1, so a rank gives one card
            // even if perRank is 2.
            missing -= markUpTo(hand, rank, std::min(perRank, missing));
        }
    };
    auto ranksOf = [](const CardStyles& v, bool topOnly) {
        std::vector<int> ranks;
        for (const _CARDSTYLE& s : v) ranks.push_back(topOnly ? s.highNum : s.lowNum);
        return ranks;
    };

    // With enough singles the result is returned either way, so no other source of wings is tried
    // after a refusal.
    if (singles >= n) return wings([&] { markSingles(n); });
    if (!g.straights.empty() && wings([&] {
            markSingles(singles);
            const _CARDSTYLE& straight = g.straights.front();
            markRun(hand, straight.lowNum, std::min(straight.highNum, straight.lowNum + n - 2 - singles), 1);
        })) {
        return true;
    }
    if (!g.pairs.empty() && wings([&] {
            // One card of each pair first, then the second cards.
            const std::vector<int> ranks = ranksOf(g.pairs, true);
            markSingles(singles);
            int missing = n - singles;
            // Spreads the wings over the pairs before using up any of them. With n = 3, no singles
            // and pairs of 4 and 6, the first round takes a 4 and a 6, and the second round takes
            // the other 4.
            for (int round = 0; round < 2; ++round) {
                for (int rank : ranks) {
                    if (missing > 0) missing -= markUpTo(hand, rank, 1);
                }
            }
        })) {
        return true;
    }
    if (!g.pairRuns.empty() && wings([&] { fillFrom(ranksOf(g.pairRuns, true), 2); })) return true;
    if (g.triples.size() >= 2 && wings([&] { fillFrom(ranksOf(g.triples, true), 2); })) return true;
    if (g.planes.size() >= 2 && wings([&] { fillFrom({otherPlane(g.planes, plane).lowNum}, 2); }))
        return true;
    return false;
}

// Wings of two cards per triple for the marked plane; false when no wings make a legal play (the
// lowest bomb, if any, then stands in for the plane).
bool HintEngine::planeWingsPairs(SeatState& player, int n, const _CARDSTYLE& plane) {
    PokerList& hand = player.hand;
    const CardGroups& g = groups;
    const std::vector<bool> planeMarks = saveMarks(hand);
    auto wings = [&](auto step) {
        step();
        return keepIfLegal(player, planeMarks, true);
    };
    const int singles = static_cast<int>(g.singles.size());
    const int pairs = static_cast<int>(g.pairs.size());
    auto markPairs = [&](int count) {
        for (int i = 0; i < count && i < pairs; ++i) markUpTo(hand, g.pairs[i].highNum, 2);
    };
    // Both cards of every pair, then two cards of each of `ranks` until n wing pairs.
    auto fillFrom = [&](const std::vector<int>& ranks) {
        markPairs(pairs);
        // Counts pairs, not cards, and a rank lowers it just when markFree reports that both cards
        // were marked. With n = 3 and one pair in the hand, two more ranks have to supply a pair
        // each.
        int missing = n - pairs;
        for (int rank : ranks) {
            if (missing <= 0) break;
            if (markFree(hand, rank, 2)) --missing;
        }
    };

    if (singles >= 2 * n) {
        return wings([&] {
            for (int i = 0; i < 2 * n; ++i) markUpTo(hand, g.singles[i].highNum, 1);
        });
    }
    if (pairs >= n) return wings([&] { markPairs(n); });
    if (!g.straights.empty() && wings([&] {
            const _CARDSTYLE& straight = g.straights.front();
            // Takes 2n cards from the bottom of the straight: for n = 2 and a straight 3-7 that is
            // 3 to 6. A shorter straight is cut off at its top, and keepIfLegal then judges what
            // was marked.
            markRun(hand, straight.lowNum, std::min(straight.highNum, straight.lowNum + 2 * n - 1), 1);
        })) {
        return true;
    }
    if ((g.pairRuns.size() > 1 || (!g.pairRuns.empty() && g.pairRuns[0].length() >= n)) && wings([&] {
            std::vector<int> ranks;
            for (const _CARDSTYLE& run : g.pairRuns) {
                // Goes down from the top of each run, so for n = 2 and no loose pairs, a run 5-7
                // gives the 7s and the 6s.
                for (int rank = run.highNum; rank >= run.lowNum; --rank) ranks.push_back(rank);
            }
            fillFrom(ranks);
        })) {
        return true;
    }
    if (g.triples.size() >= 2 && wings([&] {
            std::vector<int> ranks;
            for (const _CARDSTYLE& t : g.triples) ranks.push_back(t.highNum);
            fillFrom(ranks);
        })) {
        return true;
    }
    if (g.planes.size() >= 2) {
        const _CARDSTYLE& other = otherPlane(g.planes, plane);
        if (wings([&] {
                std::vector<int> ranks;
                for (int rank = other.lowNum; rank <= other.highNum; ++rank) ranks.push_back(rank);
                fillFrom(ranks);
            })) {
            return true;
        }
    }
    // Returning false here makes the caller offer the bomb, so the looser filling below is reached
    // just by hands without one.
    if (!g.bombs.empty()) return false;

    // No bomb: the plane with whatever cards the hand can spare, in a hand large enough for it.
    return static_cast<int>(hand.size()) >= 5 * n && wings([&] {
               int missing = 2 * n;
               for (const _CARDSTYLE& s : g.singles) {
                   if (missing > 0) missing -= markUpTo(hand, s.highNum, 1);
               }
               for (const CardStyles* v : {&g.pairs, &g.triples, &g.pairRuns}) {
                   for (const _CARDSTYLE& s : *v) {
                       if (missing > 0) missing -= markUpTo(hand, s.highNum, missing);
                   }
               }
           });
}

// Tries shapes from the largest to the smallest: plane, triple, pair run, straight, then pairs and
// singles, with a bomb as the last resort. The first accepted proposal ends the search.
void HintEngine::lead(SeatState& player) {
    SplitCards(player.hand, false);
    PokerList& hand = player.hand;
    const CardGroups& g = groups;
    const int cards = player.pokerNum;
    // Nothing in this method clears marks between two proposals, so a refused selection must be
    // gone when offer returns, or it would be added to the next one.
    auto propose = [&](auto mark) {
        mark();
        return offer(player, anySelected(hand));
    };
    // Unlike the helpers in the wing methods, this one and markPairs do not check the count
    // against the group's size, so callers must not ask for more than there are.
    auto markSingles = [&](int count) {
        for (int i = 0; i < count; ++i) markUpTo(hand, g.singles[i].highNum, 1);
    };
    auto markPairs = [&](int count) {
        for (int i = 0; i < count; ++i) markUpTo(hand, g.pairs[i].highNum, 2);
    };
    const int singles = static_cast<int>(g.singles.size());
    const int pairs = static_cast<int>(g.pairs.size());

    if (!g.planes.empty()) {
        const _CARDSTYLE plane = g.planes.front();
        const int n = plane.length();
        auto markPlane = [&] { markRun(hand, plane.lowNum, plane.highNum, 3); };
        // Offers the whole hand at once when it is small enough for the plane and its wings, such
        // as up to ten cards for n = 2, or when the plane has four triples. offer decides whether
        // it is a legal play.
        if ((n == 4 || cards <= 5 * n) && propose([&] {
                for (_Poker& card : hand) card.selected = true;
            })) {
            return;
        }
        if (singles >= 2 * n && propose([&] {
                markPlane();
                markSingles(2 * n);
            })) {
            return;
        }
        if (pairs >= n && propose([&] {
                markPlane();
                markPairs(n);
            })) {
            return;
        }
    }
    if (!g.triples.empty()) {
        const int triple = g.triples.front().highNum;
        if (singles > 1 && propose([&] {
                markUpTo(hand, triple, 3);
                markSingles(2);
            })) {
            return;
        }
        // A first pair above the ace is kept back unless seven cards or fewer remain.
        if (pairs > 0 && (g.pairs[0].highNum <= kAce || cards <= 7) && propose([&] {
                markUpTo(hand, triple, 3);
                markPairs(1);
            })) {
            return;
        }
        // A triple with fewer than two wing cards is led just at the end of the hand: three cards
        // go as a bare triple, four as a triple with one single.
        if (cards <= 4 && propose([&] {
                markUpTo(hand, triple, 3);
                markSingles(std::min(singles, 1));
            })) {
            return;
        }
    }
    if (!g.pairRuns.empty() &&
        propose([&] { markRun(hand, g.pairRuns[0].lowNum, g.pairRuns[0].highNum, 2); })) {
        return;
    }
    if (!g.straights.empty() &&
        propose([&] { markRun(hand, g.straights[0].lowNum, g.straights[0].highNum, 1); })) {
        return;
    }
    if (singles > 0 || pairs > 0) {
        if (player.nextSeatCards == 1) {
            // The next seat holds one card: a pair, or else the highest single.
            if (pairs > 0) {
                offer(player, doubleSelectRightCard(player, kAnyRank, g.pairs, 2));
                return;
            }
            if (propose([&] { markUpTo(hand, g.singles.back().highNum, 1); })) return;
        }
        // A single goes before a pair in two cases: the only pair ranks above 13, or there are
        // more than two singles and the first is 13 or lower. With a pair of 6 and singles 4 and
        // 8, neither holds and the pair is led; a third single would make the 4 go first.
        const bool acesOnly = pairs == 1 && g.pairs[0].highNum > 13;
        if (((acesOnly && singles > 0) || (singles > 2 && g.singles[0].highNum <= 13)) &&
            propose([&] { markSingles(1); })) {
            return;
        }
        if (pairs > 0 && propose([&] { markPairs(1); })) return;
        if (singles > 0 && propose([&] { markSingles(1); })) return;
    }
    if (!g.bombs.empty()) propose([&] { markUpTo(hand, g.bombs[0].highNum, 4); });
}

// Each press raises hintTarget and restarts hintCount, then runs hint mode and, if that marks
// nothing, robot mode. When both come up empty the counters return to zero, so the next press
// begins the cycle again, and false is returned.
bool HintEngine::pressHint(SeatState& own) {
    auto marked = [&own] {
        // Both flags are tested because AISelectPoker moves the choice to touched for seats with
        // marksAsTouched set.
        return std::any_of(own.hand.begin(), own.hand.end(),
                           [](const _Poker& card) { return card.touched || card.selected; });
    };
    hintCycling = true;
    ++hintTarget;
    hintCount = 0;
    AISelectPoker(own, true);
    // The count runs on through the robot-mode answers.
    if (!marked()) AISelectPoker(own, false);
    hintCycling = false;
    if (marked()) return true;
    hintTarget = 0;
    hintCount = 0;
    return false;
}

// Tries both modes on a copy, so the seat's own marks stay as they were. The shared groups are
// overwritten all the same.
bool HintEngine::probeCanPlay(const SeatState& seat) {
    PokerList hand = seat.hand;
    clearSelected(hand);
    // The scratch seat works on the local copy, where anySelected then looks. The final false
    // keeps the marks in selected instead of moving them to touched.
    SeatState scratch{hand, seat.pokerNum, seat.viewId, seat.nextSeatCards, false};
    hintCycling = false;
    AISelectPoker(scratch, true);
    if (!anySelected(hand)) AISelectPoker(scratch, false);
    hintCycling = false;
    return anySelected(hand);
}

int HintEngine::isLastCard(const SeatState& player) {
    PokerList hand = player.hand;
    clearSelected(hand);
    SeatState scratch{hand, player.pokerNum, player.viewId, player.nextSeatCards, false};
    // Run here for the groups it leaves behind, which the tests below read. Marks it makes on the
    // copy are not examined.
    AISelectPoker(scratch, false);
    const CardGroups& g = groups;
    const int cards = player.pokerNum;

    bool last = false;
    if (!deskCards().empty()) {
        const bool sameSize = cards == static_cast<int>(deskCards().size());
        // Requires a single group of the desk's kind and a hand of the desk's size, so that no
        // card would be left over after answering.
        auto one = [&](const CardStyles& v) { return v.size() == 1 && sameSize; };
        if (cards == 4 && g.bombs.size() == 1) {
            last = true;
        } else {
            switch (deskType()) {
                case CT_SINGLE: last = cards == 1; break;
                case CT_PAIR: last = one(g.pairs); break;
                case CT_STRAIGHT: last = one(g.straights); break;
                case CT_PAIR_RUN: last = one(g.pairRuns); break;
                case CT_TRIPLE_TWO: last = one(g.triples); break;
                case CT_PLANE_SINGLES:
                case CT_PLANE_PAIRS: last = one(g.planes); break;
                case CT_BOMB: last = one(g.bombs); break;
                default: break;
            }
        }
    } else {
        const bool noSingles = g.singles.empty(), noPairs = g.pairs.empty(), noTriples = g.triples.empty();
        const bool noPairRuns = g.pairRuns.empty(), noPlanes = g.planes.empty(), noBombs = g.bombs.empty();
        const bool onePlane = g.planes.size() == 1 && g.planes[0].length() >= 3;
        const bool loneStraight =
            g.straights.size() == 1 && noSingles && noPairs && noTriples && noPairRuns && noBombs;
        // A coarse filter on hand size and groups; the real test is acceptsSelection at the end.
        // Four cards 3 3 3 7 pass because a triple exists, and are then checked as one play. Hands
        // of more than fifteen cards are not considered.
        switch (cards) {
            case 1: last = true; break;
            case 2: last = !noPairs; break;
            case 3: last = !noTriples; break;
            case 4: last = !noTriples || !g.pairRuns.empty() || !noBombs; break;
            case 5: last = !noTriples || !g.straights.empty(); break;
            case 6:
                last =
                    !noPlanes || (!noPairRuns && noSingles && noPairs) || (!g.straights.empty() && noSingles);
                break;
            case 7: last = !noPlanes || (!g.straights.empty() && noSingles && noPairs); break;
            case 8:
                last = !noPlanes || (!g.straights.empty() && noSingles && noPairs && noTriples) ||
                       (g.pairRuns.size() == 1 && noSingles && noPairs && noBombs);
                break;
            case 9: last = !noPlanes || loneStraight; break;
            case 10: last = (!noPlanes && noBombs) || loneStraight; break;
            case 11:
            case 12: last = onePlane || (loneStraight && noPlanes); break;
            case 13:
            case 14:
            case 15: last = onePlane && noBombs; break;
            default: break;
        }
    }
    if (!last) return 0;
    if (!deskCards().empty()) return 1;  // the probe has already found the hand beats the desk
    // A lead goes out at once only when the whole hand is one legal play.
    for (_Poker& card : hand) card.selected = true;
    return acceptsSelection(scratch) ? 1 : 0;
}

// Restarting the counters belongs with the desk change: positions reached while cycling through
// answers to the old desk mean nothing for the new one, so the next press starts at target 1.
void HintEngine::acceptPlay(const PlayVerdict& play) {
    setDesk(play.cards);
    hintTarget = 0;
    hintCount = 0;
}
