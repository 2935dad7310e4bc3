/*
 * Opens the message screen from the lobby button, answers request 829 through the fake server, and
 * compares what the lists show with what the messagetable database holds. Most tests go through
 * openCentre, while the height test builds the scene directly from an answer. List 0 holds the
 * rows of kServiceId under a welcome line and list 1 those of kSystemId. Rows stored before the
 * screen opens therefore show up beside the rows of the answer.
 */
#include "MessagingFixture.h"

#include "engine/Director.h"
#include "engine/ScrollView.h"
#include "social/MessageTable.h"
#include "social/NetSysNews.h"
#include "ted.pb.h"

#include "support/LayoutCheck.h"

#include <gtest/gtest.h>

namespace {

// Expected as the first text of list 0, and not counted among the stored rows: 100 stored rows
// give 101 texts.
const std::string kWelcome = "亲爱的玩家，Kelvaro欢迎您。";

class MessageCentre : public MessagingFixture {
protected:
    // The unread count starts at 3 so that a test can see it fall to 0. A missing request is only
    // an EXPECT failure, so the answer still goes out; callers must check the result for null.
    NetSysNews* openCentre(const Ans_S_PDK_SYSTEM_LEAVE_MSG& answerMessage) {
        record().sys_msg_num = 3;
        tap("mainfaceNew/dxx.png");
        auto request = sent<Req_S_PDK_SYSTEM_LEAVE_MSG>(829);
        EXPECT_TRUE(request.has_value());
        if (request) {
            EXPECT_EQ(request->my_userid(), static_cast<std::uint32_t>(kUserId));
        }
        answer(829, answerMessage);
        harness.advanceFrames(2);
        return sceneLayerOf<NetSysNews>();
    }
};

// Dates are shown without their time, so "2026-12-28 10:00" becomes "2026-12-28". The answer lists
// 维护一 before 维护二, and the screen reverses them.
TEST_F(MessageCentre, AnswerRowsAreStoredAndShownNewestFirstWithoutSentRows) {
    MessageTable::storeReceived(MessageTable::kServiceId, "早先的回复", "2026-12-01");
    MessageTable::storeSent(MessageTable::kServiceId, "我问的问题");
    Ans_S_PDK_SYSTEM_LEAVE_MSG news;
    news.add_private_message("客服回复");
    news.add_private_date("2026-12-28 10:00");
    news.add_system_message("维护一");
    news.add_system_message("维护二");
    news.add_system_date("2026-12-27 08:00");
    news.add_system_date("2026-12-28");
    NetSysNews* centre = openCentre(news);
    ASSERT_NE(centre, nullptr) << harness.dump();
    harness.advanceSeconds(1);  // slid in
    EXPECT_TRUE(testsupport::layoutIsClean());
    EXPECT_EQ(record().sys_msg_num, 0);

    EXPECT_EQ(centre->texts(0), (std::vector<std::string>{kWelcome, "客服回复", "早先的回复"}));
    EXPECT_EQ(centre->dates(0), (std::vector<std::string>{"2014-05-20", "2026-12-28", "2026-12-01"}));
    EXPECT_EQ(centre->texts(1), (std::vector<std::string>{"维护二", "维护一"}));
    EXPECT_EQ(centre->dates(1), (std::vector<std::string>{"2026-12-28", "2026-12-27"}));
    EXPECT_NE(find("维护一\n2026-12-27"), nullptr);
    EXPECT_EQ(find("我问的问题"), nullptr);
    EXPECT_EQ(databaseoperate::getrecordnum("messagetable", MessageTable::kSystemId), 2);

    EXPECT_EQ(centre->list(0)->getPositionX(), 0);
    EXPECT_EQ(centre->list(1)->getPositionX(), -800);
    centre->choseHeadMenu(1);
    EXPECT_EQ(centre->list(1)->getPositionX(), 0);
    EXPECT_EQ(centre->list(0)->getPositionX(), -800);
    // There is no tab 5, so the choice must stay at 1.
    centre->choseHeadMenu(5);
    EXPECT_EQ(centre->currentTab, 1);
}

TEST_F(MessageCentre, AnEmptyAnswerShowsTheWelcomeAloneAndBackReturnsToTheLobby) {
    NetSysNews* centre = openCentre(Ans_S_PDK_SYSTEM_LEAVE_MSG());
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(centre->texts(0), std::vector<std::string>{kWelcome});
    EXPECT_TRUE(centre->texts(1).empty());
    // Set to 0 first, so the 1 read below can only come from going back.
    GlobalRadio::set_scene_flag(0);
    harness.pressBack();
    harness.advanceFrames(2);
    EXPECT_NE(lobby(), nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 1);
}

TEST_F(MessageCentre, MoreThanAHundredRowsKeepTheNewestHundred) {
    // Stores 第0 to 第100, one over the limit, so 第0 is the row that goes.
    for (int i = 0; i < 101; ++i) MessageTable::storeReceived(MessageTable::kServiceId, "第" + std::to_string(i), "");
    NetSysNews* centre = openCentre(Ans_S_PDK_SYSTEM_LEAVE_MSG());
    ASSERT_NE(centre, nullptr);
    EXPECT_EQ(databaseoperate::getrecordnum("messagetable", MessageTable::kServiceId), 100);
    ASSERT_EQ(centre->texts(0).size(), 101u);
    EXPECT_EQ(centre->texts(0)[1], "第100");
    EXPECT_EQ(centre->texts(0).back(), "第1");
}

TEST_F(MessageCentre, ContainerHeightsByEntries) {
    const struct {
        int entries;
        float height;
    } cases[] = {{3, 400}, {4, 400}, {5, 500}};
    for (const auto& c : cases) {
        Ans_S_PDK_SYSTEM_LEAVE_MSG news;
        for (int i = 0; i < c.entries; ++i) news.add_system_message("m" + std::to_string(i));
        // Rows left by the previous case would otherwise add to this one's height.
        databaseoperate::deleteTheRecordlin("messagetable");
        engine::Director::getInstance()->replaceScene(NetSysNews::createScene(news));
        harness.advanceFrames(2);
        NetSysNews* centre = sceneLayerOf<NetSysNews>();
        ASSERT_NE(centre, nullptr);
        EXPECT_EQ(centre->list(1)->getContainerSize().height, c.height) << c.entries;
    }
}

}  // namespace
