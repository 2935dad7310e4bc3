/*
 * Translates the generic public answer into the fee message by moving its numbered extension
 * fields to named ones.
 */
#include "net/FeeResultMapping.h"

#include "engine/Log.h"
#include "ted.pb.h"

bool FeeResultMapping::toFee(const Ans_S_ZJH_SERVER_PUBLIC& result, Ans_S_ZJH_SERVER_FEE& fee) {
    if (result.type() != kFeeResultType) return false;
    // Removes what an earlier use left behind; with an unknown kind, all_num is not set below and
    // would otherwise keep its old amount.
    fee.Clear();
    fee.set_fee_result(result.result());
    fee.set_fee_type(result.extension1());
    switch (result.extension1()) {
    case QZ_TYPE_COINS:
        fee.set_all_num(result.extension2());
        break;
    case QZ_TYPE_INGOT:
        fee.set_all_num(result.extension3());
        break;
    // Not a failure: the remaining fields are still filled and the result is true.
    default:
        engine::log("fee result: unknown credit kind %u", result.extension1());
        break;
    }
    fee.set_phone_bill(result.extension4());
    fee.set_vip_level(result.extension5());
    fee.set_pay_type(result.extension6());
    fee.set_goods_id(result.extension7());
    fee.set_vip_date(result.extension8());
    return true;
}
