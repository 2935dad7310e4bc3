/*
 * Drives the tournament screens through the end of a match by pushing server frames and checking
 * what the player then sees. A test starts from the match list with the player signed up, then
 * sends start, wait, standings, win or elimination notices. The manager keeps the rank and score
 * from these notices, and the panels are built or refreshed from them, so the order of the frames
 * matters. The checks cover which panel is open or stacked, its label texts, the prizes added to
 * the player's record, and the shared text.
 */
#include "TournamentFixture.h"

#include "engine/Clock.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "net/SessionLinks.h"
#include "table/Loading.h"
#include "widgets/LayerHeightPriority.h"
#include "support/NodeSearch.h"

#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

using testsupport::withText;
using testsupport::labelTextsUnder;
using testsupport::showsLabel;

namespace {

class Results : public TournamentFixture {
protected:
    // The list on match 0, the player signed up for match 9 with 30 players.
    void signedUp() {
        ASSERT_NE(openPanel(30, true), nullptr);
        // Starting from one voucher rather than none lets a test tell adding a prize from
        // overwriting: 1 + 5 must give 6.
        record().charge_num = 1;
    }
    // Read afresh from the running scene at every call. The tests take front() as the oldest panel
    // and back() as the newest.
    std::vector<ClosingLayer*> panels() const { return testsupport::childrenOfType<ClosingLayer>(currentScene()); }
    // The rows' labels of the standings popup, top row first.
    static std::vector<std::string> rows(PlaygroundRank* popup) {
        // The result is flat, three labels to a row (place, name, score), so two rows give six
        // strings.
        return labelTextsUnder(popup->getScrollView()->getContainer());
    }
};

TEST_F(Results, TheStartFadesIntoTheTournamentLoadingScene) {
    signedUp();
    gameData* game = gameData::sharedGameData();
    game->standAlone = true;
    // Not a real node, just a non-null address that must not be dereferenced. It makes the later
    // check for null prove that the start cleared the pointer.
    game->savedOwnPlayer.seatNode = reinterpret_cast<engine::Node*>(&game->savedOwnPlayer);
    // The four arguments are match 9, round 2, game count 3 and score 1200. They all differ, so a
    // mix-up of two fields would show.
    push({matchStart(9, 2, 3, 1200)});
    EXPECT_EQ(manager()->matchId, 9u);
    EXPECT_EQ(manager()->roundNum, 2u);
    EXPECT_EQ(manager()->juCount, 3u);
    EXPECT_EQ(manager()->integral, 1200);
    EXPECT_FALSE(game->standAlone);
    EXPECT_TRUE(game->inTournament);
    EXPECT_EQ(game->roomBaseStake, 100);
    EXPECT_EQ(game->ownPlayer, nullptr);
    EXPECT_EQ(game->savedOwnPlayer.seatNode, nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    // The scene change takes effect with the next frame, so the running scene is looked up after
    // it.
    harness.advanceFrames(1);
    // While the fade lasts it is itself the running scene; the cast would give null if the loading
    // scene had been set without a transition.
    auto* fade = dynamic_cast<engine::TransitionFade*>(engine::Director::getInstance()->getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.3f);
    auto* loading = sceneLayerOf<Loading>();
    ASSERT_NE(loading, nullptr) << harness.dump();
    EXPECT_EQ(loading->target(), Loading::kToTournamentTable);
}

TEST_F(Results, WaitingPanelOnANewListWithStandingsRefreshedInPlace) {
    signedUp();
    // Away from the list (the table, here the lobby) a wait notice builds a new list scene.
    engine::Director::getInstance()->replaceScene(MainFaceNew::createScene());
    // Lets the replacement finish, so that the old list is gone and its static pointer is null
    // before the notice arrives.
    settle(0.1);
    ASSERT_EQ(PlaygroundLayer::pPlaygroundLayer, nullptr);
    // Differs from the match's limit of 30, so the rank label shows which number was used: 4/30
    // when the panel is built, 2/27 after the refresh.
    manager()->applyCount = 27;
    push({waitInfo(4, 1500, 3)});
    settle(0.1);
    ASSERT_NE(list(), nullptr) << harness.dump();
    ClosingLayer* waiting = ClosingLayer::pClosingLayer;
    ASSERT_NE(waiting, nullptr);
    EXPECT_TRUE(testsupport::layoutIsClean());
    EXPECT_EQ(waiting->type, ClosingLayer::kWaiting);
    EXPECT_EQ(nPriority, 25);
    EXPECT_EQ(waiting->getScoreLabel()->getString(), "1500");
    EXPECT_EQ(waiting->getRankLabel()->getString(), "4/30");  // the match's limit when first built
    EXPECT_EQ(waiting->getTablesLabel()->getString(), "3");
    EXPECT_TRUE(SessionLinks::get().tournamentWaitingPanelOpen());

    ASSERT_TRUE(tapIn(waiting, "大赛排名"));
    ASSERT_TRUE(sent<QZMatchProto::Ans_S_GET_MATCH_INFO>(2006));
    EXPECT_EQ(server.framesWithSub(2006).back().main, 103);
    EXPECT_TRUE(server.framesWithSub(2006).back().body.empty());
    // In the server's order, whatever the scores.
    push({standings({{"甲", 10}, {"乙", 900}, {"丙", -5}})});
    PlaygroundRank* popup = PlaygroundRank::pPlaygroundRank;
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(testsupport::layoutIsClean());
    EXPECT_EQ(popup->getParent(), currentScene());
    // The first column is the row's position, not an order by score: 10 stands at place 1 above
    // 900 at place 2.
    EXPECT_EQ(rows(popup), (std::vector<std::string>{"1", "甲", "10", "2", "乙", "900", "3", "丙", "-5"}));
    EXPECT_EQ(popup->getScrollView()->getContainerSize().height, 150);
    EXPECT_EQ(popup->getScrollView()->getTouchPriority(), -154);

    // A second notice refreshes the same panel (the sign-up count as the denominator) and asks again.
    push({waitInfo(2, 1800, 1)});
    // The same pointer and a panel count of one together prove that the notice changed the labels
    // of the existing panel instead of building another.
    EXPECT_EQ(ClosingLayer::pClosingLayer, waiting);
    EXPECT_EQ(panels().size(), 1u);
    EXPECT_EQ(waiting->getScoreLabel()->getString(), "1800");
    EXPECT_EQ(waiting->getRankLabel()->getString(), "2/27");
    EXPECT_EQ(waiting->getTablesLabel()->getString(), "1");
    EXPECT_TRUE(sent<QZMatchProto::Ans_S_GET_MATCH_INFO>(2006, 2));
    push({standings({{"乙", 1000}})});
    ASSERT_NE(PlaygroundRank::pPlaygroundRank, nullptr);
    // The fresh popup replaced the old one.
    EXPECT_EQ(testsupport::childrenOfType<PlaygroundRank>(currentScene()).size(), 1u);
    EXPECT_EQ(rows(PlaygroundRank::pPlaygroundRank), (std::vector<std::string>{"1", "乙", "1000"}));

    // The back key: the standings close; the waiting panel ignores it.
    harness.pressBack();
    EXPECT_EQ(PlaygroundRank::pPlaygroundRank, nullptr);
    harness.pressBack();
    EXPECT_EQ(ClosingLayer::pClosingLayer, waiting);
    EXPECT_NE(list(), nullptr);
}

TEST_F(Results, StandingsWithoutAWaitingPanelAreIgnored) {
    signedUp();
    // No panel is open at this point; the second round below has one open, but of the wrong type.
    push({standings({{"甲", 10}})});
    EXPECT_EQ(PlaygroundRank::pPlaygroundRank, nullptr);
    push({Frame::messageFrame(2009, 103, QZMatchProto::NodifyUserWin())});  // a result panel is no waiting panel
    push({standings({{"甲", 10}})});
    EXPECT_EQ(PlaygroundRank::pPlaygroundRank, nullptr);
}

TEST_F(Results, TheResultAddsTheRanksPrizesAndShares) {
    signedUp();
    // 2030-05-17 10:00 UTC.
    engine::ScopedClockOverride clock(engine::WallTime{1904896800, 0});
    push({matchOver(2)});
    ClosingLayer* result = ClosingLayer::pClosingLayer;
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->type, ClosingLayer::kResult);
    EXPECT_EQ(manager()->rank, 2u);
    engine::Sprite* award = result->getAwardImage();
    ASSERT_NE(award, nullptr);
    EXPECT_TRUE(testsupport::layoutIsClean());
    // The clock set above falls 132 whole days and 10 hours into 2030 in UTC, which gives the 13
    // May on the panel.
    for (const char* text : {"第二名", "新手赛", "2000金币 +5话费券 ", "2030-05-13 "}) EXPECT_TRUE(showsLabel(award, text)) << text;
    EXPECT_EQ(record().coin, 5000 + 2000);
    EXPECT_EQ(record().charge_num, 1u + 5);
    // The coin label belongs to the list behind the panel, so this checks that the prize also
    // refreshes the header: 5000 + 2000 = 7000.
    auto* coins = dynamic_cast<engine::LabelTTF*>(
        list()->getChildByTag(PlaygroundLayer::kHeaderTag)->getChildByTag(PlaygroundLayer::kCoinLabelTag));
    EXPECT_EQ(coins->getString(), NetGameHelp::getcoinFormat(7000));

    // The stamp 0.5 s later, growing then settling.
    EXPECT_EQ(withText(award, "playground/jz.png"), nullptr);
    harness.advanceSeconds(0.5);
    engine::Node* stamp = withText(award, "playground/jz.png");
    ASSERT_NE(stamp, nullptr);
    EXPECT_EQ(stamp->getPosition(), engine::Vec2(390, 99));
    // Taken while the panel is still at rest, as the reference for the check after the shake.
    const engine::Vec2 panelAt = result->getPosition();
    harness.advanceSeconds(0.2);
    EXPECT_FLOAT_EQ(stamp->getScale(), 1.0f);
    // Then the panel shakes for 0.2 s and ends where it was.
    EXPECT_EQ(result->numberOfRunningActions(), 1u);
    // Longer than the 0.2 s shake, so the action has ended and the position can be compared
    // exactly.
    harness.advanceSeconds(0.3);
    EXPECT_EQ(result->numberOfRunningActions(), 0u);
    EXPECT_EQ(result->getPosition(), panelAt);

    // Drops earlier host calls, so that the count of one below belongs to the tap.
    harness.host().clearCalls();
    ASSERT_TRUE(tapIn(result, "分享"));
    const auto shares = harness.host().callsTo("startShareActivityNew");
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0].signature, "(Ljava/lang/String;II)V");
    EXPECT_EQ(shares[0].args, (platform::JavaArgs{std::string("我在#Kelvaro# 新手赛中赢得第2名，谁敢挑战我，赶紧下载"), 2, 0}));
    EXPECT_TRUE(gameData::sharedGameData()->isInTwoPage);

    // Each result panel adds its prizes again (kept as the server's protocol has it).
    push({Frame::messageFrame(2009, 103, QZMatchProto::NodifyUserWin())});
    // The win notice carries no rank, so the stored rank 2 still applies: 7000 + 2000 = 9000.
    EXPECT_EQ(record().coin, 9000);
    EXPECT_EQ(panels().size(), 2u);
}

