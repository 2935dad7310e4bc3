// The lobby as the renderer draws it (written out with PDK_SCREENSHOT_DIR).
#include "LobbyFixture.h"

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

}  // namespace
