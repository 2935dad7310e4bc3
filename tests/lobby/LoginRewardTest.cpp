/*
 * Drives the login tips popup: claiming the daily and VIP rewards, buying VIP, switching tabs and
 * closing. Taps go in through the harness, requests are read from the fake server, and answers are
 * pushed back as frames that change the login record, the popup and the lobby behind it. The tabs
 * are built from the record, so a test that changes the record calls buildfreeReward or SetType
 * before it looks at the widgets. The balance starts at 5000 coins, which the expected sums build
 * on.
 */
#include "LobbyFixture.h"

#include "lobby/NetLogonTip.h"
#include "shop/ShoppingFeelogic.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

class LoginReward : public LobbyFixture {
protected:
    // The first lobby built the popup before these values were in the record, so the tab is built
    // again at the end. The table runs from 100 to 800, and day 3 therefore earns 300.
    void SetUp() override {
        LobbyFixture::SetUp();
        if (HasFatalFailure()) return;
        for (int day = 0; day < 8; ++day) record().day_Task_reward[day] = 100 * (day + 1);
        record().continue_play_days = 3;
        record().day_login_charge = 2;
        ASSERT_NE(tips(), nullptr);
        tips()->buildfreeReward();
    }

    // Null once the popup is closed, which the closing test uses as its sign. It looks the popup
    // up anew each time, so no pointer to a closed one is kept.
    NetLogonTip* tips() const {
        return dynamic_cast<NetLogonTip*>(lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag));
    }

    // A touch at a point of the screen, through the touch dispatcher.
    // A point on a tab picture and inside its touch rectangle (lower-left corner `corner`, the
    // picture's size), left of the VIP button (x 97 to 247), which covers the rest of the notice tab.
    engine::Vec2 tabPoint(int tabTag, engine::Vec2 corner) const {
        // For the corner (75, 120) the point lies at x = 85, inside the tab and short of the
        // button's left edge at 97.
        const engine::Size size = tips()->getChildByTag(tabTag)->getContentSize();
        return engine::Vec2(corner.x + 10, corner.y + size.height / 2);
    }
    // Both containers stay in the popup; the one whose tab is not shown has no children.
    std::size_t tabContents(int containerTag) const { return tips()->getChildByTag(containerTag)->getChildrenCount(); }

    // The result is a plain number cast to the enum, so tests can send success as 0 and a refusal
    // as 1.
    static Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY rewardAnswer(int result, unsigned coins, unsigned vouchers) {
        Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY answer;
        answer.set_resetprotect_result(static_cast<E_QZ_ERROR_CODE>(result));
        answer.set_coin_number(coins);
        answer.set_charge_number(vouchers);
        return answer;
    }
};

TEST_F(LoginReward, ClaimShowsTheShowerThenTheAlertAndRebuildsTheTab) {
    EXPECT_NE(find("连续登陆3天,奖励"), nullptr);
    ASSERT_TRUE(tap("领取奖励"));
    const auto request = sent<Req_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY>(107);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->user_id(), 4711u);
    EXPECT_EQ(server.framesWithSub(107).back().main, 100);

    ASSERT_TRUE(answer(107, rewardAnswer(0, 900, 2)));
    // The coins are credited when the answer arrives, 5000 + 900, and not when the shower ends.
    EXPECT_EQ(record().coin, 5900);
    EXPECT_EQ(record().day_task_login, 1);
    engine::Node* shower = lobby()->getChildByTag(MainFaceNew::kLoginRewardShowerTag);
    ASSERT_NE(shower, nullptr);
    // A tap ends the shower early, and only then does the alert appear. The tab behind it now
    // offers tomorrow's reward.
    EXPECT_TRUE(harness.tap(shower));
    harness.advanceFrames(2);
    EXPECT_EQ(lobby()->getChildByTag(MainFaceNew::kLoginRewardShowerTag), nullptr);
    ASSERT_NE(lobby()->getChildByTag(MainFaceNew::kLoginRewardAlertTag), nullptr);
    EXPECT_EQ(alertText(lobby()), "恭喜您获得了900金币，2个话费券");
    EXPECT_NE(find("明日奖励"), nullptr);
    EXPECT_NE(find("连续登录3天"), nullptr);
    EXPECT_EQ(coinLabel(), "5900");
    engine::Node* menu = lobby()->getChildByTag(MainFaceNew::kTopBarTag)->getChildByTag(MainFaceNew::kTopMenuTag);
    // With the login reward taken nothing is waiting, so the badge on the tips button is hidden.
    EXPECT_FALSE(menu->getChildByTag(MainFaceNew::kLoginTipsTag)->getChildByTag(MainFaceNew::kLoginTipsTag)->isVisible());
}

