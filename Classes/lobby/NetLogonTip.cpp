/*
 * Builds a two-tab popup from the login record and turns its buttons into server requests,
 * purchases or scene changes. create makes the frame, the tabs and two empty containers; SetType
 * or a touch on a tab then goes through choseTab, which fills the container of the chosen tab. The
 * claims change nothing locally, so after an answer has updated the record the rewards have to be
 * drawn again with buildfreeReward. currentTab ties this together: a builder called for the tab
 * that is not shown returns without drawing.
 */
#include "lobby/NetLogonTip.h"

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "lobby/ActivityHandOver.h"
#include "lobby/LobbyWidgets.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeHuafei.h"
#include "shop/ShoppingFeelogic.h"
#include "ted.pb.h"

#include <algorithm>
#include <new>

namespace {

// The area in which a touch leaves the popup open. The tabs begin at x = 75, left of this area, so
// touchBegan has to test them first.
constexpr float kPanelLeft = 125;
constexpr float kPanelBottom = 45;
constexpr float kPanelWidth = 587;
constexpr float kPanelHeight = 360;
constexpr std::size_t kTitleBytes = 150;
constexpr std::size_t kActivityBytes = 300;
constexpr std::size_t kNoticeBytes = 500;  // the indented notice, fewer bytes than this
constexpr const char* kNoticeIndent = "      ";
constexpr int kLastRewardDay = 6;

// The VIP renewal of a record's level: goods code, price in ingots, shop command.
struct VipOffer {
    const char* goods;
    int price;
    int command;
};
// Indexed by vip_level, so it covers levels 0 to 9 and bugTheVip rejects higher ones before the
// lookup. Levels 0 and 1 share an offer; level 2 gives goods "023", 10 ingots and command 23.
constexpr VipOffer kVipOffers[] = {{"022", 6, 22},  {"022", 6, 22},   {"023", 10, 23},  {"024", 20, 24}, {"025", 30, 25},
                                   {"026", 50, 26}, {"027", 100, 27}, {"028", 200, 28}, {"029", 300, 29}, {"030", 500, 30}};

// A server text cut to fewer than `size` bytes at a UTF-8 character boundary.
std::string cutText(const std::string& text, std::size_t size) {
    std::string field(size, '\0');
    NetGameHelp::copyToField(field.data(), size, text);
    // Returning through c_str ends the string at the first zero byte; returning the field itself
    // would carry the zero padding along to the full `size`.
    return field.c_str();
}

// The tab picture of a chosen or an unchosen tab.
engine::Texture2D* picture(bool chosen) {
    return engine::TextureCache::getInstance()->addImage(chosen ? "firstLogin/high.png" : "firstLogin/normal.png");
}

engine::Sprite* addSprite(engine::Node* parent, const char* picture, engine::Vec2 position) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite == nullptr) return nullptr;
    sprite->setPosition(position);
    parent->addChild(sprite);
    return sprite;
}

engine::LabelTTF* addLabel(engine::Node* parent, std::string_view gbk, float size, engine::Vec2 position) {
    engine::LabelTTF* label = LobbyWidgets::label(gbk, size);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

// A box label of a UTF-8 server text, lower-left corner at `corner`.
void addServerText(engine::Node* parent, const std::string& utf8, float size, engine::Size box, engine::Vec2 corner) {
    // A box of 0 by 0 sets no limits, so the label takes the size of its text; a box with a width
    // wraps the text inside it.
    engine::LabelTTF* label = engine::LabelTTF::create(utf8, LobbyWidgets::kFont, size, box, engine::TextHAlignment::Left);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(corner);
    parent->addChild(label);
}

// A button's menu that leaves a touch on a tab to the popup: the VIP button lies over part of the
// notice tab, whose tap must select the tab, never buy.
class MenuBesideTabs : public engine::Menu {
public:
    static MenuBesideTabs* create(const NetLogonTip* popup) {
        auto* menu = new (std::nothrow) MenuBesideTabs(popup);
        if (menu && menu->init()) {
            menu->autorelease();
            return menu;
        }
        delete menu;
        return nullptr;
    }
    bool touchBegan(engine::Touch* touch, engine::Event* event) override {
        // Refusing the touch lets the dispatcher offer it to the next listener, so the popup's own
        // touchBegan can select the tab. tabAt gives -1 outside both tabs, and only then does the
        // menu act normally.
        return popup_->tabAt(touch->getLocation()) < 0 && Menu::touchBegan(touch, event);
    }

private:
    explicit MenuBesideTabs(const NetLogonTip* popup) : popup_(popup) {}
    // Not owned. The menu sits in a container of this same popup, so the pointer is used only
    // while the popup is showing it.
    const NetLogonTip* popup_;
};

}  // namespace

