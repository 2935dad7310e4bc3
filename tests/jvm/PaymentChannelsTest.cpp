#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "JvmSuite.h"
#include "core/NetDataManagement.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "shop/ChargeHuafei.h"
#include "shop/ChargeLiantong.h"
#include "shop/ChargeShengda.h"
#include "shop/ChargeYidong.h"
#include "shop/ChargeYinlian.h"
#include "shop/ChargeZhifubao.h"
#include "shop/ShoppingFeelogic.h"

namespace {

using Calls = std::vector<std::string>;

class PaymentChannels : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Director::reset();
        engine::Director::getInstance();
        jvm::resetHost();
        NetDataManagement::shareDateMange()->selfUserId = 4711;
        ShoppingFeelogic::GetFeeObject()->goods_id = "022";
    }
    void TearDown() override {
        ShoppingFeelogic::RemoveObject();
        ShoppingFeelogic::removepreinfoQueue();
        engine::Director::reset();
    }
};

// The carrier's list from the stand-in picks the price and the goods of the SMS payment.
TEST_F(PaymentChannels, TheStandInsPriceListDrivesTheSmsPayment) {
    // The list holds prices in hundredths. 600 matches the wanted 6, so the goods id already set
    // is billed. With 1000 alone the payment falls back to 10 and to the code 011. NULL offers no
    // price, so the list is asked for but nothing is paid.
    ChargeHuafei* billing = ChargeHuafei::create();
    ASSERT_NE(billing, nullptr);
    engine::Layer* parent = engine::Layer::create();
    const struct {
        const char* list;
        Calls calls;
    } cases[] = {
        {"600|1000", {"IsHasFeeChanel|6|4711", "FeeTypeHuafei|022|6|4711"}},
        {"1000", {"IsHasFeeChanel|6|4711", "FeeTypeHuafei|011|10|4711"}},
        {"NULL", {"IsHasFeeChanel|6|4711"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        // A fallback overwrites the shared goods_id, so it is set again here; otherwise the 011 of
        // one case would leak into the next.
        ShoppingFeelogic::GetFeeObject()->goods_id = "022";
        jvm::setAnswer("IsHasFeeChanel", c.list);
        billing->allocFee(6, "010", "011", nullptr, parent, 0, 0);
        EXPECT_EQ(jvm::takeCalls(), c.calls);
    }
}

TEST_F(PaymentChannels, CardAndAmountPaymentsReachTheStandInWithTheirArguments) {
    // The Java side takes its arguments in another order than the C++ entries. For example (50,
    // 4711, "1234", "pw", "005") arrives as 1234, pw, 005, 50, 4711: goods id first, then amount,
    // then user id.
    ChargeShengda::FeeNativeEntry("5105999911", "73190455", 5000, 8, 4711, "013");
    ChargeYidong::FeeNativeEntry(50, 4711, "1234", "pw", "005");
    ChargeLiantong::FeeNativeEntry(100, 4711, "5678", "pw2", "006");
    ChargeYinlian::FeeNativeEntry(30, 4711, "005");
    ChargeZhifubao::FeeNativeEntry(480, 4711, "030");
    EXPECT_EQ(jvm::takeCalls(), (Calls{"FeeTypeGamecard|5105999911|73190455|013|5000|8|4711",
                                      "FeeTypeyidong|1234|pw|005|50|4711", "FeeTypeliantong|5678|pw2|006|100|4711",
                                      "FeeTypeyinlian|005|30|4711", "FeeTypeZhifubao|030|480|4711"}));
}

}  // namespace
