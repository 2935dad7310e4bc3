/*
 * Checks the arithmetic that brings numbers from the server into the client's fields: saturating
 * sums and differences, conversions that clamp, and an index check that refuses instead of
 * clamping. The first three groups are pure functions and need no fixture. The index check also
 * writes a log line for each refusal, so its test uses the core fixture and reads the log back.
 * Many rows sit on or one step past a type's bound, where a plain cast or sum would wrap.
 */
#include "support/CoreFixture.h"

#include "core/MyLog.h"
#include "core/ServerNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();
constexpr std::uint32_t kUintMax = std::numeric_limits<std::uint32_t>::max();

TEST(ServerNumbers, ABalancePlusAServerCountStopsAtTheFieldsBounds) {
    struct Case {
        std::int32_t balance;
        std::int64_t delta;
        std::int32_t expected;
    };
    const Case cases[] = {
        {1000, 250, 1250},
        {kIntMax - 10, 100, kIntMax},                 // a reward past the top
        {kIntMax, 1, kIntMax},
        {kIntMax, kUintMax, kIntMax},                 // the largest uint32 reward
        {-5, kUintMax, kIntMax},
        {kIntMin + 3, -10, kIntMin},
        {kIntMax, -1, kIntMax - 1},
        {0, std::numeric_limits<std::int64_t>::min(), kIntMin},
        {-1, std::numeric_limits<std::int64_t>::max(), kIntMax},
    };
    for (const Case& c : cases) {
        // Adds the row's numbers to a failure message, which otherwise would not tell which row
        // failed.
        SCOPED_TRACE(testing::Message() << c.balance << " + " << c.delta);
        EXPECT_EQ(ServerNumbers::saturatingAdd(c.balance, c.delta), c.expected);
    }
    // A uint32 delta, as the server sends a reward.
    EXPECT_EQ(ServerNumbers::saturatingAdd(kIntMax - 10, std::uint32_t{100}), kIntMax);
    // The sum 2999999900 is past the top. Turning the delta into an int32 first would make it
    // -1294967296 and push the balance down instead.
    EXPECT_EQ(ServerNumbers::saturatingAdd(std::int32_t{-100}, std::uint32_t{3000000000u}), kIntMax);
}

TEST(ServerNumbers, AnUnsignedCountNeitherWrapsPastTheTopNorBelowZero) {
    struct Case {
        std::uint32_t count;
        std::int64_t delta;
        std::uint32_t expected;
    };
    // The first sum, 4000000000, fits uint32 though not int32; the second, 6000000000, fits
    // neither and stops at 4294967295.
    const Case cases[] = {
        {2000000000u, 2000000000, 4000000000u},
        {4000000000u, 2000000000, kUintMax},
        {kUintMax, 1, kUintMax},
        {5, -10, 0},
        {5, -5, 0},
        {kUintMax, -1, kUintMax - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.count << " + " << c.delta);
        EXPECT_EQ(ServerNumbers::saturatingAdd(c.count, c.delta), c.expected);
    }
    // Plain unsigned subtraction would wrap 3 - 7 round to 4294967292.
    EXPECT_EQ(ServerNumbers::saturatingSub(std::uint32_t{3}, std::uint32_t{7}), 0u);
    EXPECT_EQ(ServerNumbers::saturatingSub(std::uint32_t{7}, std::uint32_t{3}), 4u);
    EXPECT_EQ(ServerNumbers::saturatingSub(kIntMin + 1, std::uint32_t{kUintMax}), kIntMin);
    // Taking away a negative number adds, so a difference can also run past the top.
    EXPECT_EQ(ServerNumbers::saturatingSub(kIntMax - 1, std::int64_t{-5}), kIntMax);
    // A signed balance may go below zero; only the bound of its own type stops it.
    EXPECT_EQ(ServerNumbers::saturatingSub(std::int32_t{10}, std::uint32_t{25}), -15);
}

