#pragma once

#include <string>

struct _LOGININ_INFO;

// One row of the ingot shop.
struct ListInfo {
    std::string name;
    std::string loginBonus;
    std::string vouchers;  // not displayed
    std::string price;
    std::string bonus;
    std::string coinAmount;
    std::string description;
    std::string unused;
    std::string icon;
    int badge = 0;       // 0 none, 1 recommended, 2 hot, 3 super
    int goodsKind = 0;   // 1..9 VIP level, -1 card counter, -2 horn pack
    int goodsKind2 = 0;  // the same
    int vipIndex = 0;    // the level of a VIP row, 1 for the two others
    bool vipOffer = true;
    float coinsPerIngot = 0;  // in 10,000 coins; 0 for the card counter and horn rows
};

// One gift row of the pawn tab.
struct ListInfoPawn {
    std::string picture;
    int count = 0;
    int pawnPrice = 0;
    int giftPrice = 0;
    int percentage = 0;  // kept, not displayed
};

// The fixed data of the shop rows and the pawn tab, and the texts built from them.
namespace ShopRows {

constexpr int kRowCount = 11;
constexpr int kCardCounterRow = 3;
constexpr int kHornRow = 10;
constexpr int kMaxVip = 9;

struct Row {
    int level;  // VIP level 1-9, -1 card counter, -2 horn pack
    int price;  // ingots
    int badge;
    const char* goodsCode;
    int command;  // ShoppingFeelogic::COMMANDTYPE of the ingot purchase
    const char* event;
};
const Row& row(int index);

// The VIP level capped at 9.
int cappedVip(unsigned level);
// Bonus VIP days of a coin-pack row of level `row` for a player at level `current` (both 1-9).
int vipmapprice(int current, int row);
// Row `index` for a player with this login record.
ListInfo build(int index, const _LOGININ_INFO& info);
// "1元宝=...W金币" for a value of at least 1; empty below.
std::string coinsPerIngotText(float value);
// "%d" up to 10,000, "%0.2fW" above.
std::string pawnMoneyText(int value);
// The pawn price of a gift price at a VIP level and flag.
int pawnPrice(int giftPrice, unsigned vipLevel, bool isVip);
// 50 + 5 x level for levels 0-9, else 0.
int pawnPercentage(unsigned vipLevel);

}  // namespace ShopRows
