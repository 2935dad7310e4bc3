/*
 * Checks that property lists survive writing and reading unchanged and that malformed input gives
 * no value instead of a partial one. Values are built in memory, turned into XML text or a file,
 * parsed again and compared as whole trees with ==. The remaining tests cover dictionary
 * behaviour, an atlas file written by hand, what gets logged on failure, and the strict parsing of
 * brace-style rectangles and pairs.
 */
#include "engine/PropertyList.h"

#include <gtest/gtest.h>

#include "ByteExactTexts.h"
#include "support/TempDirectory.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"

namespace {

using engine::PlistValue;
using engine::PropertyList;

// Builds one order as an array of ten strings, with the goods name at index 2 and the id at index
// 3. Numbers are stored as strings too, and the first two fields contain characters that XML has
// to escape.
PlistValue order(const std::string& id, const std::string& goodsName) {
    PlistValue fields = PlistValue::array();
    for (const std::string& field : {std::string("cid&1"), std::string("goods<2>"), goodsName, id, std::string("3"),
                                     std::string("0"), std::string("600"), std::string("600"), std::string("1001"),
                                     std::string("5")})
        fields.append(PlistValue::string(field));
    return fields;
}

TEST(PropertyListTest, OrdersFileRoundTripsWithKeysInFileOrder) {
    testsupport::TempDirectory dir;
    PlistValue orders = PlistValue::dictionary();
    // The keys are deliberately out of alphabetical order, so a container that sorts them would
    // fail the keys() check below.
    orders.set("Z20140305", order("Z20140305", "元宝 & <金币>"));
    orders.set("A001", order("A001", "月卡"));
    orders.set("M-7", order("M-7", "\"quoted\" 'single'"));
    const std::string path = dir.path() + "precharge.plist";
    ASSERT_TRUE(PropertyList::writeFile(path, orders));

    const std::string text = engine::FileUtils::getInstance()->getStringFromFile(path).value();
    // Markup characters must be escaped while the Chinese text stays as plain UTF-8. A round trip
    // alone would not show what the file really contains.
    EXPECT_NE(text.find("&amp; &lt;金币&gt;"), std::string::npos) << text;

    const std::optional<PlistValue> read = PropertyList::readFile(path);
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(read->keys(), (std::vector<std::string>{"Z20140305", "A001", "M-7"}));
    EXPECT_EQ(*read, orders);
    EXPECT_EQ(read->find("Z20140305")->item(2)->text(), "元宝 & <金币>");
    EXPECT_EQ(read->find("A001")->size(), 10u);
}

TEST(PropertyListTest, EveryValueTypeRoundTrips) {
    PlistValue root = PlistValue::dictionary();
    // This is one past 2^53 in size, which a double cannot hold, so the value would change if
    // integers passed through floating point.
    root.set("big", PlistValue::integer(-9007199254740993));
    // 0.1 has no exact binary form, so enough digits must be written for the same double to come
    // back.
    root.set("real", PlistValue::real(0.1));
    root.set("yes", PlistValue::boolean(true));
    root.set("no", PlistValue::boolean(false));
    // XML readers often drop text that is only whitespace, so this string could easily come back
    // empty.
    root.set("blank", PlistValue::string("   "));
    root.set("empty", PlistValue::string(""));
    // The outer spaces and the line break belong to the value and must not be trimmed.
    root.set("lines", PlistValue::string(" two\nlines "));
    root.set("emptyDict", PlistValue::dictionary());
    PlistValue nested = PlistValue::array();
    nested.append(PlistValue::array());
    nested.append(PlistValue::integer(3));
    root.set("nested", nested);
    const std::string text = PropertyList::serialize(root).value();
    const std::optional<PlistValue> read = PropertyList::parse(text);
    ASSERT_TRUE(read.has_value()) << text;
    EXPECT_EQ(*read, root) << text;
}

TEST(PropertyListTest, TextsReadBackByteForByte) {
    PlistValue root = PlistValue::dictionary();
    // Each text serves as both key and value, so escaping is checked in both kinds of element.
    for (const std::string& text : testsupport::byteExactTexts()) root.set(text, PlistValue::string(text));
    const std::string written = PropertyList::serialize(root).value();
    const std::optional<PlistValue> read = PropertyList::parse(written);
    ASSERT_TRUE(read.has_value()) << written;
    EXPECT_EQ(*read, root) << written;

    // A reference read from a file stays the same character through a write and a read.
    const std::optional<PlistValue> carriageReturn = PropertyList::parse("<plist><string>a&#13;</string></plist>");
    ASSERT_TRUE(carriageReturn.has_value());
    EXPECT_EQ(carriageReturn->text(), "a\r");
    // XML turns a raw carriage return into a line feed on reading, so the writer has to put it out
    // as a character reference for the two sides to match.
    EXPECT_EQ(PropertyList::parse(PropertyList::serialize(*carriageReturn).value()), carriageReturn);
}

TEST(PropertyListTest, ANulByteIsRefusedWithALogLineInsteadOfCut) {
    testsupport::TempDirectory dir;
    PlistValue root = PlistValue::dictionary();
    // The explicit length keeps all three bytes; built from the literal alone, the string would
    // end at the NUL and hold just "a".
    root.set("order", PlistValue::string(std::string("a\0b", 3)));
    EXPECT_FALSE(PropertyList::serialize(root).has_value());
    engine::LogCapture capture;
    EXPECT_FALSE(PropertyList::writeFile(dir.path() + "precharge.plist", root));
    EXPECT_TRUE(capture.contains("NUL"));
    // The refusal comes before anything reaches the disk, so not even an empty file is left
    // behind.
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(dir.path() + "precharge.plist"));
}

