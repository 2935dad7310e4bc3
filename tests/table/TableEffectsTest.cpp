/*
 * Pushes hand-built server answers into a running table and checks what they do to the seats, the
 * login record and the nodes on screen. Static builders turn plain numbers into frames, push()
 * delivers them, and the tests then advance frames or seconds until animations, timers and popups
 * have reached the state to be checked. Coins, gift prices and task states sit in the shared login
 * record as well as on the seats, so several tests compare both. Setup order matters: some record
 * fields are filled before the table is entered, while seat values can be set only once somebody
 * sits there. Three plain tests check static choosers without a table.
 */
#include "core/NetDataManagement.h"
#include "core/Util.h"
#include "engine/AudioEngine.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "shop/QuickBuyLayer.h"
#include "support/NodeSearch.h"
#include "support/TableFixture.h"
#include "table/Bankruptcy.h"
#include "table/GameInTask.h"
#include "table/GameOverLayer.h"
#include "table/GameRunning.h"
#include "table/NoAd.h"
#include "widgets/Alert.h"
#include "widgets/CoinDropAnimation.h"


using testsupport::FakeGameServer;
using testsupport::TableFixture;
using testsupport::findNode;
using testsupport::withText;

namespace {

// Sixteen cards. The card counter test depends on the exact mix: two fives, two aces, one 2 and no
// king, so a change here moves its expected numbers.
const char* const kOwnHand = "3 4 5 5 6 7 8 8 9 9 10 J Q A A 2";

// Hands out a reference into the shared login data, not a copy. A test writes through it to set
// prices, task states or limits, and reads back through it what an answer has booked.
_LOGININ_INFO& record() { return NetDataManagement::shareDateMange()->loginRecord.body; }

}  // namespace

// The builders return finished frames, so a test can push several in one call or leave one out.
// They take plain integers and cast them to the protocol enums, which lets a test send refusals
// and kinds the table does not handle.
class TableEffectsTest : public TableFixture {
protected:
    // The three lists run in parallel: entry i of each belongs to the same seat. The shown amount
    // and the paid amount travel separately, so a test can make them differ and see which one ends
    // up on the seat.
    static std::string bombFrame(std::initializer_list<int> views, std::initializer_list<int> shown,
                                 std::initializer_list<int> paid) {
        Ans_S_PDK_PLAYBOMB answer;
        for (int view : views) answer.add_view_id(static_cast<unsigned>(view));
        for (int value : shown) answer.add_get_coin(value);
        for (int value : paid) answer.add_actual_get_coin(value);
        return FakeGameServer::messageFrame(507, 103, answer);
    }
    // countDown holds the seconds already counted, not those left: with steps at 300 and 600, a
    // value of 310 leaves 290. The last two arguments default to a reward of type 1 and 500 coins.
    static std::string timeCoinFrame(unsigned countDown, bool allow, bool finished, unsigned type = 1, unsigned count = 500) {
        Ans_S_PDK_TIME_COIN answer;
        answer.set_type(type);
        answer.set_count(count);
        answer.set_count_down(countDown);
        answer.set_isallow(allow);
        answer.set_is_finish(finished);
        return FakeGameServer::messageFrame(514, 103, answer);
    }
    // The task is given by its protocol id, for example 13, while the login record keeps its state
    // at id - 8, here index 5. Result 0 means the claim succeeded.
    static std::string taskFrame(int result, int task, unsigned coin, unsigned vouchers = 0) {
        Ans_S_PDK_CLIENT_TASK_GET answer;
        answer.set_task_result(static_cast<E_QZ_ERROR_CODE>(result));
        answer.set_task_id(static_cast<E_QZ_TASK>(task));
        answer.set_coin(coin);
        answer.set_cp(vouchers);
        answer.set_speaker(0);
        return FakeGameServer::messageFrame(525, 100, answer);
    }
    static std::string giftFrame(int result, int from, int to, int gift) {
        Ans_S_HOME_SERVER_SEND_GIFT answer;
        answer.set_result(static_cast<E_QZ_ERROR_CODE>(result));
        answer.set_user_id(static_cast<unsigned>(from));
        answer.set_other_user_id(static_cast<unsigned>(to));
        answer.set_gift_type(static_cast<QZ_GIFT_TYPE>(gift));
        answer.set_user_name("a");
        answer.set_other_user_name("b");
        answer.set_coins(0);
        return FakeGameServer::messageFrame(803, 103, answer);
    }
    // count is the number of this relief and max the number allowed per day; the notice shows the
    // difference, so 1 of 3 leaves 2.
    static std::string reliefFrame(unsigned count, unsigned max, unsigned coin) {
        Ans_S_PDK_GOBROKE answer;
        answer.set_countnum(count);
        answer.set_countnummax(max);
        answer.set_coin(coin);
        return FakeGameServer::messageFrame(515, 103, answer);
    }
    static std::string counterFrame(int days) {
        Ans_S_PDK_NOAD answer;
        answer.set_day_num(days);
        return FakeGameServer::messageFrame(509, 100, answer);
    }

