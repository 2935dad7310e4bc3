/*
 * Checks the shop's row texts, icons and prices as ShopRows works them out from a login record,
 * without a scene or a server. The record comes from levels, and texts are converted from GBK
 * before they are compared with the UTF-8 literals. The ingot-rate and pawn tests cover rounding
 * and the values at the edges.
 */
#include "core/Util.h"
#include "model/LoginRecord.h"
#include "shop/ShopRows.h"

#include <gtest/gtest.h>

namespace {

// Index k belongs to VIP k + 1. Values differ from index to index, bills running from 10 to 18 for
// instance, so a row that reads the wrong level shows up.
_LOGININ_INFO levels(unsigned level) {
    _LOGININ_INFO info;
    info.vip_level = level;
    info.hornprice = 20;
    const unsigned coins[9] = {60000, 100000, 200000, 300000, 500000, 1000000, 2000000, 3000000, 5000000};
    for (int k = 0; k < 9; ++k) {
        info.extra_buy_vip_coin[k] = coins[k];
        info.extra_buy_vip_bill[k] = 10 + static_cast<unsigned>(k);
        info.day_logon_vip[k] = 1000u * static_cast<unsigned>(k + 1);
        info.vip_task_coin[k] = 500u * static_cast<unsigned>(k + 1);
    }
    return info;
}

std::string utf8(const std::string& gbk) { return Util::a2u(gbk); }

// VIP 0 offers every level; VIP 9 turns every level into a coin pack with its bonus days; the
// card-counter and horn rows only switch layouts.
TEST(ShopRows, RowsFollowTheVipLevel) {
    const _LOGININ_INFO none = levels(0);
    for (int i = 0; i < ShopRows::kRowCount; ++i) EXPECT_TRUE(ShopRows::build(i, none).vipOffer) << i;
    const ListInfo vip1 = ShopRows::build(0, none);
    EXPECT_EQ(utf8(vip1.name), "VIP1");
    EXPECT_EQ(utf8(vip1.bonus), "另赠送             金币+10话费券");
    EXPECT_EQ(vip1.coinAmount, "6W");
    EXPECT_EQ(utf8(vip1.loginBonus), "7天(每日登陆奖励1000金币)");
    EXPECT_EQ(utf8(vip1.description),
              "立即获得6W金币和10话费券；每日额外领取1000金币，每天玩10局可获得500金币；典当物品时获得55%的金币收益，升级经验翻倍。");
    EXPECT_EQ(vip1.icon, "newshop/vip1.png");
    // Row 3 is the card counter, so rows 4 to 9 carry the VIP level of their own number: row 6
    // reads index 5 and gives 10 + 5 = 15, row 9 reads index 8 and gives 18.
    EXPECT_EQ(utf8(ShopRows::build(6, none).bonus), "另赠送              金币+15话费券");
    EXPECT_EQ(utf8(ShopRows::build(9, none).bonus), "另赠送                金币+18话费券");
    EXPECT_EQ(utf8(ShopRows::build(10, none).name), "大喇叭20个");

    const _LOGININ_INFO three = levels(3);
    // Row 2 stands for VIP 3 and row 4 for VIP 4, so level 3 falls between them.
    EXPECT_FALSE(ShopRows::build(2, three).vipOffer);
    EXPECT_TRUE(ShopRows::build(4, three).vipOffer);
    EXPECT_FALSE(ShopRows::build(3, three).vipOffer);  // card counter: flag up to level 2
    EXPECT_TRUE(ShopRows::build(10, three).vipOffer);   // horn: level 0 or 3 and up
    EXPECT_EQ(utf8(ShopRows::build(0, three).name), "6万金币大礼包");
    EXPECT_EQ(ShopRows::build(1, three).icon, "newshop/coin_1.png");

    const struct {
        int row;
        const char* bonus;
    } nine[] = {{9, "赠送VIP9  7天"}, {8, "赠送VIP9  3天"}, {7, "赠送VIP9  2天"}, {6, "赠送VIP9  1天"}, {5, "赠送VIP9  0天"},
                {0, "赠送VIP9  0天"}};
    for (unsigned level : {9u, 12u}) {  // above 9 is read as 9
        const _LOGININ_INFO info = levels(level);
        for (const auto& c : nine) EXPECT_EQ(utf8(ShopRows::build(c.row, info).bonus), c.bonus) << level << " " << c.row;
        // With position 0 rfind can match only at the start, so a result of 0 means the text
        // begins this way; the rest is not checked.
        EXPECT_EQ(utf8(ShopRows::build(0, info).description).rfind("购买成功，立即赠送10话费券、VIP9特权0天", 0), 0u);
        EXPECT_EQ(utf8(ShopRows::build(9, info).description).rfind("购买成功，立即赠送18话费券、VIP特权7天", 0), 0u);
    }
}

TEST(ShopRows, CoinsPerIngot) {
    EXPECT_EQ(ShopRows::coinsPerIngotText(0.9f), "");
    EXPECT_EQ(utf8(ShopRows::coinsPerIngotText(1.0f)), "1元宝=1W金币");
    // 65000 / 60000 is 1.0833, shown with two decimals. Trailing zeros are dropped, as in 1.5
    // below, and 0.9 gave no text.
    EXPECT_EQ(utf8(ShopRows::coinsPerIngotText(65000.0f / 60000.0f)), "1元宝=1.08W金币");
    EXPECT_EQ(utf8(ShopRows::coinsPerIngotText(1.5f)), "1元宝=1.5W金币");
    _LOGININ_INFO info = levels(0);
    info.extra_buy_vip_coin[0] = 65000;
    EXPECT_FLOAT_EQ(ShopRows::build(0, info).coinsPerIngot, 65000.0f / 60000.0f);
    EXPECT_EQ(ShopRows::build(3, info).coinsPerIngot, 0);
}

TEST(ShopRows, PawnPricesByVipLevel) {
    // The fraction is dropped: 65 percent of 40001 is 26000.65 and gives 26000. Without VIP the
    // price is half, whatever the level. Level 10 has a percentage of 0, so its VIP price is 0
    // too.
    const struct {
        int gift;
        unsigned level;
        bool vip;
        int pawn;
        int percentage;
    } cases[] = {{40001, 3, true, 26000, 65},  {40001, 3, false, 20000, 65}, {40001, 0, true, 20000, 50},
                 {40000, 9, true, 38000, 95},  {40000, 10, true, 0, 0},      {40000, 10, false, 20000, 0},
                 {10000, 1, true, 5500, 55}};
    for (const auto& c : cases) {
        EXPECT_EQ(ShopRows::pawnPrice(c.gift, c.level, c.vip), c.pawn) << c.gift << " " << c.level << " " << c.vip;
        EXPECT_EQ(ShopRows::pawnPercentage(c.level), c.percentage) << c.level;
    }
    EXPECT_EQ(ShopRows::pawnMoneyText(40001), "4.00W");
    EXPECT_EQ(ShopRows::pawnMoneyText(26000), "2.60W");
    // 10000 itself stays in digits, while the larger amounts above turn to W with two decimals.
    EXPECT_EQ(ShopRows::pawnMoneyText(10000), "10000");
}

}  // namespace
