#include "account/HelloWorld.h"
#include "core/Util.h"
#include "engine/Clock.h"
#include "engine/LabelTTF.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "support/CaseNames.h"
#include "support/NodeSearch.h"
#include "support/TableFixture.h"
#include "table/GameOverLayer.h"
#include "table/CardRules.h"
#include "table/CountDown.h"
#include "table/StandAloneDeck.h"
#include "widgets/Alert.h"

#include <map>
#include <set>

namespace {

using testsupport::TableFixture;

TEST(StandAloneDeckTest, TheFirstHandHoldsABombAndTheDeckInterleavesThreeHands) {
    for (long seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        engine::Random::srand48(seed);
        std::vector<_Poker> deck;
        StandAloneDeck::shuffle(deck);
        ASSERT_EQ(deck.size(), 48u);
        std::map<std::pair<int, int>, int> seen;
        for (const _Poker& card : deck) ++seen[{card.Suit, card.num}];
        EXPECT_EQ(seen.size(), 48u);  // the whole pack, each card once
        std::map<int, int> firstHand;
        for (std::size_t i = 0; i < deck.size(); i += 3) ++firstHand[deck[i].num];
        const auto bomb = std::find_if(firstHand.begin(), firstHand.end(), [](const auto& r) { return r.second == 4; });
        ASSERT_NE(bomb, firstHand.end());
        EXPECT_GE(bomb->first, 3);
        EXPECT_LE(bomb->first, 12);
    }
}

TEST(StandAloneDeckTest, EverySwapExchangesTwoDifferentPositions) {
    // Each swap draws p, then q equal to p once before a different one.
    std::deque<long> draws;
    for (int swap = 0; swap < StandAloneDeck::kSwaps; ++swap) {
        draws.insert(draws.end(), {swap % 48, swap % 48, (swap + 1) % 48});
    }
    draws.push_back(0);  // the bomb rank: 3
    engine::ScopedRandomOverride random(draws);
    std::vector<_Poker> deck;
    StandAloneDeck::shuffle(deck);
    EXPECT_EQ(random.remaining(), 0u);
    EXPECT_EQ(deck[0].num, 3);
}

// The development menu's stand-alone game, at virtual time, against no server.
class StandAloneTableTest : public TableFixture {
protected:
    // What the client sent besides the session's own traffic (heartbeats, the lobby's online counts).
    std::size_t sentToServer() const {
        std::size_t count = 0;
        for (const auto& frame : server.frames()) count += frame.sub != 317 && frame.sub != 29;
        return count;
    }

    // "单机游戏" on the development menu: the table is on stage with its three seats.
    void openStandAlone() {
        harness.director().replaceScene(HelloWorld::scene());
        harness.advanceFrames(2);
        auto* menu = sceneLayerOf<HelloWorld>();
        ASSERT_NE(menu, nullptr) << harness.dump();
        ASSERT_NE(harness.findByText("单机游戏"), nullptr);
        engine::RefPtr<engine::MenuItem> item(engine::MenuItem::create());
        item->setTag(HelloWorld::kStandAlone);
        menu->menuCallback(item.get());
        ASSERT_TRUE(framesUntil([this] { return table() != nullptr; })) << harness.dump();
        ASSERT_EQ(game()->players->count(), 3u);
    }
    static bool inPlay() { return gameData::sharedGameData()->gameState.load() == g_s_play; }
    void untilPlay() { ASSERT_TRUE(framesUntil(inPlay, 30 * 60)) << harness.dump(); }

    static playerInfo* robot(int n) {  // the n-th robot in player order
        for (engine::Ref* object : *gameData::sharedGameData()->players) {
            auto* seat = static_cast<playerInfo*>(object);
            if (seat != own() && n-- == 0) return seat;
        }
        return nullptr;
    }
    playerInfo* seatBefore(const playerInfo* seat) const { return table()->getNextPlayer(table()->getNextPlayer(seat)); }

