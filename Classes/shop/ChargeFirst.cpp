/*
 * Builds the recharge screen from a layout, then routes its buttons by two pieces of state: the
 * file-wide entry type and the inherited addType. init loads the layout and fills the header, and
 * bindButtons attaches the handlers a moment later. An embedded hub (addType 1) swaps itself for a
 * channel screen or removes itself from its parent, while a standalone one replaces or pops whole
 * scenes through leaveFor. With an entry type other than 1, 3 or 5, a standalone hub pays the
 * price of the current goods code directly, less the ingots held.
 */
#include "shop/ChargeFirst.h"

#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/Touch.h"
#include "engine/WidgetImageView.h"
#include "engine/WidgetLabel.h"
#include "engine/WidgetLayer.h"
#include "fruit/FruitMachine.h"
#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNew.h"
#include "social/NetTask.h"
#include "shop/ChargeHuafei.h"
#include "shop/ChargeLiantong.h"
#include "shop/ChargeShengda.h"
#include "shop/ChargeYidong.h"
#include "shop/ChargeYinlian.h"
#include "shop/ChargeZhifubao.h"
#include "shop/NewShopScene.h"
#include "shop/ShoppingFeelogic.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/PersonImage.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

// Shared by all hubs and kept between visits, so whoever opens a hub has to set it first, or the
// previous value still decides the channels and the way back.
int hubEntryType = 0;

constexpr const char* kLayout = "charge800_400.Json";
constexpr const char* kLeaveKey = "hub.leave";
// Higher levels reuse the last picture: level 12 shows v9.png.
constexpr int kMaxVipPicture = 9;

// The price is compared with the ingot balance one for one, see directPayButton.
struct DirectPrice {
    const char* code;
    int yuan;
};
constexpr DirectPrice kDirectPrices[] = {
    {"003", 10}, {"004", 20},  {"005", 50},  {"006", 100}, {"007", 6},   {"012", 20}, {"013", 50},
    {"018", 6},  {"023", 10},  {"025", 30},  {"026", 50},  {"027", 100}, {"028", 200}, {"029", 300},
    {"030", 500}, {"016", 6},  {"017", 10},  {"022", 6},   {"024", 20},
};

// The channel buttons, in layout order; the first four are offered only at entry types 1, 3, 5.
enum Channel { Sms, GameCard, MobileCard, UnicomCard, UnionPay, Alipay };
// Indexed by Channel, so both lists must keep the same order. bindButtons also relies on UnionPay
// and Alipay coming last, because it tests `channel >= UnionPay`.
constexpr const char* kChannelButtons[] = {"huafeibut", "shengdabut", "yidongbut", "liantongbut", "yinlianbut",
                                           "zhifubaobut"};

bool offersEveryChannel(int entry) { return entry == 1 || entry == 3 || entry == 5; }

ChargeScreen* channelScreen(int channel) {
    switch (channel) {
    case Sms: return ChargeHuafei::create();
    case GameCard: return ChargeShengda::create();
    case MobileCard: return ChargeYidong::create();
    case UnicomCard: return ChargeLiantong::create();
    case UnionPay: return ChargeYinlian::create();
    case Alipay: return ChargeZhifubao::create();
    default: return nullptr;
    }
}

// A null layer gives an empty scene rather than a failure. The scene tag -1 means that the scene's
// own tag is left alone.
engine::Scene* sceneOf(engine::Node* layer, int layerTag, int sceneTag = -1) {
    engine::Scene* scene = engine::Scene::create();
    if (sceneTag != -1) scene->setTag(sceneTag);
    if (layer) scene->addChild(layer, 0, layerTag);
    return scene;
}

engine::Scene* lobbyScene() {
    GlobalRadio::set_scene_flag(1);
    return MainFaceNew::createScene();
}

// The scene carries kSceneTag so that leaveFor can recognise a fruit machine already lying beneath
// a pushed hub and keep it.
engine::Scene* fruitScene() {
    FruitMachine* machine = FruitMachine::create();
    return sceneOf(machine, FruitMachine::kTag, FruitMachine::kSceneTag);
}

}  // namespace

