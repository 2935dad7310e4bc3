/*
 * Drives quick start, the room page and the lobby's own room entry with chosen coin counts and
 * checks which room is entered, or which tip or purchase offer appears instead. Most tests change
 * the login record, put a lobby or room page back on stage, trigger one entry and run a frame
 * before looking. Entering shows as a new room_id together with a Loading layer. Coins above a
 * room's range lead to a tip whose sure goes on to quick seating, and coins below it lead to the
 * quick-buy popup, whose continuation tries the next room. The room ranges and the recharge hub's
 * entry type are shared state, so tests set them before each use.
 */
#include "LobbyFixture.h"

#include "core/Util.h"
#include "core/gameData.h"
#include "lobby/MainFaceNormal.h"
#include "shop/ChargeFirst.h"
#include "shop/QuickBuyLayer.h"
#include "shop/ShoppingFeelogic.h"
#include "table/Loading.h"
#include "widgets/Alert.h"
#include "platform/Analytics.h"
#include "ted.pb.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>


namespace {

// Rooms of the fixture's login: minimum room * 1000, maximum room * 1000 + 999, stake 10 * (room + 1).
class RoomEntry : public LobbyFixture {
protected:
    // Null until a room has been entered, so tests use it as the sign that entry went through.
    Loading* loading() const { return sceneLayerOf<Loading>(); }
    // A new room page on stage, alone in its scene.
    MainFaceNormal* showRoomPage() {
        engine::Scene* scene = engine::Scene::create();
        MainFaceNormal* page = MainFaceNormal::create();
        scene->addChild(page, 0, MainFaceNormal::kTag);
        engine::Director::getInstance()->replaceScene(scene);
        // Taps and searches work on the running scene, so a frame is run after the replacement
        // before the page is handed out.
        harness.advanceFrames(1);
        return page;
    }
};

TEST_F(RoomEntry, QuickStartSeatsInTheRoomOfTheCoins) {
    closeTips();
    ASSERT_TRUE(tap("mainfaceNew/ksks.png"));
    harness.advanceFrames(2);
    ASSERT_NE(loading(), nullptr) << harness.dump();
    const auto seat = sitDown();
    ASSERT_TRUE(seat);
    EXPECT_EQ(seat->room_id(), ROOM_RICH);
    EXPECT_EQ(server.framesWithSub(519).back().main, 102);
    // The stake of room 4 is 10 * (4 + 1) = 50, which ties the seat to the same room on the client
    // side.
    EXPECT_EQ(gameData::sharedGameData()->roomBaseStake, 50);
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
}

TEST_F(RoomEntry, QuickSeatingTakesTheLowestRoomWhoseRangeHoldsTheCoins) {
    const struct {
        unsigned coins;
        int room;  // -1: nothing happens
        // Raising room 0's maximum to 1500 makes rooms 0 and 1 overlap from 1000 to 1500. With
        // 1500 coins both ranges fit and room 0 wins; with 1501 only room 1 is left.
        int overlapMax0;
    } cases[] = {{0, 0, 999},       {999, 0, 999},     {1000, 1, 999},       {1999, 1, 999},  {3999, 3, 999},
                 {4000, 4, 999},    {4000000000u, 4, 999}, {1500, 0, 1500},  {1501, 1, 1500}};
    for (const auto& c : cases) {
        record().max_inroom_coin[0] = c.overlapMax0;
        // The previous case left the Loading scene on stage. Without a new lobby, the loading()
        // check below could pass on that old layer.
        rebuildLobby();
        gameData::sharedGameData()->room_id = -1;
        MainFaceNew::gotoGameRoomMatch(c.coins);
        harness.advanceFrames(1);
        EXPECT_EQ(gameData::sharedGameData()->room_id, c.room) << c.coins;
        EXPECT_NE(loading(), nullptr) << c.coins;
    }
    // 50 coins lie below the minimum of each room, so no seat is chosen: room_id keeps its -1 and
    // the lobby stays on stage.
    record().min_inroom_coin[0] = 100;
    record().min_inroom_coin[4] = 5000;
    rebuildLobby();
    gameData::sharedGameData()->room_id = -1;
    MainFaceNew::gotoGameRoomMatch(50);
    harness.advanceFrames(1);
    EXPECT_EQ(gameData::sharedGameData()->room_id, -1);
    EXPECT_NE(lobby(), nullptr);
}

TEST_F(RoomEntry, QuickStartShortOfCoinsOffersSmsOrTheRechargeHub) {
    closeTips();
    // The login's coins fit room 4, as the first test shows, yet raising room 0's minimum alone
    // brings the alert. Quick start therefore judges the shortage by room 0 before it matches any
    // range.
    record().min_inroom_coin[0] = 10000;
    harness.host().setAnswer("IsHasFeeChanel", "600");
    ASSERT_TRUE(tap("mainfaceNew/ksks.png"));
    ASSERT_NE(lobby()->getChildByTag(MainFaceNew::kNoCoinsAlertTag), nullptr);
    EXPECT_EQ(alertText(lobby()), "金币不足，是否充值");
    ASSERT_TRUE(tap("确定"));
    auto payments = harness.host().callsTo("FeeTypeHuafei");
    ASSERT_EQ(payments.size(), 1u);
    EXPECT_EQ(payments[0].args, (platform::JavaArgs{std::string("010"), 6, 4711}));
    EXPECT_EQ(ShoppingFeelogic::GetFeeObject()->goods_id, "010");

    // With "NULL" as the channel answer, the first alert's sure leads to a second alert, and only
    // that one's button goes to the recharge hub.
    harness.host().setAnswer("IsHasFeeChanel", "NULL");
    // Starting from 5 makes the 0 checked below proof that this path wrote the entry type.
    ChargeFirst::setEntryType(5);
    ASSERT_TRUE(tap("mainfaceNew/ksks.png"));
    ASSERT_TRUE(tap("确定"));
    ASSERT_NE(lobby()->getChildByTag(MainFaceNew::kNoChannelAlertTag), nullptr);
    EXPECT_EQ(alertText(lobby()), "没有短信通道，请选择其他方式充值!");
    ASSERT_TRUE(tap("进入充值"));
    harness.advanceFrames(2);
    EXPECT_NE(sceneLayerOf<ChargeFirst>(), nullptr);
    EXPECT_EQ(ChargeFirst::entryType(), 0);
    // Still the one payment from the first half: the round without a channel must not ask the host
    // to pay.
    EXPECT_EQ(harness.host().callsTo("FeeTypeHuafei").size(), 1u);
}

TEST_F(RoomEntry, TooRichTextByTheHighestRangeExceeded) {
    const struct {
        unsigned coins;
        // The tip starts one coin above a maximum: 999 is still within room 0, and 1000 exceeds
        // it. 2000 exceeds the maxima of rooms 0 and 1, and the text of the higher one is used.
        const char* text;
    } cases[] = {{999, ""},
                 {1000, "逆袭成功，去初级场Happy吧！"},
                 {2000, "逆袭成功，去中级场Happy吧！"},
                 {3000, "逆袭成功，去高级场Happy吧！"},
                 {4000, "您现在一身土豪打扮，还在这里欺负小伙伴们，有点羞人了吧"}};
    for (const auto& c : cases) EXPECT_EQ(Util::a2u(MainFaceNew::matchTip(c.coins)), c.text) << c.coins;
}

// Minimum and maximum enter, one coin more shows the tip (rooms 0-3); room 4 never tips.
TEST_F(RoomEntry, RoomEntryBoundariesOnTheRoomPage) {
    const struct {
        int room;
        int coins;
        int alertTag;  // 0: the room is entered
        int zOrder;
    } cases[] = {{0, 0, 0, 0},      {0, 999, 0, 0},     {0, 1000, 26, 103}, {1, 1999, 0, 0}, {1, 2000, 8, 500},
                 {2, 3000, 9, 103}, {3, 4000, 10, 500}, {4, 4000, 0, 0},    {4, 2000000000, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room * 100000 + c.coins);
        record().coin = c.coins;
        MainFaceNormal* page = showRoomPage();
        // Reset in each round, so a room number left by the previous case cannot satisfy the
        // check.
        gameData::sharedGameData()->room_id = -1;
        page->gameNoMoneyBack(c.room);
        harness.advanceFrames(1);
        if (c.alertTag == 0) {
            EXPECT_EQ(gameData::sharedGameData()->room_id, c.room);
            EXPECT_NE(loading(), nullptr);
            continue;
        }
        engine::Node* alert = page->getChildByTag(c.alertTag);
        ASSERT_NE(alert, nullptr);
        EXPECT_EQ(alert->getZOrder(), c.zOrder);
        // The text depends on the coins alone, not on the room that was tried, so it must equal
        // what matchTip gives for the same count.
        EXPECT_EQ(alertText(page), Util::a2u(MainFaceNew::matchTip(static_cast<unsigned>(c.coins))));
        ASSERT_TRUE(tap("确定"));  // the tip's sure seats by quick seating
        harness.advanceFrames(1);
        EXPECT_NE(loading(), nullptr);
    }
}

// Kind k is priced against the minimum of room k + 1. A shortfall up to 20,000 gives pack 0 for
// kinds 1 to 3. Beyond that, kind 1 jumps straight to pack 2, kind 2 has pack 1 up to 60,000 and
// then 2, and kind 3 adds pack 3 above 100,000. Kind 0 stays at pack 0 even when 500,000 short.
TEST_F(RoomEntry, PackByShortfall) {
    const struct {
        int kind;
        unsigned shortfall;
        int pack;
    } cases[] = {{0, 500000, 0},    {1, 20000, 0},  {1, 20001, 2},  {1, 60000, 2},  {1, 100001, 2}, {2, 20000, 0},
                 {2, 20001, 1},     {2, 60000, 1},  {2, 60001, 2},  {2, 100001, 2}, {3, 20000, 0},  {3, 20001, 1},
                 {3, 60000, 1},     {3, 100000, 2}, {3, 100001, 3}};
    for (const auto& c : cases) {
        // With the minimum fixed at 500,000, the coins passed are that minus the shortfall: 20,001
        // short means 479,999 coins.
        record().min_inroom_coin[c.kind + 1] = 500000;
        EXPECT_EQ(MainFaceNew::quickBuyPack(c.kind, 500000 - c.shortfall), c.pack) << c.kind << " " << c.shortfall;
    }
    // Coins at or above the minimum priced against: no shortfall, the smallest pack.
    for (int kind = 1; kind <= 3; ++kind) {
        EXPECT_EQ(MainFaceNew::quickBuyPack(kind, 500000), 0);
        // The minimums of rooms 1 to 4 are still 500,000 from the loop above. A plain unsigned
        // subtraction would wrap here into a huge shortfall and pick a large pack.
        EXPECT_EQ(MainFaceNew::quickBuyPack(kind, 900000), 0);
    }
}

// The lobby's room 0 is priced against room 2; the room page offers the smallest pack; the
// continuation enters room kind + 1 on the page that opened the popup.
TEST_F(RoomEntry, QuickBuyOfferAndItsContinuation) {
    closeTips();
    record().min_inroom_coin[0] = 30000;
    record().min_inroom_coin[2] = 100000;
    record().max_inroom_coin[2] = 200000;
    record().coin = 10000;  // 90,000 short of room 2
    MainFaceNew::roomEntry(lobby(), lobby(), false, 0);
    auto* popup = dynamic_cast<QuickBuyLayer*>(lobby()->getChildByTag(MainFaceNew::kQuickBuyTag));
    ASSERT_NE(popup, nullptr);
    // 90,000 short at kind 1 gives pack 2. Measured against room 0's own 30,000, the shortfall
    // would be 20,000 and the pack 0, so this value shows which room the price is based on.
    EXPECT_EQ(popup->buyDot(), 2);
    EXPECT_EQ(popup->getZOrder(), 10);
    EXPECT_EQ(Util::a2u(popup->content()), "您的金币不足以进入该房间，");
    MainFaceNew::roomEntry(lobby(), lobby(), false, 1);  // a second offer while one is open: nothing
    EXPECT_EQ(testsupport::countChildren(lobby(), [](engine::Node* child) { return child->getTag() == MainFaceNew::kQuickBuyTag; }), 1u);
    // Inside room 2's new range of 100,000 to 200,000, so the continuation enters the room. It is
    // called directly here, without a purchase.
    record().coin = 150000;
    popup->continuation()();
    harness.advanceFrames(1);
    EXPECT_EQ(gameData::sharedGameData()->room_id, 2);

    record().coin = 10000;
    MainFaceNormal* page = showRoomPage();
    ChargeFirst::setEntryType(1);
    MainFaceNew::roomEntry(page, page, true, 0);
    popup = dynamic_cast<QuickBuyLayer*>(page->getChildByTag(MainFaceNew::kQuickBuyTag));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->buyDot(), 0);
    EXPECT_EQ(ChargeFirst::entryType(), 1) << "only the room page's room 4 sets the hub's entry type";
    // 1500 lies in room 1's range of 1000 to 1999, while room 0 still asks for 30,000. Reaching
    // room 1 shows that the continuation moves up one room instead of retrying room 0.
    record().coin = 1500;
    popup->continuation()();
    harness.advanceFrames(1);
    EXPECT_EQ(gameData::sharedGameData()->room_id, 1);
}

