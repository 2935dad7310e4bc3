/*
 * Checks that secrets are kept in a file of their own, readable by the user alone, and never reach
 * the settings file or the log. A restart is imitated by resetting the store's singleton: the next
 * access builds a new instance, which has to read the file again. Reads without a reset may be
 * answered from memory, so tests about the file reset first. Each test works in its own temporary
 * directory, set as the writable path before the store is first used.
 */
#include "engine/CredentialStore.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ByteExactTexts.h"
#include "support/TempDirectory.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/SettingsStore.h"
#include "support/ProcessState.h"

namespace {

using testsupport::permissionsOf;
using testsupport::TempDirectory;

// Gives each test a clean process state and a private writable directory.
class CredentialStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        engine::FileUtils::getInstance()->setWritablePath(dir.path());
    }
    // The singletons are dropped while the directory still exists, since `dir` is destroyed only
    // after TearDown.
    void TearDown() override {
        engine::CredentialStore::resetInstance();
        engine::SettingsStore::resetInstance();
        engine::FileUtils::resetInstance();
    }
    // Looks the instance up on each call. A pointer kept across resetInstance() would refer to the
    // old store.
    static engine::CredentialStore* secrets() { return engine::CredentialStore::getInstance(); }

    TempDirectory dir;
};

TEST_F(CredentialStoreTest, SecretsSurviveARestartInAUserOnlyFile) {
    // The values hold characters with a meaning in XML (&, <, > and quotes) and text outside
    // ASCII, which the file must give back unchanged.
    ASSERT_TRUE(secrets()->setSecret("messageName", "player&<01>"));
    ASSERT_TRUE(secrets()->setSecret("password", "pa55\"word'"));
    ASSERT_TRUE(secrets()->setSecret("tempword", "新密码"));

    engine::CredentialStore::resetInstance();
    EXPECT_EQ(secrets()->getSecret("messageName"), "player&<01>");
    EXPECT_EQ(secrets()->getSecret("password"), "pa55\"word'");
    EXPECT_EQ(secrets()->getSecret("tempword"), "新密码");
    EXPECT_EQ(secrets()->getSecret("unknown"), "");

    EXPECT_EQ(secrets()->filePath(), dir.path() + "credentials/secrets.xml");
    // 0600 lets only the owner read and write the file, and 0700 lets only the owner enter the
    // directory.
    EXPECT_EQ(permissionsOf(secrets()->filePath()), 0600u);
    EXPECT_EQ(permissionsOf(dir.path() + "credentials"), 0700u);
}

TEST_F(CredentialStoreTest, SecretsStayOutOfTheSettingsFileAndTheLog) {
    // The capture starts before the first write, so that it covers storing, removing and
    // reloading.
    engine::LogCapture capture;
    engine::SettingsStore::getInstance()->setIntegerForKey("userid", 1001);
    ASSERT_TRUE(secrets()->setSecret("password", "hunter2-secret"));
    // A second settings write after the secret was stored: had the secret slipped into the
    // settings, this save would carry it to disk.
    engine::SettingsStore::getInstance()->setStringForKey("http", "no http");
    ASSERT_TRUE(secrets()->removeSecret("messageName"));  // nothing stored: no error
    engine::CredentialStore::resetInstance();
    EXPECT_EQ(secrets()->getSecret("password"), "hunter2-secret");

    const std::string settings =
        engine::FileUtils::getInstance()->getStringFromFile(engine::SettingsStore::getInstance()->filePath()).value();
    // Shows that the settings file really was written. Without it the two searches below would
    // also pass on an empty file.
    EXPECT_NE(settings.find("userid"), std::string::npos);
    EXPECT_EQ(settings.find("hunter2"), std::string::npos);
    // The name of the secret must stay out as well, not only its value.
    EXPECT_EQ(settings.find("password"), std::string::npos);
    EXPECT_FALSE(capture.contains("hunter2"));
}

TEST_F(CredentialStoreTest, RemovedSecretIsGoneAfterRestart) {
    ASSERT_TRUE(secrets()->setSecret("tempword", "x1"));
    // The second secret shows that a removal rewrites the file without losing its other entries.
    ASSERT_TRUE(secrets()->setSecret("password", "x2"));
    ASSERT_TRUE(secrets()->removeSecret("tempword"));
    engine::CredentialStore::resetInstance();
    EXPECT_EQ(secrets()->getSecret("tempword"), "");
    EXPECT_EQ(secrets()->getSecret("password"), "x2");
}

TEST_F(CredentialStoreTest, WiderPermissionsAreNarrowedOnTheNextWrite) {
    ASSERT_TRUE(secrets()->setSecret("password", "a"));
    ::chmod((dir.path() + "credentials").c_str(), 0755);
    ::chmod(secrets()->filePath().c_str(), 0644);
    // Both modes were widened by hand above. An ordinary write must bring the directory and the
    // file back to user-only.
    ASSERT_TRUE(secrets()->setSecret("password", "b"));
    EXPECT_EQ(permissionsOf(dir.path() + "credentials"), 0700u);
    EXPECT_EQ(permissionsOf(secrets()->filePath()), 0600u);
}

TEST_F(CredentialStoreTest, SecretsReadBackByteForByteAfterARestart) {
    const std::vector<std::string>& texts = testsupport::byteExactTexts();
    // Each text serves as part of the name and as the value, so names need the same exact
    // treatment as values. All are stored before the one restart, so two names that fell together
    // would show up as a wrong value.
    for (std::size_t i = 0; i < texts.size(); ++i)
        ASSERT_TRUE(secrets()->setSecret("password" + texts[i], texts[i])) << i;
    engine::CredentialStore::resetInstance();
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(secrets()->getSecret("password" + texts[i]), texts[i]) << i;
}

TEST_F(CredentialStoreTest, ANulByteIsRefusedWithALogLineInsteadOfCut) {
    ASSERT_TRUE(secrets()->setSecret("password", "old"));
    engine::LogCapture capture;
    // The length 10 counts "new", the NUL and "secret" (3 + 1 + 6). Without it the string would
    // end at the NUL and the test would store a plain "new".
    EXPECT_FALSE(secrets()->setSecret("password", std::string("new\0secret", 10)));
    EXPECT_TRUE(capture.contains("NUL"));
    // The log line may give the reason but not quote any part of the value.
    EXPECT_FALSE(capture.contains("new"));
    engine::CredentialStore::resetInstance();
    EXPECT_EQ(secrets()->getSecret("password"), "old");
}

TEST_F(CredentialStoreTest, FailedWriteKeepsThePreviousSecret) {
    ASSERT_TRUE(secrets()->setSecret("password", "old"));
    std::filesystem::remove(secrets()->filePath());
    std::filesystem::create_directory(secrets()->filePath());  // the rename cannot replace a directory
    engine::LogCapture capture;
    EXPECT_FALSE(secrets()->setSecret("password", "new-secret"));
    // There is no reset here, because the file is gone: this checks that the copy in memory was
    // not changed ahead of the failed write.
    EXPECT_EQ(secrets()->getSecret("password"), "old");
    EXPECT_FALSE(capture.contains("new-secret"));
}

}  // namespace