TEST_F(LoginReward, RefusedClaimsOnlyTellThePlayer) {
    // A refusal gives nothing even though its answer names 900 coins, and a success with 0 coins
    // is treated as an error. Neither marks the reward as taken.
    const struct {
        int result;
        unsigned coins;
        const char* text;
    } cases[] = {{1, 900, "奖励已领取"}, {0, 0, "领取出错"}};
    for (const auto& c : cases) {
        ASSERT_TRUE(answer(107, rewardAnswer(c.result, c.coins, 1)));
        EXPECT_EQ(alertText(lobby()), c.text);
        EXPECT_EQ(record().coin, 5000);
        EXPECT_EQ(record().day_task_login, 0);
        EXPECT_EQ(lobby()->getChildByTag(MainFaceNew::kLoginRewardShowerTag), nullptr);
    }
}

TEST_F(LoginReward, VipDailyCoinsGiveTheirOwnShowerAndAlert) {
    record().is_vip = true;
    // Without this rebuild the tab would still offer VIP for sale instead of the daily coins.
    tips()->buildfreeReward();
    ASSERT_TRUE(tap("领取奖励"));  // the VIP button comes first
    ASSERT_TRUE(sent<Req_S_DAY_VIPGET>(826));
    Ans_S_DAY_VIPGET vip;
    vip.set_coin(300);
    ASSERT_TRUE(answer(826, vip));
    EXPECT_TRUE(record().vip_get_coin);
    EXPECT_EQ(record().coin, 5300);
    engine::Node* shower = lobby()->getChildByTag(MainFaceNew::kVipRewardShowerTag);
    ASSERT_NE(shower, nullptr);
    harness.advanceSeconds(3.2);  // the shower ends by itself
    EXPECT_EQ(lobby()->getChildByTag(MainFaceNew::kVipRewardAlertTag) != nullptr, true);
    EXPECT_EQ(alertText(lobby()), "恭喜您获得了300金币");
    EXPECT_NE(find("已领取"), nullptr);
}

TEST_F(LoginReward, RewardsNearTheTopHoldTheBalancesThere) {
    // The balance has room for 10 more coins and the vouchers for 5 more, while the answer brings
    // 100 of each. Both stop at the top of their own range, signed for coins and unsigned for
    // vouchers.
    record().coin = 2147483637;  // INT_MAX - 10
    record().charge_num = 4294967290u;
    ASSERT_TRUE(tap("领取奖励"));
    ASSERT_TRUE(answer(107, rewardAnswer(0, 100, 100)));
    EXPECT_EQ(record().coin, 2147483647);
    EXPECT_EQ(record().charge_num, 4294967295u);
    harness.advanceSeconds(3.2);
    // The alert names the reward as sent, 100, although only 10 coins still fitted.
    EXPECT_EQ(alertText(lobby()), "恭喜您获得了100金币，100个话费券");
    // 2147483647 / 10000 with the rest dropped gives 214748W.
    EXPECT_EQ(coinLabel(), "214748W");

    // A VIP reward past the signed range neither wraps the balance nor the alert's figure.
    record().coin = 5000;
    Ans_S_DAY_VIPGET vip;
    vip.set_coin(4000000000u);
    ASSERT_TRUE(answer(826, vip));
    EXPECT_EQ(record().coin, 2147483647);
    harness.advanceSeconds(3.2);
    EXPECT_EQ(alertText(lobby()), "恭喜您获得了2147483647金币");
}

// The coins the coin tile shows, from the table of days 1-6 (entry d - 1 today, d tomorrow).
TEST_F(LoginReward, RewardCoinsByDay) {
    // Day 3 reads entry 2 (300) while untaken and entry 3 (400) once taken. Days past the table
    // stay at the sixth entry, 600, and day 0 is treated like the first, 100. Entries seven and
    // eight, filled by SetUp, are not used.
    const struct {
        int days;
        bool taken;
        int coins;
    } cases[] = {{3, false, 300}, {3, true, 400}, {9, true, 600}, {9, false, 600}, {6, true, 600},
                 {1, false, 100}, {0, false, 100}, {0, true, 100}};
    for (const auto& c : cases) {
        EXPECT_EQ(NetLogonTip::rewardCoins(c.days, c.taken), c.coins) << c.days << " " << c.taken;
    }
}

