/*
 * Checks the replaceable sources of time and random numbers that let code run with known values. A
 * scoped override fixes the clock together with its UTC offset, or queues random draws, and ends
 * with its scope. Conversions are checked against dates worked out by hand, the 48-bit generator
 * against the C library's own, and rand() for repeating after the same seed.
 */
#include "engine/Clock.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

// 2014-03-05 09:07:00 at UTC+8
constexpr std::int64_t kMorningInBeijing = 1393981620;
constexpr int kUtcPlus8 = 8 * 3600;

TEST(ClockTest, OverrideFixesNowAndLocalTime) {
    engine::ScopedClockOverride clock({kMorningInBeijing, 999500}, kUtcPlus8);
    EXPECT_EQ(engine::Clock::now().seconds, kMorningInBeijing);
    // The 999500 microseconds are cut, not rounded, to 999 milliseconds.
    EXPECT_EQ(engine::Clock::now().milliseconds(), kMorningInBeijing * 1000 + 999);

    const std::tm local = engine::Clock::localTime();
    EXPECT_EQ(local.tm_year + 1900, 2014);
    EXPECT_EQ(local.tm_mon + 1, 3);
    EXPECT_EQ(local.tm_mday, 5);
    EXPECT_EQ(local.tm_hour, 9);
    EXPECT_EQ(local.tm_min, 7);
    EXPECT_EQ(engine::Clock::formatTime("%Y-%m-%d  %H::%M::%S"), "2014-03-05  09::07::00");

    // 999500 + 600 = 1000100 microseconds, so one second carries over and 100 microseconds remain.
    clock.advance(std::chrono::microseconds(600));  // crosses into the next second
    EXPECT_EQ(engine::Clock::now().seconds, kMorningInBeijing + 1);
    EXPECT_EQ(engine::Clock::now().microseconds, 100);
    clock.set({kMorningInBeijing + 86400, 0});
    EXPECT_EQ(engine::Clock::localTime().tm_mday, 6);
}

TEST(ClockTest, LocalTimeConvertsBackUnderOverride) {
    engine::ScopedClockOverride clock({0, 0}, kUtcPlus8);
    std::tm local = engine::Clock::localTime(kMorningInBeijing);
    EXPECT_EQ(engine::Clock::fromLocalTime(local), kMorningInBeijing);
    // March 5 plus 30 is March 35; with 31 days in March that is April 4.
    local.tm_mday += 30;  // normalised into April
    const std::int64_t later = engine::Clock::fromLocalTime(local);
    EXPECT_EQ(later, kMorningInBeijing + 30 * 86400);
    EXPECT_EQ(engine::Clock::formatTime("%m-%d", engine::Clock::localTime(later)), "04-04");
}

TEST(ClockTest, WithoutOverrideFollowsTheSystemClock) {
    const std::int64_t before = static_cast<std::int64_t>(std::time(nullptr));
    const engine::WallTime now = engine::Clock::now();
    EXPECT_GE(now.seconds, before);
    // Five seconds of slack allow for a slow run between the two readings.
    EXPECT_LE(now.seconds, before + 5);
    EXPECT_GE(now.microseconds, 0);
    EXPECT_LT(now.microseconds, 1000000);
}

TEST(RandomTest, FortyEightBitGeneratorFollowsTheStandardRecurrence) {
    for (long seed : {0L, 1L, 1393981620L, -5L}) {
        // The two generators keep separate state, so they must be seeded alike before their draws
        // are compared one by one.
        engine::Random::srand48(seed);
        ::srand48(seed);
        for (int i = 0; i < 100; ++i) ASSERT_EQ(engine::Random::lrand48(), ::lrand48()) << "seed " << seed;
    }
}

TEST(RandomTest, RandRepeatsForASeedAndStaysInRange) {
    engine::Random::srand(42);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(engine::Random::rand());
    engine::Random::srand(42);
    for (int i = 0; i < 50; ++i) {
        const int draw = engine::Random::rand();
        EXPECT_EQ(draw, first[i]);
        EXPECT_GE(draw, 0);
        EXPECT_LE(draw, RAND_MAX);
    }
    engine::Random::srand(43);
    EXPECT_NE(engine::Random::rand(), first[0]);
}

TEST(RandomTest, ScriptedDrawsComeFirstAndSurviveSeeding) {
    engine::Random::srand(7);
    const int unscripted = engine::Random::rand();
    {
        engine::ScopedRandomOverride draws({75, 3});
        engine::Random::srand(static_cast<unsigned>(std::time(nullptr)));  // game code seeds first
        // One queue feeds both rand() and lrand48(): the first draw takes 75 and the second 3, and
        // the seeding just above left the queue untouched.
        EXPECT_EQ(engine::Random::rand() % 100, 75);
        EXPECT_EQ(engine::Random::lrand48(), 3);
        EXPECT_EQ(draws.remaining(), 0u);
        draws.push(11);
        draws.push(12);
        EXPECT_EQ(engine::Random::rand(), 11);
    }
    // Seeding with 7 again is needed because the generator was last seeded from the time, inside
    // the scope.
    engine::Random::srand(7);
    EXPECT_EQ(engine::Random::rand(), unscripted);  // the leftover scripted 12 was dropped
}

}  // namespace
