/*
 * Opens the rankings page from the lobby and feeds it the server's lists, checking the requests it
 * sends, the texts it shows, its scrolling and the ways out. A list is picked by a type from 0 to
 * 3 and a scope of 0 or 1, and that pair fixes the number of the request and of its answer. The
 * tests therefore choose the tabs first and then answer with the matching number. The player's own
 * place and value stand in a strip in the header, apart from the rows in the container.
 */
#include "MessagingFixture.h"

#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/TouchDispatcher.h"
#include "lobby/NetRank.h"
#include "table/Loading.h"
#include "tournament/PlaygroundLayer.h"
#include "ted.pb.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include "support/LayoutCheck.h"
#include "support/ScreenPicture.h"

namespace {

class Rankings : public MessagingFixture {
protected:
    // Works only from the lobby. The result of the tap isn't looked at: a failed tap shows as null
    // from the lookup.
    NetRank* openRankings() {
        tap("mainfaceNew/phb.png");
        harness.advanceFrames(2);
        return sceneLayerOf<NetRank>();
    }

    NetRank* openRankingsFromNewLobby() {
        rebuildLobby();
        // Back is pressed only if the popup is there, since otherwise the key would act on the
        // lobby itself.
        if (lobby() && lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
        harness.advanceFrames(1);
        return openRankings();
    }

    // Needs an open rankings page: the header is used without a null check.
    static engine::Node* strip(NetRank* rank) {
        return rank->getChildByTag(NetRank::kHeaderTag)->getChildByTag(NetRank::kStripTag);
    }
    static std::string stripText(NetRank* rank, int tag) { return testsupport::labelText(strip(rank)->getChildByTag(tag)); }
};

TEST_F(Rankings, EveryTabPairAsksForItsOwnListAndWaitsForIt) {
    NetRank* rank = openRankings();
    ASSERT_NE(rank, nullptr) << harness.dump();
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    for (int type = 0; type < 4; ++type) {
        for (int scope = 0; scope < 2; ++scope) {
            // Gives 812 to 819 without gaps; type 2 with scope 1, for example, is 812 + 4 + 1 =
            // 817.
            const int sub = 812 + 2 * type + scope;
            const std::size_t before = server.framesWithSub(static_cast<std::uint16_t>(sub)).size();
            rank->choseHeadMenu(type);
            rank->choseSubHeadMenu(scope);
            // One message type reads all eight requests, as only the user id is compared.
            auto request = sent<Req_S_HOME_CLIENT_RANK_TODAY_COIN>(static_cast<std::uint16_t>(sub), before + 1);
            ASSERT_TRUE(request.has_value()) << sub;
            EXPECT_EQ(request->user_id(), static_cast<std::uint32_t>(kUserId));
            EXPECT_EQ(server.framesWithSub(static_cast<std::uint16_t>(sub)).back().main, 100);
            EXPECT_NE(rank->getChildByTag(NetRank::kSpinnerTag), nullptr) << sub;
        }
    }
    // There is no type 9, so the page keeps type 3.
    rank->choseHeadMenu(9);
    EXPECT_EQ(rank->rankType, 3);
    Ans_S_HOME_CLIENT_RANK_TOTAL_MATCH champions;
    champions.set_user_postion(7);
    champions.set_user_champion_num(2);
    // 819 belongs to type 3 and scope 1, the pair the loop ended on; its answer takes the spinner
    // away.
    ASSERT_TRUE(answer(819, champions));
    EXPECT_EQ(rank->getChildByTag(NetRank::kSpinnerTag), nullptr);
    EXPECT_EQ(testsupport::labelText(rank->getChildByTag(NetRank::kHintTag)), "(获得冠军的总次数)");
}

TEST_F(Rankings, PlacesValuesAndRows) {
    NetRank* rank = openRankings();
    ASSERT_NE(rank, nullptr);
    // Place 100 is the last one shown as a number; 101 counts as unranked. 12345678 coins are
    // shortened to whole ten-thousands, 1234W, with the rest dropped, while 9999999 is still
    // written out.
    const struct {
        unsigned place;
        unsigned coins;
        const char* placeText;
        const char* value;
    } cases[] = {{100, 12345678, "第100名", "1234W"}, {101, 9999999, "未上榜", "9999999"}};
    for (const auto& c : cases) {
        Ans_S_HOME_CLIENT_RANK_TODAY_COIN today;
        today.set_user_postion(c.place);
        today.set_user_coin(c.coins);
        RANK_INFO_NEW* row = today.add_rank_info();
        row->set_user_name("第一名");
        row->set_coin(12345678);
        row->set_vip_level(0);
        row->set_user_id(1);
        ASSERT_TRUE(answer(812, today));
        EXPECT_EQ(stripText(rank, NetRank::kPlaceTag), c.placeText);
        EXPECT_EQ(stripText(rank, NetRank::kValueTag), c.value);
        EXPECT_EQ(stripText(rank, NetRank::kCaptionTag), "金币:");
        // Rows show the full amount, even where the strip shortens it.
        EXPECT_NE(find("12345678"), nullptr);
    }

    rank->choseHeadMenu(2);
    Ans_S_HOME_CLIENT_RANK_WINRATE rates;
    rates.set_user_postion(3);
    rates.set_user_rate(55);
    RANK_WINRATE_NEW* best = rates.add_rank_info();
    best->set_user_name("高手");
    best->set_rate(80);
    best->set_user_id(2);
    best->set_vip_level(1);
    // 816 is 812 + 2 * 2 + 0, the win rates with the first scope.
    ASSERT_TRUE(answer(816, rates));
    EXPECT_EQ(stripText(rank, NetRank::kValueTag), "55%");
    EXPECT_NE(find("80%"), nullptr);
    ASSERT_EQ(rank->rowContainer()->getChildren().size(), 1u);
    // A row is 60 high, so a lone row at 1140 has its top at 1200.
    EXPECT_EQ(rank->rowContainer()->getChildren().front()->getPositionY(), 1140);
}

TEST_F(Rankings, TheLastOfTwentyFiveRowsCanBeScrolledTo) {
    NetRank* rank = openRankings();
    ASSERT_NE(rank, nullptr);
    Ans_S_HOME_CLIENT_RANK_TODAY_COIN today;
    today.set_user_postion(3);
    today.set_user_coin(1);
    for (int i = 0; i < 25; ++i) {
        RANK_INFO_NEW* row = today.add_rank_info();
        row->set_user_name("玩家" + std::to_string(i + 1));
        row->set_coin(static_cast<unsigned>(2000000000 - i));
        row->set_vip_level(0);
        row->set_user_id(static_cast<unsigned>(100 + i));
    }
    ASSERT_TRUE(answer(812, today));
    engine::Node* container = rank->rowContainer();
    ASSERT_EQ(container->getChildren().size(), 25u);
    // 25 rows of 60 points each.
    EXPECT_EQ(container->getContentSize().height, 1500);
    const engine::Rect view(0, 0, 800, 283);
    auto worldY = [](const engine::Node* row) { return row->convertToWorldSpace(engine::Vec2(0, 0)).y; };
    // Shown from the top: the first row fills the view's top 60 points.
    EXPECT_FLOAT_EQ(worldY(container->getChildren().front()), 283 - 60);

    // The player drags the list up until it stops.
    engine::TouchDispatcher* touches = harness.director().getTouchDispatcher();
    // Touch positions count from the top of the 480-point screen, so this is 150 points above the
    // bottom, inside the list's view.
    float viewY = 480 - 150;
    touches->touchBegan(3, 400, viewY);
    // 30 steps of 50 pull the list by 1500 points. Only 1500 - 283 = 1217 are needed to reach the
    // end, so the list must also stop there.
    for (int step = 0; step < 30; ++step) touches->touchMoved(3, 400, viewY -= 50);
    touches->touchEnded(3, 400, viewY);
    const engine::Node* last = container->getChildren().back();
    EXPECT_EQ(testsupport::labelText(last->getChildren().at(1)), "玩家25");
    EXPECT_GE(worldY(last), view.getMinY());
    // Together with the line above, this asks for the whole last row to be on view, not just its
    // edge.
    EXPECT_LE(worldY(last) + 60, view.getMaxY());
}

TEST_F(Rankings, TheGoButtonSeatsOrOpensTheTournaments) {
    NetRank* rank = openRankings();
    ASSERT_NE(rank, nullptr);
    rank->choseHeadMenu(3);
    rank->goMatch(nullptr);
    harness.advanceFrames(2);
    EXPECT_NE(sceneLayerOf<PlaygroundLayer>(), nullptr) << harness.dump();

    // The first button press has replaced the scene, so the page is opened again from a rebuilt
    // lobby. On its first tab the button leads to a table instead of the tournaments.
    rank = openRankingsFromNewLobby();
    ASSERT_NE(rank, nullptr);
    rank->goMatch(nullptr);
    harness.advanceFrames(2);
    EXPECT_NE(sceneLayerOf<Loading>(), nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
}

TEST_F(Rankings, BackReturnsToTheLobbyWithFlagOne) {
    ASSERT_NE(openRankings(), nullptr);
    harness.pressBack();
    harness.advanceFrames(2);
    EXPECT_NE(lobby(), nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 1);
}

// The clock is a member so that it covers the whole test, SetUp and TearDown included.
class RankingsPicture : public Rankings {
protected:
    testsupport::PictureClock clock;
};

// Today's coin list of 25 players, shown from the top.
TEST_F(RankingsPicture, TodaysCoinListFromTheTop) {
    NetRank* rank = openRankings();
    ASSERT_NE(rank, nullptr);
    Ans_S_HOME_CLIENT_RANK_TODAY_COIN today;
    today.set_user_postion(3);
    today.set_user_coin(1234567);
    for (int i = 0; i < 25; ++i) {
        RANK_INFO_NEW* row = today.add_rank_info();
        row->set_user_name("玩家" + std::to_string(i + 1));
        // The amounts fall from row to row and stay positive: the last is 2000000000 - 7654321 *
        // 24 = 1816296296.
        row->set_coin(static_cast<unsigned>(2000000000 - 7654321 * i));
        // Levels run 0, 1, 2, 3 and start over, so rows with and without a VIP level are mixed.
        row->set_vip_level(static_cast<unsigned>(i % 4));
        row->set_user_id(static_cast<unsigned>(100 + i));
    }
    ASSERT_TRUE(answer(812, today));
    harness.advanceSeconds(1);
    EXPECT_GE(testsupport::screenPicture("rankings"), 4u);
    EXPECT_TRUE(testsupport::layoutIsClean());
}

}  // namespace
