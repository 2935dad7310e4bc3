/*
 * Plays the fruit machine page from the lobby against a test server that gives the answers each
 * test chooses. The page asks for its balance with message 411, sends a round with 410 and says
 * quit with 412; a 410 answer names a position and an amount, which the page books at once and
 * then lets the light run to the matching cell. The tests read the page's fields for what is
 * booked and its labels for what is shown, as the two differ while counters roll. Time passes only
 * when the harness advances it, so delays are checked from both sides.
 */
#include "lobby/LobbyFixture.h"

#include "application/AppDelegate.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/MenuItemSprite.h"
#include "fruit/FruitMachine.h"
#include "fruit/Masklayer.h"
#include "net/BSDSocketTest.h"
#include "net/SessionWorkers.h"
#include "social/NetTask.h"
#include "support/CaseNames.h"
#include "widgets/Alert.h"
#include "widgets/trendsNum.h"
#include "support/NodeSearch.h"

#include <gtest/gtest.h>

#include "support/LayoutCheck.h"
#include "support/ScreenPicture.h"

#include <algorithm>
#include <ostream>

namespace {

// Brings the page on stage and drives it by taps and server answers. Most helpers return false or
// null when a step fails, so that a test can stop with an assertion instead of going on from a
// wrong state.
class FruitMachinePage : public LobbyFixture {
protected:
    void SetUp() override {
        LobbyFixture::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // looked for before the lobby is used.
        if (HasFatalFailure()) return;
        // The login tips may lie over the lobby. The back key closes them so that the tap on the
        // fruit button gets through.
        if (lobby() && lobby()->getChildByTag(MainFaceNew::kLoginTipsPopupTag)) harness.pressBack();
        harness.advanceFrames(2);
    }

    // The lobby's fruit button, the slide, then the server's coin answer.
    FruitMachine* open(unsigned coins) {
        if (!tap("mainfaceNew/sgj.png")) return nullptr;
        // Lets the slide between the two scenes finish; before that the machine may not be the
        // current scene.
        harness.advanceSeconds(0.7);
        FruitMachine* page = machine();
        // Waits for the page's own question, so the answer is not sent before anybody listens.
        if (page == nullptr || !sent<Req_S_FRUITMACHINE_SERVER_GETCOIN>(411)) return nullptr;
        Ans_S_FRUITMACHINE_SERVER_GETCOIN coin;
        coin.set_coin_num(coins);
        if (!answer(411, coin)) return nullptr;
        harness.advanceFrames(2);
        return page;
    }

    FruitMachine* machine() const {
        // Null whenever another scene is current, also after the page has been left. The tag is
        // checked before the child is looked up.
        engine::Scene* scene = currentScene();
        return scene && scene->getTag() == FruitMachine::kSceneTag
                   ? dynamic_cast<FruitMachine*>(scene->getChildByTag(FruitMachine::kTag))
                   : nullptr;
    }

    bool tapItem(int tag) {
        engine::Node* menu = machine() ? machine()->getChildByTag(FruitMachine::kMenuTag) : nullptr;
        return harness.tap(menu ? menu->getChildByTag(tag) : nullptr);
    }
    bool bet(int symbolTag, int times = 1) {
        // Stops at the first tap that does not land. True says that the taps landed, not that the
        // page took the bets: a bet it ignores also returns true.
        for (int i = 0; i < times; ++i) {
            if (!tapItem(symbolTag)) return false;
        }
        return true;
    }
    bool play(std::uint32_t pos, std::uint32_t coins, const char* result = "0") {
        // A local called `answer` would hide the fixture's answer(), which is needed below. Result
        // "0" is an accepted round; any other value used here stands for a refusal.
        Ans_S_FRUITMACHINE_SERVER_PLAY answer410;
        answer410.set_pos_id(pos);
        answer410.set_coin_num(coins);
        answer410.set_result_id(result);
        return answer(410, answer410);
    }
    // Bets once on the symbol, starts and answers.
    bool betAndPlay(int symbolTag, std::uint32_t pos, std::uint32_t coins) {
        // Counted before the tap, so the wait is for this round's request and is not satisfied by
        // an earlier one.
        const std::size_t plays = server.framesWithSub(410).size();
        // The order matters: each part runs only if the one before succeeded, and the answer goes
        // out after the request has been seen.
        return bet(symbolTag) && tapItem(FruitMachine::kStartTag) && sent<Req_S_FRUITMACHINE_SERVER_PLAY>(410, plays + 1) &&
               play(pos, coins);
    }
    // At 30 frames a second the limit is 100 s, well past the length of a spin; it ends the wait
    // if the light never stops.
    bool spinToEnd(FruitMachine* page) { return framesUntil([page] { return !page->spinning; }, 3000); }
    // The result panel's "续注", once the lost round's bets are cleared.
    bool tapBetAgain(FruitMachine* page) {
        // A lost round's bets are cleared half a second after the result, so 0.6 s puts the tap
        // after that.
        harness.advanceSeconds(0.6);
        engine::Node* panel = page->getChildByTag(FruitMachine::kResultPanelTag);
        return harness.tap(panel ? panel->getChildByTag(FruitMachine::kBetAgainTag) : nullptr);
    }

