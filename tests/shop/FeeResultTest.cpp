/*
 * Pushes fee results to the shop and checks what follows: the money on the user record, the alert,
 * a purchase request and the refresh hooks in ShopLinks. A table of successful pushes covers the
 * credit kinds and goods codes. The second fixture covers failed payments, the button on their
 * alert, credits while a table is open, and pushes that must be ignored. Its failure() message
 * also serves as the base for successes, with the result changed.
 */
#include "ShopFixture.h"

#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Layer.h"
#include "shop/ShopLinks.h"
#include "widgets/Alert.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// Tells credit() to leave extension1 unset. Sending 0 instead would mean a coin credit.
constexpr unsigned kNoKind = ~0u;  // extension1 absent

struct FeeCase {
    const char* name;
    int result;
    unsigned kind;  // extension1
    // Sent as extension7. After an ingot credit its number names the goods to buy, so "014" buys
    // 14. "000" and "015" buy nothing, and neither does "001" when the kind is unknown or absent.
    const char* code;
    unsigned firstCharge;  // extension9
    int coinGain;
    int ingotGain;
    const char* text;
    const char* title;
    int goodsBought;  // 0: no purchase follows
};
void PrintTo(const FeeCase& c, std::ostream* os) { *os << c.name; }

// Coins credited: extension2 40000; ingots: extension3 6; vouchers 30, VIP level 2.
const FeeCase kFeeCases[] = {
    {"PlainRecharge", 0, 1, "000", 0, 0, 6, "成功购买6枚元宝", "", 0},
    {"CodeWithoutGoods", 0, 1, "015", 0, 0, 6, "充值成功", "", 0},
    {"CoinPack", 0, 1, "001", 0, 0, 6, "成功购买6枚元宝", "", 1},
    {"Horn", 0, 1, "014", 1, 0, 6, "您是首次充值，恭喜您成功购买6枚元宝", "首充三倍", 14},
    {"Vip1", 0, 1, "022", 0, 0, 6, "成功购买6枚元宝", "", 22},
    {"CoinsFirstCharge", 0, 0, "000", 1, 40000, 0, "您是首次充值，恭喜您本次获取40000金币，另获得30话费券", "首充三倍", 0},
    {"Coins", 0, 0, "000", 0, 40000, 0, "您已成功获取40000金币，另获得30话费券", "", 0},
    {"UnknownKind", 0, 2, "001", 0, 0, 0, "充值成功", "", 0},
    {"NoKind", 0, kNoKind, "001", 0, 0, 0, "充值成功", "", 0},
};

// ShopFixture is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class FeeResultTest : public shoptest::ShopFixture, public ::testing::WithParamInterface<FeeCase> {
protected:
    // Both amounts are in every push, 40000 coins and 6 ingots, so the kind alone must decide
    // which is credited.
    Ans_S_ZJH_SERVER_PUBLIC credit(const FeeCase& c) {
        Ans_S_ZJH_SERVER_PUBLIC push;
        push.set_type(26);
        push.set_result(static_cast<E_QZ_ERROR_CODE>(c.result));
        if (c.kind != kNoKind) push.set_extension1(c.kind);
        push.set_extension2(40000);
        push.set_extension3(6);
        push.set_extension4(30);
        push.set_extension5(2);
        push.set_extension6(20);
        push.set_extension7(c.code);
        push.set_extension8(0);
        push.set_extension9(c.firstCharge);
        return push;
    }
    Alert* newestAlert() { return testsupport::ClientHarness::newestAlertOn(currentScene()); }
};