    // `seat` plays `cards` on a cleared desk (its hand set to them and two more cards), then the
    // turn passes to the seat after it; no other seat is to move.
    void playOnDesk(playerInfo* seat, std::string_view cards) {
        for (engine::Ref* object : *game()->players) static_cast<playerInfo*>(object)->state = p_s_wait;
        seat->hand = ::cards::hand(std::string(cards) + " K K");
        seat->pokerNum = static_cast<std::uint32_t>(seat->hand.size());
        ::cards::select(seat->hand, cards);
        table()->clearDesk();
        bool singleRuleBroken = false;
        ASSERT_EQ(table()->playCard(seat, singleRuleBroken), 1);
        table()->setNextPlayerToPlay(seat);
    }

    // The labels showing `text` on the seat's panel.
    static engine::LabelTTF* paymentLabel(const playerInfo* seat, const std::string& text) {
        return testsupport::childLabel(seat->seatNode, text);
    }
};

TEST_F(StandAloneTableTest, HandsArePlayedOutAgainstTheRobots) {
    const std::size_t before = sentToServer();
    ASSERT_NO_FATAL_FAILURE(openStandAlone());
    EXPECT_EQ(own()->state, p_s_prepare);  // the automatic start
    // The robots get ready one per 1.5 s.
    harness.advanceSeconds(1.6);
    int ready = 0;
    for (engine::Ref* object : *game()->players) ready += static_cast<playerInfo*>(object)->state == p_s_prepare;
    EXPECT_EQ(ready, 2);
    ASSERT_TRUE(framesUntil([] { return gameData::sharedGameData()->gameState.load() == g_s_play; }, 600));
    EXPECT_EQ(own()->hand, StandAloneDeck::ownTestHand());
    EXPECT_EQ(own()->hand.size(), 11u);

    for (int handNumber = 0; handNumber < 2; ++handNumber) {
        SCOPED_TRACE(handNumber);
        ASSERT_TRUE(framesUntil([] { return gameData::sharedGameData()->gameState.load() == g_s_play; }, 900));
        table()->pressButton(2);  // trusteeship: the own seat plays by itself
        ASSERT_TRUE(framesUntil([this] { return table()->resultPanel() != nullptr; }, 30 * 300)) << harness.dump();
        int coins = 0;
        for (const auto& row : GameOverLayer::gameOverData) coins += row.coins;
        EXPECT_EQ(coins, 900);  // what the losers pay the winner gets
        table()->pressButton(GameRunning::kPrepareMenu);
    }
    EXPECT_EQ(sentToServer(), before);
}

// "换桌" does nothing in the stand-alone game: no request, no change of table pending, the seats
// and the saved own seat as they were.
TEST_F(StandAloneTableTest, ChangeTableDoesNothing) {
    const std::size_t before = sentToServer();
    ASSERT_NO_FATAL_FAILURE(openStandAlone());
    harness.advanceSeconds(0.2);
    ASSERT_EQ(game()->gameState.load(), g_s_prepare);
    // The rules help that opened with the ready shields the table: closed by its button.
    engine::Node* help = table()->getChildByTag(GameRunning::kHelp);
    ASSERT_NE(help, nullptr);
    ASSERT_TRUE(harness.tap(
        testsupport::findNode(help, [](engine::Node* node) { return node->describe() == "gameOver/close.png"; })));
    ASSERT_EQ(table()->getChildByTag(GameRunning::kHelp), nullptr);
    engine::Node* change = tableItem(GameRunning::kPrepareMenu, GameRunning::kChangeTableItem);
    ASSERT_NE(change, nullptr);
    EXPECT_EQ(change->getPosition(), engine::Vec2(400, 170)) << "the own seat is ready: the item alone, centred";
    ASSERT_TRUE(harness.tap(change));
    harness.advanceFrames(3);
    EXPECT_FALSE(table()->changingTable());
    EXPECT_EQ(game()->savedOwnPlayer.user_id, 0);
    EXPECT_EQ(game()->players->count(), 3u);
    EXPECT_EQ(sentToServer(), before);
    ASSERT_TRUE(framesUntil(inPlay, 600)) << "the hand goes on";
}

// Cancelling dialog 4 in the stand-alone game only empties the table: no sit-down request.
TEST_F(StandAloneTableTest, CancellingDialogFourOnlyEmptiesTheTable) {
    const std::size_t before = sentToServer();
    ASSERT_NO_FATAL_FAILURE(openStandAlone());
    Alert* alert = Alert::createMessage("换一张桌子？", GameRunning::kTrusteeMenu, table(), true);
    ASSERT_NE(alert, nullptr);
    table()->addChild(alert);
    ASSERT_TRUE(harness.tap(testsupport::withText(alert, "取消")));
    EXPECT_EQ(own(), nullptr);
    EXPECT_EQ(game()->players->count(), 0u);
    EXPECT_EQ(game()->gameState.load(), g_s_none);
    harness.advanceSeconds(0.5);
    EXPECT_NE(table(), nullptr);
    EXPECT_EQ(sentToServer(), before);
}

TEST_F(StandAloneTableTest, ABombTakesItsChargeFromEachOtherSeatAtMostAllItHas) {
    ASSERT_NO_FATAL_FAILURE(openStandAlone());
    ASSERT_NO_FATAL_FAILURE(untilPlay());
    game()->gameState = g_s_waitOver;  // the robots wait while the payments are looked at
    struct Case {
        int bombsBefore;
        int paidByPoor;  // the robot with 500 coins
    };
    for (const Case& c : {Case{2, 300}, Case{5, 500}}) {
        SCOPED_TRACE(c.bombsBefore + 1);
        playerInfo* poor = robot(0);
        playerInfo* rich = robot(1);
        playerInfo* bomber = own();
        poor->coins = 500;
        rich->coins = 10000;
        bomber->coins = 0;
        game()->bombCount = c.bombsBefore;
        bomber->hand = cards::hand("4444 5");
        cards::select(bomber->hand, "4444");
        table()->clearDesk();
        bool singleRuleBroken = false;
        ASSERT_EQ(table()->playCard(bomber, singleRuleBroken), 1);
        const int charge = (c.bombsBefore + 1) * TableRobots::kBombCharge;
        EXPECT_EQ(game()->bombCount, c.bombsBefore + 1);
        EXPECT_EQ(poor->coins, 500 - c.paidByPoor);
        EXPECT_EQ(rich->coins, 10000 - charge);
        EXPECT_EQ(bomber->coins, c.paidByPoor + charge);

        const std::string lost = "-" + std::to_string(c.paidByPoor);
        const std::string gained = "+" + std::to_string(c.paidByPoor + charge);
        engine::LabelTTF* minus = paymentLabel(poor, lost);
        engine::LabelTTF* plus = paymentLabel(bomber, gained);
        ASSERT_NE(minus, nullptr);
        ASSERT_NE(plus, nullptr);
        ASSERT_NE(paymentLabel(rich, "-" + std::to_string(charge)), nullptr);
        EXPECT_EQ(minus->getFontName(), "Airal");
        EXPECT_EQ(minus->getFontSize(), 50);
        EXPECT_EQ(minus->getColor(), (engine::Color3B{255, 0, 0}));
        EXPECT_EQ(plus->getColor(), (engine::Color3B{0, 255, 0}));
        for (const auto& [seat, label] : {std::pair{poor, minus}, std::pair{bomber, plus}}) {
            // Beside the head panel, clear of it.
            const float panel = seat->seatNode->getContentSize().width;
            const float width = label->getContentSize().width;
            const float left = label->getPositionX() - label->getAnchorPoint().x * width;
            EXPECT_TRUE(left >= panel || left + width <= 0) << "at " << left << " width " << width;
            EXPECT_FLOAT_EQ(label->getPositionY(), seat->seatNode->getContentSize().height / 2);
        }
        harness.advanceSeconds(2.75);  // half way
        ASSERT_NE(minus = paymentLabel(poor, lost), nullptr);
        ASSERT_NE(plus = paymentLabel(bomber, gained), nullptr);
        EXPECT_NEAR(minus->getPosition().y, 35 - 50, 3);  // from the middle of the 70-point head frame
        EXPECT_NEAR(plus->getPosition().y, 35 + 50, 3);
        EXPECT_NEAR(plus->getOpacity(), 128, 10);
        harness.advanceSeconds(2.9);
        EXPECT_EQ(paymentLabel(poor, lost), nullptr);
        EXPECT_EQ(paymentLabel(bomber, gained), nullptr);
    }
}

TEST_F(StandAloneTableTest, TheOwnSeatThatCannotBeatTheDeskPasses) {
    ASSERT_NO_FATAL_FAILURE(openStandAlone());
    ASSERT_NO_FATAL_FAILURE(untilPlay());
    const std::size_t sent = sentToServer();
    own()->hand = cards::hand("3 4 5");
    own()->pokerNum = 3;
    ASSERT_NO_FATAL_FAILURE(playOnDesk(seatBefore(own()), "9999"));
    ASSERT_EQ(own()->state, p_s_play);
    EXPECT_FALSE(table()->canPlay());
    EXPECT_EQ(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);
    const int passes = table()->passCount();
    const std::size_t passSounds = effectsPlayed("sound/woman/pass");
    harness.advanceSeconds(GameRunning::kAutoPassPace + 0.1);
    EXPECT_NE(own()->state, p_s_play);
    EXPECT_EQ(table()->passCount(), passes + 1);
    EXPECT_EQ(own()->hand.size(), 3u);
    EXPECT_EQ(table()->getNextPlayer(own())->state, p_s_play);
    EXPECT_EQ(effectsPlayed("sound/woman/pass"), passSounds + 1);
    EXPECT_TRUE(toastShows("没有符合的牌型"));
    EXPECT_EQ(sentToServer(), sent);
}

// The own seat that lets its clock run out: the hint engine's robot-mode choice is played for it,
// the hint mode's when the robot mode has none.
TEST_F(StandAloneTableTest, TheOwnClockRunningOutPlaysTheHintEnginesChoice) {
    struct Case {
        const char* hand;
        const char* played;
    };
    ASSERT_NO_FATAL_FAILURE(openStandAlone());
    for (const Case& c : {Case{"3 7 8 9 10 J 4444", "7 8 9 10 J"}, Case{"4444 3", "4 4 4 4"}}) {
        SCOPED_TRACE(c.hand);
        ASSERT_NO_FATAL_FAILURE(untilPlay());
        own()->hand = cards::hand(c.hand);
        own()->pokerNum = static_cast<std::uint32_t>(own()->hand.size());
        ASSERT_NO_FATAL_FAILURE(playOnDesk(seatBefore(own()), "6 7 8 9 10"));
        ASSERT_TRUE(table()->canPlay());
        ASSERT_NE(table()->getChildByTag(GameRunning::kPlayMenu), nullptr);
        harness.advanceSeconds(game()->turnTime - 0.5);
        EXPECT_EQ(own()->hand, cards::hand(c.hand));  // the clock still runs
        const PokerList before = own()->hand;
        ASSERT_TRUE(framesUntil([] { return own()->state != p_s_play; }, 60));
        EXPECT_EQ(cards::ranks(table()->deskCards()), c.played);
        EXPECT_EQ(table()->deskPlayer(), own());
        EXPECT_EQ(own()->hand.size(), before.size() - table()->deskCards().size());
        EXPECT_FALSE(own()->isTrusteeship);
    }
}

// A robot answering a straight: its robot-mode choice keeps the bomb, the hint mode plays it
// when nothing else beats the desk.
TEST_F(StandAloneTableTest, ARobotAnswersAStraightWithABombOnlyInItsSecondAttempt) {
    struct Case {
        const char* hand;
        const char* played;
    };
    ASSERT_NO_FATAL_FAILURE(openStandAlone());
    for (const Case& c : {Case{"4444 7 8 9 10 J 3", "7 8 9 10 J"}, Case{"4444 3", "4 4 4 4"}}) {
        SCOPED_TRACE(c.hand);
        ASSERT_NO_FATAL_FAILURE(untilPlay());
        playerInfo* next = table()->getNextPlayer(own());
        next->hand = cards::hand(c.hand);
        next->pokerNum = static_cast<std::uint32_t>(next->hand.size());
        ASSERT_NO_FATAL_FAILURE(playOnDesk(own(), "6 7 8 9 10"));
        ASSERT_EQ(next->state, p_s_play);
        ASSERT_TRUE(framesUntil([next] { return next->state != p_s_play; }, 30 * 3));
        EXPECT_EQ(cards::ranks(table()->deskCards()), c.played);
        EXPECT_EQ(table()->deskPlayer(), next);
    }
}

TEST_F(StandAloneTableTest, RobotsNeverDouble) {
    game()->maxDouble = 4;  // doubling offered
    ASSERT_NO_FATAL_FAILURE(openStandAlone());
    const std::size_t declined = effectsPlayed("sound/woman/nodouble.ogg");
    ASSERT_NO_FATAL_FAILURE(untilPlay());
    EXPECT_EQ(effectsPlayed("sound/woman/nodouble.ogg"), declined + 2);
    EXPECT_EQ(table()->odds(), 1);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kSeatClock + robot(0)->view_id), nullptr);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kSeatClock + robot(1)->view_id), nullptr);
}