    // The countdown text is the child with tag 34. A null box, a missing child or a child of
    // another type gives null, so callers check the box itself before they use the result.
    static engine::LabelAtlas* countdownLabel(engine::Node* box) {
        return box ? dynamic_cast<engine::LabelAtlas*>(box->getChildByTag(34)) : nullptr;
    }
    // Returns null if the press opened no panel, so callers assert on the result. The pointer is
    // good only while the panel stays open: a claim or a touch outside removes it, and a test that
    // goes on must open a new one.
    GameInTask* openTasks() {
        table()->pressButton(GameRunning::kTaskButton);
        return onTable<GameInTask>();
    }
    // The coin shower ends by itself; the alert it leaves on the table.
    std::string alertAfterShower() {
        // An EXPECT is used because the ASSERT macros return without a value and so do not compile
        // in a function that returns a string. If the shower outlasts 200 frames the failure is
        // recorded and the alert is read anyway.
        EXPECT_TRUE(framesUntil([this] { return onTable<CoinDropAnimation>() == nullptr; }, 200));
        return alertText(table());
    }
};

// Another seat's bomb: banner, shake back to the start, the two sounds; the bomb payments book
// the paid amounts and float the shown ones.
TEST_F(TableEffectsTest, ABombOfAnotherSeatAndItsPayments) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 1);
    // The deal may have played sounds of its own. Clearing the log here makes the counts of
    // exactly one below belong to the bomb.
    engine::AudioEngine::getInstance()->clearCalls();
    const engine::Vec2 start = table()->getPosition();
    push({playFrame({1, cards::hand("K K K K"), 12, 1, 0, 1, {}})});
    EXPECT_NE(withText(table(), "Effects/bomb/bomb_1.png"), nullptr);
    EXPECT_EQ(effectsPlayed("zadan.ogg"), 1u);
    EXPECT_EQ(effectsPlayed("public/bomb.ogg"), 1u);
    // A shaking table can pass through its start position, so a single sample could miss the
    // movement. Up to six successive frames are looked at, and the loop ends at the first one that
    // differs.
    harness.advanceSeconds(0.3);
    bool moved = false;
    for (int i = 0; i < 6 && !moved; ++i) {
        moved = table()->getPosition() != start;
        harness.advanceFrames(1);
    }
    EXPECT_TRUE(moved) << "the table shakes";
    harness.advanceSeconds(1.5);
    EXPECT_EQ(table()->getPosition(), start) << "and ends where it started";
    EXPECT_EQ(withText(table(), "Effects/bomb/bomb_1.png"), nullptr) << "the banner removes itself";

    const int ownCoins = own()->coins;
    const int rightCoins = seatAt(1)->coins;
    // Seat 1 is shown 200 but paid 180, the own seat is shown -100 but pays 90, and seat 2 is
    // shown 0 but pays 90. Since the two amounts differ for each seat, booking the shown one would
    // fail the checks below.
    push({bombFrame({1, 0, 2}, {200, -100, 0}, {180, -90, -90})});
    EXPECT_EQ(seatAt(1)->coins, rightCoins + 180) << "the booked amount, not the shown one";
    EXPECT_EQ(own()->coins, ownCoins - 90);
    // The floating amount is recognised as a number label with exactly one child, its sign image.
    // Searching by type alone could return another number label under the same seat node.
    auto* rightLabel = dynamic_cast<engine::LabelAtlas*>(
        findNode(seatAt(1)->seatNode, [](engine::Node* n) { return dynamic_cast<engine::LabelAtlas*>(n) && n->getChildrenCount() == 1; }));
    ASSERT_NE(rightLabel, nullptr);
    EXPECT_EQ(rightLabel->getString(), "200");
    EXPECT_EQ(rightLabel->getAnchorPoint(), engine::Vec2(1, 0.5f)) << "the right seat's label ends left of its head";
    EXPECT_EQ(rightLabel->getChildren().front()->describe(), "gameOver/jia.png");
    // Shown 0 uses the minus images and still floats up.
    auto* zero = dynamic_cast<engine::LabelAtlas*>(
        findNode(seatAt(2)->seatNode, [](engine::Node* n) { return dynamic_cast<engine::LabelAtlas*>(n) && n->getChildrenCount() == 1; }));
    ASSERT_NE(zero, nullptr);
    EXPECT_EQ(zero->getChildren().front()->describe(), "gameOver/jian.png");
    const float y = zero->getPositionY();
    harness.advanceSeconds(1);
    EXPECT_GT(zero->getPositionY(), y);
}

