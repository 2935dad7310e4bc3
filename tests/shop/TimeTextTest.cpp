/*
 * Checks the date texts made from the clock and the numbers read from text. transformtime starts
 * from the given date or, if that has passed or cannot be read, from now, and then adds the days.
 * The two time tests override the clock for their own scope, so their results do not depend on the
 * machine's time or zone.
 */
#include "engine/Clock.h"
#include "shop/PrechargeInfo.h"
#include "shop/ShoppingFeelogic.h"

#include <gtest/gtest.h>

namespace {

// 2014-03-05 09:07:00.123456 at UTC+8.
constexpr engine::WallTime kNow{1394010420 - 8 * 3600, 123456};
constexpr int kUtcPlus8 = 8 * 3600;

TEST(TimeTextTest, CurrentTimeIsLocalFieldsThenEpochMilliseconds) {
    const engine::ScopedClockOverride clock(kNow, kUtcPlus8);
    // The last field is 1394010420 - 28800 = 1393981620 seconds and 123 milliseconds; the
    // remaining 456 microseconds are dropped.
    EXPECT_EQ(ShoppingFeelogic::getCurrentTime(), "2014:3:5:9:7:0:1393981620123");
}

TEST(TimeTextTest, VipDatesAdvanceByDaysFromTheLaterOfTheDateAndNow) {
    const engine::ScopedClockOverride clock(kNow, kUtcPlus8);
    struct Case {
        const char* date;
        int days;
        const char* expected;
    };
    // 36500 days are 100 years of 365 days. The 24 leap days in between make the last case end on
    // 8 March instead of 1 April.
    const Case cases[] = {
        {"2014-4-1 0:0:0", 3, "2014-4-4 0:0:0"},          // still running
        {"2014-03-31 23:59:59", 1, "2014-4-1 23:59:59"},  // month end, leading zeros read
        {"2016-2-28 1:2:3", 1, "2016-2-29 1:2:3"},
        {"2013-1-1 0:0:0", 2, "2014-3-7 9:7:0"},  // passed: from now
        {"2013-1-1 0:0:0", 0, "2014-3-5 9:7:0"},
        {"never", 1, "2014-3-6 9:7:0"},
        {"", 1, "2014-3-6 9:7:0"},
        {"2014-13-1 0:0:0", 1, "2014-3-6 9:7:0"},   // no such month
        {"2014-4-1 25:0:0", 1, "2014-3-6 9:7:0"},   // no such hour
        {"2014-4-1 0:0:0", -3, "2014-3-29 0:0:0"},
        {"2014-4-1 0:0:0", 36500, "2114-3-8 0:0:0"},  // beyond 32-bit seconds
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ShoppingFeelogic::transformtime(c.date, c.days), c.expected) << c.date << " + " << c.days;
    }
}

TEST(TimeTextTest, DecimalTextsReadTheirLeadingNumberClamped) {
    struct Case {
        const char* text;
        int value;
    };
    const Case cases[] = {{"37", 37},   {"  -12x", -12}, {"+5", 5},         {"abc", 0},
                          {"", 0},      {"1.9", 1},      {"99999999999", 2147483647},
                          {"-99999999999", -2147483647 - 1}};
    for (const Case& c : cases) EXPECT_EQ(PrechargeInfo::decimalValue(c.text), c.value) << c.text;
}

}  // namespace