    std::vector<int> alertTags() const {
        // Tests compare the whole list, so an unexpected second alert fails them too.
        std::vector<int> tags;
        for (Alert* alert : harness.alertsOn(machine())) tags.push_back(alert->getTag());
        return tags;
    }
    bool hasAlert(int tag) const {
        const std::vector<int> tags = alertTags();
        return std::find(tags.begin(), tags.end(), tag) != tags.end();
    }
    std::string counter(int symbolTag) const {
        // The counters' tags follow the symbol numbers 0 to 7. A missing label gives an empty
        // string, which fails the comparison; the page itself has to be on stage.
        auto* label = dynamic_cast<engine::LabelAtlas*>(machine()->getChildByTag(FruitMachine::kFirstCounterTag + symbolTag));
        return label ? label->getString() : std::string();
    }
    std::string coinCounter() const {
        auto* label = dynamic_cast<engine::LabelAtlas*>(machine()->getChildByTag(FruitMachine::kCoinCounterTag));
        return label ? label->getString() : std::string();
    }
    std::string centreLabel(int tag) const {
        // This panel is taken away while a result is shown, so its labels can be read only outside
        // that time.
        return testsupport::labelText(machine()->getChildByTag(FruitMachine::kCentrePanelTag), tag);
    }
    std::string resultText() const {
        return testsupport::labelText(machine()->getChildByTag(FruitMachine::kResultPanelTag), FruitMachine::kResultTextTag);
    }
};

TEST_F(FruitMachinePage, OpensFromTheLobbyAndTakesTheServersBalance) {
    FruitMachine* page = open(5000);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(GlobalRadio::sceneFlag(), -2);
    EXPECT_EQ(page->returnTarget, FruitMachine::kBackToLobby);
    EXPECT_EQ(sent<Req_S_FRUITMACHINE_SERVER_GETCOIN>(411)->user_id(), 4711u);
    EXPECT_FALSE(page->spinning);
    EXPECT_EQ(page->balance, 5000);
    EXPECT_EQ(page->baseBet, 1000);
    EXPECT_EQ(centreLabel(FruitMachine::kBaseBetLabelTag), std::string("当前底注：1000"));
    EXPECT_EQ(centreLabel(FruitMachine::kTotalBetLabelTag), std::string("下注额：0"));
    const auto records = harness.analytics();
    EXPECT_TRUE(std::any_of(records.begin(), records.end(), [](const platform::Analytics::Record& r) {
        return r.kind == platform::Analytics::Kind::BeginScreen && r.name == "fruitmachine";
    }));
    // The balance is booked at once, but the counter on screen rolls up to it and needs these
    // seconds.
    harness.advanceSeconds(5.5);
    EXPECT_EQ(coinCounter(), "5000");
}

TEST_F(FruitMachinePage, ItsQuitSentAtShutdownStartsNoWorkerAfterTheStop) {
    ASSERT_NE(open(5000), nullptr);
    // As the host shuts down: the application with its session first, then the engine, whose
    // scenes leave the stage; the machine's exit sends its quit.
    AppDelegate::destroyApplication();
    // Counted after the session is gone and before the scenes leave, so a connection opened by the
    // page's quit would show up as one more.
    const std::size_t connections = logCount("init socket");
    engine::Director::reset();
    EXPECT_EQ(logCount("init socket"), connections);
    EXPECT_EQ(SessionWorkers::running(), 0);
    EXPECT_EQ(BSDSocketTest::currentSocket(), nullptr);
}

struct BaseCase {
    unsigned coins;
    int base;
    bool offer;  // the recharge offer follows 1 s after the coin answer
    // The printed text becomes the test's name, for example "coins99". Names of parameterized
    // tests may hold only letters, digits and underscores.
    friend void PrintTo(const BaseCase& c, std::ostream* out) { *out << "coins" << c.coins; }
};

class FruitBaseRule : public FruitMachinePage, public ::testing::WithParamInterface<BaseCase> {};

TEST_P(FruitBaseRule, BaseBetFromTheBalance) {
    FruitMachine* page = open(GetParam().coins);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->baseBet, GetParam().base);
    // The offer must not be there yet; it comes with a delay of one second, which the 1.1 s below
    // just passes.
    EXPECT_FALSE(hasAlert(FruitMachine::kRechargeOfferTag));
    harness.advanceSeconds(1.1);
    EXPECT_EQ(hasAlert(FruitMachine::kRechargeOfferTag), GetParam().offer);
}

// The values sit on both sides of each limit. 9999 still gives 1000 and 10000 gives 10000, while
// 99 keeps the smallest base of 100 although it cannot pay for it, which is why the offer appears
// there.
INSTANTIATE_TEST_SUITE_P(Balances, FruitBaseRule,
                         ::testing::Values(BaseCase{99, 100, true}, BaseCase{100, 100, false}, BaseCase{1000, 1000, false},
                                           BaseCase{9999, 1000, false}, BaseCase{10000, 10000, false}),
                         testsupport::PrintedName());

TEST_F(FruitMachinePage, BetsAreTakenOffTheBalanceUntilItRunsShort) {
    FruitMachine* page = open(2500);
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->baseBet, 1000);
    // 2500 less two bets of 1000 leaves 500. A third bet is more than that, so it changes neither
    // the count nor the balance and brings the recharge offer instead.
    ASSERT_TRUE(bet(0, 2));
    EXPECT_EQ(counter(0), "02");
    EXPECT_EQ(coinCounter(), "500");
    EXPECT_EQ(centreLabel(FruitMachine::kTotalBetLabelTag), std::string("下注额：2000"));
    ASSERT_TRUE(bet(0));
    EXPECT_TRUE(hasAlert(FruitMachine::kRechargeOfferTag));
    EXPECT_EQ(page->betCounts[0], 2);
    EXPECT_EQ(page->balance, 500);
    EXPECT_EQ(coinCounter(), "500");
}