NetLogonTip* NetLogonTip::create() {
    auto* layer = new (std::nothrow) NetLogonTip();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

int NetLogonTip::rewardCoins(int continuePlayDays, bool taken) {
    // Days past the sixth count as the sixth. Untaken on day 3 reads entry 2, today's; taken on
    // day 3 reads entry 3, tomorrow's. Taken on day 6 or later stays at entry 5, since no further
    // entry is used.
    const int day = std::min(continuePlayDays, kLastRewardDay);
    // Untaken: today's entry; below the first day there is none before entry 0.
    int index = taken ? (day == kLastRewardDay ? kLastRewardDay - 1 : day) : day - 1;
    index = std::max(index, 0);
    return ownLoginInfo().day_Task_reward[index];
}

bool NetLogonTip::init() {
    if (!Layer::init()) return false;
    currentTab = FreeReward;
    activityOpening = false;
    setTouchEnabled(true);
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B{0, 0, 0, 150}, win.width, win.height));
    buildBackgroud();
    // Both containers start empty and are kept for the popup's whole life; changing tabs only
    // swaps their children. Their z-order of 1 puts them above the background and the tabs.
    engine::Layer* freeReward = engine::Layer::create();
    addChild(freeReward, 1, kFreeRewardTag);
    engine::Layer* dayNotice = engine::Layer::create();
    addChild(dayNotice, 1, kDayNoticeTag);
    return true;
}

void NetLogonTip::buildBackgroud() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    addSprite(this, "firstLogin/bg.png", engine::Vec2(win.width / 2 + 14, win.height / 2));
    engine::Sprite* freeTab = addSprite(this, "firstLogin/high.png", engine::Vec2(96, 340));
    engine::Sprite* noticeTab = addSprite(this, "firstLogin/normal.png", engine::Vec2(97, 199));
    for (auto [tab, title] : {std::pair{freeTab, "免费奖励"}, std::pair{noticeTab, "每日公告"}}) {
        if (tab == nullptr) continue;
        engine::LabelTTF* caption = LobbyWidgets::label(title, 20);
        // A width of 22 at font size 20 leaves room for one Chinese character per line, which
        // makes the caption run downwards. The height of 0 leaves the number of lines open.
        caption->setDimensions(engine::Size(22, 0));
        caption->setPosition(tab->getContentSize().width / 2, tab->getContentSize().height / 2);
        tab->addChild(caption);
    }
    if (freeTab) freeTab->setTag(kFreeTabTag);
    if (noticeTab) noticeTab->setTag(kNoticeTabTag);
    engine::MenuItemSprite* close = engine::MenuItemSprite::create(
        engine::Sprite::create("gameOver/close.png"), engine::Sprite::create("gameOver/close.png"),
        engine::menuCallback(this, &NetLogonTip::closePopup));
    // Both states use the same picture, so the pressed one is enlarged to give the player
    // feedback.
    if (close) close->getSelectedImage()->setScale(1.1f);
    engine::Menu* menu = LobbyWidgets::addItemMenu(this, close, engine::Vec2(678, 410), kTouchPriority);
    // Lifts the close button above the tab containers, which are at z-order 1.
    menu->setZOrder(5);
}

void NetLogonTip::SetType(TABLE type) {
    // Refused here because choseTab treats every value other than FreeReward as the notice tab.
    if (type != FreeReward && type != DayNotice) return;
    choseTab(type);
}