// A non-VIP renews the level of its record: with ingots by shop command, else by carrier billing
// for the VIP code in both code slots, else through the recharge hub.
TEST_F(LoginReward, VipOfferByIngotsSmsOrHub) {
    harness.host().setAnswer("IsHasFeeChanel", "1000");
    // At level 0, 5 ingots are too few and 6 are enough, which puts the price at 6. At level 2, 9
    // ingots fall short and code "023" is billed. At level 7 even 150 ingots do not do, and the
    // hub opens.
    const struct {
        unsigned level;
        int ingots;
        int buySub;          // sub of a shop request, 0 for none
        const char* smsCode;  // goods code of an SMS payment, null for none
        int smsYuan;
        bool hub;
    } cases[] = {{0, 5, 0, "022", 10, false}, {0, 6, 401, nullptr, 0, false}, {2, 9, 0, "023", 10, false},
                 {7, 150, 0, nullptr, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.level * 1000 + static_cast<unsigned>(c.ingots));
        record().vip_level = c.level;
        record().ingot = c.ingots;
        tips()->buildfreeReward();
        // The host's calls can be cleared for each case, but the server's frames run on, so the
        // purchase is awaited as one more than the count taken here.
        harness.host().clearCalls();
        const std::size_t buys = server.framesWithSub(401).size();
        engine::Scene* before = currentScene();
        ASSERT_TRUE(tap("成为VIP"));
        harness.advanceFrames(2);
        if (c.buySub) {
            const auto buy = sent<Req_S_ZJH_SERVER_BUY>(401, buys + 1);
            ASSERT_TRUE(buy);
            EXPECT_EQ(buy->goods_id(), 22);
        }
        const auto sms = harness.host().callsTo("FeeTypeHuafei");
        if (c.smsCode) {
            ASSERT_EQ(sms.size(), 1u);
            EXPECT_EQ(std::get<std::string>(sms[0].args[0]), c.smsCode);
            EXPECT_EQ(std::get<int>(sms[0].args[1]), c.smsYuan);
            EXPECT_EQ(ShoppingFeelogic::GetFeeObject()->goods_id, c.smsCode);
        } else {
            EXPECT_TRUE(sms.empty());
        }
        // The scene must change exactly when the hub is expected, so this also catches a hub
        // opened beside a purchase or a payment.
        EXPECT_EQ(currentScene() != before, c.hub);
        if (c.hub) {
            // The hub lies on top of the lobby, so popping it brings back the same lobby and its
            // popup.
            engine::Director::getInstance()->popScene();
            harness.advanceFrames(2);
        }
    }
}

// The "成为VIP" button (x 100 to 244) lies over the notice tab's touch rectangle (x 75 to 135):
// a tap there selects the tab and buys nothing.
TEST_F(LoginReward, ATapOnTheNoticeTabUnderTheVipButtonSelectsTheTab) {
    record().is_vip = false;
    // With ingots in hand, a tap that reached the button could send a purchase, so the missing
    // request means something.
    record().ingot = 50;
    tips()->buildfreeReward();
    ASSERT_NE(find("成为VIP"), nullptr);
    // x = 130 lies both in the tab's range, 75 to 135, and in the button's, 100 to 244.
    harness.tapAt(engine::Vec2(130, 190));
    EXPECT_EQ(tips()->currentTab, NetLogonTip::DayNotice);
    EXPECT_TRUE(server.framesWithSub(401).empty());
    EXPECT_TRUE(harness.host().callsTo("FeeTypeHuafei").empty());
}

