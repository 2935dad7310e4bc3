/*
 * Drives the task screen of a simulated client against a fake server. A test writes rewards into
 * the login record, opens the screen with a list of task states, then taps rows or feeds it claim
 * answers. It then compares three things that must move together: the captions, the static states
 * kept by NetTask, and the done flags and balances in the record. The record has to be filled
 * before a text is asked for, because the amounts in the texts come from it. System rows can be
 * reached once the second tab is chosen, and are then numbered from 0 again.
 */
#include "SocialFixture.h"

#include "core/Util.h"
#include "core/gameData.h"
#include "fruit/FruitMachine.h"
#include "lobby/GlobalRadio.h"
#include "shop/ChargeFirst.h"
#include "shop/ShoppingFeelogic.h"
#include "social/NetAddFriend.h"
#include "social/NetInfomation.h"
#include "widgets/Alert.h"
#include "widgets/CoinDropAnimation.h"

#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

namespace {

class TaskScreen : public SocialFixture {
protected:
    void SetUp() override {
        SocialFixture::SetUp();
        // Each slot pays a different amount, so a text that reads the wrong slot shows the wrong
        // number: daily row 1 pays 101, system row 1 pays 201.
        for (int i = 0; i < 14; ++i) {
            record().day_task_coin[i] = 100 + i;
            // Without vouchers a text such as that of daily row 1 ends after its coins; a test
            // that wants the voucher part sets its own count.
            record().day_task_coupon[i] = 0;
            record().day_task_done[i] = 0;
        }
        for (int i = 0; i < 7; ++i) {
            record().system_task_coin[i] = 200 + i;
            record().system_task_coupon[i] = 0;
            record().system_task_done[i] = 0;
        }
        for (int i = 0; i < 9; ++i) record().vip_task_coin[i] = 1000 * (i + 1);
    }

    // State 1 is a finished task whose reward can be claimed. The lists fill all 14 daily and 7
    // system rows, so no row lacks a button for want of a state.
    static Ans_S_ZJH_CLIENT_TASK_CHECK allWaiting() {
        return taskAnswer({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1});
    }
    // With state 0 a tap on a row leads to the place where the task is done, instead of sending a
    // claim.
    static Ans_S_ZJH_CLIENT_TASK_CHECK allToDo() {
        return taskAnswer({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0});
    }

    // The coins and vouchers given here are what the client must credit, whatever the login record
    // promises: daily row 13 is listed with 113 coins, yet an answer of 300 pays 300.
    Ans_S_PDK_CLIENT_TASK_GET claim(E_QZ_ERROR_CODE result, E_QZ_TASK id, unsigned coin, unsigned cp) {
        Ans_S_PDK_CLIENT_TASK_GET answer;
        answer.set_task_result(result);
        answer.set_task_id(id);
        answer.set_coin(coin);
        answer.set_cp(cp);
        answer.set_speaker(0);
        return answer;
    }

