/*
 * Drives a game table from seating to result by feeding it server frames and checking what it
 * sends, shows and stores. The fixture enters the table, push delivers frames as if from the
 * server, and sent or framesWithSub reads back the client's requests by sub number. Simulated time
 * moves with advanceSeconds and advanceFrames, so a timed step is checked just before and just
 * after its due moment. Tests share state through game(), own(), seatAt() and table(), and the
 * order of frames matters: ready answers, deal, hand start, plays, result.
 */
#include "core/NetDataManagement.h"
#include "lobby/MainFaceNormal.h"
#include "net/BSDSocketTest.h"
#include "support/CaseNames.h"
#include "support/NodeSearch.h"
#include "support/TableFixture.h"
#include "table/CountDown.h"
#include "table/GameOverLayer.h"
#include "table/GameRunning.h"
#include "widgets/Global.h"

using testsupport::TableFixture;

namespace {

// The own hand of the whole-hand tests: no bomb, no king.
const char* const kOwnHand = "3 4 5 5 6 7 8 8 9 9 10 J Q A A 2";

}  // namespace

// The loading scene preloads before it asks for a seat; the seating answer opens the table, a
// ready answer queued right behind it still reaches the table, and the table starts itself.
TEST_F(TableFixture, LoadingSeatsThePlayerAndTheTableStartsItself) {
    // Both frames are the reply to one 519 request, so the ready answer for seat 1 arrives while
    // the table is still being opened. The reply has to be registered before loading starts, or
    // the request would find no answer.
    server.onSub(519, {seating(), readyAnswer(1)});
    startLoading();
    // At 0.7 s the preload is still running, so an early seat request would show up here.
    harness.advanceSeconds(0.7);
    EXPECT_TRUE(server.framesWithSub(519).empty());

    // An assertion rather than an expectation, because the lines below dereference the table.
    ASSERT_TRUE(framesUntil([this] { return table() != nullptr; })) << harness.dump();
    EXPECT_EQ(server.framesWithSub(519).size(), 1u);
    auto sitDown = sent<Req_S_PDK_HOME_USERDOWN>(519);
    ASSERT_TRUE(sitDown);
    EXPECT_EQ(sitDown->room_id(), kRoom);

    auto ready = sent<Req_S_PDK_CREATEALREADY>(501);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->room_id(), kRoom);
    EXPECT_EQ(ready->table_id(), kTable);
    EXPECT_EQ(ready->view_id(), 0u);
    harness.advanceSeconds(0.5);
    EXPECT_TRUE(BSDSocketTest::tableOnStage.load());
    EXPECT_EQ(game()->players->count(), 3u);
    EXPECT_EQ(game()->gameState.load(), g_s_prepare);
    ASSERT_NE(seatAt(1), nullptr);
    EXPECT_EQ(seatAt(1)->state, p_s_prepare) << "the ready answer behind the seating was held, not lost";
    EXPECT_NE(table()->getChildByTag(GameRunning::kReadyMark + 1), nullptr);
}

