#include "engine/AudioEngine.h"
#include "support/SceneTest.h"
#include "table/CountDown.h"

#include <string>
#include <vector>

using testsupport::SceneTest;

namespace {

std::size_t warnings() {
    std::size_t count = 0;
    for (const engine::AudioCall& call : engine::AudioEngine::getInstance()->calls()) {
        count += call.name == "playEffect" && call.arguments.front().find("sound/public/5second.ogg") != std::string::npos;
    }
    return count;
}

}  // namespace

class CountDownTest : public SceneTest {
protected:
    CountDown* clock(int seconds) {
        CountDown* made = CountDown::create("gameRunning/alarmClock.png", seconds);
        scene->addChild(made);
        return made;
    }
};

// A 30 s clock counts silently down to 5, warns from 4 to 0 and then once a second at 0; the
// shake starts at 3, once.
TEST_F(CountDownTest, CountsDownWarnsAndShakes) {
    engine::AudioEngine::getInstance()->clearCalls();
    CountDown* turn = clock(30);
    ASSERT_NE(turn, nullptr);
    turn->setVisible(true);
    struct Step {
        double seconds;
        int shown;
        std::size_t warnings;
        bool shaking;
    };
    const Step steps[] = {{1.05, 29, 0, false}, {24, 5, 0, false}, {1, 4, 1, false},
                          {1, 3, 2, true},   {3, 0, 5, true},   {2, 0, 7, true}};
    for (const Step& step : steps) {
        harness.advanceSeconds(step.seconds);
        EXPECT_EQ(turn->getCountDownTime(), step.shown);
        EXPECT_EQ(warnings(), step.warnings) << "at " << step.shown;
        EXPECT_EQ(turn->isShaking(), step.shaking);
    }
    const engine::Node* face = turn->getChildByTag(CountDown::kClockTag);
    EXPECT_EQ(face->numberOfRunningActions(), 1u) << "one shake";
}

// Hidden, a clock stands still unless it was asked to count while hidden.
TEST_F(CountDownTest, AHiddenClockStandsStill) {
    CountDown* shown = clock(21);
    CountDown* hidden = clock(21);
    CountDown* counting = clock(21);
    hidden->setVisible(false);
    counting->setTickWhileHidden(true);
    counting->setVisible(false);
    engine::AudioEngine::getInstance()->clearCalls();
    harness.advanceSeconds(13.05);
    EXPECT_EQ(shown->getCountDownTime(), 8);
    EXPECT_EQ(hidden->getCountDownTime(), 21);
    EXPECT_EQ(counting->getCountDownTime(), 8);
    harness.advanceSeconds(8);
    EXPECT_EQ(counting->getCountDownTime(), 0);
    EXPECT_EQ(warnings(), 5u) << "only the shown clock sounds";
}

TEST_F(CountDownTest, SetTimeShakesOnceAndReadsBack) {
    CountDown* turn = clock(30);
    turn->setCountDownTime(2);
    EXPECT_TRUE(turn->isShaking());
    turn->setCountDownTime(1);
    EXPECT_EQ(turn->getChildByTag(CountDown::kClockTag)->numberOfRunningActions(), 1u);
    turn->setCountDownTime(0);
    EXPECT_EQ(turn->getCountDownTime(), 0);
    turn->setVisible(false);
    EXPECT_FALSE(turn->isShaking());
}
