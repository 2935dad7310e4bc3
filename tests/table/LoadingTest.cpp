#include "core/gameData.h"
#include "engine/FileUtils.h"
#include "engine/Ref.h"
#include "lobby/MainFaceNew.h"
#include "lobby/MainFaceNormal.h"
#include "support/TableFixture.h"
#include "table/Loading.h"
#include "widgets/Alert.h"

#include <fstream>
#include <sstream>
#include <string>

using testsupport::ClientHarness;
using testsupport::FakeGameServer;
using testsupport::TableFixture;

namespace {


}  // namespace

class LoadingTest : public TableFixture {
protected:
    // Loading for a room table until the sit-down request is out.
    // The frames stop at the one that sent it, so later waits count from the send itself.
    void untilSitDown() {
        startLoading();
        ASSERT_TRUE(framesUntil([this] { return logCount("Req_S_PDK_HOME_USERDOWN") > 0; })) << harness.dump();
        ASSERT_TRUE(testsupport::eventually([this] { return server.framesWithSub(519).size() == 1; }));
        ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<Loading>() != nullptr; }));
    }
};

// Without an answer: resends at 20 s and 40 s, the lobby with the network alert at 60 s.
TEST_F(LoadingTest, ResendsTwiceThenReturnsToTheLobby) {
    untilSitDown();
    harness.advanceSeconds(19.5);
    EXPECT_EQ(server.framesWithSub(519).size(), 1u);
    EXPECT_TRUE(sentWithin<Req_S_PDK_HOME_USERDOWN>(519, 2, 2));
    harness.advanceSeconds(18.5);
    EXPECT_TRUE(sentWithin<Req_S_PDK_HOME_USERDOWN>(519, 3, 2));
    EXPECT_EQ(sceneLayerOf<MainFaceNew>(), nullptr);
    harness.advanceSeconds(20);
    ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<MainFaceNew>() != nullptr; }));
    EXPECT_EQ(alertText(sceneLayerOf<MainFaceNew>()), "由于您网络异常，请您重新进入。");
    EXPECT_EQ(server.framesWithSub(519).size(), 3u);
    EXPECT_FALSE(game()->holdMessages.load());
}

// The refusals that alert, with their texts; the resends stop; the button opens the room page.
TEST_F(LoadingTest, RefusalsAlertAndStopTheResends) {
    const std::pair<std::uint16_t, const char*> cases[] = {
        {10001, "您金币不足，请充值后再进入。"}, {10002, "游戏桌子不足，请重新选择。"},
        {10003, "游戏桌子不存在，请重新选择。"}, {10004, "您进错了桌子，请重新选择。"},
        {10006, "桌子上满人了，请重新选择。"}};
    for (const auto& [sub, text] : cases) {
        SCOPED_TRACE(sub);
        const std::size_t before = server.framesWithSub(519).size();
        startLoading();
        ASSERT_TRUE(sentWithin<Req_S_PDK_HOME_USERDOWN>(519, before + 1));
        ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<Loading>() != nullptr; }));
        push({FakeGameServer::frame(sub, 102)});
        Loading* loading = sceneLayerOf<Loading>();
        ASSERT_NE(loading, nullptr);
        EXPECT_EQ(alertText(loading), text);
        harness.advanceSeconds(21);
        EXPECT_EQ(server.framesWithSub(519).size(), before + 1) << "no resend after a refusal";
        ASSERT_TRUE(harness.tap(harness.findByText("确定")));
        ASSERT_TRUE(framesUntil([this] { return sceneLayerOf<MainFaceNormal>() != nullptr; }));
    }
}

// 10005 and other subs are ignored: no alert, the resends go on.
TEST_F(LoadingTest, TheUnlistedRefusalIsIgnored) {
    untilSitDown();
    push({FakeGameServer::frame(10005, 102)});
    EXPECT_TRUE(ClientHarness::alertsOn(sceneLayerOf<Loading>()).empty());
    harness.advanceSeconds(19.5);
    EXPECT_TRUE(sentWithin<Req_S_PDK_HOME_USERDOWN>(519, 2, 1.5));
}

