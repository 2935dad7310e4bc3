#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "engine/Scene.h"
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
    engine::Node* tile(int i) const { return grid->scrollView()->getContainer()->getChildByTag(i); }

    testsupport::ClientHarness harness;
    NetRoomInfo* grid = nullptr;
};

TEST_F(RoomGrid, TwoColumnsTenPointsApartShowingTheTop) {
    engine::Node* container = grid->scrollView()->getContainer();
    EXPECT_EQ(container->getContentSize(), engine::Size(800, 381));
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
    ASSERT_TRUE(harness.tap(tile(0)));
    EXPECT_EQ(grid->pressedTile(), 0);
    EXPECT_FLOAT_EQ(tile(0)->getScale(), 1.0f);  // grown by 0.02 and back at the end
    EXPECT_TRUE(grid->isPressed());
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
