// The lobby, its room page and its popups as the player sees them, checked for texts and images
// that cannot be read or reached.
#include "LobbyFixture.h"

#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNormal.h"
#include "lobby/NetEixtTip.h"
#include "lobby/NetEveryDayCoin.h"
#include "lobby/NetLogonTip.h"
#include "lobby/NetSetSound.h"
#include "support/CaseNames.h"
#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace {

// The fixture takes this type as its parameter, and the type holds a function that takes the
// fixture. Declaring it first breaks the circle.
struct LobbyState;

// Runs one layout check for each state in the table. The helpers that open the states are public
// because the table's lambdas are not members of the class.
class LobbyScreens : public LobbyFixture, public ::testing::WithParamInterface<LobbyState> {
public:
    LobbyScreens();

protected:
    // Fills the record with figures for the popups to lay out. The reward table gets 1000 for day
    // index 0 up to 8000 for index 7.
    void SetUp() override {
        LobbyFixture::SetUp();
        if (HasFatalFailure()) return;
        record().ingot = 9;
        record().noad_num = 5;
        record().continue_play_days = 3;
        record().day_login_charge = 2;
        for (int day = 0; day < 8; ++day) record().day_Task_reward[day] = 1000 * (day + 1);
    }

public:
    using LobbyFixture::lobby;
    NetLogonTip* tips() const {
        return dynamic_cast<NetLogonTip*>(lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag));
    }
    // Back is pressed only while one of the two popups is open. One press too many would open the
    // exit prompt, which openExitPrompt relies on.
    void withoutPopups() {
        while (lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag) || lobby()->getChildByTag(MainFaceNew::kSettingsTag))
            harness.pressBack();
        harness.advanceFrames(1);
    }
    void openExitPrompt() {
        withoutPopups();
        harness.pressBack();
        harness.advanceFrames(1);
    }
    // Needs the exit prompt open, as the tapped button belongs to it. The purchase is answered
    // only after the request has been seen.
    void renewCardCounter() {
        ASSERT_TRUE(tap("续费神器"));
        ASSERT_TRUE(sent<Req_S_ZJH_SERVER_BUY>(401));
        ASSERT_TRUE(answerPurchase(QZ_GOODS_PASS_CARD_BOTS, 5000, 3, 2));
    }
    // The broadcast box's arrow drops its history down over the hub.
    void openBroadcastHistory() {
        withoutPopups();
        engine::Node* panel = GlobalRadio::radioLayer();
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(harness.tap(panel->getChildByTag(GlobalRadio::kArrowTag)));
        ASSERT_NE(panel->getChildByTag(GlobalRadio::kHistoryTag), nullptr);
    }
    void openRoomPage() {
        withoutPopups();
        ASSERT_TRUE(tap("mainfaceNew/hlc.png"));
        // Outlasts the 0.5 s slide, so that the room page is on the running scene and not inside
        // the transition.
        harness.advanceSeconds(1);
        ASSERT_NE(sceneLayerOf<MainFaceNormal>(), nullptr);
    }
};

struct LobbyState {
    const char* name;
    std::function<void(LobbyScreens&)> open;
    int width = 800, height = 480;  // the window
};

void PrintTo(const LobbyState& state, std::ostream* out) { *out << state.name << " at " << state.width; }

// Defined here because GetParam().width needs the complete LobbyState. The constructor runs before
// SetUp, so the window size is set before the client comes up.
LobbyScreens::LobbyScreens() {
    window.width = GetParam().width;
    window.height = GetParam().height;
}

// The states on the login tips use the popup that the first lobby opens by itself, so they must
// not close popups first. Entries without a size run at 800 by 480.
const LobbyState kLobbyStates[] = {
    {"the hub", [](LobbyScreens& s) { s.withoutPopups(); }},
    {"the hub", [](LobbyScreens& s) { s.withoutPopups(); }, 480, 320},
    {"the broadcast history", [](LobbyScreens& s) { s.openBroadcastHistory(); }},
    {"the broadcast history", [](LobbyScreens& s) { s.openBroadcastHistory(); }, 480, 320},
    {"the login tips on the free rewards", [](LobbyScreens& s) { s.tips()->SetType(NetLogonTip::FreeReward); }},
    {"the login tips on the notice", [](LobbyScreens& s) { s.tips()->SetType(NetLogonTip::DayNotice); }},
    {"the settings popup",
     [](LobbyScreens& s) {
         s.withoutPopups();
         s.lobby()->addChild(NetSetSound::create(), 15, MainFaceNew::kSettingsTag);
     }},
    {"the exit prompt", [](LobbyScreens& s) { s.openExitPrompt(); }},
    {"the exit prompt after a renewal",
     [](LobbyScreens& s) {
         s.openExitPrompt();
         s.renewCardCounter();
     }},
    {"the consecutive-login popup",
     [](LobbyScreens& s) {
         s.withoutPopups();
         NetEveryDayCoin* popup = NetEveryDayCoin::create();
         s.lobby()->addChild(popup, 50, 77);
         popup->updateMenuItem(3);
     }},
    {"the room page", [](LobbyScreens& s) { s.openRoomPage(); }},
};

TEST_P(LobbyScreens, EverythingIsOnScreenAndUncovered) {
    GetParam().open(*this);
    // An ASSERT that fails in a helper leaves only that helper. Without this check the layout of
    // the wrong screen would be judged.
    if (HasFatalFailure()) return;
    harness.advanceSeconds(1);
    EXPECT_TRUE(testsupport::layoutIsClean());
}

INSTANTIATE_TEST_SUITE_P(States, LobbyScreens, ::testing::ValuesIn(kLobbyStates), testsupport::PrintedName());

}  // namespace
