#include "net/BSDSocketTest.h"
#include "support/TableFixture.h"
#include "table/GameRunning.h"

using testsupport::TableFixture;

// The loading scene preloads before it asks for a seat, and the seating answer opens the table,
// which starts itself with the ready request.
TEST_F(TableFixture, LoadingSeatsThePlayerAndTheTableStartsItself) {
    login.coins = 2500;
    server.onSub(519, {seating()});
    startLoading();
    harness.advanceSeconds(0.7);
    EXPECT_TRUE(server.framesWithSub(519).empty());

    ASSERT_TRUE(framesUntil([this] { return sceneLayer(GameRunning::kTag) != nullptr; })) << harness.dump();
    EXPECT_EQ(server.framesWithSub(519).size(), 1u);
    auto sitDown = sent<Req_S_PDK_HOME_USERDOWN>(519);
    ASSERT_TRUE(sitDown);
    EXPECT_EQ(sitDown->room_id(), kRoom);

    auto ready = sent<Req_S_PDK_CREATEALREADY>(501);
    ASSERT_TRUE(ready);
    EXPECT_EQ(ready->table_id(), kTable);
    EXPECT_EQ(ready->view_id(), 0);
    harness.advanceSeconds(0.5);
    EXPECT_TRUE(BSDSocketTest::tableOnStage.load());
    EXPECT_EQ(gameData::sharedGameData()->players->count(), 3u);
    EXPECT_EQ(gameData::sharedGameData()->gameState.load(), g_s_prepare);
}
