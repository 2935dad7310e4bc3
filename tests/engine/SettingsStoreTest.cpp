/*
 * Writes settings, drops the store and reads them back through a new one, so that values have to
 * come from UserDefault.xml and not from memory. Each test has its own temporary directory as the
 * writable path. Other cases put a broken file or an obstacle in the way, or change the directory
 * while the store is in use, and check what is returned, logged and kept.
 */
#include "engine/SettingsStore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "ByteExactTexts.h"
#include "support/TempDirectory.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "support/ProcessState.h"

namespace {

using testsupport::TempDirectory;

class SettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The path is set after the reset, since a reset that came later could discard it.
        testsupport::resetProcessState();
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
    }
    void TearDown() override {
        // Both objects are shared by the whole process, so they are dropped here to keep the next
        // test from meeting this one's values or its directory.
        engine::SettingsStore::resetInstance();
        engine::FileUtils::resetInstance();
    }
    static engine::SettingsStore* store() { return engine::SettingsStore::getInstance(); }
    // Stands in for ending and starting the program: the next store() call creates a new instance
    // that knows nothing but the file.
    static void restart() { engine::SettingsStore::resetInstance(); }
    std::string fileText() const {
        // A missing file reads as an empty text.
        return engine::FileUtils::getInstance()->getStringFromFile(dir.path() + "UserDefault.xml").value_or("");
    }

    TempDirectory dir;
};

TEST_F(SettingsStoreTest, EveryTypeSurvivesARestartWithoutFlush) {
    // These bytes are not valid UTF-8, as 0xb3 cannot begin a character, yet they must come back
    // unchanged from an XML file.
    const std::string gbk("\xb3\xf6\xc5\xc6", 4);  // two GBK characters
    const std::string special = "a&b<c>d\"e'f 出牌规则 ";
    store()->setBoolForKey("soundclosed", true);
    // The smallest int, written as a subtraction because 2147483648 does not fit into an int
    // literal.
    store()->setIntegerForKey("userid", -2147483647 - 1);
    store()->setFloatForKey("soundV", 0.3f);
    store()->setDoubleForKey("ratio", 1.0 / 3.0);
    store()->setStringForKey("activity", special);
    store()->setStringForKey("gbk", gbk);
    store()->setStringForKey("empty", "");
    // Text made of blanks alone is a case of its own, because XML readers often drop or trim it.
    store()->setStringForKey("blank", " \n ");
    store()->setBoolForKey("123456", true);  // a decimal user id as key

    restart();
    EXPECT_TRUE(store()->getBoolForKey("soundclosed"));
    EXPECT_EQ(store()->getIntegerForKey("userid"), -2147483647 - 1);
    // The comparison is exact, so the file must hold enough digits: up to 9 significant ones for a
    // float and 17 for a double. The default differs from the stored value, so a lost entry would
    // not pass.
    EXPECT_EQ(store()->getFloatForKey("soundV", 0.5f), 0.3f);
    EXPECT_EQ(store()->getDoubleForKey("ratio"), 1.0 / 3.0);
    EXPECT_EQ(store()->getStringForKey("activity", "myTest"), special);
    EXPECT_EQ(store()->getStringForKey("gbk"), gbk);
    EXPECT_EQ(store()->getStringForKey("empty", "no http"), "");
    EXPECT_EQ(store()->getStringForKey("blank"), " \n ");
    EXPECT_TRUE(store()->getBoolForKey("123456"));
}

TEST_F(SettingsStoreTest, TextsAndKeysReadBackByteForByteAfterARestart) {
    const std::vector<std::string>& texts = testsupport::byteExactTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        store()->setStringForKey("value" + std::to_string(i), texts[i]);
        // Each text is tried as part of a key as well as a value. The index stored with it shows
        // that no two keys were mixed up.
        store()->setStringForKey("key" + texts[i], std::to_string(i));
    }
    restart();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(store()->getStringForKey("value" + std::to_string(i), "default"), texts[i]) << i;
        EXPECT_EQ(store()->getStringForKey("key" + texts[i]), std::to_string(i)) << i;
    }
}