// Which voices a play plays, by hand type.
TEST_F(TableEffectsTest, PlayVoices) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 1);
    // rest is the number of cards the seat still holds after the play. It is sent with the frame
    // and does not follow from the previous case, so the last row can jump straight to 1.
    struct Case {
        const char* cards;
        unsigned rest;
        std::vector<std::string> files;
    };
    const Case cases[] = {
        {"3", 15, {"sound/woman/single/3.ogg", "sound/public/playCard.ogg"}},
        {"A A", 14, {"sound/woman/dui/1414.ogg", "sound/public/playCard.ogg"}},
        {"K K K", 13, {"sound/public/playCard.ogg"}},
        {"K K K 3", 12, {"sound/public/playCard.ogg"}},
        {"6 6 7 7", 12, {"sound/woman/teshu/liandui.ogg", "sound/public/liandui.ogg", "sound/public/playCard.ogg"}},
        {"J", 1, {}},  // the last but one card: silent
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cards);
        engine::AudioEngine::getInstance()->clearCalls();
        push({playFrame({1, cards::hand(c.cards), c.rest, 1, 0, 1, {}})});
        std::vector<std::string> played;
        for (const engine::AudioCall& call : engine::AudioEngine::getInstance()->calls()) {
            if (call.name != "playEffect") continue;
            // The first argument is the file path. It is cut at "sound/" so that the expectation
            // does not depend on the resource folder in front, and names with "1alarm" are
            // skipped, so the row with one card left can expect an empty list.
            const std::string& file = call.arguments[0];
            const auto at = file.find("sound/");
            if (at != std::string::npos && file.find("1alarm") == std::string::npos) played.push_back(file.substr(at));
        }
        EXPECT_EQ(played, c.files);
    }
}

TEST_F(TableEffectsTest, GiftPricesAndImages) {
    enterTable();
    // Both pointers lead into the record itself, so the loop below sets live prices. Each row is
    // indexed by gift: egg is 0, kiss 1, car 2 and house 4. The ring has no price and yields 0.
    std::uint32_t* room2 = record().gift_price[kRoom];
    std::uint32_t* room5 = record().gift_price[5];
    for (int i = 0; i < 5; ++i) {
        room2[i] = static_cast<std::uint32_t>(100 + i);
        room5[i] = static_cast<std::uint32_t>(500 + i);
    }
    EXPECT_EQ(GameRunning::getNumWith(QZ_GIFT_TYPE_EGG), 100);
    EXPECT_EQ(GameRunning::getNumWith(QZ_GIFT_TYPE_KISS), 101);
    EXPECT_EQ(GameRunning::getNumWith(QZ_GIFT_TYPE_HOUSE), 104);
    EXPECT_EQ(GameRunning::getNumWith(QZ_GIFT_TYPE_RING), 0);
    // The car stands at index 2, so row 5 gives 502 where the room's own row would give 102. The
    // flag is taken back before the next check, which is about the room number alone.
    game()->inTournament = true;
    EXPECT_EQ(GameRunning::getNumWith(QZ_GIFT_TYPE_CAR), 502) << "room 5's prices in a tournament";
    game()->inTournament = false;
    game()->room_id = 111;
    EXPECT_EQ(GameRunning::getNumWith(QZ_GIFT_TYPE_EGG), 0) << "a room outside the table is no price";
    game()->room_id = kRoom;
    EXPECT_EQ(GameRunning::getGiftName(QZ_GIFT_TYPE_EGG), "shopping/gift_3.png");
    EXPECT_EQ(GameRunning::getGiftName(QZ_GIFT_TYPE_RING), "");
    EXPECT_EQ(table()->getPlayerPoint(999), engine::Vec2()) << "nobody seated: the corner";
}

// The gift answer: the sender pays, the receiver counts, the gift flies; a refusal and a kind
// the seats cannot count change nothing.
TEST_F(TableEffectsTest, GiftAnswers) {
    enterTable();
    record().gift_price[kRoom][2] = 300;  // car
    const int coins = own()->coins;
    // Result 1 is a refusal. The next push is accepted but carries kind 9, which has no counter on
    // a seat; the own coins must stay the same after both.
    push({giftFrame(1, login.userId, kRight, QZ_GIFT_TYPE_CAR)});
    EXPECT_EQ(own()->coins, coins) << "a refused gift is not booked";
    push({giftFrame(0, login.userId, kRight, 9)});
    EXPECT_EQ(own()->coins, coins);
    // The price of 300 is taken from the record, as the frame itself carries 0 coins. It leaves
    // the own seat and the login record alike, and the receiver's car counter goes up by one.
    push({giftFrame(0, login.userId, kRight, QZ_GIFT_TYPE_CAR)});
    EXPECT_EQ(own()->coins, coins - 300);
    EXPECT_EQ(record().coin, coins - 300);
    EXPECT_EQ(seatAt(1)->giftNum[QZ_GIFT_TYPE_CAR], 1);
    engine::Node* ring = withText(table(), "animation/game_u_present_round.png");
    ASSERT_NE(ring, nullptr);
    // The ring image is a child of the box that flies, so the position is read from the parent.
    // That pointer may be used only until the flight ends, since the box is then removed.
    engine::Node* box = ring->getParent();
    harness.advanceSeconds(1.1);
    EXPECT_EQ(box->getPosition(), seatAt(1)->seatNode->getPosition() - engine::Vec2(50, 50));
    harness.advanceSeconds(1.2);
    EXPECT_EQ(withText(table(), "animation/game_u_present_round.png"), nullptr) << "the box goes, the thanks play";

    // The ring's image name is empty, so there is nothing to fly even though the answer itself is
    // a success.
    push({giftFrame(0, kLeft, kRight, QZ_GIFT_TYPE_RING)});
    EXPECT_EQ(withText(table(), "animation/game_u_present_round.png"), nullptr) << "a gift without image does not fly";
}

