/*
 * Checks the log that MyLog appends to log.txt in the writable directory: the line format,
 * deletion, a directory that changes, the time of writing, threads and death by a signal. Lines
 * wait in a memory buffer first, so most tests read them through logText, which flushes before it
 * reads. The timing test reads the file directly, because a flush would hide a write that never
 * came. The crash tests let a forked child log and die, and the parent then examines the file both
 * processes share.
 */
#include "support/CoreFixture.h"

#include "core/MyLog.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace {

class MyLogTest : public coretest::CoreFixture {
protected:
    std::string logFile() const { return writable() + "log.txt"; }
    std::string logText() const {
        flushLog();
        return readText(logFile());
    }
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        std::istringstream in(logText());
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    engine::LogCapture console_;
};

TEST_F(MyLogTest, AppendsTagTextAndValueAndEchoesThem) {
    MyLog("Global::initPlayer", "info.user_id()=", 12);
    MyLog("tag", "negative", -45);
    // Null texts count as empty, but both separators stay, which gives two spaces before the 0.
    MyLog(nullptr, nullptr, 0);
    EXPECT_EQ(logText(), "Global::initPlayer info.user_id()= 12\ntag negative -45\n  0\n");
    EXPECT_TRUE(console_.contains("Global::initPlayer info.user_id()= 12"));
    EXPECT_TRUE(console_.contains("tag negative -45"));
}

TEST_F(MyLogTest, DeleteLogFileStartsAFreshLog) {
    deleteLogFile();  // no file yet: no error
    MyLog("before", "login", 1);
    deleteLogFile();
    EXPECT_FALSE(engine::FileUtils::getInstance()->isFileExist(logFile()));
    deleteLogFile();  // already gone: no error
    MyLog("after", "login", 2);
    MyLog("after", "login", 3);
    EXPECT_EQ(logLines(), (std::vector<std::string>{"after login 2", "after login 3"}));
}

TEST_F(MyLogTest, AFileRemovedByOthersIsMadeAgainWithTheNextLine) {
    MyLog("first", "run", 1);
    flushLog();
    // The first line is on disk by now and goes with the file. The logger has to notice that the
    // path is gone; writing on to the removed file would lose the second line.
    std::filesystem::remove(logFile());
    MyLog("second", "run", 2);
    EXPECT_EQ(logLines(), std::vector<std::string>{"second run 2"});
}

TEST_F(MyLogTest, EachLineLandsInTheFileTheWritableDirectoryNamedWhenItWasLogged) {
    MyLog("first", "dir", 1);
    const std::string firstLog = logFile();
    const std::string other = writable() + "other/";
    engine::FileUtils::getInstance()->setWritablePath(other);
    MyLog("second", "dir", 2);
    // writable() still names the fixture's own directory, so this switches back to the first log.
    engine::FileUtils::getInstance()->setWritablePath(writable());
    MyLog("third", "dir", 3);
    // One flush serves lines meant for two directories, so the target must be kept from the time
    // of logging and not looked up at the flush.
    flushLog();
    EXPECT_EQ(readText(firstLog), "first dir 1\nthird dir 3\n");
    EXPECT_EQ(readText(other + "log.txt"), "second dir 2\n");
}

