#include "LobbyFixture.h"

#include "engine/PropertyList.h"
#include "lobby/NetEixtTip.h"
#include "lobby/NetLogonTip.h"
#include "lobby/NetSetSound.h"
#include "shop/PrechargeInfo.h"
#include "shop/ShoppingFeelogic.h"
#include "table/Loading.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class ExitPrompt : public LobbyFixture {
protected:
    NetEixtTip* openPrompt() {
        while (lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag) || lobby()->getChildByTag(MainFaceNew::kSettingsTag)) {
            harness.pressBack();
        }
        harness.pressBack();
        harness.advanceFrames(1);
        return dynamic_cast<NetEixtTip*>(lobby()->getChildByTag(MainFaceNew::kExitPromptTag));
    }
};

TEST_F(ExitPrompt, BackClosesTheTipsThenTheSettingsThenOpensThePrompt) {
    ASSERT_NE(lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag), nullptr);
    lobby()->addChild(NetSetSound::create(), 15, MainFaceNew::kSettingsTag);
    harness.pressBack();
    EXPECT_EQ(lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag), nullptr);
    EXPECT_NE(lobby()->getChildByTag(MainFaceNew::kSettingsTag), nullptr);
    harness.pressBack();
    EXPECT_EQ(lobby()->getChildByTag(MainFaceNew::kSettingsTag), nullptr);
    EXPECT_EQ(lobby()->getChildByTag(MainFaceNew::kExitPromptTag), nullptr);
    harness.pressBack();
    engine::Node* prompt = lobby()->getChildByTag(MainFaceNew::kExitPromptTag);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getZOrder(), 15);
    harness.pressBack();
    EXPECT_EQ(lobby()->getChildByTag(MainFaceNew::kExitPromptTag), nullptr);
}

TEST_F(ExitPrompt, ShowsTodaysGamesTomorrowsRewardAndTheExpiries) {
    record().today_haveplay_num = 99;
    record().continue_play_days = 2;
    record().day_Task_reward[2] = 1710;
    record().day_login_charge = 3;
    record().is_vip = true;
    std::strcpy(record().vip_endtime, "2014-5-1 12:00:00");
    record().noad_num = 0;
    ASSERT_NE(openPrompt(), nullptr);
    for (const char* text : {"您今天玩了", "99", "局,再玩", "1", "局,即可领取奖励", "明日登录即可领取1710金币,3话费券",
                             "VIP身份到期时间:2014-5-1", "记牌器已过期", "续费神器"}) {
        EXPECT_NE(find(text), nullptr) << text;
    }
    harness.pressBack();
    record().is_vip = false;
    record().noad_num = 5;
    ASSERT_NE(openPrompt(), nullptr);
    EXPECT_NE(find("VIP身份已过期"), nullptr);
    EXPECT_NE(find("记牌器到期时间为5天后"), nullptr);
}

TEST_F(ExitPrompt, GamesLeftForTheNextReward) {
    const struct {
        int played;
        int left;
    } cases[] = {{0, 3}, {2, 1}, {3, 5}, {99, 1}, {100, 200}, {299, 1}, {300, 200}, {1000, 200}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(NetEixtTip::getfreeCoinLiftPlay(c.played), c.left) << c.played;
    EXPECT_EQ(logCount("get have haveplay num error"), 1u);
}

TEST_F(ExitPrompt, VipDateIsCutAtTheFirstBlankInsideItsField) {
    char field[90];
    std::memset(field, 'x', sizeof field);  // no blank, no terminator
    EXPECT_EQ(NetEixtTip::vipDate(field, sizeof field), std::string(90, 'x'));
    EXPECT_EQ(NetEixtTip::vipDate("2014-5-1 12:00:00", 18), "2014-5-1");
}

TEST_F(ExitPrompt, QuitWritesAnEmptyOrderFileThenEndsTheMainLoop) {
    ASSERT_NE(openPrompt(), nullptr);
    ASSERT_TRUE(tap("退出游戏"));
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
    const auto file = engine::PropertyList::readFile((harness.writableDir() / "precharge.plist").string());
    ASSERT_TRUE(file);
    EXPECT_TRUE(file->isDictionary());
    EXPECT_EQ(file->size(), 0u);
}

TEST_F(ExitPrompt, QuitMergesThePendingOrdersIntoTheFile) {
    PrechargeInfo order;
    order.user_id = 4711;
    order.pay_order_id = "A77";
    order.goods_id = "022";
    ShoppingFeelogic::addpreinfoQueue(order);
    ASSERT_NE(openPrompt(), nullptr);
    ASSERT_TRUE(tap("退出游戏"));
    const auto file = engine::PropertyList::readFile((harness.writableDir() / "precharge.plist").string());
    ASSERT_TRUE(file);
    const engine::PlistValue* entry = file->find("A77");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->size(), 10u);
    EXPECT_TRUE(engine::Director::getInstance()->isEnded());
}

TEST_F(ExitPrompt, PlayAgainSeats) {
    ASSERT_NE(openPrompt(), nullptr);
    ASSERT_TRUE(tap("再来一局"));
    harness.advanceFrames(2);
    EXPECT_NE(sceneLayerOf<Loading>(), nullptr);
    ASSERT_TRUE(sitDown());
}

TEST_F(ExitPrompt, RenewTheCardCounterWithIngotsOrBySms) {
    record().ingot = 6;
    ASSERT_NE(openPrompt(), nullptr);
    ASSERT_TRUE(tap("续费神器"));
    const auto buy = sent<Req_S_ZJH_SERVER_BUY>(401);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->goods_id(), QZ_GOODS_PASS_CARD_BOTS);
    EXPECT_TRUE(harness.host().callsTo("FeeTypeHuafei").empty());

    record().ingot = 5;
    ASSERT_TRUE(tap("续费神器"));
    const auto sms = harness.host().callsTo("FeeTypeHuafei");
    ASSERT_EQ(sms.size(), 1u);
    EXPECT_EQ(sms[0].args, (platform::JavaArgs{std::string("007"), 6, 4711}));
    EXPECT_TRUE(harness.host().callsTo("IsHasFeeChanel").empty());
    EXPECT_EQ(server.framesWithSub(401).size(), 1u);
}

}  // namespace