void NetLogonTip::choseTab(int tab) {
    // Set before the builders run: each compares it with its own tab and would return without
    // drawing.
    currentTab = tab;
    if (auto* freeTab = dynamic_cast<engine::Sprite*>(getChildByTag(kFreeTabTag))) {
        freeTab->setTexture(picture(tab == FreeReward));
    }
    if (auto* noticeTab = dynamic_cast<engine::Sprite*>(getChildByTag(kNoticeTabTag))) {
        noticeTab->setTexture(picture(tab == DayNotice));
    }
    // Both containers are emptied, not just the one being left, so content of the other tab cannot
    // remain under the new one.
    for (int tag : {kFreeRewardTag, kDayNoticeTag}) {
        if (engine::Node* container = getChildByTag(tag)) container->removeAllChildren();
    }
    if (tab == FreeReward) {
        buildfreeReward();
    } else {
        buildDayNatice();
    }
}

void NetLogonTip::buildfreeReward() {
    engine::Node* container = getChildByTag(kFreeRewardTag);
    // Lets a caller ask for a redraw at any time: while the notice is shown nothing happens, and
    // choseTab builds the rewards from the then current record when the player returns.
    if (container == nullptr || currentTab != FreeReward) return;
    container->removeAllChildren();
    const _LOGININ_INFO& info = ownLoginInfo();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const bool taken = info.day_task_login != 0;
    addSprite(container, "firstLogin/freetile.png", engine::Vec2(win.width / 2 + 14, 400));

    // The corner is the item's lower left, because the anchor is moved there. The result is null
    // when the item could not be made, which the callers check before adding captions.
    auto tile = [&](const char* picture, engine::Vec2 corner, void (NetLogonTip::*action)(engine::Ref*)) {
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(
            engine::Sprite::create(picture), engine::Sprite::create(picture), engine::menuCallback(this, action));
        if (item == nullptr) return item;
        item->setAnchorPoint(engine::Vec2(0, 0));
        LobbyWidgets::addItemMenu(container, item, corner, kTouchPriority);
        return item;
    };
    tile("firstLogin/vip.png", engine::Vec2(170, 250), &NetLogonTip::vipGet);
    if (engine::MenuItemSprite* coinTile = tile("firstLogin/cion.png", engine::Vec2(345, 250), &NetLogonTip::everydayGetCoin)) {
        const float middle = coinTile->getContentSize().width / 2;
        // The caption and the amount switch together on `taken`: once today's reward is claimed,
        // both speak of tomorrow.
        addLabel(coinTile, taken ? std::string("明日奖励") : LobbyWidgets::format("连续登陆%d天,奖励", info.continue_play_days),
                 16, engine::Vec2(middle, 35));
        addLabel(coinTile,
                 LobbyWidgets::format("%d金币,%d话费券", rewardCoins(info.continue_play_days, taken),
                                      ServerNumbers::clampedTo<int>(info.day_login_charge)),
                 16, engine::Vec2(middle, 15));
    }
    if (engine::MenuItemSprite* taskTile = tile("firstLogin/task.png", engine::Vec2(520, 250), &NetLogonTip::makeTask)) {
        addLabel(taskTile, "玩游戏赢话费", 16, engine::Vec2(taskTile->getContentSize().width / 2, 15));
    }

    auto button = [&](const char* picture, const char* text, engine::Vec2 position, void (NetLogonTip::*action)(engine::Ref*)) {
        engine::MenuItemSprite* item = LobbyWidgets::textButton(picture, text, 20, engine::menuCallback(this, action));
        if (item == nullptr) return;
        MenuBesideTabs* menu = MenuBesideTabs::create(this);
        menu->addChild(item);
        // The item sits at the menu's origin, so `position` given to the menu alone places the
        // button.
        item->setPosition(engine::Vec2(0, 0));
        menu->setPosition(position);
        menu->setTouchPriority(kTouchPriority);
        container->addChild(menu);
    };
    // Three states: no VIP offers the purchase, VIP with unclaimed coins offers the claim, and
    // claimed coins leave only a text. Both buttons call bugTheVip, which looks at is_vip again to
    // decide between purchase and claim.
    if (!info.is_vip) {
        button("gameRunning/zb-01.png", "成为VIP", engine::Vec2(172, 190), &NetLogonTip::bugTheVip);
    } else if (!info.vip_get_coin) {
        button("gameRunning/huanzhuo.png", "领取奖励", engine::Vec2(172, 190), &NetLogonTip::bugTheVip);
    } else {
        addLabel(container, "已领取", 20, engine::Vec2(240, 215));
    }
    if (!taken) {
        button("gameRunning/huanzhuo.png", "领取奖励", engine::Vec2(350, 190), &NetLogonTip::getcoinFromServer);
    } else {
        addLabel(container, LobbyWidgets::format("连续登录%d天", info.continue_play_days), 20, engine::Vec2(415, 215));
    }
    button("gameRunning/zb-01.png", "去做任务", engine::Vec2(523, 190), &NetLogonTip::makeTask);

    if (engine::Sprite* strip = addSprite(container, "firstLogin/downBg.png", engine::Vec2(win.width / 2 + 12, 125))) {
        const engine::Size size = strip->getContentSize();
        // The texts are children of the container, not of the strip, so their corners are popup
        // coordinates. The strip only supplies the size for the details box.
        addServerText(container, cutText(info.activity_tile, kTitleBytes), 20, engine::Size(0, 0), engine::Vec2(135, 140));
        addServerText(container, cutText(info.activity_details, kActivityBytes), 15,
                      engine::Size(size.width - 150, size.height - 40), engine::Vec2(135, 80));
    }
    button("gameRunning/huanzhuo.png", "我的奖励", engine::Vec2(555, 97), &NetLogonTip::makeActivity);
}