TEST_F(FruitMachinePage, TheHundredthBetOnASymbolOnlyPlaysTheSound) {
    FruitMachine* page = open(100000);
    ASSERT_NE(page, nullptr);
    // At the base of 10,000 chosen for this balance, 99 bets would cost 990,000. At 100 they cost
    // 9,900, so the limit on the count is reached before the money runs out.
    ASSERT_TRUE(tapItem(FruitMachine::kFirstBaseTag));  // base 100 (the selector box)
    ASSERT_EQ(page->baseBet, 100);
    ASSERT_TRUE(bet(3, 99));
    ASSERT_EQ(counter(3), "99");
    // Cleared after the 99 bets, so the single call counted below belongs to the hundredth.
    engine::AudioEngine::getInstance()->clearCalls();
    ASSERT_TRUE(bet(3));
    EXPECT_EQ(page->betCounts[3], 99);
    EXPECT_EQ(page->balance, 100000 - 99 * 100);
    const auto& calls = engine::AudioEngine::getInstance()->calls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_NE(calls[0].arguments.at(0).find("sound/fruit/bet.ogg"), std::string::npos);
}

TEST_F(FruitMachinePage, SwitchingTheBaseClearsTheBetsAndRestoresTheBalance) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bet(1, 3));
    ASSERT_EQ(page->balance, 20000);
    // Three bets of 10,000 had brought 50,000 down to 20,000. The new base of 1000 gives them back
    // in full and does not convert them.
    ASSERT_TRUE(tapItem(FruitMachine::kFirstBaseTag + 1));
    EXPECT_EQ(page->baseBet, 1000);
    EXPECT_EQ(page->balance, 50000);
    EXPECT_EQ(counter(1), "00");
    EXPECT_EQ(centreLabel(FruitMachine::kBaseBetLabelTag), std::string("当前底注：1000"));
}

TEST_F(FruitMachinePage, StartWithoutBetsOnlyAlerts) {
    ASSERT_NE(open(50000), nullptr);
    ASSERT_TRUE(tapItem(FruitMachine::kStartTag));
    EXPECT_TRUE(hasAlert(FruitMachine::kNoBetsAlertTag));
    EXPECT_EQ(alertText(machine()), "您还没下注呢，请下注！");
    // The alert alone would not prove that the round was held back, so the server's side is
    // checked as well.
    EXPECT_TRUE(server.framesWithSub(410).empty());
}

TEST_F(FruitMachinePage, StartSendsEveryBetAndTheAnalyticsEvent) {
    FruitMachine* page = open(100000);
    ASSERT_NE(page, nullptr);
    // Symbols 0, 4 and 7 are the apple, the watermelon and the phone bill. The six bets cost
    // 60,000 of the 100,000.
    ASSERT_TRUE(bet(0, 2) && bet(4) && bet(7, 3));
    ASSERT_TRUE(tapItem(FruitMachine::kStartTag));
    const auto request = sent<Req_S_FRUITMACHINE_SERVER_PLAY>(410);
    ASSERT_TRUE(request);
    EXPECT_EQ(server.framesWithSub(410).back().main, 104);
    EXPECT_TRUE(request->IsInitialized());
    EXPECT_EQ(request->user_id(), 4711u);
    // The field carries the base for one bet, not the total of 60,000; the counts travel
    // separately.
    EXPECT_EQ(request->bet(), 10000u);
    EXPECT_EQ(request->apple(), 2u);
    EXPECT_EQ(request->watermelon(), 1u);
    EXPECT_EQ(request->phonebill(), 3u);
    // The counts are unsigned, so a sum of zero shows that none of the other symbols was sent.
    EXPECT_EQ(request->orange() + request->pawpaw() + request->bell() + request->star() + request->n777(), 0u);
    const auto records = harness.analytics();
    auto event = std::find_if(records.begin(), records.end(), [](const platform::Analytics::Record& r) {
        return r.kind == platform::Analytics::Kind::Event && r.name == "FruitSatrt";
    });
    ASSERT_NE(event, records.end());
    // One mark for each symbol in order, 1 for a bet of any size: the two apples and the three
    // phone bills both appear as 1.
    EXPECT_EQ(event->attributes.at("FruitList"), "1|0|0|0|1|0|0|1");
    EXPECT_EQ(event->attributes.at("current_bei"), "10000");
    EXPECT_TRUE(page->waitingAnswer);
    auto* start = dynamic_cast<engine::MenuItem*>(page->getChildByTag(FruitMachine::kMenuTag)->getChildByTag(FruitMachine::kStartTag));
    EXPECT_FALSE(start->isEnabled());
}

