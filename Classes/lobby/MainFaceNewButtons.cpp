// The hub's buttons and what each press does.

#include "lobby/MainFaceNew.h"
#include "lobby/MainFaceNewHelpers.h"

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Transition.h"
#include "fruit/FruitMachine.h"
#include "lobby/ActivityHandOver.h"
#include "lobby/GlobalRadio.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MainFaceNormal.h"
#include "lobby/NetRank.h"
#include "lobby/NetSetSound.h"
#include "net/CommandTable.h"
#include "platform/Analytics.h"
#include "shop/ChargeFirst.h"
#include "shop/NewShopScene.h"
#include "shop/ShoppingFeelogic.h"
#include "social/GameHelpScene.h"
#include "tournament/PlaygroundLayer.h"
#include "widgets/Global.h"
#include "ted.pb.h"

using namespace mainfacenew;

namespace {

constexpr float kSlideSeconds = 0.5f;

// Sets the radio's scene flag to -2 before the Director gets the transition. The new scene then
// moves in from the right over half a second, while replaceScene in the helpers swaps at once.
void slideIn(engine::Scene* scene) {
    GlobalRadio::set_scene_flag(-2);
    engine::Director::getInstance()->replaceScene(engine::TransitionMoveInR::create(kSlideSeconds, scene));
}

}  // namespace

// goods_id sits on the shared fee object, so it is reset to kNoGoods here; otherwise the recharge
// scene would open with the id an earlier purchase left behind.
void MainFaceNew::rechargeButton(engine::Ref*) {
    if (guarded()) return;
    engine::Scene* hub = ChargeFirst::scene2();
    ChargeFirst::setEntryType(1);
    ShoppingFeelogic::GetFeeObject()->goods_id = ShoppingFeelogic::kNoGoods;
    replaceScene(hub, 0);
}

// Sends a request and changes nothing on screen. When guarded() returns true the press is dropped
// before the request is built.
void MainFaceNew::messagesButton(engine::Ref*) {
    if (guarded()) return;
    Req_S_PDK_SYSTEM_LEAVE_MSG request;
    request.set_my_userid(ownLoginInfo().user_id);
    sendRequest(SubCmd::SystemLeaveMsg, &request);
}

void MainFaceNew::rankButton(engine::Ref*) {
    if (guarded()) return;
    platform::Analytics::event("rankscene");
    replaceScene(sceneWith(NetRank::create()), 0);
}

// Works as a toggle. Whether a child with kDropDownTag exists is the whole open or closed state,
// so anything that removes that child also closes the list. The menu is a child of the drop-down
// and goes with it.
void MainFaceNew::openSetList(engine::Ref*) {
    if (getChildByTag(kDropDownTag)) {
        removeChildByTag(kDropDownTag);
        return;
    }
    engine::Sprite* dropDown = engine::Sprite::create("mainfaceNew/zsbj.png");
    if (dropDown == nullptr) return;
    dropDown->setPosition(750 - engine::Director::getInstance()->getVisibleOrigin().x, 315);
    addChild(dropDown, 11, kDropDownTag);
    engine::Menu* menu = engine::Menu::create();
    // Help has no handler method of its own, so the guard check sits inside the lambda; the other
    // three entries check it in their methods.
    menu->addChild(lobbyButton("mainfaceNew/bz.png", 1.1f, [this](engine::Ref*) {
        if (!guarded()) replaceScene(GameHelpScene::sceneWith(GameHelpScene::BackToLobby), 0);
    }));
    menu->addChild(lobbyButton("mainfaceNew/lssz.png", 1.1f, engine::menuCallback(this, &MainFaceNew::settingsButton)));
    menu->addChild(lobbyButton("mainfaceNew/hy.png", 1.1f, engine::menuCallback(this, &MainFaceNew::friendsButton)));
    menu->addChild(lobbyButton("mainfaceNew/fx.png", 1, engine::menuCallback(this, &MainFaceNew::shareButton)));
    // Alignment places the items the menu holds at that moment, so it has to follow the last
    // addChild. It spreads them around the menu's origin, which is why the menu itself is then put
    // at the middle of the drop-down.
    menu->alignItemsVerticallyWithPadding(20);
    menu->setPosition(dropDown->getContentSize().width / 2, dropDown->getContentSize().height / 2);
    // Lower numbers are asked first in cocos2d-style touch dispatch, so -129 comes before a menu
    // at -128.
    menu->setTouchPriority(-129);
    dropDown->addChild(menu);
}