void NetLogonTip::buildDayNatice() {
    engine::Node* container = getChildByTag(kDayNoticeTag);
    if (container == nullptr || currentTab != DayNotice) return;
    container->removeAllChildren();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    addSprite(container, "firstLogin/daytile.png", engine::Vec2(win.width / 2 + 14, 400));
    // The indent is added before the cut and counts towards the limit: of at most 499 bytes six
    // are blanks, which leaves 493 for the notice itself.
    addServerText(container, cutText(kNoticeIndent + ownLoginInfo().notice_details, kNoticeBytes), 20, engine::Size(500, 140),
                  engine::Vec2(170, 210));
    LobbyWidgets::addItemMenu(container,
                              LobbyWidgets::textButton("gameRunning/huanzhuo.png", "我知道了", 18,
                                                       engine::menuCallback(this, &NetLogonTip::closePopup)),
                              engine::Vec2(360, 125), kTouchPriority);
}

void NetLogonTip::closePopup(engine::Ref*) { removeFromParent(); }

void NetLogonTip::vipGet(engine::Ref* sender) {
    // The tile stays on screen after the claim, so it checks the record itself; the button under
    // it is simply no longer built.
    if (!ownLoginInfo().vip_get_coin) bugTheVip(sender);
}

void NetLogonTip::everydayGetCoin(engine::Ref* sender) {
    // Same guard for the coin tile: after the claim it still shows tomorrow's reward but must not
    // send a second request.
    if (ownLoginInfo().day_task_login == 0) getcoinFromServer(sender);
}

void NetLogonTip::getcoinFromServer(engine::Ref*) {
    Req_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY request;
    request.set_user_id(ownLoginInfo().user_id);
    // The popup stays open and the record is untouched, so the claim button remains until
    // buildfreeReward runs with day_task_login set.
    BSDSocketTest::sendMsg(SubCmd::ContinueLoginDay, CommandTable::requestMain(SubCmd::ContinueLoginDay), &request);
}