TEST_F(FruitMachinePage, BetButtonsShowTheMultiplierAndLightUpWithoutItWhenPressed) {
    ASSERT_NE(open(50000), nullptr);
    // The face's own picture first, then its children in order, so the comparison also covers what
    // lies above what.
    auto pictures = [](const engine::Node* face) {
        std::vector<std::string> names{face->describe()};
        for (const engine::Node* child : face->getChildren()) names.push_back(child->describe());
        return names;
    };
    auto* apple = dynamic_cast<engine::MenuItemSprite*>(machine()->getChildByTag(FruitMachine::kMenuTag)->getChildByTag(0));
    ASSERT_NE(apple, nullptr);
    EXPECT_EQ(pictures(apple->getNormalImage()), (std::vector<std::string>{"fruit/fk.png", "fruit/fruit2.png", "fruit/2.png"}));
    EXPECT_EQ(pictures(apple->getSelectedImage()),
              (std::vector<std::string>{"fruit/fk.png", "fruit/fruit2.png", "mainfaceNew/light.png"}));
}

// One run of the light. The position is the server's number, which cellOfPosition turns into a
// cell; the start cell is chosen so that the light stands at a known distance from the target at
// step 45, where the page fixes the rest of the run.
struct SpinCase {
    const char* name;
    std::uint32_t pos;
    int startCell;       // where the light starts (cell at step 45 = start + 45)
    int slowStartStep;   // fixed at step 45
    int stopStep;
    bool slowPhase;      // steps of 0.5 s before the stop
    friend void PrintTo(const SpinCase& c, std::ostream* out) { *out << c.name; }
};

class FruitSpin : public FruitMachinePage, public ::testing::WithParamInterface<SpinCase> {};

TEST_P(FruitSpin, TheLightSlowsFiveCellsBeforeTheTargetAndStopsOnIt) {
    const SpinCase& c = GetParam();
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    // Set before the round starts, because the light goes on from the cell where it last stood.
    page->currentCell = c.startCell;
    ASSERT_TRUE(betAndPlay(0, c.pos, 0));
    EXPECT_TRUE(page->spinning);
    // Intervals under a frame fire once per frame: the first steps are one frame each.
    harness.advanceFrames(8);
    EXPECT_EQ(page->stepCount, 8);
    // At step 45 the page works out where to slow down, so the value is read once that step has
    // passed.
    ASSERT_TRUE(framesUntil([page] { return page->stepCount > 45; }, 200));
    EXPECT_EQ(page->slowStartStep, c.slowStartStep);
    int framesAtSlow = 0;
    int lastStep = page->stepCount;
    int longestGap = 0;
    int gap = 0;
    // The frame limit ends the loop if the light never stops, and the assertion after it then
    // fails the test.
    while (page->spinning && framesAtSlow < 2000) {
        harness.advanceFrames(1);
        ++framesAtSlow;
        ++gap;
        // A gap is the number of frames between two steps. The longest one tells whether the slow
        // phase took place.
        if (page->stepCount != lastStep) {
            longestGap = std::max(longestGap, gap);
            gap = 0;
            lastStep = page->stepCount;
        }
    }
    ASSERT_FALSE(page->spinning);
    // The counter has already moved one past the step on which the light stopped.
    EXPECT_EQ(page->stepCount - 1, c.stopStep);
    const int target = FruitMachine::cellOfPosition(static_cast<int>(c.pos));
    EXPECT_EQ(page->targetCell, target);
    engine::Node* marker = page->getChildByTag(FruitMachine::kStopMarkerTag);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->getPosition(), FruitMachine::position[target]);
    if (c.slowPhase) EXPECT_GE(longestGap, 15);  // 0.5 s at 30 frames a second
    else EXPECT_LE(longestGap, 2);
}

// The light goes round 22 cells and slows down five before the target. From start 0 it stands at
// 45 mod 22 = 1; cell 5 is only four ahead, too close, so it runs one more lap: 4 + 22 = 26 steps,
// slowing at 66 and stopping at 71. From start 19 it stands at cell 20, exactly five before cell
// 3, so it slows at once and stops at 50.
INSTANTIATE_TEST_SUITE_P(Targets, FruitSpin,
                         ::testing::Values(SpinCase{"target5from1", 1, 0, 66, 71, true},
                                           SpinCase{"target3from20", 21, 19, 45, 50, false},
                                           SpinCase{"target20from16", 16, 15, 66, 71, true}),
                         testsupport::PrintedName());