TEST_F(TableEffectsTest, FriendRequestAnswers) {
    enterTable();
    const struct {
        unsigned result;
        const char* toast;
    } cases[] = {{1, "添加好友失败"}, {2, "对方好友已满"}, {3, "您的好友已满"}, {4, "好友已添加"}, {0, "添加好友成功"}};
    // Result 0 comes last in the list, so the search after the loop runs while its icon is still
    // in flight; 2.2 seconds later the icon is gone.
    for (const auto& c : cases) {
        Ans_S_SERVER_ADD_FRIEND answer;
        answer.set_resultcode(c.result);
        answer.set_friend_userid(kRight);
        answer.set_from_userid(static_cast<unsigned>(login.userId));
        push({FakeGameServer::messageFrame(825, 103, answer)});
        EXPECT_TRUE(toastShows(c.toast)) << c.toast;
    }
    engine::Node* icon = withText(table(), "mainSub/addfriend.png");
    ASSERT_NE(icon, nullptr) << "only the accepted request flies";
    harness.advanceSeconds(2.2);
    EXPECT_EQ(withText(table(), "mainSub/addfriend.png"), nullptr);
}

// The result is the distance to the nearest step not yet passed: 200 counted seconds lie before
// 300 and leave 100. Standing exactly on a step gives 0, which means the box can be claimed, and
// so does any time beyond the last step, such as 1500.
TEST(TimeBoxSteps, SecondsToTheNextStep) {
    const std::array<std::int32_t, 5> steps{60, 180, 300, 600, 1200};
    const struct {
        int counted;
        int left;
    } cases[] = {{0, 60}, {200, 100}, {60, 0}, {300, 0}, {1199, 1}, {1200, 0}, {1500, 0}};
    for (const auto& c : cases) EXPECT_EQ(GameRunning::secondsToNextStep(steps, c.counted), c.left) << c.counted;
    // A room with fewer steps: the missing ones count as 0, so the box is not open at once.
    EXPECT_EQ(GameRunning::secondsToNextStep({60, 180, 0, 0, 0}, 10), 50);
}

// The time box through a hand: the panel's countdown, the pulse and the luck button at zero, the
// claim and its answers.
TEST_F(TableEffectsTest, TimeBoxInPlay) {
    // The seat answer is scripted by hand because it must carry the five time box steps. It has to
    // be registered before loading starts, as loading is what asks for it. The lambda is called on
    // the spot, so the frame is built once, here.
    server.onSub(519, {[this] {
        Ans_S_PDK_HOME_USERDOWN answer;
        answer.set_max_double(0);
        for (int step : {60, 180, 300, 600, 1200}) answer.add_time_coin(step);
        *answer.add_user_info() = seat(login.userId, 0, static_cast<int>(login.coins));
        *answer.add_user_info() = seat(kRight, 1);
        *answer.add_user_info() = seat(kLeft, 2);
        return FakeGameServer::messageFrame(519, 102, answer);
    }()});
    startLoading();
    ASSERT_TRUE(framesUntil([this] { return table() != nullptr; }));
    harness.advanceSeconds(1);
    // The own ready answer carries 200 counted seconds. The next step is 300, which gives the 100
    // seconds checked below.
    push({readyAnswer(0, 200), readyAnswer(1), readyAnswer(2), dealFrame(cards::hand(kOwnHand))});
    EXPECT_EQ(table()->timeBoxSecondsLeft(), 100);

    table()->pressButton(GameRunning::kTimeBoxItem);
    harness.advanceFrames(2);
    EXPECT_TRUE(server.framesWithSub(514).empty()) << "between hands nothing happens";

    // These three seconds pass before the hand starts and do not count: the panel later begins at
    // 01:40, which is still the full 100 seconds.
    harness.advanceSeconds(3);
    push({handStartFrame(1, 1)});
    GameInTask* panel = openTasks();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(table()->timeBoxItem(), nullptr);
    EXPECT_EQ(countdownLabel(table()->timeBoxItem())->getString(), "-- --");
    EXPECT_FALSE(table()->luckItem()->isEnabled());
    // The label keeps its dashes until the first one-second tick writes a time, so the test waits
    // slightly longer than a second.
    harness.advanceSeconds(1.05);
    EXPECT_EQ(countdownLabel(table()->timeBoxItem())->getString(), "01:40");
    table()->pressButton(GameRunning::kTimeBoxItem);
    EXPECT_TRUE(toastShows("别心急，等会儿再来领取吧！"));
    EXPECT_TRUE(server.framesWithSub(514).empty());

    // Two seconds short of the 300 step. The wait of 2.1 seconds lets two ticks through, which
    // brings the countdown to 0 and enables the luck button.
    game()->timeBoxCounted = 298;
    table()->chageiTimeOutCoin(298);
    harness.advanceSeconds(2.1);
    EXPECT_EQ(table()->timeBoxSecondsLeft(), 0);
    EXPECT_TRUE(table()->luckItem()->isEnabled());
    EXPECT_NE(table()->timeBoxItem()->getActionByTag(10), nullptr) << "the box pulses";
    ASSERT_TRUE(harness.tap(table()->luckItem()));
    auto claim = sentWithin<Req_S_PDK_TIME_COIN>(514);
    ASSERT_TRUE(claim);
    EXPECT_EQ(claim->room_id(), kRoom);
    EXPECT_EQ(claim->table_id(), kTable);
    EXPECT_EQ(claim->view_id(), 0);

    const int coins = record().coin;
    // 310 counted seconds lie before the 600 step and leave 290. The tolerance of 1 covers a tick
    // that falls while the frame is being handled.
    push({timeCoinFrame(310, true, false, 1, 500)});
    EXPECT_EQ(record().coin, coins + 500);
    EXPECT_NEAR(table()->timeBoxSecondsLeft(), 290, 1);
    EXPECT_NE(onTable<CoinDropAnimation>(), nullptr);
    EXPECT_EQ(alertAfterShower(), "金币+500 ");

    ASSERT_NE(table()->luckItem(), nullptr) << "the panel is still open";
    // A refused claim pays nothing but still sets the clock: 600 - 320 = 280.
    push({timeCoinFrame(320, false, false)});
    EXPECT_TRUE(toastShows("时间还没到！"));
    EXPECT_NEAR(table()->timeBoxSecondsLeft(), 280, 1);
    // If the finished answer did restart the clock, its countDown of 0 would give 60 seconds. The
    // value must instead stay near the 280 from before.
    const int before = table()->timeBoxSecondsLeft();
    push({timeCoinFrame(0, false, true)});
    EXPECT_NEAR(table()->timeBoxSecondsLeft(), before, 1) << "a finished box is not restarted";
    EXPECT_TRUE(toastShows("今天的已经领完了！"));

    // A touch outside the panel closes it and clears the box pointers; the tick only counts.
    for (Alert* alert : testsupport::ClientHarness::alertsOn(table())) alert->removeFromParent();
    ASSERT_TRUE(harness.tap(own()->seatNode));
    harness.advanceFrames(2);
    EXPECT_EQ(onTable<GameInTask>(), nullptr);
    EXPECT_EQ(table()->timeBoxItem(), nullptr);
    EXPECT_EQ(table()->luckItem(), nullptr);
    // The tick goes on after the panel is closed, when both item pointers are null. It must lower
    // the seconds without touching a label or button.
    harness.advanceSeconds(1.1);
    EXPECT_LT(table()->timeBoxSecondsLeft(), before);
}

