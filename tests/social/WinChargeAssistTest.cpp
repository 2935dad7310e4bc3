/*
 * Opens the voucher page from the lobby, plays the server's part and checks what the page shows,
 * sends and stores. A test may first write task states and balances into record(); openAssist()
 * then taps the lobby button and answers the task request, and the row helpers work on the page
 * that is showing. Rows are pressed through their menu items, answers go in as frames, and the
 * outcome is read from captions, alerts and record(). Alerts that follow the coin shower appear
 * after the test has advanced the engine by a few seconds.
 */
#include "social/SocialFixture.h"

#include "core/gameData.h"
#include "engine/ScrollView.h"
#include "fruit/FruitMachine.h"
#include "lobby/NetLogonTip.h"
#include "lobby/WinChargeAssist.h"
#include "support/CaseNames.h"
#include "support/NodeSearch.h"
#include "widgets/Alert.h"
#include "widgets/CoinDropAnimation.h"
#include "widgets/PullDownBar.h"

#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>

namespace {

class ChargeAssist : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // All task states start at 0, which a row shows as "前往"; 1 shows "领奖" and 2 "已完成". Index 0
        // belongs to row 1 and index 11 to row 2.
        for (int i = 0; i < 14; ++i) record().day_task_done[i] = 0;
        record().day_task_coupon[0] = 2;
        record().day_task_coin[0] = 300;
        record().day_task_coupon[11] = 4;
        record().charge_num = 7;
    }

    // The lobby's voucher button, then the server's task states.
    WinChargeAssist* openAssist() {
        // Task requests already received are counted before the tap, so the check asks for one
        // more and an older request cannot pass for this one.
        const std::size_t asked = server.framesWithSub(413).size();
        if (!tap("mainfaceNew/charge.png") || !sent<Req_S_ZJH_CLIENT_TASK_CHECK>(413, asked + 1)) return nullptr;
        if (!answer(413, taskAnswer({}, {}))) return nullptr;
        harness.advanceFrames(2);
        return page();
    }
    WinChargeAssist* page() const {
        engine::Scene* scene = currentScene();
        return scene && scene->getTag() == WinChargeAssist::kSceneTag
                   ? dynamic_cast<WinChargeAssist*>(scene->getChildByTag(WinChargeAssist::kTag))
                   : nullptr;
    }
    // Needs the page on stage, since page() is used without a check. Row n carries the tag 100 +
    // n, so row 1 is 101.
    engine::Node* row(int n) const {
        auto* list = dynamic_cast<PullDownBar*>(page()->getChildByTag(WinChargeAssist::kListTag));
        return list ? list->getScrollView()->getContainer()->getChildByTag(100 + n) : nullptr;
    }
    engine::Node* rowButton(int n) const {
        engine::Node* menu = row(n) ? row(n)->getChildByTag(WinChargeAssist::kRowMenuTag) : nullptr;
        return menu ? menu->getChildByTag(WinChargeAssist::kRowButtonTag) : nullptr;
    }
    // "前往", "领奖", "已完成" or empty: what the row shows at its right.
    std::string rowShows(int n) const {
        if (auto* caption = testsupport::childOfType<engine::LabelTTF>(rowButton(n))) return caption->getString();
        return testsupport::childLabel(row(n), "已完成") ? "已完成" : "";
    }
    // The row's button as the menu would fire it.
    bool press(int n) {
        // Activating the item skips the touch dispatcher, so the row need not be scrolled into
        // view. A row without a button gives false.
        auto* item = dynamic_cast<engine::MenuItem*>(rowButton(n));
        if (item == nullptr) return false;
        item->activate();
        return true;
    }
    bool answerClaim(std::uint32_t result, std::uint32_t task, std::uint32_t coin, std::uint32_t cp) {
        Ans_S_PDK_CLIENT_TASK_GET claim;
        claim.set_task_result(static_cast<E_QZ_ERROR_CODE>(result));
        claim.set_coin(coin);
        claim.set_cp(cp);
        completeRequired(claim);
        // The task id is taken out after the required fields are filled, so the one appended by
        // hand below is the only one in the body; the partial serializer accepts the gap.
        claim.clear_task_id();
        std::string body = claim.SerializePartialAsString();
        // Field 2 as a one-byte varint (tasks below 128), so that a task the enumeration does not list
        // reaches the client too.
        body.push_back('\x10');
        // Task 19 goes out as the bytes 0x10 0x13. From 128 on the top bit would announce a
        // further byte.
        body.push_back(static_cast<char>(task));
        return server.send(testsupport::FakeGameServer::frame(821, 100, body)) && deliver(1);
    }
    std::string countLabel() const {
        return testsupport::labelText(page(), WinChargeAssist::kCountLabelTag);
    }
};

