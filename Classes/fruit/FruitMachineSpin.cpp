// The spin: the light along the ring to the drawn cell, the result panel, the win animation, and
// the bets cleared, restored or placed again after a round.

#include "fruit/FruitMachine.h"
#include "fruit/FruitMachineHelpers.h"

#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "fruit/Masklayer.h"
#include "ted.pb.h"
#include "widgets/Global.h"
#include "widgets/trendsNum.h"

#include <string>
#include <utility>

using namespace fruitmachine;

namespace {

// Seconds between two steps of the light: 0.01 at the start, 0.05 from step 8 on, and 0.5 for the
// last five steps.
constexpr float kFirstStep = 0.01f;
constexpr float kRunStep = 0.05f;
constexpr float kSlowStep = 0.5f;
constexpr int kRunFromStep = 8;
constexpr int kCellsBeforeTarget = 5;
// An even count matters: flahzhupos starts from white and toggles this often, so the counter ends
// white again.
constexpr int kFlashChanges = 20;
constexpr const char* kFlashKey = "flash";
constexpr float kDigitHeight = 63;

}  // namespace

// Books the answer before the light moves, so the animation shows a result that already counts. A
// voucher win goes to charge_num and leaves the balance alone; a win on another cell goes to the
// balance.
void FruitMachine::startSpin(const Ans_S_FRUITMACHINE_SERVER_PLAY& answer) {
    winAmount = resultAmount = ServerNumbers::clampedTo<int>(answer.coin_num());
    targetCell = cellOfPosition(static_cast<int>(answer.pos_id()));  // checked against the ring
    if (targetCell == kVoucherCell) {
        ownLoginInfo().charge_num = ServerNumbers::saturatingAdd(ownLoginInfo().charge_num, answer.coin_num());
    } else {
        balance = ServerNumbers::saturatingAdd(balance, answer.coin_num());
    }
    ownLoginInfo().coin = ServerNumbers::clampedTo<std::int32_t>(balance);
    // clearzhu goes back to savedBalance, so the win must be in it by now; otherwise clearing the
    // bets would also take the win back.
    savedBalance = balance;
    removeChildByTag(kStopMarkerTag);
    spinning = true;
    schedule(&FruitMachine::TimerCall, kFirstStep);
}

// One step of the light: a shadow on the current cell, then one cell on. slowStartStep is met
// twice. The first time it moves to the step at which the light will be five cells before the
// target; the second time the slow pace begins, and five steps later the light stops.
void FruitMachine::TimerCall(float) {
    Global::playEffect("sound/fruit/jump.mid");
    engine::Sprite* shadow = engine::Sprite::create("fruit/shadow.png");
    if (stepCount == kRunFromStep) schedule(&FruitMachine::TimerCall, kRunStep);
    if (stepCount == slowStartStep) {
        if (slowPhase) {
            schedule(&FruitMachine::TimerCall, kSlowStep);
        } else {
            // kCells is added before the remainder because % keeps a negative sign: target 2 gives
            // kCells - 3, not -3.
            const int slowCell = (targetCell - kCellsBeforeTarget + kCells) % kCells;
            // The forward distance around the ring, from 0 to kCells - 1: from cell 10 to slowCell
            // 4 it is kCells - 6 steps.
            slowStartStep = stepCount + (slowCell - currentCell + kCells) % kCells;
            slowPhase = true;
        }
    }
    // The step test lets the light cross the target during the fast laps without stopping there.
    const bool stops = stepCount > slowStartStep && currentCell == targetCell;
    if (shadow) {
        shadow->setPosition(position[currentCell]);
        if (stops) {
            // The last shadow does not fade; its tag lets the next startSpin remove it.
            shadow->setTag(kStopMarkerTag);
        } else {
            shadow->runAction(engine::Sequence::create(engine::FadeOut::create(1.0f),
                                                       engine::CallFuncN::create([](engine::Node* faded) {
                                                           faded->removeFromParent();
                                                       })));
        }
        addChild(shadow, 4);
    }
    currentCell = (currentCell + 1) % kCells;
    ++stepCount;
    if (stops) {
        unschedule(&FruitMachine::TimerCall);
        spinning = false;
        playEnd();
    }
}

