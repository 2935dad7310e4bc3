/*
 * Pushes server messages at a logged-in client and checks what the session-wide NetWholeInfo
 * observer does with them. Chat messages end up as a toast and a row in the message table, online
 * counts in NetDataManagement, and task states in the login record. Some tests first replace the
 * lobby with an empty scene, so that what they see comes from the observer and not from a page
 * that handles the same answer.
 */
#include "MessagingFixture.h"

#include "engine/Scene.h"
#include "lobby/NetWholeInfo.h"
#include "net/SessionLinks.h"
#include "social/MessageTable.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>

namespace {

class WholeInfo : public MessagingFixture {
protected:
    // Addresses the message to the logged-in user; the return value tells whether the push went
    // through, so callers can stop early.
    bool pushMessage(int from, const std::string& name, const std::string& text, const std::string& date) {
        Req_S_ZJH_CLIENT_USER_MSG message;
        message.set_usrid(static_cast<std::uint32_t>(from));
        message.set_name(name);
        message.set_touserid(kUserId);
        message.set_message(text);
        message.set_date(date);
        return push(218, 102, message);
    }
};

TEST_F(WholeInfo, ASecondLoginLeavesOneObserverOneToastAndOneRow) {
    NetWholeInfo* first = NetWholeInfo::existing();
    ASSERT_NE(first, nullptr);
    // Stands for the second login, which must find the existing observer. A second one would
    // handle each push again and store the message twice.
    SessionLinks::get().createWholeInfo();
    EXPECT_EQ(NetWholeInfo::createshare(), first);
    ASSERT_TRUE(pushMessage(900, "小明", "在吗", "2026-12-29 10:20"));
    EXPECT_TRUE(framesUntil([&] { return toast() == "小明:在吗"; }, 120));
    EXPECT_EQ(storedRows(900), (std::vector<std::pair<std::string, std::string>>{{"0", "在吗"}}));
}

TEST_F(WholeInfo, OnlyTheDayOfAPushedDateIsStored) {
    const struct {
        const char* date;
        const char* day;
    } cases[] = {{"2026-12-29 10:20", "2026-12-29"}, {"2026-12-29", "2026-12-29"}, {"", ""}};
    // The part before the space is the day; a date without a time and an empty one come back as
    // they are.
    for (const auto& c : cases) EXPECT_EQ(MessageTable::dayPart(c.date), c.day) << c.date;

    std::vector<std::string> dates, contents;
    ASSERT_TRUE(pushMessage(MessageTable::kSystemId, "系统", "维护", "2026-12-29 10:20"));
    databaseoperate::getDatabaseRecordSystemLin("messagetable", "useid", "myinfo", "content", MessageTable::kSystemId,
                                                "date", dates, contents);
    EXPECT_EQ(dates, std::vector<std::string>{"2026-12-29"});
}

TEST_F(WholeInfo, OnlineCountsFillTheirRoomsAndAnOutOfRangeRoomOnlyCounts) {
    NetDataManagement* store = NetDataManagement::shareDateMange();
    // Room 2 is missing from the answer below, so 99 shows that a room without a count keeps its
    // old value.
    store->roomOnlineCount[2] = 99;
    // The lobby on stage handles the same answer: leave it for a page that does not.
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    settle();
    Ans_GAME_ONLINE counts;
    // Room 111 has no slot of its own but still counts: 10 + 30 + 5 = 45.
    for (auto [room, count] : {std::pair{1u, 10u}, {3u, 30u}, {111u, 5u}}) {
        OnlineInfo* info = counts.add_online_info();
        info->set_ilevel(room);
        info->set_icount(count);
    }
    ASSERT_TRUE(push(29, 102, counts));
    EXPECT_EQ(store->roomOnlineCount[1], 10);
    EXPECT_EQ(store->roomOnlineCount[3], 30);
    EXPECT_EQ(store->roomOnlineCount[2], 99);
    EXPECT_EQ(store->onlineTotal, 45);

    // Two counts of 2,000,000,000 hold the int32 total at its top instead of overflowing.
    Ans_GAME_ONLINE large;
    for (unsigned room : {1u, 3u}) {
        OnlineInfo* info = large.add_online_info();
        info->set_ilevel(room);
        info->set_icount(2000000000u);
    }
    ASSERT_TRUE(push(29, 102, large));
    EXPECT_EQ(store->roomOnlineCount[3], 2000000000);
    EXPECT_EQ(store->onlineTotal, 2147483647);
}

TEST_F(WholeInfo, TaskStatesFillTheReceivedSlotsUpToTwenty) {
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    settle();
    // A 7 is sent by no answer here, so a slot that still holds it was not written.
    std::fill(std::begin(record().day_task_done), std::end(record().day_task_done), 7);
    record().system_task_done[0] = 7;
    Ans_S_ZJH_CLIENT_TASK_CHECK tasks;
    tasks.set_task_result(E_QZ_SUCCESS);
    // 25 states meet 20 slots: the first five are 1 and the rest 2, slot 19 is the last one
    // filled, and the surplus is dropped.
    for (int i = 0; i < 25; ++i) tasks.add_day_task_done(i < 5 ? 1 : 2);
    ASSERT_TRUE(push(413, 100, tasks));
    EXPECT_EQ(record().day_task_done[4], 1u);
    EXPECT_EQ(record().day_task_done[19], 2u);
    EXPECT_EQ(record().system_task_done[0], 7u);

    // Without clearing, the five new states would be appended to the 25 old ones and the first
    // slots would stay at 1.
    tasks.clear_day_task_done();
    for (int i = 0; i < 5; ++i) tasks.add_day_task_done(0);
    ASSERT_TRUE(push(820, 100, tasks));
    EXPECT_EQ(record().day_task_done[4], 0u);
    // A shorter answer overwrites only the slots it carries; slot 5 keeps its value from the
    // answer before.
    EXPECT_EQ(record().day_task_done[5], 2u);
}

TEST_F(WholeInfo, ABrokenBodyIsDroppedAndTheClientGoesOn) {
    const std::size_t before = NetDataManagement::shareDateMange()->onlineTotal;
    // Each 0xFF byte announces another one to follow, so the first number in the body never ends
    // and parsing must fail.
    ASSERT_TRUE(server.send(testsupport::FakeGameServer::frame(29, 102, std::string("\xFF\xFF\xFF", 3))));
    ASSERT_TRUE(deliver(1));
    EXPECT_EQ(static_cast<std::size_t>(NetDataManagement::shareDateMange()->onlineTotal), before);
    EXPECT_GE(logCount("does not parse"), 1u);
}

}  // namespace
