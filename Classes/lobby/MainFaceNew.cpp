// Construction, the stage, the page's bars and rooms strip, and the small views that refresh them.

#include "lobby/MainFaceNew.h"
#include "lobby/MainFaceNewHelpers.h"

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "engine/ActionInterval.h"
#include "engine/Animation.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "lobby/ActivityHandOver.h"
#include "lobby/GlobalRadio.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/NetLogonTip.h"
#include "net/CommandTable.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "shop/ShoppingFeelogic.h"
#include "widgets/Global.h"

#include <cstdio>
#include <new>
#include <string>
#include <utility>

using namespace mainfacenew;

namespace {

// Builds the lobby layer's node tree once in init and later refreshes it by looking children up by
// tag. init lays down the background, both bars, the row of room pictures and the online label,
// then schedules the online requests and the login popup. updateRoomAndMycoin and updateOnline
// hold no pointers to what they change: they search the tree each time and skip a piece that was
// never built. The observer for server answers is attached in onEnter and removed in onExit, so
// answers reach this layer only between those two calls.
constexpr int kNameCharacters = 6;
constexpr float kOnlineInterval = 20;
constexpr const char* kMusic = "sound/public/background.ogg";

// The request has no body; its answer comes back as SubCmd::OnlineCount in NetInfoCallBack, which
// passes the number on to updateOnline.
void sendOnlineRequest() { sendRequest(SubCmd::OnlineCount, nullptr); }

// An endless 12-frame animation of the atlas frames `pattern` 0-11, 0.1 s a frame.
engine::Sprite* animatedSprite(const char* atlas, const char* pattern) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(atlas);
    engine::Animation* animation = engine::Animation::create();
    for (int i = 0; i < 12; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, pattern, i);
        // `pattern` must hold exactly one %d: "fc%d.png" yields fc0.png to fc11.png. A name the
        // cache lacks is left out, so the loop just gets shorter.
        if (engine::SpriteFrame* frame = frames->getSpriteFrameByName(name)) animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(0.1f);
    char first[32];
    std::snprintf(first, sizeof first, pattern, 0);
    // The sprite itself starts from frame 0, so that frame is required even though the others may
    // be missing; without it the caller gets null.
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(first);
    if (sprite == nullptr) return nullptr;
    sprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
    return sprite;
}

// A count badge: "mainfaceNew/yq.png" animated with the frames of "dcz/tip.plist" behind the
// count label (tag 100).
engine::Sprite* countBadge(int count, float fontSize) {
    engine::Sprite* badge = engine::Sprite::create("mainfaceNew/yq.png");
    if (badge == nullptr) return nullptr;
    const engine::Size size = badge->getContentSize();
    if (engine::Sprite* glow = animatedSprite("dcz/tip.plist", "v%d.png")) {
        glow->setPosition(size.width / 2, size.height / 2);
        // The negative order draws the glow before the badge's own picture, and the label at order
        // 1 is drawn on top of both.
        badge->addChild(glow, -1);
    }
    engine::LabelTTF* label = engine::LabelTTF::create(std::to_string(count), LobbyWidgets::kFont, fontSize);
    label->setPosition(size.width / 2, size.height / 2);
    // updateRoomAndMycoin finds the label by this tag to rewrite the number, so the tag must match
    // there.
    badge->addChild(label, 1, MainFaceNew::kBadgeCountTag);
    return badge;
}

// Puts a badge at the top right of an item's images.
void addBadge(engine::MenuItemSprite* item, engine::Sprite* (*make)(int, float), int count, float fontSize, int tag) {
    for (engine::Node* image : {item->getNormalImage(), item->getSelectedImage()}) {
        if (image == nullptr) continue;
        engine::Sprite* badge = make(count, fontSize);
        if (badge == nullptr) continue;
        badge->setPosition(image->getContentSize().width - 10, image->getContentSize().height - 10);
        image->addChild(badge, 5, tag);
    }
}