// State 2 marks a claimed task and 1 an achieved one that can still be claimed. shown is a
// position in the panel's order, not a task id: ids 12 and 13 are positions 0 and 1. With both
// claimed, a VIP gets position 2, others go on to 3.
TEST(TaskChoice, WhichTaskThePanelShows) {
    struct Case {
        const char* name;
        std::vector<std::pair<int, int>> states;  // task id, state
        bool vip;
        int shown;
    };
    const Case cases[] = {
        {"nothing claimed", {}, false, 0},
        {"non-VIP skips the VIP task", {{12, 2}, {13, 2}}, false, 3},
        {"VIP gets it", {{12, 2}, {13, 2}}, true, 2},
        {"the rich-room task first", {{19, 1}}, false, 8},
        {"all claimed: the last", {{12, 2}, {13, 2}, {10, 2}, {14, 2}, {15, 2}, {16, 2}, {17, 2}, {18, 2}}, true, 7},
    };
    for (const Case& c : cases) {
        _LOGININ_INFO info;
        // Task states are stored from id 8 upwards, so id 12 goes to index 4 and id 19 to index
        // 11.
        for (auto [id, state] : c.states) info.day_task_done[id - 8] = static_cast<std::uint32_t>(state);
        EXPECT_EQ(GameInTask::chooseTask(info, c.vip), c.shown) << c.name;
    }
    // A reward part of 0 is left out together with its comma, which is why coins, vouchers and
    // both together are checked separately.
    EXPECT_EQ(Util::a2u(GameInTask::rewardText(0, 50)), ("+50话费券"));
    EXPECT_EQ(Util::a2u(GameInTask::rewardText(800, 50)), ("金币+800,+50话费券"));
    EXPECT_EQ(Util::a2u(GameInTask::rewardText(800, 0)), ("金币+800"));
}