// Nothing in the stand-alone game enters the bid state: the test sets it. The strong robot
// calls, the weak one and then the own seat, once its clock has run out, decline to grab.
// The bid state entered during a hand: every seat's bid marks cleared, `hands` dealt in player
// order of the robots; the own hand keeps no 3 of the top row, so the robot holding one bids first.
class StandAloneBidTest : public StandAloneTableTest {
protected:
    void enterBid(int mode, const char* first, const char* second) {
        ASSERT_NO_FATAL_FAILURE(openStandAlone());
        ASSERT_NO_FATAL_FAILURE(untilPlay());
        for (engine::Ref* object : *game()->players) {
            auto* seat = static_cast<playerInfo*>(object);
            seat->state = p_s_wait;
            seat->bidCalled = seat->bidRobbed = false;
            seat->bidValue = 0;
        }
        own()->hand = cards::hand("4 5 6 7 8");
        robot(0)->hand = cards::hand(first);
        robot(1)->hand = cards::hand(second);
        game()->bidMode = mode;
        table()->setGameState(g_s_bid);
    }
};

struct RobotBid {
    int mode;
    const char* hand;  // the bidding robot's
    int value;         // its bid
    int odds;
    int passes;        // seats that passed
    bool turnMoves;
    int stateAfter;
};
void PrintTo(const RobotBid& c, std::ostream* os) { *os << "mode " << c.mode << " " << c.hand; }
class RobotBidTest : public StandAloneBidTest, public ::testing::WithParamInterface<RobotBid> {};

