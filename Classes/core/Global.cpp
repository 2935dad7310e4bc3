/*
 * Stateless helpers for GBK text, money and player levels. The text functions stop at the first
 * zero byte and step by whole characters; GetUserPosition yields a level from 1 to 23 that GetRank
 * accepts.
 */
#include "core/Global.h"

#include <array>
#include <cstdlib>

namespace {

std::string_view untilTerminator(std::string_view text) {
    return text.substr(0, text.find('\0'));
}

// Bytes of the GBK character that starts at `at`, never past the end of the text.
std::size_t gbkCharacterLength(std::string_view text, std::size_t at) {
    // A lead byte at the very end counts as one byte, so stepping never passes the end.
    if (static_cast<unsigned char>(text[at]) > 0x7F && at + 1 < text.size()) {
        return 2;
    }
    return 1;
}

constexpr std::array<long long, 22> kLevelThresholds = {
    5000,     10000,    20000,     50000,     80000,     100000,    150000,     200000,
    300000,   400000,   500000,    700000,    1000000,   2000000,   3000000,    5000000,
    10000000, 20000000, 30000000,  50000000,  100000000, 500000000,
};

const std::array<const char*, 23> kRankTitles = {
    "平民",       "体育特长生", "校运会季军", "校运会亚军", "校运会冠军", "市运会季军",
    "市运会亚军", "市运会冠军", "省运会季军", "省运会亚军", "省运会冠军", "全运会季军",
    "全运会亚军", "全运会冠军", "亚运会季军", "亚运会亚军", "亚运会冠军", "世锦赛季军",
    "世锦赛亚军", "世锦赛冠军", "奥运会季军", "奥运会亚军", "奥运会冠军",
};

}  // namespace

int Global::getWordNum(std::string_view text) {
    text = untilTerminator(text);
    int count = 0;
    for (std::size_t at = 0; at < text.size(); at += gbkCharacterLength(text, at)) {
        ++count;
    }
    return count;
}

std::string Global::getLstring(std::string_view text, int n) {
    text = untilTerminator(text);
    std::size_t end = 0;
    // A count of zero or less gives an empty string; one beyond the text's length gives all of it.
    for (int count = 0; count < n && end < text.size(); ++count) {
        end += gbkCharacterLength(text, end);
    }
    return std::string(text.substr(0, end));
}

std::string Global::GetMoney(long long value) {
    const std::string printed = std::to_string(value);
    // The sign is cut from the printed text instead of negating the value, which would overflow
    // for the smallest long long.
    const bool negative = value < 0;
    const std::string digits = negative ? printed.substr(1) : printed;
    std::size_t group = digits.size() % 3;
    // A full first group avoids a leading comma: 123456 gives "123,456", while 1234567 starts with
    // a group of one and gives "1,234,567".
    if (group == 0) {
        group = 3;
    }
    std::string text = negative ? "-" : "";
    text += digits.substr(0, group);
    for (std::size_t at = group; at < digits.size(); at += 3) {
        text += ",";
        text += digits.substr(at, 3);
    }
    return text;
}

std::string Global::GetMoney2(long long value) {
    if (value >= 1000000) {
        // The division truncates: 1239999 becomes "123W". Smaller and negative values are printed
        // in full.
        return std::to_string(value / 10000) + "W";
    }
    return GetMoney(value);
}

int Global::GetUserPosition(long long coins) {
    // The top level needs more than the last threshold; the others are reached on equality. So
    // 5000 coins give level 2, and exactly 500000000 give 22.
    if (coins > kLevelThresholds.back()) {
        return 23;
    }
    int level = 1;
    for (std::size_t i = 0; i + 1 < kLevelThresholds.size(); ++i) {
        if (kLevelThresholds[i] <= coins) {
            ++level;
        }
    }
    return level;
}

std::string Global::GetRank(int level) {
    if (level < 1 || level > static_cast<int>(kRankTitles.size())) {
        return {};
    }
    return kRankTitles[static_cast<std::size_t>(level - 1)];
}
