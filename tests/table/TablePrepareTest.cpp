/*
 * Drives a table with frames from a scripted server and checks what happens around the end of one
 * hand and the start of the next: ready timer, streaks, daily task, doubling and seats that leave.
 * A test seats the players, sets its case's values on the game or in the shared data store, pushes
 * the frames of a hand and reads both back. Those values have to be in place before the hand is
 * pushed, since the game works on them as the frames arrive.
 */
#include "core/NetDataManagement.h"
#include "support/CaseNames.h"
#include "support/TableFixture.h"
#include "table/GameOverLayer.h"

using testsupport::TableFixture;

namespace {

// Sixteen cards, so an own seat that loses without a play is reported with 16 left in the result
// rows.
const char* const kOwnHand = "3 4 5 5 6 7 8 8 9 9 10 J Q A A 2";

// Run counters of the data store.
constexpr int kTournamentGames = 1;
constexpr int kRoom4Games = 2;
constexpr int kWinStreak = 3;
constexpr int kLossStreak = 4;

// Points into the store itself, so a write through it is what the game finds when the hand ends.
// Tests either set a counter first or compare it with a reading taken before the hand.
std::int32_t* counters() { return NetDataManagement::shareDateMange()->activityCounter; }
_LOGININ_INFO& record() { return NetDataManagement::shareDateMange()->loginRecord.body; }

}  // namespace

class TablePrepareTest : public TableFixture {
protected:
    // A hand up to its result: the own seat goes out first (the server plays its hand out), or
    // seat 1 does; `left` takes the last row.
    void playHand(bool ownWins, ResultRow left = {kLeft, 2400, -100, 16, 0, {}}) {
        // The second argument is the view that opens the hand; it has to match the seat whose play
        // is pushed next.
        dealAndStart(cards::hand(kOwnHand), ownWins ? 0 : 1);
        if (ownWins) {
            push({playFrame({0, cards::hand(kOwnHand), 0, 1, 1, 1, {}})});
        } else {
            push({playFrame({1, cards::hand("3 4 5 6 7 8 9 10 J Q K A 2"), 0, 1, 0, 1, {}})});
        }
        // The last play brings the game only to g_s_waitOver; the result frame then takes it to
        // g_s_over. A failed ASSERT returns from this helper alone, not from the calling test.
        ASSERT_EQ(game()->gameState.load(), g_s_waitOver);
        const unsigned ownLeft = ownWins ? 0 : 16;
        // The coin changes add up to zero whoever wins, 200 - 100 - 100, as long as a replaced
        // `left` row keeps its -100.
        push({resultFrame({{kRight, 2400, ownWins ? -100 : 200, ownWins ? 16u : 0u, 0, {}},
                           {login.userId, 2500, ownWins ? 200 : -100, ownLeft, 0, {}},
                           left})});
        ASSERT_EQ(game()->gameState.load(), g_s_over);
    }
};

// Seated already ready (a seat taken again): no ready timer, so no 8 s sign and no stand-up.
TEST_F(TablePrepareTest, AnOwnSeatAlreadyReadyArmsNoReadyTimer) {
    // Scripted before the table opens, so a request 520 would get its answer; the check below then
    // shows that none was sent.
    server.onSub(520, {cmdResult(520)});
    S_PDK_USER_INFO self = ownSeat();
    self.set_state(p_s_prepare);
    enterTableWith(seatingOf({self, seat(kRight, 1), seat(kLeft, 2)}));
    EXPECT_EQ(table()->getChildByTag(GameRunning::kSeatClock + 0), nullptr);
    bool signShown = false;
    // Looks after every one of the 750 frames, because a sign that came and went would be missed
    // by a single check at the end.
    for (int frame = 0; frame < 25 * 30; ++frame) {
        harness.advanceFrames(1);
        signShown = signShown || table()->getChildByTag(GameRunning::kSign) != nullptr;
    }
    EXPECT_FALSE(signShown);
    EXPECT_TRUE(server.framesWithSub(520).empty());
    EXPECT_FALSE(table()->idleKicked());
    EXPECT_NE(table()->getChildByTag(GameRunning::kPrepareMenu), nullptr) << "the ready menu stays";
}

