/*
 * Checks the scrolling grid of room tiles: where the five tiles lie, how a press scales the tile
 * under the finger and is given up once the finger moves away, and which picture belongs to a room
 * number. The fixture puts a new grid on a running scene for each test, and touches go through the
 * director's dispatcher as they would from a device.
 */
#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"
#include "lobby/NetRoomInfo.h"
#include "support/ClientHarness.h"

#include <gtest/gtest.h>

namespace {

class RoomGrid : public ::testing::Test {
protected:
    void SetUp() override {
        grid = NetRoomInfo::create();
        ASSERT_NE(grid, nullptr);
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(grid);
        harness.runScene(scene);
    }
    // Tiles are children of the scroll view's container, tagged with their index; null when the
    // index has no tile.
    engine::Node* tile(int i) const { return grid->scrollView()->getContainer()->getChildByTag(i); }

    testsupport::ClientHarness harness;
    NetRoomInfo* grid = nullptr;
};

TEST_F(RoomGrid, TwoColumnsTenPointsApartShowingTheTop) {
    engine::Node* container = grid->scrollView()->getContainer();
    EXPECT_EQ(container->getContentSize(), engine::Size(800, 381));
    // Three rows of 127 make 381. Shifting the container down by one row brings the upper two into
    // view, so tile 4 at y 0 starts out below the visible part.
    EXPECT_EQ(container->getPosition(), engine::Vec2(0, -127));
    const struct {
        int tile;
        engine::Vec2 position;
    } cases[] = {{0, {40, 254}}, {1, {420, 254}}, {2, {40, 127}}, {3, {420, 127}}, {4, {40, 0}}};
    for (const auto& c : cases) {
        ASSERT_NE(tile(c.tile), nullptr);
        EXPECT_EQ(tile(c.tile)->getPosition(), c.position) << c.tile;
    }
}

TEST_F(RoomGrid, TheTileUnderTheFingerGrowsWhilePressed) {
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    const engine::Size size = tile(1)->getContentSize();
    const engine::Vec2 centre = tile(1)->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    // Touch coordinates count from the top of the 480-point screen and node coordinates from the
    // bottom, hence the flip.
    touches->touchBegan(1, centre.x, 480 - centre.y);
    EXPECT_EQ(grid->pressedTile(), 1);
    EXPECT_TRUE(grid->isPressed());
    EXPECT_FLOAT_EQ(tile(1)->getScale(), 1.02f);
    EXPECT_FLOAT_EQ(tile(3)->getScale(), 1.0f);
    touches->touchMoved(1, centre.x + 21, 480 - centre.y);  // more than 20 points away
    EXPECT_FALSE(grid->isPressed());
    touches->touchEnded(1, centre.x + 21, 480 - centre.y);
    EXPECT_FLOAT_EQ(tile(1)->getScale(), 1.0f);
    // Releasing restores the scale but keeps the index; the next touch that starts off the tiles
    // resets it to -1.
    EXPECT_EQ(grid->pressedTile(), 1);

    touches->touchBegan(2, 400, 80);  // y 400, above the band: nothing pressed
    EXPECT_EQ(grid->pressedTile(), -1);
    touches->touchEnded(2, 400, 80);
    for (int i = 0; i < NetRoomInfo::kTileCount; ++i) EXPECT_FLOAT_EQ(tile(i)->getScale(), 1.0f) << i;
}

TEST_F(RoomGrid, TilePaths) {
    const struct {
        int room;
        const char* path;
    } cases[] = {{0, "mainfaceNew/xsc.png"}, {1, "mainfaceNew/ds.png"}, {2, "mainfaceNew/fh.png"}, {3, "mainfaceNew/gj.png"},
                 {4, "mainfaceNew/gj.png"},  {-1, ""},                  {5, ""}};
    for (const auto& c : cases) EXPECT_EQ(NetRoomInfo::getTilePath(c.room), c.path) << c.room;
}

}  // namespace
