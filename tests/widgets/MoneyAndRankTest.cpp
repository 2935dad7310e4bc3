/*
 * Checks how amounts of money are written out, how values are cut to two decimals, and how a coin
 * count becomes a rank level and a title. The functions are called directly with plain values,
 * without a harness or scene, so the cases do not depend on their order. Most of the inputs sit on
 * either side of a limit, where a changed comparison shows up first.
 */
#include "widgets/Global.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

namespace {

TEST(MoneyText, GroupsDigitsInThrees) {
    // The minus sign must not count as a digit: -123456 becomes -123,456 and not -,123,456.
    // INT_MIN is included because its positive counterpart does not fit an int.
    const std::pair<long long, const char*> cases[] = {
        {0, "0"},           {999, "999"},         {1000, "1,000"},           {12345, "12,345"},
        {1234567, "1,234,567"}, {-123, "-123"},   {-1234, "-1,234"},         {-123456, "-123,456"},
        {INT_MIN, "-2,147,483,648"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(Global::GetMoney(value), text) << value;
    }
}

TEST(MoneyText, ShortFormsInUnitsOfTenThousand) {
    // GetMoney2 switches to the short form at 1,000,000 and getcoinFormat only at 10,000,000,
    // without grouping below that. The rest is cut, not rounded: 123456789 / 10000 = 12345.6789
    // gives 12345W.
    EXPECT_EQ(Global::GetMoney2(999999), "999,999");
    EXPECT_EQ(Global::GetMoney2(1000000), "100W");
    EXPECT_EQ(Global::GetMoney2(123456789), "12345W");
    EXPECT_EQ(NetGameHelp::getcoinFormat(9999999), "9999999");
    EXPECT_EQ(NetGameHelp::getcoinFormat(10000000), "1000W");
    EXPECT_EQ(NetGameHelp::getcoinFormat(-5), "-5");
}

TEST(MoneyText, CarryCutsTowardZeroToTwoDecimals) {
    EXPECT_DOUBLE_EQ(NetGameHelp::carry(1.239), 1.23);
    // -123.9 is cut to -123; rounding down would give -1.24.
    EXPECT_DOUBLE_EQ(NetGameHelp::carry(-1.239), -1.23);
    EXPECT_DOUBLE_EQ(NetGameHelp::carry(0.5), 0.5);
    // Far beyond the int range: still a plain cut, no overflow.
    EXPECT_DOUBLE_EQ(NetGameHelp::carry(1e12 + 0.129), std::trunc((1e12 + 0.129) * 100) / 100);
}

TEST(RankText, LevelsFollowTheThresholds) {
    // The lower limits belong to the higher level, so 5000 is already level 2. The last one does
    // not: exactly 500000000 is still 22, and one coin more makes 23.
    const std::pair<long long, int> cases[] = {
        {-1, 1}, {0, 1}, {4999, 1}, {5000, 2}, {9999, 2}, {10000, 3}, {99999999, 21},
        {100000000, 22}, {500000000, 22}, {500000001, 23}, {LLONG_MAX, 23},
    };
    for (const auto& [coins, level] : cases) {
        EXPECT_EQ(Global::GetUserPosition(coins), level) << coins;
    }
}

TEST(RankText, TitlesOfEveryLevel) {
    EXPECT_EQ(Util::a2u(Global::GetRank(1)), "平民");
    EXPECT_EQ(Util::a2u(Global::GetRank(2)), "体育特长生");
    EXPECT_EQ(Util::a2u(Global::GetRank(22)), "奥运会亚军");
    EXPECT_EQ(Util::a2u(Global::GetRank(23)), "奥运会冠军");
    for (int level = 1; level <= 23; ++level) {
        EXPECT_FALSE(Util::a2u(Global::GetRank(level)).empty()) << level;
    }
    // Levels outside 1 to 23 give an empty title, so a caller can pass a bad level without a prior
    // check.
    EXPECT_EQ(Global::GetRank(0), "");
    EXPECT_EQ(Global::GetRank(24), "");
    EXPECT_EQ(Global::GetRank(-3), "");
}

}  // namespace
