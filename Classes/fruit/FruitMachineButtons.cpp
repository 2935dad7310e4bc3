// The page's touches and buttons: bets, the base selectors, start, help, charge and back, the
// play request with its waiting checks, and the alerts.

#include "fruit/FruitMachine.h"
#include "fruit/FruitMachineHelpers.h"

#include "core/NetDataManagement.h"
#include "engine/Director.h"
#include "engine/MenuItem.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"
#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNew.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "platform/Analytics.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeHuafei.h"
#include "shop/ShoppingFeelogic.h"
#include "ted.pb.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"

#include <string>

using namespace fruitmachine;

namespace {

constexpr const char* kCloseButton = "gameOver/close.png";
constexpr int kBuyCoinsIngots = 6;
constexpr int kChargeYuan = 6;
// sendPlay puts this into slowStartStep before each request, undoing whatever the previous run
// left there.
constexpr int kSlowCheckStep = 45;

}  // namespace

void FruitMachine::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

// Acts on touch down and returns false on every path. The result panel's buttons come first and
// work even while a round is pending; the base selectors need an idle page.
bool FruitMachine::touchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    if (engine::Node* panel = getChildByTag(kResultPanelTag)) {
        for (int tag : {kConfirmTag, kBetAgainTag}) {
            engine::Node* button = panel->getChildByTag(tag);
            if (button == nullptr) continue;
            const engine::Rect box = button->boundingBox();
            // The button's box is in panel coordinates. Only its origin is converted, so the hit
            // area fits as long as the panel is neither scaled nor rotated.
            const engine::Vec2 corner = panel->convertToWorldSpace(box.origin);
            if (!engine::Rect(corner.x, corner.y, box.size.width, box.size.height).containsPoint(at)) continue;
            if (tag == kConfirmTag) {
                removedis();
                clearzhu();
            } else {
                betAgain();
            }
            // Leaves the loop at once, since the handler may have removed the panel that the next
            // pass would read.
            return false;
        }
    }
    if (roundPending()) return false;
    for (int i = 0; i < 3; ++i) {
        if (engine::Rect(581, kBaseRows[i], 169, 39).containsPoint(at)) {
            runAction(kFirstBaseTag + i);
            break;
        }
    }
    return false;
}

void FruitMachine::keyBackClicked() { goBack(); }

void FruitMachine::menuAction(engine::Ref* sender) {
    const int tag = static_cast<engine::Node*>(sender)->getTag();
    // Back stays usable while the light runs. While an answer is merely awaited, help and charge
    // work as well.
    if (spinning && tag != kBackTag) return;
    // A round already on its way to the server keeps its stake and its bets.
    const bool roundChange = tag == kStartTag || (tag >= 0 && tag < kSymbols);
    if (roundChange && roundPending()) return;
    runAction(tag);
}

void FruitMachine::runAction(int tag) {
    // Tags 0 to 7 are the fruit buttons and stand for symbols 1 to 8.
    if (tag >= 0 && tag < kSymbols) {
        placeBet(tag + 1);
        return;
    }
    switch (tag) {
    case kStartTag: startPlay(); break;
    case kHelpTag:
        showAlert("按下水果按钮下注（每注所压的金币数等于您选择的底注数），然后开始转灯，如果最终停留在所压的水果上，"
                  "则按赔率X底注X该水果的压注数赢取金币",
                  kHelpAlertTag, false, "帮助");
        break;
    case kChargeTag: charge(); break;
    case kBackTag: goBack(); break;
    default:
        // Also reached from touchBegan, which passes the selector's tag: 13 picks kBases[1], a
        // base of 1,000.
        if (tag >= kFirstBaseTag && tag < kFirstBaseTag + 3) chooseBase(kBases[tag - kFirstBaseTag]);
        break;
    }
}

void FruitMachine::placeBet(int symbol) {
    if (getChildByTag(kResultPanelTag)) removedis();
    Global::playEffect("sound/fruit/bet.ogg");
    // Each bet is taken from the local balance at once. With 250 coins at base 100, two bets leave
    // 50 and the third brings up the recharge offer, changing nothing. At 99 bets a further press
    // is ignored without a message.
    if (balance - baseBet < 0) {
        showAlert("您的金币不足, 是否进行充值？", kRechargeOfferTag, true);
        return;
    }
    int& count = betCounts[symbol - 1];
    if (count >= kMaxBets) return;
    ++count;
    balance -= baseBet;
    showCount(symbol);
    showCoinsNow(balance);
    showTotal();
}

void FruitMachine::startPlay() {
    if (getChildByTag(kResultPanelTag)) {
        removeChildByTag(kResultPanelTag);
        displayCenter();
    }
    if (totalBets() == 0) {
        showAlert("您还没下注呢，请下注！", kNoBetsAlertTag);
        return;
    }
    // For the first send, placeBet has already taken the stake, so no check is made. Once betsSent
    // is set, the balance must cover the whole stake again: 3 bets at base 1,000 need 3,000 coins,
    // or clearzhu runs and nothing is sent.
    if (betsSent) {
        if (balance < static_cast<std::int64_t>(baseBet) * totalBets()) {
            clearzhu();
            return;
        }
    } else {
        betsSent = true;
    }
    showCoinsNow(balance);
    sendPlay();
    if (engine::MenuItem* start = menuItem(kStartTag)) start->setEnabled(false);
}

