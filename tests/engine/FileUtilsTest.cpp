/*
 * Tests how file names are resolved, read and written below three roots: writable, packaged and
 * generated. Resource names are relative and looked up in the packaged root, then the generated
 * one, while writes need an absolute path. Both kinds are refused when they could climb out with a
 * parent component. Several tests prepare files with writePlain, which goes around FileUtils, so
 * that the class under test is not used to set up its own input. Failed calls are checked for
 * their result and for what is left on disk.
 */
#include "engine/FileUtils.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <csignal>
#include <sys/resource.h>

#include "support/TempDirectory.h"
#include "engine/Log.h"
#include "support/ProcessState.h"

namespace {

using testsupport::permissionsOf;
using testsupport::TempDirectory;

// Writes directly through the standard library and creates missing parent directories. The stream
// is a temporary, so the file is closed and complete when the function returns.
void writePlain(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
}

// Gives each test three separate, empty roots, so a result shows by its path which root it came
// from.
class FileUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::resetProcessState();
        files->setWritablePath(writable.path());
        files->setResourceRoot(packaged.path());
        files->setGeneratedResourceRoot(generated.path());
    }
    void TearDown() override { engine::FileUtils::resetInstance(); }

    TempDirectory writable;
    TempDirectory packaged;
    TempDirectory generated;
    engine::FileUtils* files = engine::FileUtils::getInstance();
};

TEST_F(FileUtilsTest, UnsafeResourceNamesAreRefused) {
    // The file exists, so the name with a NUL further down is refused for its form and not because
    // nothing is there.
    writePlain(packaged.path() + "ok.txt", "x");
    // The length 11 keeps the NUL and ".png" in the last name (6 + 1 + 4). Without it the string
    // would be the valid name "ok.txt".
    const std::string unsafe[] = {"/etc/passwd", "../secret", "a/../b", "..", "a/..", "", "a//b",
                                  "./a", "dir/", std::string("ok.txt\0.png", 11)};
    engine::LogCapture capture;
    for (const std::string& name : unsafe) {
        EXPECT_FALSE(engine::FileUtils::isSafeRelativeName(name)) << name;
        EXPECT_EQ(files->fullPathForFilename(name), "") << name;
        // getFileData also takes absolute paths, so the name that starts with a slash is left out
        // of this check, and so is the empty one.
        if (!name.empty() && name[0] != '/') {
            EXPECT_FALSE(files->getFileData(name).has_value()) << name;
        }
    }
    // Two dots are refused only as a whole path component. Inside a longer name, as in "a..b.png",
    // or as three dots they are ordinary characters.
    for (const char* name : {"ok.txt", "ccb/ccb/chat.ccbi", "a..b.png", "...", "gamelogo/1.png"})
        EXPECT_TRUE(engine::FileUtils::isSafeRelativeName(name)) << name;
}

TEST_F(FileUtilsTest, AbsolutePathsWithParentComponentsAreRefused) {
    writePlain(packaged.path() + "secret.txt", "s");
    // Leaves the writable root and enters the packaged one beside it: with roots /tmp/a/ and
    // /tmp/b/ this is /tmp/a/../b/secret.txt.
    const std::string escaping = writable.path() + "../" +
                                 std::filesystem::path(packaged.path()).parent_path().filename().string() +
                                 "/secret.txt";
    // The path is only useful if both roots share a parent directory. This makes sure that it
    // reaches a real file, so the refusals below are not mere misses.
    ASSERT_TRUE(std::filesystem::exists(escaping));
    engine::LogCapture capture;
    EXPECT_FALSE(files->getFileData(escaping).has_value());
    // A refused path is reported as not existing, even though the file is there.
    EXPECT_FALSE(files->isFileExist(escaping));
    EXPECT_FALSE(files->writeFile(escaping, "x"));
    EXPECT_FALSE(files->removeFile(escaping));
    EXPECT_FALSE(files->writeFile("relative.txt", "x"));
    // Neither the refused write nor the refused removal may have taken the file away.
    EXPECT_TRUE(std::filesystem::exists(escaping));
}

TEST_F(FileUtilsTest, PackagedRootWinsOverGeneratedRoot) {
    writePlain(packaged.path() + "both.txt", "packaged");
    writePlain(generated.path() + "both.txt", "generated");
    writePlain(generated.path() + "LandlordsNew.db", "db");
    EXPECT_EQ(files->fullPathForFilename("both.txt"), packaged.path() + "both.txt");
    EXPECT_EQ(files->getStringFromFile("both.txt"), "packaged");
    EXPECT_EQ(files->fullPathForFilename("LandlordsNew.db"), generated.path() + "LandlordsNew.db");
    EXPECT_TRUE(files->isFileExist("LandlordsNew.db"));
    // A name found in neither root still resolves, to where it would be in the packaged root. A
    // non-empty path is thus no proof that the file exists; isFileExist is.
    EXPECT_EQ(files->fullPathForFilename("missing.png"), packaged.path() + "missing.png");
    EXPECT_FALSE(files->isFileExist("missing.png"));
}

TEST_F(FileUtilsTest, EmptyFileIsDataNotMissing) {
    writePlain(writable.path() + "empty.jpg", "");
    const auto data = files->getFileData(writable.path() + "empty.jpg");
    // An empty file gives an optional that holds empty data, and a missing one gives no value.
    // Callers must test has_value() and not the size.
    ASSERT_TRUE(data.has_value());
    EXPECT_TRUE(data->empty());
    EXPECT_FALSE(files->getFileData(writable.path() + "absent.jpg").has_value());
    EXPECT_FALSE(files->getFileData(writable.path()).has_value());  // a directory
}

