/*
 * Splits cards into singles, pairs, triples, bombs, runs, planes and rockets, all held in the
 * shared `groups`. Hint mode does it in one pass guided by the shape on the desk. The other mode
 * runs four steps in fixed order, each reworking what the one before left in `groups`. Between
 * steps the groups are flattened to counts per rank and rebuilt in rising order, because the run
 * finders compare neighbours. selectPokerLink uses the second mode to reduce the touched cards to
 * one straight.
 */
#include "table/CardSplitter.h"

#include <array>

namespace {

constexpr int kAce = 14;
constexpr int kTwo = 15;
constexpr int kSmallJoker = 16;
constexpr int kBigJoker = 17;

// Cards (or groups) per rank, indexed by rank 0..17.
using RankCounts = std::array<int, kBigJoker + 1>;

RankCounts countCards(const PokerList& cards) {
    RankCounts counts{};
    for (const _Poker& card : cards) {
        // Ranks outside 3 to 17 are dropped here, so they reach no group.
        if (card.num >= 3 && card.num <= kBigJoker) ++counts[card.num];
    }
    return counts;
}

// Reads highNum only, so it suits groups of a single rank, not runs. Passing one result in as
// `counts` adds two lists up: a triple of 7s counted by 3 and a single 7 counted by 1 give 4.
RankCounts countGroups(const CardStyles& groups, int cardsPerGroup, RankCounts counts = {}) {
    for (const _CARDSTYLE& g : groups) {
        if (g.highNum >= 3 && g.highNum <= kBigJoker) counts[g.highNum] += cardsPerGroup;
    }
    return counts;
}

void addRank(CardStyles& to, int rank) {
    to.emplace_back(rank, rank);
}

// Both jokers make the rocket; a lone joker is a single.
void addJokers(const RankCounts& counts, CardGroups& groups) {
    if (counts[kSmallJoker] > 0 && counts[kBigJoker] > 0) {
        groups.rockets.emplace_back(kBigJoker, kSmallJoker);
    } else if (counts[kSmallJoker] > 0) {
        addRank(groups.singles, kSmallJoker);
    } else if (counts[kBigJoker] > 0) {
        addRank(groups.singles, kBigJoker);
    }
}

// A lone joker counted among the singles goes back once.
void addCountedJoker(const RankCounts& counts, CardStyles& singles) {
    // One branch is enough: addJokers sends a pair of jokers to the rockets, so the singles hold
    // one joker at most.
    if (counts[kSmallJoker] > 0) {
        addRank(singles, kSmallJoker);
    } else if (counts[kBigJoker] > 0) {
        addRank(singles, kBigJoker);
    }
}

// One single group per counted card.
void rebuildSingles(const RankCounts& counts, CardStyles& singles) {
    // Rising ranks with equal ones side by side are what JudeLink relies on.
    for (int rank = 3; rank <= kTwo; ++rank) {
        for (int i = 0; i < counts[rank]; ++i) addRank(singles, rank);
    }
    addCountedJoker(counts, singles);
}

// One group per rank, by how many cards were counted.
void regroup(const RankCounts& counts, CardGroups& groups) {
    for (int rank = 3; rank <= kTwo; ++rank) {
        switch (counts[rank]) {
            case 1: addRank(groups.singles, rank); break;
            case 2: addRank(groups.pairs, rank); break;
            case 3: addRank(groups.triples, rank); break;
            case 4: addRank(groups.bombs, rank); break;
            default: break;
        }
    }
    addCountedJoker(counts, groups.singles);
}

// Expects rising ranks. Pairs of 5, 6, 7 and 9 give one run from 5 to 7; the 9 stays alone.
// Nothing grows past the ace, so 13, 14, 15 gives the run 13 to 14.
void findRuns(const CardStyles& groups, CardStyles& runs) {
    if (groups.size() < 2) return;
    std::size_t start = 0;
    // Goes one past the last group, so a run that reaches the end of the list is closed too.
    for (std::size_t i = 1; i <= groups.size(); ++i) {
        const bool grows =
            i < groups.size() && groups[i].highNum == groups[i - 1].highNum + 1 && groups[i].highNum <= kAce;
        if (grows) continue;
        if (i - start >= 2) runs.emplace_back(groups[i - 1].highNum, groups[start].highNum);
        start = i;
    }
}

}  // namespace

void CardSplitter::JudeFly(const CardStyles& triples, CardStyles& planes) {
    findRuns(triples, planes);
}

