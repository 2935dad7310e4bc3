/*
 * Converts text between UTF-8 and UTF-16 in both directions, on well-formed text and then on
 * malformed input, which yields U+FFFD instead of an error.
 */
#include "platform/Utf16Text.h"

#include <gtest/gtest.h>

namespace {

using platform::Utf16Text;

TEST(Utf16TextTest, ConvertsEveryPlaneBothWays) {
    const std::string utf8 = "a\xc3\xa9\xe5\x87\xba\xf0\x9f\x82\xa1";  // a, e acute, a CJK character, a playing card
    // The card lies above U+FFFF and takes the pair D83C DCA1, so four characters make five units.
    const std::u16string utf16 = u"a\u00e9\u51fa\U0001F0A1";
    EXPECT_EQ(Utf16Text::fromUtf8(utf8), utf16);
    EXPECT_EQ(Utf16Text::toUtf8(utf16), utf8);
    EXPECT_EQ(Utf16Text::fromUtf8(""), u"");
}

TEST(Utf16TextTest, MalformedInputBecomesReplacementCharacters) {
    const struct {
        std::string utf8;
        std::u16string utf16;
    } cases[] = {
        {"\xff", u"\ufffd"},
        {"a\xe5\x87", u"a\ufffd\ufffd"},               // cut sequence: one per byte
        {"\xc0\xaf", u"\ufffd\ufffd"},                 // overlong
        {"\xed\xa0\x80", u"\ufffd\ufffd\ufffd"},       // surrogate
        {"\xf4\x90\x80\x80", u"\ufffd\ufffd\ufffd\ufffd"},  // above U+10FFFF
    };
    for (const auto& c : cases) EXPECT_EQ(Utf16Text::fromUtf8(c.utf8), c.utf16) << c.utf8.size();
    // A lone half of a pair, high or low, becomes EF BF BD and its neighbour survives. The literal
    // is split so that "a" is not read as a further hex digit.
    EXPECT_EQ(Utf16Text::toUtf8(std::u16string(1, char16_t(0xD800)) + u"a"), "\xef\xbf\xbd" "a");
    EXPECT_EQ(Utf16Text::toUtf8(u"a" + std::u16string(1, char16_t(0xDC00))), "a\xef\xbf\xbd");
}

}  // namespace