// Both arguments are ignored; they are there so that the function fits the `make` parameter of
// addBadge.
engine::Sprite* newBadge(int, float) { return engine::Sprite::create("newzhujiemian/new.png"); }

// A button whose pressed image is the same picture at `scale`.
engine::MenuItemSprite* scaledButton(const char* picture, float scale, engine::MenuCallback callback) {
    engine::Sprite* pressed = engine::Sprite::create(picture);
    // Two sprites are made from the one picture because the scale must apply to the pressed one
    // alone.
    if (pressed) pressed->setScale(scale);
    return engine::MenuItemSprite::create(engine::Sprite::create(picture), pressed, std::move(callback));
}

}  // namespace

// Construction and init are separate steps: a layer whose init fails is deleted here and the
// caller gets null. On success the layer is autoreleased, so it has to be added to a parent or
// retained soon or it is freed.
MainFaceNew* MainFaceNew::create() {
    auto* layer = new (std::nothrow) MainFaceNew();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* MainFaceNew::createScene() {
    engine::Scene* scene = engine::Scene::create();
    // If the layer cannot be made, the scene is still returned, just empty.
    if (MainFaceNew* layer = create()) scene->addChild(layer, 0, kTag);
    return scene;
}

bool MainFaceNew::init() {
    ShoppingFeelogic::GetFeeObject();
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    NetDataManagement* store = NetDataManagement::shareDateMange();
    // The flag is kept in the shared store and not in the layer, so a lobby built again while it
    // is true does not start the track over.
    if (!store->musicStarted) Global::playMusic(kMusic, true);
    setTag(kTag);

    engine::Director* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    if (engine::Sprite* background = engine::Sprite::create("gameRunning/all_bg2.png")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background);
    }
    // Draw order is set by the z values and not by these calls: background 0, room strip and
    // online label 1, both bars 2.
    buildTopBar();
    initdownlal();
    initScrollgameRoom();

    // Until the first answer arrives the label shows the total already in the store.
    engine::LabelTTF* online =
        LobbyWidgets::label(LobbyWidgets::format("在线人数:%d", store->onlineTotal), 20);
    online->setAnchorPoint(engine::Vec2(0, 0));
    online->setPosition(55, 85);
    addChild(online, 1, kOnlineLabelTag);

    // The repeating timer alone would leave the stored number on screen for the first 20 seconds,
    // so a single early request goes out after half a second.
    scheduleOnce(&MainFaceNew::reqTheOnlineNow, 0.5f);
    schedule(&MainFaceNew::reqTheOnline, kOnlineInterval);
    scheduleOnce(&MainFaceNew::showLoginTip, 0.3f);
    platform::Analytics::beginTimedEvent("halltogame", "mainfacenew", {{"scene", "mainfacenew"}});
    return true;
}

// Whatever is added here hangs on the bar and is placed in the bar's coordinates. Without the bar
// picture there is no head, coin label or top menu, and updateRoomAndMycoin then returns at its
// first test.
void MainFaceNew::buildTopBar() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    engine::Sprite* bar = engine::Sprite::create("mainfaceNew/sbq.png");
    if (bar == nullptr) return;
    // Hangs the bar from the top edge of the visible area: with origin.y 0, a visible height of
    // 480 and a bar 70 high, its centre lies at 445.
    bar->setPosition(director->getWinSize().width / 2, origin.y + visible.height - bar->getContentSize().height / 2);
    // The bar has to be attached under this tag before initSystemMessageMenu runs, because that
    // method ends in updateRoomAndMycoin, which finds the bar by tag.
    addChild(bar, 2, kTopBarTag);

    if (engine::Sprite* frame = LobbyWidgets::ownHeadFrame(engine::Vec2(origin.x + 42, 45))) {
        bar->addChild(frame, 1, kHeadFrameTag);
        if (engine::Sprite* gear = engine::Sprite::create("newLogin/set.png")) {
            gear->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
            frame->addChild(gear, 1, kGearTag);
        }
    }

    const float coinX = LobbyWidgets::addNameAndCoinIcon(bar, origin.x + 80, origin.x + 90);
    engine::LabelTTF* coins = engine::LabelTTF::create(NetGameHelp::getcoinFormat(ownLoginInfo().coin), LobbyWidgets::kFont, 20);
    // Anchored at its lower left corner, the label keeps its start beside the coin icon and grows
    // to the right when updateRoomAndMycoin sets a longer number.
    coins->setAnchorPoint(engine::Vec2(0, 0));
    coins->setPosition(coinX, 20);
    bar->addChild(coins, 1, kCoinLabelTag);

    // The running animation is the normal image, so without it there is no recharge button. The
    // pressed image is a still picture with the light behind it.
    if (engine::Sprite* animation = animatedSprite("dcz/mycz.plist", "fc%d.png")) {
        engine::Sprite* pressed = addbackgroundLight("mainfaceNew/cz.png", engine::Vec2(0, 0), 1);
        if (pressed) pressed->setScale(1.1f);
        engine::MenuItemSprite* recharge =
            engine::MenuItemSprite::create(animation, pressed, engine::menuCallback(this, &MainFaceNew::rechargeButton));
        LobbyWidgets::addItemMenu(bar, recharge, engine::Vec2(origin.x + 250, 40), engine::Menu::kDefaultPriority);
    }
    initSystemMessageMenu(bar);
}

