/*
 * Tests the tournament list: how it slides in and loads, lays out its tiles, answers taps and
 * drags, and leaves again by the back key. A test opens the list from the lobby, feeds it a 2001
 * answer from the fake server and then checks nodes, stored counts and sent frames. Tile index,
 * room and match go together throughout: the tile with tag i stands for match i and room 100 + i.
 * Requests are checked by their number so far, so the order of taps within a test matters.
 */
#include "TournamentFixture.h"

#include "engine/ScrollView.h"
#include "engine/TouchDispatcher.h"
#include "lobby/MainFaceNormal.h"
#include "shop/QuickBuyLayer.h"
#include "social/NetTask.h"
#include "widgets/Alert.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include "support/LayoutCheck.h"
#include "support/ScreenPicture.h"

#include <algorithm>
#include <iterator>

using testsupport::labelTextsUnder;

namespace {

class TournamentList : public TournamentFixture {};

// Goes through the steps of openList() by hand, because that helper returns only after the slide
// has ended, and the transition, the request and the loading state have to be seen on the way.
TEST_F(TournamentList, SlidesInAsksForMatchesThenBuildsTilesAndAsksForCounts) {
    MainFaceNew* lobby = sceneLayerOf<MainFaceNew>();
    if (lobby->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
    harness.advanceFrames(1);
    ASSERT_TRUE(harness.tap(harness.findByText("mainfaceNew/bsc.png")));
    harness.advanceFrames(1);
    // One frame after the tap the running scene is still the transition, not the list's own scene.
    // The list can be looked up only after settle().
    EXPECT_NE(dynamic_cast<engine::TransitionMoveInR*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), -2);
    settle();
    PlaygroundLayer* shown = list();
    ASSERT_NE(shown, nullptr) << harness.dump();
    ASSERT_TRUE(server.waitForSub(2001));
    const auto request = server.framesWithSub(2001).back();
    EXPECT_EQ(request.main, 105);
    EXPECT_TRUE(request.body.empty());
    EXPECT_TRUE(shown->isLoading());

    // Before the list arrives a tap finds no tile.
    const std::size_t countsAsked = server.framesWithSub(29).size();
    harness.tapAt(engine::Vec2(200, 300));
    harness.advanceFrames(1);
    EXPECT_TRUE(server.framesWithSub(519).empty());

    // Counts stored before the tiles exist, to show that a new tile starts from the stored number:
    // 12 for room 100. The tile of room 103 must show 0 in spite of its 40.
    NetDataManagement::shareDateMange()->roomOnlineCount[100] = 12;
    NetDataManagement::shareDateMange()->roomOnlineCount[103] = 40;  // a closed match's room
    push({matchList(fiveMatches())});
    ASSERT_FALSE(shown->isLoading());
    EXPECT_EQ(shown->getLevelNum(), 5);
    // Five matches in two columns make three rows, and 3 * 116 = 348.
    EXPECT_EQ(shown->getContainer()->getContentSize().height, 348);
    EXPECT_EQ(shown->getScrollView()->getContainerSize().height, 348);
    EXPECT_EQ(shown->getScrollView()->getViewSize().height, 480 - 85);
    // The content is lower than the view, 348 against 395, so an offset of 47 is needed to bring
    // the first row to the top; with 0 the tiles would sit at the bottom.
    EXPECT_EQ(shown->getScrollView()->getContentOffset().y, 395 - 348);  // the first row at the top
    // Measured against the number taken before the list arrived, as count requests may have gone
    // out earlier. Exactly one more is expected once the tiles are built.
    EXPECT_TRUE(testsupport::eventually([&] { return server.framesWithSub(29).size() == countsAsked + 1; }));

    // The tile is 300 x 110 in the manifest: margin (800 - 2 * 270) / 3 = 86, right column at
    // 2 * 86 + 240; rows 116 apart, the last row at 0.
    const struct {
        int index;
        float x;
        float y;
    } places[] = {{0, 86, 232}, {1, 412, 232}, {2, 86, 116}, {3, 412, 116}, {4, 86, 0}};
    for (const auto& place : places) {
        engine::Node* tile = shown->getContainer()->getChildByTag(place.index);
        ASSERT_NE(tile, nullptr) << place.index;
        EXPECT_EQ(tile->getPosition(), engine::Vec2(place.x, place.y)) << place.index;
    }

    // Title with its shadow, cost, online count, condition.
    engine::Node* first = shown->getContainer()->getChildByTag(0);
    std::vector<std::string> firstTexts = labelTextsUnder(first);
    EXPECT_EQ(std::count(firstTexts.begin(), firstTexts.end(), "新手赛"), 2);  // face and shadow
    EXPECT_TRUE(tileShows(0, "报名:1000金币 "));
    EXPECT_TRUE(tileShows(1, "报名:10话费券 "));
    EXPECT_EQ(tileText(0, PlaygroundLayer::kOnlineLabelTag), "12人");
    EXPECT_EQ(tileText(3, PlaygroundLayer::kOnlineLabelTag), "0人");
    EXPECT_TRUE(tileShows(0, "满30人开赛"));
    EXPECT_TRUE(tileShows(3, "暂未开启"));

    // The counts: stored by room, summed (a room outside the table is summed, not stored), and
    // shown; a closed match keeps 0.
    push({online({{100, 33}, {101, 7}, {103, 50}, {111, 4}})});
    EXPECT_EQ(tileText(0, PlaygroundLayer::kOnlineLabelTag), "33人");
    EXPECT_EQ(tileText(1, PlaygroundLayer::kOnlineLabelTag), "7人");
    EXPECT_EQ(tileText(3, PlaygroundLayer::kOnlineLabelTag), "0人");
    // 33 + 7 + 50 + 4 = 94: the closed match's room and room 111, which has no place in the table,
    // both count towards the total.
    EXPECT_EQ(NetDataManagement::shareDateMange()->onlineTotal, 94);
    EXPECT_EQ(NetDataManagement::shareDateMange()->roomOnlineCount[103], 50);

    // Every 20 s.
    harness.advanceSeconds(20.5);
    // One request came with the tiles and the next comes from the timer, hence two more than at
    // the start. Half a second over the period leaves room for frame steps.
    EXPECT_TRUE(testsupport::eventually([&] { return server.framesWithSub(29).size() >= countsAsked + 2; }));
}

// Of 13 matches the first 11 get tiles, with tags 0 to 10. They fill six rows, the last with one
// tile, so the height is 6 * 116 = 696. The last tile belongs to room 110 and still receives its
// count.
TEST_F(TournamentList, ShowsAtMostElevenMatches) {
    std::vector<QZMatchProto::MatchInfo> many;
    for (int i = 0; i < 13; ++i) many.push_back(match("赛" + std::to_string(i), 100));
    PlaygroundLayer* shown = openListWithMatches(many);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getLevelNum(), 11);
    EXPECT_NE(shown->getContainer()->getChildByTag(10), nullptr);
    EXPECT_EQ(shown->getContainer()->getChildByTag(11), nullptr);
    EXPECT_EQ(shown->getContainer()->getContentSize().height, 6 * 116);
    push({online({{110, 5}})});
    EXPECT_EQ(tileText(10, PlaygroundLayer::kOnlineLabelTag), "5人");
}

