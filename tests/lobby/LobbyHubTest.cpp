/*
 * Checks what the lobby shows and asks for by itself: online counts, coins, name, badges, tips
 * popup and music, along with the static helpers that build its texts and sprites. Most tests
 * change the login record and then rebuild the lobby, because the widgets are built from the
 * record as it stands. Others push an online answer as the server, or refresh the lobby in place.
 * Nodes looked up before a rebuild belong to the old lobby and have to be looked up again.
 */
#include "LobbyFixture.h"

#include "core/Util.h"
#include "engine/AudioEngine.h"
#include "engine/Sprite.h"
#include "lobby/NetLogonTip.h"
#include "widgets/CoinDropAnimation.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using LobbyHub = LobbyFixture;

// The audio log holds all calls so far, so a caller compares the count before and after a step.
std::size_t musicStarts() {
    const auto& calls = engine::AudioEngine::getInstance()->calls();
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [](const engine::AudioCall& call) { return call.name == "playBackgroundMusic"; }));
}

// Takes pairs of room level and player count and checks neither, so tests can send levels that are
// no room and counts above the signed range.
Ans_GAME_ONLINE onlineAnswer(std::initializer_list<std::pair<unsigned, unsigned>> rooms) {
    Ans_GAME_ONLINE answer;
    for (auto [level, count] : rooms) {
        OnlineInfo* room = answer.add_online_info();
        room->set_ilevel(level);
        room->set_icount(count);
    }
    return answer;
}

TEST_F(LobbyHub, FirstLobbyShowsTheRecordAsksForOnlineCountsAndOpensTheTipsOnce) {
    MainFaceNew* hub = lobby();
    ASSERT_NE(hub, nullptr);
    EXPECT_EQ(hub->getTag(), MainFaceNew::kTag);
    EXPECT_EQ(coinLabel(), "5000");
    // The request reaches the server some frames after the lobby is up, hence the wait. Exactly
    // one must come, and a second after 20 more seconds.
    EXPECT_TRUE(framesUntil([&] { return server.framesWithSub(29).size() == 1; }));
    EXPECT_EQ(server.framesWithSub(29).front().main, 102);
    harness.advanceSeconds(20);
    EXPECT_TRUE(testsupport::eventually([&] { return server.framesWithSub(29).size() == 2; }));

    auto* tips = dynamic_cast<NetLogonTip*>(hub->getChildByTag(MainFaceNew::kLoginTipsPopupTag));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->currentTab, NetLogonTip::FreeReward);

    // Room 300 is no room: not stored, but its players count.
    ASSERT_TRUE(answer(29, onlineAnswer({{0, 5}, {300, 7}})));
    EXPECT_EQ(NetDataManagement::shareDateMange()->roomOnlineCount[0], 5);
    EXPECT_EQ(NetDataManagement::shareDateMange()->onlineTotal, 12);
    EXPECT_NE(find("在线人数:12"), nullptr);

    // Taken before the second lobby is built: the music already plays and must not be started
    // again.
    const std::size_t started = musicStarts();
    MainFaceNew* second = rebuildLobby();
    ASSERT_NE(second, nullptr);
    // Gives a popup that opens with a delay time to appear, so that its absence means something.
    harness.advanceSeconds(1);
    EXPECT_EQ(second->getChildByTag(MainFaceNew::kLoginTipsPopupTag), nullptr);
    EXPECT_EQ(musicStarts(), started);
}