void CardSplitter::JudeDoubleLink(const CardStyles& pairs, CardStyles& pairRuns) {
    findRuns(pairs, pairRuns);
}

// Works in three stages: collect straights of at least five ranks, lengthen them with fitting
// singles, then join those that touch. The singles must come in rising order. Outside hint mode a
// straight closes as soon as it has five ranks, so 3 to 11 with a second 7 gives 3-7 and 7-11;
// hint mode would take 3-11 and leave a 7.
void CardSplitter::JudeLink(CardStyles& singles, CardStyles& straights, bool hintMode) {
    // Counts steps between ranks, not cards: four links are five cards.
    constexpr int kStraightLinks = 4;
    auto closeRun = [&](int top, int links) {
        straights.emplace_back(top, top - links);
        DeleteElement(singles);
    };

    // Collect. A group of the rank of the run's last group is stepped over, so a run takes one
    // group of each rank.
    while (singles.size() >= 2) {
        int links = 0;
        std::size_t last = 0;
        bool restart = false;
        // A closed run changes the list, so the scan starts over from the beginning rather than
        // going on with old indices.
        for (std::size_t j = 1; j < singles.size() && !restart; ++j) {
            const int previous = singles[last].highNum;
            const int rank = singles[j].highNum;
            if (rank == previous) continue;
            if (rank == previous + 1 && rank <= kAce) {
                ++links;
                singles[last].used = true;
                singles[j].used = true;
                last = j;
                if (!hintMode && links == kStraightLinks) {
                    closeRun(rank, links);
                    restart = true;
                }
                continue;
            }
            // Reached with enough links in hint mode only, since the other mode has closed the run
            // by then.
            if (links >= kStraightLinks) {
                closeRun(previous, links);
                restart = true;
                continue;
            }
            // The run broke too early: its marks are taken back so that its cards stay available,
            // and a new run starts at j.
            for (_CARDSTYLE& g : singles) g.used = false;
            links = 0;
            last = j;
        }
        if (restart) continue;
        if (links >= kStraightLinks) closeRun(singles[last].highNum, links);
        break;
    }

    // Extend the straights by the singles next to their ends.
    for (_CARDSTYLE& g : singles) g.used = false;
    // Repeats until a pass joins nothing, because a join can make a single fit that was already
    // passed over. With a straight 7-11 and singles 5 and 6, the first pass takes the 6 and the
    // second the 5.
    for (bool changed = true; changed;) {
        changed = false;
        for (std::size_t i = 0; i < singles.size();) {
            const int rank = singles[i].highNum;
            bool joined = false;
            // Keeps 2s and jokers out of straights.
            if (rank <= kAce) {
                for (_CARDSTYLE& s : straights) {
                    if (rank == s.lowNum - 1) {
                        --s.lowNum;
                        joined = true;
                    } else if (rank == s.highNum + 1) {
                        ++s.highNum;
                        joined = true;
                    }
                    if (joined) break;
                }
            }
            if (joined) {
                singles.erase(singles.begin() + static_cast<std::ptrdiff_t>(i));
                changed = true;
            } else {
                ++i;
            }
        }
    }

    // Merge straights that touch.
    for (std::size_t i = 0; i + 1 < straights.size();) {
        if (straights[i + 1].lowNum == straights[i].highNum + 1) {
            straights[i].highNum = straights[i + 1].highNum;
            straights.erase(straights.begin() + static_cast<std::ptrdiff_t>(i + 1));
        } else {
            ++i;
        }
    }
}

void CardSplitter::SplitCards(const PokerList& cards, bool hintMode) {
    if (hintMode) {
        splitForHint(cards);
        return;
    }
    SplitCards_abcd(cards);
    SplitCards_e();
    SplitCards_f();
    SplitCards_ghi();
}

void CardSplitter::splitForHint(const PokerList& cards) {
    const RankCounts counts = countCards(cards);
    groups.clear();
    // An empty desk sets no shape, and ranks are then grouped by their plain count.
    const CARDTYPE shape = deskCards().empty() ? CT_INVALID : deskType();
    for (int rank = 3; rank <= kTwo; ++rank) {
        const int c = counts[rank];
        if (c == 0 || c > 4) continue;
        if (c == 4) {
            addRank(groups.bombs, rank);
        } else if (shape == CT_STRAIGHT) {
            addRank(groups.singles, rank);
        } else if (shape == CT_PAIR_RUN) {
            addRank(c == 1 ? groups.singles : groups.pairs, rank);
        } else {
            addRank(c == 1 ? groups.singles : c == 2 ? groups.pairs : groups.triples, rank);
        }
    }
    addJokers(counts, groups);
    JudeFly(groups.triples, groups.planes);
    JudeDoubleLink(groups.pairs, groups.pairRuns);
    JudeLink(groups.singles, groups.straights, true);
    // Comes after the run finders, because the runs they wrote are the second argument here.
    DeleteElement(groups.pairs, groups.pairRuns);
    DeleteElement(groups.triples, groups.planes);
}

