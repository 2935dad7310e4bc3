/*
 * Checks which badge sprite NetGameHelp::initVipSprite makes for a level, using a manifest written
 * into the packaged folder that gives badge n a height of 20 + n, so the height alone reveals
 * which image was chosen.
 */
#include "support/CoreFixture.h"

#include "core/NetGameHelp.h"
#include "engine/Log.h"
#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class VipBadgeTest : public coretest::CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        std::string manifest;
        for (int level = 1; level <= 9; ++level) {
            manifest += "rankAndTask/v" + std::to_string(level) + ".png 30 " + std::to_string(20 + level) + "\n";
        }
        writeText(packaged() + "images.txt", manifest);
        usePackagedRoot();
    }
};

TEST_F(VipBadgeTest, BadgeOfEachLevel) {
    struct Case {
        int level;
        float height;  // the manifest's height tells the badges apart
    };
    // Level 0 shares the first badge: its height is 21, the same as for level 1.
    const Case cases[] = {{0, 21}, {1, 21}, {5, 25}, {9, 29}};
    for (const Case& c : cases) {
        engine::Sprite* badge = NetGameHelp::initVipSprite(c.level);
        ASSERT_NE(badge, nullptr) << c.level;
        EXPECT_EQ(badge->getContentSize().height, c.height) << c.level;
    }
}

TEST_F(VipBadgeTest, NoBadgeAboveLevelNine) {
    // Capturing starts before the call so that the message logged along with the null result is
    // seen.
    engine::LogCapture console;
    EXPECT_EQ(NetGameHelp::initVipSprite(10), nullptr);
    EXPECT_TRUE(console.contains("create Vip sp error"));
}

}  // namespace