// The panel goes in at z-order 15, above the drop-down's 11. The drop-down is then removed whether
// or not the panel could be created.
void MainFaceNew::settingsButton(engine::Ref*) {
    if (guarded()) return;
    if (NetSetSound* settings = NetSetSound::create()) addChild(settings, 15, kSettingsTag);
    removeChildByTag(kDropDownTag);
}

void MainFaceNew::friendsButton(engine::Ref*) {
    if (guarded()) return;
    Req_S_HOME_CLIENT_RQUEST_FRIEND request;
    request.set_user_id(NetDataManagement::shareDateMange()->selfUserId);
    sendRequest(SubCmd::FriendList, &request);
}

// The texture cache is emptied before loadAllEffect runs, so textures that call puts in the cache
// are not wiped again. Sprites on screen keep their own hold on their textures.
void MainFaceNew::shareButton(engine::Ref*) {
    if (guarded()) return;
    gameData::sharedGameData()->isInTwoPage = true;
    engine::TextureCache::getInstance()->removeAllTextures();
    Global::loadAllEffect();
    NetGameHelp::saveTheScreenWitnJni("", 1, 0, "startShareActivityNew");
}

// Sends the same message type as tasksButton. The sub command tells the two apart: ChargeDetail
// here, TaskCheck there.
void MainFaceNew::voucherButton(engine::Ref*) {
    Req_S_ZJH_CLIENT_TASK_CHECK request;
    request.set_user_id(ownLoginInfo().user_id);
    sendRequest(SubCmd::ChargeDetail, &request);
}

// activityOpening is a one-second latch shared with exchangeInfo. After a press at 0 s, a press on
// either button at 0.4 s is ignored; about 1 s after the first, both work again.
void MainFaceNew::activityInfo(engine::Ref*) {
    if (guarded() || activityOpening) return;
    activityOpening = true;
    ActivityHandOver::openActivityPage();
    scheduleOnce(&MainFaceNew::ActivitysOnTimerCallback, 1.0f);
}

void MainFaceNew::exchangeInfo(engine::Ref*) {
    if (guarded() || activityOpening) return;
    activityOpening = true;
    ActivityHandOver::openExchangePage();
    scheduleOnce(&MainFaceNew::ActivitysOnTimerCallback, 1.0f);
}

// The latch is released by time and not by the page closing, so a page that stays open longer than
// a second does not hold it.
void MainFaceNew::ActivitysOnTimerCallback(float) { activityOpening = false; }

void MainFaceNew::tasksButton(engine::Ref*) {
    if (guarded()) return;
    Req_S_ZJH_CLIENT_TASK_CHECK request;
    request.set_user_id(ownLoginInfo().user_id);
    sendRequest(SubCmd::TaskCheck, &request);
}

void MainFaceNew::shopButton(engine::Ref*) {
    if (guarded()) return;
    engine::Scene* shop = NewShopScene::scene();
    NewShopScene::setEntryType(0);
    replaceScene(shop, 0);
}

void MainFaceNew::quickStart(engine::Ref*) { LobbyWidgets::seatOrOfferCoins(this, this, kNoCoinsAlertTag); }

void MainFaceNew::fruitButton(engine::Ref*) { slideIn(FruitMachine::scene()); }

void MainFaceNew::roomsButton(engine::Ref*) { slideIn(sceneWith(MainFaceNormal::create())); }

void MainFaceNew::goRoomMatchDetail(engine::Ref*) { slideIn(PlaygroundLayer::scene()); }

void MainFaceNew::showMyInfo() {
    if (guarded()) return;
    Req_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO request;
    request.set_user_id(NetDataManagement::shareDateMange()->selfUserId);
    sendRequest(SubCmd::MyselfInfo, &request);
}
