/*
 * Exercises the logging functions through LogCapture, which collects lines while it is in scope.
 * The cases cover formatting, text that must not be treated as a format, long lines, the console
 * echo, nested captures, assertions that do not stop the program, and writes from several threads.
 */
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

TEST(LogTest, CapturesFormattedLinesWithoutTrailingNewline) {
    engine::LogCapture capture;
    engine::log("PATH=%s", "/tmp/x/");
    engine::log("count=%d\n", -7);
    EXPECT_EQ(capture.lines(), (std::vector<std::string>{"PATH=/tmp/x/", "count=-7"}));
}

TEST(LogTest, OutsideTextIsNeverUsedAsFormat) {
    engine::LogCapture capture;
    // No arguments follow, so reading this text as a format would be undefined behaviour.
    engine::logText("100%s %n %d");
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], "100%s %n %d");
}

TEST(LogTest, LongLineIsKeptWhole) {
    engine::LogCapture capture;
    // Long enough to show up a fixed-size buffer that cuts lines.
    const std::string text(40000, 'x');
    engine::log("%s", text.c_str());
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines()[0], text);
}

TEST(LogTest, WithoutTheConsoleEchoLinesReachOnlyCaptures) {
    engine::setConsoleEcho(false);
    testing::internal::CaptureStderr();
    engine::logText("hidden");
    {
        engine::LogCapture capture;
        engine::logText("captured");
        EXPECT_EQ(capture.lines(), std::vector<std::string>{"captured"});
    }
    // The echo setting outlives the test, so it is switched back on for the tests that follow.
    engine::setConsoleEcho(true);
    engine::logText("shown");
    // Neither "hidden" nor "captured" reached stderr. The console line ends in a newline, which
    // captured lines lack.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown\n");
}

TEST(LogTest, NestedCapturesBothReceiveAndStopAtTheirEnd) {
    engine::LogCapture outer;
    {
        engine::LogCapture inner;
        engine::logText("both");
        // The inner capture does not take lines away from the outer one.
        EXPECT_EQ(inner.lines().size(), 1u);
    }
    engine::logText("outer only");
    EXPECT_EQ(outer.lines(), (std::vector<std::string>{"both", "outer only"}));
    outer.clear();
    EXPECT_TRUE(outer.lines().empty());
}

TEST(LogTest, AssertionLogsAndGoesOn) {
    engine::LogCapture capture;
    // The counter may already be above zero from other tests, so only the difference is checked.
    const std::uint64_t before = engine::failedAssertions();
    int reached = 0;
    ENGINE_ASSERT(1 + 1 == 3, "sum is off");
    ENGINE_ASSERT(true, "never logged");
    // Outside text that reads like an assertion is no assertion.
    engine::logText("Assertion failed: 1 + 1 == 3: sum is off (LogTest.cpp:1)");
    reached = 1;
    EXPECT_EQ(reached, 1);
    EXPECT_EQ(engine::failedAssertions(), before + 1);
    // One line from the failed assertion and one from logText; the assertion that holds logs
    // nothing.
    ASSERT_EQ(capture.lines().size(), 2u);
    EXPECT_TRUE(capture.contains("1 + 1 == 3"));
    EXPECT_TRUE(capture.contains("sum is off"));
    EXPECT_TRUE(capture.contains("LogTest.cpp"));
}

TEST(LogTest, LinesFromManyThreadsStayWhole) {
    engine::LogCapture capture;
    constexpr int kThreads = 4;
    constexpr int kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        // t is copied because the loop changes it while the threads run.
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) engine::log("thread %d line %d end", t, i);
        });
    }
    // All writers must finish before the lines are counted: 4 * 200 = 800.
    for (auto& thread : threads) thread.join();
    const auto lines = capture.lines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines));
    for (const auto& line : lines) {
        // Lines from different threads may come in any order, so only the start and end of each
        // are checked; a mixed line would break one of them.
        EXPECT_EQ(line.rfind("thread ", 0), 0u) << line;
        EXPECT_EQ(line.substr(line.size() - 4), " end") << line;
    }
}

}  // namespace
