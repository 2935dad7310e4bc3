#include "net/TwoBodyLine.h"

#include "ted.pb.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// "你好" in GBK and in UTF-8.
const std::string kGbk("\xc4\xe3\xba\xc3");
const std::string kUtf8("\xe4\xbd\xa0\xe5\xa5\xbd");

TEST(TwoBodyLineTest, HornFrameParsesAsTheMergeOfItsBodies) {
    Ans_S_HOME_SERVER_COMMON_BROADCAST first;
    Ans_S_HOME_SERVER_COMMON_BROADCAST second;
    TwoBodyLine::hornLine(777, "me:" + kGbk, "me:" + kUtf8, first, second);

    std::string bytes;
    const int firstLength = TwoBodyLine::serialize(first, second, bytes);
    ASSERT_EQ(firstLength, static_cast<int>(first.ByteSizeLong()));
    ASSERT_EQ(bytes.size(), first.ByteSizeLong() + second.ByteSizeLong());
    EXPECT_EQ(bytes.substr(0, firstLength), first.SerializeAsString());

    Ans_S_HOME_SERVER_COMMON_BROADCAST received;
    ASSERT_TRUE(received.ParseFromString(bytes));
    EXPECT_EQ(received.type(), 1u);
    EXPECT_EQ(received.extrend1(), 777u);
    EXPECT_EQ(received.extrend2(), "me:" + kUtf8);
    EXPECT_FALSE(received.has_extrend3());

    // The first body alone is the GBK form.
    Ans_S_HOME_SERVER_COMMON_BROADCAST gbkOnly;
    ASSERT_TRUE(gbkOnly.ParseFromArray(bytes.data(), firstLength));
    EXPECT_EQ(gbkOnly.extrend2(), "me:" + kGbk);
}

TEST(TwoBodyLineTest, ChatSecondBodyWithoutSeatStillSerializes) {
    Ans_S_HOME_SERVER_STALK first;
    Ans_S_HOME_SERVER_STALK second;
    TwoBodyLine::chatLine(2, kGbk, kUtf8, first, second);
    EXPECT_FALSE(second.IsInitialized());  // the seat is required and left out

    std::string bytes;
    const int firstLength = TwoBodyLine::serialize(first, second, bytes);
    ASSERT_GT(firstLength, 0);
    ASSERT_GT(bytes.size(), static_cast<std::size_t>(firstLength));

    Ans_S_HOME_SERVER_STALK received;
    ASSERT_TRUE(received.ParseFromString(bytes));
    EXPECT_EQ(received.view_id(), 2u);
    EXPECT_EQ(received.msg(), kUtf8);
}

TEST(TwoBodyLineTest, BuildingAgainReplacesEarlierContent) {
    Ans_S_HOME_SERVER_COMMON_BROADCAST first;
    Ans_S_HOME_SERVER_COMMON_BROADCAST second;
    second.set_extrend1(5);
    second.set_extrend3("old");
    TwoBodyLine::hornLine(1, kGbk, kUtf8, first, second);
    EXPECT_FALSE(second.has_extrend1());
    EXPECT_FALSE(second.has_extrend3());
    EXPECT_FALSE(second.has_type());
}

}  // namespace
