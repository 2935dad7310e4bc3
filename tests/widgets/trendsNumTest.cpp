// The counting digit label: pace, padding, targets below the shown number and odd times.
#include "widgets/trendsNum.h"
#include "support/ClientHarness.h"
#include "support/TempDirectory.h"

#include "engine/Scene.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <string>

using testsupport::ClientHarness;

namespace {

// A resource root holding only the digit map.
class trendsNumTest : public ::testing::Test {
protected:
    static ClientHarness::Options digitsOnly(const testsupport::TempDirectory& root) {
        std::ofstream(root.path() + "images.txt") << "digits.png 160 20\n";
        ClientHarness::Options options;
        options.resourceRoot = root.path();
        return options;
    }

    void SetUp() override { harness.runScene(scene); }

    trendsNum* label(const std::string& text) {
        trendsNum* number = trendsNum::create(text, "digits.png", 16, 20, '0');
        EXPECT_NE(number, nullptr);
        scene->addChild(number);
        return number;
    }
    testsupport::TempDirectory resources;
    ClientHarness harness{digitsOnly(resources)};
    engine::Scene* scene = engine::Scene::create();
};

TEST_F(trendsNumTest, CountsUpByATenthOfTheDistanceOverTheTimeEachFrame) {
    trendsNum* number = label("0");
    number->setNum(1000);
    number->setTime(8);
    harness.advanceFrames(1);
    EXPECT_EQ(number->getString(), "12");
    harness.advanceFrames(1);
    EXPECT_EQ(number->getString(), "24");
    harness.advanceFrames(82);
    EXPECT_EQ(number->getString(), "1000") << "the last step stops at the target";
    harness.advanceFrames(5);
    EXPECT_EQ(number->getString(), "1000");
}

TEST_F(trendsNumTest, TargetNotAboveTheShownNumberLeavesItShown) {
    const std::pair<const char*, std::int64_t> cases[] = {{"10", 5}, {"10", 10}, {"-3", -8}};
    for (const auto& [text, target] : cases) {
        trendsNum* number = label(text);
        number->setNum(target);
        number->setTime(8);
        harness.advanceFrames(3);
        EXPECT_EQ(number->getString(), text) << target;
    }
}

TEST_F(trendsNumTest, TimeOfZeroOrLessReachesTheTargetAtTheNextFrame) {
    for (float time : {0.0f, -2.0f}) {
        trendsNum* number = label("5");
        number->setNum(900);
        number->setTime(time);
        harness.advanceFrames(1);
        EXPECT_EQ(number->getString(), "900") << time;
    }
}

TEST_F(trendsNumTest, DigitWidthPadsWithZeros) {
    trendsNum* number = label("0");
    number->setDigit(3);
    number->setNum(7);
    number->setTime(5);  // a step below 1 goes straight to the target
    harness.advanceFrames(1);
    EXPECT_EQ(number->getString(), "007");
}

TEST_F(trendsNumTest, HugeDistanceOrTinyTimeStillEndsOnTheTarget) {
    const std::int64_t top = std::numeric_limits<std::int64_t>::max();
    trendsNum* far = label("-9000000000000000000");
    far->setNum(top);
    far->setTime(1e-30f);
    trendsNum* slow = label("0");
    slow->setNum(top);
    slow->setTime(0.5f);
    harness.advanceFrames(1);
    EXPECT_EQ(far->getString(), std::to_string(top));
    harness.advanceFrames(30);
    EXPECT_EQ(slow->getString(), std::to_string(top)) << "a fifth of the distance per frame";
}

TEST_F(trendsNumTest, SettingTheTextShowsAValueAtOnce) {
    trendsNum* number = label("0");
    number->setString("4321");
    EXPECT_EQ(number->getString(), "4321");
    number->setNum(4400);
    number->setTime(1);
    harness.advanceFrames(1);
    EXPECT_EQ(number->getString(), "4328");
}

}  // namespace