// Short of coins, only the room page's room 4 sets the recharge hub's entry type to 0 (where
// the hub returns to); every other short entry leaves it.
TEST_F(RoomEntry, OnlyTheRoomPagesRichRoomSetsTheHubsEntryType) {
    closeTips();
    record().coin = 500;  // short of rooms 1-4
    record().ingot = 100;  // the popup shows its offer
    const struct {
        bool roomPage;
        int room;
        int entryType;
    } cases[] = {{true, 4, 0}, {true, 1, 5}, {true, 3, 5}, {false, 4, 5}, {false, 2, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room + (c.roomPage ? 10 : 0));
        engine::Layer* page = c.roomPage ? static_cast<engine::Layer*>(showRoomPage()) : rebuildLobby();
        // Set after the page is up, so a change from 5 can only come from the tap or call below.
        ChargeFirst::setEntryType(5);
        if (c.roomPage) {
            ASSERT_TRUE(tap(std::to_string(c.room * 1000) + "金币准入"));
        } else {
            MainFaceNew::roomEntry(page, lobby(), false, c.room);
        }
        EXPECT_NE(page->getChildByTag(MainFaceNew::kQuickBuyTag), nullptr);
        EXPECT_EQ(ChargeFirst::entryType(), c.entryType);
    }
}

