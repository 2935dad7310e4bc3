// Pictures of the account screens as the renderer draws them (written out with PDK_SCREENSHOT_DIR).
#include "AccountScreenFixture.h"

#include "account/NetGameLogon.h"
#include "support/ScreenPicture.h"

namespace {

using accounttest::AccountScreenFixture;

using ScreenPicturesTest = AccountScreenFixture;

TEST_F(ScreenPicturesTest, TheLoginDialogShowsItsFieldsAndButtons) {
    ASSERT_NE(show(NetGameLogon::scene()), nullptr);
    EXPECT_GE(testsupport::screenPicture("login-dialog"), 4u);
}

}  // namespace