TEST_F(FruitMachinePage, ACoinWinShowsTheResultFlashesAndRollsTheCounter) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bet(0));  // apple, 10,000 a bet
    ASSERT_TRUE(tapItem(FruitMachine::kStartTag));
    ASSERT_TRUE(sent<Req_S_FRUITMACHINE_SERVER_PLAY>(410));
    ASSERT_TRUE(play(1, 200));
    EXPECT_EQ(NetDataManagement::shareDateMange()->activityCounter[0], 1);
    // 50,000 less the stake of 10,000 plus the win of 200. It is booked with the answer, while the
    // light is still running; the result text waits for the end of the spin.
    EXPECT_EQ(page->balance, 40200);
    EXPECT_EQ(record().coin, 40200);
    ASSERT_TRUE(spinToEnd(page));
    EXPECT_EQ(page->targetCell, 5);
    EXPECT_EQ(resultText(), std::string("恭喜您获得\n200金币"));
    engine::Node* panel = page->getChildByTag(FruitMachine::kResultPanelTag);
    auto* detail = dynamic_cast<engine::LabelTTF*>(panel->getChildByTag(FruitMachine::kResultDetailTag));
    // The symbol, multiplier and base describe the cell and the bet. The amount above is the
    // server's figure and is not worked out from them.
    EXPECT_EQ(detail->getString(), std::string("物品：苹果 倍率：2 底注：10000"));
    EXPECT_TRUE(testsupport::layoutIsClean());
    EXPECT_EQ(page->getChildByTag(FruitMachine::kCentrePanelTag), nullptr);
    EXPECT_FALSE(page->betsSent);

    engine::Node* apple = page->getChildByTag(FruitMachine::kFirstCounterTag);
    harness.advanceFrames(1);
    // Which of the two colours comes first is left open, so two frames in a row are compared with
    // each other.
    const engine::Color3B first = apple->getColor();
    harness.advanceFrames(1);
    EXPECT_NE(apple->getColor(), first);  // red and white in turn

    // The mask comes a little over a second after the result and lasts about three. When it goes,
    // the bets are cleared, and the counter then has 4.5 s to roll to the new balance and the
    // label to turn white again.
    harness.advanceSeconds(1.25);
    auto* mask = dynamic_cast<Masklayer*>(page->getChildByTag(FruitMachine::kWinMaskTag));
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->getOpacity(), 200);
    harness.advanceSeconds(3.1);
    EXPECT_EQ(page->getChildByTag(FruitMachine::kWinMaskTag), nullptr);
    EXPECT_EQ(counter(0), "00");
    harness.advanceSeconds(4.5);
    EXPECT_EQ(coinCounter(), "40200");
    EXPECT_EQ(apple->getColor(), (engine::Color3B{255, 255, 255}));
}

TEST_F(FruitMachinePage, BalancesAndWinsPastTheSignedRangeNeitherWrapNorReadAsALoss) {
    FruitMachine* page = open(4000000000u);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(betAndPlay(0, 1, 3000000000u));
    // 4,000,000,000 - 10,000 + 3,000,000,000 is more than 32 bits can hold, so the page's balance
    // must be wider. The login record and the result text stop at the largest signed 32-bit value
    // instead of turning negative.
    EXPECT_EQ(page->balance, 6999990000);
    EXPECT_EQ(record().coin, 2147483647);  // the login record's field holds at its top
    ASSERT_TRUE(spinToEnd(page));
    EXPECT_EQ(resultText(), std::string("恭喜您获得\n2147483647金币"));
}

TEST_F(FruitMachinePage, VouchersNearTheTopHoldThere) {
    ASSERT_NE(open(50000), nullptr);
    // Room for five more before the unsigned 32-bit field is full. Adding 100 has to stop at the
    // top and not wrap round to a small number.
    record().charge_num = 4294967290u;
    ASSERT_TRUE(betAndPlay(7, 14, 100));
    EXPECT_EQ(record().charge_num, 4294967295u);
}

TEST_F(FruitMachinePage, ATapOnTheWinMaskEndsItAndClearsTheBets) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(betAndPlay(0, 1, 200));
    ASSERT_TRUE(spinToEnd(page));
    harness.advanceSeconds(1.3);
    engine::Node* mask = page->getChildByTag(FruitMachine::kWinMaskTag);
    ASSERT_NE(mask, nullptr);
    // Left alone, the mask would stay for about three seconds; the tap does at once what its end
    // would do. The win was booked before, so the balance does not change here.
    ASSERT_TRUE(harness.tap(mask));
    EXPECT_EQ(page->getChildByTag(FruitMachine::kWinMaskTag), nullptr);
    EXPECT_EQ(page->betCounts[0], 0);
    EXPECT_EQ(page->balance, 40200);
}

TEST_F(FruitMachinePage, TheVoucherCellPaysVouchersNotCoins) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    const std::uint32_t vouchers = record().charge_num;
    // The amount in this answer counts vouchers, since position 14 leads to the voucher cell. The
    // coins fall only by the stake.
    ASSERT_TRUE(betAndPlay(7, 14, 5));
    EXPECT_EQ(page->targetCell, FruitMachine::kVoucherCell);
    EXPECT_EQ(record().charge_num, vouchers + 5);
    EXPECT_EQ(page->balance, 40000);
    ASSERT_TRUE(spinToEnd(page));
    EXPECT_EQ(resultText(), std::string("恭喜您获得\n5话费券"));
    // No frame of the animation and its end shows another coin figure.
    for (int frame = 0; frame < 300; ++frame) {
        harness.advanceFrames(1);
        ASSERT_EQ(coinCounter(), "40000") << frame;
    }
    EXPECT_EQ(page->getChildByTag(FruitMachine::kWinMaskTag), nullptr);
    EXPECT_EQ(page->balance, 40000);
}

TEST_F(FruitMachinePage, TheEmptyCellClearsTheBetsHalfASecondAfterTheResult) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(betAndPlay(2, 16, 0));
    ASSERT_TRUE(spinToEnd(page));
    EXPECT_EQ(page->targetCell, 20);
    EXPECT_EQ(resultText(), std::string("很遗憾，您本次没有中奖，再试试吧!"));
    // Directly after the result the lost bet is still shown; 0.6 s later it is gone.
    EXPECT_EQ(counter(2), "01");
    harness.advanceSeconds(0.6);
    EXPECT_EQ(counter(2), "00");
    EXPECT_EQ(page->balance, 40000);
    EXPECT_EQ(page->getChildByTag(FruitMachine::kWinMaskTag), nullptr);
}

