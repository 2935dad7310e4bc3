/*
 * Feeds the table a server snapshot of a running hand and checks that seats, cards, clocks, menus
 * and odds come out as the snapshot says. A Hand describes the snapshot and is turned into a
 * frame, which reaches the client in one of two ways: as the answer to the loading scene's
 * request, which opens a new table, or behind the login answer after a lost connection, which
 * refills the table already on screen. The answers have to be scripted before the step that
 * triggers the request. Tests then read the table and the frames sent back.
 */
#include "engine/Scene.h"
#include "support/ServerAnswers.h"
#include "support/TableFixture.h"
#include "table/CountDown.h"
#include "core/NetDataManagement.h"
#include "shop/ShopLinks.h"

namespace {

using testsupport::FakeGameServer;
using testsupport::TableFixture;

// Tables built from the server's snapshot of a hand in progress: the seating answered by a
// snapshot opens a new table, a snapshot after a reconnection rebuilds the running one.
class TableRebuildTest : public TableFixture {
protected:
    using Hand = SnapshotHand;

    // Fills in the own user id. It hides the base function of the same name, hence the qualified
    // call.
    std::string snapshotFrame(const Hand& hand) const { return TableFixture::snapshotFrame(hand, login.userId); }

    // The loading scene's seating request answered by the snapshot.
    void openFromSnapshot(const Hand& hand) {
        server.onSub(519, {snapshotFrame(hand)});
        startLoading();
        // Two waits: the table exists before the fade is over, and while it runs the running scene
        // is a TransitionScene. A failed ASSERT leaves only this helper, so tests still check
        // own() or the state before they go on.
        ASSERT_TRUE(framesUntil([this] { return table() != nullptr; })) << harness.dump();
        ASSERT_TRUE(framesUntil([] {
            return dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()) == nullptr;
        }));
    }

    // Returns 0 for a seat without a played node as well as for an empty one.
    static std::size_t playedCards(int view) {
        engine::Node* played = GameRunning::playedNode(seatAt(view));
        return played ? played->getChildrenCount() : 0;
    }
};

TEST_F(TableRebuildTest, TheOwnTurnAgainstADeskItCannotBeatPassesAtOnce) {
    Hand hand;
    hand.own = cards::hand("3 4 5");
    // Four nines cannot be beaten by 3 4 5, so the table offers no play menu and sends the pass
    // itself.
    hand.desk = cards::hand("9 9 9 9");
    hand.doubleCoin = 4;
    openFromSnapshot(hand);
    ASSERT_NE(own(), nullptr);
    EXPECT_EQ(table()->handNode()->getChildrenCount(), 3u);
    EXPECT_EQ(playedCards(2), 4u);
    EXPECT_EQ(table()->deskPlayer(), seatAt(2));
    EXPECT_EQ(table()->odds(), 4);
    EXPECT_NE(harness.findByText("04"), nullptr);
    EXPECT_EQ(table()->turnClock()->getCountDownTime(), 20);
    EXPECT_TRUE(table()->turnClock()->isVisible());
    EXPECT_EQ(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);
    // Round and times are not set in this test; they are the defaults of the snapshot description.
    // The pass below has to carry the same round, 6.
    EXPECT_EQ(game()->handRound, 6);
    EXPECT_EQ(game()->timeBoxCounted, 40);
    EXPECT_EQ(game()->firstTurnTime, 25);
    EXPECT_FALSE(game()->reconnectRestoring);

    const auto pass = sentWithin<Req_S_PDK_POPCARDINFO>(505, 1, 1.5);
    ASSERT_TRUE(pass);
    // A play of zero cards is the pass.
    EXPECT_EQ(pass->cardnum(), 0u);
    EXPECT_EQ(pass->round(), 6u);
    // Waits on to show that the pass goes out once and is not repeated.
    harness.advanceSeconds(1.5);
    EXPECT_EQ(server.framesWithSub(505).size(), 1u);
}