// Safe to call with a null frame, and a record without VIP adds nothing. The badge is centred half
// its own size in from the right and bottom edges, so it sits flush with them: a 30 by 20 badge on
// an 80 by 80 frame goes to (65, 10).
void MainFaceNew::addVipBadge(engine::Node* frame) {
    if (frame == nullptr || !ownLoginInfo().is_vip) return;
    engine::Sprite* badge = NetGameHelp::initVipSprite(ServerNumbers::clampedTo<int>(ownLoginInfo().vip_level));
    if (badge == nullptr) return;
    const engine::Size size = frame->getContentSize();
    const engine::Size badgeSize = badge->getContentSize();
    badge->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    badge->setPosition(size.width - badgeSize.width / 2, badgeSize.height / 2);
    frame->addChild(badge, 2, kVipBadgeTag);
}

// Fills the menu first, then aligns it, then attaches it to the bar, and only then refreshes the
// counts, since the refresh walks down from the bar through the menu to the badge.
void MainFaceNew::initSystemMessageMenu(engine::Node* bar) {
    engine::Menu* menu = engine::Menu::create();
    engine::MenuItemSprite* tips = lobbyButton("mainfaceNew/ltip.png", 1.05f, engine::menuCallback(this, &MainFaceNew::openLoginTips));
    engine::MenuItemSprite* messages = lobbyButton("mainfaceNew/dxx.png", 1.05f, engine::menuCallback(this, &MainFaceNew::messagesButton));
    engine::MenuItemSprite* rank = lobbyButton("mainfaceNew/phb.png", 1.05f, engine::menuCallback(this, &MainFaceNew::rankButton));
    engine::MenuItemSprite* settings = lobbyButton("mainfaceNew/szz.png", 1.05f, engine::menuCallback(this, &MainFaceNew::openSetList));
    for (engine::MenuItemSprite* item : {tips, messages, rank, settings}) {
        if (item) menu->addChild(item);
    }
    if (tips) {
        tips->setTag(kLoginTipsTag);
        // The 0 is a placeholder: the closing updateRoomAndMycoin sets the real count or hides the
        // badge. Unlike the badges made by addBadge, this one hangs on the item itself, so there
        // is a single node to update for both button states.
        if (engine::Sprite* badge = countBadge(0, 14)) {
            badge->setPosition(tips->getContentSize().width - 10, tips->getContentSize().height - 10);
            tips->addChild(badge, 5, kLoginTipsTag);
        }
    }
    const int unread = ownLoginInfo().sys_msg_num;
    // This count is taken once while building. It is not refreshed in place; the answer that
    // clears sys_msg_num also leaves the lobby for another scene.
    if (messages && unread > 0) addBadge(messages, countBadge, unread, 14, kBadgeCountTag);
    menu->setContentSize(engine::Size(240, bar->getContentSize().height));
    // Alignment covers the items already in the menu, so it must follow the loop above; a button
    // that could not be made leaves no gap.
    menu->alignItemsHorizontallyWithPadding(20);
    // The menu's centre stays 130 in from the bar's right end, moved further in by the part cut
    // off at the side: on a bar 800 wide with origin.x 20 it is at 650.
    menu->setPosition(bar->getContentSize().width - 130 - engine::Director::getInstance()->getVisibleOrigin().x,
                      bar->getContentSize().height / 2);
    bar->addChild(menu, 1, kTopMenuTag);
    updateRoomAndMycoin();
}

