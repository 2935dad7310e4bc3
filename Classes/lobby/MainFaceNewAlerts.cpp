// The alerts' answers, the coin showers, the touches and the back key.

#include "lobby/MainFaceNew.h"

#include "core/NetDataManagement.h"
#include "engine/Director.h"
#include "engine/Touch.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/NetEixtTip.h"
#include "lobby/NetLogonTip.h"
#include "shop/ChargeHuafei.h"
#include "shop/ShoppingFeelogic.h"
#include "widgets/Alert.h"

// Answers alerts by their integer tag: touchInSureButton offers the tag to answerRoomAlert first
// and handles it itself only when that returns false. All these alerts therefore share one set of
// numbers, and a new tag must not reuse a room alert's. Coin showers end in
// coinDropAnimationCallBack, which reads amounts stored in the layer beforehand. The back key
// finds its popups by tag as well.
bool MainFaceNew::answerRoomAlert(engine::Layer* page, ALertCustomNewDelegate* delegate, int tag) {
    switch (tag) {
    case kReenterAlertTag:
        enterCurrentRoom();
        return true;
    case 8:
    case 9:
    case 10:
    case 26:
        gotoGameRoomMatch(static_cast<unsigned>(ownLoginInfo().coin));
        return true;
    case 0:
    case 1:
    case 2:
    case 3:
        // The tag is both pack and kind: 2 offers pack 2 and then continues with kind 2.
        openQuickBuy(page, delegate, tag, tag, "");
        return true;
    default:
        return false;
    }
}

void MainFaceNew::touchInSureButton(int tag) {
    if (answerRoomAlert(this, this, tag)) return;
    switch (tag) {
    case kQuitAlertTag:
        engine::Director::getInstance()->end();
        break;
    case kNoCoinsAlertTag:
        ShoppingFeelogic::GetFeeObject()->goods_id = "010";
        if (ChargeHuafei* billing = ChargeHuafei::create()) billing->allocFee(6, "010", "011", this, this, kNoChannelAlertTag, 29);
        break;
    default:
        break;
    }
}

void MainFaceNew::touchInCanleButton(int tag) {
    // The same tag is handed to allocFee in touchInSureButton.
    if (tag == kNoChannelAlertTag) LobbyWidgets::pushRechargeHub();
}

void MainFaceNew::coinDropAnimationCallBack(int tag) {
    Alert* alert = nullptr;
    if (tag == kLoginRewardShowerTag) {
        alert = Alert::createMessage(LobbyWidgets::format("恭喜您获得了%d金币，%d个话费券", loginRewardCoins, loginRewardVouchers),
                                     kLoginRewardAlertTag, this);
    } else if (tag == kVipRewardShowerTag) {
        alert = Alert::createMessage(LobbyWidgets::format("恭喜您获得了%d金币", vipRewardCoins), kVipRewardAlertTag, this);
    }
    if (alert) {
        addChild(alert);
        // The popup is rebuilt here if it is still open.
        if (auto* tips = dynamic_cast<NetLogonTip*>(getChildByTag(kLoginTipsPopupTag))) tips->buildfreeReward();
    }
    updateRoomAndMycoin();
}

void MainFaceNew::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool MainFaceNew::touchBegan(engine::Touch* touch, engine::Event*) {
    // Claims touches with x from 0 to 150 and y from 400 to 480; others close the drop-down and
    // pass on.
    if (engine::Rect(0, 400, 150, 80).containsPoint(touch->getLocation())) {
        showMyInfo();
        return true;
    }
    if (getChildByTag(kDropDownTag)) removeChildByTag(kDropDownTag);
    return false;
}

void MainFaceNew::keyBackClicked() {
    // One press closes one popup, in this order. With none open it brings up the exit prompt,
    // which the next press removes.
    for (int tag : {kLoginTipsPopupTag, kSettingsTag, kExitPromptTag}) {
        if (getChildByTag(tag)) {
            removeChildByTag(tag);
            return;
        }
    }
    if (NetEixtTip* prompt = NetEixtTip::create()) {
        prompt->setAnchorPoint(engine::Vec2(0, 0));
        addChild(prompt, 15, kExitPromptTag);
    }
}
