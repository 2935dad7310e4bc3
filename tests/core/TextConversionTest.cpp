/*
 * Checks the helpers that convert text between UTF-8 and GB2312 and those that count or cut text
 * by characters instead of bytes. The GBK tests build their inputs with Util::u2a and read some
 * results back with Util::a2u, so a broken conversion shows up there as well. Most cases are
 * tables of input, limit and expected bytes, run in a loop that prints a value from the failing
 * row.
 */
#include "widgets/Global.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UtilConversion, RoundTripsGb2312Text) {
    const std::string utf8 = "跑得快12，欢迎！abc";
    const std::string gbk = Util::u2a(utf8);
    ASSERT_FALSE(gbk.empty());
    EXPECT_EQ(gbk.substr(0, 2), "\xC5\xDC");  // 跑
    // Seven full-width characters, counting the comma and the exclamation mark, take two bytes
    // each and the five ASCII characters one each: 2 * 7 + 5 = 19.
    EXPECT_EQ(gbk.size(), 2 * 7 + 5u);
    EXPECT_EQ(Util::a2u(gbk), utf8);
}

TEST(UtilConversion, TextThatDoesNotConvertBecomesEmpty) {
    struct Case {
        const char* name;
        std::string text;
        bool toGbk;
    };
    // One bad character empties the whole result: the "ab" before the lone lead byte is not
    // returned. The last row is valid GBK but lies outside GB2312, so the accepted set is the
    // narrower one.
    const Case cases[] = {
        {"euro sign outside GB2312", "price 5\xE2\x82\xAC", true},
        {"emoji outside GB2312", "hi \xF0\x9F\x98\x80", true},
        {"broken UTF-8", "a\xE8\xB7", true},
        {"lead byte without trail", "ab\xC5", false},
        {"GBK-only character", "\x81\x40", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.toGbk ? Util::u2a(c.text) : Util::a2u(c.text), "") << c.name;
    }
}

TEST(UtilConversion, StopsAtTheTerminatorAndKeepsEmptyText) {
    // The explicit length 5 keeps the embedded NUL and the two invalid bytes in the string. They
    // come after the terminator, so they must not make the conversion fail.
    EXPECT_EQ(Util::a2u(std::string("ok\0\xFF\xFF", 5)), "ok");
    EXPECT_EQ(Util::a2u(""), "");
    EXPECT_EQ(Util::u2a(""), "");
}

TEST(UtilConversion, CodeConvertNeverOverrunsItsOutput) {
    const std::string gbk = Util::u2a("跑得快");
    char out[5];
    // The three characters need 3 * 3 = 9 bytes in UTF-8, more than the 5 available. Failure must
    // leave an empty C string, not part of the text.
    EXPECT_EQ(Util::code_convert("gb2312", "utf-8", gbk.data(), gbk.size(), out, sizeof out), -1);
    EXPECT_EQ(out[0], '\0');

    char roomy[16];
    EXPECT_EQ(Util::code_convert("gb2312", "utf-8", gbk.data(), gbk.size(), roomy, sizeof roomy), 0);
    EXPECT_STREQ(roomy, "跑得快");
    EXPECT_EQ(Util::code_convert("no-such-set", "utf-8", "a", 1, roomy, sizeof roomy), -1);
}

