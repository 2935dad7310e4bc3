/*
 * Checks the pawn tab of the new shop page: what its rows show, what a sale sends and changes, and
 * which VIP level the upgrade button buys. Each test sets the player's level, coins or gifts
 * before opening the tab, then taps the page's own buttons and compares labels, server frames and
 * analytics events.
 */
#include "ShopPageFixture.h"

#include "engine/MenuItem.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

namespace {

using shoptest::ShopPageFixture;

class PawnTab : public ShopPageFixture {
protected:
    NewShopScene* openPawnTab() {
        NewShopScene* page = openShop(0);
        // A null page goes back to the caller, whose ASSERT_NE ends the test before any row is
        // touched.
        if (page == nullptr) return nullptr;
        engine::Node* menu = page->getChildByTag(NewShopScene::kMenuTag);
        harness.tap(menu ? menu->getChildByTag(NewShopScene::kPawnTabTag) : nullptr);
        return page;
    }
    // Index 0 is the upgrade button; the gift rows follow, with the car at 1 and the house at 2.
    // The result is null if the row's child is no menu item.
    static engine::MenuItem* pawnButton(int index) {
        return dynamic_cast<engine::MenuItem*>(rowChild(pawnRow(index), ItemLayer::kPawnMenuTag, ItemLayer::kPawnButtonTag));
    }
};

TEST_F(PawnTab, RowsShowCountsAndPricesByVipLevel) {
    setLevel(3, true);
    // 40001 shows as 4.00W, while the house's 10000 stays written out, so the short form starts
    // above 10000. The car's pawn price is 65% of 40001, which is 26000.65 and shows as 2.60W.
    record().gift_car = 40001;
    record().gift_house = 10000;
    record().gift_plane = 9000;
    store()->carCount = 1;
    store()->houseCount = 0;
    store()->planeCount = 2;
    NewShopScene* page = openPawnTab();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->shownTab(), 1);
    EXPECT_EQ(page->getChildByTag(NewShopScene::kShopListTag), nullptr);
    ASSERT_NE(pawnRow(3), nullptr);
    EXPECT_NE(pawnRow(0)->getChildByTag(NewShopScene::kCountTag), nullptr);
    EXPECT_NE(harness.findByText("可通过典当获得礼物价格65%的金币"), nullptr);
    EXPECT_NE(harness.findByText("4.00W"), nullptr);   // the car's gift price
    EXPECT_NE(harness.findByText("2.60W"), nullptr);   // its pawn price at level 3
    EXPECT_NE(harness.findByText("10000"), nullptr);   // the house's gift price
    EXPECT_EQ(testsupport::labelText(pawnRow(1), NewShopScene::kCountTag), "1");
    EXPECT_TRUE(pawnButton(1)->isEnabled());
    EXPECT_FALSE(pawnButton(2)->isEnabled());  // no house
}

// The last car sold: the coins grow by the answer's value, the count shows 0 and the button is off.
TEST_F(PawnTab, SellingTheLastCar) {
    setLevel(0, false);
    record().coin = 1000;
    store()->carCount = 1;
    ASSERT_NE(openPawnTab(), nullptr);
    // Events recorded while the page opened are dropped here, so the single event expected below
    // can only come from the tap.
    platform::Analytics::reset();
    ASSERT_TRUE(harness.tap(pawnButton(1)));
    ASSERT_TRUE(server.waitForSub(402));
    EXPECT_EQ(server.framesWithSub(402).back().message<Req_S_ZJH_SERVER_SALE>()->goods_id(), QZ_GIFT_TYPE_CAR);
    const auto events = platform::Analytics::recordsOf(platform::Analytics::Kind::Event);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "salecar");
    EXPECT_EQ(events[0].attributes, (platform::Analytics::Attributes{{"good_id", "car"}, {"vip", "0"}}));
    Ans_S_ZJH_SERVER_SALE sold;
    sold.set_sale_result(E_QZ_SUCCESS);
    sold.set_goods_id(QZ_GIFT_TYPE_CAR);
    sold.set_value(20000);
    // Coins and count change on the server's answer: 1000 + 20000 gives the label " 21000",
    // leading space included.
    ASSERT_TRUE(push(402, sold));
    EXPECT_EQ(testsupport::labelText(runningPage(), NewShopScene::kCoinLabelTag), " 21000");
    EXPECT_EQ(testsupport::labelText(pawnRow(1), NewShopScene::kCountTag), "0");
    EXPECT_FALSE(pawnButton(1)->isEnabled());
}

// The upgrade button buys the next VIP level's shop row (VIP9 again at 9, nothing above).
TEST_F(PawnTab, UpgradeBuysTheNextLevel) {
    // The event carries the level plus one, held at 9: level 8 and level 9 both give "shopvip9".
    // At 10 the tap must still land, but no event may follow.
    const struct {
        unsigned level;
        const char* event;  // null: nothing
    } cases[] = {{0, "shopvip1"}, {2, "shopvip3"}, {3, "shopvip4"}, {8, "shopvip9"}, {9, "shopvip9"}, {10, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level);
        setLevel(c.level, true);
        record().ingot = 1000;
        ASSERT_NE(openPawnTab(), nullptr);
        platform::Analytics::reset();
        ASSERT_TRUE(harness.tap(pawnButton(0)));
        const auto events = platform::Analytics::recordsOf(platform::Analytics::Kind::Event);
        ASSERT_EQ(events.size(), c.event ? 1u : 0u);
        if (c.event) {
            EXPECT_EQ(events[0].name, c.event);
        }
    }
}

}  // namespace