TEST_F(TableRebuildTest, TheOwnPlayOnTheDeskLeavesTheOwnSeatToLead) {
    Hand hand;
    hand.own = cards::hand("3 4 5");
    hand.desk = cards::hand("K");
    // View 0 is the own seat: everyone else has passed on its king, so the rebuilt desk is empty
    // and has no owner.
    hand.deskView = 0;
    openFromSnapshot(hand);
    ASSERT_NE(own(), nullptr);
    EXPECT_EQ(playedCards(0) + playedCards(1) + playedCards(2), 0u);
    EXPECT_EQ(table()->deskPlayer(), nullptr);
    EXPECT_TRUE(table()->canPlay());
    ASSERT_NE(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);
    // The desk is free: the hint leads, and a single below the king is accepted.
    table()->pressButton(GameRunning::kHintItem);
    EXPECT_TRUE(std::any_of(own()->hand.begin(), own()->hand.end(), [](const _Poker& c) { return c.selected; }));
    // Replaces whatever the hint selected, leaving the 3 as the only card to be played.
    for (_Poker& card : own()->hand) card.selected = card.num == 3;
    table()->pressButton(GameRunning::kPlayMenu);
    const auto play = sentWithin<Req_S_PDK_POPCARDINFO>(505, 1, 1);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->cardnum(), 1u);
}

// The parameter is the game state written into the snapshot.
class RebuildStateTest : public TableRebuildTest, public ::testing::WithParamInterface<int> {};

TEST_P(RebuildStateTest, OtherStatesShowTheirOwnEnterActionsAndNeverGetReady) {
    const int state = GetParam();
    Hand hand;
    hand.state = state;
    hand.own = cards::hand("3 4 5");
    openFromSnapshot(hand);
    EXPECT_EQ(game()->gameState.load(), state);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kPrepareMenu) != nullptr, state == g_s_prepare);
    // Gives delayed actions time to show up before the sent frames and the analytics are checked.
    harness.advanceSeconds(2);
    EXPECT_TRUE(server.framesWithSub(501).empty());
    for (const auto& record : harness.analytics()) EXPECT_NE(record.name, "gametohall");
}

INSTANTIATE_TEST_SUITE_P(States, RebuildStateTest, ::testing::Values(g_s_prepare, g_s_waitOver));

// A snapshot in the bid state: the own seat (holding the 3 of the top row) has the bid buttons
// and the 10 s clock; when the clock runs out the own seat passes and the turn moves on.
TEST_F(TableRebuildTest, TheBidStateShowsItsButtonsAndMovesOnWhenTheClockRunsOut) {
    Hand hand;
    hand.state = g_s_bid;
    hand.own = cards::hand("3 4 5");
    openFromSnapshot(hand);
    ASSERT_EQ(game()->gameState.load(), g_s_bid);
    ASSERT_NE(tableItem(GameRunning::kBidMenu, 15), nullptr);
    ASSERT_NE(tableItem(GameRunning::kBidMenu, 21), nullptr);
    EXPECT_TRUE(table()->turnClock()->isVisible());
    EXPECT_EQ(table()->turnClock()->getCountDownTime(), GameRunning::kBidSeconds);
    EXPECT_EQ(table()->turnClock()->getPosition(), engine::Vec2(400, 260));

    // The extra 1.5 s lets the pass and the move to the next seat happen after the clock has
    // reached zero.
    harness.advanceSeconds(GameRunning::kBidSeconds + 1.5);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kBidMenu), nullptr);
    // The flag is set by a pass too, so it does not mean that the seat made a bid.
    EXPECT_TRUE(own()->bidRobbed);
    EXPECT_EQ(table()->bidPassCount(), 1);
    EXPECT_EQ(seatAt(1)->state, p_s_play);
    EXPECT_EQ(table()->turnClock()->getPosition(), seatAt(1)->seatNode->getPosition() - engine::Vec2(100, 0));
    // The clock was started afresh for seat 1 and may have used up the 1.5 s of margin, hence the
    // 2 s of tolerance: with 10 s at least 8 are left.
    EXPECT_GE(table()->turnClock()->getCountDownTime(), GameRunning::kBidSeconds - 2);
    EXPECT_TRUE(server.framesWithSub(501).empty());
}