// A whole hand from the ready answers to the next prepare.
TEST_F(TableFixture, AWholeHand) {
    enterTable();
    push({readyAnswer(0), readyAnswer(1)});
    EXPECT_EQ(game()->gameState.load(), g_s_prepare) << "two of three ready: no deal";
    push({readyAnswer(2)});
    harness.advanceFrames(6);
    EXPECT_EQ(game()->gameState.load(), g_s_deal) << "all three ready";

    // Sixteen cards, which the size checks below rely on; a different hand changes those counts
    // and the hint.
    const PokerList dealt = cards::hand(kOwnHand);
    push({dealFrame(dealt)});
    ASSERT_EQ(own()->hand.size(), 16u);
    harness.advanceSeconds(3);
    EXPECT_EQ(table()->handNode()->getChildrenCount(), 16u);
    // The node sits at the centre of the leftmost card, and 16 cards have 15 gaps. With a spacing
    // of 46 that is 405 - 15 * 23 = 60.
    EXPECT_FLOAT_EQ(table()->handNode()->getPositionX(), 405 - 15 * (table()->spacing() / 2));
    EXPECT_EQ(game()->gameState.load(), g_s_deal) << "no doubling: waits for the hand start";

    // The hand starts in round 9 with view 0 to move; the same 9 has to come back in each 505
    // request below.
    push({handStartFrame(9, 0)});
    harness.advanceFrames(1);
    ASSERT_EQ(game()->gameState.load(), g_s_play);
    ASSERT_NE(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);

    // Hint, then play: one 505 with the hinted cards in hand order.
    ASSERT_TRUE(harness.tap(tableItem(GameRunning::kPlayMenu, GameRunning::kHintItem)));
    // Taken before the play, because playing removes these cards from the hand and the echo
    // further down needs them again.
    const std::string hinted = cards::marked(own()->hand);
    ASSERT_FALSE(hinted.empty());
    std::vector<unsigned> expected;
    for (const _Poker& card : own()->hand) {
        if (card.selected) expected.push_back(card.toCBData());
    }
    ASSERT_TRUE(harness.tap(tableItem(GameRunning::kPlayMenu, GameRunning::kPlayMenu)));
    auto play = sent<Req_S_PDK_POPCARDINFO>(505);
    ASSERT_TRUE(play);
    // The extra frames give a second, unwanted 505 time to appear before the count is checked.
    harness.advanceFrames(3);
    EXPECT_EQ(server.framesWithSub(505).size(), 1u);
    EXPECT_EQ(play->room_id(), kRoom);
    EXPECT_EQ(play->table_id(), static_cast<unsigned>(kTable));
    EXPECT_EQ(play->round(), 9u);
    EXPECT_EQ(play->view_id(), 0u);
    EXPECT_EQ(play->cardnum(), expected.size());
    EXPECT_EQ(std::vector<unsigned>(play->cbcarddata().begin(), play->cbcarddata().end()), expected);
    // The hand shrinks and the turn moves on before any server frame confirms the play. That is
    // why the later echo has nothing left to do.
    EXPECT_EQ(own()->hand.size(), 16 - expected.size());
    EXPECT_EQ(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);
    EXPECT_EQ(table()->currentPlayer(), seatAt(1));

    // The echo of the own play redraws nothing.
    const std::size_t handSprites = table()->handNode()->getChildrenCount();
    Play echo;
    echo.view = 0;
    echo.cards = cards::hand(hinted);
    echo.rest = static_cast<unsigned>(own()->hand.size());
    echo.round = 9;
    // The echo repeats the own view, cards, remaining count and round. If it were applied a second
    // time, the sprite count or the current player would change.
    push({playFrame(echo)});
    EXPECT_EQ(table()->handNode()->getChildrenCount(), handSprites);
    EXPECT_EQ(table()->currentPlayer(), seatAt(1));

    // Seat 1 passes, seat 2 lays a bomb the own hand cannot beat.
    Play pass{1, {}, 16, 9, 0, 1, {}};
    // An empty card list is a pass: seat 1 keeps its 16 cards and the turn goes to seat 2.
    push({playFrame(pass)});
    EXPECT_EQ(table()->currentPlayer(), seatAt(2));
    Play bomb{2, cards::hand("K K K K"), 12, 9, 0, 1, {}};
    // Forgets the sounds recorded so far, so that the single pass voice counted below can't be one
    // from seat 1's pass.
    engine::AudioEngine::getInstance()->clearCalls();
    push({playFrame(bomb)});
    EXPECT_EQ(table()->playedNode(seatAt(2))->getChildrenCount(), 4u);
    EXPECT_EQ(seatAt(2)->pokerNum, 12u);
    EXPECT_EQ(table()->deskPlayer(), seatAt(2));
    EXPECT_EQ(table()->currentPlayer(), own());
    // Four kings can't be beaten by a hand without a bomb or a king, so no play buttons appear and
    // the table has to pass by itself.
    EXPECT_FALSE(table()->canPlay());
    EXPECT_EQ(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);

    // The automatic pass within 1.5 s.
    ASSERT_TRUE(framesUntil([this] { return server.framesWithSub(505).size() == 2; }, 100));
    // The first 505 was the hinted play, so the last one is the automatic pass. It has the same
    // form as a play but carries no cards.
    auto autoPass = server.framesWithSub(505).back().message<Req_S_PDK_POPCARDINFO>();
    ASSERT_TRUE(autoPass);
    EXPECT_EQ(autoPass->cardnum(), 0u);
    EXPECT_EQ(autoPass->cbcarddata_size(), 0);
    EXPECT_EQ(autoPass->round(), 9u);
    EXPECT_EQ(table()->currentPlayer(), seatAt(1));
    EXPECT_EQ(effectsPlayed("sound/woman/pass"), 1u);
    EXPECT_TRUE(toastShows("没有符合的牌型"));
    EXPECT_EQ(logCount("self poker data"), 1u) << "counts only";
    harness.advanceSeconds(2);
    EXPECT_EQ(server.framesWithSub(505).size(), 2u) << "one automatic pass";

    // Seat 1 goes out; the hand result follows.
    Play last{1, cards::hand("3 4 5 6 7 8 9 10 J Q K A 2"), 0, 9, 0, 1, {}};
    // A remaining count of 0 ends the play; the table then waits for the result frame before it
    // counts the hand as over.
    push({playFrame(last)});
    EXPECT_EQ(game()->gameState.load(), g_s_waitOver);
    // The own row takes its count and cards from the live hand, since the hint decides how many
    // are left. The amounts add up to zero: 400 - 200 - 200. The rows' order is also the order of
    // gameOverData, checked below.
    push({resultFrame({{kRight, 2900, 400, 0, 0, {}},
                       {login.userId, 2300, -200, static_cast<unsigned>(own()->hand.size()), 0, own()->hand},
                       {kLeft, 2200, -200, 12, 0, cards::hand("3 4 5 6 7 8 9 10 J Q A A")}})});
    EXPECT_EQ(game()->gameState.load(), g_s_over);
    EXPECT_EQ(own()->coins, 2300);
    // The new balance has to reach the login record as well as the seat.
    EXPECT_EQ(NetDataManagement::shareDateMange()->loginRecord.body.coin, 2300);
    EXPECT_EQ(seatAt(2)->fail, 1);
    EXPECT_EQ(seatAt(1)->win, 1);
    EXPECT_EQ(GameOverLayer::gameOverData[1].amount, -200);
    EXPECT_EQ(GameOverLayer::gameOverData[0].nickname, "玩家5001");

    // 3.3 s is short of the pause and 3.3 + 0.4 = 3.7 s is past it.
    harness.advanceSeconds(3.3);
    EXPECT_EQ(table()->resultPanel(), nullptr) << "the pause is 3.5 s";
    harness.advanceSeconds(0.4);
    ASSERT_NE(table()->resultPanel(), nullptr);
    EXPECT_NE(harness.findByText("玩家5001"), nullptr);
    EXPECT_EQ(game()->gameState.load(), g_s_prepare);

    // Counted from the result: 3.7 + 8.1 = 11.8 s, with the panel still there; 0.6 s more makes
    // 12.4 s, past the 12 s limit.
    harness.advanceSeconds(12 - 3.7 - 0.2);
    EXPECT_NE(table()->resultPanel(), nullptr);
    harness.advanceSeconds(0.6);
    EXPECT_EQ(table()->resultPanel(), nullptr) << "slid out 12 s after the result";
    EXPECT_EQ(game()->gameState.load(), g_s_prepare);
    EXPECT_NE(table()->getChildByTag(GameRunning::kPrepareMenu), nullptr);
    EXPECT_EQ(game()->players->count(), 3u);
}