struct StreakCase {
    bool tournament;
    bool ownWins;
    int winsBefore, lossesBefore;
    int winsAfter, lossesAfter;
};
// GoogleTest finds this overload through the namespace of StreakCase, so the two have to stay in
// the same one.
void PrintTo(const StreakCase& c, std::ostream* os) {
    *os << (c.tournament ? "tournament " : "") << (c.ownWins ? "win" : "loss") << " after " << c.winsBefore << " wins "
        << c.lossesBefore << " losses";
}
// WithParamInterface only adds GetParam(); the fixture already brings the ::testing::Test base,
// which TestWithParam would add a second time.
class StreakTest : public TablePrepareTest, public ::testing::WithParamInterface<StreakCase> {};

// A win streak stops at 3 and a loss streak at 5, each keeping its value; tournaments count
// their own games and leave the streaks and the day's hands alone.
TEST_P(StreakTest, CountsAtTheEndOfTheHand) {
    const StreakCase& c = GetParam();
    enterTable();
    game()->inTournament = c.tournament;
    counters()[kWinStreak] = c.winsBefore;
    counters()[kLossStreak] = c.lossesBefore;
    // Games and hands are checked as a difference, so it does not matter what the store held
    // before; the streaks are checked as absolute values and are therefore set above.
    const std::int32_t tournamentGames = counters()[kTournamentGames];
    const std::uint32_t handsToday = record().today_haveplay_num;
    playHand(c.ownWins);
    EXPECT_EQ(counters()[kWinStreak], c.winsAfter);
    EXPECT_EQ(counters()[kLossStreak], c.lossesAfter);
    EXPECT_EQ(counters()[kTournamentGames], tournamentGames + (c.tournament ? 1 : 0));
    EXPECT_EQ(record().today_haveplay_num, handsToday + (c.tournament ? 0u : 1u));
}
// Example: a win after 2 wins and 4 losses gives 3 and 0, but after 1 win and 5 losses it gives 2
// and 5, because a full loss streak survives a win. Likewise a loss after 3 wins and 4 losses
// gives 3 and 5.
INSTANTIATE_TEST_SUITE_P(Hands, StreakTest,
                         ::testing::Values(StreakCase{false, true, 0, 2, 1, 0}, StreakCase{false, true, 2, 4, 3, 0},
                                           StreakCase{false, true, 3, 1, 3, 0}, StreakCase{false, true, 1, 5, 2, 5},
                                           StreakCase{false, false, 2, 0, 0, 1}, StreakCase{false, false, 3, 4, 3, 5},
                                           StreakCase{false, false, 1, 5, 0, 5}, StreakCase{true, true, 1, 2, 1, 2},
                                           StreakCase{true, false, 1, 2, 1, 2}),
                         testsupport::PrintedName());

struct DayTaskCase {
    int room;
    std::uint32_t before;
    std::uint32_t after;
};
void PrintTo(const DayTaskCase& c, std::ostream* os) { *os << "room " << c.room << " task " << c.before; }
class RoomFourTaskTest : public TablePrepareTest, public ::testing::WithParamInterface<DayTaskCase> {};

// A hand in room 4 achieves that room's daily task unless it was claimed already, and counts.
TEST_P(RoomFourTaskTest, MarksTheDailyTask) {
    const DayTaskCase& c = GetParam();
    enterTable();
    game()->room_id = c.room;
    // Entry 11 belongs to room 4: 0 is open, 1 achieved and 2 claimed.
    record().day_task_done[11] = c.before;
    const std::int32_t roomFourGames = counters()[kRoom4Games];
    // A lost hand is enough, the task asks for no win.
    playHand(false);
    EXPECT_EQ(record().day_task_done[11], c.after);
    EXPECT_EQ(counters()[kRoom4Games], roomFourGames + (c.room == 4 ? 1 : 0));
}
// The claimed case keeps its 2 while the room's game counter still goes up; room 2 changes
// neither.
INSTANTIATE_TEST_SUITE_P(Rooms, RoomFourTaskTest,
                         ::testing::Values(DayTaskCase{4, 0, 1}, DayTaskCase{4, 1, 1}, DayTaskCase{4, 2, 2},
                                           DayTaskCase{2, 0, 0}),
                         testsupport::PrintedName());

struct DoublingCase {
    int maxDouble;
    bool tournament;
    bool doubles;
};
void PrintTo(const DoublingCase& c, std::ostream* os) {
    *os << "cap " << c.maxDouble << (c.tournament ? " tournament" : "");
}
class DoublingSkipTest : public TablePrepareTest, public ::testing::WithParamInterface<DoublingCase> {};

