#include "LobbyFixture.h"

#include "core/Util.h"
#include "engine/AudioEngine.h"
#include "lobby/NetLogonTip.h"
#include "widgets/CoinDropAnimation.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using LobbyHub = LobbyFixture;

std::size_t musicStarts() {
    const auto& calls = engine::AudioEngine::getInstance()->calls();
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(), [](const engine::AudioCall& call) { return call.name == "playBackgroundMusic"; }));
}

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

    const std::size_t started = musicStarts();
    MainFaceNew* second = rebuildLobby();
    ASSERT_NE(second, nullptr);
    harness.advanceSeconds(1);
    EXPECT_EQ(second->getChildByTag(MainFaceNew::kLoginTipsPopupTag), nullptr);
    EXPECT_EQ(musicStarts(), started);
}

TEST_F(LobbyHub, TipsOpenOnTheNoticeOnceTheRewardIsTaken) {
    record().day_task_login = 1;
    NetDataManagement::shareDateMange()->loginTipShown = false;
    MainFaceNew* hub = rebuildLobby();
    harness.advanceSeconds(0.5);
    auto* tips = dynamic_cast<NetLogonTip*>(hub->getChildByTag(MainFaceNew::kLoginTipsPopupTag));
    ASSERT_NE(tips, nullptr);
    EXPECT_EQ(tips->currentTab, NetLogonTip::DayNotice);
}

TEST_F(LobbyHub, NameIsCutToSixCharacters) {
    const struct {
        const char* name;
        const char* shown;
    } cases[] = {{"abcdef", "abcdef"}, {"abcdefg", "abcdef..."}, {"一二三四五六", "一二三四五六"}, {"一二三四五六七", "一二三四五六..."}};
    for (const auto& c : cases) {
        std::snprintf(record().user_name, sizeof record().user_name, "%s", c.name);
        EXPECT_EQ(Util::a2u(MainFaceNew::shownName()), c.shown) << c.name;
    }
    rebuildLobby();
    EXPECT_NE(find("一二三四五六..."), nullptr);
}

TEST_F(LobbyHub, CoinLabelAndVipBadgeFollowTheRecord) {
    const struct {
        int coins;
        const char* shown;
    } cases[] = {{9999999, "9999999"}, {10000000, "1000W"}};
    for (const auto& c : cases) {
        record().coin = c.coins;
        rebuildLobby();
        EXPECT_EQ(coinLabel(), c.shown);
    }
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
    lobby()->updateRoomAndMycoin();
    EXPECT_EQ(count(), "1");
    record().day_task_login = 1;
    lobby()->updateRoomAndMycoin();
    EXPECT_FALSE(badge()->isVisible());
}

}  // namespace