void MainFaceNew::initdownlal() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    engine::Sprite* bar = engine::Sprite::create("mainfaceNew/xbq.png");
    if (bar == nullptr) return;
    bar->setPosition(win.width / 2, origin.y + bar->getContentSize().height / 2);
    addChild(bar, 2);
    engine::Menu* menu = engine::Menu::create();
    engine::MenuItemSprite* voucher = lobbyButton("mainfaceNew/charge.png", 1.1f, engine::menuCallback(this, &MainFaceNew::voucherButton));
    engine::MenuItemSprite* activity = lobbyButton("mainfaceNew/hd.png", 1.1f, engine::menuCallback(this, &MainFaceNew::activityInfo));
    engine::MenuItemSprite* exchange = lobbyButton("mainfaceNew/dh.png", 1.1f, engine::menuCallback(this, &MainFaceNew::exchangeInfo));
    engine::MenuItemSprite* tasks = lobbyButton("mainfaceNew/rw.png", 1.1f, engine::menuCallback(this, &MainFaceNew::tasksButton));
    engine::MenuItemSprite* shop = lobbyButton("mainfaceNew/sd.png", 1.1f, engine::menuCallback(this, &MainFaceNew::shopButton));
    for (engine::MenuItemSprite* item : {voucher, activity, exchange, tasks, shop}) {
        if (item) menu->addChild(item);
    }
    // Both numbers are unused by newBadge, and the badge depends on the store's flag alone.
    if (activity && NetDataManagement::shareDateMange()->activityNoticeChanged) addBadge(activity, newBadge, 0, 0, kBadgeCountTag);
    const int ready = NetGameHelp::getTaskState();
    if (tasks && ready > 0) addBadge(tasks, countBadge, ready, 16, kBadgeCountTag);
    menu->setContentSize(engine::Size(560, bar->getContentSize().height));
    menu->alignItemsHorizontallyWithPadding(50);
    menu->setPosition(300, bar->getContentSize().height / 2);
    bar->addChild(menu);
    // Quick start gets a menu of its own so that aligning the five page buttons does not move it.
    // Its x shrinks as the visible origin grows: 667 becomes 647 for an origin.x of 20.
    LobbyWidgets::addItemMenu(bar, scaledButton("mainfaceNew/ksks.png", 1.05f, engine::menuCallback(this, &MainFaceNew::quickStart)),
                              engine::Vec2(667 - origin.x, 40), engine::Menu::kDefaultPriority);
}

// Nothing scrolls here: the strip is a plain layer with one fixed row. The row is centred at 125,
// half the strip's height of 250, and the strip starts at 100, so the pictures are centred at y
// 225 of the lobby.
void MainFaceNew::initScrollgameRoom() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Layer* strip = engine::Layer::create();
    strip->setContentSize(engine::Size(win.width, 250));
    strip->setPosition(0, 100);
    addChild(strip, 1);
    engine::Menu* menu = engine::Menu::create();
    // The list compiles because the three handlers share one member pointer type; a further entry
    // needs the same signature.
    for (auto [picture, action] : {std::pair{"mainfaceNew/sgj.png", &MainFaceNew::fruitButton},
                                   std::pair{"mainfaceNew/hlc.png", &MainFaceNew::roomsButton},
                                   std::pair{"mainfaceNew/bsc.png", &MainFaceNew::goRoomMatchDetail}}) {
        if (engine::MenuItemSprite* item = scaledButton(picture, 1.02f, engine::menuCallback(this, action))) menu->addChild(item);
    }
    menu->alignItemsHorizontallyWithPadding(30);
    menu->setPosition(win.width / 2, 125);
    strip->addChild(menu);
}