void CardSplitter::SplitCards_abcd(const PokerList& cards) {
    const RankCounts counts = countCards(cards);
    groups.clear();
    for (int rank = 3; rank <= kTwo; ++rank) {
        switch (counts[rank]) {
            // A pair enters as two singles, so that each card can join a straight; SplitCards_f
            // pairs up what is left.
            case 2: addRank(groups.singles, rank); [[fallthrough]];
            case 1: addRank(groups.singles, rank); break;
            case 3: addRank(groups.triples, rank); break;
            case 4: addRank(groups.bombs, rank); break;
            default: break;
        }
    }
    addJokers(counts, groups);
    JudeFly(groups.triples, groups.planes);
    DeleteElement(groups.triples, groups.planes);
}

void CardSplitter::SplitCards_e() {
    RankCounts counts = countGroups(groups.singles, 1);
    groups.singles.clear();
    rebuildSingles(counts, groups.singles);
    JudeLink(groups.singles, groups.straights, false);
    if (groups.triples.empty()) return;

    // Once more with every triple's cards among the singles, so a triple can complete a straight.
    counts = countGroups(groups.singles, 1, countGroups(groups.triples, 3));
    groups.triples.clear();
    groups.singles.clear();
    rebuildSingles(counts, groups.singles);
    JudeLink(groups.singles, groups.straights, false);
}

void CardSplitter::SplitCards_f() {
    const RankCounts counts = countGroups(groups.singles, 1);
    groups.singles.clear();
    // regroup only appends. That works because SplitCards_e leaves no triples behind and no step
    // has made pairs yet.
    regroup(counts, groups);
    JudeDoubleLink(groups.pairs, groups.pairRuns);
    DeleteElement(groups.pairs, groups.pairRuns);

    // Twin straights make a pair run.
    CardStyles& straights = groups.straights;
    // Pairs from 3 to 7 arrive here as two straights 3-7 and leave as one pair run 3-7.
    for (std::size_t i = 0; i < straights.size();) {
        std::size_t twin = i + 1;
        while (twin < straights.size() && (straights[twin].lowNum != straights[i].lowNum ||
                                           straights[twin].highNum != straights[i].highNum)) {
            ++twin;
        }
        if (twin == straights.size()) {
            ++i;
            continue;
        }
        groups.pairRuns.push_back(_CARDSTYLE(straights[i].highNum, straights[i].lowNum));
        // The twin has the higher index and goes first; erasing i before it would shift it. i is
        // not advanced, as another straight may now stand there.
        straights.erase(straights.begin() + static_cast<std::ptrdiff_t>(twin));
        straights.erase(straights.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void CardSplitter::SplitCards_ghi() {
    const RankCounts counts = countGroups(groups.singles, 1, countGroups(groups.pairs, 2));
    // Both lists are cleared before regroup appends to them; the triples and bombs already found
    // stay.
    groups.pairs.clear();
    groups.singles.clear();
    regroup(counts, groups);
}

// Narrows the touched marks to the first straight found among the touched cards, and overwrites
// `groups` on the way. One selected card in the hand ends it at once with nothing changed.
void CardSplitter::selectPokerLink(PokerList& hand) {
    PokerList touchedCards;
    for (const _Poker& card : hand) {
        if (card.selected) return;
        if (card.touched) touchedCards.push_back(card);
    }
    SplitCards(touchedCards, false);
    // Without a straight the marks stay as they are. That includes touched pairs from 3 to 7,
    // which end as a pair run.
    if (groups.straights.empty()) return;

    const _CARDSTYLE straight = groups.straights.front();
    for (_Poker& card : hand) card.touched = false;
    // Marks one card per rank, the first in the hand: touching 3, 4, 5, 5, 6, 7 ends with five
    // marks and a single 5.
    for (int rank = straight.lowNum; rank <= straight.highNum; ++rank) {
        for (_Poker& card : hand) {
            if (card.num == rank) {
                card.touched = true;
                break;
            }
        }
    }
}
