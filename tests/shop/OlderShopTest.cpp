/*
 * Drives the older shop page through its callbacks and checks what comes out: a host payment call,
 * a server frame, an alert or a toast. Page tests set the player's ingots, coins or gifts, open
 * the page, find a row's item by tag and hand it to the callback. Sub 401 frames carry purchases
 * and sub 402 frames pawn sales; the payout table needs no page.
 */
#include "ShopFixture.h"

#include "core/Util.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "shop/ShoppingScene.h"
#include "widgets/MessageTip.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

namespace {

class OlderShop : public shoptest::ShopFixture {
protected:
    ShoppingScene* open() {
        engine::Scene* scene = ShoppingScene::scene();
        engine::Director::getInstance()->replaceScene(scene);
        // Up to ten frames pass until the new scene runs, because item() searches only the running
        // scene and would otherwise look through the previous one.
        framesUntil([scene] { return engine::Director::getInstance()->getRunningScene() == scene; }, 10);
        return dynamic_cast<ShoppingScene*>(scene->getChildByTag(ShoppingScene::kTag));
    }
    // A button of the page with this tag (rows and pawn buttons are tagged by their row).
    static engine::MenuItem* item(int tag) {
        return dynamic_cast<engine::MenuItem*>(
            testsupport::findNode(engine::Director::getInstance()->getRunningScene(), [tag](engine::Node* node) {
                return dynamic_cast<engine::MenuItem*>(node) && node->getTag() == tag && node->isVisible();
            }));
    }
    std::size_t sms() { return harness.host().callsTo("FeeTypeHuafei").size(); }
};

// Two taps on an SMS row within a second start one payment; one later starts another.
TEST_F(OlderShop, TapLockHoldsForOneSecond) {
    record().ingot = 0;
    ShoppingScene* page = open();
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(server.waitForSub(405));
    page->buyPropCallBack(item(1));
    page->buyPropCallBack(item(1));
    EXPECT_EQ(sms(), 1u);
    EXPECT_EQ(harness.host().callsTo("FeeTypeHuafei")[0].args, (platform::JavaArgs{std::string("010"), 6, 4711}));
    EXPECT_TRUE(page->tapLocked());
    harness.advanceSeconds(1.1);
    page->buyPropCallBack(item(3));
    EXPECT_EQ(sms(), 2u);
    EXPECT_EQ(fee()->goods_id, "007");
    // The tip-box rows keep the lock until the box's button.
    harness.advanceSeconds(1.1);
    page->buyPropCallBack(item(6));
    EXPECT_EQ(alertText(currentScene()),
              "您有0枚元宝，购买该商品还差50枚元宝，一块钱兑换一元宝，请花费50元购买50元大礼包!");
    EXPECT_TRUE(page->tapLocked());
    page->touchInSureButton(-1);
    EXPECT_FALSE(page->tapLocked());
}

// With enough, each row buys what it shows; the horn row for coins buys horns.
TEST_F(OlderShop, RowsBuyTheirGoods) {
    record().ingot = 100;
    record().coin = 4000;
    ShoppingScene* page = open();
    const int goods[] = {1, 2, 14, 7, 3, 4, 5, 6, 21};
    for (int row = 0; row < 9; ++row) {
        SCOPED_TRACE(row);
        // Purchase frames pile up over the rows, so each pass waits for exactly one more than it
        // started with.
        const std::size_t before = server.framesWithSub(401).size();
        page->buyPropCallBack(item(row));
        ASSERT_TRUE(testsupport::eventually([&] { return server.framesWithSub(401).size() == before + 1; }));
        EXPECT_EQ(server.framesWithSub(401).back().message<Req_S_ZJH_SERVER_BUY>()->goods_id(), goods[row]);
    }
    record().coin = 3999;
    // The first test shows this call releasing the tap lock, so no lock can hide the refusal
    // below. 3999 is one coin under the 4000 set for the loop.
    page->touchInSureButton(-1);
    page->buyPropCallBack(item(8));
    EXPECT_EQ(alertText(currentScene()), "您的金币不够，请先去购买金币，或者通过打牌去赢取金币!");
}

TEST_F(OlderShop, PawningWithoutGiftsShowsTheToast) {
    store()->carCount = 0;
    store()->planeCount = 2;
    ShoppingScene* page = open();
    page->pawnshopCallBack(item(0));
    harness.advanceFrames(1);
    EXPECT_EQ(MessageTip::sharedMessageTip()->shownText(), "您没有可典当的物品，赶快去找好友赠送吧.");
    EXPECT_TRUE(server.framesWithSub(402).empty());
    page->pawnshopCallBack(item(1));
    ASSERT_TRUE(server.waitForSub(402));
    EXPECT_EQ(server.framesWithSub(402).back().message<Req_S_ZJH_SERVER_SALE>()->goods_id(), QZ_GIFT_TYPE_PLANE);
}

TEST(OlderShopPayout, ByVipLevel) {
    // Indexed by level. Levels 1 to 8 match rates of 1.2 to 1.9 in steps of 0.1, cut to whole
    // coins: 10001 * 1.9 = 19001.9 gives 19001. Level 9 doubles the value and level 10 yields 0.
    const int expected[] = {10001, 12001, 13001, 14001, 15001, 16001, 17001, 18001, 19001, 20002, 0};
    for (int level = 0; level <= 10; ++level) EXPECT_EQ(ShoppingScene::payout(10001, level), expected[level]) << level;
}

}  // namespace