TEST_F(ChargeAssist, OpensFromTheLobbyWithTheVoucherCountAndTaskRows) {
    record().day_task_done[0] = 1;
    record().day_task_done[11] = 2;
    WinChargeAssist* assist = openAssist();
    ASSERT_NE(assist, nullptr);
    harness.advanceSeconds(1);  // slid in
    EXPECT_TRUE(testsupport::layoutIsClean());
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    EXPECT_EQ(countLabel(), "7");
    EXPECT_EQ(rowShows(1), "领奖");
    EXPECT_EQ(rowShows(2), "已完成");
    for (int n = 3; n <= 7; ++n) EXPECT_EQ(rowShows(n), "前往") << n;
    ASSERT_NE(harness.findByText("每日首次玩水果机，奖励话费券2个，金币300"), nullptr);
    EXPECT_NE(harness.findByText("每日在土豪场首次对局，奖励话费券4个"), nullptr);
}

// State 3 is neither claimable nor finished, so the row must fall back to "前往", both when the page
// opens and after a refresh.
TEST_F(ChargeAssist, AnUnknownRowStateCountsAsGoAndLeadsToTheFruitMachine) {
    record().day_task_done[0] = 3;
    ASSERT_NE(openAssist(), nullptr);
    EXPECT_EQ(rowShows(1), "前往");
    // A refresh reads the stored state again, with the same check.
    Ans_EXCHANGE_ACTIVITY_BACK back;
    back.set_coinnum(5000);
    // Differs from the 7 set in SetUp, so the label turning to 8 proves that the refresh ran
    // before the row is read again.
    back.set_chargenum(8);
    back.set_ingot(0);
    back.set_loadspeaker(0);
    back.set_cheat_days(0);
    ASSERT_TRUE(answer(830, back));
    ASSERT_EQ(countLabel(), "8");
    EXPECT_EQ(rowShows(1), "前往");
    ASSERT_TRUE(press(1));
    harness.advanceFrames(2);
    ASSERT_EQ(currentScene()->getTag(), FruitMachine::kSceneTag);
    auto* machine = dynamic_cast<FruitMachine*>(currentScene()->getChildByTag(FruitMachine::kTag));
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->returnTarget, FruitMachine::kBackToLobby);
}

TEST_F(ChargeAssist, ClaimingTheRichRoomTaskGrantsVouchersAfterTheShower) {
    record().day_task_done[11] = 1;
    WinChargeAssist* assist = openAssist();
    ASSERT_NE(assist, nullptr);
    ASSERT_TRUE(press(2));
    const auto request = sent<Req_S_PDK_CLIENT_TASK_GET>(821);
    ASSERT_TRUE(request);
    // Task ids lie 8 above the index into day_task_done: index 11 of this row gives 19, and index
    // 0 of row 1 gives the 8 used in the claim cases.
    EXPECT_EQ(request->task_id(), 19);
    EXPECT_EQ(request->user_id(), static_cast<unsigned>(record().user_id));
    EXPECT_FALSE(request->has_desk_id());
    EXPECT_EQ(rowShows(2), "领奖");  // until the answer

    const std::int32_t coins = record().coin;
    ASSERT_TRUE(answerClaim(E_QZ_SUCCESS, 19, 0, 5));
    EXPECT_EQ(record().charge_num, 12u);
    EXPECT_EQ(record().coin, coins);
    EXPECT_EQ(record().day_task_done[11], 2u);
    EXPECT_EQ(rowShows(2), "已完成");
    EXPECT_EQ(countLabel(), "12");
    ASSERT_NE(assist->getChildByTag(100), nullptr);  // the shower
    EXPECT_EQ(alertText(assist), "");
    // The alert text is still empty right after the answer; it is there once these 3.2 seconds
    // have passed.
    harness.advanceSeconds(3.2);
    EXPECT_EQ(alertText(assist), "恭喜您！获得了0金币,5个话费券");
}