// Tasks at the table: five hands today show 5/8 on the 8-hand task; a claim and its answers.
TEST_F(TableEffectsTest, TasksAndTheirClaim) {
    record().today_haveplay_num = 5;
    // With task 12 claimed, the panel moves on to the task at position 1, which is id 13 with its
    // target of 8 hands.
    record().day_task_done[12 - 8] = 2;
    record().day_task_coin[13 - 8] = 800;
    enterTable();
    GameInTask* panel = openTasks();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->shownTask(), 1);
    EXPECT_NE(withText(panel, "游戏8局"), nullptr);
    engine::Node* progress = withText(panel, "5/8");
    ASSERT_NE(progress, nullptr);
    // The progress text is a child of the claim button, so its parent is the item to check and
    // tap. At 5/8 the button is disabled.
    auto* claim = dynamic_cast<engine::MenuItem*>(progress->getParent());
    ASSERT_NE(claim, nullptr);
    EXPECT_FALSE(claim->isEnabled());

    // The new count is put into the record while the old panel is open. The panel is then closed
    // and opened again, so that the new one is built from 8 hands and its button can be tapped.
    record().today_haveplay_num = 8;
    ASSERT_TRUE(harness.tap(own()->seatNode));
    harness.advanceFrames(2);
    ASSERT_EQ(onTable<GameInTask>(), nullptr);
    panel = openTasks();
    ASSERT_NE(panel, nullptr);
    progress = withText(panel, "8/8");
    ASSERT_NE(progress, nullptr);
    ASSERT_TRUE(harness.tap(progress->getParent()));
    auto request = sentWithin<Req_S_PDK_CLIENT_TASK_GET>(525);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->user_id(), static_cast<unsigned>(login.userId));
    EXPECT_EQ(request->task_id(), 13);
    EXPECT_EQ(request->desk_id(), static_cast<unsigned>(kTable));
    harness.advanceFrames(2);
    EXPECT_EQ(onTable<GameInTask>(), nullptr) << "the claim closes the panel";
    EXPECT_EQ(table()->timeBoxItem(), nullptr);

    const int coins = own()->coins;
    push({taskFrame(0, 13, 800, 20)});
    EXPECT_EQ(record().day_task_done[13 - 8], 2u);
    EXPECT_EQ(own()->coins, coins + 800);
    EXPECT_EQ(alertAfterShower(), "恭喜您！获得了800金币，20个话费券");
    // The success alert has to go first, otherwise it would still be on the table when the text of
    // the failure alert is read.
    for (Alert* alert : testsupport::ClientHarness::alertsOn(table())) alert->removeFromParent();

    push({taskFrame(1, 14, 0)});
    EXPECT_EQ(alertText(table()), "任务领取失败！");
    EXPECT_EQ(record().day_task_done[14 - 8], 0u);
}

// A task reward at the table near the top holds the coins and vouchers there.
TEST_F(TableEffectsTest, ATaskRewardNearTheTopHoldsTheBalances) {
    enterTable();
    // Both coin balances are 10 below the largest int, and both voucher balances 5 below the
    // largest unsigned value. Unchecked, adding 100 vouchers would wrap round to 94. The reward of
    // 3000000000 does not fit an int either, so the alert shows it capped at 2147483647.
    record().coin = 2147483637;  // INT_MAX - 10
    own()->coins = 2147483637;
    record().charge_num = 4294967290u;
    own()->phone_vouchers = 4294967290u;
    push({taskFrame(0, 13, 3000000000u, 100)});
    EXPECT_EQ(record().coin, 2147483647);
    EXPECT_EQ(own()->coins, 2147483647);
    EXPECT_EQ(record().charge_num, 4294967295u);
    EXPECT_EQ(own()->phone_vouchers, 4294967295u);
    EXPECT_EQ(alertAfterShower(), "恭喜您！获得了2147483647金币，100个话费券");
}

// The badge counts achieved tasks after a hand; none: hidden.
TEST_F(TableEffectsTest, TaskBadge) {
    // Seven hands are one short of task 13, so just task 12 is achieved. The badge shows 1, and
    // the record gets state 1 for task 12 while task 13 stays at 0.
    record().today_haveplay_num = 7;
    enterTable();
    engine::Node* badge = tableItem(GameRunning::kTaskMenu, GameRunning::kTaskButton)->getChildByTag(GameRunning::kTaskBadge);
    ASSERT_NE(badge, nullptr);
    EXPECT_TRUE(badge->isVisible()) << "3 hands: the first task is achieved";
    EXPECT_EQ(badge->getChildByTag(GameRunning::kTaskBadgeCount)->describe(), "1");
    EXPECT_EQ(record().day_task_done[12 - 8], 1u);
    EXPECT_EQ(record().day_task_done[13 - 8], 0u);
}

// pack is what the notice passes to quick buy. Rooms 0, 1 and 2 share price and coins, so pack
// alone tells room 2 from the lower two.
TEST(ReliefOffer, ByRoom) {
    const struct {
        int room;
        int price;
        int coins;
        int pack;
    } cases[] = {{4, 50, 500000, 3}, {3, 10, 100000, 2}, {2, 6, 60000, 1}, {1, 6, 60000, 0}, {0, 6, 60000, 0}};
    for (const auto& c : cases) {
        const Bankruptcy::Offer offer = Bankruptcy::offerFor(c.room);
        EXPECT_EQ(offer.price, c.price) << c.room;
        EXPECT_EQ(offer.coins, c.coins) << c.room;
        EXPECT_EQ(offer.pack, c.pack) << c.room;
    }
}

