/*
 * Tests the popup that sells a pack on the spot. Its creation looks at the pack (`dot`), the kind,
 * the player's ingots and the carrier's price list, and then starts an SMS payment, shows an
 * offer, shows a no-channel alert or does nothing. Accepting an offer checks the ingots again and
 * buys, pays by SMS or opens the recharge hub. The last test plays the whole way from the lobby's
 * quick start to the new coin balance.
 */
#include "ShopFixture.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "lobby/MainFaceNew.h"
#include "shop/ChargeFirst.h"
#include "shop/QuickBuyLayer.h"
#include "widgets/Alert.h"

#include <gtest/gtest.h>

namespace {

// Starts from a lobby without the login tips popup, which would otherwise lie over the popups
// under test.
class QuickBuy : public shoptest::ShopFixture {
protected:
    void SetUp() override {
        ShopFixture::SetUp();
        if (lobby() && lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
        harness.advanceFrames(1);
    }
    // Looked up anew at each call, because a test may replace the scene; it is null while another
    // screen is running.
    MainFaceNew* lobby() const { return sceneLayerOf<MainFaceNew>(); }
    // Returns null when creation leaves nothing to show, for instance after starting an SMS
    // payment. Otherwise the lobby holds the popup under tag 11, which the tests use to see
    // whether it has closed.
    QuickBuyLayer* make(int dot, int kind, bool embedded = false) {
        QuickBuyLayer* popup = QuickBuyLayer::create(dot, kind, embedded);
        if (popup) {
            lobby()->addChild(popup, 10, 11);
            popup->setContent("");
        }
        return popup;
    }
    std::vector<platform::JavaCall> sms() { return harness.host().callsTo("FeeTypeHuafei"); }
    // Counts the purchases of the whole test, so compare it with a count taken earlier.
    std::size_t buys() const { return server.framesWithSub(401).size(); }
};

// What creation does, by pack, kind, ingots and the carrier's list.
TEST_F(QuickBuy, CreationStartsSmsOrOffersOrShowsOnlyTheNoChannelAlert) {
    // With too few ingots the small packs go straight to payment: pack 1 with 5 ingots against 6,
    // pack 2 with 9 against 10. Packs 3 and 4 show their offer even with 0 or 49 ingots. List
    // prices are in hundredths of a yuan, so "600" stands for 6. Kind 2 does not need the list:
    // pack 1 pays 6 yuan even on "NULL", and pack 2 neither pays nor shows anything.
    const struct {
        int dot, kind, ingots;
        const char* list;
        bool popup;
        bool noChannel;
        const char* code;  // the goods code in progress after creation
        int smsYuan;       // 0: no SMS payment started
        const char* offer;
    } cases[] = {
        {0, 3, 5, "600", false, false, "002", 6, ""},
        {0, 3, 6, "", true, false, "000", 0, "需购买6万金币，尊享VIP特权，1元＝1元宝＝10000金币，关闭则不计费。"},
        {1, 0, 5, "1000", false, false, "017", 10, ""},
        {2, 0, 9, "1000", false, false, "017", 10, ""},
        {1, 1, 5, "200", false, false, "042", 2, ""},
        {2, 1, 9, "800", false, false, "040", 8, ""},
        {1, 2, 5, "NULL", false, false, "007", 6, ""},
        {2, 1, 9, "NULL", true, true, "011", 0, ""},
        {1, 3, 0, "300", true, true, "002", 0, ""},
        {2, 2, 5, "600", false, false, "000", 0, ""},
        {3, 1, 0, "", true, false, "000", 0, "购买后立即获得50万金币，尊享VIP特权。（花费50元宝或50元），关闭则不计费。"},
        {4, 2, 49, "", true, false, "000", 0, "购买后记牌器立即增加7天有效期。另赠送25000金币。（花费50元宝或50元），关闭则不计费。"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dot) + "/" + std::to_string(c.kind) + "/" + std::to_string(c.ingots) + " " + c.list);
        record().ingot = c.ingots;
        // Reset for each row, so that a code seen afterwards was set by this creation and not by
        // the row before.
        fee()->goods_id = "000";
        harness.host().clearCalls();
        harness.host().setAnswer("IsHasFeeChanel", c.list);
        QuickBuyLayer* popup = make(c.dot, c.kind);
        EXPECT_EQ(popup != nullptr, c.popup);
        // The code is set even when no channel is found, as in the row that ends with "011", but
        // an offer leaves it at "000" until it is accepted.
        EXPECT_EQ(fee()->goods_id, c.code);
        if (c.smsYuan) {
            ASSERT_EQ(sms().size(), 1u);
            EXPECT_EQ(sms()[0].args, (platform::JavaArgs{std::string(c.code), c.smsYuan, 4711}));
        } else {
            EXPECT_TRUE(sms().empty());
        }
        if (popup == nullptr) continue;
        const auto alerts = testsupport::ClientHarness::alertsOn(popup);
        ASSERT_EQ(alerts.size(), 1u);  // the offer, or the no-channel alert alone
        EXPECT_EQ(popup->showsNoChannelAlert(), c.noChannel);
        if (c.noChannel) {
            EXPECT_EQ(alerts[0]->getTag(), QuickBuyLayer::kNoChannelTag);
        } else {
            EXPECT_EQ(alerts[0]->getTag(), QuickBuyLayer::kOfferTag);
            EXPECT_EQ(Util::a2u(alerts[0]->contentText), c.offer);
        }
        // Frees tag 11 for the popup of the next row.
        popup->removeFromParent();
    }
    const auto events = platform::Analytics::recordsOf(platform::Analytics::Kind::Event);
    ASSERT_FALSE(events.empty());
    // The last row made pack 4 of kind 2 in the lobby, which gives these attributes.
    EXPECT_EQ(events.back().name, "QuickBuy");
    EXPECT_EQ(events.back().attributes,
              (platform::Analytics::Attributes{{"BuyDot", "4"}, {"BuyType", "2"}, {"isGameRunning", "0"}}));
}

// Accepting the offer: ingots buy the pack (or the card counter); else SMS for the small packs,
// the hub with "013" for the large one; the card counter's 10 pack pays nothing.
TEST_F(QuickBuy, AcceptedOfferBuysPaysOrOpensTheHub) {
    // The ingots at creation only have to be enough to bring up the offer; the ingots at the tap
    // decide what happens. Pack 1 of kind 0 is offered with 6 ingots, and with 5 left at the tap
    // it pays 6 yuan under "016". Pack 2 of kind 2 with 9 left does nothing but close.
    const struct {
        int dot, kind, ingotsAtCreation, ingotsAtTap;
        int goodsBought;  // 0: no 401
        const char* smsCode;
        int smsYuan;
        bool hub;
    } cases[] = {
        {1, 1, 6, 6, 2, nullptr, 0, false}, {2, 2, 10, 10, 7, nullptr, 0, false}, {3, 3, 50, 50, 5, nullptr, 0, false},
        {1, 0, 6, 5, 0, "016", 6, false},    {2, 3, 10, 0, 0, "003", 10, false},   {1, 2, 6, 0, 0, "007", 6, false},
        {2, 2, 10, 9, 0, nullptr, 0, false}, {4, 1, 0, 0, 0, nullptr, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.dot) + "/" + std::to_string(c.kind) + " ingots " + std::to_string(c.ingotsAtTap));
        record().ingot = c.ingotsAtCreation;
        fee()->goods_id = "000";
        QuickBuyLayer* popup = make(c.dot, c.kind);
        ASSERT_NE(popup, nullptr);
        // The balance changes while the offer is open, so the popup has to read it again when the
        // button is pressed.
        record().ingot = c.ingotsAtTap;
        harness.host().clearCalls();
        const std::size_t before = buys();
        testsupport::ClientHarness::alertsOn(popup).back()->ondropButtonSure(nullptr);
        harness.advanceFrames(2);
        EXPECT_EQ(lobby() ? lobby()->getChildByTag(11) : nullptr, nullptr);  // the popup closed
        if (c.goodsBought) {
            // The request reaches the server some time after the tap, so the test polls for it.
            ASSERT_TRUE(testsupport::eventually([&] { return buys() == before + 1; }));
            EXPECT_EQ(server.framesWithSub(401).back().message<Req_S_ZJH_SERVER_BUY>()->goods_id(), c.goodsBought);
        }
        if (c.smsCode) {
            ASSERT_EQ(sms().size(), 1u);
            EXPECT_EQ(sms()[0].args, (platform::JavaArgs{std::string(c.smsCode), c.smsYuan, 4711}));
        } else {
            EXPECT_TRUE(sms().empty());
        }
        if (c.hub) {
            EXPECT_EQ(fee()->goods_id, "013");
            EXPECT_NE(sceneLayerOf<ChargeFirst>(), nullptr);
            // The hub has replaced the lobby, and later popups need a running lobby to be added
            // to.
            engine::Scene* scene = MainFaceNew::createScene();
            engine::Director::getInstance()->replaceScene(scene);
            framesUntil([scene] { return engine::Director::getInstance()->getRunningScene() == scene; }, 10);
        }
    }
    // Embedded, the hub is laid over the popup's parent.
    record().ingot = 0;
    // An embedded popup leaves the running scene alone, so the hub is looked for among the lobby's
    // children.
    QuickBuyLayer* popup = make(4, 1, true);
    testsupport::ClientHarness::alertsOn(popup).back()->ondropButtonSure(nullptr);
    harness.advanceFrames(1);
    EXPECT_NE(dynamic_cast<ChargeFirst*>(lobby()->getChildByTag(ChargeFirst::kEmbeddedTag)), nullptr);
}