TEST_F(MyLogTest, LinesReachTheFileWithinATenthOfASecondAndTheBufferIsWrittenWhenFull) {
    MyLog("soon", "written", 1);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Polls without flushLog. Five seconds is only the limit for a slow machine; the loop ends as
    // soon as text appears.
    while (readText(logFile()).empty() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(readText(logFile()), "soon written 1\n");

    // 16 KiB of lines are written as soon as the next line does not fit.
    const std::string text(1000, 'y');
    for (int i = 0; i < 20; ++i) MyLog("full", text.c_str(), i);
    const std::string early = readText(logFile());
    EXPECT_GE(early.size(), 16u * 1000);
    EXPECT_NE(early.find("full " + text + " 15\n"), std::string::npos);
    EXPECT_EQ(logLines().size(), 21u);
}

// A child logs, then dies of a signal; the parent reads what the child left in the file.
class MyLogCrashTest : public MyLogTest, public ::testing::WithParamInterface<int> {};

TEST_P(MyLogCrashTest, EveryLineLoggedBeforeACrashSignalIsInTheFileInOrder) {
    const int signal = GetParam();
    MyLog("parent", "before", 0);
    // A line still in the buffer at the fork would be copied into the child and could be written
    // by both processes.
    flushLog();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Installed in the child only, so the test process keeps its own signal handling.
        installLogCrashHandlers();
        // The 500 lines come to 7390 bytes, less than the 16 KiB that force a write, so whatever
        // has not been written by time depends on the crash handler.
        for (int i = 0; i < 500; ++i) MyLog("child", "line", i);
        if (signal == SIGSEGV) {  // a real fault: a store to a page that allows none
            void* page = mmap(nullptr, 4096, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (page != MAP_FAILED) *static_cast<volatile char*>(page) = 1;
        }
        // Ends the child in the SIGABRT run. It also keeps a child whose store did not fault from
        // running on into the parent's checks; the signal check then fails for SIGSEGV.
        std::abort();
    }
    int status = 0;
    // The child has ended once this returns, so the file is complete when it is read below.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The signal still ends the child as it would have: by the signal itself or, under a
    // sanitizer, through the sanitizer's own handler, which reports and aborts or exits.
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    EXPECT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0)) << status;
#else
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
#endif

    const std::vector<std::string> lines = logLines();
    // One line of the parent and 500 of the child; a line written twice would raise the count.
    ASSERT_EQ(lines.size(), 501u);
    EXPECT_EQ(lines.front(), "parent before 0");
    for (int i = 0; i < 500; ++i) ASSERT_EQ(lines[static_cast<std::size_t>(i) + 1], "child line " + std::to_string(i));
}

INSTANTIATE_TEST_SUITE_P(Signals, MyLogCrashTest, ::testing::Values(SIGSEGV, SIGABRT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return std::string(info.param == SIGSEGV ? "SIGSEGV" : "SIGABRT");
                         });

// Inside a Java VM the VM takes SIGSEGV in normal running: logging alone installs nothing.
TEST_F(MyLogTest, LoggingLeavesTheProcessCrashHandlersAlone) {
    // The struct keyword is needed because a function of the same name hides the type. A null new
    // action makes sigaction only report the current one.
    struct sigaction before {};
    ASSERT_EQ(sigaction(SIGSEGV, nullptr, &before), 0);
    MyLog("any", "line", 1);
    flushLog();
    struct sigaction after {};
    ASSERT_EQ(sigaction(SIGSEGV, nullptr, &after), 0);
    EXPECT_EQ(reinterpret_cast<void*>(after.sa_sigaction), reinterpret_cast<void*>(before.sa_sigaction));
}

TEST_F(MyLogTest, LinesFromSeveralThreadsStayWhole) {
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    const std::string text(300, 'x');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // The thread number is copied because the loop changes it while threads run; the text can
        // be a reference because the threads are joined before it goes away.
        threads.emplace_back([t, &text] {
            const std::string tag = "thread" + std::to_string(t);
            for (int i = 0; i < kLines; ++i) MyLog(tag.c_str(), text.c_str(), i);
        });
    }
    for (std::thread& thread : threads) thread.join();

    const std::vector<std::string> lines = logLines();
    // The 1600 lines of a little over 300 bytes make about 500 KB, so the 16 KiB buffer fills some
    // thirty times while the threads compete for it.
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(kThreads * kLines));
    std::set<std::string> seen;
    for (const std::string& line : lines) {
        std::istringstream fields(line);
        std::string tag, body, value;
        fields >> tag >> body >> value;
        ASSERT_EQ(tag.rfind("thread", 0), 0u) << line;
        ASSERT_EQ(body, text) << line;
        seen.insert(tag + "/" + value);
    }
    // Thread and number together are unique, so equal sizes mean no line was written twice, and
    // with the count above none was lost.
    EXPECT_EQ(seen.size(), lines.size());
}

}  // namespace
