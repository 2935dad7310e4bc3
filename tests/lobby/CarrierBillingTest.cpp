/*
 * Tests how ChargeHuafei picks an SMS payment from the carrier's price list. The list is the
 * answer of the Java method IsHasFeeChanel: prices in hundredths of a yuan joined by bars, or a
 * word for a failure. The channel checks turn it into a number, and allocFee turns it into a
 * FeeTypeHuafei call or an alert on the parent layer. The tests set the host's answer first and
 * then read back the recorded calls.
 */
#include "core/NetDataManagement.h"
#include "shop/ChargeHuafei.h"
#include "shop/ShoppingFeelogic.h"
#include "support/ClientHarness.h"
#include "widgets/Alert.h"
#include "core/Util.h"
#include "engine/Layer.h"

#include <gtest/gtest.h>

namespace {

class CarrierBilling : public ::testing::Test {
protected:
    void SetUp() override {
        NetDataManagement::shareDateMange()->selfUserId = 4711;
        ShoppingFeelogic::GetFeeObject()->goods_id = "000";
        billing = ChargeHuafei::create();
        parent = engine::Layer::create();
    }
    void TearDown() override { ShoppingFeelogic::RemoveObject(); }

    void priceList(const std::string& list) { harness.host().setAnswer("IsHasFeeChanel", list); }
    std::vector<platform::JavaCall> payments() { return harness.host().callsTo("FeeTypeHuafei"); }

    // As a member the harness is built before SetUp touches the singletons and is destroyed after
    // TearDown.
    testsupport::ClientHarness harness;
    ChargeHuafei* billing = nullptr;
    engine::Layer* parent = nullptr;
};

TEST_F(CarrierBilling, ChannelChecksReadThePriceList) {
    // A result of 1 means the wanted price is offered, as 600 is for 6. A larger result is a
    // fallback price from the list. The two checks can differ: for 6 yuan both accept 1000, but
    // with 800 the first gives -4 and the second 800. The failure words give 0, -1, -2 and -3 in
    // both, and an empty answer gives -4.
    const struct {
        const char* list;
        int yuan;
        int check;
        int check2;
    } cases[] = {
        {"600", 6, 1, 1},          {"1000", 6, 1000, 1000},  {"600", 10, -4, 600},      {"200", 6, -4, 200},
        {"1600", 6, 1, 1},         {"800", 6, -4, 800},      {"400|200", 10, -4, 400},  {"NULL", 6, 0, 0},
        {"network_failed", 6, -1, -1}, {"network_not_open", 6, -2, -2}, {"get_price_later", 6, -3, -3},
        {"", 6, -4, -4},           {"600|1000", 2, 600, 600},
    };
    for (const auto& c : cases) {
        priceList(c.list);
        EXPECT_EQ(billing->IsHasFeeChanel(c.yuan), c.check) << c.list << " " << c.yuan;
        EXPECT_EQ(billing->IsHasFeeChanel2(c.yuan), c.check2) << c.list << " " << c.yuan;
    }
    // The checks ask with their price, the screen's list with 200.
    harness.host().clearCalls();
    billing->IsHasFeeChanel(6);
    billing->IsHasFeeChanel2(10);
    billing->getPriceList();
    const auto asked = harness.host().callsTo("IsHasFeeChanel");
    ASSERT_EQ(asked.size(), 3u);
    EXPECT_EQ(asked[0].signature, "(II)Ljava/lang/String;");
    EXPECT_EQ(asked[0].args, (platform::JavaArgs{6, 4711}));
    EXPECT_EQ(asked[1].args, (platform::JavaArgs{10, 4711}));
    EXPECT_EQ(asked[2].args, (platform::JavaArgs{200, 4711}));

    // Without the Java method the list reads as an empty text, so the check ends in the same -4 as
    // an empty answer.
    harness.host().removeMethod("IsHasFeeChanel");
    EXPECT_EQ(billing->getPriceList(), "");
    EXPECT_EQ(billing->IsHasFeeChanel(6), -4);
}

TEST_F(CarrierBilling, AllocFeePaysTheOfferedPriceOrShowsTheNoChannelAlert) {
    ShoppingFeelogic::GetFeeObject()->goods_id = "007";
    priceList("600");
    // False means that a payment went out, true that the alert was shown instead. Here 600 fits
    // the wanted 6 and goods id 007 stays; the next call finds 1000, bills 10 and replaces the id
    // with 011.
    EXPECT_FALSE(billing->allocFee(6, "010", "011", nullptr, parent, 28, 0));
    priceList("1000");
    EXPECT_FALSE(billing->allocFee(6, "010", "011", nullptr, parent, 28, 0));
    EXPECT_EQ(ShoppingFeelogic::GetFeeObject()->goods_id, "011");
    ASSERT_EQ(payments().size(), 2u);
    EXPECT_EQ(payments()[0].args, (platform::JavaArgs{std::string("007"), 6, 4711}));
    EXPECT_EQ(payments()[1].args, (platform::JavaArgs{std::string("011"), 10, 4711}));
    EXPECT_TRUE(testsupport::ClientHarness::alertsOn(parent).empty());

    // A list without a usable channel and a list whose price fits no code get different texts: 300
    // names a price, but neither 6 nor 10 yuan.
    const struct {
        const char* list;
        const char* text;
    } refusals[] = {{"NULL", "没有短信通道，请选择其他方式充值!"}, {"network_failed", "没有短信通道，请选择其他方式充值!"},
                    {"300", "没有通道，是否选择第三方充值？"}};
    for (const auto& c : refusals) {
        priceList(c.list);
        EXPECT_TRUE(billing->allocFee(6, "010", "011", nullptr, parent, 28, 0));
        // Nothing here removes the alerts of earlier passes, so the one just added is the last.
        Alert* alert = testsupport::ClientHarness::alertsOn(parent).back();
        EXPECT_EQ(Util::a2u(alert->contentText), c.text);
        // The button texts run against the member names: the sure button reads "cancel", and the
        // cancel button reads "go to recharge".
        EXPECT_EQ(Util::a2u(alert->sureText), "取消");
        EXPECT_EQ(Util::a2u(alert->cancelText), "进入充值");
        EXPECT_EQ(alert->getTag(), 28);
        EXPECT_TRUE(alert->hasCloseItem);
    }
    // Still the two payments from above, so no refusal reached the Java payment method.
    EXPECT_EQ(payments().size(), 2u);
}

TEST_F(CarrierBilling, FiveCodeFormPicksTheCodeOfTheFallbackPrice) {
    const struct {
        const char* list;
        const char* code;
        int yuan;
    } cases[] = {{"1000", "c10", 10}, {"400", "c4", 4}, {"800", "c8", 8}, {"200", "c2", 2}, {"600|200", "c6", 6}};
    for (const auto& c : cases) {
        priceList(c.list);
        // Cleared so that the count below covers this case alone.
        harness.host().clearCalls();
        // The codes belong to 6, 10, 4, 8 and 2 yuan in that order. The wanted 5 is in none of the
        // lists, so a fallback decides: 400 bills 4 with c4, and 600|200 bills 6 with c6.
        EXPECT_FALSE(billing->allocFee(5, "c6", "c10", "c4", "c8", "c2", nullptr, parent, 0, 0));
        ASSERT_EQ(payments().size(), 1u) << c.list;
        EXPECT_EQ(payments()[0].args, (platform::JavaArgs{std::string(c.code), c.yuan, 4711})) << c.list;
        EXPECT_EQ(ShoppingFeelogic::GetFeeObject()->goods_id, c.code);
    }
}

}  // namespace