    // Returns false when no task screen is up, so that ASSERT_TRUE ends the test before a null
    // screen is used.
    bool onSystemTab() {
        if (!tasks()) return false;
        tasks()->choseHeadMenu(1);
        return true;
    }
};

TEST_F(TaskScreen, RowsFollowTheStatesWithTextsFromTheLoginRecord) {
    // Five daily states and two system states are fewer than the rows, which shows what becomes of
    // a row without a state as well as of each known state.
    NetTask* screen = openTasks(taskAnswer({0, 1, 2, 7, 0}, {2, 0}));
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(testsupport::layoutIsClean());
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    EXPECT_NE(find("武松打虎（每日参加老虎机游戏，奖励金币100）"), nullptr);
    EXPECT_EQ(rowCaption(0), "做任务");
    EXPECT_EQ(rowCaption(1), "领取奖励");
    EXPECT_EQ(rowCaption(2), "已领取");
    ASSERT_NE(rowButton(2), nullptr);
    // A claimed row keeps its button but disables it, while a row with an unknown or absent state
    // has no button at all.
    EXPECT_FALSE(rowButton(2)->isEnabled());
    EXPECT_EQ(rowButton(3), nullptr);   // a state outside 0-2
    EXPECT_EQ(rowButton(5), nullptr);   // the answer carries five daily states only
    EXPECT_EQ(rowButton(13), nullptr);

    ASSERT_TRUE(onSystemTab());
    // The number of rows does not depend on the answer: seven cells stand although two system
    // states came.
    EXPECT_EQ(screen->numberOfCellsInTableView(nullptr), 7u);
    EXPECT_EQ(rowCaption(0), "已领取");
    EXPECT_EQ(rowCaption(1), "做任务");
    EXPECT_EQ(rowButton(2), nullptr);
    EXPECT_EQ(NetTask::storedAnswer().day_task_done_size(), 5);  // switching tabs keeps the answer
}

TEST_F(TaskScreen, TaskTextsWithAndWithoutVouchers) {
    const struct {
        int row;
        unsigned vouchers;
        const char* text;
    } cases[] = {
        {1, 0, "华山论剑（每日参加比赛场对局5局及以上，奖励金币101）"},
        {1, 3, "华山论剑（每日参加比赛场对局5局及以上，奖励金币101，话费券3个）"},
        {2, 0, "VIP(  VIP 1-9级,每日对战10局,分别奖励金币1000，2000，\n3000，4000，5000，6000，7000，8000，9000）"},
        {2, 4, "VIP(  VIP 1-9级,每日对战10局,分别奖励金币1000，2000，\n3000，4000，5000，6000，7000，8000，9000,话费券4个）"},
        {11, 0, "我是土豪（每日土豪场对局1局以上，话费券0个）"},
        {11, 6, "我是土豪（每日土豪场对局1局以上，话费券6个）"},
    };
    // The texts are built by static methods straight from the record, so no screen is opened. Row
    // 1 adds the voucher part when the count is above zero, row 2 lists the nine VIP amounts, and
    // row 11 names its vouchers even when there are 0.
    for (const auto& c : cases) {
        record().day_task_coupon[c.row] = c.vouchers;
        EXPECT_EQ(Util::a2u(NetTask::getDaytaskMarkword(c.row)), c.text) << c.row << " " << c.vouchers;
    }
    record().system_task_coupon[1] = 2;
    EXPECT_EQ(Util::a2u(NetTask::getSystemtaskMarkword(1)), "完成资料（奖励金币201,话费券2个）");
}

TEST_F(TaskScreen, ClaimOfTheLastDailyRowPaysAfterTheShower) {
    ASSERT_NE(openTasks(allWaiting()), nullptr);
    // Kept because the claim adds to the balance instead of setting it.
    const int coins = record().coin;
    // Row 13 is the last of the 14 daily rows, where an index off by one would name another task
    // or leave the list.
    ASSERT_TRUE(tapRow(13));
    const auto request = sent<Req_S_PDK_CLIENT_TASK_GET>(821);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->task_id(), E_DAY_TASK_13);
    EXPECT_EQ(request->user_id(), 4711u);
    EXPECT_FALSE(request->has_desk_id());

    ASSERT_TRUE(answer(821, claim(E_QZ_SUCCESS, E_DAY_TASK_13, 300, 2)));
    // State, record and caption change as soon as the answer arrives. Only the alert waits for the
    // coin shower, hence the empty alert text here.
    EXPECT_NE(tasks()->getChildByTag(NetTask::kShowerTag), nullptr);
    EXPECT_EQ(alertText(tasks()), "");
    EXPECT_EQ(NetTask::dayState(13), 2);
    EXPECT_EQ(record().day_task_done[13], 2u);
    EXPECT_EQ(record().coin, coins + 300);
    EXPECT_EQ(record().charge_num, 2u);
    EXPECT_EQ(rowCaption(13), "已领取");
    // Long enough for the shower to end and the alert to follow it.
    harness.advanceSeconds(3.2);
    EXPECT_EQ(alertText(tasks()), "恭喜您！获得了300金币,2个话费券");
}

// A failure leaves the reward claimable and ignores the amounts sent with it (500 and 1 here).
// E_QZ_CATCH_ERROR marks the task claimed without paying. A success with neither coins nor
// vouchers is reported as an error and also stays claimable. The last case shows that a system id
// leaves the daily state alone.
TEST_F(TaskScreen, ClaimAnswers) {
    const struct {
        E_QZ_ERROR_CODE result;
        E_QZ_TASK id;
        unsigned coin, cp;
        const char* alert;  // at once, or after the shower
        bool shower;
        int dailyState, systemState;
    } cases[] = {
        {E_QZ_FAIL, E_DAY_TASK_0, 500, 1, "领取失败", false, 1, 1},
        {E_QZ_CATCH_ERROR, E_DAY_TASK_0, 0, 0, "已领取", false, 2, 1},
        {E_QZ_SUCCESS, E_DAY_TASK_0, 0, 0, "领取出错", false, 1, 1},
        {E_QZ_SUCCESS, E_DAY_TASK_0, 40, 0, "恭喜您！获得了40金币", true, 2, 1},
        {E_QZ_SUCCESS, E_DAY_TASK_0, 0, 5, "恭喜您！获得了5话费券", true, 2, 1},
        {E_QZ_SUCCESS, E_SYS_TASK_6, 70, 0, "恭喜您！获得了70金币", true, 1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.alert);
        // The record lives on from one case to the next, so balances and done flags are put back
        // before the screen is opened again.
        record().coin = 5000;
        record().charge_num = 0;
        record().day_task_done[0] = 1;
        record().system_task_done[6] = 1;
        NetTask* screen = openTasks(allWaiting());
        ASSERT_NE(screen, nullptr);
        ASSERT_TRUE(answer(821, claim(c.result, c.id, c.coin, c.cp)));
        EXPECT_EQ(screen->getChildByTag(NetTask::kShowerTag) != nullptr, c.shower);
        // Cases without a shower get no extra time: their alert must be there at once.
        if (c.shower) harness.advanceSeconds(3.2);
        EXPECT_EQ(alertText(screen), c.alert);
        EXPECT_EQ(NetTask::dayState(0), c.dailyState);
        EXPECT_EQ(NetTask::systemState(6), c.systemState);
        EXPECT_EQ(static_cast<int>(record().day_task_done[0]), c.dailyState);
        EXPECT_EQ(static_cast<int>(record().system_task_done[6]), c.systemState);
        EXPECT_EQ(record().coin, c.shower ? 5000 + static_cast<int>(c.coin) : 5000);
        EXPECT_EQ(record().charge_num, c.shower ? c.cp : 0u);
        // Back to the lobby, so that the next case opens a new screen instead of meeting the old
        // one.
        screen->onBackMenu();
        harness.advanceFrames(2);
        ASSERT_NE(lobby(), nullptr);
    }
}

