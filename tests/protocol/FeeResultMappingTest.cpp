/*
 * Maps a type 26 public message, whose data sits in numbered extension fields, to a fee message.
 * The kind in extension1 decides which amount becomes all_num; an unknown kind still maps, but
 * leaves the amount unset and logs a line. Messages of another type are refused and leave the
 * target as it was.
 */
#include "net/FeeResultMapping.h"

#include "engine/Log.h"
#include "support/CaseNames.h"
#include "support/ProcessState.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// The two candidate amounts differ, 20000 in extension2 and 35 in extension3, so the test can tell
// which was taken.
Ans_S_ZJH_SERVER_PUBLIC feeResult(unsigned kind) {
    Ans_S_ZJH_SERVER_PUBLIC result;
    result.set_type(26);
    result.set_result(E_QZ_PAY_END_PAY_ERROR);
    result.set_extension1(kind);
    result.set_extension2(20000);
    result.set_extension3(35);
    result.set_extension4(6);
    result.set_extension5(3);
    result.set_extension6(QZ_Pay_Type_ZhiFuBao);
    result.set_extension7("022");
    result.set_extension8(-12);
    result.set_extension9(1);
    return result;
}

struct KindCase {
    unsigned kind;
    std::optional<unsigned> allNum;  // absent: left unset
};

// gtest finds this overload through the argument's namespace, so it must stay beside KindCase.
void PrintTo(const KindCase& c, std::ostream* out) {
    *out << "kind " << c.kind << ", credit ";
    if (c.allNum) *out << *c.allNum;
    else *out << "none";
}

class FeeKindTest : public testing::TestWithParam<KindCase> {
protected:
    void SetUp() override { testsupport::resetProcessState(); }
};

TEST_P(FeeKindTest, CreditAmountFollowsTheKind) {
    const KindCase& c = GetParam();
    engine::LogCapture log;
    Ans_S_ZJH_SERVER_FEE fee;
    ASSERT_TRUE(FeeResultMapping::toFee(feeResult(c.kind), fee));

    EXPECT_EQ(fee.fee_result(), E_QZ_PAY_END_PAY_ERROR);
    EXPECT_EQ(fee.fee_type(), c.kind);
    EXPECT_EQ(fee.phone_bill(), 6u);
    EXPECT_EQ(fee.vip_level(), 3u);
    EXPECT_EQ(fee.pay_type(), static_cast<unsigned>(QZ_Pay_Type_ZhiFuBao));
    EXPECT_EQ(fee.goods_id(), "022");
    EXPECT_EQ(fee.vip_date(), -12);
    // Presence is checked apart from the value, because an unset all_num also reads 0.
    EXPECT_EQ(fee.has_all_num(), c.allNum.has_value());
    EXPECT_EQ(fee.all_num(), c.allNum.value_or(0));
    EXPECT_EQ(log.lines().size(), c.allNum ? 0u : 1u);
}

// Kind 0 takes extension2 and kind 1 takes extension3; 2 and 7 stand for kinds without a credit.
INSTANTIATE_TEST_SUITE_P(Kinds, FeeKindTest,
                         testing::Values(KindCase{0, 20000u}, KindCase{1, 35u}, KindCase{2, std::nullopt},
                                         KindCase{7, std::nullopt}),
                         testsupport::PrintedName());

TEST(FeeResultMappingTest, OtherTypesChangeNothing) {
    for (unsigned type : {0u, 25u, 27u}) {
        Ans_S_ZJH_SERVER_PUBLIC result = feeResult(0);
        result.set_type(type);
        Ans_S_ZJH_SERVER_FEE fee;
        // The 9 is a marker that a refused message must neither clear nor overwrite.
        fee.set_all_num(9);
        EXPECT_FALSE(FeeResultMapping::toFee(result, fee)) << type;
        EXPECT_EQ(fee.all_num(), 9u);
        EXPECT_FALSE(fee.has_fee_type());
    }
    Ans_S_ZJH_SERVER_FEE fee;
    EXPECT_FALSE(FeeResultMapping::toFee(Ans_S_ZJH_SERVER_PUBLIC(), fee));
}

}  // namespace