// The table's messages wait while the loading scene fades into the rebuilt table: a play queued
// right behind the snapshot reaches the table.
TEST_F(TableRebuildTest, APlayQueuedBehindTheSnapshotReachesTheTable) {
    Hand hand;
    hand.mover = 1;
    hand.own = cards::hand("3 4 5");
    hand.desk = cards::hand("9");
    hand.deskView = 0;
    // Both frames answer the same request, so the play arrives before the new table is on screen.
    server.onSub(519, {snapshotFrame(hand), playFrame({1, cards::hand("K"), 10, 6, 0, 1, {}})});
    startLoading();
    // The table is tested first, because the seats can only be asked for once it exists.
    ASSERT_TRUE(framesUntil([this] { return table() != nullptr && playedCards(1) == 1; }, 5 * 30)) << harness.dump();
    EXPECT_EQ(table()->deskPlayer(), seatAt(1));
    // The count is the third value of the play frame, not something worked out from the snapshot.
    EXPECT_EQ(seatAt(1)->pokerNum, 10u);
}

// The first table of the process may come from a snapshot: a purchase's coins reach its label.
TEST_F(TableRebuildTest, APurchaseAtASnapshotTableUpdatesTheCoinLabel) {
    Hand hand;
    hand.own = cards::hand("3 4 5");
    openFromSnapshot(hand);
    // Only the stored login data changes here; the link call has to carry the amount to the seat
    // and its label.
    ownLoginInfo().coin = 31000;
    ShopLinks::call(ShopLinks::get().reloadTableMoney, table());
    EXPECT_EQ(own()->coins, 31000);
    EXPECT_EQ(testsupport::labelText(own()->seatWidgets[2]), "31,000");
}

// One value for all entries of the cards-left list and the played counts expected from it.
struct CardsLeftCase {
    const char* name;
    unsigned left;                 // every entry
    std::array<int, 4> played;     // of the 3, the king, the ace and the two
};

class PlayedCountTest : public TableRebuildTest, public ::testing::WithParamInterface<CardsLeftCase> {};

TEST_P(PlayedCountTest, PlayedCountsComeFromTheCardsLeft) {
    const CardsLeftCase& c = GetParam();
    Hand hand;
    hand.own = cards::hand("3");
    // The list is indexed by card number: 3 to 13 for three to king, 14 for the ace, 15 for the
    // two.
    hand.left.assign(18, c.left);
    // A full pack has three aces and a single two, so these entries differ from the other fours.
    if (c.left == 4) {
        hand.left[14] = 3;
        hand.left[15] = 1;
    }
    openFromSnapshot(hand);
    const auto& played = table()->playedCount();
    EXPECT_EQ(played[3], c.played[0]);
    EXPECT_EQ(played[13], c.played[1]);
    EXPECT_EQ(played[14], c.played[2]);
    EXPECT_EQ(played[15], c.played[3]);
    // Entries 16 and 17 stay at zero whatever the snapshot says, even with 0 left.
    EXPECT_EQ(played[16] + played[17], 0);
}

