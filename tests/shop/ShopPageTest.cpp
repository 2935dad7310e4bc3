/*
 * Drives the running ingot shop against a fake game server and a fake Java host, and checks what a
 * purchase sends, pays, shows and records. A buy button sends a server request when the ingots
 * cover the price; otherwise it asks the host for SMS channels or shows a box that leads to the
 * recharge hub. The shared fee object keeps the chosen goods id across these screens, and the shop
 * takes ingots and VIP level from the login record, so tests that depend on them set the record
 * before openShop.
 */
#include "ShopPageFixture.h"

#include "core/Util.h"
#include "engine/MenuItemSprite.h"
#include "lobby/MainFaceNew.h"
#include "engine/Sprite.h"
#include "shop/ChargeFirst.h"
#include "shop/ShopRows.h"
#include "widgets/Alert.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

namespace {

using shoptest::ShopPageFixture;

class ShopPage : public ShopPageFixture {
protected:
    // An SMS payment leaves the client as a Java call, so the calls recorded by the fake host
    // stand for the payments made.
    std::vector<platform::JavaCall> smsPayments() { return harness.host().callsTo("FeeTypeHuafei"); }
    // A successful answer to a VIP purchase. The ingots drop to 0, which the success message has
    // to repeat, and the level comes from the caller because the rows are rebuilt for it.
    Ans_S_ZJH_SERVER_BUY vipBought(int goods, unsigned level) {
        Ans_S_ZJH_SERVER_BUY answer;
        answer.set_buy_result(E_QZ_SUCCESS);
        answer.set_goods_id(static_cast<E_QZ_GOODS_TYPE>(goods));
        answer.set_current_coins(record().coin + 300000);
        answer.set_current_ingot(0);
        answer.set_value(0);
        answer.set_bill_num(30);
        answer.set_vip_level(level);
        answer.set_is_vip(1);
        answer.set_vip_date("2027-1-5 10:00:00");
        return answer;
    }
};

// The whole purchase of a VIP level for ingots: the shop-info request on opening, the event and
// the exact request of the row's button, the answer's message and the rows rebuilt for the level.
TEST_F(ShopPage, BuyingVip3WithIngotsSendsTheRequestAndRebuildsTheRows) {
    setLevel(0, false);
    // Exactly the price of goods 024, so the purchase goes to the server and no SMS payment may
    // follow.
    record().ingot = 20;
    ASSERT_NE(openShop(0), nullptr);
    ASSERT_TRUE(server.waitForSub(405));
    EXPECT_EQ(server.framesWithSub(405).back().message<Req_S_ZJH_SERVER_SHOPINFO>()->user_id(), 4711);
    EXPECT_EQ(row(0)->expanded(), true);
    EXPECT_EQ(rowChild(row(2), ItemLayer::kMenuTag, ItemLayer::kBuyTag) != nullptr, true);

    // Drops whatever was recorded while the shop opened, so that the single event counted below
    // belongs to the tap.
    platform::Analytics::reset();
    ASSERT_TRUE(harness.tap(rowChild(row(2), ItemLayer::kMenuTag, ItemLayer::kBuyTag)));
    const auto events = platform::Analytics::recordsOf(platform::Analytics::Kind::Event);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "shopvip3");
    EXPECT_EQ(events[0].attributes, (platform::Analytics::Attributes{{"good_id", "024"}, {"good_fee", "20"}}));
    ASSERT_TRUE(server.waitForSub(401));
    const testsupport::ReceivedFrame frame = server.framesWithSub(401).back();
    // The explicit length of 21 is required: the literal begins with a zero byte, and without a
    // length std::string would stop there and hold nothing.
    const std::string expected("\x00\x00\x00\x15\x00\x6A\x01\x91\x00\x31\x00\x01\x00\x00\x00\x00\x08\xE7\x24\x10\x18", 21);
    EXPECT_EQ(frame.header + frame.body, expected);
    EXPECT_TRUE(smsPayments().empty());

    ASSERT_TRUE(push(401, vipBought(24, 3)));
    EXPECT_EQ(alertText(currentScene()), "快速购买vip3成功，剩余0枚元宝");
    // Rows 0 to 2 stand for VIP 1 to 3, all reached now, so they turn from level offers into coin
    // packs. Row 4 still sells VIP 4.
    for (int i : {0, 1, 2}) {
        EXPECT_EQ(NewShopScene::getlistQueue()[static_cast<std::size_t>(i)].vipOffer, false) << i;
        EXPECT_NE(testsupport::labelText(row(i), 37).find("万金币大礼包"), std::string::npos) << i;
    }
    EXPECT_EQ(testsupport::labelText(row(4), 37), "VIP4");
    engine::Node* header = runningPage()->getChildByTag(NewShopScene::kHeaderTag);
    ASSERT_NE(header, nullptr);
    auto* badge = dynamic_cast<engine::Sprite*>(header->getChildByTag(NewShopScene::kBadgeTag));
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->describe(), "rankAndTask/v3.png");
}

