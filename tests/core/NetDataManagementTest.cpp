/*
 * Exercises the client's data store: how server answers are copied into the fixed-size records,
 * and how the values kept there drive badges, task flags, rewards and prize counters. Most tests
 * fill a protobuf message or the login record, call a NetGameHelp or Global function, and then
 * read the record or the NetDataManagement singleton. Because that state is shared by the process,
 * table tests set or reset what a previous row could have left behind. Text limits are counted in
 * bytes, and a cut must leave whole UTF-8 characters and a terminator.
 */
#include "support/CoreFixture.h"

#include "Match.pb.h"
#include "widgets/Global.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/SettingsStore.h"
#include "model/FixedRecords.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Each test starts from an empty store and a fresh game state (CoreFixture).
class DataStoreTest : public coretest::CoreFixture {
protected:
    // Looks the store up on each call, so no test keeps a reference to the record across
    // resetProcessState.
    static _LOGININ_INFO& record() { return NetDataManagement::shareDateMange()->loginRecord.body; }
};

// The lists are filled both longer and shorter than the record's arrays. A longer list has to stop
// at the end of the array, and a shorter one must leave the remaining entries as they were.
TEST_F(DataStoreTest, LoginCopyCutsTextsAndListsToTheirFields) {
    LOGININ_INFO_NEW answer;
    std::string longName;
    for (int i = 0; i < 30; ++i) longName += "名";  // 90 bytes of UTF-8
    answer.set_user_name(longName);
    answer.set_image_id(std::string(100, 'i'));
    answer.set_vip_endtime(std::string(200, '9'));
    answer.set_user_id(321);
    // Above the largest signed 32-bit number, so the check below reads the field back through
    // uint32.
    answer.set_coin(4000000000u);
    answer.set_sys_msg_num(7);
    for (int i = 0; i < 120; ++i) answer.add_min_inroom_coin(i);
    for (int i = 0; i < 3; ++i) answer.add_ante_room_coin(100 + i);
    for (int i = 0; i < 30; ++i) answer.add_day_task_done(1);
    for (int i = 0; i < 12; ++i) answer.add_vip_task_coin(50u + i);
    for (int i = 0; i < 115; ++i) {
        SUB_SERVER_ROOM_GIFT* gift = answer.add_gift_price();
        gift->set_gift_egg_price(1);
        gift->set_gift_kiss_price(2);
        gift->set_gift_car_price(3);
        gift->set_gift_wallet_peice(4);
        // The last price carries the row's index, so the check of row 110 also shows that rows
        // keep their order.
        gift->set_gift_house_peice(static_cast<unsigned>(i));
    }
    answer.set_notice_details("notice");
    answer.set_hornprice(9);
    record().ante_room_coin[5] = 777;  // past the answer's list: stays

    NetGameHelp::saveTheLogonDate(answer);
    const _LOGININ_INFO& r = record();
    // 62 bytes hold 20 whole three-byte characters.
    EXPECT_EQ(std::string(r.user_name), longName.substr(0, 60));
    // Single-byte text can use the whole field: 62 of 100 characters here and 89 of 200 in the
    // next line.
    EXPECT_EQ(std::strlen(r.image_id), 62u);
    EXPECT_EQ(std::strlen(r.vip_endtime), 89u);
    EXPECT_EQ(r.user_id, 321);
    EXPECT_EQ(static_cast<std::uint32_t>(r.coin), 4000000000u);
    EXPECT_EQ(r.sys_msg_num, 7);
    EXPECT_EQ(r.min_inroom_coin[110], 110);
    EXPECT_EQ(r.ante_room_coin[2], 102);
    EXPECT_EQ(r.ante_room_coin[5], 777);
    // This list was never filled in the answer, so the entry keeps its initial zero.
    EXPECT_EQ(r.max_inroom_coin[0], 0);
    EXPECT_EQ(r.day_task_done[19], 1u);
    EXPECT_EQ(r.vip_task_coin[8], 58u);
    EXPECT_EQ(r.gift_price[110][4], 110u);
    EXPECT_EQ(r.gift_price[110][3], 4u);
    // A gift in the answer has five prices set; the sixth column has no source here and stays
    // zero.
    EXPECT_EQ(r.gift_price[0][5], 0u);
    EXPECT_EQ(r.notice_details, "notice");
    EXPECT_EQ(r.hornprice, 9u);
}