TEST(ServerNumbers, ConversionsClampIntoTheTargetOrTheGivenRange) {
    struct Case {
        std::int64_t value;
        std::int32_t expected;
    };
    const Case toInt[] = {
        {0, 0}, {-7, -7}, {kIntMax, kIntMax}, {std::int64_t{kIntMax} + 1, kIntMax}, {kUintMax, kIntMax},
        {std::int64_t{kIntMin} - 1, kIntMin}, {std::numeric_limits<std::int64_t>::max(), kIntMax},
    };
    for (const Case& c : toInt) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ServerNumbers::clampedTo<std::int32_t>(c.value), c.expected);
    }
    // A plain cast would turn -1 into 4294967295, the largest count instead of the smallest.
    EXPECT_EQ(ServerNumbers::clampedTo<std::uint32_t>(-1), 0u);
    EXPECT_EQ(ServerNumbers::clampedTo<std::uint32_t>(std::int64_t{1} << 40), kUintMax);
    EXPECT_EQ(ServerNumbers::clampedTo<std::uint64_t>(kIntMin), 0u);
    // A range of its own: seconds of a clock.
    EXPECT_EQ(ServerNumbers::clampedTo<int>(std::uint32_t{2147483648u}, 0, 30), 30);
    EXPECT_EQ(ServerNumbers::clampedTo<int>(std::uint32_t{12}, 0, 30), 12);
    // The given low bound holds for signed input too, so a negative number of seconds becomes 0.
    EXPECT_EQ(ServerNumbers::clampedTo<int>(-3, 0, 30), 0);
}

// Converting a floating value outside the target's range is undefined in C++, so the bounds have
// to be tested before the cast. NaN compares false with every bound and needs a case of its own.
// Values in range lose their fraction towards zero: 12.9 gives 12 and -0.5 gives 0.
TEST(ServerNumbers, FloatingSecondsClampAndNoNumberGivesTheLowBound) {
    struct Case {
        double value;
        std::int32_t expected;
    };
    const Case cases[] = {
        {12.9, 12},
        {-0.5, 0},
        {2147483648.0, kIntMax},
        {4294967295.0, kIntMax},
        {1e300, kIntMax},
        {-1e300, kIntMin},
        {std::numeric_limits<double>::infinity(), kIntMax},
        {-std::numeric_limits<double>::infinity(), kIntMin},
        {std::nan(""), kIntMin},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(ServerNumbers::clampedTo<std::int32_t>(c.value), c.expected);
    }
    // float, as the game state keeps the deal's wait time; 2^31 rounds to the top as a float.
    EXPECT_EQ(ServerNumbers::clampedTo<int>(2147483648.0f), kIntMax);
    // Floats just below 2^32 are 256 apart, so taking 10 away rounds back to 2^32, which is far
    // above the range and gives 30.
    EXPECT_EQ(ServerNumbers::clampedTo<int>(4294967296.0f - 10.0f, 0, 30), 30);
    EXPECT_EQ(ServerNumbers::clampedTo<int>(std::nanf(""), 0, 30), 0);
    // 1e19 is beyond the int64 maximum of about 9.22e18.
    EXPECT_EQ(ServerNumbers::clampedTo<std::int64_t>(1e19), std::numeric_limits<std::int64_t>::max());
}

class CheckedIndex : public coretest::CoreFixture {
protected:
    // Refusals go through MyLog, which buffers, so the log is flushed before the file is read.
    std::string log() const {
        flushLog();
        return readText(writable() + "log.txt");
    }
};

// The value is compared at 64 bits before it is narrowed to int, so a large one cannot wrap into a
// valid or negative index. With no entries even index 0 is refused.
TEST_F(CheckedIndex, InsideTheListPassesOutsideIsRefusedAndLogged) {
    struct Case {
        std::int64_t value;
        int size;
        std::optional<int> expected;
    };
    const Case cases[] = {
        {0, 3, 0},
        {2, 3, 2},
        {3, 3, std::nullopt},
        {-1, 3, std::nullopt},
        {0, 0, std::nullopt},
        {std::int64_t{kIntMax} + 1, 3, std::nullopt},
        {kIntMin, 3, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " of " << c.size);
        EXPECT_EQ(ServerNumbers::checkedIndex(c.value, c.size, "case"), c.expected);
    }
    // A uint32 rank of 2^31 + 1 less one is no negative tier.
    EXPECT_EQ(ServerNumbers::checkedIndex(std::uint32_t{2147483649u} - 1u, 3, "prize tier"), std::nullopt);
    // Unsigned 0 - 1 wraps to 4294967295, so a rank of zero is refused as too large, and the log
    // shows that number and not -1.
    EXPECT_EQ(ServerNumbers::checkedIndex(std::uint32_t{0} - 1u, 3, "prize tier"), std::nullopt);
    // The whole log is compared: five refusals from the table and the two ranks, in call order.
    // The two accepted indexes must leave no line.
    EXPECT_EQ(log(),
              "case index 3 refused, entries: 3\n"
              "case index -1 refused, entries: 3\n"
              "case index 0 refused, entries: 0\n"
              "case index 2147483648 refused, entries: 3\n"
              "case index -2147483648 refused, entries: 3\n"
              "prize tier index 2147483648 refused, entries: 3\n"
              "prize tier index 4294967295 refused, entries: 3\n");
}

}  // namespace