// Short of ingots the SMS rows ask the carrier first; the twin answers of each row.
TEST_F(ShopPage, SmsRowsPayTheOfferedPriceOrShowTheNoChannelAlert) {
    setLevel(0, false);
    // With 5 ingots in hand a channel list of 600 is enough for row 0 and is paid as 6 yuan. With
    // none, the same list gives row 1 the alert in the table below.
    record().ingot = 5;
    harness.host().setAnswer("IsHasFeeChanel", "600");
    ASSERT_NE(openShop(0), nullptr);
    ASSERT_TRUE(harness.tap(rowChild(row(0), ItemLayer::kMenuTag, ItemLayer::kBuyTag)));
    ASSERT_EQ(smsPayments().size(), 1u);
    EXPECT_EQ(smsPayments()[0].signature, "(Ljava/lang/String;II)V");
    EXPECT_EQ(smsPayments()[0].args, (platform::JavaArgs{std::string("022"), 6, 4711}));
    EXPECT_EQ(fee()->goods_id, "022");

    // From here nothing is covered by ingots. In the paid cases the list's number is a hundred
    // times the yuan: 1000 pays 10, 600 pays 6 and 200 pays 2. A higher number does not replace
    // the right one, as row 3 pays with 600 but shows the alert for 1000.
    record().ingot = 0;
    const struct {
        int row;
        const char* list;
        const char* code;  // paid, or null for the no-channel alert
        int yuan;
    } cases[] = {
        {0, "1000", "022", 10}, {0, "NULL", nullptr, 0},  {0, "network_failed", nullptr, 0}, {0, "300", nullptr, 0},
        {1, "1000", "023", 10}, {1, "600", nullptr, 0},   {3, "600", "007", 6},  {3, "1000", nullptr, 0},
        {3, "NULL", nullptr, 0}, {10, "200", "014", 2},   {10, "600", nullptr, 0}, {10, "NULL", nullptr, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.row) + " " + c.list);
        // The host keeps its calls, so they are cleared before each case; otherwise the expected
        // count of one would fail at the second payment.
        harness.host().clearCalls();
        harness.host().setAnswer("IsHasFeeChanel", c.list);
        // Alerts of earlier cases may still be on the scene, so a paid case compares with the
        // count before it and not with zero.
        const std::size_t alerts = testsupport::ClientHarness::alertsOn(currentScene()).size();
        runningPage()->buyRow(c.row, row(c.row));
        // The goods are recorded whether the row is paid or refused, since the hub can be opened
        // from the refusal.
        EXPECT_EQ(fee()->goods_id, ShopRows::row(c.row).goodsCode);
        if (c.code) {
            ASSERT_EQ(smsPayments().size(), 1u);
            EXPECT_EQ(smsPayments()[0].args, (platform::JavaArgs{std::string(c.code), c.yuan, 4711}));
            EXPECT_EQ(testsupport::ClientHarness::alertsOn(currentScene()).size(), alerts);
        } else {
            EXPECT_TRUE(smsPayments().empty());
            EXPECT_EQ(alertText(currentScene()), "没有短信通道，请选择其他方式充值!");
        }
    }
    // "进入充值" pushes the hub for the recorded goods.
    Alert* alert = testsupport::ClientHarness::alertsOn(currentScene()).back();
    const std::size_t scenes = engine::Director::getInstance()->getSceneCount();
    alert->ondropButtonCanle(nullptr);
    harness.advanceFrames(2);
    EXPECT_EQ(ChargeFirst::entryType(), 0);
    EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), scenes + 1);
}