TEST_F(LoginReward, TabsSwitchByTouchAndThePopupClosesByItsButtonsAndOutside) {
    ASSERT_EQ(tips()->currentTab, NetLogonTip::FreeReward);
    harness.tapAt(tabPoint(NetLogonTip::kNoticeTabTag, engine::Vec2(75, 120)));
    EXPECT_EQ(tips()->currentTab, NetLogonTip::DayNotice);
    EXPECT_EQ(tabContents(NetLogonTip::kFreeRewardTag), 0u);
    EXPECT_GT(tabContents(NetLogonTip::kDayNoticeTag), 0u);
    EXPECT_EQ(tips()->getChildByTag(NetLogonTip::kNoticeTabTag)->describe(), "firstLogin/high.png");
    EXPECT_EQ(tips()->getChildByTag(NetLogonTip::kFreeTabTag)->describe(), "firstLogin/normal.png");
    harness.tapAt(tabPoint(NetLogonTip::kFreeTabTag, engine::Vec2(75, 260)));
    EXPECT_EQ(tips()->currentTab, NetLogonTip::FreeReward);
    EXPECT_GT(tabContents(NetLogonTip::kFreeRewardTag), 0u);
    EXPECT_EQ(tabContents(NetLogonTip::kDayNoticeTag), 0u);
    EXPECT_EQ(tips()->getChildByTag(NetLogonTip::kFreeTabTag)->describe(), "firstLogin/high.png");
    // Only touches outside the panel close the popup; one on an empty spot inside it must leave it
    // open.
    harness.tapAt(engine::Vec2(400, 60));  // inside the panel, on nothing
    ASSERT_NE(tips(), nullptr);

    // A way to close the popup, with a name for the trace. An ASSERT inside the lambda leaves only
    // the lambda; the check for a closed popup after the call still runs.
    struct Case {
        const char* name;
        std::function<void()> close;
    };
    const Case cases[] = {
        {"close button", [this] { ASSERT_TRUE(tap("gameOver/close.png")); }},
        {"got it", [this] {
             // The button for this case is on the notice tab, so that tab is chosen first.
             harness.tapAt(tabPoint(NetLogonTip::kNoticeTabTag, engine::Vec2(75, 120)));
             ASSERT_TRUE(tap("我知道了"));
         }},
        {"right of the panel", [this] { harness.tapAt(engine::Vec2(713, 240)); }},
        {"below the panel", [this] { harness.tapAt(engine::Vec2(400, 44)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first case finds the popup still open from SetUp; the later ones open it again from
        // the lobby's button.
        if (tips() == nullptr) {
            ASSERT_TRUE(tap("mainfaceNew/ltip.png"));
        }
        ASSERT_NE(tips(), nullptr);
        c.close();
        harness.advanceFrames(1);
        EXPECT_EQ(tips(), nullptr);
        EXPECT_NE(lobby(), nullptr);
    }
}

// The notice text, six blanks included, fits 499 bytes.
TEST_F(LoginReward, DailyNoticeIsCutTo499BytesWithItsIndent) {
    // The six blanks leave 493 bytes for the notice: 600 letters are cut to that, 493 just fit,
    // and the single three-byte character makes 6 + 3 = 9.
    const struct {
        std::string notice;
        std::size_t bytes;
    } cases[] = {{std::string(600, 'a'), 499}, {std::string(493, 'b'), 499}, {"短", 9}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        record().notice_details = c.notice;
        // Builds the notice anew even when that tab is already shown, as it is from the second
        // case on.
        tips()->SetType(NetLogonTip::DayNotice);
        engine::Node* container = tips()->getChildByTag(NetLogonTip::kDayNoticeTag);
        engine::LabelTTF* text = nullptr;
        for (engine::Node* child : container->getChildren()) {
            auto* label = dynamic_cast<engine::LabelTTF*>(child);
            // The notice is known by its indent: rfind with position 0 matches only at the start
            // of the string.
            if (label && label->getString().rfind("      ", 0) == 0) text = label;
        }
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString().size(), c.bytes);
        EXPECT_EQ(text->getString().substr(6), c.notice.substr(0, c.bytes - 6));
    }
    // A UTF-8 notice is cut at a character boundary: 164 three-byte characters fit.
    std::string chinese;
    // 200 characters make 600 bytes. Of the 493 that are free, 164 * 3 = 492 are used; the last
    // byte stays empty because a part of a character would be invalid UTF-8.
    for (int i = 0; i < 200; ++i) chinese += "公";
    record().notice_details = chinese;
    tips()->SetType(NetLogonTip::DayNotice);
    EXPECT_NE(find("      " + chinese.substr(0, 164 * 3)), nullptr);
}

// A purchase credited while the notice shows leaves the free-rewards tab unbuilt; it is built
// again when chosen.
TEST_F(LoginReward, ACreditWhileTheNoticeShowsRebuildsOnlyTheShownTab) {
    harness.tapAt(tabPoint(NetLogonTip::kNoticeTabTag, engine::Vec2(75, 120)));
    ASSERT_EQ(tips()->currentTab, NetLogonTip::DayNotice);
    // The answer carries the new balance, not the amount bought, so the record takes 25000 as it
    // is.
    ASSERT_TRUE(answerPurchase(QZ_GOODS_2W_COINS, 25000, 0, 0));
    ASSERT_EQ(record().coin, 25000);
    EXPECT_EQ(tabContents(NetLogonTip::kFreeRewardTag), 0u);
    EXPECT_EQ(find("成为VIP"), nullptr);
    EXPECT_GT(tabContents(NetLogonTip::kDayNoticeTag), 0u);
    EXPECT_EQ(alertText(currentScene()), "购买2万金币大礼包成功，剩余0枚元宝");
    // The purchase alert is confirmed first, so that the next touch goes to the tab and not to the
    // alert.
    ASSERT_TRUE(tap("确定"));
    harness.tapAt(tabPoint(NetLogonTip::kFreeTabTag, engine::Vec2(75, 260)));
    EXPECT_NE(find("成为VIP"), nullptr);
    EXPECT_EQ(tabContents(NetLogonTip::kDayNoticeTag), 0u);
}

}  // namespace