TEST_F(FileUtilsTest, WriteReplacesAtomicallyWithTheChosenMode) {
    // Neither sub nor sub/dir exists yet, so the first write has to create both.
    const std::string path = writable.path() + "sub/dir/file.bin";
    // One NUL, two more bytes and the seven characters of " binary" make 10. The explicit length
    // is needed because the content starts with a NUL.
    const std::string bytes("\x00\xff\x01 binary", 10);
    ASSERT_TRUE(files->writeFile(path, "first"));
    ASSERT_TRUE(files->writeFile(path, bytes));
    EXPECT_EQ(files->getStringFromFile(path), bytes);
    EXPECT_EQ(permissionsOf(path), 0644u);
    // The file already exists with mode 0644. A private write must narrow it to 0600 and not keep
    // the old mode.
    ASSERT_TRUE(files->writeFile(path, "secret", engine::FileAccess::Private));
    EXPECT_EQ(permissionsOf(path), 0600u);
    // Counts what is in the directory after three writes: only the target itself may remain.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(writable.path() + "sub/dir"))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file is left behind";
}

TEST_F(FileUtilsTest, FailedWriteKeepsTheOldContent) {
    const std::string path = writable.path() + "keep.txt";
    ASSERT_TRUE(files->writeFile(path, "old"));
    // A file size limit makes the write itself fail, whoever runs the test.
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default SIGXFSZ ends the process when a write passes the size limit. Ignored, the write
    // fails with an error instead, which is the case to be tested.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved;
    // Only the soft limit is lowered, so the old one can be restored afterwards. Four bytes are
    // too few for the 20 of the new content.
    tiny.rlim_cur = 4;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &tiny), 0);
    engine::LogCapture capture;
    const bool written = files->writeFile(path, "a longer new content");
    // The limit and the signal handler belong to the whole process, so both are restored before
    // any check can write output or leave the test.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    EXPECT_FALSE(written);
    // The old content survives because the failed write went to a temporary file and not to the
    // target.
    EXPECT_EQ(files->getStringFromFile(path), "old");
    EXPECT_TRUE(capture.contains("keep.txt"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(writable.path())) ++entries;
    EXPECT_EQ(entries, 1) << "the temporary file is removed";
}

TEST_F(FileUtilsTest, CopyPackagedFileReplacesTheWritableCopy) {
    writePlain(generated.path() + "LandlordsNew.db", "template");
    writePlain(writable.path() + "LandlordsNew.db", "stale");
    // The template comes from the generated root and replaces a copy that is already there. The
    // result is the full path of the written copy.
    EXPECT_EQ(files->copyPackagedFileToWritable("LandlordsNew.db"), writable.path() + "LandlordsNew.db");
    EXPECT_EQ(files->getStringFromFile(writable.path() + "LandlordsNew.db"), "template");
    engine::LogCapture capture;
    // A missing file and an unsafe name are both reported by an empty path.
    EXPECT_EQ(files->copyPackagedFileToWritable("nothing.txt"), "");
    EXPECT_EQ(files->copyPackagedFileToWritable("../x"), "");
}

TEST_F(FileUtilsTest, RemoveReportsWhetherAFileWasRemoved) {
    const std::string path = writable.path() + "log.txt";
    ASSERT_TRUE(files->writeFile(path, "line"));
    EXPECT_TRUE(files->removeFile(path));
    // The second call finds nothing to remove and says so with false.
    EXPECT_FALSE(files->removeFile(path));
    EXPECT_FALSE(files->isFileExist(path));
}

TEST_F(FileUtilsTest, PrivateDirectoryIsMadeUserOnly) {
    const std::string path = writable.path() + "private";
    ASSERT_TRUE(std::filesystem::create_directory(path));
    ::chmod(path.c_str(), 0755);
    // The directory already exists with a wider mode, so success here means narrowing it and not
    // only creating it.
    EXPECT_TRUE(files->createPrivateDirectory(path));
    EXPECT_EQ(permissionsOf(path), 0700u);
}

// Stands outside the fixture, because SetUp there sets a writable path and would hide the default
// one.
TEST(FileUtilsDefaultsTest, WritableDirectoryFollowsTheDataHomeAndIsCreated) {
    TempDirectory home;
    const char* saved = std::getenv("XDG_DATA_HOME");
    // Copied at once, as the pointer from getenv may no longer be valid after setenv.
    const std::string savedValue = saved ? saved : "";
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    // Drops an instance that may have been made under the old variable, so that the default path
    // is worked out again.
    engine::FileUtils::resetInstance();
    const std::string path = engine::FileUtils::getInstance()->getWritablePath();
    EXPECT_EQ(path, home.path() + "pdk-client/");
    EXPECT_TRUE(std::filesystem::is_directory(path));
    // A variable that was not set before is removed again, as setting it to an empty value would
    // not be the same state.
    if (saved) ::setenv("XDG_DATA_HOME", savedValue.c_str(), 1); else ::unsetenv("XDG_DATA_HOME");
    // The instance still points into the temporary directory, which is about to be deleted.
    engine::FileUtils::resetInstance();
}

}  // namespace