// A relief answer shows its notice over the next result panel; buy opens quick buy; cancel leaves
// the result panel.
TEST_F(TableEffectsTest, ReliefNoticeWithTheResultPanel) {
    // This limit is the 1000 quoted in the notice text. The room is switched to 4 after entering,
    // which selects the offer of 50 for 500000 coins with pack 3.
    record().min_inroom_coin[0] = 1000;
    enterTable();
    game()->room_id = 4;
    dealAndStart(cards::hand(kOwnHand), 0);
    push({reliefFrame(1, 3, 2000)});
    EXPECT_EQ(onTable<Bankruptcy>(), nullptr) << "waits for the result panel";
    push({resultFrame({{login.userId, 900, -1600, 0, 0, {}}, {kRight, 3000, 800, 3, 0, {}}, {kLeft, 3000, 800, 3, 0, {}}})});
    ASSERT_TRUE(framesUntil([this] { return onTable<Bankruptcy>() != nullptr; }, 300));
    Bankruptcy* notice = onTable<Bankruptcy>();
    ASSERT_NE(table()->resultPanel(), nullptr);
    EXPECT_GT(notice->getZOrder(), table()->resultPanel()->getZOrder());
    EXPECT_NE(findNode(notice, [](engine::Node* n) {
                  return n->describe() == ("您的金币小于1000，系统第1次赠送您2000金币，今天还剩2次。");
              }),
              nullptr);
    EXPECT_NE(findNode(notice, [](engine::Node* n) { return n->describe() == ("￥:50.00"); }), nullptr);
    EXPECT_NE(findNode(notice, [](engine::Node* n) { return n->describe() == ("500,000金币"); }), nullptr);
    // The price text sits inside the buy button, so its parent is tapped. The tap removes the
    // notice, and neither notice nor buy may be used afterwards.
    engine::Node* buy = findNode(notice, [](engine::Node* n) { return n->describe() == ("￥:50.00"); })->getParent();
    ASSERT_TRUE(harness.tap(buy));
    harness.advanceFrames(2);
    auto* popup = onTable<QuickBuyLayer>();
    ASSERT_NE(popup, nullptr);
    // Pack 3 of the room's offer arrives as buyDot, and type 1 stands for coins; the card
    // counter's offer uses type 2.
    EXPECT_EQ(popup->buyDot(), 3);
    EXPECT_EQ(popup->buyType(), 1);
    EXPECT_TRUE(popup->continuation());
    EXPECT_EQ(onTable<Bankruptcy>(), nullptr);
    EXPECT_NE(table()->resultPanel(), nullptr);
}

// The card counter: the request, the strip with its toast and pointer, hiding without a frame,
// and the offer for a new account whose days did not change.
TEST_F(TableEffectsTest, CardCounter) {
    enterTable();
    table()->pressButton(GameRunning::kCardCounterItem);
    auto request = sentWithin<Req_S_PDK_NOAD>(509);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->user_id(), static_cast<unsigned>(login.userId));
    push({counterFrame(3)});
    NoAd* strip = table()->cardCounterPanel();
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->isVisible());
    EXPECT_TRUE(toastShows("记牌器可以自由拖动哦"));
    EXPECT_NE(withText(table(), "gameRunning/sign.png"), nullptr);
    // The second press finds the strip visible and hides it locally, so the server still has just
    // the one request from the first press.
    table()->pressButton(GameRunning::kCardCounterItem);
    harness.advanceFrames(3);
    EXPECT_FALSE(strip->isVisible());
    EXPECT_EQ(server.framesWithSub(509).size(), 1u) << "hiding sends nothing";

    // The answer's 3 days equal the 3 already in the record, so nothing was gained. Together with
    // the new-account flag this opens the offer, and the strip stays hidden.
    game()->newAccountTable = true;
    record().noad_num = 3;
    push({counterFrame(3)});
    auto* popup = onTable<QuickBuyLayer>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->buyDot(), 1);
    EXPECT_EQ(popup->buyType(), 2);
    EXPECT_FALSE(strip->isVisible());
}

// What the strip shows: the cards not seen, never negative.
TEST_F(TableEffectsTest, CardCounterCounts) {
    enterTable();
    dealAndStart(cards::hand(kOwnHand), 1);
    std::array<int, 18> played{};
    table()->addNoAd(played);
    NoAd* strip = table()->cardCounterPanel();
    ASSERT_NE(strip, nullptr);
    // The number for a face is the grandchild tagged with that face's value, where 11 to 13 are J
    // to K, 14 is the ace and 15 the 2. It shows the face's total less the own and the played
    // cards: for fives 4 - 2 - 0 = 2.
    auto shown = [strip](int face) { return strip->getChildByTag(NoAd::kStripTag)->getChildByTag(face)->describe(); };
    EXPECT_EQ(shown(5), "2") << "two own 5s";
    EXPECT_EQ(shown(13), "4");
    EXPECT_EQ(shown(14), "1") << "three aces less the own two";
    EXPECT_EQ(shown(15), "0");
    played[13] = 9;
    strip->update(played);
    EXPECT_EQ(shown(13), "0") << "never negative";

    // The refresh counts from the table's own list of played cards, not from the local array that
    // still says nine kings: 4 - 2 = 2.
    push({playFrame({1, cards::hand("K K"), 14, 1, 0, 1, {}})});
    EXPECT_EQ(shown(13), "2") << "refreshed after a play";

    // Here the numbers are cards left, and the table turns them into cards played: for aces 3 - 1
    // = 2. Nine left of face 3 is capped at 4, giving 0 played. Face 4 has none left and counts as
    // 4 played, although the own hand holds one. Face 16 has no cards and stays 0.
    unsigned char remaining[18] = {};
    remaining[3] = 9;
    remaining[14] = 1;
    table()->updateNoAd(remaining);
    EXPECT_EQ(table()->playedCount()[3], 0) << "clamped to the face's cards";
    EXPECT_EQ(table()->playedCount()[14], 2);
    EXPECT_EQ(table()->playedCount()[4], 4);
    EXPECT_EQ(table()->playedCount()[16], 0);
}

