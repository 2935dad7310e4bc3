#pragma once

#include <string>
#include <string_view>

// Static helpers shared by the screens.
class Global {
public:
    // Characters of a GBK text: a byte above 0x7F and the byte after it are one character.
    static int getWordNum(std::string_view text);
    // The first n characters of a GBK text (the whole text when it has fewer); empty when n <= 0.
    static std::string getLstring(std::string_view text, int n);

    // Decimal with a comma before every group of three digits from the right ("-1,234").
    static std::string GetMoney(long long value);
    // "%dW" of value / 10,000 from 1,000,000 up, else GetMoney.
    static std::string GetMoney2(long long value);
    // The level 1-23 of a coin amount.
    static int GetUserPosition(long long coins);
    // The rank title (GBK) of a level 1-23; empty for other levels.
    static std::string GetRank(int level);
};
