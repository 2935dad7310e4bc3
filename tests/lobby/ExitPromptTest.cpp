/*
 * Tests the prompt that the back key opens in the lobby: the order in which back closes popups,
 * the texts on games played, rewards and expiry dates, and the quit, play again, renew and close
 * buttons. The tests usually fill the player's record, call openPrompt() and tap a button by its
 * text or picture. The effect is then read from the frames sent to the server, the recorded Java
 * calls, the order file or the Director's state.
 */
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
#include <iterator>
#include <vector>

namespace {

class ExitPrompt : public LobbyFixture {
protected:
    NetEixtTip* openPrompt() {
        // Back closes one popup per press, so the tips and the settings have to be gone before the
        // press below can open the prompt.
        while (lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag) || lobby()->getChildByTag(MainFaceNew::kSettingsTag)) {
            harness.pressBack();
        }
        harness.pressBack();
        harness.advanceFrames(1);
        // Gives null when no prompt opened, so callers must check the result before using it.
        return dynamic_cast<NetEixtTip*>(lobby()->getChildByTag(MainFaceNew::kExitPromptTag));
    }
    static engine::Node* background(NetEixtTip* prompt) { return prompt->getChildByTag(NetEixtTip::kBackgroundTag); }
    static engine::Node* cardCounterRow(NetEixtTip* prompt) {
        return background(prompt)->getChildByTag(NetEixtTip::kCardCounterRowTag);
    }
    // Where a node is drawn, in world coordinates.
    static engine::Rect worldBox(const engine::Node* node) {
        // Both corners are converted, so scaling and offsets of the parents are included in the
        // size. This holds for nodes that are not rotated.
        const engine::Vec2 lowerLeft = node->convertToWorldSpace(engine::Vec2(0, 0));
        const engine::Size size = node->getContentSize();
        const engine::Vec2 upperRight = node->convertToWorldSpace(engine::Vec2(size.width, size.height));
        return engine::Rect(lowerLeft.x, lowerLeft.y, upperRight.x - lowerLeft.x, upperRight.y - lowerLeft.y);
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
    // The press that closed the settings must not open the prompt as well.
    EXPECT_EQ(lobby()->getChildByTag(MainFaceNew::kExitPromptTag), nullptr);
    harness.pressBack();
    engine::Node* prompt = lobby()->getChildByTag(MainFaceNew::kExitPromptTag);
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->getZOrder(), 15);
    harness.pressBack();
    EXPECT_EQ(lobby()->getChildByTag(MainFaceNew::kExitPromptTag), nullptr);
}

TEST_F(ExitPrompt, ShowsTodaysGamesTomorrowsRewardAndTheExpiries) {
    // 99 games leave 1 to the reward at 100. Two days in a row make tomorrow the third day, whose
    // coins are at index 2.
    record().today_haveplay_num = 99;
    record().continue_play_days = 2;
    record().day_Task_reward[2] = 1710;
    record().day_login_charge = 3;
    record().is_vip = true;
    // The field holds date and time; the prompt shows the part before the blank.
    std::strcpy(record().vip_endtime, "2014-5-1 12:00:00");
    record().noad_num = 0;
    NetEixtTip* prompt = openPrompt();
    ASSERT_NE(prompt, nullptr);
    // The count line: its pieces in order along one baseline, 5 units apart, the counts in red.
    engine::Node* panel = background(prompt);
    const float baseline = panel->getContentSize().height - 100;
    std::vector<engine::LabelTTF*> pieces;
    for (engine::Node* child : panel->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        // The pieces are recognised by their height alone and compared exactly, so the baseline
        // above must be computed just as the prompt places them.
        if (label && label->getPosition().y == baseline) pieces.push_back(label);
    }
    const struct {
        const char* text;
        bool red;
    } line[] = {{"您今天玩了", false}, {"99", true}, {"局,再玩", false}, {"1", true}, {"局,即可领取奖励", false}};
    ASSERT_EQ(pieces.size(), std::size(line));
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(pieces[i]->getString(), line[i].text);
        EXPECT_EQ(pieces[i]->getAnchorPoint(), engine::Vec2(0, 0));
        const engine::Color3B colour = pieces[i]->getColor();
        EXPECT_EQ(colour.r == 255 && colour.g == 0 && colour.b == 0, line[i].red);
        // The first piece starts at 100 and each later one 5 units after the end of its neighbour.
        // Widths depend on the font, so they are read from the labels.
        const float x = i == 0 ? 100 : pieces[i - 1]->getPosition().x + pieces[i - 1]->getContentSize().width + 5;
        EXPECT_FLOAT_EQ(pieces[i]->getPosition().x, x);
    }
    for (const char* text : {"明日登录即可领取1710金币,3话费券", "VIP身份到期时间:2014-5-1", "记牌器已过期", "续费神器"}) {
        EXPECT_NE(find(text), nullptr) << text;
    }
    // The open prompt has to be closed first: the back press in openPrompt() would otherwise close
    // it instead of opening one with the new record.
    harness.pressBack();
    record().is_vip = false;
    record().noad_num = 5;
    ASSERT_NE(openPrompt(), nullptr);
    EXPECT_NE(find("VIP身份已过期"), nullptr);
    EXPECT_NE(find("记牌器到期时间为5天后"), nullptr);
}