// The result panel takes the place of the centre panel. Until displayCenter builds that again,
// showTotal finds no labels and does nothing.
void FruitMachine::playEnd() {
    removeChildByTag(kCentrePanelTag);
    betsSent = false;
    displayResult();
}

// Builds the result panel, then picks what follows: a loss clears the bets after 0.5 s, a win
// opens the win mask after 1.2 s. The choice stands outside the panel block, so a missing picture
// does not keep the round from ending.
void FruitMachine::displayResult() {
    engine::Sprite* panel = engine::Sprite::create("fruit/yl.png");
    if (panel) {
        panel->setPosition(engine::Vec2(312, 308));
        addChild(panel, 3, kResultPanelTag);
        std::string text;
        if (resultAmount < 1) text = "很遗憾，您本次没有中奖，再试试吧!";
        else if (targetCell == kVoucherCell) text = formatted("恭喜您获得\n%d话费券", resultAmount);
        else text = formatted("恭喜您获得\n%d金币", resultAmount);
        if (engine::LabelTTF* result = label(text, 32, engine::Size(306, 200), kRed)) {
            result->setPosition(engine::Vec2(173, 50));
            panel->addChild(result, 0, kResultTextTag);
        }
        const std::string detail = formatted("物品：%s 倍率：%d 底注：%d", cellNames[targetCell],
                                             cellMultipliers[targetCell], baseBet);
        if (engine::LabelTTF* line = label(detail, 16, engine::Size(306, 40), engine::Color3B{8, 88, 157})) {
            line->setPosition(engine::Vec2(173, 40));
            panel->addChild(line, 0, kResultDetailTag);
        }
        const std::pair<int, const char*> buttons[] = {{kConfirmTag, "确定"}, {kBetAgainTag, "续注"}};
        for (auto [tag, caption] : buttons) {
            engine::Sprite* button = engine::Sprite::create("fruit/gb.png");
            if (button == nullptr) continue;
            button->setPosition(engine::Vec2(tag == kConfirmTag ? 91 : 250, 20));
            const engine::Size size = button->getContentSize();
            if (engine::LabelTTF* name = label(caption, 20, engine::Size(), kWhite)) {
                name->setPosition(engine::Vec2(size.width / 2, size.height / 2));
                button->addChild(name);
            }
            panel->addChild(button, 1, tag);
        }
    }
    if (resultAmount < 1) {
        scheduleOnce(&FruitMachine::failAnination, 0.5f);
        return;
    }
    const int symbol = cellSymbols[targetCell];
    // Symbols count from 1, so symbol 3 reads betCounts[2], and 0 has no counter. Twenty changes
    // at 0.02 s take 0.4 s and end before the mask opens.
    if (symbol != 0 && betCounts[symbol - 1] > 0) flahzhupos(symbol, 0.02f);
    scheduleOnce(&FruitMachine::successAnimation, 1.2f);
}

// Stops a flash still running and sets white first, so the toggling starts from a known colour.
// The lambda may hold the bare counter because the schedule belongs to that same node.
void FruitMachine::flahzhupos(int symbol, float interval) {
    engine::Node* counter = getChildByTag(kFirstCounterTag + symbol - 1);
    if (counter == nullptr) return;
    counter->unschedule(kFlashKey);
    counter->setColor(kWhite);
    counter->schedule(
        kFlashKey, [counter](float) { counter->setColor(counter->getColor() == kRed ? kWhite : kRed); }, interval,
        kFlashChanges - 1);
}