TEST_F(Results, RankTextsAndPrizes) {
    signedUp();
    const struct {
        unsigned rank;
        const char* text;
        const char* prizes;
        int coins;
    } cases[] = {{1, "第一名", "5000金币 +10话费券 ", 5000}, {2, "第二名", "2000金币 +5话费券 ", 2000},
                 {3, "第三名", "1000金币 ", 1000},           {5, "未上榜", "", 0},
                 {0, "未上榜", "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rank);
        // Read anew for every case because the prizes add up: 5000 becomes 10000, 12000 and 13000,
        // then stays there for the two ranks without a prize.
        const int before = record().coin;
        push({matchOver(c.rank)});
        ClosingLayer* result = ClosingLayer::pClosingLayer;
        ASSERT_NE(result, nullptr);
        EXPECT_TRUE(showsLabel(result->getAwardImage(), c.text));
        EXPECT_TRUE(showsLabel(result->getAwardImage(), c.prizes));
        EXPECT_EQ(record().coin, before + c.coins);
        // The back key closes a result panel.
        harness.pressBack();
        EXPECT_EQ(ClosingLayer::pClosingLayer, nullptr);
    }
}

// Read as signed 32-bit numbers these ranks turn negative (2^32 - 1 becomes -1), and a plain "at
// most 3" test would then take them for prize ranks.
TEST_F(Results, ARankPastTheSignedRangeHasNoPrizeTier) {
    signedUp();
    // Each notice sets the rank; the next win notice builds a result panel from it.
    const struct {
        const char* notice;
        std::string frame;
        const char* shownRank;  // on the panel the notice opens
    } cases[] = {{"match over 2^31", matchOver(2147483648u), "未上榜"},
                 {"fall 2^31 + 1", fall(2147483649u), "2147483649"},
                 {"wait 2^32 - 1", waitInfo(4294967295u, 10, 1), "4294967295/30"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.notice);
        // Both balances are saved before the notice, since a match-over notice opens a result
        // panel itself and could already pay out.
        const int coins = record().coin;
        const unsigned vouchers = record().charge_num;
        push({c.frame});
        ASSERT_FALSE(panels().empty());
        EXPECT_TRUE(showsLabel(panels().back(), c.shownRank)) << harness.dump();
        // An empty win notice leaves the manager's rank as the notice before it set it, so this
        // panel has to cope with the large value.
        push({Frame::messageFrame(2009, 103, QZMatchProto::NodifyUserWin())});
        ClosingLayer* result = panels().back();
        ASSERT_EQ(result->type, ClosingLayer::kResult);
        EXPECT_TRUE(showsLabel(result->getAwardImage(), "未上榜"));
        EXPECT_TRUE(showsLabel(result->getAwardImage(), ""));
        EXPECT_EQ(record().coin, coins);
        EXPECT_EQ(record().charge_num, vouchers);
        // The loop runs over a copy of the list, so removing panels does not disturb it. With none
        // left, the wait case builds its panel new and shows the limit of 30.
        for (ClosingLayer* panel : panels()) panel->removeFromParent();
    }
}

TEST_F(Results, ResultOverTheWaitingPanelAndEliminationReplacesIt) {
    signedUp();
    push({waitInfo(4, 1500, 3)});
    ClosingLayer* waiting = ClosingLayer::pClosingLayer;
    ASSERT_NE(waiting, nullptr);
    push({matchOver(3)});
    ASSERT_EQ(panels().size(), 2u);
    EXPECT_EQ(panels().back()->type, ClosingLayer::kResult);
    EXPECT_EQ(panels().front(), waiting);
    // Closes the upper panel by its own button, which must hand the static pointer back to the
    // waiting panel below.
    ASSERT_TRUE(tapIn(panels().back(), "mainSub/gb.png"));
    EXPECT_EQ(panels().size(), 1u);

    // The waiting panel under the closed result is the open one again: refreshed, not stacked.
    push({waitInfo(4, 1500, 3)});
    EXPECT_EQ(ClosingLayer::pClosingLayer, waiting);
    EXPECT_EQ(panels().size(), 1u);
    // Opens the standings over the waiting panel, so that the elimination has both to clear away.
    ASSERT_TRUE(tapIn(ClosingLayer::pClosingLayer, "大赛排名"));
    push({standings({{"甲", 10}})});
    ASSERT_NE(PlaygroundRank::pPlaygroundRank, nullptr);
    push({fall(17)});
    EXPECT_EQ(PlaygroundRank::pPlaygroundRank, nullptr);
    ASSERT_EQ(panels().size(), 1u);
    ClosingLayer* out = panels().front();
    EXPECT_EQ(out->type, ClosingLayer::kEliminated);
    EXPECT_EQ(manager()->rank, 17u);
    // The sentence keeps a gap for the rank, and the number is a label of its own.
    for (const char* text : {"您获得第　名", "17", "很遗憾被淘汰出局", "您可以报名参加新的比赛"}) EXPECT_TRUE(showsLabel(out, text)) << text;
    EXPECT_FALSE(SessionLinks::get().tournamentWaitingPanelOpen());
    harness.pressBack();  // the eliminated panel closes
    EXPECT_TRUE(panels().empty());
    EXPECT_NE(list(), nullptr);
}

TEST_F(Results, TheShareTextNamesOnlyAMatchOfTheListAndFitsItsBuffer) {
    signedUp();
    manager()->rank = 1;
    // The list has no match for room 140, so the title is left out of the sentence; room 100
    // stands for match 0.
    gameData::sharedGameData()->room_id = 140;
    // The raw text takes two bytes for a Chinese character; a2u() converts it to the encoding of
    // the literals here.
    EXPECT_EQ(Util::a2u(ClosingLayer::shareText()), "我在#Kelvaro# 中赢得第1名，谁敢挑战我，赶紧下载");
    gameData::sharedGameData()->room_id = 100;
    manager()->matchInfo.mutable_match_info(0)->set_match_title(std::string(300, 'x') + "赛");
    const std::string text = ClosingLayer::shareText();
    EXPECT_LT(text.size(), ClosingLayer::kShareTextSize);
    // 14 bytes of lead and 241 of title make 255, so the rest of the title and the whole ending
    // are cut off.
    EXPECT_EQ(Util::a2u(text), "我在#Kelvaro# " + std::string(241, 'x'));
    // 14 bytes of lead and 240 of title leave one byte: never half a character.
    manager()->matchInfo.mutable_match_info(0)->set_match_title(std::string(240, 'x') + "赛赛");
    // The next character needs two bytes and one is left, so the text stops at 254.
    EXPECT_EQ(Util::a2u(ClosingLayer::shareText()), "我在#Kelvaro# " + std::string(240, 'x'));
}

}  // namespace