TEST_F(TournamentList, ATapOnAnOpenMatchThePlayerCanPayAsksForASeat) {
    ASSERT_NE(openListWithMatches(), nullptr);
    // Drops the events recorded on the way to the list, so that the tap's own event is the only
    // one left to count.
    platform::Analytics::reset();
    ASSERT_TRUE(tapTile(0));
    const auto seat = sent<Req_S_PDK_HOME_USERDOWN>(519);
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->room_id(), ROOM_PLAYGROUND_START);
    EXPECT_EQ(server.framesWithSub(519).back().main, 102);
    EXPECT_EQ(gameData::sharedGameData()->room_id, 100);
    EXPECT_EQ(manager()->selectIndex, 0);
    const auto events = platform::Analytics::recordsOf(platform::Analytics::Kind::Event);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].name, "Playground");
    // A tap that goes through reports cost type 0; the refused taps in the next test report 1 for
    // coins, 2 for vouchers and 3 for a closed match.
    EXPECT_EQ(events[0].attributes, (platform::Analytics::Attributes{{"room_id", "100"}, {"selectIndex", "0"}, {"cost_type", "0"}}));
}

// The costs sit on both sides of the pack limits. With 5,000 coins, 65,000 is short by 60,000 and
// picks pack 1, one coin more picks pack 2, and 105,001 is short by 100,001 and picks pack 3. The
// closed matches show which check wins: one costs too much and the other could be paid with 20
// vouchers, yet both give the closed tip.
TEST_F(TournamentList, RefusedTapsOfferCoinsOrShowTheirTip) {
    // Coins 5,000: the shortfall picks the pack.
    const struct {
        QZMatchProto::MatchInfo match;
        unsigned vouchers;
        int dot;           // the quick-buy popup's pack, -1 for the alert
        const char* tip;   // the alert's text
        const char* costType;
    } cases[] = {
        {match("短6万", 65000), 0, 1, "", "1"},
        {match("短6万零1", 65001), 0, 2, "", "1"},
        {match("短10万零1", 105001), 0, 3, "", "1"},
        {match("话费", 10, 2), 9, -1, "话费券不够", "2"},
        {match("未开又贵", 999999, 1, false), 0, -1, "暂未开启，敬请期待……", "3"},
        {match("未开", 10, 2, false), 20, -1, "暂未开启，敬请期待……", "3"},
    };
    std::vector<QZMatchProto::MatchInfo> matches;
    for (const auto& c : cases) matches.push_back(c.match);
    PlaygroundLayer* shown = openListWithMatches(matches);
    ASSERT_NE(shown, nullptr);
    for (int i = 0; i < static_cast<int>(std::size(cases)); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.match.match_title());
        record().charge_num = c.vouchers;
        platform::Analytics::reset();
        // Calls the handler directly instead of touching the tile, so the scroll position and the
        // touch rules play no part here.
        shown->onClick(i);
        EXPECT_EQ(platform::Analytics::recordsOf(platform::Analytics::Kind::Event).at(0).attributes.at("cost_type"), c.costType);
        QuickBuyLayer* popup = nullptr;
        Alert* alert = nullptr;
        // Looks for both kinds of child, so that each case can also prove that the other one did
        // not appear.
        for (engine::Node* child : shown->getChildren()) {
            if (auto* found = dynamic_cast<QuickBuyLayer*>(child)) popup = found;
            if (auto* found = dynamic_cast<Alert*>(child)) alert = found;
        }
        if (c.dot >= 0) {
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(alert, nullptr);
            EXPECT_EQ(popup->buyDot(), c.dot);
            EXPECT_EQ(popup->buyType(), 0);
            EXPECT_EQ(popup->getZOrder(), 108);
            EXPECT_EQ(Util::a2u(popup->content()), "您的金币不足以进入该比赛场，");
            // A purchase repeats the tap: with the coins now there, the seat is asked for.
            record().coin = 200000;
            // Runs what the popup would run after a purchase. 200,000 coins cover even the dearest
            // case, so the same tap now passes.
            popup->continuation()();
            // The coin cases stand first in the table, so case i causes seat request number i + 1.
            // A case without a popup placed before them would break this count.
            EXPECT_TRUE(sent<Req_S_PDK_HOME_USERDOWN>(519, static_cast<std::size_t>(i + 1)));
            // Back to the starting balance, since the shortfall of the next case is worked out
            // from it.
            record().coin = 5000;
            // Taken off the list, or the search of the next round would find this popup again.
            popup->removeFromParent();
        } else {
            EXPECT_EQ(popup, nullptr);
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(alert->getTag(), PlaygroundLayer::kRefusalAlertTag);
            EXPECT_EQ(alert->getZOrder(), 108);
            EXPECT_EQ(Util::a2u(alert->contentText), c.tip);
            alert->removeFromParent();
        }
        // The choice is stored even when the tap is refused; the repeated tap and the later
        // screens rely on index and room belonging together.
        EXPECT_EQ(manager()->selectIndex, i);
        EXPECT_EQ(gameData::sharedGameData()->room_id, 100 + i);
    }
    EXPECT_EQ(server.framesWithSub(519).size(), 3u);  // only the three repeated taps
}