// The no-channel alert: "取消" closes the popup, "进入充值" opens the hub (entry type 0 as a
// scene, or embedded in the popup's parent).
TEST_F(QuickBuy, NoChannelAlertButtons) {
    // With no price list and no ingots, creation ends in the no-channel alert.
    harness.host().setAnswer("IsHasFeeChanel", "NULL");
    record().ingot = 0;
    QuickBuyLayer* popup = make(1, 0);
    ASSERT_NE(popup, nullptr);
    // The handler names run against the captions here: ondropButtonSure belongs to "取消" (cancel)
    // and ondropButtonCanle to "进入充值" (go to recharge).
    testsupport::ClientHarness::alertsOn(popup).back()->ondropButtonSure(nullptr);
    harness.advanceFrames(1);
    EXPECT_EQ(lobby()->getChildByTag(11), nullptr);
    EXPECT_EQ(sceneLayerOf<ChargeFirst>(), nullptr);

    popup = make(1, 0, true);
    testsupport::ClientHarness::alertsOn(popup).back()->ondropButtonCanle(nullptr);
    harness.advanceFrames(1);
    EXPECT_EQ(lobby()->getChildByTag(11), nullptr);
    EXPECT_NE(dynamic_cast<ChargeFirst*>(lobby()->getChildByTag(ChargeFirst::kEmbeddedTag)), nullptr);
    // Removed so that the hub found at the end can only be the one opened as a scene.
    lobby()->removeChildByTag(ChargeFirst::kEmbeddedTag);

    // Starting from 5 shows that opening the hub sets the entry type to 0 and does not just leave
    // it there.
    ChargeFirst::setEntryType(5);
    popup = make(2, 3);
    testsupport::ClientHarness::alertsOn(popup).back()->ondropButtonCanle(nullptr);
    harness.advanceFrames(2);
    EXPECT_NE(sceneLayerOf<ChargeFirst>(), nullptr);
    EXPECT_EQ(ChargeFirst::entryType(), 0);
}