// The total is an int32 shown with "%d": a sum past its top holds there, and so does a room's count.
TEST_F(LobbyHub, OnlineCountsPastTheSignedRangeHoldAtTheTop) {
    ASSERT_NE(lobby(), nullptr);
    // The first two rooms alone make 4000000000, above 2147483647; a wrapped int32 would show
    // -294967296. The third room's count is too large by itself and is held before it is stored.
    ASSERT_TRUE(answer(29, onlineAnswer({{0, 2000000000u}, {1, 2000000000u}, {2, 3000000000u}})));
    NetDataManagement* store = NetDataManagement::shareDateMange();
    EXPECT_EQ(store->roomOnlineCount[0], 2000000000);
    EXPECT_EQ(store->roomOnlineCount[2], 2147483647);
    EXPECT_EQ(store->onlineTotal, 2147483647);
    auto* label = dynamic_cast<engine::LabelTTF*>(lobby()->getChildByTag(MainFaceNew::kOnlineLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "在线人数:2147483647");
    EXPECT_EQ(label->getPosition(), engine::Vec2(55, 85));
    EXPECT_TRUE(label->isVisible());
}

TEST_F(LobbyHub, TipsOpenOnTheNoticeOnceTheRewardIsTaken) {
    // The login reward counts as taken, which moves the tips to the notice tab. The shown mark is
    // cleared because the first lobby has already opened the tips, and they open only once.
    record().day_task_login = 1;
    NetDataManagement::shareDateMange()->loginTipShown = false;
    MainFaceNew* hub = rebuildLobby();
    harness.advanceSeconds(0.5);
    auto* tips = dynamic_cast<NetLogonTip*>(hub->getChildByTag(MainFaceNew::kLoginTipsPopupTag));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->currentTab, NetLogonTip::DayNotice);
}

TEST_F(LobbyHub, NameIsCutToSixCharacters) {
    // Six characters stay whole and the seventh brings the cut, for one-byte and three-byte
    // characters alike. The limit counts characters and not bytes: six Chinese ones take 18 bytes.
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"abcdef", "abcdef"}, {"abcdefg", "abcdef..."}, {"一二三四五六", "一二三四五六"}, {"一二三四五六七", "一二三四五六..."}};
    for (const auto& c : cases) {
        std::snprintf(record().user_name, sizeof record().user_name, "%s", c.name);
        EXPECT_EQ(Util::a2u(MainFaceNew::shownName()), c.shown) << c.name;
    }
    // The record still holds the last case's name, seven characters long, so the rebuilt lobby
    // must show it cut.
    rebuildLobby();
    EXPECT_NE(find("一二三四五六..."), nullptr);
}

TEST_F(LobbyHub, CoinLabelAndVipBadgeFollowTheRecord) {
    // 9999999 is the last amount written out in full. From 10000000 on it is given in units of
    // 10000, so 10000000 / 10000 gives 1000W.
    const struct {
        int coins;
        const char* shown;
    } cases[] = {{9999999, "9999999"}, {10000000, "1000W"}};
    for (const auto& c : cases) {
        record().coin = c.coins;
        rebuildLobby();
        EXPECT_EQ(coinLabel(), c.shown);
    }
    // Walks down from the current lobby at each call, since every rebuild makes new nodes. It
    // gives null when the head frame has no badge.
    auto badge = [this] {
        return lobby()->getChildByTag(MainFaceNew::kTopBarTag)->getChildByTag(MainFaceNew::kHeadFrameTag)->getChildByTag(
            MainFaceNew::kVipBadgeTag);
    };
    EXPECT_EQ(badge(), nullptr);
    record().is_vip = true;
    record().vip_level = 3;
    rebuildLobby();
    ASSERT_NE(badge(), nullptr);
    EXPECT_EQ(badge()->describe(), "rankAndTask/v3.png");
}

// The tips badge: 1 for an untaken login reward, 1 for untaken VIP coins.
TEST_F(LobbyHub, TipsBadgeCountsWhatIsWaiting) {
    // The tips button and the badge on it carry the same tag: the first lookup finds the button in
    // the menu, the second the badge among its children.
    auto badge = [this]() -> engine::Node* {
        engine::Node* menu = lobby()->getChildByTag(MainFaceNew::kTopBarTag)->getChildByTag(MainFaceNew::kTopMenuTag);
        return menu->getChildByTag(MainFaceNew::kLoginTipsTag)->getChildByTag(MainFaceNew::kLoginTipsTag);
    };
    auto count = [&] { return dynamic_cast<engine::LabelTTF*>(badge()->getChildByTag(MainFaceNew::kBadgeCountTag))->getString(); };
    record().is_vip = true;
    record().vip_get_coin = false;
    record().day_task_login = 0;
    rebuildLobby();
    EXPECT_TRUE(badge()->isVisible());
    EXPECT_EQ(count(), "2");
    record().vip_get_coin = true;
    // Refreshes the badge in place, without a rebuild. With the VIP coins taken the count goes
    // from 2 to 1; with the login reward taken too, the badge is hidden but stays in the tree.
    lobby()->updateRoomAndMycoin();
    EXPECT_EQ(count(), "1");
    record().day_task_login = 1;
    lobby()->updateRoomAndMycoin();
    EXPECT_FALSE(badge()->isVisible());
}

