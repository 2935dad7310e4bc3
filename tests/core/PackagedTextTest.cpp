/*
 * Reads small text files from a packaged root made for the test and checks where reading stops: a
 * line that begins with "end" closes the text, and so does the end of the file. One reader appends
 * lines to a list, the other joins them into one string.
 */
#include "support/CoreFixture.h"

#include "core/NetGameHelp.h"
#include "engine/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class PackagedTextTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        usePackagedRoot();
    }
};

TEST_F(PackagedTextTest, ListLinesEndWithTheEndLine) {
    writeText(packaged() + "problemOne.txt", "first\r\nsecond\nend\nafter\n");
    std::vector<std::string> lines{"kept"};
    NetGameHelp::readContentWithLine(lines, "problemOne.txt");
    // The list is appended to, not cleared, carriage returns are dropped, and the end line itself
    // is kept.
    EXPECT_EQ(lines, (std::vector<std::string>{"kept", "first", "second", "end"}));

    writeText(packaged() + "noEnd.txt", "one\ntwo");
    std::vector<std::string> all;
    NetGameHelp::readContentWithLine(all, "noEnd.txt");
    EXPECT_EQ(all, (std::vector<std::string>{"one", "two"}));
}

TEST_F(PackagedTextTest, TextJoinsTheLinesBeforeTheEndLine) {
    writeText(packaged() + "zjhRule.txt", "rule 1\nrule 2\nending soon\n");
    // Here the end line is left out, and a newline precedes each line, the first included.
    EXPECT_EQ(NetGameHelp::readContentFromFile("zjhRule.txt"), "\nrule 1\nrule 2");
}

TEST_F(PackagedTextTest, MissingFileReadsNothing) {
    engine::LogCapture console;
    std::vector<std::string> lines;
    NetGameHelp::readContentWithLine(lines, "missing.txt");
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(NetGameHelp::readContentFromFile("missing.txt"), "");
    EXPECT_TRUE(console.contains("sql open failed!222"));
}

}  // namespace