// No alert of the system carries tags 0-3 to the lobby or the room page, but their sure opens
// the quick-buy popup of that pack with no lead text; its continuation enters room tag + 1.
TEST_F(RoomEntry, SureOfAlertTagsZeroToThreeOffersThatPack) {
    closeTips();
    record().ingot = 100;
    for (bool roomPage : {false, true}) {
        for (int tag = 0; tag <= 3; ++tag) {
            SCOPED_TRACE(tag + (roomPage ? 10 : 0));
            record().coin = 500;
            // The same object is needed twice, as the layer that holds the alert and as the
            // delegate that gets its answer. Both pointers are taken from the concrete page type.
            engine::Layer* page = nullptr;
            ALertCustomNewDelegate* delegate = nullptr;
            if (roomPage) {
                MainFaceNormal* roomPageLayer = showRoomPage();
                page = roomPageLayer;
                delegate = roomPageLayer;
            } else {
                page = rebuildLobby();
                delegate = lobby();
            }
            Alert* alert = Alert::createMessage("x", tag, delegate);
            ASSERT_NE(alert, nullptr);
            page->addChild(alert);
            ASSERT_TRUE(tap("确定"));
            auto* popup = dynamic_cast<QuickBuyLayer*>(page->getChildByTag(MainFaceNew::kQuickBuyTag));
            ASSERT_NE(popup, nullptr) << harness.dump();
            EXPECT_EQ(popup->buyDot(), tag);
            EXPECT_EQ(popup->buyType(), 0);
            EXPECT_EQ(popup->content(), "");
            // Checked before it is called further down, so an offer without a continuation fails
            // here and not in the call.
            ASSERT_TRUE(popup->continuation());
            record().coin = (tag + 1) * 1000;  // the minimum of room tag + 1
            gameData::sharedGameData()->room_id = -1;
            popup->continuation()();
            harness.advanceFrames(1);
            EXPECT_EQ(gameData::sharedGameData()->room_id, tag + 1);
            EXPECT_NE(loading(), nullptr);
        }
    }
}

