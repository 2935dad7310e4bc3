// Every proposal of the hint engine, played, is accepted by the legality check against the same
// desk: over simulated three-seat games of random deals and over every desk type.

#include "support/CardNotation.h"
#include "table/HintEngine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>
#include <string>

namespace {

// AISelectPoker answers through marks on the hand, so a hand without a selected card means a pass.
bool anySelected(const PokerList& h) {
    return std::any_of(h.begin(), h.end(), [](const _Poker& c) { return c.selected; });
}

// Marks outlast a call. Without this, cards from an earlier proposal would be judged together with
// the next one.
void clearMarks(PokerList& h) {
    for (_Poker& c : h) c.selected = c.touched = false;
}

std::string context(const HintEngine& engine, const PokerList& h, int next) {
    return "desk [" + cards::ranks(engine.deskCards()) + "] hand [" + cards::ranks(h) +
           "] next seat " + std::to_string(next) + " marked [" + cards::marked(h) + "]";
}

// Presses the hint button until the cycle starts again; every lifted play must be legal.
void checkHintCycle(HintEngine& engine, const PokerList& inHand, int next) {
    // Works on a copy, so the caller's hand keeps its marks. The seat refers to this copy: marks
    // set through either one show in the other.
    PokerList h = inHand;
    SeatState own{h, static_cast<int>(h.size()), 0, next, true};
    // Starts at the first hint, whatever an earlier check left in the counters.
    engine.hintTarget = engine.hintCount = 0;
    for (int press = 0; press < 12; ++press) {
        clearMarks(h);
        if (!engine.pressHint(own)) break;
        // A hint lifts cards as touched, while judgePlay looks at selected ones, so the marks are
        // moved across first.
        for (_Poker& c : h) {
            c.selected = c.touched;
            c.touched = false;
        }
        bool broken = false;
        // A fatal assertion in a helper returns from that helper alone, which is why the test
        // bodies ask HasFatalFailure afterwards.
        ASSERT_EQ(engine.judgePlay(own, broken).accepted, 1)
            << "press " << press + 1 << ": " << context(engine, h, next);
    }
    // The loop can end in mid-cycle after twelve presses, so the counters are put back for the
    // next user of the engine.
    engine.hintTarget = engine.hintCount = 0;
}

// Both answer modes, the probe and the last-hand test against the current desk.
void checkProposals(HintEngine& engine, const PokerList& inHand, int next) {
    PokerList h = inHand;
    SeatState seat{h, static_cast<int>(h.size()), 1, next, false};
    bool anyPlay = false;
    for (bool hintMode : {false, true}) {
        clearMarks(h);
        engine.AISelectPoker(seat, hintMode);
        // Passing is allowed in either mode; just a proposal that was made is judged.
        if (!anySelected(h)) continue;
        anyPlay = true;
        bool broken = false;
        ASSERT_EQ(engine.judgePlay(seat, broken).accepted, 1)
            << (hintMode ? "hint: " : "robot: ") << context(engine, h, next);
    }
    clearMarks(h);
    // The probe must agree with the two modes together: it reports a play exactly when at least
    // one of them found one.
    ASSERT_EQ(engine.probeCanPlay(seat), anyPlay) << context(engine, h, next);
    // isLastCard compares shapes and not ranks: a lone 3 counts as going out even against a 9. The
    // whole hand is therefore judged just where some play was found.
    if (anyPlay && engine.isLastCard(seat)) {
        cards::selectAll(h);
        bool broken = false;
        ASSERT_EQ(engine.judgePlay(seat, broken).accepted, 1) << "whole hand: " << context(engine, h, next);
    }
    checkHintCycle(engine, inHand, next);
}

TEST(HintEnginePropertyTest, SimulatedGamesOnlyEverProposeLegalPlays) {
    int plays = 0;
    for (int game = 0; game < 400; ++game) {
        // Every game has its own seed, so game 17 can be repeated alone with seed 1017.
        std::mt19937 random(1000 + game);
        std::vector<_Poker> pack = fullPack();
        std::shuffle(pack.begin(), pack.end(), random);
        std::array<PokerList, 3> hands;
        // Deals 16 cards to each of the three seats; the rest of the pack stays out.
        for (int i = 0; i < 48; ++i) hands[i % 3].push_back(pack[i]);
        for (PokerList& h : hands) sortHand(h);

        HintEngine engine;
        int passes = 0;
        // The first seat rotates with the game number, and the turn limit ends a game that would
        // not finish.
        for (int turn = 0, seatNo = game % 3; turn < 300; ++turn, seatNo = (seatNo + 1) % 3) {
            PokerList& h = hands[seatNo];
            const int next = static_cast<int>(hands[(seatNo + 1) % 3].size());
            checkProposals(engine, h, next);
            if (HasFatalFailure()) return;

            clearMarks(h);
            SeatState seat{h, static_cast<int>(h.size()), seatNo, next, false};
            engine.AISelectPoker(seat, false);
            // The robot mode may pass where the hint mode would play a bomb, so the second mode is
            // tried before the turn counts as a pass.
            if (!anySelected(h)) engine.AISelectPoker(seat, true);
            // A lead must be made.
            if (!anySelected(h) && engine.deskCards().empty()) h.back().selected = true;
            if (!anySelected(h)) {
                // After two passes in a row the turn is back with the seat that played last, and
                // it leads on an empty desk.
                if (++passes == 2) {
                    engine.clearDesk();
                    passes = 0;
                }
                continue;
            }
            bool broken = false;
            const PlayVerdict play = engine.judgePlay(seat, broken);
            ASSERT_EQ(play.accepted, 1) << context(engine, h, next);
            // The verdict must be taken before this, since removing the selected cards also
            // removes the marks it is based on.
            h.remove_if([](const _Poker& c) { return c.selected; });
            engine.acceptPlay(play);
            passes = 0;
            ++plays;
            if (h.empty()) break;
        }
    }
    // Averages ten plays a game, so the test cannot pass on games that hardly got going.
    EXPECT_GT(plays, 4000);
}

TEST(HintEnginePropertyTest, EveryDeskTypeIsAnsweredOnlyWithLegalPlays) {
    const char* desks[] = {
        "",           "9",           "2",          "55",          "AA",
        "3 4 5 6 7",  "8 9 10 J Q",  "3 4 5 6 7 8 9", "33 44",   "55 66 77",
        "777",        "333 4",       "999 K",      "333 44",      "888 3 4",
        "333 444",    "333 444 555", "333 444 5 6", "666 777 3 4", "333 444 5",
        "333 444 5 6 7 8", "333 444 55 66", "333 444 555 9", "333 444 555 666 7 8 9 10",
        "8888",       "SJ BJ",       "5555 6 7 8",
    };
    std::mt19937 random(424242);
    HintEngine engine;
    for (int round = 0; round < 250; ++round) {
        std::vector<_Poker> pack = fullPack();
        std::shuffle(pack.begin(), pack.end(), random);
        // Every fifth round deals a short hand. Over 250 rounds these take all sizes from 1 to 16,
        // which brings in the hands that can go out at once.
        const std::size_t size = round % 5 == 0 ? 1 + round % 16 : 16;
        PokerList h(pack.begin(), pack.begin() + static_cast<std::ptrdiff_t>(size));
        sortHand(h);
        for (const char* desk : desks) {
            engine.setDesk(cards::hand(desk));
            // Covers no known next seat, a next seat on its last card, which changes what is
            // offered, and an ordinary count.
            for (int next : {kNoSeat, 1, 7}) {
                checkProposals(engine, h, next);
                if (HasFatalFailure()) return;
            }
        }
    }
}

}  // namespace