// One claim answer with the alert, row caption and coin change it must lead to. The name becomes
// the suffix of the test's name through PrintTo and PrintedName.
struct ClaimCase {
    const char* name;
    std::uint32_t result, task, coin, cp;
    const char* alert;  // empty: none
    const char* rowShows;
    int coinsAdded;
    friend void PrintTo(const ClaimCase& c, std::ostream* out) { *out << c.name; }
};

class ChargeAssistClaims : public ChargeAssist, public ::testing::WithParamInterface<ClaimCase> {};

TEST_P(ChargeAssistClaims, AnswersAreCheckedAsOnTheTaskScreen) {
    const ClaimCase& c = GetParam();
    record().day_task_done[0] = 1;
    WinChargeAssist* assist = openAssist();
    ASSERT_NE(assist, nullptr);
    ASSERT_TRUE(press(1));
    ASSERT_TRUE(sent<Req_S_PDK_CLIENT_TASK_GET>(821));
    const std::int32_t coins = record().coin;
    ASSERT_TRUE(answerClaim(c.result, c.task, c.coin, c.cp));
    // Waiting in each case lets a late alert appear, so an empty expected text means that none
    // came at all.
    harness.advanceSeconds(3.2);
    EXPECT_EQ(alertText(assist), c.alert);
    EXPECT_EQ(rowShows(1), c.rowShows);
    EXPECT_EQ(record().coin, coins + c.coinsAdded);
}

// Success alone does not finish the row: with 0 coins and 0 vouchers it counts as an error and the
// row stays claimable. An answer of already claimed finishes the row without adding coins, and
// task 30 changes nothing and raises no alert.
INSTANTIATE_TEST_SUITE_P(
    Results, ChargeAssistClaims,
    ::testing::Values(ClaimCase{"failed", E_QZ_FAIL, 8, 100, 0, "领取失败", "领奖", 0},
                      ClaimCase{"alreadyClaimed", E_QZ_CATCH_ERROR, 8, 100, 0, "已领取", "已完成", 0},
                      ClaimCase{"nothingGranted", E_QZ_SUCCESS, 8, 0, 0, "领取出错", "领奖", 0},
                      ClaimCase{"coins", E_QZ_SUCCESS, 8, 300, 0, "恭喜您！获得了300金币", "已完成", 300},
                      ClaimCase{"unknownTask", E_QZ_SUCCESS, 30, 300, 2, "", "领奖", 0}),
    testsupport::PrintedName());

// The limit is exclusive: 500000 coins are refused with an alert and 500001 get in.
TEST_F(ChargeAssist, TheRichRoomNeedsMoreThanHalfAMillionCoins) {
    record().coin = 500000;
    record().ante_room_coin[4] = 20000;
    ASSERT_NE(openAssist(), nullptr);
    ASSERT_TRUE(press(2));
    EXPECT_EQ(alertText(currentScene()), "您没有50W金币，无法进入土豪场！");
    ASSERT_EQ(harness.alertsOn(currentScene()).back()->getTag(), WinChargeAssist::kRichRoomAlertTag);
    EXPECT_NE(page(), nullptr);

    record().coin = 500001;
    ASSERT_TRUE(press(2));
    EXPECT_EQ(gameData::sharedGameData()->room_id, 4);
    EXPECT_EQ(gameData::sharedGameData()->roomBaseStake, 20000);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    const auto sitDownRequest = sitDown();
    ASSERT_TRUE(sitDownRequest);
}

// The exchange button and the activity rows make the same host call. The arguments 2 and 1 mark
// the exchange, 1 and 0 the activity rows, and the screenshot appears with the latter.
TEST_F(ChargeAssist, ExchangeAndActivityRowsHandOverOncePerSecond) {
    WinChargeAssist* assist = openAssist();
    ASSERT_NE(assist, nullptr);
    const std::filesystem::path screenshot = harness.writableDir() / "scrshot.jpg";
    engine::Node* exchange = assist->getChildByTag(WinChargeAssist::kMenuTag)->getChildByTag(WinChargeAssist::kExchangeTag);
    ASSERT_TRUE(harness.tap(exchange));
    // No time passes between the two taps, so this one falls within the same second and must not
    // reach the host.
    ASSERT_TRUE(harness.tap(exchange));
    auto calls = harness.host().callsTo("startActivitysAndExchange");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].args.at(1), platform::JavaArg(2));
    EXPECT_EQ(calls[0].args.at(2), platform::JavaArg(1));
    EXPECT_FALSE(std::filesystem::exists(screenshot));
    EXPECT_TRUE(gameData::sharedGameData()->isInTwoPage);

    harness.advanceSeconds(1.1);
    for (int n = 5; n <= 7; ++n) {
        ASSERT_TRUE(press(n));
        harness.advanceSeconds(1.1);
    }
    calls = harness.host().callsTo("startActivitysAndExchange");
    ASSERT_EQ(calls.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(calls[i].args.at(1), platform::JavaArg(1));
        EXPECT_EQ(calls[i].args.at(2), platform::JavaArg(0));
    }
    EXPECT_TRUE(std::filesystem::exists(screenshot));
}