// The room quick seating would choose for the own coins, 0 when none fits.
TEST_F(RoomEntry, RoomTheCoinsWouldSeatIn) {
    const struct {
        int coins;
        int minimum0;
        int room;
    } cases[] = {{500, 0, 0}, {1500, 0, 1}, {3999, 0, 3}, {4000, 0, 4}, {2000000000, 0, 4}, {50, 100, 0}, {150, 100, 0}};
    for (const auto& c : cases) {
        record().coin = c.coins;
        record().min_inroom_coin[0] = c.minimum0;
        EXPECT_EQ(MainFaceNew::getMyCanInRoomt(), c.room) << c.coins;
    }
}

// The lobby's own entry by room number: its kinds and events, nothing for room 5; by its
// second name too, which leaves the recharge hub's entry type alone.
TEST_F(RoomEntry, LobbyEntryByRoomNumber) {
    closeTips();
    record().ingot = 100;
    const struct {
        int room;
        int coins;
        const char* event;  // null: no event
        int pack;           // -1: the room is entered
    } cases[] = {{2, 2500, "gotoPtc", -1}, {4, 9000, nullptr, -1}, {0, 10000, nullptr, 2}, {3, 100, nullptr, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        record().min_inroom_coin[0] = c.room == 0 ? 30000 : 0;
        record().min_inroom_coin[2] = c.room == 0 ? 100000 : 2000;
        record().max_inroom_coin[2] = c.room == 0 ? 200000 : 2999;
        record().min_inroom_coin[3] = c.room == 3 ? 60100 : 3000;  // 60,000 short: pack 1
        record().coin = c.coins;
        MainFaceNew* page = rebuildLobby();
        // Analytics keeps the records of earlier cases and of the lobby just rebuilt. Counting
        // them first lets the test cut them off and look only at what goDetailRoom sent.
        const std::size_t earlier = platform::Analytics::recordsOf(platform::Analytics::Kind::Event).size();
        gameData::sharedGameData()->room_id = -1;
        page->goDetailRoom(c.room);
        harness.advanceFrames(1);
        auto events = platform::Analytics::recordsOf(platform::Analytics::Kind::Event);
        events.erase(events.begin(), events.begin() + static_cast<std::ptrdiff_t>(earlier));
        if (c.pack >= 0) {
            auto* popup = dynamic_cast<QuickBuyLayer*>(page->getChildByTag(MainFaceNew::kQuickBuyTag));
            ASSERT_NE(popup, nullptr);
            EXPECT_EQ(popup->buyDot(), c.pack);
            EXPECT_EQ(gameData::sharedGameData()->room_id, -1);
            continue;
        }
        EXPECT_EQ(gameData::sharedGameData()->room_id, c.room);
        EXPECT_NE(loading(), nullptr);
        // A null event name matches no record, so sent stays false for rooms that report nothing.
        const bool sent = std::any_of(events.begin(), events.end(), [&](const auto& r) { return c.event && r.name == c.event; });
        EXPECT_EQ(sent, c.event != nullptr);
        EXPECT_TRUE(std::none_of(events.begin(), events.end(), [](const auto& r) { return r.name == "gotoFhc"; }));
    }

    MainFaceNew* page = rebuildLobby();
    gameData::sharedGameData()->room_id = -1;
    // Room numbers end at 4. For 5 the call must leave the same lobby object on stage, with no
    // popup and no change to room_id.
    page->goDetailRoom(5);
    harness.advanceFrames(1);
    EXPECT_EQ(gameData::sharedGameData()->room_id, -1);
    EXPECT_EQ(lobby(), page);
    EXPECT_EQ(page->getChildByTag(MainFaceNew::kQuickBuyTag), nullptr);

    record().coin = 1500;
    ChargeFirst::setEntryType(5);
    // This second name takes the same room number and enters by the same coin ranges; 1500 fits
    // room 1.
    page->gameNoMoneyBack(1);
    harness.advanceFrames(1);
    EXPECT_EQ(gameData::sharedGameData()->room_id, 1);
    EXPECT_EQ(ChargeFirst::entryType(), 5);
}

}  // namespace