void FruitMachine::sendPlay() {
    // The light's step state is reset before the request, so the run started by the answer begins
    // from zero.
    stepCount = 0;
    slowPhase = false;
    slowStartStep = kSlowCheckStep;
    Req_S_FRUITMACHINE_SERVER_PLAY request;
    request.set_user_id(static_cast<std::uint32_t>(NetDataManagement::shareDateMange()->selfUserId));
    request.set_bet(static_cast<std::uint32_t>(baseBet));
    request.set_apple(betCounts[0]);
    request.set_orange(betCounts[1]);
    request.set_pawpaw(betCounts[2]);
    request.set_bell(betCounts[3]);
    request.set_watermelon(betCounts[4]);
    request.set_star(betCounts[5]);
    request.set_n777(betCounts[6]);
    request.set_phonebill(betCounts[7]);
    BSDSocketTest::sendMsg(SubCmd::FruitPlay, CommandTable::requestMain(SubCmd::FruitPlay), &request);
    std::string list;
    // Records which symbols have bets, not how many: bets on symbols 1 and 3 give
    // "1|0|1|0|0|0|0|0".
    for (int k = 0; k < kSymbols; ++k) list += std::string(k ? "|" : "") + (betCounts[k] > 0 ? "1" : "0");
    platform::Analytics::event("FruitSatrt", {{"FruitList", list}, {"current_bei", std::to_string(baseBet)}});
    // NetMachineCallback drops a play answer unless this is set. A networkCheck left from an
    // earlier round is cancelled below, as it would end this one early.
    waitingAnswer = true;
    unschedule(&FruitMachine::networkCheck);
    scheduleOnce(&FruitMachine::waitCheck, 2.0f);
}

void FruitMachine::waitCheck(float) {
    if (!waitingAnswer) return;
    showAlert("正在发送数据，请等待！", kWaitAlertTag);
    // With the 2 seconds before this check, a round is given up about 18 seconds after sending.
    scheduleOnce(&FruitMachine::networkCheck, 16.0f);
}

void FruitMachine::networkCheck(float) {
    if (!waitingAnswer) return;
    if (engine::MenuItem* start = menuItem(kStartTag)) start->setEnabled(true);
    waitingAnswer = false;
    // The bets were taken from the local balance only, so the login record's coins replace it when
    // the round is abandoned.
    balance = savedBalance = ownLoginInfo().coin;
    if (balance != 0) rollCoins(balance, 4);
    showAlert("您的网络状态不好，请重试！", kWaitAlertTag);
}

void FruitMachine::rechargeOffer(float) { showAlert("您的金币不足, 是否进行充值？", kRechargeOfferTag, true); }

void FruitMachine::chooseBase(int base) {
    baseBet = base;
    // Makes the next start count as a first send, which skips the check of the full stake.
    betsSent = false;
    moveBaseMarker();
    clearzhu();
}

void FruitMachine::charge() {
    if (ownLoginInfo().ingot >= kBuyCoinsIngots) {
        showAlert("是否花费6枚元宝购买6万金币？", kBuyCoinsAlertTag);
        return;
    }
    ChargeHuafei* fee = ChargeHuafei::create();
    if (fee == nullptr) return;
    int yuan = 0;
    std::string code;
    // The question is asked for 6 yuan, but the amount charged comes from the answer: 850 means 8
    // yuan with code 037.
    switch (chargeOffer(fee->IsHasFeeChanel2(kChargeYuan), yuan, code)) {
    case ChargeOffer::Pay:
        ChargeHuafei::FeeNativeEntry(yuan, NetDataManagement::shareDateMange()->selfUserId, code);
        break;
    case ChargeOffer::OtherChannels:
        showAlert("没有通道，是否选择第三方充值？", kNoChannelAlertTag, true);
        break;
    case ChargeOffer::Nothing:
        break;
    }
}

void FruitMachine::goBack() {
    Global::resumeMusic();
    GlobalRadio::set_scene_flag(1);
    if (returnTarget == kBackToLobby) {
        engine::Director::getInstance()->replaceScene(
            engine::TransitionFadeTR::create(kSlideSeconds, MainFaceNew::createScene()));
        return;
    }
    // For the task page the scene is not changed here. The page stays on stage until
    // NetMachineCallback receives the task answer, which it accepts because of waitingTasks.
    Req_S_ZJH_CLIENT_TASK_CHECK request;
    request.set_user_id(static_cast<std::uint32_t>(ownLoginInfo().user_id));
    BSDSocketTest::sendMsg(SubCmd::TaskCheck, CommandTable::requestMain(SubCmd::TaskCheck), &request);
    waitingTasks = true;
}

void FruitMachine::showAlert(const char* text, int tag, bool offer, const char* title) {
    Alert* alert = Alert::create();
    if (alert == nullptr) return;
    if (title) alert->setTitle(title);
    alert->setContent(text);
    // An offer swaps the usual roles: the sure button reads "cancel" and the cancel button reads
    // "go to recharge". That is why touchInCanleButton opens the charge page.
    if (offer) {
        alert->buttonMode = 2;
        alert->setSureTile("取消");
        alert->setCancelText("进入充值");
    } else {
        alert->setSureTile("确定");
    }
    alert->setCloseItemPath(kCloseButton, kCloseButton);
    alert->alertDelegate = this;
    alert->setTag(tag);
    alert->bulidTheAlert();
    addChild(alert, Alert::kZOrder);
}

void FruitMachine::touchInSureButton(int tag) {
    // Only the ingot purchase needs an action on confirmation; the other alerts do nothing here.
    if (tag == kBuyCoinsAlertTag) ShoppingFeelogic::GetFeeObject()->SendFeeCommand(ShoppingFeelogic::BuyCoins6W);
}

void FruitMachine::touchInCanleButton(int tag) {
    // On the two offer alerts this button means recharge; on the others it has no effect here.
    if (tag != kRechargeOfferTag && tag != kNoChannelAlertTag) return;
    ChargeFirst::setEntryType(5);
    engine::Director::getInstance()->replaceScene(ChargeFirst::scene2());
}
