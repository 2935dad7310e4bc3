/*
 * Tests the daily login popup: the coins per day, its tiles and texts, and the claim it sends when
 * touched. The tests add a NetEveryDayCoin to the lobby themselves and call updateMenuItem with
 * the number of days in a row, which sets what it shows.
 */
#include "LobbyFixture.h"

#include "engine/Sprite.h"
#include "lobby/NetEveryDayCoin.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

namespace {

using EveryDayCoin = LobbyFixture;

TEST_F(EveryDayCoin, DayCoins) {
    // The amount stops growing at 3465 on day 6. Zero and negative days give that same amount.
    const int cases[][2] = {{1, 900}, {2, 1260}, {3, 1710}, {4, 2250}, {5, 2835}, {6, 3465}, {7, 3465}, {0, 3465}, {-3, 3465}};
    for (const auto& c : cases) EXPECT_EQ(NetEveryDayCoin::getCoin(c[0]), c[1]) << c[0];
}

TEST_F(EveryDayCoin, TilesShowPastTodayAndFuture) {
    NetEveryDayCoin* popup = NetEveryDayCoin::create();
    ASSERT_NE(popup, nullptr);
    lobby()->addChild(popup, 50);
    popup->updateMenuItem(3);
    engine::Node* root = popup->getChildByTag(NetEveryDayCoin::kRootTag);
    // Today's tile looks like the past ones: with day 3, tiles 1 to 3 share one picture and 4 to 6
    // the other.
    const char* looks[] = {"everyDayCoin/2.png", "everyDayCoin/2.png", "everyDayCoin/2.png",
                           "everyDayCoin/1.png", "everyDayCoin/1.png", "everyDayCoin/1.png"};
    float x = 72;
    for (int day = 1; day <= 6; ++day) {
        engine::Node* tile = root->getChildByTag(NetEveryDayCoin::kFirstTileTag + day - 1);
        ASSERT_NE(tile, nullptr) << day;
        EXPECT_EQ(tile->describe(), looks[day - 1]) << day;
        EXPECT_EQ(tile->getPosition(), engine::Vec2(x, 184)) << day;
        // The tiles stand edge to edge, so the next one starts where this one's width ends.
        x += tile->getContentSize().width;
    }
    EXPECT_NE(find("连续3天登陆"), nullptr);
    EXPECT_NE(find("1710"), nullptr);
    // Beyond the sixth day the text stops counting and shows 6+, with the day 6 amount.
    popup->updateMenuItem(9);
    EXPECT_NE(find("连续6+天登陆"), nullptr);
    EXPECT_NE(find("3465"), nullptr);
}

TEST_F(EveryDayCoin, AnyTouchClaimsTheRewardAndCloses) {
    if (lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
    NetEveryDayCoin* popup = NetEveryDayCoin::create();
    lobby()->addChild(popup, 50, 77);
    popup->updateMenuItem(1);
    harness.advanceFrames(1);
    // The tap aims at the lobby's top bar and not at the popup, which must take the touch all the
    // same.
    ASSERT_TRUE(harness.tap(lobby()->getChildByTag(MainFaceNew::kTopBarTag)));
    const auto request = sent<Req_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY>(107);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->user_id(), 4711u);
    EXPECT_EQ(lobby()->getChildByTag(77), nullptr);
}

}  // namespace