engine::Sprite* MainFaceNew::addbackgroundLight(const char* picture, engine::Vec2 offset, float scale) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite == nullptr) return nullptr;
    // As a child, the light moves and scales with the picture. If it cannot be loaded, the picture
    // is returned without it, so callers must not count on a child being there.
    if (engine::Sprite* light = engine::Sprite::create("mainfaceNew/light.png")) {
        light->setScale(scale);
        light->setPosition(sprite->getContentSize().width / 2 + offset.x, sprite->getContentSize().height / 2 + offset.y);
        sprite->addChild(light, -1);
    }
    return sprite;
}

engine::Sprite* MainFaceNew::addfrontGroundLight(const char* picture, engine::Vec2 offset, float scale) {
    engine::Sprite* sprite = addbackgroundLight(picture, offset, scale);
    // The light is the only child addbackgroundLight adds, so front() is the light; with no
    // children it failed to load and there is nothing to turn.
    if (sprite == nullptr || sprite->getChildren().empty()) return sprite;
    sprite->getChildren().front()->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
    return sprite;
}

// Right only for a node anchored at its centre, as scale and anchor are not looked at. Position
// (100, 50) and size 40 by 20 give a rectangle from (80, 40), in the parent's coordinates.
engine::Rect MainFaceNew::getSpriteRect(const engine::Node* sprite) {
    const engine::Size size = sprite->getContentSize();
    const engine::Vec2 position = sprite->getPosition();
    return engine::Rect(position.x - size.width / 2, position.y - size.height / 2, size.width, size.height);
}

// Takes the position as the lower left corner, which fits nodes anchored at (0, 0).
engine::Rect MainFaceNew::getSpriteRectPointZero(const engine::Node* sprite) {
    return engine::Rect(sprite->getPosition(), sprite->getContentSize());
}

std::string MainFaceNew::formatTheCoin(unsigned coins) {
    char text[64];
    // Division drops the remainder, which the "or more" wording allows: 9999 is printed in full,
    // 10000 becomes 1W and 25999 becomes 2W.
    if (coins > 9999) {
        std::snprintf(text, sizeof text, "金币:%uW以上", coins / 10000);
    } else {
        std::snprintf(text, sizeof text, "金币:%u以上", coins);
    }
    return text;
}

engine::Sprite* MainFaceNew::createCellDetail(const char* picture, int minimum, int stake) {
    engine::Sprite* cell = engine::Sprite::create(picture);
    if (cell == nullptr) return nullptr;
    const engine::Size size = cell->getContentSize();
    // The first label is anchored on its left and grows right, the second on its right and grows
    // left, so longer numbers extend towards the middle of the cell and not over its edges.
    const struct {
        std::string text;
        engine::Vec2 anchor;
        engine::Vec2 position;
    } labels[] = {{LobbyWidgets::format("%d金币准入", minimum), engine::Vec2(0, 0), engine::Vec2(15, 5)},
                  {LobbyWidgets::format("%d底注", stake), engine::Vec2(1, 0), engine::Vec2(size.width - 10, 5)}};
    for (const auto& entry : labels) {
        engine::LabelTTF* label = LobbyWidgets::label(entry.text, 30);
        label->setColor(engine::Color3B{13, 87, 148});
        label->setAnchorPoint(entry.anchor);
        label->setPosition(entry.position);
        cell->addChild(label);
    }
    return cell;
}

std::string MainFaceNew::shownName() {
    return Global::abbreviate(Util::u2a(ownLoginInfo().user_name), kNameCharacters, "...");
}

std::string MainFaceNew::intToString(int value) { return std::to_string(value); }

std::string MainFaceNew::activitysURLInfo(_ACTIVITYS_INFO info) { return ActivityHandOver::queryText(info); }