// Without a doubling cap, and at every tournament table, the deal waits for the hand start.
TEST_P(DoublingSkipTest, DoublesOnlyWithACapOutsideTournaments) {
    const DoublingCase& c = GetParam();
    enterTable(c.maxDouble);
    game()->inTournament = c.tournament;
    // The hand start is held back on purpose, so that the table has time to enter the doubling, or
    // to show that it does not.
    push({readyAnswer(0), readyAnswer(1), readyAnswer(2), dealFrame(cards::hand(kOwnHand))});
    bool doubled = false;
    for (int frame = 0; frame < 4 * 30; ++frame) {
        harness.advanceFrames(1);
        doubled = doubled || game()->gameState.load() == g_s_double;
    }
    EXPECT_EQ(doubled, c.doubles);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kDoubleMenu) != nullptr, c.doubles);
    // The flag above cannot tell one entry into the state from two, the log can.
    EXPECT_EQ(logCount("setGameState start = state 3"), c.doubles ? 1u : 0u) << "entered once per deal";
    push({handStartFrame(1, 0)});
    EXPECT_EQ(game()->gameState.load(), g_s_play);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kDoubleMenu), nullptr);
}
INSTANTIATE_TEST_SUITE_P(Caps, DoublingSkipTest,
                         ::testing::Values(DoublingCase{0, false, false}, DoublingCase{8, true, false},
                                           DoublingCase{8, false, true}),
                         testsupport::PrintedName());

// `kill` goes into the left seat's result row, `removed` is whether that seat is gone once the
// next hand is prepared.
struct LeaverCase {
    bool tournament;
    bool offline;
    unsigned kill;
    bool removed;
};
void PrintTo(const LeaverCase& c, std::ostream* os) {
    *os << (c.tournament ? "tournament " : "") << (c.offline ? "offline" : "online") << " kill " << c.kill;
}
class LeaverTest : public TablePrepareTest, public ::testing::WithParamInterface<LeaverCase> {};

// A seat that dropped out during the hand, or that the result sends away, keeps its panel
// through the result and leaves when the next hand is prepared; tournament seats stay.
TEST_P(LeaverTest, LeavesWhenTheNextHandIsPrepared) {
    const LeaverCase& c = GetParam();
    enterTable();
    game()->inTournament = c.tournament;
    // The reference keeps the panel alive after the table drops it; without it getParent() below
    // could read a freed node.
    const engine::RefPtr<engine::Node> panel(seatAt(2)->seatNode);
    if (c.offline) {
        // Spelled out instead of using playHand, because the offline frame has to fall between the
        // deal and the last play.
        dealAndStart(cards::hand(kOwnHand), 1);
        push({viewFrame<S_PDK_USEROFFLINE>(510, 2)});
        ASSERT_NE(seatAt(2), nullptr);
        ASSERT_NE(seatAt(2)->seatNode->getChildByTag(2), nullptr);
        push({playFrame({1, cards::hand("3 4 5 6 7 8 9 10 J Q K A 2"), 0, 1, 0, 1, {}})});
        // The left row carries a kill of 0, so only the dropped connection can be the cause of the
        // removal.
        push({resultFrame({{kRight, 2600, 200, 0, 0, {}}, {login.userId, 2400, -100, 16, 0, {}},
                           {kLeft, 2300, -100, 16, 0, {}}})});
    } else {
        playHand(false, {kLeft, 2300, -100, 16, c.kill, {}});
    }
    ASSERT_EQ(game()->gameState.load(), g_s_over);
    ASSERT_NE(seatAt(2), nullptr) << "kept through the result";
    EXPECT_NE(panel->getParent(), nullptr);
    // Long enough for the game to go from g_s_over to g_s_prepare by itself; no frame is pushed
    // for it.
    harness.advanceSeconds(3.7);
    ASSERT_EQ(game()->gameState.load(), g_s_prepare);
    // Seat, panel and player list have to agree: a removed seat leaves two players and a panel
    // without a parent.
    EXPECT_EQ(seatAt(2) == nullptr, c.removed);
    EXPECT_EQ(panel->getParent() == nullptr, c.removed);
    EXPECT_EQ(game()->players->count(), c.removed ? 2u : 3u);
    EXPECT_NE(own(), nullptr);
}
INSTANTIATE_TEST_SUITE_P(Seats, LeaverTest,
                         ::testing::Values(LeaverCase{false, true, 0, true}, LeaverCase{true, true, 0, false},
                                           LeaverCase{false, false, 2, true}, LeaverCase{false, false, 0, false}),
                         testsupport::PrintedName());