TEST_F(FruitMachinePage, AnswersThatDoNotSpin) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(betAndPlay(0, 22, 500));  // no cell: the light would never stop
    EXPECT_FALSE(page->spinning);
    // The stake stays taken and the 500 are not added: an answer without a cell pays nothing.
    EXPECT_EQ(page->balance, 40000);
    EXPECT_EQ(page->betCounts[0], 1);
    EXPECT_TRUE(page->betsSent);

    // The bets are still on the board, so start can send them again without a new bet. This is the
    // second request, hence the count of 2.
    ASSERT_TRUE(tapItem(FruitMachine::kStartTag));
    ASSERT_TRUE(sent<Req_S_FRUITMACHINE_SERVER_PLAY>(410, 2));
    ASSERT_TRUE(play(3, 500, "7"));  // refused by the server
    EXPECT_FALSE(page->spinning);
    EXPECT_EQ(page->betCounts[0], 1);
    // The refused round is still remembered as the last one, with its count and base.
    EXPECT_EQ(page->lastRound.counts[0], 1);
    EXPECT_EQ(page->lastRound.base, 10000);
}

TEST_F(FruitMachinePage, NoAnswerWarnsAfterTwoSecondsAndGivesUpSixteenLater) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    // Differs from the 50,000 the page opened with, so the balance after giving up shows that it
    // is taken from the login record.
    record().coin = 47000;
    ASSERT_TRUE(bet(0) && tapItem(FruitMachine::kStartTag));
    // The times add up to just before and just after each limit: 1.9 and 2.1 s for the warning,
    // 17.9 and 18.2 s for giving up.
    harness.advanceSeconds(1.9);
    EXPECT_FALSE(hasAlert(FruitMachine::kWaitAlertTag));
    harness.advanceSeconds(0.2);
    EXPECT_EQ(alertTags(), std::vector<int>{FruitMachine::kWaitAlertTag});
    EXPECT_EQ(alertText(page), std::string("正在发送数据，请等待！"));
    harness.advanceSeconds(15.8);
    EXPECT_TRUE(page->waitingAnswer);
    harness.advanceSeconds(0.3);
    EXPECT_FALSE(page->waitingAnswer);
    EXPECT_EQ(alertText(page), std::string("您的网络状态不好，请重试！"));
    EXPECT_EQ(page->balance, 47000);
    EXPECT_EQ(page->savedBalance, 47000);
    auto* start = dynamic_cast<engine::MenuItem*>(page->getChildByTag(FruitMachine::kMenuTag)->getChildByTag(FruitMachine::kStartTag));
    EXPECT_TRUE(start->isEnabled());

    // The late answer pays nothing.
    ASSERT_TRUE(play(1, 200));
    EXPECT_FALSE(page->spinning);
    EXPECT_EQ(page->balance, 47000);
    // The counter for played rounds must not move either, as the page has stopped waiting for this
    // round.
    EXPECT_EQ(NetDataManagement::shareDateMange()->activityCounter[0], 0);
}

TEST_F(FruitMachinePage, TheAnswerCancelsTheWaitChecks) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(betAndPlay(2, 16, 0));
    // Longer than both limits together, 18 s, so a check left running would have raised its alert
    // and reset the balance by now.
    harness.advanceSeconds(20);
    EXPECT_FALSE(hasAlert(FruitMachine::kWaitAlertTag));
    EXPECT_EQ(page->balance, 40000);
}

TEST_F(FruitMachinePage, TheBackKeyDuringASpinLeavesAndSaysQuit) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(betAndPlay(0, 1, 200));
    ASSERT_TRUE(page->spinning);
    harness.pressBack();
    // The flag changes with the key press; the lobby is there only after the slide. From then on
    // the page pointer is not used any more.
    EXPECT_EQ(GlobalRadio::sceneFlag(), 1);
    harness.advanceSeconds(0.7);
    EXPECT_NE(lobby(), nullptr);
    const auto quit = sent<Req_S_FRUITMACHINE_SERVER_QUIT>(412);
    ASSERT_TRUE(quit);
    EXPECT_EQ(quit->user_id(), 4711u);
    ASSERT_TRUE(play(1, 200));  // nobody listens any more
    // The 1 comes from the first answer. A page still listening would have made it 2.
    EXPECT_EQ(NetDataManagement::shareDateMange()->activityCounter[0], 1);
}

TEST_F(FruitMachinePage, BetAgainBelowTheLastStakeClearsAndSendsNothing) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(betAndPlay(0, 16, 0));  // 10,000 lost
    ASSERT_TRUE(spinToEnd(page));
    // Both figures go below the 10,000 that the last round cost, so it cannot be paid for again.
    page->balance = page->savedBalance = 5000;
    ASSERT_TRUE(tapBetAgain(page));
    EXPECT_EQ(page->betCounts[0], 1);  // the last round is back on the board
    // The round is put back on the board first and judged about a second later, so the bets are
    // visible in between and then cleared.
    harness.advanceSeconds(1.3);
    EXPECT_EQ(page->betCounts[0], 0);
    EXPECT_EQ(page->balance, 5000);
    EXPECT_EQ(server.framesWithSub(410).size(), 1u);
}

