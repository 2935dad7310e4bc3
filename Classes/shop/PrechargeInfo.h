#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// One pending payment order, as reported by the host app and sent in the order report.
struct PrechargeInfo {
    std::int32_t user_id = 0;
    std::string pay_order_id;
    std::string cid;
    std::int32_t pay_type = 0;
    std::string goods_id;
    std::int32_t goods_item = 0;
    std::int32_t unit_price = 0;
    std::int32_t total_price = 0;
    std::int32_t version = 0;
    std::int32_t status = 0;  // 1: the payment failed

    bool operator==(const PrechargeInfo&) const = default;

    // The number a text begins with: leading blanks, an optional sign, then digits up to the
    // first other character; clamped to the int32 range; 0 when the text begins otherwise.
    static std::int32_t decimalValue(std::string_view text);
};