TEST_P(FeeResultTest, CreditsShowsAndBuys) {
    const FeeCase& c = GetParam();
    fee();
    // Start values differ from the pushed 30 and 2, which separates set, added and untouched:
    // adding would give 129 vouchers.
    record().charge_num = 99;
    record().vip_level = 5;
    const int coins = record().coin;
    const int ingots = record().ingot;
    int hornRefreshes = 0;
    ShopLinks::get().updateRadioHorn = [&] { ++hornRefreshes; };

    ASSERT_TRUE(push(26, credit(c)));
    EXPECT_EQ(record().coin, coins + c.coinGain);
    EXPECT_EQ(record().ingot, ingots + c.ingotGain);
    // Only a coin credit carries vouchers and the VIP level over to the record; an ingot credit or
    // unknown kind leaves both.
    if (c.kind == 0) {
        EXPECT_EQ(record().charge_num, 30u) << "vouchers are set, not added";
        EXPECT_EQ(record().vip_level, 2u);
    } else {
        EXPECT_EQ(record().charge_num, 99u);
        EXPECT_EQ(record().vip_level, 5u);
    }
    Alert* alert = newestAlert();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(Util::a2u(alert->contentText), c.text);
    EXPECT_EQ(Util::a2u(alert->titleText), c.title);
    EXPECT_EQ(alert->buttonMode, 0);
    EXPECT_EQ(alert->alertDelegate, nullptr);
    // The horn display is refreshed once per push, even when nothing was credited.
    EXPECT_EQ(hornRefreshes, 1);

    // A marker request behind any purchase: once it arrived, the purchases before it are in.
    fee()->SendFeeCommand(ShoppingFeelogic::ShopInfo);
    ASSERT_TRUE(server.waitForSub(405));
    const auto buys = server.framesWithSub(401);
    if (c.goodsBought == 0) {
        EXPECT_TRUE(buys.empty());
    } else {
        ASSERT_EQ(buys.size(), 1u);
        EXPECT_EQ(buys[0].message<Req_S_ZJH_SERVER_BUY>()->goods_id(), c.goodsBought);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FeeResultTest, ::testing::ValuesIn(kFeeCases),
                         [](const ::testing::TestParamInfo<FeeCase>& info) { return std::string(info.param.name); });

class FeeResultScreensTest : public shoptest::ShopFixture {
protected:
    // Kind 1 with 6 ingots, so a success made from this message credits ingots unless the kind is
    // changed too.
    Ans_S_ZJH_SERVER_PUBLIC failure(unsigned payType) {
        Ans_S_ZJH_SERVER_PUBLIC push;
        push.set_type(26);
        push.set_result(E_QZ_FAIL);
        push.set_extension1(1);
        push.set_extension3(6);
        push.set_extension6(payType);
        push.set_extension7("001");
        return push;
    }
    Alert* newestAlert() { return testsupport::ClientHarness::newestAlertOn(currentScene()); }
    // A table layer (tag 1001) on the running scene, with the local player seated.
    engine::Node* seatTable() {
        engine::Layer* table = engine::Layer::create();
        currentScene()->addChild(table, 0, 1001);
        auto* game = gameData::sharedGameData();
        // Empties the seats first, so repeated calls leave one player.
        game->players->removeAllObjects();
        playerInfo* player = playerInfo::create();
        player->coins = 700;
        player->ingots = 4;
        game->players->addObject(player);
        game->ownPlayer = player;
        return table;
    }
    // The game data is shared between tests. ownPlayer points at one of the listed players, so it
    // is cleared together with the list.
    void TearDown() override {
        gameData::sharedGameData()->players->removeAllObjects();
        gameData::sharedGameData()->ownPlayer = nullptr;
        ShopFixture::TearDown();
    }
};

TEST_F(FeeResultScreensTest, FailureAlertOffersOtherChannelsOnlyForSkyPaymentsOnTheLobbyOrTable) {
    struct Case {
        unsigned payType;
        bool lobby;
        bool table;
        const char* text;
        int tag;
        bool delegated;
    };
    // Pay type 24 gets the offer when the lobby or a table is on the scene; without either, or
    // with pay type 20, the plain text appears. Tag 1 with a delegate marks the offer, tag 2 the
    // plain alert.
    const Case cases[] = {
        {24, true, false, "充值失败,请选择其他充值方式", 1, true},
        {24, false, true, "充值失败,请选择其他充值方式", 1, true},
        {24, false, false, "充值失败", 2, false},
        {20, true, false, "充值失败", 2, false},
    };
    fee();
    int fruitRefreshes = 0;
    ShopLinks::get().updateFruitCounter = [&] { ++fruitRefreshes; };
    engine::Node* lobby = sceneLayer(8886);
    ASSERT_NE(lobby, nullptr);
    // Each case takes the lobby layer off the scene. The extra reference keeps it alive until a
    // later case adds it again, and the release at the end balances it.
    lobby->retain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text + std::to_string(c.payType));
        currentScene()->removeChildByTag(8886);
        currentScene()->removeChildByTag(1001);
        if (c.lobby) currentScene()->addChild(lobby, 0, 8886);
        if (c.table) seatTable();
        const int ingots = record().ingot;
        const int before = fruitRefreshes;
        ASSERT_TRUE(push(26, failure(c.payType)));
        Alert* alert = newestAlert();
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(Util::a2u(alert->contentText), c.text);
        EXPECT_EQ(alert->getTag(), c.tag);
        EXPECT_EQ(alert->alertDelegate != nullptr, c.delegated);
        EXPECT_EQ(alert->buttonMode, 2);
        EXPECT_EQ(record().ingot, ingots) << "nothing credited";
        EXPECT_EQ(fruitRefreshes, before + 1);
        // Removed so that the next case cannot pick up this alert as its newest.
        alert->removeFromParent();
    }
    lobby->release();
}