TEST_F(ExitPrompt, GamesLeftForTheNextReward) {
    // The result counts up to the next reward: 2 played leaves 1 to the reward at 3, 3 played
    // leaves 5 to the one at 8, and 100 played leaves 200 to the one at 300. A negative count
    // gives 0.
    const struct {
        int played;
        int left;
    } cases[] = {{0, 3}, {2, 1}, {3, 5}, {99, 1}, {100, 200}, {299, 1}, {300, 200}, {1000, 200}, {-1, 0}};
    for (const auto& c : cases) EXPECT_EQ(NetEixtTip::getfreeCoinLiftPlay(c.played), c.left) << c.played;
    // One line for the nine cases, so valid counts must not log the error.
    EXPECT_EQ(logCount("get have haveplay num error"), 1u);
}

TEST_F(ExitPrompt, VipDateIsCutAtTheFirstBlankInsideItsField) {
    char field[90];
    std::memset(field, 'x', sizeof field);  // no blank, no terminator
    // The size is the bound when the field has neither blank nor terminator: the 90 characters
    // come back and nothing behind them is read.
    EXPECT_EQ(NetEixtTip::vipDate(field, sizeof field), std::string(90, 'x'));
    // 18 is the 17 characters of the text plus its terminator.
    EXPECT_EQ(NetEixtTip::vipDate("2014-5-1 12:00:00", 18), "2014-5-1");
}

TEST_F(ExitPrompt, QuitWritesAnEmptyOrderFileThenEndsTheMainLoop) {
    ASSERT_NE(openPrompt(), nullptr);
    ASSERT_TRUE(tap("退出游戏"));
    // Quitting ends the main loop through the Director and not the process, so the test can go on
    // and read the file.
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
    // The order exists only in the queue at this point; quitting has to bring it into the file
    // under its order id.
    ShoppingFeelogic::addpreinfoQueue(order);
    ASSERT_NE(openPrompt(), nullptr);
    ASSERT_TRUE(tap("退出游戏"));
    const auto file = engine::PropertyList::readFile((harness.writableDir() / "precharge.plist").string());
    ASSERT_TRUE(file);
    const engine::PlistValue* entry = file->find("A77");
    ASSERT_NE(entry, nullptr);
    // The entry has its ten fields even though the order set just three of them.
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
    // Six ingots are enough to renew: the purchase goes to the server and no SMS is sent.
    record().ingot = 6;
    ASSERT_NE(openPrompt(), nullptr);
    ASSERT_TRUE(tap("续费神器"));
    const auto buy = sent<Req_S_ZJH_SERVER_BUY>(401);
    ASSERT_TRUE(buy);
    EXPECT_EQ(buy->goods_id(), QZ_GOODS_PASS_CARD_BOTS);
    EXPECT_TRUE(harness.host().callsTo("FeeTypeHuafei").empty());

    // Changed while the prompt is open, so the button has to read the ingots at the tap. With 5 it
    // pays 6 yuan by SMS for goods 007, without asking for the price list.
    record().ingot = 5;
    ASSERT_TRUE(tap("续费神器"));
    const auto sms = harness.host().callsTo("FeeTypeHuafei");
    ASSERT_EQ(sms.size(), 1u);
    EXPECT_EQ(sms[0].args, (platform::JavaArgs{std::string("007"), 6, 4711}));
    EXPECT_TRUE(harness.host().callsTo("IsHasFeeChanel").empty());
    // Still the one frame of the first tap; the SMS path sends no purchase to the server.
    EXPECT_EQ(server.framesWithSub(401).size(), 1u);
}

