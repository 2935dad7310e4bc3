/*
 * Taps the lobby's buttons by picture or by text and checks what follows: the scene on stage, the
 * frames the fake server got, the calls the host recorded and the broadcast flag. Tests start from
 * a lobby with its tips closed and a flag value that no button here sets. Where a tap leaves the
 * lobby and the test goes on, rebuildLobby puts a new one on stage first. Values such as entry
 * types are often set to something wrong before the tap, so that the expected value can only come
 * from the tap.
 */
#include "LobbyFixture.h"

#include "core/gameData.h"
#include "engine/Layer.h"
#include "engine/SettingsStore.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"
#include "fruit/FruitMachine.h"
#include "lobby/ActivityHandOver.h"
#include "lobby/MainFaceNormal.h"
#include "lobby/NetEixtTip.h"
#include "lobby/NetLogonTip.h"
#include "lobby/NetRank.h"
#include "shop/NewShopScene.h"
#include "shop/ShoppingFeelogic.h"
#include "tournament/PlaygroundLayer.h"
#include "widgets/Alert.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

class LobbyButtons : public LobbyFixture {
protected:
    // An ASSERT that fails in the base SetUp returns only from that function, so the failure is
    // checked here before closeTips uses the lobby pointer.
    void SetUp() override {
        LobbyFixture::SetUp();
        if (HasFatalFailure()) return;
        closeTips();
        // The flag comes last, on a finished lobby. The buttons tested here set 0 or -2, so 5
        // still standing means that no button changed scenes.
        GlobalRadio::set_scene_flag(kUntouchedFlag);
    }

    // The incoming scene of the slide, which lasts 0.5 s.
    engine::Scene* slidingIn() const {
        // While a slide runs, the transition itself is the running scene. The cast therefore gives
        // null once the slide is over, and also for a scene change of another kind.
        auto* slide = dynamic_cast<engine::TransitionMoveInR*>(engine::Director::getInstance()->getRunningScene());
        return slide ? slide->getInScene() : nullptr;
    }

    static constexpr int kUntouchedFlag = 5;
};

TEST_F(LobbyButtons, RechargeOpensTheHubAndShopOpensTheShop) {
    // Entry type 5 and goods "010" are leftovers the tap has to clear: the hub must open at type 1
    // with no goods chosen.
    ChargeFirst::setEntryType(5);
    ShoppingFeelogic::GetFeeObject()->goods_id = "010";
    ASSERT_TRUE(tap("mainfaceNew/cz.png")) << harness.dump();
    harness.advanceFrames(2);
    EXPECT_NE(sceneLayerOf<ChargeFirst>(), nullptr) << harness.dump();
    EXPECT_EQ(ChargeFirst::entryType(), 1);
    EXPECT_EQ(ShoppingFeelogic::GetFeeObject()->goods_id, ShoppingFeelogic::kNoGoods);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);

    // The recharge hub has taken the lobby's place, so the shop button needs a new lobby. The flag
    // is set again because the first tap left 0 there, the very value the second tap is checked
    // for.
    ASSERT_NE(rebuildLobby(), nullptr);
    GlobalRadio::set_scene_flag(kUntouchedFlag);
    NewShopScene::setEntryType(3);
    ASSERT_TRUE(tap("mainfaceNew/sd.png"));
    harness.advanceFrames(2);
    EXPECT_NE(sceneLayerOf<NewShopScene>(), nullptr) << harness.dump();
    EXPECT_EQ(NewShopScene::entryType(), 0);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
}

TEST_F(LobbyButtons, ShareTakesAScreenshotThenHandsOver) {
    ASSERT_TRUE(tap("mainfaceNew/szz.png"));
    ASSERT_TRUE(tap("mainfaceNew/fx.png"));
    EXPECT_TRUE(std::filesystem::exists(harness.writableDir() / "scrshot.jpg"));
    const auto shares = harness.host().callsTo("startShareActivityNew");
    ASSERT_EQ(shares.size(), 1u);
    // The whole argument list is compared, so the number, order and kinds of the arguments count.
    // The first is written as std::string so that the list holds a string and not a character
    // pointer.
    EXPECT_EQ(shares[0].args, (platform::JavaArgs{std::string(""), 1, 0}));
    EXPECT_TRUE(gameData::sharedGameData()->isInTwoPage);
}