TEST_F(FruitMachinePage, BetAgainPlaysTheLastRoundOnce) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(betAndPlay(1, 16, 0));
    ASSERT_TRUE(spinToEnd(page));
    ASSERT_TRUE(tapBetAgain(page));
    // While the bet-again is pending, "续注", start and bets are ignored.
    ASSERT_TRUE(harness.tap(page->getChildByTag(FruitMachine::kResultPanelTag)->getChildByTag(FruitMachine::kBetAgainTag)));
    ASSERT_TRUE(tapItem(FruitMachine::kStartTag));
    ASSERT_TRUE(bet(1));
    harness.advanceSeconds(1.3);
    // 1.3 s is past the delay before the replay goes out, and it has to be the second request of
    // the page.
    const auto request = sent<Req_S_FRUITMACHINE_SERVER_PLAY>(410, 2);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->orange(), 1u);
    // 50,000 less the lost round and less its replay. A second replay or an extra bet would have
    // cost another 10,000.
    EXPECT_EQ(page->balance, 30000);  // one stake of 10,000 for the one round sent
    EXPECT_EQ(page->getChildByTag(FruitMachine::kResultPanelTag), nullptr);
    EXPECT_TRUE(page->waitingAnswer);
    // The round is on its way: start waits for its answer too.
    ASSERT_TRUE(tapItem(FruitMachine::kStartTag));
    // Long enough for another delayed round to go out, so a count of two shows that none did.
    harness.advanceSeconds(1.3);
    EXPECT_EQ(server.framesWithSub(410).size(), 2u);
}

TEST_F(FruitMachinePage, TheBaseStaysWhileThePlayAnswerIsAwaited) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bet(1, 3));
    ASSERT_TRUE(tapItem(FruitMachine::kStartTag));
    ASSERT_TRUE(sent<Req_S_FRUITMACHINE_SERVER_PLAY>(410));
    // The same tap gives the bets back when no answer is due. Here the stake is already with the
    // server, and giving it back would let it be spent twice.
    ASSERT_TRUE(tapItem(FruitMachine::kFirstBaseTag + 1));
    EXPECT_EQ(page->baseBet, 10000);
    EXPECT_EQ(page->balance, 20000);  // the stake sent is not given back
    EXPECT_EQ(counter(1), "03");
    EXPECT_EQ(centreLabel(FruitMachine::kBaseBetLabelTag), std::string("当前底注：10000"));
    ASSERT_TRUE(play(16, 0));
    EXPECT_EQ(page->lastRound.base, 10000);
    // The remembered round is the one that was sent: three bets at 10,000, not the base tapped
    // meanwhile.
    EXPECT_EQ(page->lastRound.counts[1], 3);
}

TEST_F(FruitMachinePage, ABetWhileThePlayAnswerIsAwaitedIsIgnoredAndBetAgainReplaysTheRoundSent) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(bet(2));
    ASSERT_TRUE(tapItem(FruitMachine::kStartTag));
    ASSERT_TRUE(sent<Req_S_FRUITMACHINE_SERVER_PLAY>(410));
    // The taps land, but the page ignores both bets. Had it counted them, the replay would differ
    // from the round that was sent.
    ASSERT_TRUE(bet(2) && bet(5));
    EXPECT_EQ(page->balance, 40000);
    EXPECT_EQ(counter(2), "01");
    EXPECT_EQ(counter(5), "00");
    EXPECT_EQ(coinCounter(), "40000");
    ASSERT_TRUE(play(16, 0));
    ASSERT_TRUE(spinToEnd(page));
    ASSERT_TRUE(tapBetAgain(page));
    harness.advanceSeconds(1.3);
    const auto again = sent<Req_S_FRUITMACHINE_SERVER_PLAY>(410, 2);
    ASSERT_TRUE(again);
    // Symbol 2 is the pawpaw and symbol 5 the star, so the replay holds the one bet made before
    // the start.
    EXPECT_EQ(again->pawpaw(), 1u);
    EXPECT_EQ(again->star(), 0u);
}

TEST_F(FruitMachinePage, ChargeWithSixIngotsOffersCoinsForIngots) {
    record().ingot = 6;
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tapItem(FruitMachine::kChargeTag));
    ASSERT_EQ(alertTags(), std::vector<int>{FruitMachine::kBuyCoinsAlertTag});
    EXPECT_EQ(alertText(page), std::string("是否花费6枚元宝购买6万金币？"));
    // Calls what the alert's confirm button leads to; the purchase request goes out from there,
    // not with the alert.
    page->touchInSureButton(FruitMachine::kBuyCoinsAlertTag);
    EXPECT_TRUE(sent<Req_S_ZJH_SERVER_BUY>(401));
}

TEST_F(FruitMachinePage, ChargeWithThreeIngotsPaysBySmsOrOffersOtherChannels) {
    record().ingot = 3;
    // The page asks the host for the carrier's answer: 800 stands for 8 yuan, which goes with the
    // code "037". The user's id is passed along.
    harness.host().setAnswer("IsHasFeeChanel", "800");
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    ASSERT_TRUE(tapItem(FruitMachine::kChargeTag));
    const auto pays = harness.host().callsTo("FeeTypeHuafei");
    ASSERT_EQ(pays.size(), 1u);
    EXPECT_EQ(pays[0].args, (platform::JavaArgs{std::string("037"), 8, 4711}));
    EXPECT_TRUE(alertTags().empty());

    // The answer is read anew on each tap, so the same page now finds no channel.
    harness.host().setAnswer("IsHasFeeChanel", "NULL");
    ASSERT_TRUE(tapItem(FruitMachine::kChargeTag));
    ASSERT_EQ(alertTags(), std::vector<int>{FruitMachine::kNoChannelAlertTag});
    EXPECT_EQ(alertText(page), std::string("没有通道，是否选择第三方充值？"));
    // Cancelling here is what opens the charge screen.
    page->touchInCanleButton(FruitMachine::kNoChannelAlertTag);
    harness.advanceFrames(2);
    EXPECT_EQ(ChargeFirst::entryType(), 5);
    EXPECT_NE(sceneLayerOf<ChargeFirst>(), nullptr);
}