// The expiry label and the renew button sit side by side, centred on the row, when the prompt
// opens and after a purchase rewrote the days.
TEST_F(ExitPrompt, CardCounterRowKeepsItsGeometryAfterARenewal) {
    record().noad_num = 5;
    // Enough ingots for the renewal to go through the server, whose answer is what rewrites the
    // label.
    record().ingot = 9;
    NetEixtTip* prompt = openPrompt();
    ASSERT_NE(prompt, nullptr);
    engine::Node* row = cardCounterRow(prompt);
    auto* expiry = dynamic_cast<engine::LabelTTF*>(row->getChildByTag(NetEixtTip::kCardCounterLabelTag));
    engine::Node* menu = row->getChildByTag(NetEixtTip::kRenewMenuTag);
    ASSERT_NE(expiry, nullptr);
    ASSERT_NE(menu, nullptr);
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    engine::Node* button = menu->getChildren().front();
    const engine::Rect rowBox = worldBox(row);
    // Label and button are measured anew at each call, while the row's box was taken once before
    // the purchase.
    auto checkRow = [&] {
        const engine::Rect label = worldBox(expiry);
        const engine::Rect renew = worldBox(button);
        EXPECT_NEAR(label.getMidY(), rowBox.getMidY(), 0.5f);
        EXPECT_NEAR(renew.getMidY(), rowBox.getMidY(), 0.5f);
        // The button centred in its 130-unit menu, which starts 10 units after the text.
        EXPECT_NEAR(renew.getMidX(), label.getMaxX() + 10 + 65, 0.5f);
        EXPECT_GE(renew.getMinX(), label.getMaxX()) << "the button covers the text";
    };
    checkRow();
    const engine::Rect labelBefore = worldBox(expiry);
    const engine::Rect buttonBefore = worldBox(button);

    ASSERT_TRUE(tap("续费神器"));
    ASSERT_TRUE(sent<Req_S_ZJH_SERVER_BUY>(401));
    ASSERT_TRUE(answerPurchase(QZ_GOODS_PASS_CARD_BOTS, 5000, 3, 2));
    ASSERT_EQ(record().noad_num, 7u);
    EXPECT_EQ(expiry->getString(), "记牌器到期时间为7天后");
    checkRow();
    // Going from 5 to 7 days changes a single digit, so text and button must stay exactly where
    // they were.
    EXPECT_EQ(worldBox(expiry), labelBefore);
    EXPECT_EQ(worldBox(button), buttonBefore);
}

TEST_F(ExitPrompt, CloseButtonRemovesThePromptByTouch) {
    NetEixtTip* prompt = openPrompt();
    ASSERT_NE(prompt, nullptr);
    ASSERT_TRUE(tap("gameOver/close.png"));
    harness.advanceFrames(1);
    EXPECT_EQ(lobby()->getChildByTag(MainFaceNew::kExitPromptTag), nullptr);
    // Unlike quitting, closing the prompt leaves the main loop running.
    EXPECT_FALSE(engine::Director::getInstance()->isEnded());
}

}  // namespace
