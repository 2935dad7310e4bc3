#include "support/CoreFixture.h"

#include "core/MyLog.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <sstream>
#include <thread>
#include <vector>

namespace {

class MyLogTest : public coretest::CoreFixture {
protected:
    std::string logFile() const { return writable() + "log.txt"; }
    std::vector<std::string> logLines() const {
        std::vector<std::string> lines;
        std::istringstream in(readText(logFile()));
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    }
    engine::LogCapture console_;
};

TEST_F(MyLogTest, AppendsTagTextAndValueAndEchoesThem) {
    MyLog("Global::initPlayer", "info.user_id()=", 12);
    MyLog("tag", "negative", -45);
    MyLog(nullptr, nullptr, 0);
    EXPECT_EQ(readText(logFile()), "Global::initPlayer info.user_id()= 12\ntag negative -45\n  0\n");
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
    std::filesystem::remove(logFile());
    MyLog("second", "run", 2);
    EXPECT_EQ(logLines(), std::vector<std::string>{"second run 2"});
}

TEST_F(MyLogTest, FollowsTheWritableDirectoryAndEachLineIsInTheFileWhenItReturns) {
    MyLog("first", "dir", 1);
    const std::string firstLog = logFile();
    EXPECT_EQ(readText(firstLog), "first dir 1\n");
    const std::string other = writable() + "other/";
    engine::FileUtils::getInstance()->setWritablePath(other);
    MyLog("second", "dir", 2);
    EXPECT_EQ(readText(other + "log.txt"), "second dir 2\n");
    engine::FileUtils::getInstance()->setWritablePath(writable());
    MyLog("third", "dir", 3);
    EXPECT_EQ(readText(firstLog), "first dir 1\nthird dir 3\n");
    EXPECT_EQ(readText(other + "log.txt"), "second dir 2\n");
}

TEST_F(MyLogTest, LinesFromSeveralThreadsStayWhole) {
    constexpr int kThreads = 8;
    constexpr int kLines = 200;
    const std::string text(300, 'x');
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([t, &text] {
            const std::string tag = "thread" + std::to_string(t);
            for (int i = 0; i < kLines; ++i) MyLog(tag.c_str(), text.c_str(), i);
        });
    }
    for (std::thread& thread : threads) thread.join();

    const std::vector<std::string> lines = logLines();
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
    EXPECT_EQ(seen.size(), lines.size());
}

}  // namespace
