// The lobby as the renderer draws it (written out with PDK_SCREENSHOT_DIR).
#include "LobbyFixture.h"

#include "lobby/NetLogonTip.h"
#include "support/ScreenPicture.h"

#include <gtest/gtest.h>

namespace {

class LobbyPicture : public LobbyFixture {
protected:
    testsupport::PictureClock clock;
};

// The hub once the tips popup of the first lobby is gone, with the players online.
TEST_F(LobbyPicture, TheHubShowsTheTopBarAndTheRooms) {
    ASSERT_NE(rebuildLobby(), nullptr);
    Ans_GAME_ONLINE online;
    for (unsigned level : {0u, 1u, 2u, 3u}) {
        OnlineInfo* room = online.add_online_info();
        room->set_ilevel(level);
        room->set_icount(120 + 37 * level);
    }
    ASSERT_TRUE(answer(29, online));
    harness.advanceSeconds(1);
    EXPECT_GE(testsupport::screenPicture("lobby"), 4u);
}

// The login tips of the first lobby on the free rewards: the VIP offer, the consecutive-login
// reward and the play-to-win tile.
TEST_F(LobbyPicture, TheLoginTipsShowTheFreeRewards) {
    for (int day = 0; day < 8; ++day) record().day_Task_reward[day] = 1000 * (day + 1);
    record().continue_play_days = 3;
    record().day_login_charge = 2;
    auto* tips = dynamic_cast<NetLogonTip*>(lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag));
    ASSERT_NE(tips, nullptr);
    tips->buildfreeReward();
    harness.advanceSeconds(1);
    EXPECT_GE(testsupport::screenPicture("login-tips"), 4u);
}

}  // namespace
