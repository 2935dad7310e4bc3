// The rules and the hint engine over random 16-card hands: classification, both splits, the
// answer to each desk type, the lead, the last-hand test, and the hint button (median and worst
// press). Allocations are counted to show that classification allocates nothing.

#include "table/HintEngine.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <new>
#include <random>
#include <string>
#include <vector>

namespace {
// Calls of the replaced operator new anywhere in the program add up here, so a benchmark must read
// the count before and after its loop and use the difference. Relaxed order is enough because only
// the total matters, not its order against other memory accesses.
std::atomic<long> allocations{0};
}  // namespace

// Counting replacements of the global allocation functions (kept out of line so that the
// compiler does not pair a malloc it cannot see with an inlined delete).
[[gnu::noinline]] void* operator new(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    // A request for 0 bytes must still return a non-null pointer, but malloc(0) may return null,
    // which would end in bad_alloc here; asking for 1 byte avoids that.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
// The compiler may choose this sized form for a delete, so it has to be replaced along with the
// plain one: both return memory that came from malloc above.
[[gnu::noinline]] void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

// The name becomes the last part of a benchmark's name, as in "BM_Answer/Pair", and the cards are
// what the engine has to beat.
struct Desk {
    const char* name;
    PokerList cards;
};

// One desk of every type, and the empty desk (a lead).
std::vector<Desk> desks() {
    // Expands {rank, count} pairs into cards. The first card value counts down from 3, so {5, 2}
    // gives (3, 5) and (2, 5), and {8, 4} uses up 3 to 0; a count above 4 would go below 0.
    auto run = [](std::initializer_list<std::pair<int, int>> counts) {
        PokerList cards;
        for (auto [rank, n] : counts) {
            for (int s = 0; s < n; ++s) cards.emplace_back(3 - s, rank);
        }
        sortHand(cards);
        return cards;
    };
    return {
        {"Lead", {}},
        {"Single", run({{9, 1}})},
        {"Pair", run({{5, 2}})},
        {"Straight", run({{3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}})},
        {"PairRun", run({{3, 2}, {4, 2}})},
        {"Triple", run({{7, 3}})},
        {"TripleOne", run({{3, 3}, {4, 1}})},
        {"TripleTwo", run({{3, 3}, {4, 2}})},
        {"Plane", run({{3, 3}, {4, 3}})},
        {"PlaneSingles", run({{3, 3}, {4, 3}, {5, 1}, {6, 1}})},
        {"PlanePairs", run({{3, 3}, {4, 3}, {5, 1}, {6, 1}, {7, 1}, {8, 1}})},
        {"Bomb", run({{8, 4}})},
        {"FourThree", run({{5, 4}, {6, 1}, {7, 1}, {8, 1}})},
    };
}

// Every hand is cut from the front of its own shuffled pack, and a fixed seed gives the same hands
// on every run with the same standard library. With mixedSizes the sizes cycle from 1 to 16: hand
// 0 has 1 card, hand 15 has 16, hand 16 has 1 again.
std::vector<PokerList> hands(std::size_t count, unsigned seed, bool mixedSizes = false) {
    std::mt19937 random(seed);
    std::vector<PokerList> result;
    for (std::size_t i = 0; i < count; ++i) {
        std::vector<_Poker> pack = fullPack();
        std::shuffle(pack.begin(), pack.end(), random);
        const std::size_t size = mixedSizes ? 1 + i % 16 : 16;
        PokerList h(pack.begin(), pack.begin() + static_cast<std::ptrdiff_t>(size));
        sortHand(h);
        result.push_back(std::move(h));
    }
    return result;
}

// The hands are reused, so marks left by an earlier answer have to go before the next one, or they
// would be taken for part of it.
void clearMarks(PokerList& h) {
    for (_Poker& c : h) c.selected = c.touched = false;
}

// Selections as players make them: the leads and answers of the engine, and random subsets.
std::vector<PokerList> selections() {
    std::vector<PokerList> result;
    HintEngine engine;
    std::mt19937 random(99);
    for (PokerList& h : hands(300, 5)) {
        for (const Desk& desk : desks()) {
            engine.setDesk(desk.cards);
            // The choice is read back from h further down, so this relies on the engine marking
            // the cards of h through the seat.
            SeatState seat{h, 16, 0, kNoSeat, false};
            clearMarks(h);
            engine.AISelectPoker(seat, true);
            PokerList chosen;
            for (const _Poker& c : h) {
                if (c.selected) chosen.push_back(c);
            }
            // An empty choice means that the engine marked nothing against this desk, and it is
            // left out. With 13 desks and one random subset per hand, 300 hands give at most 4,200
            // selections.
            if (!chosen.empty()) result.push_back(chosen);
        }
        PokerList subset;
        for (const _Poker& c : h) {
            // Takes about one card in three, some 5 of 16, in hand order. A subset may come out
            // empty and is kept.
            if (random() % 3 == 0) subset.push_back(c);
        }
        result.push_back(subset);
    }
    return result;
}

void BM_JudgeCardsType(benchmark::State& state) {
    const std::vector<PokerList> all = selections();
    CardRules rules;
    std::size_t i = 0;
    // Read after the selections are built, so that their many allocations stay out of the result.
    const long before = allocations.load();
    for (auto _ : state) {
        int key = 0;
        benchmark::DoNotOptimize(rules.JudgeCardsType(all[i], key));
        benchmark::DoNotOptimize(key);
        if (++i == all.size()) i = 0;
    }
    state.counters["allocs/call"] =
        static_cast<double>(allocations.load() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_JudgeCardsType);

void BM_SplitCards(benchmark::State& state) {
    const bool hintMode = state.range(0) != 0;
    const std::vector<PokerList> all = hands(1000, 11);
    CardSplitter splitter;
    std::size_t i = 0;
    for (auto _ : state) {
        splitter.SplitCards(all[i], hintMode);
        benchmark::DoNotOptimize(splitter.groups.singles.data());
        if (++i == all.size()) i = 0;
    }
    state.SetLabel(hintMode ? "hint mode" : "robot mode");
}
BENCHMARK(BM_SplitCards)->Arg(0)->Arg(1);

// One AISelectPoker per iteration against the desk, in the robot (0) or hint (1) mode.
void BM_Answer(benchmark::State& state, PokerList desk) {
    const bool hintMode = state.range(0) != 0;
    std::vector<PokerList> all = hands(1000, 13);
    HintEngine engine;
    engine.setDesk(desk);
    std::size_t i = 0;
    for (auto _ : state) {
        PokerList& h = all[i];
        clearMarks(h);
        SeatState seat{h, 16, 0, kNoSeat, false};
        engine.AISelectPoker(seat, hintMode);
        if (++i == all.size()) i = 0;
    }
}

void BM_IsLastCard(benchmark::State& state, PokerList desk) {
    std::vector<PokerList> all = hands(1000, 17, true);
    HintEngine engine;
    engine.setDesk(desk);
    std::size_t i = 0;
    for (auto _ : state) {
        PokerList& h = all[i];
        // The card count in the seat follows the hand's real size, because these hands hold 1 to
        // 16 cards instead of a fixed 16.
        SeatState seat{h, static_cast<int>(h.size()), 0, kNoSeat, false};
        benchmark::DoNotOptimize(engine.isLastCard(seat));
        if (++i == all.size()) i = 0;
    }
}

// Whole hint cycles over every desk type: every press is timed on its own; the counters give the
// median and the slowest press.
void BM_HintPress(benchmark::State& state) {
    std::vector<PokerList> all = hands(300, 19);
    const std::vector<Desk> allDesks = desks();
    std::vector<double> micros;
    // Room for the longest possible run, 300 hands x 13 desks x 8 presses = 31,200 times, so that
    // the vector does not grow between presses.
    micros.reserve(all.size() * allDesks.size() * 8);
    HintEngine engine;
    for (auto _ : state) {
        // Each iteration starts afresh, so the counters describe the last iteration only; clear()
        // keeps the reserved room.
        micros.clear();
        for (const Desk& desk : allDesks) {
            engine.setDesk(desk.cards);
            for (PokerList& h : all) {
                SeatState own{h, 16, 0, kNoSeat, true};
                // The engine carries its place in the hint cycle from press to press. Without this
                // reset a new hand would go on from where the previous one stopped.
                engine.hintTarget = engine.hintCount = 0;
                for (int press = 0; press < 8; ++press) {
                    clearMarks(h);
                    const auto start = std::chrono::steady_clock::now();
                    const bool found = engine.pressHint(own);
                    const auto end = std::chrono::steady_clock::now();
                    micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
                    // The press that finds nothing is timed and recorded too, then ends the cycle
                    // for this hand. Every hand therefore adds at least one time, and the vector
                    // is never empty below.
                    if (!found) break;
                }
            }
        }
    }
    // The percentiles are picked by index and need sorted times: with 31,200 of them the median is
    // entry 15,600 and p99 entry 30,888.
    std::sort(micros.begin(), micros.end());
    state.counters["presses"] = static_cast<double>(micros.size());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["max_us"] = micros.back();
}
BENCHMARK(BM_HintPress)->Unit(benchmark::kMillisecond)->Iterations(3);

// The variable exists only to run this lambda during static initialization, before main starts the
// benchmarks; it registers one benchmark per desk under a name built at run time.
const bool registered = [] {
    for (const Desk& desk : desks()) {
        benchmark::RegisterBenchmark((std::string("BM_Answer/") + desk.name).c_str(), BM_Answer, desk.cards)
            ->Arg(0)
            ->Arg(1);
    }
    for (const Desk& desk : desks()) {
        if (std::string(desk.name) == "Lead" || std::string(desk.name) == "Pair" ||
            std::string(desk.name) == "Straight") {
            // No Arg is given because BM_IsLastCard does not read state.range, unlike BM_Answer,
            // which needs 0 or 1 for its mode.
            benchmark::RegisterBenchmark((std::string("BM_IsLastCard/") + desk.name).c_str(), BM_IsLastCard,
                                         desk.cards);
        }
    }
    return true;
}();

}  // namespace