// The first robot's bid by its hand: with bid mode 0 a joker calls 3 and ends the bid, a 2 calls
// 2, an ace cannot call above the odds of 1; with bid mode 1 a bomb calls, a weak hand passes.
TEST_P(RobotBidTest, TheRobotBidsByItsHand) {
    const RobotBid& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(enterBid(c.mode, c.hand, "6 7 9"));
    playerInfo* bidder = robot(0);
    EXPECT_EQ(bidder->state, p_s_play) << "the holder of the 3 of the top row bids first";
    EXPECT_EQ(table()->getChildByTag(GameRunning::kBidMenu), nullptr) << "not the own turn";
    ASSERT_TRUE(framesUntil([&] {
        return bidder->bidCalled || bidder->bidValue != 0 || table()->bidPassCount() > 0 ||
               game()->gameState.load() != g_s_bid;
    }, 3 * 30));
    EXPECT_EQ(bidder->bidValue, c.value);
    EXPECT_EQ(table()->odds(), c.odds);
    EXPECT_EQ(table()->bidPassCount(), c.passes);
    EXPECT_EQ(table()->getNextPlayer(bidder)->state == p_s_play, c.turnMoves);
    EXPECT_EQ(game()->gameState.load(), c.stateAfter);
}
INSTANTIATE_TEST_SUITE_P(Hands, RobotBidTest,
                         ::testing::Values(RobotBid{0, "3 5 SJ", 3, 3, 0, false, g_s_play},
                                           RobotBid{0, "3 5 2", 2, 2, 0, true, g_s_bid},
                                           RobotBid{0, "3 5 A", 0, 1, 0, true, g_s_bid},
                                           RobotBid{1, "3 5555", 2, 2, 0, true, g_s_bid},
                                           RobotBid{1, "3 5 7 A", 0, 1, 1, true, g_s_bid}),
                         testsupport::PrintedName());