TEST_F(LobbyHub, CoinThresholdText) {
    // From 10000 on the rest is dropped and not rounded: 123456789 / 10000 gives 12345W. The last
    // case is the top of the unsigned range, which a signed amount could not hold.
    const struct {
        unsigned coins;
        const char* text;
    } cases[] = {{0, "金币:0以上"},           {9999, "金币:9999以上"},       {10000, "金币:1W以上"},
                 {123456789, "金币:12345W以上"}, {4294967295u, "金币:429496W以上"}};
    for (const auto& c : cases) EXPECT_EQ(Util::a2u(MainFaceNew::formatTheCoin(c.coins)), c.text) << c.coins;
}

TEST_F(LobbyHub, SpriteRectanglesAroundAndFromThePosition) {
    engine::Node* node = engine::Node::create();
    node->setContentSize(engine::Size(40, 20));
    node->setPosition(100, 50);
    // Around the position, the corner is 100 - 40 / 2 = 80 and 50 - 20 / 2 = 40. The other
    // function takes the position itself as the corner.
    EXPECT_EQ(MainFaceNew::getSpriteRect(node), engine::Rect(80, 40, 40, 20));
    EXPECT_EQ(MainFaceNew::getSpriteRectPointZero(node), engine::Rect(100, 50, 40, 20));
}

// The light behind the picture turns 90 degrees a second, for ever.
TEST_F(LobbyHub, FrontLightTurns) {
    // The vector is an offset from the picture's centre, not a position in it. The light becomes a
    // child with a negative z order, which draws it behind its parent.
    engine::Sprite* pressed = MainFaceNew::addfrontGroundLight("mainfaceNew/cz.png", engine::Vec2(3, -2), 1.5f);
    ASSERT_NE(pressed, nullptr);
    lobby()->addChild(pressed);
    ASSERT_EQ(pressed->getChildrenCount(), 1u);
    engine::Node* light = pressed->getChildren().front();
    EXPECT_EQ(light->describe(), "mainfaceNew/light.png");
    EXPECT_FLOAT_EQ(light->getScale(), 1.5f);
    EXPECT_EQ(light->getPosition(), engine::Vec2(pressed->getContentSize().width / 2 + 3, pressed->getContentSize().height / 2 - 2));
    EXPECT_LT(light->getZOrder(), 0);
    harness.advanceSeconds(1);
    EXPECT_NEAR(light->getRotation(), 90, 3);
    harness.advanceSeconds(4);
    // After 5 s the light has turned 450 degrees, which is 90 again after one full turn. The check
    // above 400 shows that the angle keeps growing instead of starting over.
    EXPECT_NEAR(std::fmod(light->getRotation(), 360.0f), 90, 6);
    EXPECT_GT(light->getRotation(), 400);
}

TEST_F(LobbyHub, RoomCellShowsTheMinimumAndTheStake) {
    engine::Sprite* cell = MainFaceNew::createCellDetail("mainSub/bsc_14.png", 3000, 30);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->describe(), "mainSub/bsc_14.png");
    std::vector<std::string> texts;
    for (engine::Node* child : cell->getChildren()) {
        auto* label = dynamic_cast<engine::LabelTTF*>(child);
        // Every child of the cell must be a label; the texts are gathered in child order, so the
        // comparison at the end also fixes their number and order.
        ASSERT_NE(label, nullptr);
        texts.push_back(label->getString());
        EXPECT_EQ(label->getFontSize(), 30);
        EXPECT_EQ(label->getColor(), (engine::Color3B{13, 87, 148}));
        // Only the width is checked: a text wider than the cell would stick out at the left or the
        // right.
        const engine::Rect box = label->boundingBox();
        EXPECT_TRUE(box.getMinX() >= 0 && box.getMaxX() <= cell->getContentSize().width) << label->getString();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"3000金币准入", "30底注"}));
}

}  // namespace