// The own seat's turn clock and the played-out hand of another seat under the server's time-out.
TEST_F(TableFixture, ATimedOutPlayReplacesTheOwnHand) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 0);
    // The fields are view, cards played, cards left, round, time-out flag, accepted flag and the
    // hand that remains. The player tapped nothing, so the 15 cards left come from this frame.
    Play timeOut{0, cards::hand("3"), 15, 1, 1, 1, cards::hand("4 5 5 6 7 8 8 9 9 10 J Q A A 2")};
    push({playFrame(timeOut)});
    EXPECT_EQ(own()->hand.size(), 15u);
    EXPECT_EQ(table()->handNode()->getChildrenCount(), 15u);
    EXPECT_EQ(table()->playedNode(own())->getChildrenCount(), 1u);
    EXPECT_EQ(table()->currentPlayer(), seatAt(1));

    // The sixth field is 0 here, which marks the play as refused: a toast appears and seat 1 stays
    // to move.
    Play refused{1, cards::hand("4"), 15, 1, 0, 0, {}};
    push({playFrame(refused)});
    EXPECT_TRUE(toastShows("非法牌型"));
    EXPECT_EQ(table()->currentPlayer(), seatAt(1)) << "a refusal keeps the state";
}

// Trusteeship: one request, the flag and marks only with the answer; outside play a toast only.
TEST_F(TableFixture, TrusteeshipChangesWithTheAnswer) {
    enterTable();
    table()->pressButton(2);
    EXPECT_TRUE(toastShows("非游戏中不可以托管"));
    // Lets a wrongly queued request go out before the check that none was sent.
    harness.advanceFrames(3);
    EXPECT_TRUE(server.framesWithSub(508).empty());

    dealAndStart(cards::hand(kOwnHand), 0);
    table()->pressButton(2);
    auto request = sent<Req_S_PDK_TRUSTEESHIP>(508);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->room_id(), kRoom);
    EXPECT_EQ(request->table_id(), static_cast<unsigned>(kTable));
    EXPECT_EQ(request->view_id(), 0u);
    EXPECT_TRUE(request->istrusteeship());
    harness.advanceFrames(3);
    EXPECT_EQ(server.framesWithSub(508).size(), 1u);
    EXPECT_FALSE(own()->isTrusteeship) << "only the answer changes the flag";
    EXPECT_EQ(table()->getChildByTag(GameRunning::kTrusteeShade), nullptr);

    // The answer swaps the play buttons for the shade and the cancel bar.
    push({trusteeshipFrame(0, true)});
    EXPECT_TRUE(own()->isTrusteeship);
    EXPECT_NE(table()->getChildByTag(GameRunning::kTrusteeShade), nullptr);
    EXPECT_NE(table()->getChildByTag(GameRunning::kTrusteeMenu), nullptr);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);

    push({trusteeshipFrame(0, false)});
    EXPECT_FALSE(own()->isTrusteeship);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kTrusteeShade), nullptr);
    EXPECT_NE(table()->getChildByTag(GameRunning::kPlayMenu), nullptr) << "the own lead: buttons again";

    // Another seat shows its trusteeship as child 3 of its own seat node, not as a shade over the
    // table.
    push({trusteeshipFrame(2, true)});
    EXPECT_NE(seatAt(2)->seatNode->getChildByTag(3), nullptr);
    push({trusteeshipFrame(2, false)});
    EXPECT_EQ(seatAt(2)->seatNode->getChildByTag(3), nullptr);
}

