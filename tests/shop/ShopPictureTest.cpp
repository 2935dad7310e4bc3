// The shop and the recharge hub as the renderer draws them (written out with PDK_SCREENSHOT_DIR).
#include "ShopPageFixture.h"

#include "shop/ChargeFirst.h"
#include "support/ScreenPicture.h"

#include <gtest/gtest.h>

namespace {

class ShopPicture : public shoptest::ShopPageFixture {
protected:
    testsupport::PictureClock clock;
};

// The ingot shop's rows for a player without VIP (the levels' offers as the login gave them),
// the first row open.
TEST_F(ShopPicture, TheShopShowsItsRows) {
    setLevel(0, false);
    record().ingot = 20;
    record().hornprice = 20;
    for (unsigned level = 1; level <= 9; ++level) {
        record().extra_buy_vip_coin[level - 1] = 50000 * level * level;
        record().extra_buy_vip_bill[level - 1] = 5 * level;
        record().day_logon_vip[level - 1] = 1000 * level;
        record().vip_task_coin[level - 1] = 500 * level;
    }
    ASSERT_NE(openShop(0), nullptr);
    harness.advanceSeconds(1);
    ASSERT_NE(row(0), nullptr);
    EXPECT_GE(testsupport::screenPicture("shop"), 4u);
}

// The recharge hub with its channels bound.
TEST_F(ShopPicture, TheRechargeHubShowsItsChannels) {
    ChargeFirst::setEntryType(0);
    engine::Director::getInstance()->replaceScene(ChargeFirst::scene2());
    harness.advanceSeconds(ChargeFirst::kBindDelay + 1);
    ASSERT_NE(sceneLayerOf<ChargeFirst>(), nullptr);
    EXPECT_GE(testsupport::screenPicture("recharge-hub"), 4u);
}

}  // namespace