TEST(PropertyListTest, DictionaryReplacesInPlaceAndRemoves) {
    PlistValue dict = PlistValue::dictionary();
    dict.set("a", PlistValue::integer(1));
    dict.set("b", PlistValue::integer(2));
    // Setting an existing key changes its value and keeps its place, so "a" still comes before
    // "b".
    dict.set("a", PlistValue::integer(3));
    EXPECT_EQ(dict.keys(), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(dict.find("a")->integerValue(), 3);
    EXPECT_TRUE(dict.remove("a"));
    EXPECT_FALSE(dict.remove("a"));
    EXPECT_EQ(dict.find("a"), nullptr);
    EXPECT_EQ(dict.find("b")->integerValue(), 2);
    // An index past the end gives null, just like a missing key.
    EXPECT_EQ(dict.item(5), nullptr);
}

TEST(PropertyListTest, ReadsAnAtlasWrittenByHand) {
    // Written with indentation between elements and spaces around a number, as a person or another
    // tool might do it. The whitespace between elements must not be taken for values.
    const char* atlas = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
  <dict>
    <key>frames</key>
    <dict>
      <key>p_0.png</key>
      <dict>
        <key>frame</key><string>{{2,4},{60,80}}</string>
        <key>offset</key><string>{0,-1.5}</string>
        <key>rotated</key><false/>
      </dict>
    </dict>
    <key>metadata</key>
    <dict><key>format</key><integer> 2 </integer><key>textureFileName</key><string>logon.png</string></dict>
  </dict>
</plist>)";
    const std::optional<PlistValue> root = PropertyList::parse(atlas);
    ASSERT_TRUE(root.has_value());
    const PlistValue* frame = root->find("frames")->find("p_0.png");
    ASSERT_NE(frame, nullptr);
    // The numbers come back in reading order: the origin pair first, then the size pair.
    EXPECT_EQ(PropertyList::parseRect(frame->find("frame")->text()), (std::array<float, 4>{2, 4, 60, 80}));
    EXPECT_EQ(PropertyList::parsePair(frame->find("offset")->text()), (std::array<float, 2>{0, -1.5f}));
    EXPECT_FALSE(frame->find("rotated")->boolValue());
    EXPECT_EQ(root->find("metadata")->find("format")->integerValue(), 2);
}

TEST(PropertyListTest, MalformedDocumentsGiveNoValue) {
    // Each text breaks one rule of the format, and a single fault anywhere has to void the whole
    // document.
    const char* documents[] = {
        "not xml at all",
        "<dict><key>a</key><string>b</string></dict>",                       // no plist root
        "<plist><dict><key>a</key><date>2014-01-01</date></dict></plist>",  // unsupported type
        "<plist><dict><key>a</key></dict></plist>",                         // key without value
        "<plist><dict><string>a</string><string>b</string></dict></plist>", // value without key
        "<plist><dict><key>a</key><key>b</key></dict></plist>",
        "<plist><integer>12a</integer></plist>",
        "<plist><real></real></plist>",
        "<plist><string>a</string><string>b</string></plist>",               // two roots
        "<plist></plist>",
    };
    for (const char* document : documents) EXPECT_FALSE(PropertyList::parse(document).has_value()) << document;
}

TEST(PropertyListTest, MalformedFileIsLoggedAndMissingFileIsQuiet) {
    testsupport::TempDirectory dir;
    // The elements are never closed, so the file can be read but not parsed.
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFile(dir.path() + "bad.plist", "<plist><dict>"));
    engine::LogCapture capture;
    EXPECT_FALSE(PropertyList::readFile(dir.path() + "bad.plist").has_value());
    EXPECT_TRUE(capture.contains("bad.plist"));
    // Without this the line about bad.plist would still be there, and the check for silence would
    // fail.
    capture.clear();
    EXPECT_FALSE(PropertyList::readFile(dir.path() + "precharge.plist").has_value());
    // A missing file gives no value, as a malformed one does, but it is an ordinary case and logs
    // nothing.
    EXPECT_TRUE(capture.lines().empty());
}

TEST(PropertyListTest, GeometryTextsAreCheckedStrictly) {
    // Spaces are allowed around every brace, comma and number.
    EXPECT_EQ(PropertyList::parseRect(" { { 1 , 2 } , { 3 , 4.5 } } "), (std::array<float, 4>{1, 2, 3, 4.5f}));
    EXPECT_EQ(PropertyList::parsePair("{-3,+7}"), (std::array<float, 2>{-3, 7}));
    // These include too few numbers, a missing closing brace, trailing text, a letter in place of
    // a number and a missing comma; none may give a partly filled result.
    for (const char* text : {"", "{1,2}", "{{1,2},{3}}", "{{1,2},{3,4}", "{{1,2},{3,4}}x", "{{a,2},{3,4}}",
                             "{{1,2}{3,4}}"})
        EXPECT_FALSE(PropertyList::parseRect(text).has_value()) << text;
    for (const char* text : {"", "{1}", "{1,2,3}", "1,2", "{1,2}}", "{,}"})
        EXPECT_FALSE(PropertyList::parsePair(text).has_value()) << text;
}

}  // namespace