// One answer of the carrier with the payment expected from it. The amount and code are 0 and empty
// where nothing is to be paid.
struct ChargeCase {
    int answer;
    FruitMachine::ChargeOffer offer;
    int yuan;
    const char* code;
    // The minus sign is not allowed in a test name, so it is written out.
    friend void PrintTo(const ChargeCase& c, std::ostream* out) { *out << "answer" << (c.answer < 0 ? "Minus" : "") << std::abs(c.answer); }
};

class FruitChargeAnswers : public ::testing::TestWithParam<ChargeCase> {};

TEST_P(FruitChargeAnswers, CarrierAnswerChoosesThePayment) {
    // The starting values matter: the cases without a payment expect 0 and an empty code after the
    // call.
    int yuan = 0;
    std::string code;
    EXPECT_EQ(FruitMachine::chargeOffer(GetParam().answer, yuan, code), GetParam().offer);
    EXPECT_EQ(yuan, GetParam().yuan);
    EXPECT_EQ(code, GetParam().code);
}

using Offer = FruitMachine::ChargeOffer;
// The full hundreds give the yuan: 299 pays 2 and 1099 pays 10. The answer 1 is a case of its own
// and pays 6. Just outside the range, 101 and 1100 do nothing, while 100, 0 and negative answers
// lead to the other channels.
INSTANTIATE_TEST_SUITE_P(Answers, FruitChargeAnswers,
                         ::testing::Values(ChargeCase{1, Offer::Pay, 6, "036"}, ChargeCase{1000, Offer::Pay, 10, "038"},
                                           ChargeCase{1099, Offer::Pay, 10, "038"}, ChargeCase{820, Offer::Pay, 8, "037"},
                                           ChargeCase{650, Offer::Pay, 6, "036"}, ChargeCase{400, Offer::Pay, 4, "035"},
                                           ChargeCase{299, Offer::Pay, 2, "041"}, ChargeCase{1100, Offer::Nothing, 0, ""},
                                           ChargeCase{101, Offer::Nothing, 0, ""}, ChargeCase{100, Offer::OtherChannels, 0, ""},
                                           ChargeCase{0, Offer::OtherChannels, 0, ""},
                                           ChargeCase{-4, Offer::OtherChannels, 0, ""}),
                         testsupport::PrintedName());

TEST_F(FruitMachinePage, FromTheTasksBackAsksForTheTasksAndOpensOneScreen) {
    engine::Director::getInstance()->replaceScene(FruitMachine::scene(FruitMachine::kBackToTasks));
    harness.advanceFrames(2);
    FruitMachine* page = machine();
    ASSERT_NE(page, nullptr);
    // Counted first because the tasks may have been asked for before; the back key has to add one
    // request.
    const std::size_t asked = server.framesWithSub(820).size();
    harness.pressBack();
    const auto request = sent<Req_S_ZJH_CLIENT_TASK_CHECK>(820, asked + 1);
    ASSERT_TRUE(request);
    EXPECT_EQ(request->user_id(), static_cast<unsigned>(record().user_id));
    EXPECT_EQ(machine(), page);  // stays until the answer
    Ans_S_ZJH_CLIENT_TASK_CHECK states;
    states.set_task_result(E_QZ_SUCCESS);
    ASSERT_TRUE(answer(820, states));
    // The answer comes twice on purpose: the first one already starts the change of scene, and the
    // second must not start another.
    ASSERT_TRUE(answer(820, states));
    EXPECT_EQ(GlobalRadio::sceneFlag(), 0);
    harness.advanceSeconds(0.7);
    EXPECT_NE(sceneLayerOf<NetTask>(), nullptr);
    EXPECT_TRUE(sent<Req_S_FRUITMACHINE_SERVER_QUIT>(412));
}

TEST_F(FruitMachinePage, PurchasesRollTheCounterOfThePageOnStage) {
    FruitMachine* page = open(50000);
    ASSERT_NE(page, nullptr);
    // Lets the opening roll finish, so the counter's next movement comes from the purchase.
    harness.advanceSeconds(5.5);
    record().coin = 110000;
    FruitMachine::updateui();
    harness.advanceSeconds(4.5);
    EXPECT_EQ(coinCounter(), "110000");
    // A purchase changes the figure on show but not the balance the page bets from.
    EXPECT_EQ(page->balance, 50000);
}

class FruitMachinePicture : public FruitMachinePage {
protected:
    // As a member it is built before SetUp brings up the lobby and lasts until after TearDown.
    testsupport::PictureClock clock;
};

// Before a spin, the server's balance counted in.
TEST_F(FruitMachinePicture, BeforeASpin) {
    ASSERT_NE(open(125000), nullptr);
    // The counter has to come to rest, or the picture would depend on how far it had rolled.
    harness.advanceSeconds(5.5);
    EXPECT_GE(testsupport::screenPicture("fruit-machine"), 4u);
    EXPECT_TRUE(testsupport::layoutIsClean());
}

}  // namespace