// The badge is raised when the title differs from the stored one, or when it is the same but the
// user's flag is still false.
TEST_F(DataStoreTest, ActivityBadgeFollowsTitleAndUserFlag) {
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    struct Case {
        const char* name;
        const char* storedTitle;  // null: never stored
        bool userOpenedPage;
        bool raised;
    };
    const Case cases[] = {
        {"first title ever", nullptr, true, true},
        {"new title", "old", true, true},
        {"same title, page opened", "summer", true, false},
        {"same title, page not opened", "summer", false, true},
    };
    for (const Case& c : cases) {
        // The settings are not reset between rows, so each row writes both values itself. A null
        // title stores "myTest", which differs from "summer" and so takes the changed-title path.
        if (c.storedTitle) settings->setStringForKey("activity", c.storedTitle);
        else settings->setStringForKey("activity", "myTest");
        // The flag is kept under the user id written as text, here the 88 that the answer carries
        // below.
        settings->setBoolForKey("88", c.userOpenedPage);
        // Lowered by hand, since a badge raised by the row before would make a row that expects
        // none fail.
        NetDataManagement::shareDateMange()->activityNoticeChanged = false;
        LOGININ_INFO_NEW answer;
        answer.set_user_id(88);
        answer.set_activity_tile("summer");
        NetGameHelp::saveTheLogonDate(answer);
        EXPECT_EQ(NetDataManagement::shareDateMange()->activityNoticeChanged, c.raised) << c.name;
        // The title is stored whether or not the badge was raised, so the next login compares
        // against the latest one.
        EXPECT_EQ(settings->getStringForKey("activity"), "summer") << c.name;
    }
}

TEST_F(DataStoreTest, TaskStatesRaiseAndCount) {
    struct Case {
        const char* name;
        int counter;  // index into activityCounter, or -1 for hands played today
        int value;
        bool daily;
        int flag;
    };
    const Case cases[] = {
        {"fruit round", 0, 1, true, 0},
        {"tournament games", 1, 5, true, 1},
        {"three hands", -1, 3, true, 4},
        {"fifty hands", -1, 50, true, 8},
        {"room 4 game", 2, 1, true, 11},
        {"win streak of 3", 3, 3, true, 12},
        {"loss streak of 5", 4, 5, true, 13},
        {"first tournament game", 1, 1, false, 2},
        {"ten fruit rounds", 0, 10, false, 4},
    };
    for (const Case& c : cases) {
        // A raised flag stays in the record, so without a reset a row could pass on the work of an
        // earlier one.
        testsupport::resetProcessState();
        NetDataManagement* store = NetDataManagement::shareDateMange();
        if (c.counter < 0) record().today_haveplay_num = static_cast<std::uint32_t>(c.value);
        else store->activityCounter[c.counter] = c.value;
        NetGameHelp::getTaskState();
        const std::uint32_t* flags = c.daily ? record().day_task_done : record().system_task_done;
        // Only the row's own flag is checked, because one value can reach several goals: fifty
        // hands also pass the goal of three.
        EXPECT_EQ(flags[c.flag], 1u) << c.name;
    }

    // Just below the goals nothing is raised; claimed flags (2) stay and are not counted.
    testsupport::resetProcessState();
    // Each value is one short of its goal: a win streak of 2 for 3, a loss streak of 4 for 5, and
    // 2 hands for 3.
    NetDataManagement::shareDateMange()->activityCounter[3] = 2;
    NetDataManagement::shareDateMange()->activityCounter[4] = 4;
    record().today_haveplay_num = 2;
    EXPECT_EQ(NetGameHelp::getTaskState(), 0);
    record().day_task_done[4] = 2;
    record().today_haveplay_num = 8;
    record().system_task_done[6] = 1;
    record().day_task_done[14] = 1;  // outside the counted range
    // Daily 5 raised (8 > 7), daily 4 stays claimed; plus system 6.
    EXPECT_EQ(NetGameHelp::getTaskState(), 2);
    // Eight hands meet this goal again, but a claimed 2 must not fall back to 1, or the reward
    // could be claimed twice.
    EXPECT_EQ(record().day_task_done[4], 2u);
    // VIP with ten hands raises daily 2.
    record().is_vip = true;
    // Ten hands count for this flag together with the VIP mark, which has to be set before
    // getTaskState runs.
    record().today_haveplay_num = 10;
    NetGameHelp::getTaskState();
    EXPECT_EQ(record().day_task_done[2], 1u);
}