// The coin label is refreshed before the badge is looked for, so it stays current even when the
// tips button is missing.
void MainFaceNew::updateRoomAndMycoin() {
    engine::Node* bar = getChildByTag(kTopBarTag);
    if (bar == nullptr) return;
    if (auto* coins = dynamic_cast<engine::LabelTTF*>(bar->getChildByTag(kCoinLabelTag))) {
        coins->setString(NetGameHelp::getcoinFormat(ownLoginInfo().coin));
    }
    engine::Node* menu = bar->getChildByTag(kTopMenuTag);
    engine::Node* item = menu ? menu->getChildByTag(kLoginTipsTag) : nullptr;
    // The button and its badge carry the same tag on different levels, hence the two lookups in a
    // row.
    engine::Node* badge = item ? item->getChildByTag(kLoginTipsTag) : nullptr;
    if (badge == nullptr) return;
    const _LOGININ_INFO& info = ownLoginInfo();
    // Counts the rewards still to be claimed: the daily one while day_task_login is 0, and the VIP
    // one while vip_get_coin is false. A VIP with both open sees 2, a non-VIP at most 1, and at 0
    // the badge is hidden.
    const int count = (info.day_task_login == 0 ? 1 : 0) + (info.is_vip && !info.vip_get_coin ? 1 : 0);
    badge->setVisible(count > 0);
    if (auto* label = dynamic_cast<engine::LabelTTF*>(badge->getChildByTag(kBadgeCountTag))) label->setString(std::to_string(count));
}

void MainFaceNew::updateOnline(int n) {
    // dynamic_cast of a null pointer yields null, so a missing label needs no test of its own.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(kOnlineLabelTag))) {
        label->setString(Util::a2u(LobbyWidgets::format("在线人数:%d", n)));
    }
}

// The tree itself is the state: taking the child with this tag away lifts the guard, with no flag
// to reset.
bool MainFaceNew::guarded() const { return getChildByTag(kModalTag) != nullptr; }

void MainFaceNew::showLoginTip(float) {
    NetDataManagement* store = NetDataManagement::shareDateMange();
    if (store->loginTipShown) return;
    // Set before the popup is made and kept in the shared store, so neither a failed popup nor a
    // rebuilt lobby brings it up a second time by itself.
    store->loginTipShown = true;
    openLoginTips(nullptr);
}

// The sender is ignored, which lets showLoginTip pass null. The record picks the content: once
// day_task_login is nonzero the popup shows the day notice in place of the free reward.
void MainFaceNew::openLoginTips(engine::Ref*) {
    NetLogonTip* tips = NetLogonTip::create();
    if (tips == nullptr) return;
    tips->setPosition(0, 0);
    tips->SetType(ownLoginInfo().day_task_login != 0 ? NetLogonTip::DayNotice : NetLogonTip::FreeReward);
    addChild(tips, 12, kLoginTipsPopupTag);
}

void MainFaceNew::reqTheOnlineNow(float) { sendOnlineRequest(); }

void MainFaceNew::reqTheOnline(float) { sendOnlineRequest(); }

void MainFaceNew::onEnter() {
    Layer::onEnter();
    platform::Analytics::beginScreen("gamehall");
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    // The panel is added on every entry and released in onExit. Subtracting origin.y moves it with
    // the visible area: 400 becomes 380 for an origin.y of 20.
    if (engine::Node* panel = GlobalRadio::CreateRadioLayer(58, static_cast<int>(400 - origin.y))) addChild(panel, 10);
    engine::NotificationCenter::getInstance()->addObserver(this, &MainFaceNew::NetInfoCallBack, TreatyAnalysis::kNotification);
}

void MainFaceNew::onExit() {
    platform::Analytics::endScreen("gamehall");
    if (GlobalRadio::sceneFlag() != -1) GlobalRadio::ReleaseRadioLayer();
    // The centre would otherwise go on calling a layer that has left the stage and may already be
    // freed.
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    Layer::onExit();
}