// Idle for 21 s: the ready menu and sign go, 1 s later the stand-up, and its answer opens the
// room page with the idle alert.
TEST_F(TableFixture, IdleAtTheTableLeadsToTheRoomPage) {
    server.onSub(520, {cmdResult(520)});
    enterTable();
    ASSERT_NE(table()->getChildByTag(GameRunning::kPrepareMenu), nullptr);
    // The idle time is 21 s, so the sign is due at 21 - 8 = 13 s.
    harness.advanceSeconds(13.2);
    EXPECT_NE(table()->getChildByTag(GameRunning::kSign), nullptr) << "the sign at 8 s left";
    // Now at 21.2 s: the ready menu has run out, but the stand-up is due only at 22 s, so no 520
    // may have been sent yet.
    harness.advanceSeconds(8);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kPrepareMenu), nullptr);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kSign), nullptr);
    EXPECT_TRUE(server.framesWithSub(520).empty());
    auto standUp = sentWithin<Req_S_PDK_HOME_USERUP>(520, 1, 1.2);
    ASSERT_TRUE(standUp);
    EXPECT_EQ(standUp->user_id(), static_cast<unsigned>(login.userId));
    ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<MainFaceNormal>() != nullptr; })) << harness.dump();
    EXPECT_EQ(alertText(sceneLayerOf<MainFaceNormal>()), "您长时间没有开始,系统已请您离开,点确定继续游戏");
    harness.advanceSeconds(0.5);
    EXPECT_FALSE(BSDSocketTest::tableOnStage.load());
    EXPECT_EQ(game()->players->count(), 0u);
}