// Rows without SMS show the tip box; its button pushes the hub, whose back returns to the shop
// without growing the scene stack.
TEST_F(ShopPage, TipBoxLeadsToTheHubAndBackPopsToTheShop) {
    setLevel(0, false);
    // Row 2 costs 20, so with 7 ingots 13 are missing, and at one yuan an ingot the box must ask
    // for 13 yuan.
    record().ingot = 7;
    ASSERT_NE(openShop(0), nullptr);
    const std::size_t scenes = engine::Director::getInstance()->getSceneCount();
    // The second round would reveal a scene left behind by the first: the count has to rise by one
    // and fall back both times.
    for (int cycle = 0; cycle < 2; ++cycle) {
        runningPage()->buyRow(2, row(2));
        EXPECT_EQ(fee()->goods_id, "024");
        EXPECT_EQ(alertText(currentScene()),
                  "您有7枚元宝，购买该商品还差13枚元宝，一块钱兑换一元宝，请花费13元购买20元大礼包!");
        testsupport::ClientHarness::alertsOn(currentScene()).back()->ondropButtonSure(nullptr);
        framesUntil([this] { return sceneLayerOf<ChargeFirst>() != nullptr; }, 10);
        ASSERT_NE(sceneLayerOf<ChargeFirst>(), nullptr);
        EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), scenes + 1);
        harness.advanceSeconds(0.3);
        harness.pressBack();
        framesUntil([] { return runningPage() != nullptr; }, 10);
        ASSERT_NE(runningPage(), nullptr);
        EXPECT_EQ(engine::Director::getInstance()->getSceneCount(), scenes);
        EXPECT_EQ(fee()->goods_id, "000");
    }
}

// A tap toggles the row; a drag down, or a tap on the button column, does not; opening another
// row closes the open one and the rows below move with it.
TEST_F(ShopPage, TapRuleExpandsAndCollapsesRows) {
    setLevel(0, false);
    ASSERT_NE(openShop(0), nullptr);
    ItemLayer* first = row(0);
    ItemLayer* second = row(1);
    ASSERT_TRUE(first->expanded());
    const float secondY = second->getPosition().y;
    const engine::Vec2 onSecond = second->convertToWorldSpace(engine::Vec2(300, 40));
    // Ending 4 units lower is already enough to make this a drag.
    drag(onSecond, onSecond - engine::Vec2(0, 4));
    EXPECT_FALSE(second->expanded());
    drag(onSecond, onSecond + engine::Vec2(0, 10));  // upwards still counts as a tap
    EXPECT_TRUE(second->expanded());
    EXPECT_FALSE(first->expanded());
    EXPECT_EQ(second->getPosition().y, secondY);  // row 0 collapsed (+80) and row 1 grew (-80)
    EXPECT_EQ(row(2)->getPosition().y, row(2)->hitRect().origin.y);
    const engine::Vec2 column = second->convertToWorldSpace(engine::Vec2(650, 120));
    drag(column, column);
    EXPECT_TRUE(second->expanded());
    // This point is 80 units above the first tap but still at x 300, left of the button column, so
    // the open row closes. No other row opens in its place.
    drag(onSecond + engine::Vec2(0, 80), onSecond + engine::Vec2(0, 80));
    EXPECT_FALSE(second->expanded());
    EXPECT_FALSE(first->expanded());
}

// Back by entry type; 3 leaves only on the task answer.
TEST_F(ShopPage, BackFollowsTheEntryType) {
    ASSERT_NE(openShop(0), nullptr);
    harness.pressBack();
    framesUntil([this] { return sceneLayerOf<MainFaceNew>() != nullptr; }, 10);
    EXPECT_NE(sceneLayerOf<MainFaceNew>(), nullptr);

    ASSERT_NE(openShop(3), nullptr);
    harness.pressBack();
    ASSERT_TRUE(server.waitForSub(820));
    // A few frames without an answer show that pressing back does not leave the shop by itself.
    harness.advanceFrames(3);
    EXPECT_NE(runningPage(), nullptr);
    Ans_S_ZJH_CLIENT_TASK_CHECK answer;
    answer.set_task_result(E_QZ_SUCCESS);
    ASSERT_TRUE(server.send(testsupport::FakeGameServer::messageFrame(820, 100, answer)) && deliver());
    framesUntil([] { return runningPage() == nullptr; }, 10);
    EXPECT_EQ(runningPage(), nullptr);
}

// updateUi acts only while the shop scene runs.
TEST_F(ShopPage, RefreshOnlyWhileTheShopRuns) {
    record().ingot = 3;
    ASSERT_NE(openShop(0), nullptr);
    record().ingot = 44;
    NewShopScene::updateUi();
    EXPECT_EQ(testsupport::labelText(runningPage(), NewShopScene::kIngotLabelTag), " 44");
    NewShopScene::EntryChargeScene();
    framesUntil([this] { return sceneLayerOf<ChargeFirst>() != nullptr; }, 10);
    // Written while the hub is on top. The skipped refresh is not made up for when the shop
    // returns, so the label still reads 44 and not 45.
    record().ingot = 45;
    NewShopScene::updateUi();  // the hub runs: nothing
    engine::Director::getInstance()->popScene();
    framesUntil([] { return runningPage() != nullptr; }, 10);
    EXPECT_EQ(testsupport::labelText(runningPage(), NewShopScene::kIngotLabelTag), " 44");
}

}  // namespace
