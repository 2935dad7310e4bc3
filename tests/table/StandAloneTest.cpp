#include "account/HelloWorld.h"
#include "core/Util.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "support/TableFixture.h"
#include "table/GameOverLayer.h"
#include "table/StandAloneDeck.h"

#include <map>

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
};

TEST_F(StandAloneTableTest, HandsArePlayedOutAgainstTheRobots) {
    const std::size_t before = sentToServer();
    harness.director().replaceScene(HelloWorld::scene());
    harness.advanceFrames(2);
    auto* menu = sceneLayerOf<HelloWorld>();
    ASSERT_NE(menu, nullptr) << harness.dump();
    ASSERT_NE(harness.findByText(Util::a2u("单机游戏")), nullptr);
    engine::RefPtr<engine::MenuItem> item(engine::MenuItem::create());
    item->setTag(HelloWorld::kStandAlone);
    menu->menuCallback(item.get());
    ASSERT_TRUE(framesUntil([this] { return table() != nullptr; })) << harness.dump();
    ASSERT_EQ(game()->players->count(), 3u);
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

}  // namespace