// Tries the limit from both sides: a move of 20 points still counts as a tap and asks for a seat,
// while 21 makes it a scroll and asks for nothing.
TEST_F(TournamentList, ADragOfMoreThanTwentyPointsScrollsInsteadOfTapping) {
    PlaygroundLayer* shown = openListWithMatches();
    ASSERT_NE(shown, nullptr);
    engine::Node* tile = shown->getContainer()->getChildByTag(0);
    // Half of the 300 x 110 tile, taken to world coordinates once before the loop.
    const engine::Vec2 centre = tile->convertToWorldSpace(engine::Vec2(150, 55));
    engine::TouchDispatcher* touches = harness.director().getTouchDispatcher();
    for (const float move : {20.0f, 21.0f}) {
        SCOPED_TRACE(move);
        const std::size_t seats = server.framesWithSub(519).size();
        // Touches count y from the top of the 480-point screen and nodes from the bottom, hence
        // the subtraction. Taking off the move as well drags the finger upwards.
        touches->touchBegan(1, centre.x, 480 - centre.y);
        // The pressed tile grows a little and must return to its size at the end, whether the
        // touch became a tap or a scroll.
        EXPECT_FLOAT_EQ(tile->getScale(), 1.02f);
        touches->touchMoved(1, centre.x, 480 - centre.y - move);
        touches->touchEnded(1, centre.x, 480 - centre.y - move);
        EXPECT_FLOAT_EQ(tile->getScale(), 1.0f);
        harness.advanceFrames(1);
        if (move > 20) {
            // Proving that nothing is sent means waiting: the check passes when the 200 ms run out
            // without a new seat request.
            EXPECT_FALSE(testsupport::eventually([&] { return server.framesWithSub(519).size() > seats; },
                                                 std::chrono::milliseconds(200)));
        } else {
            EXPECT_TRUE(sent<Req_S_PDK_HOME_USERDOWN>(519, seats + 1));
        }
        // Undoes any scrolling, so that the next move starts with the tile under the same point.
        shown->getScrollView()->setContentOffset(engine::Vec2(0, 395 - 348));
    }
}

