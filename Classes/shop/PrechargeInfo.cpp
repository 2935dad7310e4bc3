/*
 * Reads number texts digit by digit, so malformed input gives a clamped value or 0 and no error.
 */
#include "shop/PrechargeInfo.h"

#include <cstdint>
#include <limits>

std::int32_t PrechargeInfo::decimalValue(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && (text[at] == ' ' || (text[at] >= '\t' && text[at] <= '\r'))) ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
    constexpr std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    std::int64_t value = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        value = value * 10 + (text[at] - '0');
        // Clamping at each digit keeps the next step within int64 for any length; limit is
        // 2147483648, whose negative is exactly the int32 minimum.
        if (value > limit) value = limit;
    }
    if (negative) return static_cast<std::int32_t>(-value);
    return static_cast<std::int32_t>(value >= limit ? limit - 1 : value);
}