TEST_F(TaskScreen, ClaimsNearTheTopHoldTheBalancesThere) {
    record().coin = 2147483637;  // INT_MAX - 10
    record().charge_num = 4294967290u;
    NetTask* screen = openTasks(allWaiting());
    ASSERT_NE(screen, nullptr);
    // Both sums pass the top of their type. The coins have room for 10 more and stop at
    // 2147483647; the vouchers would wrap, 4294967290 + 100 giving 94, and stop at 4294967295.
    ASSERT_TRUE(answer(821, claim(E_QZ_SUCCESS, E_DAY_TASK_0, 3000000000u, 100)));
    EXPECT_EQ(record().coin, 2147483647);
    EXPECT_EQ(record().charge_num, 4294967295u);
    harness.advanceSeconds(3.2);
    // The alert names the claimed amount held to the int range, so neither the 3000000000 sent nor
    // the 10 really added.
    EXPECT_EQ(alertText(screen), "恭喜您！获得了2147483647金币,100个话费券");
}

TEST_F(TaskScreen, ClaimAnswerForAnUnknownTaskChangesNothing) {
    NetTask* screen = openTasks(allWaiting());
    ASSERT_NE(screen, nullptr);
    // task_result 0, task_id 22, coin 900, cp 9, Speaker 0: 22 is no task.
    const std::string body("\x08\x00\x10\x16\x18\x84\x07\x20\x09\x28\x00", 11);
    // The raw frame goes round claim(), whose id parameter is a typed E_QZ_TASK.
    ASSERT_TRUE(server.send(testsupport::FakeGameServer::frame(821, 100, body)) && deliver(1));
    EXPECT_EQ(screen->getChildByTag(NetTask::kShowerTag), nullptr);
    EXPECT_EQ(alertText(screen), "");
    EXPECT_EQ(record().coin, 5000);
    // No daily row may stand in for the unknown id, so all fourteen still wait.
    for (int i = 0; i < 14; ++i) EXPECT_EQ(NetTask::dayState(i), 1);
}

TEST_F(TaskScreen, FruitMachineRowOpensTheMachineThatReturnsHere) {
    ASSERT_NE(openTasks(allToDo()), nullptr);
    ASSERT_TRUE(tapRow(0));
    // The flag changes with the tap itself, before the scene does.
    EXPECT_EQ(GlobalRadio::sceneFlag(), -2);
    // Lets the scene change finish; until then the machine's scene need not be the current one.
    harness.advanceSeconds(0.7);
    ASSERT_EQ(currentScene()->getTag(), FruitMachine::kSceneTag);
    auto* machine = dynamic_cast<FruitMachine*>(currentScene()->getChildByTag(FruitMachine::kTag));
    ASSERT_NE(machine, nullptr);
    EXPECT_EQ(machine->returnTarget, FruitMachine::kBackToTasks);
}

