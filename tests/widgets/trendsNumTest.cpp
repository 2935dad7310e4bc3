// The counting digit label: pace up and down, padding and odd times.
#include "widgets/trendsNum.h"
#include "support/ClientHarness.h"
#include "support/TempDirectory.h"

#include "engine/Scene.h"
#include "support/ProcessState.h"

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
    // The stream is a temporary that closes at the end of its statement, so the list is complete
    // on disk before the harness is given the directory. The entry is 160 by 20, room for ten
    // digits of 16 by 20 as label() cuts them.
    static ClientHarness::Options digitsOnly(const testsupport::TempDirectory& root) {
        std::ofstream(root.path() + "images.txt") << "digits.png 160 20\n";
        ClientHarness::Options options;
        options.resourceRoot = root.path();
        return options;
    }

    void SetUp() override {
        testsupport::resetProcessState();
        harness.runScene(scene);
    }

    trendsNum* label(const std::string& text) {
        trendsNum* number = trendsNum::create(text, "digits.png", 16, 20, '0');
        EXPECT_NE(number, nullptr);
        scene->addChild(number);
        return number;
    }
    testsupport::TempDirectory resources;
    // Members are built in declaration order: the directory first, then the harness that reads it,
    // then the scene. Reordering them would hand the harness a directory that does not exist yet.
    ClientHarness harness{digitsOnly(resources)};
    engine::Scene* scene = engine::Scene::create();
};

// The step is the distance divided by ten times the time, cut to a whole number: 1000 / (8 * 10) =
// 12.5 gives 12.
TEST_F(trendsNumTest, CountsUpOrDownByATenthOfTheDistanceOverTheTimeEachFrame) {
    struct Case {
        const char* from;
        std::int64_t to;
        const char* first;
        const char* second;
    };
    const Case cases[] = {{"0", 1000, "12", "24"}, {"1000", 0, "988", "976"}};
    for (const Case& c : cases) {
        trendsNum* number = label(c.from);
        number->setNum(c.to);
        number->setTime(8);
        harness.advanceFrames(1);
        EXPECT_EQ(number->getString(), c.first);
        harness.advanceFrames(1);
        EXPECT_EQ(number->getString(), c.second);
        // Makes 84 frames in all. 83 steps of 12 cover 996, and the 84th would overshoot by 8 if
        // it were not cut short.
        harness.advanceFrames(82);
        EXPECT_EQ(number->getString(), std::to_string(c.to)) << "the last step stops at the target";
        harness.advanceFrames(5);
        EXPECT_EQ(number->getString(), std::to_string(c.to));
    }
}

TEST_F(trendsNumTest, StepComesFromTheExactDistance) {
    struct Case {
        const char* shown;
        std::int64_t target;
        float seconds;
        const char* afterOneFrame;
    };
    // The third row starts at 2^53 + 1, which a double cannot hold, so only integer arithmetic
    // ends in 003. In the fourth, 5 / 80 is below 1.
    const Case cases[] = {
        {"123456789", 123456889, 1, "123456799"},  // 10 per frame; single precision gave 9
        {"123456889", 123456789, 1, "123456879"},
        {"9007199254740993", 9007199254741093, 1, "9007199254741003"},
        {"10", 5, 8, "5"},    // a step below 1 goes straight to the target, either way
        {"-3", -8, 8, "-8"},
        {"10", 10, 8, "10"},  // nothing to count
    };
    for (const Case& c : cases) {
        trendsNum* number = label(c.shown);
        number->setNum(c.target);
        number->setTime(c.seconds);
        harness.advanceFrames(1);
        EXPECT_EQ(number->getString(), c.afterOneFrame) << c.shown << " to " << c.target;
    }
}

// Used as a divisor, a time of 0 has no finite step and a negative one would count away from the
// target.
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
    // The distance to the top is about 1.8e19, more than a signed 64-bit integer holds, and the
    // tiny time makes the step larger still.
    trendsNum* far = label("-9000000000000000000");
    far->setNum(top);
    far->setTime(1e-30f);
    trendsNum* slow = label("0");
    slow->setNum(top);
    slow->setTime(0.5f);
    const std::int64_t bottom = std::numeric_limits<std::int64_t>::min();
    trendsNum* down = label(std::to_string(top));
    down->setNum(bottom);
    down->setTime(0.5f);
    harness.advanceFrames(1);
    EXPECT_EQ(far->getString(), std::to_string(top));
    // Five or six steps are enough at this pace. The remaining frames show that the value stays at
    // the limit and does not wrap round.
    harness.advanceFrames(30);
    EXPECT_EQ(slow->getString(), std::to_string(top)) << "a fifth of the distance per frame";
    EXPECT_EQ(down->getString(), std::to_string(bottom));
}

TEST_F(trendsNumTest, SettingTheTextShowsAValueAtOnce) {
    trendsNum* number = label("0");
    number->setString("4321");
    EXPECT_EQ(number->getString(), "4321");
    number->setNum(4400);
    number->setTime(1);
    harness.advanceFrames(1);
    // Counting starts from the text just set: 4400 - 4321 = 79, and 79 / 10 is cut to 7.
    EXPECT_EQ(number->getString(), "4328");
}

}  // namespace