void NetLogonTip::bugTheVip(engine::Ref*) {
    const _LOGININ_INFO& info = ownLoginInfo();
    // For a VIP this is the daily claim and ends here; everything below is the purchase.
    if (info.is_vip) {
        Req_S_DAY_VIPGET request;
        request.set_user_id(info.user_id);
        BSDSocketTest::sendMsg(SubCmd::DayVipGet, CommandTable::requestMain(SubCmd::DayVipGet), &request);
        return;
    }
    // Keeps the index inside the ten offers; a higher level does nothing.
    if (info.vip_level > 9) return;
    const VipOffer& offer = kVipOffers[info.vip_level];
    ShoppingFeelogic* fee = ShoppingFeelogic::GetFeeObject();
    // Ingots are used first, then billing for the two small prices, then the recharge scene. At
    // level 2 (price 10), 12 ingots send command 23 and 4 ingots open billing; at level 5 (price
    // 50), 12 ingots lead to the pushed scene.
    if (info.ingot >= offer.price) {
        fee->SendFeeCommand(static_cast<ShoppingFeelogic::COMMANDTYPE>(offer.command));
    } else if (offer.price == 6 || offer.price == 10) {
        // The VIP code in both slots: a fallback price must not turn the purchase into a coin pack.
        fee->goods_id = offer.goods;
        if (ChargeHuafei* billing = ChargeHuafei::create()) {
            billing->allocFee(offer.price, offer.goods, offer.goods, this, this, 0, 1);
        }
    } else {
        engine::Director::getInstance()->pushScene(ChargeFirst::scene2());
    }
}

// The popup passes itself as alert delegate together with the tag, by which touchInSureButton
// later recognises the confirmation.
void NetLogonTip::makeTask(engine::Ref*) { LobbyWidgets::seatOrOfferCoins(this, this, kNoCoinsAlertTag); }

void NetLogonTip::makeActivity(engine::Ref*) {
    // Repeated taps within a second of opening the page are dropped; the one-shot timer clears the
    // flag again.
    if (activityOpening) return;
    activityOpening = true;
    ActivityHandOver::openActivityPage();
    scheduleOnce(&NetLogonTip::ActivitysOnTimerCallback, 1.0f);
}

void NetLogonTip::ActivitysOnTimerCallback(float) { activityOpening = false; }

void NetLogonTip::touchInSureButton(int tag) {
    // Confirmations carrying another tag must not start a purchase.
    if (tag != kNoCoinsAlertTag) return;
    ShoppingFeelogic::GetFeeObject()->goods_id = "010";
    if (ChargeHuafei* billing = ChargeHuafei::create()) billing->allocFee(6, "010", "011", this, this, 0, 1);
}

void NetLogonTip::touchInCanleButton(int tag) {
    if (tag == 0) LobbyWidgets::pushRechargeHub();
}

void NetLogonTip::registerWithTouchDispatcher() {
    // The last argument makes the dispatcher swallow claimed touches, and touchBegan claims each
    // one, so screens of lower priority beneath the popup get none.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, true);
}

int NetLogonTip::tabAt(engine::Vec2 point) const {
    // The corners are fixed numbers and only the size comes from the sprite. A missing tab sprite
    // leaves a rectangle without area.
    auto tabRect = [this](int tag, engine::Vec2 corner) {
        const engine::Node* tab = getChildByTag(tag);
        return engine::Rect(corner, tab ? tab->getContentSize() : engine::Size(0, 0));
    };
    if (tabRect(kFreeTabTag, engine::Vec2(75, 260)).containsPoint(point)) return FreeReward;
    if (tabRect(kNoticeTabTag, engine::Vec2(75, 120)).containsPoint(point)) return DayNotice;
    return -1;
}

bool NetLogonTip::touchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = touch->getLocation();
    // Results from 0 up are TABLE values and go straight to choseTab. Otherwise a touch outside
    // the panel closes the popup and one inside does nothing. After removeFromParent no member may
    // be used, as the popup may already be gone.
    if (const int tab = tabAt(point); tab >= 0) {
        choseTab(tab);
    } else if (!engine::Rect(kPanelLeft, kPanelBottom, kPanelWidth, kPanelHeight).containsPoint(point)) {
        removeFromParent();
    }
    return true;
}