TEST_F(TaskScreen, ProfileRowAsksForTheProfileWhoseBackAsksForTheTasks) {
    ASSERT_NE(openTasks(allToDo()), nullptr);
    ASSERT_TRUE(onSystemTab());
    ASSERT_TRUE(tapRow(0));
    ASSERT_TRUE(sent<Req_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO>(808));
    Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO profile;
    profile.set_result(E_QZ_SUCCESS);
    profile.mutable_other_info()->set_goods6(9);
    ASSERT_TRUE(answer(808, profileAnswer(profile)));
    harness.advanceFrames(2);
    NetInfomation* page = sceneLayerOf<NetInfomation>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->backTarget, NetInfomation::kBackToTasks);
    EXPECT_EQ(NetDataManagement::shareDateMange()->hornCount, 9);

    // Counts the task requests sent so far, so that the wait below can be met only by a new one.
    const std::size_t asked = server.framesWithSub(820).size();
    harness.pressBack();
    ASSERT_TRUE(sent<Req_S_ZJH_CLIENT_TASK_CHECK>(820, asked + 1));
    harness.advanceFrames(2);
    EXPECT_EQ(sceneLayerOf<NetInfomation>(), page);  // stays until the answer
    ASSERT_TRUE(answer(820, allWaiting()));
    // Both answers reach a page that is already on its way out; the second must find nothing left
    // to open.
    ASSERT_TRUE(answer(820, allWaiting()));  // a second answer opens no second screen
    harness.advanceFrames(2);
    ASSERT_NE(tasks(), nullptr);
    EXPECT_EQ(NetTask::dayState(0), 1);
}

TEST_F(TaskScreen, FriendsRowOpensTheFriendsPage) {
    ASSERT_NE(openTasks(allToDo()), nullptr);
    ASSERT_TRUE(onSystemTab());
    ASSERT_TRUE(tapRow(6));
    ASSERT_TRUE(sent<Req_S_HOME_CLIENT_RQUEST_FRIEND>(805));
    Ans_S_HOME_CLIENT_RQUEST_FRIEND friends;
    // An empty friend list still opens the page.
    friends.set_friendnum(0);
    ASSERT_TRUE(answer(805, friends));
    harness.advanceFrames(2);
    EXPECT_NE(sceneLayerOf<NetAddFriend>(), nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
}

TEST_F(TaskScreen, RichRoomOneCoinShortOffersTheRechargeHubThatReturnsHere) {
    record().min_inroom_coin[4] = 500000;
    record().coin = 499999;
    // The daily and the system row lead to the same room but tag their alert differently, 5 and 4.
    // The tag is handed back to touchInSureButton, so it must match the alert on show.
    for (auto [system, row, tag] : {std::tuple{false, 11, 5}, std::tuple{true, 3, 4}}) {
        NetTask* screen = openTasks(allToDo());
        ASSERT_NE(screen, nullptr);
        if (system) {
            ASSERT_TRUE(onSystemTab());
        }
        ASSERT_TRUE(tapRow(row));
        const auto alerts = testsupport::ClientHarness::alertsOn(screen);
        ASSERT_EQ(alerts.size(), 1u);
        EXPECT_EQ(alerts[0]->getTag(), tag);
        EXPECT_EQ(Util::a2u(alerts[0]->contentText), "金币不足，是否充值");
        // A value other than "000", so that the check below proves the way to the hub resets it.
        ShoppingFeelogic::GetFeeObject()->goods_id = "022";
        screen->touchInSureButton(tag);
        harness.advanceSeconds(0.7);
        EXPECT_NE(sceneLayerOf<ChargeFirst>(), nullptr);
        EXPECT_EQ(ChargeFirst::entryType(), 3);
        EXPECT_EQ(ShoppingFeelogic::GetFeeObject()->goods_id, "000");
        // The recharge hub is now on stage; the second case needs the lobby again to open the
        // tasks.
        rebuildLobby();
    }
}

TEST_F(TaskScreen, RichRoomWithEnoughCoinsSitsDown) {
    record().min_inroom_coin[4] = 500000;
    record().ante_room_coin[4] = 20000;
    // Exactly the minimum is enough: 500000 sits down where 499999 is offered a recharge.
    record().coin = 500000;
    ASSERT_NE(openTasks(allToDo()), nullptr);
    ASSERT_TRUE(tapRow(11));
    const auto request = sitDown();
    ASSERT_TRUE(request);
    // Room 4 is the index used in both record arrays above, and its ante of 20000 becomes the base
    // stake.
    EXPECT_EQ(gameData::sharedGameData()->room_id, 4);
    EXPECT_EQ(gameData::sharedGameData()->roomBaseStake, 20000);
}

TEST_F(TaskScreen, ExchangeRowHandsOverOncePerSecond) {
    ASSERT_NE(openTasks(allToDo()), nullptr);
    ASSERT_TRUE(onSystemTab());
    ASSERT_TRUE(tapRow(5));
    // Follows the first tap with no time between, so it falls within the second in which a further
    // hand-over is held back. After 1.1 s the row works again.
    ASSERT_TRUE(tapRow(5));
    EXPECT_EQ(harness.host().callsTo("startActivitysAndExchange").size(), 1u);
    harness.advanceSeconds(1.1);
    ASSERT_TRUE(tapRow(5));
    EXPECT_EQ(harness.host().callsTo("startActivitysAndExchange").size(), 2u);
}

}  // namespace