// The continuation's captures are let go when the popup leaves the stage.
TEST_F(QuickBuy, ContinuationIsReleasedWithThePopup) {
    // 60 ingots are enough for pack 1, so creation gives a popup with an offer.
    record().ingot = 60;
    QuickBuyLayer* popup = make(1, 1);
    auto held = std::make_shared<int>(0);
    popup->setDelegate([held] {});
    // One reference is the local one, the other the copy captured in the stored delegate.
    EXPECT_EQ(held.use_count(), 2);
    popup->removeFromParent();
    EXPECT_EQ(held.use_count(), 1);
}

// Short of coins at the lobby's quick start, the player buys the fast coin pack by SMS; the host
// reports the payment, the order is confirmed, the credit buys the coins and the lobby shows them.
TEST_F(QuickBuy, WholeRoadFromQuickStartToTheLobbysCoins) {
    // 5000 coins are below the room's minimum of 10000, and with 0 ingots the pack has to be paid
    // for by SMS.
    record().min_inroom_coin[0] = 10000;
    record().coin = 5000;
    record().ingot = 0;
    harness.host().setAnswer("IsHasFeeChanel", "600");
    ASSERT_TRUE(harness.tap(harness.findByText("mainfaceNew/ksks.png")));
    ASSERT_TRUE(harness.tap(harness.findByText("确定")));
    ASSERT_EQ(sms().size(), 1u);
    EXPECT_EQ(sms()[0].args, (platform::JavaArgs{std::string("010"), 6, 4711}));

    // The host reports the same goods code "010" that the SMS payment was started with.
    ASSERT_TRUE(report(shoptest::payment("ord-77", "0", "010")));
    ASSERT_TRUE(waitForReports(1));
    EXPECT_EQ(orderReports().back().pay_order_id(), "ord-77");
    Ans_S_ZJH_SERVER_ORDERINFO confirmed;
    confirmed.set_result(E_QZ_SUCCESS);
    confirmed.set_pay_order_id("ord-77");
    ASSERT_TRUE(push(404, confirmed));
    EXPECT_TRUE(pendingIds().empty());

    Ans_S_ZJH_SERVER_PUBLIC credit;
    credit.set_type(26);
    credit.set_result(E_QZ_SUCCESS);
    credit.set_extension1(1);
    credit.set_extension2(0);
    // The 6 ingots of the credit take the balance from 0 to 6, and the purchase of goods 10
    // follows without a tap.
    credit.set_extension3(6);
    credit.set_extension4(0);
    credit.set_extension5(0);
    credit.set_extension6(20);
    credit.set_extension7("010");
    credit.set_extension8(0);
    credit.set_extension9(0);
    ASSERT_TRUE(push(26, credit));
    EXPECT_EQ(record().ingot, 6);
    ASSERT_TRUE(server.waitForSub(401));
    EXPECT_EQ(server.framesWithSub(401).back().message<Req_S_ZJH_SERVER_BUY>()->goods_id(), 10);

    Ans_S_ZJH_SERVER_BUY bought;
    bought.set_buy_result(E_QZ_SUCCESS);
    bought.set_goods_id(QZ_GOODS_FAST_COINS_6W);
    // The answer carries the final balance: 5000 coins plus the 60000 of the pack.
    bought.set_current_coins(65000);
    bought.set_current_ingot(0);
    bought.set_value(0);
    bought.set_bill_num(0);
    bought.set_vip_level(0);
    bought.set_is_vip(0);
    bought.set_vip_date("");
    ASSERT_TRUE(push(401, bought));
    EXPECT_EQ(record().coin, 65000);
    engine::Node* bar = lobby()->getChildByTag(MainFaceNew::kTopBarTag);
    auto* coins = dynamic_cast<engine::LabelTTF*>(bar ? bar->getChildByTag(MainFaceNew::kCoinLabelTag) : nullptr);
    ASSERT_NE(coins, nullptr);
    // The label is searched for the number, so other text around it does not matter.
    EXPECT_NE(coins->getString().find("65000"), std::string::npos) << coins->getString();
}

}  // namespace
