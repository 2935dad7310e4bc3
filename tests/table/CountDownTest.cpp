/*
 * Drives CountDown clocks through simulated time and checks the seconds shown, the warning sounds,
 * the shake and the place beside a seat. A clock is added to the fixture's scene, the harness
 * advances time, and the test then reads the clock and the calls recorded by the audio engine.
 * Those calls pile up in a shared engine, so tests that count sounds clear them first. The seat
 * tests also put a player into the shared gameData and take it out again at the end.
 */
#include "core/gameData.h"
#include "engine/AudioEngine.h"
#include "engine/Node.h"
#include "support/CaseNames.h"
#include "support/SceneTest.h"
#include "table/CountDown.h"

#include <string>
#include <vector>

using testsupport::SceneTest;

namespace {

// The count covers everything since the last clearCalls, so expected values are running totals,
// not sounds per step.
std::size_t warnings() {
    std::size_t count = 0;
    for (const engine::AudioCall& call : engine::AudioEngine::getInstance()->calls()) {
        // The name is compared first, so front() is reached just for playEffect calls. Searching
        // within the path lets it carry a prefix such as a resource directory.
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
    // The seconds are those added since the previous step; the other fields are what must hold
    // after them.
    struct Step {
        double seconds;
        int shown;
        std::size_t warnings;
        bool shaking;
    };
    // The extra 0.05 s keeps every reading just past a full second. At 25.05 s the clock shows 5
    // in silence, at 26.05 s it shows 4 with the first warning, at 30.05 s it shows 0 after five
    // warnings, and two more seconds at 0 add two.
    const Step steps[] = {{1.05, 29, 0, false}, {24, 5, 0, false}, {1, 4, 1, false},
                          {1, 3, 2, true},   {3, 0, 5, true},   {2, 0, 7, true}};
    for (const Step& step : steps) {
        harness.advanceSeconds(step.seconds);
        EXPECT_EQ(turn->getCountDownTime(), step.shown);
        EXPECT_EQ(warnings(), step.warnings) << "at " << step.shown;
        EXPECT_EQ(turn->isShaking(), step.shaking);
    }
    const engine::Node* face = turn->getChildByTag(CountDown::kClockTag);
    // The shake began at 3 and several ticks have passed since; a restart on each tick would leave
    // more than one action here.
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
    // 21 less 13 leaves 8, still above the warning range, so no sound is due yet.
    harness.advanceSeconds(13.05);
    EXPECT_EQ(shown->getCountDownTime(), 8);
    EXPECT_EQ(hidden->getCountDownTime(), 21);
    EXPECT_EQ(counting->getCountDownTime(), 8);
    // Both running clocks now reach 0. The shown one warns at 4, 3, 2, 1 and 0, which makes five;
    // sounds from the hidden one would make ten.
    harness.advanceSeconds(8);
    EXPECT_EQ(counting->getCountDownTime(), 0);
    EXPECT_EQ(warnings(), 5u) << "only the shown clock sounds";
}

TEST_F(CountDownTest, SetTimeShakesOnceAndReadsBack) {
    CountDown* turn = clock(30);
    // Jumps straight to 2 without passing 3, so the shake has to start for a lower value as well.
    turn->setCountDownTime(2);
    EXPECT_TRUE(turn->isShaking());
    turn->setCountDownTime(1);
    EXPECT_EQ(turn->getChildByTag(CountDown::kClockTag)->numberOfRunningActions(), 1u);
    turn->setCountDownTime(0);
    EXPECT_EQ(turn->getCountDownTime(), 0);
    // Hiding the clock must end the shake too, not just stop the counting.
    turn->setVisible(false);
    EXPECT_FALSE(turn->isShaking());
}

struct SeatPlace {
    const char* name;
    int view;          // the seat's; the own seat sits in 1
    bool panel;        // the seat has a head panel, at (300, 200)
    engine::Vec2 at;   // where the clock stands afterwards
    float scale;
};
void PrintTo(const SeatPlace& c, std::ostream* os) { *os << c.name; }
class CountDownSeatTest : public CountDownTest, public ::testing::WithParamInterface<SeatPlace> {};

// A clock moved to a seat stands beside its panel (the own seat's in the middle of the table),
// and the move levels a shaking clock also where it cannot go.
TEST_P(CountDownSeatTest, MovesBesideTheSeatAndStopsShaking) {
    const SeatPlace& c = GetParam();
    gameData* game = gameData::sharedGameData();
    playerInfo* self = playerInfo::create();
    self->view_id = 1;
    game->ownPlayer = self;
    // For view 1 the seat must be the very object stored as ownPlayer, not a second record with
    // the same view.
    playerInfo* seat = c.view == 1 ? self : playerInfo::create();
    seat->view_id = c.view;
    engine::Node* panel = engine::Node::create();
    panel->setPosition(300, 200);
    scene->addChild(panel);
    if (c.panel) seat->seatNode = panel;
    CountDown* turn = clock(3);
    // A recognisable starting point: where the clock cannot be moved, it must still stand at (11,
    // 22) afterwards.
    turn->setPosition(engine::Vec2(11, 22));
    turn->setCountDownTime(2);
    ASSERT_TRUE(turn->isShaking());

    turn->setPosition(seat);
    EXPECT_FALSE(turn->isShaking());
    // The clock may need a moment to turn back to level, so the rotation is read after 0.2 s.
    harness.advanceSeconds(0.2);
    EXPECT_FLOAT_EQ(turn->getChildByTag(CountDown::kClockTag)->getRotation(), 0);
    EXPECT_EQ(turn->getPosition(), c.at);
    EXPECT_FLOAT_EQ(turn->getScale(), c.scale);
    // gameData is shared by the whole process, so this player must not stay behind for the next
    // test.
    game->ownPlayer = nullptr;
}
// With the panel at (300, 200), the right seat's clock stands 100 to its left and the left seat's
// 100 to its right, both at scale 0.8. The own seat's place ignores the panel.
INSTANTIATE_TEST_SUITE_P(Seats, CountDownSeatTest,
                         ::testing::Values(SeatPlace{"own", 1, true, {400, 260}, 1.0f},
                                           SeatPlace{"ownWithoutPanel", 1, false, {400, 260}, 1.0f},
                                           SeatPlace{"right", 2, true, {200, 200}, 0.8f},
                                           SeatPlace{"left", 0, true, {400, 200}, 0.8f},
                                           SeatPlace{"rightWithoutPanel", 2, false, {11, 22}, 1.0f},
                                           SeatPlace{"noSuchSeat", 5, true, {11, 22}, 1.0f}),
                         testsupport::PrintedName());
