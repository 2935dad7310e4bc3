/*
 * Tests the lobby buttons that ask the server something and the pages that open with the answer. A
 * test taps, checks the user id in the frame sent under a given sub number, feeds an answer with
 * that number, and then looks for the new scene's layer and the stored data. The broadcast flag
 * starts at a value of its own, so it shows whether a page reset it. The relief notice is
 * different: it arrives without a request and opens an alert on the lobby.
 */
#include "LobbyFixture.h"

#include "core/Util.h"
#include "core/gameData.h"
#include "engine/TouchDispatcher.h"
#include "lobby/WinChargeAssist.h"
#include "social/NetAddFriend.h"
#include "social/NetInfomation.h"
#include "social/NetSysNews.h"
#include "social/NetTask.h"
#include "support/ServerAnswers.h"
#include "widgets/Alert.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

namespace {

constexpr int kUntouchedFlag = 5;  // a broadcast flag no page sets

class LobbyAnswers : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // The base SetUp may have failed before there was a lobby, and the lines below need one.
        if (HasFatalFailure()) return;
        closeTips();
        // Pages that reset the flag leave 0, so a 5 found later means nobody touched it.
        GlobalRadio::set_scene_flag(kUntouchedFlag);
    }

    // The page the answer opened, once its scene is on stage.
    template <class Page>
    Page* opened() {
        // The new scene is not on stage when the answer has been handled, so the frames have to
        // pass before the lookup.
        harness.advanceFrames(2);
        return sceneLayerOf<Page>();
    }
};

// The message centre opens with the answer; the unread count goes to 0.
TEST_F(LobbyAnswers, MessagesButtonAndItsAnswer) {
    record().user_id = 4711;
    NetDataManagement::shareDateMange()->selfUserId = 4711;
    // Not zero, so that the drop to 0 after the answer can be seen.
    record().sys_msg_num = 3;
    EXPECT_TRUE(tap("mainfaceNew/dxx.png"));
    const auto messages = sent<Req_S_PDK_SYSTEM_LEAVE_MSG>(829);
    ASSERT_TRUE(messages);
    EXPECT_EQ(messages->my_userid(), 4711u);
    Ans_S_PDK_SYSTEM_LEAVE_MSG news;
    news.add_system_message("s1");
    news.add_system_date("d1");
    ASSERT_TRUE(answer(829, news));
    ASSERT_NE(opened<NetSysNews>(), nullptr) << harness.dump();
    EXPECT_EQ(NetSysNews::storedNewsAnswer().system_message(0), "s1");
    EXPECT_EQ(record().sys_msg_num, 0u);
    EXPECT_EQ(GlobalRadio::sceneFlag(), kUntouchedFlag) << "the message centre leaves the flag";
}

TEST_F(LobbyAnswers, FriendsButtonAndItsAnswer) {
    NetDataManagement::shareDateMange()->selfUserId = 4711;
    // The friends button takes two taps: this one comes first, then the button itself.
    ASSERT_TRUE(tap("mainfaceNew/szz.png"));
    ASSERT_TRUE(tap("mainfaceNew/hy.png"));
    const auto request = sent<Req_S_HOME_CLIENT_RQUEST_FRIEND>(805);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->user_id(), 4711u);
    Ans_S_HOME_CLIENT_RQUEST_FRIEND friends;
    friends.set_friendnum(1);
    friends.add_friend_userid(5001);
    friends.add_friend_name("f1");
    ASSERT_TRUE(answer(805, friends));
    NetAddFriend* page = opened<NetAddFriend>();
    ASSERT_NE(page, nullptr) << harness.dump();
    ASSERT_EQ(NetAddFriend::storedFriendList().friend_userid_size(), 1);
    EXPECT_EQ(NetAddFriend::storedFriendList().friend_userid(0), 5001u);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
}