// The answer replaces the balances instead of adding to them: 31 vouchers, not 7 + 31. The horns
// go to goods6 and to hornCount, and cheat_days ends up in noad_num.
TEST_F(ChargeAssist, TheActivityAnswerSetsTheBalancesAndTheHornsInBothStores) {
    ASSERT_NE(openAssist(), nullptr);
    Ans_EXCHANGE_ACTIVITY_BACK back;
    back.set_coinnum(123456);
    back.set_chargenum(31);
    back.set_ingot(9);
    back.set_loadspeaker(4);
    back.set_cheat_days(2);
    ASSERT_TRUE(answer(830, back));
    EXPECT_EQ(record().coin, 123456);
    EXPECT_EQ(record().charge_num, 31u);
    EXPECT_EQ(record().ingot, 9);
    EXPECT_EQ(record().goods6, 4);
    EXPECT_EQ(record().noad_num, 2u);
    EXPECT_EQ(NetDataManagement::shareDateMange()->hornCount, 4);
    EXPECT_EQ(countLabel(), "31");
}

TEST_F(ChargeAssist, TheLoginTipsPopupTakesItsAnswersAndCloseByBack) {
    WinChargeAssist* assist = openAssist();
    ASSERT_NE(assist, nullptr);
    Ans_S_DAY_VIPGET vip;
    vip.set_coin(800);
    const std::int32_t coins = record().coin;
    ASSERT_TRUE(answer(826, vip));  // no popup: not the page's answer
    EXPECT_EQ(record().coin, coins);

    ASSERT_TRUE(press(3));
    auto* tips = dynamic_cast<NetLogonTip*>(assist->getChildByTag(WinChargeAssist::kLoginTipsTag));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->currentTab, NetLogonTip::FreeReward);
    ASSERT_TRUE(answer(826, vip));
    EXPECT_EQ(record().coin, coins + 800);
    EXPECT_TRUE(record().vip_get_coin);
    harness.advanceSeconds(3.2);
    EXPECT_EQ(alertText(assist), "恭喜您获得了800金币");

    Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY reward;
    reward.set_resetprotect_result(E_QZ_SUCCESS);
    reward.set_coin_number(500);
    reward.set_charge_number(3);
    ASSERT_TRUE(answer(107, reward));
    EXPECT_EQ(record().coin, coins + 1300);
    EXPECT_EQ(record().charge_num, 10u);
    EXPECT_EQ(record().day_task_login, 1);
    harness.advanceSeconds(3.2);
    EXPECT_EQ(alertText(assist), "恭喜您获得了500金币，3个话费券");

    // Rewards near the top hold the balances there; the figures shown do not wrap.
    record().coin = 2147483637;
    // Five below the largest unsigned value, as the coins are ten below the largest signed one;
    // the next reward exceeds both.
    record().charge_num = 4294967290u;
    reward.set_coin_number(3000000000u);
    reward.set_charge_number(100);
    ASSERT_TRUE(answer(107, reward));
    EXPECT_EQ(record().coin, 2147483647);
    EXPECT_EQ(record().charge_num, 4294967295u);
    harness.advanceSeconds(3.2);
    // The coin figure is held at the signed maximum, but the voucher figure is the 100 granted,
    // although the balance had room for 5.
    EXPECT_EQ(alertText(assist), "恭喜您获得了2147483647金币，100个话费券");
    vip.set_coin(100);
    ASSERT_TRUE(answer(826, vip));
    EXPECT_EQ(record().coin, 2147483647);

    // The first back closes the popup and leaves the page standing; the second returns to the
    // lobby, where the scene flag is 1.
    harness.pressBack();
    EXPECT_EQ(assist->getChildByTag(WinChargeAssist::kLoginTipsTag), nullptr);
    EXPECT_EQ(page(), assist);
    harness.pressBack();
    harness.advanceFrames(2);
    EXPECT_NE(lobby(), nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 1);
}

}  // namespace