// The fruit machine and the tournaments slide in from the right in 0.5 s, broadcast flag -2.
TEST_F(LobbyButtons, FruitMachineAndTournamentsSlideIn) {
    ASSERT_TRUE(tap("mainfaceNew/sgj.png"));
    // One frame brings the transition on stage and is far shorter than its 0.5 s, so the incoming
    // scene can still be reached through it.
    harness.advanceFrames(1);
    engine::Scene* fruit = slidingIn();
    ASSERT_NE(fruit, nullptr) << harness.dump();
    EXPECT_EQ(fruit->getTag(), FruitMachine::kSceneTag);
    auto* machine = dynamic_cast<FruitMachine*>(fruit->getChildByTag(FruitMachine::kTag));
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->returnTarget, FruitMachine::kBackToLobby);
    EXPECT_EQ(GlobalRadio::sceneFlag(), -2);
    // 0.6 s outlasts the slide; the scene then runs by itself and slidingIn finds no transition.
    harness.advanceSeconds(0.6);
    EXPECT_EQ(slidingIn(), nullptr) << "the slide is over";

    ASSERT_NE(rebuildLobby(), nullptr);
    GlobalRadio::set_scene_flag(kUntouchedFlag);
    ASSERT_TRUE(tap("mainfaceNew/bsc.png"));
    harness.advanceFrames(1);
    engine::Scene* tournaments = slidingIn();
    ASSERT_NE(tournaments, nullptr) << harness.dump();
    EXPECT_NE(testsupport::childOfType<PlaygroundLayer>(tournaments), nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), -2);
}

// A modal child 7 blocks the guarded buttons; the unguarded ones still work.
TEST_F(LobbyButtons, ModalChildBlocksTheGuardedButtons) {
    // A plain layer is enough here: the buttons are held back by a child with this tag, whatever
    // its class.
    lobby()->addChild(engine::Layer::create(), 102, MainFaceNew::kModalTag);
    for (const char* guarded : {"mainfaceNew/phb.png", "mainfaceNew/dxx.png", "mainfaceNew/rw.png", "mainfaceNew/sd.png",
                                "mainfaceNew/hd.png", "mainfaceNew/dh.png", "mainfaceNew/cz.png"}) {
        SCOPED_TRACE(guarded);
        ASSERT_TRUE(tap(guarded));
        harness.advanceFrames(2);
        // A button that got through to another scene would take the lobby off the stage. Checking
        // after each tap lets the trace name the button.
        ASSERT_NE(lobby(), nullptr) << "left the lobby";
    }
    harness.tapAt(engine::Vec2(75, 440));
    harness.advanceFrames(2);
    // The requests, the host call and the flag are checked once for all the taps above, so a
    // failure here does not tell which tap caused it.
    EXPECT_TRUE(server.framesWithSub(829).empty());
    EXPECT_TRUE(server.framesWithSub(820).empty());
    EXPECT_TRUE(server.framesWithSub(808).empty());
    EXPECT_TRUE(harness.host().callsTo("startActivitysAndExchange").empty());
    EXPECT_EQ(GlobalRadio::sceneFlag(), kUntouchedFlag);

    // The modal child is still there: this button sends its request and the next one slides the
    // room page in all the same.
    ASSERT_TRUE(tap("mainfaceNew/charge.png"));
    EXPECT_TRUE(sent<Req_S_ZJH_CLIENT_TASK_CHECK>(413));
    ASSERT_TRUE(tap("mainfaceNew/hlc.png"));
    harness.advanceFrames(1);
    ASSERT_NE(slidingIn(), nullptr);
    // front() on an empty child list is undefined, so the empty case is turned into null first.
    EXPECT_NE(slidingIn()->getChildren().empty() ? nullptr : dynamic_cast<MainFaceNormal*>(slidingIn()->getChildren().front()), nullptr);
}

