/*
 * Tests the hand-over from the lobby to the Java activity and exchange pages, and the way back. A
 * tap on a lobby button leads to one Java call whose query text is built from the player's record.
 * When the page closes, the client asks the server for the balances, and the answer is written to
 * the record, the horn count and the coin label.
 */
#include "LobbyFixture.h"

#include "core/JavaCallbacks.h"
#include "core/gameData.h"
#include "engine/SettingsStore.h"
#include "lobby/ActivityHandOver.h"
#include "ted.pb.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

class ActivityHandOverFlow : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // checked here before lobby() is used.
        if (HasFatalFailure()) return;
        // The press depends on the popup being there, because back in a lobby without popups opens
        // the exit prompt.
        if (lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
        // These three values are the ones kQuery spells out, so the two must be changed together.
        record().vip_level = 2;
        record().charge_num = 4;
        record().continue_play_days = 5;
    }
    std::filesystem::path screenshot() const { return harness.writableDir() / "scrshot.jpg"; }
    std::vector<platform::JavaCall> handOvers() { return harness.host().callsTo("startActivitysAndExchange"); }
    // %22 is the URL form of a double quote: level and days are sent as quoted text although the
    // record keeps them as numbers.
    static constexpr const char* kQuery =
        "user_id=4711&charge_num=4&api={%22vip_level%22:%222%22,%22continue_play_days%22:%225%22";
};

TEST_F(ActivityHandOverFlow, QueryText) {
    const struct {
        int user;
        unsigned vouchers;
        unsigned vip;
        int days;
        const char* query;
    } cases[] = {{123, 4, 2, 5, "user_id=123&charge_num=4&api={%22vip_level%22:%222%22,%22continue_play_days%22:%225%22"},
                 {123, 4, 0, 5, "user_id=123&charge_num=4&api={%22vip_level%22:%220%22,%22continue_play_days%22:%225%22"}};
    // The two cases differ in the VIP level alone; a level of 0 must be written as 0 and not left
    // out.
    for (const auto& c : cases) {
        record().user_id = c.user;
        record().charge_num = c.vouchers;
        record().vip_level = c.vip;
        record().continue_play_days = c.days;
        EXPECT_EQ(MainFaceNew::activitysURLInfo(_ACTIVITYS_INFO()), c.query);
    }
}

TEST_F(ActivityHandOverFlow, ActivityPageTakesAScreenshotThenOneHandOverPerSecond) {
    // Starts as true so that the activity page can be seen to clear it.
    NetDataManagement::shareDateMange()->activityNoticeChanged = true;
    ASSERT_TRUE(tap("mainfaceNew/hd.png"));
    EXPECT_TRUE(std::filesystem::exists(screenshot()));
    ASSERT_EQ(handOvers().size(), 1u);
    // The signature stands for a string and two ints with no return value. After the query the
    // activity page passes 1 and 0, the exchange page 2 and 1.
    EXPECT_EQ(handOvers()[0].signature, "(Ljava/lang/String;II)V");
    EXPECT_EQ(handOvers()[0].args, (platform::JavaArgs{std::string(kQuery), 1, 0}));
    // The key is the user id as text. The default is false, so a setting that was never written
    // fails the check.
    EXPECT_TRUE(engine::SettingsStore::getInstance()->getBoolForKey("4711", false));
    EXPECT_FALSE(NetDataManagement::shareDateMange()->activityNoticeChanged);
    EXPECT_TRUE(gameData::sharedGameData()->isInTwoPage);

    // This tap still lands on the button, but it comes within a second of the first and must not
    // add a call. After 1.1 seconds the next one does.
    ASSERT_TRUE(tap("mainfaceNew/hd.png"));
    EXPECT_EQ(handOvers().size(), 1u);
    harness.advanceSeconds(1.1);
    ASSERT_TRUE(tap("mainfaceNew/hd.png"));
    EXPECT_EQ(handOvers().size(), 2u);
}

TEST_F(ActivityHandOverFlow, ExchangePageWithoutScreenshotOrActivityFlag) {
    NetDataManagement::shareDateMange()->activityNoticeChanged = true;
    ASSERT_TRUE(tap("mainfaceNew/dh.png"));
    EXPECT_FALSE(std::filesystem::exists(screenshot()));
    ASSERT_EQ(handOvers().size(), 1u);
    EXPECT_EQ(handOvers()[0].args, (platform::JavaArgs{std::string(kQuery), 2, 1}));
    EXPECT_FALSE(engine::SettingsStore::getInstance()->getBoolForKey("4711", false));
    // The flag was set to true above, so this shows that the exchange page leaves it alone.
    EXPECT_TRUE(NetDataManagement::shareDateMange()->activityNoticeChanged);
}

TEST_F(ActivityHandOverFlow, PageClosedAsksForTheBalancesAndTheAnswerWritesThem) {
    JavaCallbacks::activityPageClosed();
    EXPECT_TRUE(server.framesWithSub(830).empty());  // posted to the main thread first
    harness.advanceSeconds(0.2);
    const auto request = sent<Req_EXCHANGE_ACTIVITY_BACK>(830);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->userid(), 4711);
    EXPECT_EQ(server.framesWithSub(830).back().main, 100);

    Ans_EXCHANGE_ACTIVITY_BACK balances;
    // The amounts all differ, so a swapped field would show. The loadspeaker value goes to two
    // places, goods6 and hornCount, and cheat_days becomes noad_num.
    balances.set_coinnum(123456);
    balances.set_chargenum(9);
    balances.set_ingot(33);
    balances.set_loadspeaker(7);
    balances.set_cheat_days(12);
    ASSERT_TRUE(answer(830, balances));
    EXPECT_EQ(record().coin, 123456);
    EXPECT_EQ(record().charge_num, 9u);
    EXPECT_EQ(record().ingot, 33);
    EXPECT_EQ(record().goods6, 7);
    EXPECT_EQ(NetDataManagement::shareDateMange()->hornCount, 7);
    EXPECT_EQ(record().noad_num, 12u);
    EXPECT_EQ(coinLabel(), "123456");
}

}  // namespace
