/*
 * Checks the analytics recorder through its static calls: one test looks at the form of the app
 * key, the other at the log the reports leave behind. That log is static state shared by the whole
 * process, so the second test empties it before its first report and again at the end.
 */
#include "platform/Analytics.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using platform::Analytics;
using Kind = Analytics::Kind;

TEST(Analytics, BuildKeyIsTwentyFourHexDigits) {
    const std::string key = Analytics::buildAppKey();
    ASSERT_EQ(key.size(), 24u);
    for (char c : key) EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(c))) << key;
}

TEST(Analytics, RecordsEveryReportInOrder) {
    Analytics::reset();
    Analytics::start(Analytics::buildAppKey(), "1008");
    Analytics::beginTimedEvent("halltogame", "mainfacenew", {{"scene", "mainfacenew"}});
    Analytics::beginScreen("gamehall");
    Analytics::event("sendGift", {{"qztype", "3"}, {"MoneyCanSend", "1"}});
    Analytics::endScreen("gamehall");
    Analytics::endTimedEvent("halltogame", "mainfacenew");
    Analytics::enterBackground();
    Analytics::enterForeground();
    Analytics::end();

    // Each record carries the kind, two strings and the parameters. What a call does not take
    // stays empty: the end of the timed event keeps its label but has no parameters of its own.
    const std::vector<Analytics::Record> expected = {
        {Kind::Start, Analytics::buildAppKey(), "1008", {}},
        {Kind::BeginTimedEvent, "halltogame", "mainfacenew", {{"scene", "mainfacenew"}}},
        {Kind::BeginScreen, "gamehall", "", {}},
        {Kind::Event, "sendGift", "", {{"qztype", "3"}, {"MoneyCanSend", "1"}}},
        {Kind::EndScreen, "gamehall", "", {}},
        {Kind::EndTimedEvent, "halltogame", "mainfacenew", {}},
        {Kind::Background, "", "", {}},
        {Kind::Foreground, "", "", {}},
        {Kind::End, "", "", {}},
    };
    EXPECT_EQ(Analytics::records(), expected);
    EXPECT_EQ(Analytics::recordsOf(Kind::Event).size(), 1u);
    Analytics::reset();
    EXPECT_TRUE(Analytics::records().empty());
}