TEST_F(DataStoreTest, NextDayRewardAndClearing) {
    for (int day = 0; day < 8; ++day) record().day_Task_reward[day] = 100 * (day + 1);
    EXPECT_EQ(NetGameHelp::getNextDayBuf(0), 100);
    EXPECT_EQ(NetGameHelp::getNextDayBuf(5), 600);
    // The day is held between 0 and 5: day 7 gives entry 5, which is 600, although entry 7 holds
    // 800, and day -3 gives entry 0.
    EXPECT_EQ(NetGameHelp::getNextDayBuf(7), 600);
    EXPECT_EQ(NetGameHelp::getNextDayBuf(-3), 100);

    NetDataManagement* store = NetDataManagement::shareDateMange();
    // These are the counters getTaskState reads; all start at a value other than zero, so one that
    // was skipped would show.
    for (int& counter : store->activityCounter) counter = 4;
    store->clearTheData();
    for (int counter : store->activityCounter) EXPECT_EQ(counter, 0);
}

TEST_F(DataStoreTest, ServerAddressAndUpdateTextAreBounded) {
    NetDataManagement* store = NetDataManagement::shareDateMange();
    store->setServerAddress(std::string(40, '1'), 8000);
    // Building a string from the field reads up to the terminator, so this shows both the cut at
    // 31 characters and that the terminator is there.
    EXPECT_EQ(std::string(store->serverHost), std::string(31, '1'));
    EXPECT_EQ(store->serverPort, 8000);
    std::string text;
    for (int i = 0; i < 200; ++i) text += "维";  // 600 bytes
    store->setUpdateText(text);
    // 167 characters of three bytes make 501; one more would need 504 bytes and does not fit.
    EXPECT_EQ(std::string(store->updateText), text.substr(0, 501));  // 167 whole characters
}

TEST_F(DataStoreTest, ProfileRecordFromTheAnswer) {
    Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO answer;
    S_ZJH_USER_INFO_NEW* info = answer.mutable_other_info();
    info->mutable_base_info()->set_user_id(55);
    info->mutable_base_info()->set_user_account(std::string(40, 'a'));
    info->mutable_base_info()->set_ingot(12);
    info->set_user_name("昵称");
    info->set_note(std::string(300, 'n'));
    info->set_gift6(6);
    info->set_coins(1000);
    info->set_chargenum(3);
    info->set_goods7("not copied");
    const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO profile = NetGameHelp::saveMyinfo(answer);
    EXPECT_EQ(profile.body.base_info.user_id, 55);
    EXPECT_EQ(std::string(profile.body.base_info.user_account), std::string(20, 'a'));
    EXPECT_EQ(profile.body.base_info.ingot, 12);
    EXPECT_EQ(std::string(profile.body.user_name), "昵称");
    EXPECT_EQ(std::strlen(profile.body.note), 125u);
    // The message numbers its gifts from 1 and the record's array starts at 0, so gift6 lands in
    // entry 5.
    EXPECT_EQ(profile.body.gift[5], 6);
    EXPECT_EQ(profile.body.coins, 1000);
    EXPECT_EQ(profile.body.chargeNum, 3);

    // An unset submessage reads as its default instance in protobuf, so an empty answer gives
    // zeros and empty texts.
    const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO empty = NetGameHelp::saveMyinfo(Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO());
    EXPECT_EQ(empty.body.base_info.user_id, 0);
    EXPECT_EQ(empty.body.user_name[0], '\0');
}