TEST_F(SettingsStoreTest, ANulByteIsRefusedWithALogLineInsteadOfCut) {
    store()->setStringForKey("account", "kept");
    engine::LogCapture capture;
    // The length is passed explicitly, since a string built from the literal alone would end at
    // the NUL.
    store()->setStringForKey("account", std::string("a\0b", 3));
    store()->setStringForKey(std::string("k\0", 2), "v");
    EXPECT_TRUE(capture.contains("NUL"));
    EXPECT_EQ(store()->getStringForKey("account"), "kept");
    restart();
    EXPECT_EQ(store()->getStringForKey("account"), "kept");
    // Had the key been cut at the NUL, "v" would now be found under "k".
    EXPECT_EQ(store()->getStringForKey("k", "none"), "none");
}

TEST_F(SettingsStoreTest, MissingOrMistypedValuesGiveTheDefault) {
    store()->setStringForKey("word", "abc");
    store()->setStringForKey("half", "0.5");
    store()->setFloatForKey("nan", std::numeric_limits<float>::quiet_NaN());
    // Asked with both defaults, so the answer is seen to follow the default and not a fixed value.
    EXPECT_FALSE(store()->getBoolForKey("word", false));
    EXPECT_TRUE(store()->getBoolForKey("word", true));
    EXPECT_EQ(store()->getIntegerForKey("word", 4), 4);
    // "0.5" is not read as the integer 0 by stopping at the point; the whole text must be a number
    // of the requested type. As a float the same entry is valid.
    EXPECT_EQ(store()->getIntegerForKey("half", 7), 7);
    EXPECT_EQ(store()->getFloatForKey("half", 1.0f), 0.5f);
    // A stored NaN counts as no value and gives the default.
    EXPECT_EQ(store()->getFloatForKey("nan", 0.5f), 0.5f);
    EXPECT_EQ(store()->getStringForKey("http", "no http"), "no http");
    EXPECT_EQ(store()->getIntegerForKey("rues"), 0);
    EXPECT_FALSE(store()->getBoolForKey("fristlogin"));
}

TEST_F(SettingsStoreTest, FileIsWellFormedXmlWithEscapedText) {
    // Key and value both contain characters that XML reserves, so both need escaping.
    store()->setStringForKey("k<&>", "v<&>");
    const std::string text = fileText();
    EXPECT_NE(text.find("&lt;&amp;&gt;"), std::string::npos) << text;
    EXPECT_EQ(text.find("v<&>"), std::string::npos) << text;
}

TEST_F(SettingsStoreTest, FollowsTheWritableDirectory) {
    store()->setIntegerForKey("rues", 3);
    TempDirectory other;
    engine::FileUtils::getInstance()->setWritablePath(other.path());
    // The store is not restarted here: the same instance must notice the new path, where there is
    // no file yet, and later return to the first file with its 3 intact.
    EXPECT_EQ(store()->getIntegerForKey("rues"), 0);
    store()->setIntegerForKey("rues", 1);
    engine::FileUtils::getInstance()->setWritablePath(dir.path());
    EXPECT_EQ(store()->getIntegerForKey("rues"), 3);
}

TEST_F(SettingsStoreTest, MalformedFileIsLoggedAndReplacedOnTheNextSet) {
    ASSERT_TRUE(engine::FileUtils::getInstance()->writeFile(dir.path() + "UserDefault.xml", "<settings><entry"));
    // The capture begins before the store is first used, because the broken file is read on that
    // first access.
    engine::LogCapture capture;
    EXPECT_EQ(store()->getIntegerForKey("rues", 2), 2);
    EXPECT_TRUE(capture.contains("malformed"));
    store()->setIntegerForKey("rues", 4);
    restart();
    EXPECT_EQ(store()->getIntegerForKey("rues"), 4);
}

TEST_F(SettingsStoreTest, FlushRetriesAFailedWrite) {
    const std::string path = dir.path() + "UserDefault.xml";
    std::filesystem::create_directory(path);  // a directory in the way makes the rename fail
    engine::LogCapture capture;
    store()->setStringForKey("verkey", "2.0.1");
    // The write has failed, but the value stays in memory and can be read. It must also remain
    // marked as unsaved, so that flush() reports failure while the directory is there and writes
    // the file once it is gone.
    EXPECT_EQ(store()->getStringForKey("verkey"), "2.0.1");
    EXPECT_FALSE(store()->flush());
    std::filesystem::remove(path);
    EXPECT_TRUE(store()->flush());
    restart();
    EXPECT_EQ(store()->getStringForKey("verkey"), "2.0.1");
}

}  // namespace