// GBK character counting and cutting.
TEST(GbkText, CountsAndCutsWholeCharacters) {
    const std::string tenChinese = Util::u2a("一二三四五六七八九十");
    const std::string mixed = Util::u2a("ab跑得c快");
    struct Case {
        std::string text;
        int n;
        int words;
        std::string cut;
    };
    // For mixed, n = 3 takes a, b and one two-byte character, hence 4 bytes; n = 5 adds another
    // pair and c, hence 7. Zero and negative limits give an empty string, and a limit beyond the
    // end gives the whole text.
    const Case cases[] = {
        {tenChinese, 10, 10, tenChinese},
        {tenChinese, 11, 10, tenChinese},
        {tenChinese, 3, 10, tenChinese.substr(0, 6)},
        {mixed, 3, 6, mixed.substr(0, 4)},
        {mixed, 5, 6, mixed.substr(0, 7)},
        {mixed, 0, 6, ""},
        {mixed, -2, 6, ""},
        {"", 4, 0, ""},
        // A lead byte at the very end is one character and is never read past.
        {"ab\xC5", 3, 3, "ab\xC5"},
        {"ab\xC5", 2, 3, "ab"},
        // The text ends at its terminator.
        {std::string("a\0\xC5\xDC", 4), 5, 1, "a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Global::getWordNum(c.text), c.words) << c.n;
        EXPECT_EQ(Global::getLstring(c.text, c.n), c.cut) << c.n;
    }
}

// A line cut to n GBK characters, the mark after a longer one only.
TEST(GbkText, AbbreviatesPastNCharacters) {
    struct Case {
        const char* text;
        int n;
        const char* mark;
        const char* shown;
    };
    const Case cases[] = {
        {"一二三四五六", 6, "...", "一二三四五六"},
        {"一二三四五六七", 6, "...", "一二三四五六..."},
        {"ab跑得c快", 5, "…", "ab跑得c…"},
        {"ab跑得c快", 6, "…", "ab跑得c快"},
        {"", 3, "…", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Util::a2u(Global::abbreviate(Util::u2a(c.text), c.n, Util::u2a(c.mark))), c.shown) << c.text;
    }
}

// UTF-8 character counting and cutting.
TEST(Utf8Text, CountsCharactersAndDetectsNonAscii) {
    EXPECT_EQ(NetGameHelp::my_strlen_utf8_c("跑得快ab"), 5);
    EXPECT_EQ(NetGameHelp::my_strlen_utf8_c(""), 0);
    EXPECT_EQ(NetGameHelp::my_strlen_utf8_c("\xF0\x9F\x98\x80x"), 2);
    EXPECT_EQ(NetGameHelp::checkTheHanZi("abc123"), 0);
    EXPECT_EQ(NetGameHelp::checkTheHanZi("ab跑"), 1);
    // An accented Latin letter also yields 1: the check is for non-ASCII bytes, not for Chinese
    // characters alone.
    EXPECT_EQ(NetGameHelp::checkTheHanZi("caf\xC3\xA9"), 1);
}

TEST(Utf8Text, CutsAtCharacterBoundaries) {
    std::string sixteen;
    for (int i = 0; i < 16; ++i) sixteen += "跑";
    struct Case {
        const char* name;
        std::string text;
        int n;
        std::string expected;
    };
    // n counts characters, so 15 three-byte characters give 45 bytes. The four-byte literal is
    // split before "ab" because a and b are hex digits and would be read as part of the escape.
    const Case cases[] = {
        {"16 Chinese characters cut to 15", sixteen, 15, sixteen.substr(0, 45)},
        {"short ASCII copied whole", "ab", 15, "ab"},
        {"mixed", "a跑b得c", 3, "a跑b"},
        // Two-byte characters stay whole and do not swallow the next character.
        {"two-byte characters", "\xC3\xA9\xC3\xA9z", 2, "\xC3\xA9\xC3\xA9"},
        {"four-byte character", "\xF0\x9F\x98\x80" "ab", 2, "\xF0\x9F\x98\x80" "a"},
        // A sequence cut short by the end of the text is never read past.
        {"truncated last character", "ab\xE8\xB7", 5, "ab\xE8\xB7"},
        {"terminator inside", std::string("ab\0cd", 5), 4, "ab"},
        {"zero characters", "abc", 0, ""},
    };
    for (const Case& c : cases) {
        const std::string cut = NetGameHelp::getCharLegth(c.text, c.n);
        EXPECT_EQ(cut, c.expected) << c.name;
    }
    EXPECT_EQ(NetGameHelp::getCharLegth(sixteen, 15).size(), 45u);
    EXPECT_EQ(NetGameHelp::getCharLegth("ab", 15).size(), 2u);
}

}  // namespace