// Played is the pack's count less the cards left, never below zero: with 0 left that gives 4
// threes, 3 aces and 1 two, while 9 left would give 4 - 9 = -5 and is held at 0.
INSTANTIATE_TEST_SUITE_P(CardsLeft, PlayedCountTest,
                         ::testing::Values(CardsLeftCase{"fullPack", 4, {0, 0, 0, 0}},
                                           CardsLeftCase{"nothingLeft", 0, {4, 4, 3, 1}},
                                           CardsLeftCase{"moreThanThePack", 9, {0, 0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

// A snapshot of the doubling with a wait of 2^32 - 1 seconds: the clocks hold at an int's top.
TEST_F(TableRebuildTest, ADoublingSnapshotWithAWaitPastTheSignedRangeHoldsTheClocksAtTheTop) {
    Hand hand;
    hand.state = g_s_double;
    hand.own = cards::hand("3 4 5 6 8 9 10 J Q K A 3 4 5 6 8");
    // A plain conversion to a 32-bit int would turn this into -1; the clock has to show 2147483647
    // instead.
    hand.waitTime = 4294967295u;
    openFromSnapshot(hand);
    auto* clock = dynamic_cast<CountDown*>(table()->getChildByTag(GameRunning::kSeatClock + 0));
    ASSERT_NE(clock, nullptr) << harness.dump();
    EXPECT_TRUE(clock->isVisible());
    EXPECT_EQ(clock->getCountDownTime(), 2147483647);
}

TEST_F(TableRebuildTest, AReconnectionRebuildsTheRunningTableInPlace) {
    enterTable();
    dealAndStart(cards::hand("3 4 5 6 8 9 10 J Q K A 3 4 5 6 8"), 0);
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    GameRunning* before = table();
    // Kept for comparison only and not dereferenced later, since the rebuild replaces the seat's
    // node.
    engine::Node* oldSeat = seatAt(1)->seatNode;
    // Empty nodes stand in for menus left open when the connection broke; the rebuild has to clear
    // them by tag.
    for (const int tag : {GameRunning::kTrusteeMenu, GameRunning::kTrusteeShade, GameRunning::kPrepareMenu}) {
        before->addChild(engine::Node::create(), 0, tag);
    }

    Hand hand;
    hand.mover = 1;
    hand.own = cards::hand("5 6 7");
    hand.desk = cards::hand("10");
    hand.deskView = 0;
    hand.doubleCoin = 2;
    hand.left.assign(18, 4);
    // One ten left of four means three played, which is checked below.
    hand.left[10] = 1;
    // The snapshot follows directly on the login answer, so the client gets it without a new
    // loading scene.
    server.onSub(102, {testsupport::loginAnswer(0, login.userId, login.coins),
                       snapshotFrame(hand)});
    // An empty list: request 822 gets no frame in return.
    server.onSub(822, std::vector<std::string>{});
    // Counted before the reset, so that the login of the first connection is not taken for the new
    // one.
    const std::size_t logins = server.framesWithSub(102).size();
    server.resetConnection(server.connectionCount() - 1);
    ASSERT_TRUE(framesUntil([&] { return server.framesWithSub(102).size() > logins; }, 600));
    // While the rebuild runs the seat may be missing, hence the null check before its node is
    // compared.
    ASSERT_TRUE(framesUntil([&] { return seatAt(1) && seatAt(1)->seatNode != oldSeat; }, 600)) << harness.dump();
    harness.advanceFrames(2);

    // Same scene and same table object: the rebuild changes the contents and does not open a
    // second table.
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), scene);
    EXPECT_EQ(table(), before);
    EXPECT_EQ(game()->players->count(), 3u);
    // The play menu has to be absent as well, because the snapshot gives the turn to seat 1.
    for (const int tag : {GameRunning::kTrusteeMenu, GameRunning::kTrusteeShade, GameRunning::kPrepareMenu,
                          GameRunning::kPlayMenu}) {
        EXPECT_EQ(table()->getChildByTag(tag), nullptr) << tag;
    }
    EXPECT_EQ(own()->hand, cards::hand("5 6 7"));
    EXPECT_EQ(table()->handNode()->getChildrenCount(), 3u);
    EXPECT_EQ(table()->deskCards(), cards::hand("10"));
    EXPECT_EQ(table()->playedCount()[10], 3);
    EXPECT_EQ(table()->odds(), 2);
    EXPECT_EQ(table()->currentPlayer(), seatAt(1));
    EXPECT_EQ(game()->gameState.load(), g_s_play);
    EXPECT_EQ(game()->handRound, 6);
    EXPECT_FALSE(game()->reconnectRestoring);

    // The next play is applied as usual.
    Play play;
    play.view = 1;
    play.cards = cards::hand("Q");
    play.rest = 9;
    play.round = 6;
    push({playFrame(play)});
    EXPECT_EQ(table()->deskPlayer(), seatAt(1));
    EXPECT_EQ(table()->deskCards(), cards::hand("Q"));
    EXPECT_EQ(playedCards(1), 1u);
    // Seat 1 has played, so the turn has moved on to seat 2.
    EXPECT_EQ(seatAt(2)->state, p_s_play);
}

}  // namespace