// Short of coins from the login tips and the exit prompt: the alert, its sure starts carrier
// billing of "010"; without a channel "进入充值" opens the recharge hub at entry type 0.
TEST_F(LobbyButtons, ShortOfCoinsFromTheTipsAndTheExitPrompt) {
    // One coin below the room's minimum, the closest case that still counts as short.
    record().min_inroom_coin[0] = 10000;
    record().coin = 9999;
    struct Case {
        const char* name;
        int popupTag;
        const char* opener;  // the button that finds the coins short
        int alertTag;
    };
    for (const Case& c : {Case{"tips", MainFaceNew::kLoginTipsPopupTag, "去做任务", NetLogonTip::kNoCoinsAlertTag},
                          Case{"exit", MainFaceNew::kExitPromptTag, "再来一局", NetEixtTip::kNoCoinsAlertTag}}) {
        SCOPED_TRACE(c.name);
        // Each case ends in the recharge hub, so the next one starts from a new lobby without
        // popups.
        ASSERT_NE(rebuildLobby(), nullptr);
        harness.host().setAnswer("IsHasFeeChanel", "600");
        if (c.popupTag == MainFaceNew::kLoginTipsPopupTag) {
            ASSERT_TRUE(tap("mainfaceNew/ltip.png"));
        } else {
            harness.pressBack();
        }
        harness.advanceFrames(1);
        engine::Node* popup = lobby()->getChildByTag(c.popupTag);
        ASSERT_NE(popup, nullptr) << harness.dump();
        // The host's call list runs on from case to case. The count is taken before the tap, and
        // each case may add exactly one payment to it.
        const std::size_t paid = harness.host().callsTo("FeeTypeHuafei").size();
        ASSERT_TRUE(tap(c.opener)) << harness.dump();
        auto alerts = testsupport::ClientHarness::alertsOn(popup);
        ASSERT_FALSE(alerts.empty());
        EXPECT_EQ(alerts.back()->getTag(), c.alertTag);
        EXPECT_EQ(alertText(popup), "金币不足，是否充值");
        // Being short of coins must stop the player before the table: no sit-down request goes
        // out.
        EXPECT_TRUE(server.framesWithSub(519).empty());
        ASSERT_TRUE(tap("确定"));
        const auto payments = harness.host().callsTo("FeeTypeHuafei");
        ASSERT_EQ(payments.size(), paid + 1);
        EXPECT_EQ(payments.back().args, (platform::JavaArgs{std::string("010"), 6, 4711}));
        EXPECT_EQ(ShoppingFeelogic::GetFeeObject()->goods_id, "010");

        // The same popup is used again, now without a billing channel. Entry type 5 is set first
        // so that the 0 below comes from this path.
        harness.host().setAnswer("IsHasFeeChanel", "NULL");
        ChargeFirst::setEntryType(5);
        ASSERT_TRUE(tap(c.opener));
        ASSERT_TRUE(tap("确定"));
        ASSERT_TRUE(tap("进入充值")) << harness.dump();
        harness.advanceFrames(2);
        EXPECT_NE(sceneLayerOf<ChargeFirst>(), nullptr) << harness.dump();
        EXPECT_EQ(ChargeFirst::entryType(), 0);
        // Still one payment more than at the start: the second confirmation led to the hub and
        // billed nothing.
        EXPECT_EQ(harness.host().callsTo("FeeTypeHuafei").size(), paid + 1);
    }
}

// "我的奖励" hands the activity page over once while a hand-over is under way.
TEST_F(LobbyButtons, MyRewardsHandsTheActivityPageOverOncePerSecond) {
    ASSERT_TRUE(tap("mainfaceNew/ltip.png"));
    harness.advanceFrames(1);
    // Set so that the check below shows the tap clearing it.
    NetDataManagement::shareDateMange()->activityNoticeChanged = true;
    ASSERT_TRUE(tap("我的奖励")) << harness.dump();
    EXPECT_TRUE(std::filesystem::exists(harness.writableDir() / "scrshot.jpg"));
    // Asks the host anew at each call, since the list grows with the taps.
    auto handOvers = [this] { return harness.host().callsTo("startActivitysAndExchange"); };
    ASSERT_EQ(handOvers().size(), 1u);
    EXPECT_EQ(std::get<int>(handOvers()[0].args[1]), 1);
    EXPECT_EQ(std::get<int>(handOvers()[0].args[2]), 0);
    // The expected address comes from the lobby's own function, given an empty activity record.
    // This checks what is handed over, not how the address is put together.
    EXPECT_EQ(std::get<std::string>(handOvers()[0].args[0]), MainFaceNew::activitysURLInfo(_ACTIVITYS_INFO()));
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("4711", false));
    EXPECT_FALSE(NetDataManagement::shareDateMange()->activityNoticeChanged);
    EXPECT_TRUE(gameData::sharedGameData()->isInTwoPage);
    // No time has passed since the first tap, so this one adds no hand-over; after 1.1 s the next
    // one does.
    ASSERT_TRUE(tap("我的奖励"));
    EXPECT_EQ(handOvers().size(), 1u);
    harness.advanceSeconds(1.1);
    ASSERT_TRUE(tap("我的奖励"));
    EXPECT_EQ(handOvers().size(), 2u);
}

}  // namespace