TEST_F(LobbyAnswers, HeadAreaAsksForTheProfileAndItsAnswerFillsTheStores) {
    NetDataManagement::shareDateMange()->selfUserId = 4711;
    // The head area is hit by a point on the screen and not by the name of a picture.
    harness.tapAt(engine::Vec2(75, 440));
    const auto request = sent<Req_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO>(808);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->user_id(), 4711u);

    Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO profile;
    profile.set_result(E_QZ_SUCCESS);
    S_ZJH_USER_INFO_NEW& other = *profile.mutable_other_info();
    // The counts all differ, so a mix-up would show. Gifts 3, 4 and 5 end up as planes, cars and
    // houses, and goods6 as the horn count.
    other.set_gift1(1);
    other.set_gift2(2);
    other.set_gift3(3);
    other.set_gift4(4);
    other.set_gift5(5);
    other.set_gift6(6);
    other.set_goods6(7);
    other.set_coins(8800);
    other.set_chargenum(9);
    // The message has required fields that the test does not care about, and protobuf treats a
    // message without them as incomplete. The ingots are set afterwards, so the filling cannot
    // replace them.
    testsupport::completeRequired(profile);
    profile.mutable_other_info()->mutable_base_info()->set_ingot(12);
    ASSERT_TRUE(answer(808, profile));
    NetInfomation* page = opened<NetInfomation>();
    ASSERT_NE(page, nullptr) << harness.dump();
    // The page keeps where its back button leads; opened from here it must be the lobby.
    EXPECT_EQ(page->backTarget, NetInfomation::kBackToLobby);
    const NetDataManagement& store = *NetDataManagement::shareDateMange();
    EXPECT_EQ(store.gift1Count, 1);
    EXPECT_EQ(store.gift2Count, 2);
    EXPECT_EQ(store.planeCount, 3);
    EXPECT_EQ(store.carCount, 4);
    EXPECT_EQ(store.houseCount, 5);
    EXPECT_EQ(store.gift6Count, 6);
    EXPECT_EQ(store.hornCount, 7);
    EXPECT_EQ(record().coin, 8800u);
    EXPECT_EQ(record().charge_num, 9u);
    EXPECT_EQ(record().ingot, 12u);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
}

// The tasks and the phone-voucher assistant both ask with the record's user id.
TEST_F(LobbyAnswers, TasksAndVoucherAssistant) {
    record().user_id = 4711;
    ASSERT_TRUE(tap("mainfaceNew/rw.png"));
    const auto tasks = sent<Req_S_ZJH_CLIENT_TASK_CHECK>(820);
    ASSERT_TRUE(tasks);
    EXPECT_EQ(tasks->user_id(), 4711u);
    Ans_S_ZJH_CLIENT_TASK_CHECK states;
    states.set_task_result(E_QZ_SUCCESS);
    // Just the task at index 3 is marked done, so a list shifted by one would fail the check
    // below.
    for (int i = 0; i < NetTask::kDailyTasks; ++i) states.add_day_task_done(i == 3 ? 1 : 0);
    ASSERT_TRUE(answer(820, states));
    ASSERT_NE(opened<NetTask>(), nullptr) << harness.dump();
    EXPECT_EQ(NetTask::storedAnswer().day_task_done(3), 1u);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);

    ASSERT_NE(rebuildLobby(), nullptr);
    // The task page left the flag at 0. Without setting it again the last check would pass even if
    // the voucher page did nothing.
    GlobalRadio::set_scene_flag(kUntouchedFlag);
    ASSERT_TRUE(tap("mainfaceNew/charge.png"));
    // The request type is the same as for the tasks; the sub number 413 instead of 820 tells the
    // two apart.
    const auto voucher = sent<Req_S_ZJH_CLIENT_TASK_CHECK>(413);
    ASSERT_TRUE(voucher);
    EXPECT_EQ(voucher->user_id(), 4711u);
    // This answer is a frame without a message in it; its arrival alone opens the page.
    ASSERT_TRUE(server.send(testsupport::FakeGameServer::frame(413, 100)) && deliver(1));
    harness.advanceFrames(2);
    EXPECT_NE(sceneLayerOf<WinChargeAssist>(), nullptr) << harness.dump();
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
}

// The relief notice: the coins become the relief amount; its sure only closes it.
TEST_F(LobbyAnswers, ReliefNoticeSetsTheCoinsAndItsSureOnlyCloses) {
    // Below the relief amount, and distinct from it, so the change to 1000 is visible.
    record().coin = 120;
    gameData::sharedGameData()->room_id = -1;
    Ans_S_PDK_GOBROKE relief;
    relief.set_coin(1000);
    relief.set_countnum(1);
    relief.set_countnummax(3);
    ASSERT_TRUE(answer(515, relief));
    // This is the first of 3 top-ups, so 3 - 1 = 2 remain. The coin amount fills both places in
    // the text.
    EXPECT_EQ(alertText(lobby()), "您金币少于1000，系统第1次给您补齐1000金币，今天还剩2次.");
    const auto alerts = testsupport::ClientHarness::alertsOn(lobby());
    ASSERT_FALSE(alerts.empty());
    EXPECT_EQ(alerts.back()->getTag(), MainFaceNew::kReliefAlertTag);
    // The amount replaces the 120 coins and is not added to them, which would give 1120.
    EXPECT_EQ(record().coin, 1000u);
    ASSERT_TRUE(tap("确定"));
    harness.advanceFrames(2);
    EXPECT_TRUE(testsupport::ClientHarness::alertsOn(lobby()).empty());
    EXPECT_NE(lobby(), nullptr);
    // The sure button must not choose a room: the id keeps the -1 set above, and no frame with sub
    // 519 goes out.
    EXPECT_EQ(gameData::sharedGameData()->room_id, -1);
    EXPECT_TRUE(server.framesWithSub(519).empty());
}

}  // namespace