// The own seat leads the bid: its buttons and the 10 s clock; it calls, both robots decline to
// grab, and the own seat plays first with the odds of 2.
TEST_F(StandAloneBidTest, TheOwnCallWinsWhenTheRobotsDoNotGrab) {
    ASSERT_NO_FATAL_FAILURE(enterBid(1, "6 7 9", "6 8 10"));
    ASSERT_EQ(own()->state, p_s_play);
    ASSERT_NE(tableItem(GameRunning::kBidMenu, 15), nullptr);
    ASSERT_NE(tableItem(GameRunning::kBidMenu, 21), nullptr);
    EXPECT_NE(testsupport::withText(table()->getChildByTag(GameRunning::kBidMenu), "叫地主"), nullptr);
    EXPECT_TRUE(table()->turnClock()->isVisible());
    EXPECT_EQ(table()->turnClock()->getCountDownTime(), GameRunning::kBidSeconds);
    EXPECT_EQ(table()->turnClock()->getPosition(), engine::Vec2(400, 260));

    table()->pressButton(21);
    EXPECT_TRUE(table()->bidGrabbed());
    EXPECT_EQ(table()->odds(), 2);
    EXPECT_NE(harness.findByText("02"), nullptr);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kBidMenu), nullptr) << "the turn moved on";
    ASSERT_TRUE(framesUntil([] { return gameData::sharedGameData()->gameState.load() == g_s_play; }, 6 * 30));
    EXPECT_EQ(table()->bidPassCount(), 2);
    EXPECT_EQ(own()->state, p_s_play);
    EXPECT_EQ(table()->currentPlayer(), own());
    EXPECT_EQ(table()->odds(), 2);
    EXPECT_EQ(table()->getChildByTag(GameRunning::kBidMenu), nullptr);
}