// A ready answer in the second between the ready timeout and the stand-up keeps the seat.
TEST_F(TableFixture, AReadyAnswerBeforeTheStandUpKeepsTheSeat) {
    enterTable();
    // 21.3 s lies between the timeout at 21 s and the stand-up at 22 s; the 1.5 s below lead to
    // 22.8 s, past the moment it would have gone out.
    harness.advanceSeconds(21.3);
    ASSERT_EQ(table()->getChildByTag(GameRunning::kPrepareMenu), nullptr) << "the ready timer ran out";
    push({readyAnswer(0)});
    harness.advanceSeconds(1.5);
    EXPECT_TRUE(server.framesWithSub(520).empty());
    EXPECT_FALSE(table()->idleKicked());
    EXPECT_EQ(own()->state, p_s_prepare);
}

// A doubling answer with a value outside 2, 4 and 8 still raises the odds and the seat's bid,
// without a tip or a voice.
TEST_F(TableFixture, AnUnlistedDoublingValueStillRaisesTheOdds) {
    // Entered with 8, the table goes through the doubling state after the deal, which the default
    // call skips.
    enterTable(8);
    push({readyAnswer(0), readyAnswer(1), readyAnswer(2), dealFrame(cards::hand("3 4 5 5 6 7 8 8 9 9 10 J Q A A 2"))});
    ASSERT_TRUE(framesUntil([] { return gameData::sharedGameData()->gameState.load() == g_s_double; }, 400));
    // Baselines, because sounds may already have played during the deal; only the difference made
    // by the answer counts.
    const std::size_t voices = effectsPlayed("sound/woman/");
    const std::size_t doubles = effectsPlayed("sound/public/double.ogg");
    Ans_S_PDK_DOUBLE_COIN answer;
    answer.set_view_id(1);
    answer.set_double_coin(6);
    push({testsupport::FakeGameServer::messageFrame(504, 103, answer)});
    EXPECT_EQ(table()->odds(), 6);
    EXPECT_EQ(seatAt(1)->bidValue, 6);
    EXPECT_NE(harness.findByText("06"), nullptr);
    EXPECT_EQ(effectsPlayed("sound/woman/"), voices);
    EXPECT_EQ(effectsPlayed("sound/public/double.ogg"), doubles + 1);
    // Each seat's clock is tagged kSeatClock plus its view; the answer takes seat 1's away.
    EXPECT_EQ(table()->getChildByTag(GameRunning::kSeatClock + 1), nullptr);
}

// The dialog answer 42 removes the table's child 42.
TEST_F(TableFixture, DialogAnswer42RemovesItsChild) {
    enterTable();
    // A bare node is enough, since the callback is called directly. The same constant serves as
    // child tag and as dialog answer, so the two must stay equal.
    table()->addChild(engine::Node::create(), 0, GameRunning::kNotice);
    table()->alertCallBack(GameRunning::kNotice);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kNotice), nullptr);
}