TEST_F(FeeResultScreensTest, SureOnTheFailureAlertOpensTheRechargeHubOnTheTableOrFromTheLobby) {
    engine::Node* embeddedOn = nullptr;
    int hubScenes = 0;
    ShopLinks::get().openEmbeddedRechargeHub = [&](engine::Node* table) { embeddedOn = table; };
    ShopLinks::get().openRechargeHub = [&] { ++hubScenes; };
    fee()->goods_id = "022";
    // The argument matches the alert tags: 2 does nothing, while 1 opens the hub scene, so the
    // count ends at 1.
    fee()->touchInSureButton(2);
    fee()->touchInSureButton(1);
    EXPECT_EQ(hubScenes, 1);
    EXPECT_EQ(fee()->goods_id, "000");

    engine::Node* table = seatTable();
    // With the table layer present the same button opens the hub on that table, and no further hub
    // scene is counted.
    fee()->touchInSureButton(1);
    EXPECT_EQ(embeddedOn, table);
    EXPECT_EQ(hubScenes, 1);
}

TEST_F(FeeResultScreensTest, CreditsAtTheTableReachTheLocalPlayer) {
    fee();
    engine::Node* table = seatTable();
    engine::Node* redrawn = nullptr;
    ShopLinks::get().redrawTableUserMoney = [&](engine::Node* node) { redrawn = node; };
    Ans_S_ZJH_SERVER_PUBLIC coins = failure(20);
    // Turned into a coin credit of 300: the player's 700 becomes 1000, and the redraw hook
    // receives the table layer.
    coins.set_result(E_QZ_SUCCESS);
    coins.set_extension1(0);
    coins.set_extension2(300);
    ASSERT_TRUE(push(26, coins));
    EXPECT_EQ(gameData::sharedGameData()->ownPlayer->coins, 1000);
    EXPECT_EQ(redrawn, table);

    Ans_S_ZJH_SERVER_PUBLIC ingots = failure(20);
    // Kind 1 and 6 ingots are kept from failure(), so the player's 4 becomes 10.
    ingots.set_result(E_QZ_SUCCESS);
    ASSERT_TRUE(push(26, ingots));
    EXPECT_EQ(gameData::sharedGameData()->ownPlayer->ingots, 10);

    // No local player among the seats: the record is credited, nothing else.
    gameData::sharedGameData()->ownPlayer = nullptr;
    const int before = record().ingot;
    ASSERT_TRUE(push(26, ingots));
    EXPECT_EQ(record().ingot, before + 6);
}

TEST_F(FeeResultScreensTest, PushesThatAreNoFeeResultOrCarryNoKnownResultChangeNothing) {
    fee();
    // Seven below the int maximum: a wrongly credited 6 would still fit and show up as 2147483646.
    record().ingot = 2147483640;
    Ans_S_ZJH_SERVER_PUBLIC other = failure(20);
    other.set_type(27);
    other.set_result(E_QZ_SUCCESS);
    ASSERT_TRUE(push(26, other));
    Ans_S_ZJH_SERVER_PUBLIC noResult = failure(20);
    // An unset result reads as the first value, E_QZ_SUCCESS, so the handler has to check presence
    // to ignore this push.
    noResult.clear_result();
    ASSERT_TRUE(push(26, noResult));
    // type 26, result 9999 (no code of the enumeration), kind 1, 6 ingots.
    ASSERT_TRUE(pushRaw(26, std::string("\x08\x1a\x10\x8f\x4e\x18\x01\x28\x06", 9)));
    // The last push was raw because the typed message cannot hold an unlisted result. Its bytes 8F
    // 4E are 15 + 78 * 128 = 9999, which the parser leaves unset, so it ends up like the push
    // without a result.
    EXPECT_EQ(record().ingot, 2147483640);
    EXPECT_TRUE(testsupport::ClientHarness::alertsOn(currentScene()).empty());

    // Sums saturate.
    Ans_S_ZJH_SERVER_PUBLIC big = failure(20);
    big.set_result(E_QZ_SUCCESS);
    // The amount alone exceeds an int, and the sum would be 6147483640; the record must stop at
    // 2147483647 instead of wrapping.
    big.set_extension3(4000000000u);
    ASSERT_TRUE(push(26, big));
    EXPECT_EQ(record().ingot, 2147483647);
}

}  // namespace