TEST_F(DataStoreTest, PrizesChangeTheOwnCounters) {
    gameData* game = gameData::sharedGameData();
    // Holds the player for the whole test, because it is still read at the end, after the game
    // state has dropped its pointer.
    engine::RefPtr<playerInfo> own(playerInfo::create());
    game->ownPlayer = own.get();
    auto award = [](unsigned type, unsigned count) {
        QZMatchProto::Award a;
        a.set_type(type);
        a.set_count(count);
        return a;
    };
    // The result is 1 for the types 1 to 7 and 0 for a type outside them, such as the 8 and the 0
    // below.
    EXPECT_EQ(Global::addGoodsType(award(1, 500)), 1);
    EXPECT_EQ(record().coin, 500);
    EXPECT_EQ(own->coins, 500);
    EXPECT_EQ(Global::addGoodsType(award(2, 3)), 1);
    EXPECT_EQ(record().charge_num, 3u);
    EXPECT_EQ(own->phone_vouchers, 3u);
    EXPECT_EQ(Global::addGoodsType(award(3, 7)), 1);
    EXPECT_EQ(record().noad_num, 7u);
    EXPECT_EQ(Global::addGoodsType(award(4, 1)), 1);
    EXPECT_EQ(Global::addGoodsType(award(5, 2)), 1);
    EXPECT_EQ(Global::addGoodsType(award(6, 3)), 1);
    EXPECT_EQ(record().gift_car, 1);
    EXPECT_EQ(record().gift_plane, 2);
    EXPECT_EQ(record().gift_house, 3);
    EXPECT_EQ(Global::addGoodsType(award(7, 4)), 1);
    EXPECT_EQ(record().goods6, 4);
    // Type 7 is kept in two places, the login record and the store's horn count, and both must
    // change together.
    EXPECT_EQ(NetDataManagement::shareDateMange()->hornCount, 4);
    EXPECT_EQ(Global::addGoodsType(award(8, 4)), 0);
    EXPECT_EQ(getSelfLoginCoins(), 500);

    EXPECT_EQ(Global::subGoodsType(award(1, 200)), 1);
    EXPECT_EQ(record().coin, 300);
    EXPECT_EQ(own->coins, 300);
    // Still answers 1, since the type is known, although the amount is left alone.
    EXPECT_EQ(Global::subGoodsType(award(3, 7)), 1);  // card-counter days stay
    EXPECT_EQ(record().noad_num, 7u);
    EXPECT_EQ(Global::subGoodsType(award(7, 1)), 1);
    EXPECT_EQ(NetDataManagement::shareDateMange()->hornCount, 3);
    EXPECT_EQ(Global::subGoodsType(award(0, 1)), 0);

    // Without an own player only the login record changes.
    game->ownPlayer = nullptr;
    EXPECT_EQ(Global::addGoodsType(award(1, 1)), 1);
    EXPECT_EQ(record().coin, 301);
    EXPECT_EQ(own->coins, 300);
}

TEST_F(DataStoreTest, PrizeTexts) {
    struct Case {
        unsigned type;
        bool amountFirst;
        const char* expected;
    };
    const Case cases[] = {
        {1, true, "7金币 "},   {1, false, "金币+7 "},     {2, true, "7话费券 "}, {3, false, "记牌器+7天 "},
        {3, true, "7记牌器 "}, {4, false, "汽车+7 "},     {5, true, "7红包 "},   {6, false, "别墅+7 "},
        {7, true, "7喇叭 "},   {9, true, " "},            {0, false, " "},
    };
    for (const Case& c : cases) {
        QZMatchProto::Award award;
        award.set_type(c.type);
        award.set_count(7);
        const std::string text = Global::getGoodsTypeString(award, c.amountFirst);
        // Types 1 to 7 give text in the client's own encoding, which a2u turns into UTF-8 to match
        // the literals. Other types give a single space, which is compared as it is.
        EXPECT_EQ(c.type >= 1 && c.type <= 7 ? Util::a2u(text) : text, c.expected) << c.type;
    }
}

}  // namespace
