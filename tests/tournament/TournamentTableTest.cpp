#include "TournamentFixture.h"

#include "core/NetDataManagement.h"
#include "engine/Clock.h"
#include "engine/Sprite.h"
#include "net/BSDSocketTest.h"
#include "support/NodeSearch.h"
#include "support/TableFixture.h"
#include "table/GameOverLayer.h"

#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

using testsupport::withText;
using testsupport::showsLabel;

namespace {

// A logged-in client that signs up for match 0 ("新手赛", room 100) and is sent to its table.
class TournamentTable : public testsupport::TableFixture, protected TournamentKit {
protected:
    static constexpr int kMatchRoom = 100;
    static constexpr int kStartScore = 1000;

    static S_PDK_USER_INFO matchSeat(int userId, int view, int score = kStartScore) {
        S_PDK_USER_INFO info = seat(userId, view);
        info.set_room_id(static_cast<E_GAME_ROOM>(kMatchRoom));
        info.set_score(score);
        return info;
    }

    // The lobby's tournament button, match 0's tile, the sign-up panel and "报名".
    void signUp() {
        MainFaceNew* lobby = sceneLayerOf<MainFaceNew>();
        if (lobby && lobby->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
        harness.advanceFrames(1);
        ASSERT_TRUE(harness.tap(harness.findByText("mainfaceNew/bsc.png")));
        harness.advanceSeconds(0.6);
        ASSERT_TRUE(sent<QZMatchProto::Ans_S_GET_MATCH_INFO>(2001));
        push({matchList(fiveMatches())});
        PlaygroundLayer* list = PlaygroundLayer::pPlaygroundLayer;
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(harness.tap(list->getContainer()->getChildByTag(0)));
        ASSERT_TRUE(sent<Req_S_PDK_HOME_USERDOWN>(519));
        push({applyState(7, 9, false)});
        ASSERT_NE(ApplyLayer::pApplyLayer, nullptr);
        ASSERT_TRUE(harness.tap(withText(ApplyLayer::pApplyLayer, "报名")));
        ASSERT_TRUE(sent<QZMatchProto::Req_S_USER_APPLY_INFO>(2004));
        push({countFrame<QZMatchProto::Ans_S_USER_APPLY_INFO>(2004, 8)});
        ASSERT_EQ(record().coin, 2500 - 1000);
    }

    // The label of the seat's head panel at `slot` (see `playerInfo::seatWidgets`).
    static std::string seatLabel(int view, std::size_t slot) {
        auto* label = dynamic_cast<engine::LabelTTF*>(seatAt(view)->seatWidgets[slot]);
        return label && label->isVisible() ? label->getString() : std::string();
    }
    static bool seatCoinsShown(int view) { return seatAt(view)->seatWidgets[2]->isVisible(); }
};

// The start notice, the tournament loading scene, a hand played for score against the server, the
// hand's result panel, then the match result over a new list.
TEST_F(TournamentTable, AHandIsPlayedForScoreAndTheMatchEndsOnTheResultPanel) {
    signUp();
    if (HasFatalFailure()) return;
    const std::size_t seatRequests = server.framesWithSub(519).size();

    // The server seats the match's table while the client loads it.
    push({matchStart(9, 1, 3, kStartScore)});
    harness.advanceFrames(1);
    auto* loading = sceneLayerOf<Loading>();
    ASSERT_NE(loading, nullptr) << harness.dump();
    EXPECT_EQ(loading->target(), Loading::kToTournamentTable);
    push({seatingOf({matchSeat(login.userId, 0), matchSeat(kRight, 1), matchSeat(kLeft, 2)})});
    ASSERT_TRUE(framesUntil([this] {
        return table() != nullptr &&
               dynamic_cast<engine::TransitionScene*>(engine::Director::getInstance()->getRunningScene()) == nullptr;
    })) << harness.dump();
    EXPECT_EQ(server.framesWithSub(519).size(), seatRequests) << "a tournament table asks for no seat";
    ASSERT_EQ(game()->players->count(), 3u);
    ASSERT_NE(own(), nullptr);
    EXPECT_EQ(own()->view_id, 0);
    EXPECT_EQ(game()->room_id, kMatchRoom);
    EXPECT_EQ(game()->roomBaseStake, 100);
    for (int view : {0, 1, 2}) {
        SCOPED_TRACE(view);
        EXPECT_EQ(seatLabel(view, 3), "1000") << "the seat shows its score";
        EXPECT_FALSE(seatCoinsShown(view)) << "and no coins";
    }

    // The round banner: the match, its round and the score.
    harness.advanceSeconds(0.6);
    EXPECT_TRUE(testsupport::layoutIsClean());
    for (const char* text : {"新手赛", "第1轮比赛开始", "您现在的分数为1000", "当前第1轮"}) {
        EXPECT_NE(harness.findByText(text), nullptr) << text;
    }
    harness.advanceSeconds(2);
    EXPECT_TRUE(server.framesWithSub(501).empty()) << "the server starts a match hand, not the client";

    // The deal and the hand start go straight to play.
    push({dealFrame(cards::hand("3 4 5 5 6 7 8 8 9 9 10 J Q A A 2"))});
    harness.advanceSeconds(3);
    push({handStartFrame(1, 0)});
    harness.advanceFrames(1);
    ASSERT_EQ(game()->gameState.load(), g_s_play);
    ASSERT_TRUE(harness.tap(tableItem(GameRunning::kPlayMenu, GameRunning::kHintItem)));
    const PokerList hinted = cards::hand(cards::marked(own()->hand));
    ASSERT_FALSE(hinted.empty());
    ASSERT_TRUE(harness.tap(tableItem(GameRunning::kPlayMenu, GameRunning::kPlayMenu)));
    auto play = sent<Req_S_PDK_POPCARDINFO>(505);
    ASSERT_TRUE(play);
    EXPECT_EQ(play->room_id(), kMatchRoom);
    EXPECT_EQ(play->cardnum(), hinted.size());
    push({playFrame({0, hinted, static_cast<unsigned>(own()->hand.size()), 1, 0, 1, {}})});

    // Seat 1 goes out; the result carries the scores; the coins stay as they are.
    push({playFrame({1, cards::hand("3 4 5 6 7 8 9 10 J Q K A"), 0, 1, 0, 1, {}})});
    const int coins = record().coin;
    TableFixture::ResultRow winner{kRight, 2400, 400, 0, 0, {}};
    winner.score = kStartScore + 400;
    TableFixture::ResultRow self{login.userId, coins, -200, static_cast<unsigned>(own()->hand.size()), 0, own()->hand};
    self.score = kStartScore - 200;
    TableFixture::ResultRow loser{kLeft, 2400, -200, 16, 0, cards::hand("3 3 4 4 5 6 6 7 7 10 10 J J Q K K")};
    loser.score = kStartScore - 200;
    push({resultFrame({winner, self, loser})});
    EXPECT_EQ(game()->gameState.load(), g_s_over);
    EXPECT_EQ(own()->score, 800);
    EXPECT_EQ(manager()->integral, 800);
    EXPECT_EQ(record().coin, coins);
    EXPECT_NE(harness.findByText("当前的分数800"), nullptr);

    // The hand's result panel; the seats' scores are refreshed as the hand's end is left.
    harness.advanceSeconds(3.7);
    GameOverLayer* panel = table()->resultPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(seatLabel(1, 3), "1400");
    EXPECT_EQ(seatLabel(0, 3), "800");
    EXPECT_TRUE(showsLabel(panel, "分数"));
    EXPECT_FALSE(showsLabel(panel, "金币"));
    EXPECT_EQ(withText(panel, "再来一局"), nullptr) << "no next hand at a match table";
    EXPECT_TRUE(server.framesWithSub(501).empty());

    // The match ends: its result over a new list, rank 2's prizes added.
    engine::ScopedClockOverride clock(engine::WallTime{1904896800, 0});  // 2030-05-17 10:00 UTC
    push({matchOver(2)});
    harness.advanceSeconds(0.5);
    ASSERT_NE(PlaygroundLayer::pPlaygroundLayer, nullptr) << harness.dump();
    EXPECT_EQ(table(), nullptr);
    EXPECT_FALSE(BSDSocketTest::tableOnStage.load());
    ClosingLayer* result = ClosingLayer::pClosingLayer;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->type, ClosingLayer::kResult);
    for (const char* text : {"第二名", "新手赛", "2000金币 +5话费券 "}) {
        EXPECT_TRUE(showsLabel(result->getAwardImage(), text)) << text;
    }
    EXPECT_EQ(record().coin, coins + 2000);
}

}  // namespace