// The layer joins the autorelease pool only after init has succeeded; a failed one is still owned
// here and is deleted directly.
ChargeFirst* ChargeFirst::create() {
    auto* layer = new (std::nothrow) ChargeFirst();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* ChargeFirst::scene2() {
    engine::Scene* scene = engine::Scene::create();
    if (ChargeFirst* hub = create()) scene->addChild(hub);
    return scene;
}

void ChargeFirst::setEntryType(int type) { hubEntryType = type; }

int ChargeFirst::entryType() { return hubEntryType; }

// Codes are compared as exact text, so "003" gives 10 while "3" gives 0.
int ChargeFirst::directPrice(const std::string& goodsCode) {
    for (const DirectPrice& price : kDirectPrices) {
        if (goodsCode == price.code) return price.yuan;
    }
    return 0;
}

// The short form drops the remainder instead of rounding: 9,999,999 is shown in full, 12,345,678
// becomes "1234W".
std::string ChargeFirst::coinText(long long coins) {
    char text[32];
    if (coins < 10000000)
        std::snprintf(text, sizeof text, "%lld", coins);
    else
        std::snprintf(text, sizeof text, "%lldW", coins / 10000);
    return text;
}

// The layout has to be loaded before showHeader, which looks its widgets up by name. addType
// starts at 0, the standalone hub; an embedding scene has to set it to 1 after creation.
bool ChargeFirst::init() {
    if (!Layer::init()) return false;
    addType = 0;
    setKeypadEnabled(true);
    if (!loadLayout(kLayout)) return false;
    showHeader();
    scheduleOnce(&ChargeFirst::bindButtons, kBindDelay);
    return true;
}

// Worked out on entry because init runs before the hub has a parent. A hub whose parent is not the
// running scene itself, such as an embedded one, counts as not pushed and must not pop the scene
// around it.
void ChargeFirst::onEnter() {
    ChargeScreen::onEnter();
    // A hub scene pushed over another scene goes back by popping it.
    pushed = engine::Director::getInstance()->getSceneCount() > 1 && getParent() &&
             getParent() == engine::Director::getInstance()->getRunningScene();
}

// Each widget is looked up and skipped when the layout lacks it. The positions are changed
// relative to their current values, so a second call would shift everything again.
void ChargeFirst::showHeader() {
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    const _LOGININ_INFO& info = ownLoginInfo();
    if (engine::Widget* background = widget("background")) {
        background->setPosition(background->getPosition() - engine::Vec2(0, origin.y));
    }
    for (const char* name : {"headimg", "kuangtag", "viptip", "ybfont", "ybtag", "gbfont", "gbtag"}) {
        if (engine::Widget* shifted = widget(name)) shifted->setPosition(shifted->getPosition() + engine::Vec2(origin.x / 2, 0));
    }
    if (engine::Widget* head = widget("headimg")) {
        if (PersonImage* image = PersonImage::create()) {
            image->updateImage(info.image_id, info.sex, info.user_id, PersonImage::kNoSeat, false);
            const engine::Size size = head->getContentSize();
            // Centres the portrait within the head frame, in the frame's own coordinates.
            image->setPosition(size.width / 2, size.height / 2);
            head->addChild(image);
        }
    }
    if (auto* vip = widgetOf<engine::WidgetImageView>("viptip")) {
        char picture[32];
        const int level = std::min(ServerNumbers::clampedTo<int>(info.vip_level), kMaxVipPicture);
        std::snprintf(picture, sizeof picture, "rankAndTask/v%d.png", level);
        // The order of the tests matters: the texture is loaded only for a VIP with a level above
        // 0, and a picture that fails to load hides the badge.
        const bool shown = info.is_vip && level > 0 && vip->loadTexture(picture);
        vip->setVisible(shown);
        if (shown) vip->setPosition(vip->getPosition() + engine::Vec2(10, -5));
    }
    if (auto* ingots = widgetOf<engine::WidgetLabel>("ybfont")) ingots->setText(Global::GetMoney(info.ingot));
    if (auto* coins = widgetOf<engine::WidgetLabel>("gbfont")) coins->setText(coinText(info.coin));
    if (engine::Widget* back = widget("backbut")) followVisibleOrigin(back, false);
}

// Until this has run the layout's buttons have no handlers, but the back key already works, since
// init enabled the keypad.
void ChargeFirst::bindButtons(float) {
    const bool all = offersEveryChannel(hubEntryType);
    for (int channel = Sms; channel <= Alipay; ++channel) {
        engine::Widget* button = widget(kChannelButtons[channel]);
        if (button == nullptr) continue;
        // UnionPay and Alipay are bound at every entry type; directPayButton decides on the tap
        // whether to pay or to open the channel's dialog.
        if (channel >= UnionPay) {
            button->addReleaseEvent(this, &ChargeFirst::directPayButton);
        } else if (all) {
            button->addReleaseEvent(this, &ChargeFirst::channelButton);
        } else {
            // The channel stays visible but dimmed, and takes no taps.
            button->setBright(false);
            button->setTouchEnabled(false);
        }
    }
    if (engine::Widget* back = widget("backbut")) back->addReleaseEvent(this, &ChargeFirst::backAction);
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(kTouchPriority);
    setTouchEnabled(true);
}

// Finds the channel by comparing the sender with the widget of each button name; a sender that
// matches none is ignored.
void ChargeFirst::channelButton(engine::Ref* sender) {
    for (int channel = Sms; channel <= Alipay; ++channel) {
        if (sender != widget(kChannelButtons[channel])) continue;
        // An embedded hub must leave the running scene in place, so the channel screen takes over
        // inside it instead of getting a scene of its own.
        if (addType == 1) {
            handOverEmbedded(channelScreen(channel));
            return;
        }
        ChargeScreen* screen = channelScreen(channel);
        engine::Scene* scene = engine::Scene::create();
        if (screen) scene->addChild(screen);
        engine::Director::getInstance()->replaceScene(scene);
        return;
    }
}

// Direct payment needs a standalone hub with a goods purchase in progress; otherwise the button
// acts like the other channels.
void ChargeFirst::directPayButton(engine::Ref* sender) {
    if (addType == 1 || offersEveryChannel(hubEntryType)) {
        channelButton(sender);
        return;
    }
    const std::string& code = ShoppingFeelogic::GetFeeObject()->goods_id;
    // Only the shortfall is charged: code "005" costs 50, so a player with 20 ingots pays 30. A
    // code not in the table has price 0 and ends at the check below.
    const int amount = directPrice(code) - ownLoginInfo().ingot;
    // Nothing to pay: the goods cost no more than the ingots held.
    if (amount <= 0) return;
    const int userId = NetDataManagement::shareDateMange()->selfUserId;
    if (sender == widget(kChannelButtons[UnionPay]))
        ChargeYinlian::FeeNativeEntry(amount, userId, code);
    else
        ChargeZhifubao::FeeNativeEntry(amount, userId, code);
}

// Leaving also clears the goods code in progress, so that a later payment does not pick up the
// abandoned purchase.
void ChargeFirst::backAction(engine::Ref*) {
    backPressed = 1;
    if (addType == 1) {
        ShoppingFeelogic::GetFeeObject()->goods_id = ShoppingFeelogic::kNoGoods;
        // Removal from the parent may drop the last reference while this method is still running;
        // the extra reference, released by the pool later, keeps the object alive until then.
        retain();
        autorelease();
        removeFromParent();
        return;
    }
    switch (hubEntryType) {
    case 1:
        // A player without ingots goes straight to the lobby. With at least one, the hub stays and
        // the tip's answer decides between the lobby and the shop.
        if (ownLoginInfo().ingot < 1)
            leaveFor(lobbyScene);
        else
            PopTipBox();
        break;
    case 3:
        leaveFor([] { return sceneOf(NetTask::create(), 0); });
        break;
    case 5:
        leaveFor(fruitScene, FruitMachine::kSceneTag);
        break;
    default:
        leaveFor(NewShopScene::scene, NewShopScene::kSceneTag);
        break;
    }
    ShoppingFeelogic::GetFeeObject()->goods_id = ShoppingFeelogic::kNoGoods;
}

// A hub that was not pushed replaces its own scene. A pushed one pops first, and replaces the
// scene beneath only if that is not already the target; without a target tag it is replaced in any
// case.
void ChargeFirst::leaveFor(const std::function<engine::Scene*()>& target, int targetSceneTag) {
    engine::Director* director = engine::Director::getInstance();
    if (!pushed) {
        removeAllChildren();
        widgets = nullptr;
        director->replaceScene(target());
        return;
    }
    // The scene beneath comes back; unless it is the target (a scene with that tag), the target
    // replaces it in the next frame.
    director->popScene();
    // The timer hangs on a separate node because the popped hub may be gone by the next frame. For
    // the same reason the callback captures the holder, the target and the tag by value, and not
    // `this`.
    engine::RefPtr<engine::Ref> holder(engine::Node::create());
    director->getScheduler()->scheduleFor(
        holder.get(),
        [holder, target, targetSceneTag](float) {
            engine::Director* now = engine::Director::getInstance();
            // With interval 0 the callback would run every frame, so it unschedules itself first
            // and acts once.
            now->getScheduler()->unschedule(holder.get(), kLeaveKey);
            engine::Scene* running = now->getRunningScene();
            if (targetSceneTag == -1 || running == nullptr || running->getTag() != targetSceneTag)
                now->replaceScene(target());
        },
        0, false, kLeaveKey);
}

// The button roles are swapped: the "sure" button is labelled cancel and the "cancel" button
// offers the exchange. The two handlers below depend on this, so labels and handlers must change
// together.
void ChargeFirst::PopTipBox() {
    Alert* alert = Alert::create();
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (alert == nullptr || running == nullptr) return;
    char text[128];
    std::snprintf(text, sizeof text, "您还有%d枚元宝，要进入商城兑换相应的商品吗？", ownLoginInfo().ingot);
    alert->setContent(text);
    alert->setSureTile("取消");
    alert->setCancelText("现在去兑换");
    alert->buttonMode = 2;
    alert->alertDelegate = this;
    alert->setTag(kExchangeTipTag);
    alert->bulidTheAlert();
    running->addChild(alert, Alert::kZOrder, kExchangeTipTag);
}

// The button labelled cancel: the player declines the exchange and goes on to the lobby.
void ChargeFirst::touchInSureButton(int tag) {
    if (tag != kExchangeTipTag) return;
    leaveFor(lobbyScene);
}

// The button labelled with the exchange: leads to the shop.
void ChargeFirst::touchInCanleButton(int tag) {
    if (tag != kExchangeTipTag) return;
    leaveFor(NewShopScene::scene, NewShopScene::kSceneTag);
}

// With the tip open, the back key closes just the tip and the hub stays; the next press goes back.
void ChargeFirst::keyBackClicked() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running && running->getChildByTag(kExchangeTipTag)) {
        running->removeChildByTag(kExchangeTipTag);
        return;
    }
    backAction(nullptr);
}

// A standalone hub leaves touches to its widgets' own handlers. An embedded one tests the back
// button itself, then offers the touch to the other widgets.
bool ChargeFirst::touchBegan(engine::Touch* touch, engine::Event* event) {
    if (addType != 1) return false;
    backTouch = touchInside(touch, widget("backbut"));
    return backTouch || offerToWidgets(touch, event);
}

void ChargeFirst::touchEnded(engine::Touch* touch, engine::Event* event) {
    if (!backTouch) {
        ChargeScreen::touchEnded(touch, event);
        return;
    }
    // Cleared before going back, so the next touch starts afresh.
    backTouch = false;
    backAction(nullptr);
}
