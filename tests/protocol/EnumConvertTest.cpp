/*
 * Turns plain integers into generated protobuf enumerations: a listed number gives its enumerator,
 * an unlisted one gives nothing or the caller's fallback.
 */
#include "net/EnumConvert.h"

#include "ted.pb.h"

#include <gtest/gtest.h>

namespace {

TEST(EnumConvertTest, AcceptsOnlyListedValues) {
    EXPECT_EQ(EnumConvert::from<E_QZ_GOODS_TYPE>(22), QZ_GOODS_VIP1);
    EXPECT_EQ(EnumConvert::from<E_QZ_GOODS_TYPE>(42), QZ_GOODS_FAST_COINS_2W1);
    EXPECT_EQ(EnumConvert::from<E_QZ_ERROR_CODE>(503), E_QZ_ALREADY_LOGIN);
    EXPECT_EQ(EnumConvert::from<QZ_Pay_Type>(100), QZ_Pay_Type_DuanXin);
    EXPECT_EQ(EnumConvert::from<E_GAME_ROOM>(111), ROOM_MAX_NUM);

    // Results of different enumerations share one table as optional<int>; an empty result stays
    // empty when converted.
    struct Refused {
        const char* what;
        std::optional<int> value;
    };
    // The last two rows need a range check before narrowing: cut to 32 bits, (1LL << 32) + 1 would
    // become 1 and -(1LL << 32) + 100 would become 100.
    const Refused refused[] = {
        {"goods code 0 (a plain ingot recharge)", EnumConvert::from<E_QZ_GOODS_TYPE>(0)},
        {"goods past the list", EnumConvert::from<E_QZ_GOODS_TYPE>(43)},
        {"gift gap", EnumConvert::from<QZ_GIFT_TYPE>(7)},
        {"error gap", EnumConvert::from<E_QZ_ERROR_CODE>(505)},
        {"room gap", EnumConvert::from<E_GAME_ROOM>(6)},
        {"negative", EnumConvert::from<e_game_State>(-1)},
        {"wraps to a listed value as int32", EnumConvert::from<E_GAME_ROOM>((1LL << 32) + 1)},
        {"below int32", EnumConvert::from<E_QZ_CMD>(-(1LL << 32) + 100)},
    };
    for (const Refused& r : refused) EXPECT_FALSE(r.value.has_value()) << r.what;
}

TEST(EnumConvertTest, FallbackForUnlistedValues) {
    EXPECT_EQ(EnumConvert::fromOr<QZ_Pay_Type>(99, QZ_Pay_Type_YiDong), QZ_Pay_Type_YiDong);
    // The number 23 is listed, so the fallback is ignored.
    EXPECT_EQ(EnumConvert::fromOr<QZ_Pay_Type>(23, QZ_Pay_Type_YiDong), QZ_Pay_Type_MM);

    // The converted value is safe for the generated setter.
    Req_S_ZJH_SERVER_BUY buy;
    // With 1000 unlisted, the setter receives the fallback, and the field counts as set.
    buy.set_goods_id(EnumConvert::fromOr<E_QZ_GOODS_TYPE>(1000, QZ_GOODS_2W_COINS));
    EXPECT_TRUE(buy.has_goods_id());
    EXPECT_EQ(buy.goods_id(), QZ_GOODS_2W_COINS);
}

}  // namespace
