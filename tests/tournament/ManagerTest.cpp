#include "TournamentFixture.h"

#include "engine/Scene.h"
#include "support/ServerAnswers.h"
#include "table/GameRunning.h"

#include <gtest/gtest.h>

namespace {

class Manager : public TournamentFixture {
protected:
    static S_PDK_USER_INFO seat(int userId, unsigned view) {
        S_PDK_USER_INFO info;
        info.set_user_id(userId);
        info.set_user_name("玩家" + std::to_string(userId));
        info.set_room_id(ROOM_PLAYGROUND_START);
        info.set_view_id(view);
        return info;
    }
    static std::string seating(std::initializer_list<S_PDK_USER_INFO> seats, std::initializer_list<int> steps) {
        Ans_S_PDK_HOME_USERDOWN answer;
        answer.set_max_double(8);
        for (int step : steps) answer.add_time_coin(step);
        for (const S_PDK_USER_INFO& info : seats) *answer.add_user_info() = info;
        return Frame::frame(519, 102, answer.SerializePartialAsString());  // seats with their ids only
    }
    static std::vector<int> seatedIds() {
        std::vector<int> ids;
        for (engine::Ref* object : *gameData::sharedGameData()->players) ids.push_back(static_cast<playerInfo*>(object)->user_id);
        return ids;
    }
};

TEST_F(Manager, TheSeatAnswerSeatsEachUserOnceAndNoOneAtTheTable) {
    ASSERT_NE(openListWithMatches(), nullptr);
    gameData::sharedGameData()->players->removeAllObjects();
    push({seating({seat(login.userId, 0), seat(6001, 1), seat(6001, 2), seat(6002, 3)}, {1, 2, 3, 4, 5, 6})});
    gameData* game = gameData::sharedGameData();
    EXPECT_EQ(game->maxDouble, 8);
    EXPECT_EQ(game->timeBoxSteps, (std::array<std::int32_t, 5>{1, 2, 3, 4, 5}));
    EXPECT_EQ(logCount("CMD_PDK_HOME_SERVER_USERDOWN time_coin size > 5"), 1u);
    // One record per user id; a seat outside 0-2 has no place.
    EXPECT_EQ(seatedIds(), (std::vector<int>{login.userId, 6001}));
    push({seating({seat(login.userId, 0), seat(6003, 2)}, {})});
    EXPECT_EQ(seatedIds(), (std::vector<int>{login.userId, 6001, 6003}));

    // With the table layer in the running scene the table seats its own players.
    game->players->removeAllObjects();
    engine::Scene* scene = engine::Scene::create();
    engine::Node* table = engine::Node::create();
    scene->addChild(table, 0, GameRunning::kTag);
    engine::Director::getInstance()->replaceScene(scene);
    harness.advanceFrames(1);
    push({seating({seat(6004, 1)}, {9})});
    EXPECT_TRUE(seatedIds().empty());
    EXPECT_EQ(game->timeBoxSteps[0], 9);
}

// A room with fewer time steps than the previous one keeps none of the previous room's: the box
// would otherwise count on to a step this room does not have.
TEST_F(Manager, AShorterStepListClearsThePreviousRoomsLaterSteps) {
    ASSERT_NE(openListWithMatches(), nullptr);
    push({seating({seat(login.userId, 0)}, {60, 180, 300, 600, 1200})});
    gameData* game = gameData::sharedGameData();
    ASSERT_EQ(game->timeBoxSteps, (std::array<std::int32_t, 5>{60, 180, 300, 600, 1200}));
    push({seating({seat(login.userId, 0)}, {30, 90})});
    EXPECT_EQ(game->timeBoxSteps, (std::array<std::int32_t, 5>{30, 90, 0, 0, 0}));
    EXPECT_EQ(GameRunning::secondsToNextStep(game->timeBoxSteps, 100), 0) << "no step after 90 s";
    push({seating({seat(login.userId, 0)}, {})});
    EXPECT_EQ(game->timeBoxSteps, (std::array<std::int32_t, 5>{}));
}

// The login created the manager: a waiting notice on the lobby, before any tournament screen,
// opens the list with the waiting panel.
TEST_F(Manager, ANoticeOnTheLobbyReachesTheManagerTheLoginCreated) {
    ASSERT_EQ(list(), nullptr);
    push({waitInfo(4, 1500, 3)});
    EXPECT_NE(list(), nullptr);
    EXPECT_TRUE(ClosingLayer::waitingPanelOpen());
}

TEST_F(Manager, ABrokenBodyIsDroppedAndAbsentFieldsKeepTheirDefaults) {
    ASSERT_NE(openPanel(7), nullptr);
    push({waitInfo(4, 1500, 3)});
    ASSERT_TRUE(ClosingLayer::waitingPanelOpen());
    push({Frame::frame(2019, 103, std::string("\x0a\xff\xff", 3))});  // a length past the body's end
    EXPECT_EQ(manager()->rank, 4u);
    EXPECT_EQ(manager()->integral, 1500);
    EXPECT_EQ(ClosingLayer::pClosingLayer->getScoreLabel()->getString(), "1500");
    push({Frame::frame(2019, 103)});  // no body: every field absent
    EXPECT_EQ(manager()->rank, 0u);
    EXPECT_EQ(manager()->integral, 0);
    EXPECT_EQ(ClosingLayer::pClosingLayer->getRankLabel()->getString(), "0/7");
    push({Frame::frame(2003, 103)});  // a result code is required
    EXPECT_NE(ApplyLayer::pApplyLayer, nullptr);
}

TEST_F(Manager, AReconnectionIntoATournamentRoomShowsTheListWithThePanel) {
    manager()->matchInfo.Clear();
    // The second login finds the player in tournament room 102; the match list comes late.
    server.onSub(822, {testsupport::lobbyAnswer(102)});
    const std::size_t lists = server.framesWithSub(2001).size();
    server.resetConnection(0);
    ASSERT_TRUE(framesUntil([&] { return server.framesWithSub(2001).size() > lists; }, 3000)) << harness.dump();
    const auto seat = sent<Req_S_PDK_HOME_USERDOWN>(519);
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->room_id(), ROOM_PLAYGROUND_2);
    EXPECT_EQ(manager()->selectIndex, 2);

    push({applyState(4, 9, true)});
    settle(0.1);
    ASSERT_NE(list(), nullptr) << harness.dump();
    ASSERT_NE(ApplyLayer::pApplyLayer, nullptr);
    EXPECT_EQ(panelCount(), "4/0");  // before the list: nothing read outside it
    push({matchList(fiveMatches())});
    EXPECT_FALSE(list()->isLoading());
    push({countFrame<QZMatchProto::NodifyUserApply>(2007, 5)});
    EXPECT_EQ(panelCount(), "5/30");
}

}  // namespace
