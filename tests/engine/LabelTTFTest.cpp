/*
 * Pins down the text measurements that layouts depend on: character widths, line height, wrapping,
 * and the label sizes and offsets computed from them. The FontMetrics tests call static functions
 * on plain strings, while the label tests build nodes in the widget fixture and check sizes that
 * follow from the same rules.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WidgetFixture.h"
#include "engine/FontMetrics.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/TreeDump.h"

namespace {

using engine::FontMetrics;
using engine::LabelTTF;
using engine::Size;
using engine::TextHAlignment;

using LabelTTFTest = enginetest::WidgetTest;

struct WidthCase {
    const char* text;
    float fontSize;
    float width;
};

TEST(FontMetricsTest, AsciiIsHalfAndEveryOtherCharacterAFullFontSize) {
    const WidthCase cases[] = {
        {"", 20, 0},
        {"abc", 20, 30},
        {"A B", 24, 36},
        {"确定", 20, 40},
        {"Hi中文!", 10, 35},  // 3 ASCII + 2 wide
        {"é", 10, 10},        // two-byte sequence
        {"\xff", 10, 10},     // a broken byte counts as one wide character
        {"a\nb", 10, 10},     // the line break has no width
    };
    for (const WidthCase& c : cases) {
        EXPECT_FLOAT_EQ(FontMetrics::textWidth(c.text, c.fontSize), c.width) << c.text;
    }
    // Line height is 1.25 times the font size.
    EXPECT_FLOAT_EQ(FontMetrics::lineHeight(20), 25);
    EXPECT_EQ(FontMetrics::characterCount("a中b"), 3u);
    EXPECT_EQ(FontMetrics::withoutLastCharacter("ab中"), "ab");
    EXPECT_EQ(FontMetrics::withoutLastCharacter("中\xe6"), "中");  // a cut sequence is one character
}

struct WrapCase {
    const char* text;
    float maxWidth;
    std::vector<std::string> lines;
};

// A width of 0 sets no limit, yet line breaks still split the text and an empty line is kept.
// Spaces at a wrap point are dropped. "ab中cd" in 22 breaks after 中: 5 + 5 + 10 = 20 fits, and
// another 5 would not.
TEST(FontMetricsTest, WrapsAtSpacesThenCharactersAndAnywhereAroundChinese) {
    // Font size 10: ASCII 5 wide, Chinese 10 wide.
    const WrapCase cases[] = {
        {"hello world", 0, {"hello world"}},
        {"hello world", 100, {"hello world"}},
        {"hello world", 40, {"hello", "world"}},
        {"hello   world", 40, {"hello", "world"}},
        {"abcdefghij", 25, {"abcde", "fghij"}},
        {"一二三四五", 20, {"一二", "三四", "五"}},
        {"ab中cd", 22, {"ab中", "cd"}},
        {"one\ntwo three", 30, {"one", "two", "three"}},
        {"a\n\nb", 0, {"a", "", "b"}},
        {"中", 5, {"中"}},  // a line holds at least one character
    };
    for (const WrapCase& c : cases) {
        EXPECT_EQ(FontMetrics::wrap(c.text, 10, c.maxWidth), c.lines) << c.text << " in " << c.maxWidth;
    }
}

TEST_F(LabelTTFTest, SizeFollowsTheTextOrTheDimensions) {
    LabelTTF* label = LabelTTF::create("确定", "Helvetica", 24);
    EXPECT_EQ(label->getContentSize(), Size(48, 30));
    EXPECT_EQ(label->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    label->setString("OK 确定");
    // Three ASCII characters of 12 and two wide ones of 24 give 84; the height is 24 * 1.25 = 30.
    EXPECT_EQ(label->getContentSize(), Size(84, 30));
    label->setFontSize(20);
    EXPECT_EQ(label->getContentSize(), Size(70, 25));

    // A height of 0 lets the box grow with its lines, while the width stays 100 although the
    // longest line takes 90.
    LabelTTF* boxed = LabelTTF::create("aaaa bbbb cccc", "Helvetica", 20, Size(100, 0), TextHAlignment::Left);
    EXPECT_EQ(boxed->getLines(), (std::vector<std::string>{"aaaa bbbb", "cccc"}));
    EXPECT_EQ(boxed->getContentSize(), Size(100, 50));
    EXPECT_FLOAT_EQ(boxed->getLineOffsetX(1), 0);

    boxed->setHorizontalAlignment(TextHAlignment::Center);
    // "cccc" is 40 wide and leaves 60 free: half goes in front when centred, all of it when right
    // aligned.
    EXPECT_FLOAT_EQ(boxed->getLineOffsetX(1), 30);
    boxed->setHorizontalAlignment(TextHAlignment::Right);
    EXPECT_FLOAT_EQ(boxed->getLineOffsetX(1), 60);
    boxed->setDimensions(Size(100, 80));
    boxed->setVerticalAlignment(engine::TextVAlignment::Center);
    EXPECT_EQ(boxed->getContentSize(), Size(100, 80));
    // Two lines of 25 in a height of 80 leave 30, half of it above or below the text.
    EXPECT_FLOAT_EQ(boxed->getTextOffsetY(), 15);

    // The dump shows the string as it was set, not the wrapped lines.
    EXPECT_NE(engine::dumpTree(boxed).find("\"aaaa bbbb cccc\""), std::string::npos);
}

TEST_F(LabelTTFTest, AtlasLabelTakesOneCellPerCharacter) {
    engine::LabelAtlas* digits = engine::LabelAtlas::create("007", "digits.png", 14, 20, '0');
    ASSERT_NE(digits, nullptr);
    EXPECT_EQ(digits->getContentSize(), Size(42, 20));
    EXPECT_EQ(digits->getMissingCharacterCount(), 0u);
    digits->setString("12:5");  // ':' is the eleventh cell, past the ten of the map
    EXPECT_EQ(digits->getContentSize(), Size(56, 20));
    // A character outside the map still takes a cell, 4 * 14 = 56, and is only counted as missing.
    EXPECT_EQ(digits->getMissingCharacterCount(), 1u);
    EXPECT_EQ(engine::LabelAtlas::create("1", "missing.png", 14, 20, '0'), nullptr);
    EXPECT_EQ(engine::LabelAtlas::create("1", "digits.png", 0, 20, '0'), nullptr);
}

}  // namespace