// A trusteeship answer that repeats a seat's flag changes nothing: the own seat under
// trusteeship keeps one shade, one cancel bar and no buttons; the own seat in its turn keeps its
// lifted card and its buttons, and neither passes nor plays; another seat keeps its one badge or
// none.
struct RepeatedTrusteeship {
    const char* name;
    int view;
    // The flag's value both before the repeated answer and in it.
    bool on;
};
void PrintTo(const RepeatedTrusteeship& c, std::ostream* os) { *os << c.name; }
// Uses WithParamInterface because TableFixture already brings in the test base class;
// TestWithParam would add a second one.
class RepeatedTrusteeshipTest : public TableFixture, public ::testing::WithParamInterface<RepeatedTrusteeship> {};

TEST_P(RepeatedTrusteeshipTest, ChangesNothing) {
    const RepeatedTrusteeship& c = GetParam();
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 0);
    // Brings the seat to the state the answer will repeat. A first "on" is a real change, so it
    // has to come before the snapshot.
    if (c.on) {
        push({trusteeshipFrame(c.view, true)});
    } else if (c.view == 0) {
        // The 2 is centred at x 60 and 100 wide, so it starts at x 10, and the next card covers it
        // from x 56. A tap at x 20 hits the 2 alone.
        harness.tapAt(engine::Vec2(20, 68));  // the 2's uncovered strip
        ASSERT_EQ(cards::marked(own()->hand), "2");
    }
    // Counts instead of looking up one child, so that a second shade, bar or badge is noticed.
    const auto tagged = [](const engine::Node* node, int tag) {
        return testsupport::countChildren(node, [tag](const engine::Node* child) { return child->getTag() == tag; });
    };
    // Puts everything that must not change into one string, so a failure shows which part differs.
    // It looks up seat and sprite anew on each call, in case the nodes were rebuilt.
    const auto state = [&] {
        const playerInfo* seat = seatAt(c.view);
        // Card sprites are tagged 48 minus their z-order; the last card in hand order is the
        // highest, here the 2. Its height shows whether it is still lifted.
        engine::Node* lifted = table()->handNode()->getChildByTag(48 - Global::getPokerZOrder(own()->hand.back()));
        return "flag " + std::to_string(seat->isTrusteeship) + ", shade " +
               std::to_string(tagged(table(), GameRunning::kTrusteeShade)) + ", bar " +
               std::to_string(tagged(table(), GameRunning::kTrusteeMenu)) + ", buttons " +
               std::to_string(tagged(table(), GameRunning::kPlayMenu)) + ", marked \"" + cards::marked(own()->hand) +
               "\" at " + std::to_string(lifted ? lifted->getPositionY() : -1) + ", badges " +
               std::to_string(tagged(seatAt(2)->seatNode, 3)) + ", mover " +
               std::to_string(table()->currentPlayer() ? table()->currentPlayer()->view_id : -1);
    };
    const std::string before = state();
    const std::size_t plays = server.framesWithSub(505).size();
    push({trusteeshipFrame(c.view, c.on)});
    harness.advanceSeconds(1.6);  // past the automatic pass's pace and the last play's second
    EXPECT_EQ(state(), before);
    EXPECT_EQ(server.framesWithSub(505).size(), plays);
    EXPECT_TRUE(server.framesWithSub(508).empty());
}
// Badges are counted at seat 2 alone, so a case for view 1 would need the snapshot extended.
INSTANTIATE_TEST_SUITE_P(Answers, RepeatedTrusteeshipTest,
                         ::testing::Values(RepeatedTrusteeship{"own seat on", 0, true},
                                           RepeatedTrusteeship{"own seat off in its turn", 0, false},
                                           RepeatedTrusteeship{"another seat on", 2, true},
                                           RepeatedTrusteeship{"another seat off", 2, false}),
                         testsupport::PrintedName());