TEST_F(TournamentList, BackKeyClosesTheTipThenGoesBackToTheLobby) {
    PlaygroundLayer* shown = openListWithMatches();
    ASSERT_NE(shown, nullptr);
    shown->onClick(3);  // closed: the tip
    ASSERT_NE(shown->getChildByTag(PlaygroundLayer::kRefusalAlertTag), nullptr);
    // The first press is used up by the tip and the list stays; only the second one leaves.
    harness.pressBack();
    EXPECT_EQ(shown->getChildByTag(PlaygroundLayer::kRefusalAlertTag), nullptr);
    EXPECT_EQ(list(), shown);

    harness.pressBack();
    // The flag changes with the key press itself, before any frame runs; the fade is there one
    // frame later.
    EXPECT_EQ(GlobalRadio::sceneFlag(), 1);
    harness.advanceFrames(1);
    EXPECT_NE(dynamic_cast<engine::TransitionFadeTR*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    settle();
    EXPECT_NE(sceneLayerOf<MainFaceNew>(), nullptr);
    // The list clears its static pointer when it goes, so code that asks for an open list finds
    // none.
    EXPECT_EQ(PlaygroundLayer::pPlaygroundLayer, nullptr);
}

TEST_F(TournamentList, BackFromAListTheTasksOpenedAsksForTheTaskStates) {
    PlaygroundLayer* shown = openListWithMatches();
    ASSERT_NE(shown, nullptr);
    // Marks the list as opened from the tasks. The back key then sends a request instead of
    // changing the scene, and the scene changes only when the answer arrives.
    shown->fromTask = 1;
    harness.pressBack();
    const auto request = sent<Req_S_ZJH_CLIENT_TASK_CHECK>(820);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->user_id(), static_cast<unsigned>(login.userId));
    EXPECT_EQ(server.framesWithSub(820).back().main, 100);

    // Result 0 lets the client move on to the task screen, which slides in from the left, against
    // the direction in which the list came.
    Ans_S_ZJH_CLIENT_TASK_CHECK answer;
    answer.set_task_result(static_cast<E_QZ_ERROR_CODE>(0));
    push({Frame::messageFrame(820, 100, answer)});
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    harness.advanceFrames(1);
    EXPECT_NE(dynamic_cast<engine::TransitionMoveInL*>(engine::Director::getInstance()->getRunningScene()), nullptr);
    settle();
    EXPECT_NE(sceneLayerOf<NetTask>(), nullptr) << harness.dump();
}

TEST_F(TournamentList, TaskStatesOutsideTheListOpenNoTaskScreen) {
    // The page that asked builds its own task screen; the manager stays out of it.
    manager();
    // Puts another page on the stage in place of the lobby, so the same 820 answer arrives with no
    // tournament list in the scene.
    engine::Scene* rooms = engine::Scene::create();
    rooms->addChild(MainFaceNormal::create());
    engine::Director::getInstance()->replaceScene(rooms);
    harness.advanceFrames(2);
    Ans_S_ZJH_CLIENT_TASK_CHECK answer;
    answer.set_task_result(static_cast<E_QZ_ERROR_CODE>(0));
    push({Frame::messageFrame(820, 100, answer)});
    settle();
    // A task screen here would mean that the tournament's handler had acted on an answer meant for
    // another page. The page has to be still in place after the time a scene change would take.
    EXPECT_EQ(sceneLayerOf<NetTask>(), nullptr);
    EXPECT_NE(sceneLayerOf<MainFaceNormal>(), nullptr);
}

class TournamentListPicture : public TournamentFixture {
protected:
    // As a member it exists before SetUp() runs and lasts until the test object is destroyed, so
    // it covers the whole way to the picture.
    testsupport::PictureClock clock;
};

// The list of five matches once it has slid in.
TEST_F(TournamentListPicture, FiveMatches) {
    ASSERT_NE(openListWithMatches(), nullptr);
    // The helper has already waited for the slide; the further second lets the screen come to rest
    // before the picture is taken.
    harness.advanceSeconds(1);
    EXPECT_GE(testsupport::screenPicture("tournament-list"), 4u);
    EXPECT_TRUE(testsupport::layoutIsClean());
}

}  // namespace