// The answer between the resends stops them and opens the table.
TEST_F(LoadingTest, AnAnswerAfterTheFirstResendOpensTheTable) {
    untilSitDown();
    harness.advanceSeconds(19.5);
    ASSERT_TRUE(sentWithin<Req_S_PDK_HOME_USERDOWN>(519, 2, 1.5));
    push({seating()});
    ASSERT_TRUE(framesUntil([this] { return table() != nullptr; }));
    harness.advanceSeconds(25);
    EXPECT_EQ(server.framesWithSub(519).size(), 2u);
}

// A tournament table: no sit-down request, the table opens at once and the hold is released
// when the loading layer leaves.
TEST_F(LoadingTest, ATournamentTableSendsNothing) {
    game()->inTournament = true;
    game()->room_id = 101;
    engine::Director::getInstance()->replaceScene(Loading::scene(Loading::kToTournamentTable));
    ASSERT_TRUE(framesUntil([this] { return table() != nullptr; })) << harness.dump();
    EXPECT_TRUE(game()->holdMessages.load()) << "held until the loading layer has left";
    ASSERT_TRUE(framesUntil([] { return !gameData::sharedGameData()->holdMessages.load(); }));
    harness.advanceSeconds(1);
    EXPECT_TRUE(server.framesWithSub(519).empty());
    EXPECT_TRUE(server.framesWithSub(501).empty()) << "no automatic start in a tournament";
}

// A seating answer listing a user already seated creates no second record.
TEST_F(LoadingTest, OneRecordPerUser) {
    Ans_S_PDK_HOME_USERDOWN answer;
    answer.set_max_double(0);
    *answer.add_user_info() = seat(login.userId, 0, static_cast<int>(login.coins));
    *answer.add_user_info() = seat(kRight, 1);
    *answer.add_user_info() = seat(kRight, 1);
    *answer.add_user_info() = seat(kLeft, 5);
    server.onSub(519, {FakeGameServer::messageFrame(519, 102, answer)});
    startLoading();
    ASSERT_TRUE(framesUntil([this] { return table() != nullptr; }));
    harness.advanceSeconds(0.5);
    EXPECT_EQ(game()->players->count(), 2u) << "the repeated user once, the seat outside 0-2 not at all";
}

// A preload that ends after the loading layer has left counts nothing and sends nothing.
TEST_F(LoadingTest, APreloadAfterTheLayerHasLeftDoesNothing) {
    game()->room_id = kRoom;
    engine::RefPtr<Loading> loading(Loading::create(Loading::kToRoomTable));
    ASSERT_NE(loading.get(), nullptr);
    // Leaves in the frame that asks for the preloads, after asking and before they are delivered.
    loading->scheduleOnce("leave", [layer = loading.get()](float) { layer->removeFromParent(); }, Loading::kStartDelay);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(loading.get());
    engine::Director::getInstance()->replaceScene(scene);
    ASSERT_TRUE(framesUntil([&] { return loading->getParent() == nullptr; })) << harness.dump();
    EXPECT_FALSE(loading->isRunning());
    harness.advanceSeconds(1);
    EXPECT_EQ(loading->loadCount(), 0);
    EXPECT_TRUE(server.framesWithSub(519).empty());
    EXPECT_EQ(table(), nullptr);
    EXPECT_FALSE(game()->holdMessages.load()) << "released when the layer left";
}

// A preload that fails still counts: the sit-down request goes out after the last one.
TEST_F(LoadingTest, AFailedPreloadStillCounts) {
    constexpr const char* kMissing = "gameRunning/calculator.png";
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string manifest = files->getStringFromFile("images.txt").value_or("");
    std::istringstream lines(manifest);
    std::string withoutOne;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(std::string(kMissing) + " ", 0) != 0) withoutOne += line + "\n";
    }
    ASSERT_NE(withoutOne.size(), manifest.size());
    testsupport::TempDirectory resources;
    std::ofstream(resources.path() + "images.txt") << withoutOne;

    startLoading();
    const std::string packaged = files->getResourceRoot();
    files->setResourceRoot(resources.path());
    const bool sitDown = sentWithin<Req_S_PDK_HOME_USERDOWN>(519, 1, 3).has_value();
    files->setResourceRoot(packaged);
    ASSERT_TRUE(sitDown) << harness.dump();
    EXPECT_EQ(logCount(std::string("texture: cannot load ") + kMissing), 1u);
    Loading* loading = sceneLayerOf<Loading>();
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->loadCount(), 11);
}
