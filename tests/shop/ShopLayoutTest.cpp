// The shop's screens as the player sees them, checked for texts and images that cannot be read.
#include "ShopPageFixture.h"

#include "shop/ChargeFirst.h"
#include "support/LayoutCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class ShopLayout : public shoptest::ShopPageFixture {
protected:
    void offers(unsigned level, bool vip) {
        setLevel(level, vip);
        record().ingot = 20;
        record().hornprice = 20;
        for (unsigned k = 1; k <= 9; ++k) {
            record().extra_buy_vip_coin[k - 1] = 50000 * k * k;
            record().extra_buy_vip_bill[k - 1] = 5 * k;
            record().day_logon_vip[k - 1] = 1000 * k;
            record().vip_task_coin[k - 1] = 500 * k;
        }
    }
    // The faults of one kind on the running scene.
    static std::vector<std::string> faults(testsupport::LayoutFault::Kind kind) {
        const engine::Director* director = engine::Director::getInstance();
        std::vector<std::string> found;
        for (const testsupport::LayoutFault& fault :
             testsupport::layoutFaults(director->getRunningScene(), engine::Rect(engine::Vec2(), director->getVisibleSize())))
            if (fault.kind == kind) found.push_back(fault.describe());
        return found;
    }
};

// The VIP offers of a player without VIP: each coin amount ("5W", "20W") lies over its bonus
// text's blank run, clear of "另赠送", whatever the font makes of the blanks.
TEST_F(ShopLayout, TheAmountsLieOverTheBlankRunsOfTheBonusTexts) {
    offers(0, false);
    ASSERT_NE(openShop(0), nullptr);
    harness.advanceSeconds(1);
    ASSERT_NE(harness.findByText("20W"), nullptr);
    EXPECT_THAT(faults(testsupport::LayoutFault::Kind::TextsOverlap), ::testing::IsEmpty());
}

TEST_F(ShopLayout, TheRechargeHub) {
    ChargeFirst::setEntryType(0);
    engine::Director::getInstance()->replaceScene(ChargeFirst::scene2());
    harness.advanceSeconds(ChargeFirst::kBindDelay + 1);
    ASSERT_NE(sceneLayerOf<ChargeFirst>(), nullptr);
    EXPECT_TRUE(testsupport::layoutIsClean());
}

}  // namespace
