/*
 * Combines a fixed row table with the player's login record into the shop's display texts, and
 * computes the pawn prices. build first fills what all rows share, then takes one of three ways:
 * the card counter and horn rows, a VIP offer when the row's level is above the player's, or a
 * coin pack otherwise. The functions keep no state, so a changed record needs a new build.
 */
#include "shop/ShopRows.h"

#include "model/LoginRecord.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace ShopRows {

namespace {

// kCardCounterRow and kHornRow name positions in this table (3 and 10), so moving a row means
// changing them too.
constexpr Row kRows[kRowCount] = {
    {1, 6, 0, "022", 22, "shopvip1"},   {2, 10, 0, "023", 23, "shopvip2"},  {3, 20, 1, "024", 24, "shopvip3"},
    {-1, 6, 0, "007", 19, "shopCARD"},  {4, 30, 0, "025", 25, "shopvip4"},  {5, 50, 0, "026", 26, "shopvip5"},
    {6, 100, 2, "027", 27, "shopvip6"}, {7, 200, 0, "028", 28, "shopvip7"}, {8, 300, 0, "029", 29, "shopvip8"},
    {9, 500, 3, "030", 30, "shopvip9"}, {-2, 2, 0, "014", 20, "shopHorn"},
};

constexpr const char* kBlanks38 = "                                      ";

template <class... Args>
std::string format(const char* pattern, Args... args) {
    // A text over 511 bytes is cut. The arguments go to a C variadic call, so their types must
    // match the pattern.
    char text[512];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

std::string coinAmountText(unsigned coins) {
    // The division drops the rest: 9999 stays "9999", 25000 becomes "2W".
    return coins <= 9999 ? format("%u", coins) : format("%uW", coins / 10000);
}

const char* offerBonus(int level) {
    // The patterns differ only in the width of the blank gap, which grows at levels 6 and 7.
    if (level <= 5) return "另赠送             金币+%d话费券";
    if (level == 6) return "另赠送              金币+%d话费券";
    return "另赠送                金币+%d话费券";
}

}  // namespace

// An index out of range gives row 0 instead of reading past the table.
const Row& row(int index) { return kRows[index < 0 || index >= kRowCount ? 0 : index]; }

// Compared while unsigned, so a huge level becomes 9 and not a negative number.
int cappedVip(unsigned level) { return level > kMaxVip ? kMaxVip : static_cast<int>(level); }

int vipmapprice(int current, int rowLevel) {
    // A level 5 player gets 7 days on row 5, then 3, 2 and 1 on rows 4, 3 and 2, and 0 on row 1.
    const int below = current - rowLevel;
    if (below <= 0) return 7;
    if (below <= 3) return 4 - below;
    return 0;
}

std::string coinsPerIngotText(float value) {
    if (value < 1) return "";
    if (value == std::floor(value)) return format("1元宝=%dW金币", static_cast<int>(value));
    // The last of two decimals decides the precision: 1.25 gives 125 % 10 = 5 and prints "1.25",
    // 1.5 gives 0 and prints "1.5".
    const int hundredths = static_cast<int>(value * 100) % 10;
    return hundredths != 0 ? format("1元宝=%.2fW金币", static_cast<double>(value))
                           : format("1元宝=%.1fW金币", static_cast<double>(value));
}

ListInfo build(int index, const _LOGININ_INFO& info) {
    const Row& spec = row(index);
    const int current = cappedVip(info.vip_level);
    ListInfo item;
    item.badge = spec.badge;
    item.goodsKind = item.goodsKind2 = spec.level;
    item.price = format("元宝：%d枚", spec.price);
    // These rows must return before the level is used as an array index, since theirs is negative.
    if (spec.level < 0) {
        const bool counter = spec.level == -1;
        item.vipIndex = 1;
        // At level 0 both rows are offers, at 1 and 2 only the card counter, from 3 on only the
        // horns.
        item.vipOffer = counter ? current <= 2 : (current == 0 || current >= 3);
        item.name = counter ? std::string("记牌器七天") : format("大喇叭%u个", info.hornprice);
        item.loginBonus = kBlanks38;
        item.vouchers = format("%d", 0);
        item.bonus = counter ? "另赠送25000金币" : "全服喊话神器";
        item.description = counter ? "购买成功，立即获得七天的记牌器使用权限，可以记下当前牌局中未出的牌数量"
                                   : "购买成功，立即获得若干数量的喇叭，使用一个喇叭可以全服广播您的喊话一次！";
        item.icon = counter ? "newshop/jpq.png" : "newshop/lb.png";
        return item;
    }
    const int level = spec.level;
    // The record's arrays start at level 1, hence level - 1.
    const unsigned coins = info.extra_buy_vip_coin[level - 1];
    const unsigned vouchers = info.extra_buy_vip_bill[level - 1];
    const unsigned dayCoins = info.day_logon_vip[level - 1];
    const unsigned taskCoins = info.vip_task_coin[level - 1];
    item.vipIndex = level;
    item.vipOffer = level > current;
    item.loginBonus = format("7天(每日登陆奖励%u金币)", dayCoins);
    item.vouchers = format("%u", vouchers);
    item.coinAmount = coinAmountText(coins);
    // 75000 coins for 6 ingots give 75000 / 60000 = 1.25; the double factor avoids an integer
    // division.
    item.coinsPerIngot = static_cast<float>(static_cast<double>(coins) / (spec.price * 10000.0));
    if (item.vipOffer) {
        item.name = format("VIP%d", level);
        item.bonus = format(offerBonus(level), vouchers);
        item.description = format(
            "立即获得%s金币和%u话费券；每日额外领取%u金币，每天玩10局可获得%u金币；典当物品时获得%d%%的金币收益，升级经验翻倍。",
            item.coinAmount.c_str(), vouchers, dayCoins, taskCoins, 50 + 5 * level);
        item.icon = format("newshop/vip%d.png", level);
        return item;
    }
    // The row's level is at most the player's here, so the days run from 7 down to 0. The bonus
    // text names the player's level, not the row's.
    const int days = vipmapprice(current, level);
    item.name = format("%u万金币大礼包", coins / 10000);
    item.bonus = format("赠送VIP%d  %d天", current, days);
    item.description =
        days > 0
            ? format("购买成功，立即赠送%u话费券、VIP特权%d天（额外金币-每天返利%u,游戏奖励-每天游戏10局奖励%u金币，典当特权-兑换话费级别高于普通玩家，图标红名显示，经验翻倍）。",
                     vouchers, days, dayCoins, taskCoins)
            : format("购买成功，立即赠送%u话费券、VIP%d特权0天（额外金币-每天返利%u,游戏奖励-每天游戏10局奖励%u金币，典当特权-兑换话费级别高于普通玩家，图标红名显示，经验翻倍）。",
                     vouchers, current, dayCoins, taskCoins);
    item.icon = level == 1 ? "newshop/coin_0.png" : (level == 2 ? "newshop/coin_1.png" : "newshop/coin_2.png");
    return item;
}

std::string pawnMoneyText(int value) {
    // 10000 prints in full, 12345 as "1.23W".
    return value <= 10000 ? format("%d", value) : format("%0.2fW", value / 10000.0);
}

int pawnPrice(int giftPrice, unsigned vipLevel, bool isVip) {
    const int half = giftPrice / 2;
    if (!isVip || vipLevel == 0) return half;
    if (vipLevel > kMaxVip) return 0;
    // Doubling the half drops an odd coin: a price of 101 counts as 100, which gives 60 at VIP 2
    // and 50 without VIP.
    const float whole = static_cast<float>(half + half);
    return static_cast<int>(static_cast<double>(whole) * (0.5 + 0.05 * vipLevel));
}

int pawnPercentage(unsigned vipLevel) { return vipLevel > kMaxVip ? 0 : 50 + 5 * static_cast<int>(vipLevel); }

}  // namespace ShopRows