// Two ways lead out of the mask: a touch runs clearzhu and the mask removes itself, or the
// three-second turn ends in animateCallback.
void FruitMachine::successAnimation(float) {
    Global::playEffect("sound/fruit/win.ogg");
    Masklayer* mask = Masklayer::create(engine::Color4B(0, 0, 0, 200), 800, 480);
    if (mask == nullptr) return;
    mask->setColor(engine::Color3B{0, 0, 0});
    mask->setOpacity(200);
    mask->setTouchEnabled(true);
    mask->touched = [this] { clearzhu(); };
    addChild(mask, 100, kWinMaskTag);
    const engine::Vec2 centre(400, 240);
    if (engine::Sprite* turn = engine::Sprite::create("fruit/g.png")) {
        turn->setPosition(centre);
        turn->runAction(engine::Sequence::create(engine::RotateBy::create(3.0f, 180),
                                                 engine::CallFunc::create(this, &FruitMachine::animateCallback)));
        mask->addChild(turn);
    }
    if (trendsNum* amount = trendsNum::create("00", "fruit/sz.png", 44, 63, '0')) {
        amount->setDigit(2);
        amount->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        amount->setPosition(centre);
        // The page's coin counter has the same tag, but this one is a child of the mask, so
        // coinCounter, which searches the page's own children, does not meet it.
        mask->addChild(amount, 1, kCoinCounterTag);
        amount->setNum(resultAmount);
        amount->setTime(5);
    }
    if (engine::Sprite* above = engine::Sprite::create("fruit/z1.png")) {
        above->setPosition(engine::Vec2(centre.x, centre.y + kDigitHeight));
        mask->addChild(above, 1);
    }
    if (engine::Sprite* below = engine::Sprite::create(targetCell == kVoucherCell ? "fruit/z3.png" : "fruit/z2.png")) {
        below->setPosition(engine::Vec2(centre.x, centre.y - kDigitHeight));
        mask->addChild(below, 1);
    }
}

void FruitMachine::animateCallback() {
    if (targetCell != kVoucherCell) rollCoins(balance, 4);
    clearzhu();
    removeWinMask();
}

// Does nothing when a touch has already removed the mask.
void FruitMachine::removeWinMask() {
    auto* mask = dynamic_cast<Masklayer*>(getChildByTag(kWinMaskTag));
    if (mask == nullptr) return;
    mask->removetouch();
    mask->removeFromParent();
}

void FruitMachine::failAnination(float) { clearzhu(); }

// Empties the bets and puts the balance back to savedBalance, then refreshes the views. A second
// call in a row gives the same state, so the several paths that end a round may each call it.
void FruitMachine::clearzhu() {
    for (int& count : betCounts) count = 0;
    balance = savedBalance;
    rollCoins(balance, 4);
    for (int symbol = 1; symbol <= kSymbols; ++symbol) showCount(symbol);
    showTotal();
}

// Brings back the last round's counts and base but takes no coins; startans2 subtracts the stake.
// The base is set before moveBaseMarker and showTotal because both read it.
void FruitMachine::resetzhu() {
    for (int k = 0; k < kSymbols; ++k) betCounts[k] = lastRound.counts[k];
    baseBet = lastRound.base;
    for (int symbol = 1; symbol <= kSymbols; ++symbol) showCount(symbol);
    moveBaseMarker();
    showTotal();
}

void FruitMachine::removedis() {
    // From here on clearzhu returns to the present balance.
    savedBalance = balance;
    removeChildByTag(kResultPanelTag);
    displayCenter();
    betsSent = false;
}

// Shows the last bets with a flash of 20 times 0.05 s, one second, and places them through action2
// at 1.2 s. betAgainPending marks the wait in between.
void FruitMachine::betAgain() {
    if (roundPending()) return;
    betAgainPending = true;
    resetzhu();
    for (int symbol = 1; symbol <= kSymbols; ++symbol) {
        if (betCounts[symbol - 1] > 0) flahzhupos(symbol, 0.05f);
    }
    betsSent = false;
    scheduleOnce(&FruitMachine::action2, 1.2f);
}

void FruitMachine::action2(float) {
    betAgainPending = false;
    startans2();
}

void FruitMachine::startans2() {
    if (getChildByTag(kResultPanelTag)) {
        removeChildByTag(kResultPanelTag);
        // The centre panel has to be back before resetzhu, whose showTotal writes into its labels.
        displayCenter();
    }
    resetzhu();
    if (totalBets() == 0) {
        showAlert("您还没下注呢，请下注！", kNoBetsAgainAlertTag);
        return;
    }
    // Widened before multiplying, so the product is computed in 64 bits: base 1000 with 3 bets
    // costs 3000.
    const std::int64_t stake = static_cast<std::int64_t>(baseBet) * totalBets();
    // With too few coins the restored bets are cleared again and nothing is sent.
    if (balance < stake) {
        clearzhu();
        return;
    }
    balance -= stake;
    showCoinsNow(balance);
    sendPlay();
}