// Nobody calls: the seats are emptied and the hand is dealt again.
TEST_F(StandAloneBidTest, NobodyCallingDealsAgain) {
    ASSERT_NO_FATAL_FAILURE(enterBid(1, "6 7 9", "6 8 10"));
    table()->pressButton(15);
    EXPECT_EQ(table()->bidPassCount(), 1);
    EXPECT_TRUE(own()->bidRobbed);
    ASSERT_TRUE(framesUntil([] { return gameData::sharedGameData()->gameState.load() != g_s_bid; }, 6 * 30));
    EXPECT_EQ(game()->gameState.load(), g_s_deal);
    EXPECT_EQ(table()->bidPassCount(), 0);
    EXPECT_EQ(own()->hand.size(), 11u) << "dealt again";
}

// Hands with random seeds, the own seat in trusteeship, watched frame by frame: every hand ends,
// every play the table accepted was legal against the desk it answered, and every seat's played
// and remaining cards are what it was dealt. The seat that keeps its dealt hand holds 16
// different cards of the pack.
TEST_F(StandAloneTableTest, RandomHandsEndWithLegalPlaysAndNoCardLostOrMade) {
    ASSERT_NO_FATAL_FAILURE(openStandAlone());
    const auto key = [](const _Poker& card) { return std::pair(card.num, card.Suit); };
    for (long seed = 1; seed <= 6; ++seed) {
        SCOPED_TRACE(seed);
        ASSERT_TRUE(framesUntil([] { return gameData::sharedGameData()->gameState.load() == g_s_prepare; }, 30 * 30));
        engine::Random::srand48(seed);
        ASSERT_NO_FATAL_FAILURE(untilPlay());
        table()->pressButton(2);  // trusteeship
        std::map<const playerInfo*, PokerList> dealt, played, last;
        for (engine::Ref* object : *game()->players) {
            auto* seat = static_cast<playerInfo*>(object);
            dealt[seat] = last[seat] = seat->hand;
        }
        playerInfo* third = table()->getNextPlayer(own());
        std::set<std::pair<int, int>> distinct;
        for (const _Poker& card : dealt[third]) {
            distinct.insert(key(card));
            EXPECT_TRUE(card.Suit >= 0 && card.Suit <= 3 && card.num >= 3 && card.num <= 15) << card.num;
            EXPECT_FALSE(card.num == 15 && card.Suit != 0);
            EXPECT_FALSE(card.num == 14 && card.Suit == 0);
        }
        EXPECT_EQ(distinct.size(), 16u);

        int plays = 0;
        PokerList desk = table()->deskCards();
        const bool ended = framesUntil([&] {
            const bool over = gameData::sharedGameData()->gameState.load() != g_s_play;
            for (engine::Ref* object : *game()->players) {
                auto* seat = static_cast<playerInfo*>(object);
                if (seat->hand.size() == last[seat].size()) continue;
                if (over && seat->pokerNum != 0) continue;  // the own cards leave the hand display at the end
                // The cards that left the hand, judged against the desk before them.
                PokerList before = last[seat];
                std::multiset<std::pair<int, int>> kept;
                for (const _Poker& card : seat->hand) kept.insert(key(card));
                for (_Poker& card : before) {
                    const auto at = kept.find(key(card));
                    if (at != kept.end()) {
                        kept.erase(at);
                    } else {
                        card.selected = true;
                        played[seat].push_back(card);
                    }
                }
                EXPECT_TRUE(kept.empty()) << "cards appeared in a hand";
                CardRules rules;
                if (!desk.empty()) rules.setDesk(desk);
                const playerInfo* next = table()->getNextPlayer(seat);
                SeatState state{before, static_cast<int>(before.size()), seat->view_id,
                                next ? static_cast<int>(last[next].size()) : kNoSeat};
                bool singleRuleBroken = false;
                EXPECT_TRUE(rules.judgePlay(state, singleRuleBroken).accepted)
                    << cards::ranks(table()->deskCards()) << " on " << cards::ranks(desk);
                ++plays;
                last[seat] = seat->hand;
            }
            desk = table()->deskCards();
            return gameData::sharedGameData()->gameState.load() == g_s_over;
        }, 30 * 600);
        ASSERT_TRUE(ended) << harness.dump();
        EXPECT_GT(plays, 0);
        for (const auto& [seat, cardsDealt] : dealt) {
            PokerList all = played[seat];
            all.insert(all.end(), last[seat].begin(), last[seat].end());
            std::multiset<std::pair<int, int>> got, want;
            for (const _Poker& card : all) got.insert(key(card));
            for (const _Poker& card : cardsDealt) want.insert(key(card));
            EXPECT_EQ(got, want) << seat->nickname;
        }
        ASSERT_TRUE(framesUntil([this] { return table()->resultPanel() != nullptr; }, 30 * 30));
        table()->pressButton(GameRunning::kPrepareMenu);
    }
}

}  // namespace