// The go-shop button offers coins; the gift notice's sure button points at the card counter and
// then asks for it.
TEST_F(TableEffectsTest, GoShopAndGiftNotice) {
    enterTable();
    ASSERT_TRUE(harness.tap(tableItem(GameRunning::kShopMenu, GameRunning::kShopItem)));
    harness.advanceFrames(2);
    auto* popup = onTable<QuickBuyLayer>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->buyDot(), 1);
    EXPECT_EQ(popup->buyType(), 1);
    popup->removeFromParent();

    table()->alertCallBack(GameRunning::kGiftSure);
    EXPECT_NE(withText(table(), "gameRunning/sign.png"), nullptr);
    // The request goes out about three seconds after the sure button. At 2.8 seconds there must be
    // none, and the check allows 200 milliseconds for an early one to reach the server; 0.3
    // seconds later it must have been sent.
    harness.advanceSeconds(2.8);
    EXPECT_FALSE(testsupport::eventually([this] { return !server.framesWithSub(509).empty(); }, std::chrono::milliseconds(200)));
    harness.advanceSeconds(0.3);
    EXPECT_EQ(withText(table(), "gameRunning/sign.png"), nullptr);
    EXPECT_TRUE(sentWithin<Req_S_PDK_NOAD>(509));
}

// The strip follows a drag and stops with its edge on the visible border; a touch off the strip,
// or on a hidden strip, is left to the table.
TEST_F(TableEffectsTest, CardCounterDrag) {
    enterTable();
    table()->addNoAd(table()->playedCount());
    NoAd* strip = table()->cardCounterPanel();
    ASSERT_NE(strip, nullptr);
    const engine::Size size = strip->getChildByTag(NoAd::kStripTag)->getContentSize();
    const engine::Vec2 start = strip->getPosition();
    engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
    // Touches are given with y running down from the top, nodes use y running up, and the view is
    // 480 high. A drag by +20 in touch coordinates therefore moves the strip by -20.
    auto view = [](engine::Vec2 gl) { return engine::Vec2(gl.x, 480 - gl.y); };
    const engine::Vec2 from = view(start);
    touches->touchBegan(1, from.x, from.y);
    touches->touchMoved(1, from.x - 100, from.y + 20);
    EXPECT_EQ(strip->getPosition(), start + engine::Vec2(-100, -20));
    // A target far outside the view must not take the strip along. Its centre stops half its width
    // from the right border at 800 and half its height above the bottom.
    touches->touchMoved(1, 2000, 2000);
    touches->touchEnded(1, 2000, 2000);
    EXPECT_EQ(strip->getPosition(), engine::Vec2(800 - size.width / 2, size.height / 2));

    engine::RefPtr<engine::Touch> off(engine::Touch::create(2, view(engine::Vec2(100, 300))));
    EXPECT_FALSE(strip->touchBegan(off.get(), nullptr));
    engine::RefPtr<engine::Touch> on(engine::Touch::create(3, view(strip->getPosition())));
    EXPECT_TRUE(strip->touchBegan(on.get(), nullptr));
    strip->touchEnded(on.get(), nullptr);
    strip->setVisible(false);
    EXPECT_FALSE(strip->touchBegan(on.get(), nullptr));
}

// Cancel and close only remove the relief notice.
TEST_F(TableEffectsTest, ReliefCancelAndClose) {
    enterTable();
    for (const char* image : {"321t/c.png", "gameOver/close.png"}) {
        SCOPED_TRACE(image);
        dealAndStart(cards::hand(kOwnHand), 0);
        push({reliefFrame(1, 3, 2000)});
        push({resultFrame({{login.userId, 2400, -100, 0, 0, {}}, {kRight, 3000, 50, 3, 0, {}}, {kLeft, 3000, 50, 3, 0, {}}})});
        ASSERT_TRUE(framesUntil([this] { return onTable<Bankruptcy>() != nullptr; }, 300));
        Bankruptcy* notice = onTable<Bankruptcy>();
        // The button is told apart by its first child's image. The test for children comes before
        // front(), which must not be called on an empty list.
        engine::Node* button = findNode(notice, [&](engine::Node* n) {
            return dynamic_cast<engine::MenuItem*>(n) && !n->getChildren().empty() && n->getChildren().front()->describe() == image;
        });
        ASSERT_NE(button, nullptr) << harness.dump();
        ASSERT_TRUE(harness.tap(button));
        harness.advanceFrames(2);
        EXPECT_EQ(onTable<Bankruptcy>(), nullptr);
        EXPECT_EQ(onTable<QuickBuyLayer>(), nullptr);
        EXPECT_NE(table()->resultPanel(), nullptr);
        // The result panel outlives the notice, so it is removed by hand before the second image
        // plays its own hand on the same table.
        table()->removeGameOverLayer();
        harness.advanceSeconds(0.5);
    }
}
