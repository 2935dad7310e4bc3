#include "lobby/MainFaceNew.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "core/gameData.h"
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
#include "engine/Touch.h"
#include "engine/Transition.h"
#include "fruit/FruitMachine.h"
#include "lobby/ActivityHandOver.h"
#include "lobby/GlobalRadio.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MainFaceNormal.h"
#include "lobby/NetEixtTip.h"
#include "lobby/NetLogonTip.h"
#include "lobby/NetRank.h"
#include "lobby/NetSetSound.h"
#include "social/NetTask.h"
#include "lobby/WinChargeAssist.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeHuafei.h"
#include "shop/NewShopScene.h"
#include "shop/QuickBuyLayer.h"
#include "shop/ShoppingFeelogic.h"
#include "social/GameHelpScene.h"
#include "social/NetAddFriend.h"
#include "social/NetInfomation.h"
#include "social/NetSysNews.h"
#include "table/Loading.h"
#include "tournament/PlaygroundLayer.h"
#include "widgets/Alert.h"
#include "widgets/CoinDropAnimation.h"
#include "widgets/Global.h"
#include "ted.pb.h"

#include <algorithm>
#include <new>

namespace {

constexpr int kRichRoom = 4;
constexpr int kRoomCount = 5;
constexpr int kNameCharacters = 6;
constexpr float kSlideSeconds = 0.5f;
constexpr float kOnlineInterval = 20;
constexpr const char* kMusic = "sound/public/background.ogg";

void sendRequest(int sub, const google::protobuf::MessageLite* body) {
    BSDSocketTest::sendMsg(static_cast<unsigned>(sub), CommandTable::requestMain(sub), body);
}

void sendOnlineRequest() { sendRequest(SubCmd::OnlineCount, nullptr); }

void replaceScene(engine::Scene* scene, int radioFlag) {
    GlobalRadio::set_scene_flag(radioFlag);
    engine::Director::getInstance()->replaceScene(scene);
}

void slideIn(engine::Scene* scene) {
    GlobalRadio::set_scene_flag(-2);
    engine::Director::getInstance()->replaceScene(engine::TransitionMoveInR::create(kSlideSeconds, scene));
}

engine::Scene* sceneWith(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (layer != nullptr) scene->addChild(layer);
    return scene;
}

// An endless 12-frame animation of the atlas frames `pattern` 0-11, 0.1 s a frame.
engine::Sprite* animatedSprite(const char* atlas, const char* pattern) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile(atlas);
    engine::Animation* animation = engine::Animation::create();
    for (int i = 0; i < 12; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, pattern, i);
        if (engine::SpriteFrame* frame = frames->getSpriteFrameByName(name)) animation->addSpriteFrame(frame);
    }
    animation->setDelayPerUnit(0.1f);
    char first[32];
    std::snprintf(first, sizeof first, pattern, 0);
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
        badge->addChild(glow, -1);
    }
    engine::LabelTTF* label = engine::LabelTTF::create(std::to_string(count), LobbyWidgets::kFont, fontSize);
    label->setPosition(size.width / 2, size.height / 2);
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

engine::Sprite* newBadge(int, float) { return engine::Sprite::create("newzhujiemian/new.png"); }

// A lobby button: the picture, pressed the picture with the light behind it.
engine::MenuItemSprite* lobbyButton(const char* picture, float lightScale, engine::MenuCallback callback) {
    engine::Sprite* normal = engine::Sprite::create(picture);
    if (normal == nullptr) return nullptr;
    return engine::MenuItemSprite::create(normal, MainFaceNew::addbackgroundLight(picture, engine::Vec2(0, 0), lightScale),
                                          std::move(callback));
}

// A button whose pressed image is the same picture at `scale`.
engine::MenuItemSprite* scaledButton(const char* picture, float scale, engine::MenuCallback callback) {
    engine::Sprite* pressed = engine::Sprite::create(picture);
    if (pressed) pressed->setScale(scale);
    return engine::MenuItemSprite::create(engine::Sprite::create(picture), pressed, std::move(callback));
}

// The room quick seating picks for `coins`, or -1.
int roomForCoins(unsigned coins) {
    const _LOGININ_INFO& info = ownLoginInfo();
    for (int room = 0; room < kRichRoom; ++room) {
        if (coins >= static_cast<unsigned>(info.min_inroom_coin[room]) &&
            coins <= static_cast<unsigned>(info.max_inroom_coin[room])) {
            return room;
        }
    }
    return coins >= static_cast<unsigned>(info.min_inroom_coin[kRichRoom]) ? kRichRoom : -1;
}

struct RoomConstants {
    const char* event;  // analytics event on entry (lobby, room page); null for none
    const char* pageEvent;
    int lobbyKind;
    int pageKind;
    int tipTag;  // -1: no upper check
    bool raisedTip;
};
constexpr RoomConstants kRooms[kRoomCount] = {
    {"gotoFloat", "gotoFloat", 1, 0, 26, true}, {"gotoXsc", "gotoXsc", 0, 0, 8, false},
    {"gotoPtc", "gotoPtc", 1, 1, 9, true},      {"gotoGjc", "gotoGjc", 2, 2, 10, false},
    {nullptr, "gotoFhc", 3, 3, -1, false},
};
constexpr int kRaisedTipZOrder = 103;

}  // namespace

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
    if (MainFaceNew* layer = create()) scene->addChild(layer, 0, kTag);
    return scene;
}

bool MainFaceNew::init() {
    ShoppingFeelogic::GetFeeObject();
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    NetDataManagement* store = NetDataManagement::shareDateMange();
    if (!store->musicStarted) Global::playMusic(kMusic, true);
    setTag(kTag);

    engine::Director* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    if (engine::Sprite* background = engine::Sprite::create("gameRunning/all_bg2.png")) {
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background);
    }
    buildTopBar();
    initdownlal();
    initScrollgameRoom();

    engine::LabelTTF* online =
        LobbyWidgets::label(LobbyWidgets::format("在线人数:%d", store->onlineTotal), 20);
    online->setAnchorPoint(engine::Vec2(0, 0));
    online->setPosition(55, 85);
    addChild(online, 1, kOnlineLabelTag);

    scheduleOnce(&MainFaceNew::reqTheOnlineNow, 0.5f);
    schedule(&MainFaceNew::reqTheOnline, kOnlineInterval);
    scheduleOnce(&MainFaceNew::showLoginTip, 0.3f);
    platform::Analytics::beginTimedEvent("halltogame", "mainfacenew", {{"scene", "mainfacenew"}});
    return true;
}

void MainFaceNew::buildTopBar() {
    engine::Director* director = engine::Director::getInstance();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    engine::Sprite* bar = engine::Sprite::create("mainfaceNew/sbq.png");
    if (bar == nullptr) return;
    bar->setPosition(director->getWinSize().width / 2, origin.y + visible.height - bar->getContentSize().height / 2);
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
    coins->setAnchorPoint(engine::Vec2(0, 0));
    coins->setPosition(coinX, 20);
    bar->addChild(coins, 1, kCoinLabelTag);

    if (engine::Sprite* animation = animatedSprite("dcz/mycz.plist", "fc%d.png")) {
        engine::Sprite* pressed = addbackgroundLight("mainfaceNew/cz.png", engine::Vec2(0, 0), 1);
        if (pressed) pressed->setScale(1.1f);
        engine::MenuItemSprite* recharge =
            engine::MenuItemSprite::create(animation, pressed, engine::menuCallback(this, &MainFaceNew::rechargeButton));
        LobbyWidgets::addItemMenu(bar, recharge, engine::Vec2(origin.x + 250, 40), engine::Menu::kDefaultPriority);
    }
    initSystemMessageMenu(bar);
}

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
        if (engine::Sprite* badge = countBadge(0, 14)) {
            badge->setPosition(tips->getContentSize().width - 10, tips->getContentSize().height - 10);
            tips->addChild(badge, 5, kLoginTipsTag);
        }
    }
    const int unread = ownLoginInfo().sys_msg_num;
    if (messages && unread > 0) addBadge(messages, countBadge, unread, 14, kBadgeCountTag);
    menu->setContentSize(engine::Size(240, bar->getContentSize().height));
    menu->alignItemsHorizontallyWithPadding(20);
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
    if (activity && NetDataManagement::shareDateMange()->activityNoticeChanged) addBadge(activity, newBadge, 0, 0, kBadgeCountTag);
    const int ready = NetGameHelp::getTaskState();
    if (tasks && ready > 0) addBadge(tasks, countBadge, ready, 16, kBadgeCountTag);
    menu->setContentSize(engine::Size(560, bar->getContentSize().height));
    menu->alignItemsHorizontallyWithPadding(50);
    menu->setPosition(300, bar->getContentSize().height / 2);
    bar->addChild(menu);
    LobbyWidgets::addItemMenu(bar, scaledButton("mainfaceNew/ksks.png", 1.05f, engine::menuCallback(this, &MainFaceNew::quickStart)),
                              engine::Vec2(667 - origin.x, 40), engine::Menu::kDefaultPriority);
}

void MainFaceNew::initScrollgameRoom() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Layer* strip = engine::Layer::create();
    strip->setContentSize(engine::Size(win.width, 250));
    strip->setPosition(0, 100);
    addChild(strip, 1);
    engine::Menu* menu = engine::Menu::create();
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
    if (engine::Sprite* light = engine::Sprite::create("mainfaceNew/light.png")) {
        light->setScale(scale);
        light->setPosition(sprite->getContentSize().width / 2 + offset.x, sprite->getContentSize().height / 2 + offset.y);
        sprite->addChild(light, -1);
    }
    return sprite;
}

engine::Sprite* MainFaceNew::addfrontGroundLight(const char* picture, engine::Vec2 offset, float scale) {
    engine::Sprite* sprite = addbackgroundLight(picture, offset, scale);
    if (sprite == nullptr || sprite->getChildren().empty()) return sprite;
    sprite->getChildren().front()->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
    return sprite;
}

engine::Rect MainFaceNew::getSpriteRect(const engine::Node* sprite) {
    const engine::Size size = sprite->getContentSize();
    const engine::Vec2 position = sprite->getPosition();
    return engine::Rect(position.x - size.width / 2, position.y - size.height / 2, size.width, size.height);
}

engine::Rect MainFaceNew::getSpriteRectPointZero(const engine::Node* sprite) {
    return engine::Rect(sprite->getPosition(), sprite->getContentSize());
}

std::string MainFaceNew::formatTheCoin(unsigned coins) {
    char text[64];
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

void MainFaceNew::updateRoomAndMycoin() {
    engine::Node* bar = getChildByTag(kTopBarTag);
    if (bar == nullptr) return;
    if (auto* coins = dynamic_cast<engine::LabelTTF*>(bar->getChildByTag(kCoinLabelTag))) {
        coins->setString(NetGameHelp::getcoinFormat(ownLoginInfo().coin));
    }
    engine::Node* menu = bar->getChildByTag(kTopMenuTag);
    engine::Node* item = menu ? menu->getChildByTag(kLoginTipsTag) : nullptr;
    engine::Node* badge = item ? item->getChildByTag(kLoginTipsTag) : nullptr;
    if (badge == nullptr) return;
    const _LOGININ_INFO& info = ownLoginInfo();
    const int count = (info.day_task_login == 0 ? 1 : 0) + (info.is_vip && !info.vip_get_coin ? 1 : 0);
    badge->setVisible(count > 0);
    if (auto* label = dynamic_cast<engine::LabelTTF*>(badge->getChildByTag(kBadgeCountTag))) label->setString(std::to_string(count));
}

void MainFaceNew::updateOnline(int n) {
    if (auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(kOnlineLabelTag))) {
        label->setString(Util::a2u(LobbyWidgets::format("在线人数:%d", n)));
    }
}

bool MainFaceNew::guarded() const { return getChildByTag(kModalTag) != nullptr; }

void MainFaceNew::showLoginTip(float) {
    NetDataManagement* store = NetDataManagement::shareDateMange();
    if (store->loginTipShown) return;
    store->loginTipShown = true;
    openLoginTips(nullptr);
}

void MainFaceNew::openLoginTips(engine::Ref*) {
    NetLogonTip* tips = NetLogonTip::create();
    if (tips == nullptr) return;
    tips->setPosition(0, 0);
    tips->SetType(ownLoginInfo().day_task_login != 0 ? NetLogonTip::DayNotice : NetLogonTip::FreeReward);
    addChild(tips, 12, kLoginTipsPopupTag);
}

void MainFaceNew::reqTheOnlineNow(float) { sendOnlineRequest(); }

void MainFaceNew::reqTheOnline(float) { sendOnlineRequest(); }

// --- Buttons

void MainFaceNew::rechargeButton(engine::Ref*) {
    if (guarded()) return;
    engine::Scene* hub = ChargeFirst::scene2();
    ChargeFirst::setEntryType(1);
    ShoppingFeelogic::GetFeeObject()->goods_id = ShoppingFeelogic::kNoGoods;
    replaceScene(hub, 0);
}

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
    menu->addChild(lobbyButton("mainfaceNew/bz.png", 1.1f, [this](engine::Ref*) {
        if (!guarded()) replaceScene(GameHelpScene::sceneWith(GameHelpScene::BackToLobby), 0);
    }));
    menu->addChild(lobbyButton("mainfaceNew/lssz.png", 1.1f, engine::menuCallback(this, &MainFaceNew::settingsButton)));
    menu->addChild(lobbyButton("mainfaceNew/hy.png", 1.1f, engine::menuCallback(this, &MainFaceNew::friendsButton)));
    menu->addChild(lobbyButton("mainfaceNew/fx.png", 1, engine::menuCallback(this, &MainFaceNew::shareButton)));
    menu->alignItemsVerticallyWithPadding(20);
    menu->setPosition(dropDown->getContentSize().width / 2, dropDown->getContentSize().height / 2);
    menu->setTouchPriority(-129);
    dropDown->addChild(menu);
}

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

void MainFaceNew::shareButton(engine::Ref*) {
    if (guarded()) return;
    gameData::sharedGameData()->isInTwoPage = true;
    engine::TextureCache::getInstance()->removeAllTextures();
    Global::loadAllEffect();
    NetGameHelp::saveTheScreenWitnJni("", 1, 0, "startShareActivityNew");
}

void MainFaceNew::voucherButton(engine::Ref*) {
    Req_S_ZJH_CLIENT_TASK_CHECK request;
    request.set_user_id(ownLoginInfo().user_id);
    sendRequest(SubCmd::ChargeDetail, &request);
}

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

// --- Room entry and quick seating

void MainFaceNew::gotoGameRoomMatch(unsigned coins) {
    const int room = roomForCoins(coins);
    if (room >= 0) enterRoom(room);
}

void MainFaceNew::enterRoom(int room) {
    gameData* game = gameData::sharedGameData();
    game->standAlone = false;
    game->inTournament = false;
    game->room_id = room;
    game->roomBaseStake = ownLoginInfo().ante_room_coin[room];
    GlobalRadio::set_scene_flag(0);
    engine::Director::getInstance()->replaceScene(Loading::scene(Loading::kToRoomTable));
}

void MainFaceNew::enterCurrentRoom() {
    const int room = gameData::sharedGameData()->room_id;
    if (room >= 0 && room <= kRichRoom) enterRoom(room);
}

void MainFaceNew::roomEntry(engine::Layer* page, ALertCustomNewDelegate* delegate, bool roomPage, int room) {
    if (room < 0 || room >= kRoomCount) return;
    if (!roomPage && page->getChildByTag(kModalTag)) return;
    const RoomConstants& constants = kRooms[room];
    const unsigned coins = static_cast<unsigned>(ownLoginInfo().coin);
    if (coins < static_cast<unsigned>(ownLoginInfo().min_inroom_coin[room])) {
        if (roomPage && room == kRichRoom) ChargeFirst::setEntryType(0);
        offerQuickBuy(page, delegate, roomPage ? constants.pageKind : constants.lobbyKind);
        return;
    }
    if (constants.tipTag >= 0 && coins > static_cast<unsigned>(ownLoginInfo().max_inroom_coin[room])) {
        Alert* alert = Alert::createMessage(matchTip(coins), constants.tipTag, delegate);
        if (alert == nullptr) return;
        page->addChild(alert, constants.raisedTip ? kRaisedTipZOrder : Alert::kZOrder);
        return;
    }
    const char* event = roomPage ? constants.pageEvent : constants.event;
    if (event) platform::Analytics::event(event);
    enterRoom(room);
}

int MainFaceNew::quickBuyPack(int kind, unsigned coins) {
    if (kind <= 0 || kind > 3) return 0;
    const unsigned minimum = static_cast<unsigned>(ownLoginInfo().min_inroom_coin[kind + 1]);
    // Coins at or above the minimum priced against leave no shortfall.
    const unsigned shortfall = coins >= minimum ? 0 : minimum - coins;
    if (shortfall <= 20000) return 0;
    if (kind == 1) return 2;
    if (shortfall <= 60000) return 1;
    if (kind == 2 || shortfall <= 100000) return 2;
    return 3;
}

void MainFaceNew::offerQuickBuy(engine::Layer* page, ALertCustomNewDelegate* delegate, int kind) {
    openQuickBuy(page, delegate, quickBuyPack(kind, static_cast<unsigned>(ownLoginInfo().coin)), kind, "您的金币不足以进入该房间，");
}

void MainFaceNew::openQuickBuy(engine::Layer* page, ALertCustomNewDelegate* delegate, int pack, int kind,
                               const std::string& leadText) {
    if (page->getChildByTag(kQuickBuyTag)) return;
    QuickBuyLayer* popup = QuickBuyLayer::create(pack, 0, false);
    if (popup == nullptr) return;
    engine::RefPtr<engine::Layer> opener(page);
    popup->setDelegate([opener, delegate, kind] { goGameDeskShop(opener.get(), delegate, kind); });
    popup->setContent(leadText);
    page->addChild(popup, 10, kQuickBuyTag);
}

void MainFaceNew::goGameDeskShop(engine::Layer* page, ALertCustomNewDelegate* delegate, int kind) {
    if (kind >= 0 && kind <= 3) roomEntry(page, delegate, false, kind + 1);
}

std::string MainFaceNew::matchTip(unsigned coins) {
    const _LOGININ_INFO& info = ownLoginInfo();
    if (coins > static_cast<unsigned>(info.max_inroom_coin[3])) return "您现在一身土豪打扮，还在这里欺负小伙伴们，有点羞人了吧";
    if (coins > static_cast<unsigned>(info.max_inroom_coin[2])) return "逆袭成功，去高级场Happy吧！";
    if (coins > static_cast<unsigned>(info.max_inroom_coin[1])) return "逆袭成功，去中级场Happy吧！";
    if (coins > static_cast<unsigned>(info.max_inroom_coin[0])) return "逆袭成功，去初级场Happy吧！";
    return "";
}

void MainFaceNew::bugCoinToGame(int kind) { offerQuickBuy(this, this, kind); }

void MainFaceNew::goDetailRoom(int room) {
    if (room >= 0 && room < kRoomCount) roomEntry(this, this, false, room);
}

void MainFaceNew::gameNoMoneyBack(int room) { goDetailRoom(room); }

int MainFaceNew::getMyCanInRoomt() { return std::max(roomForCoins(static_cast<unsigned>(ownLoginInfo().coin)), 0); }

int MainFaceNew::getNextRoom(int) { return kRichRoom; }

void MainFaceNew::showAlert(const char* text) {
    if (Alert* alert = Alert::createMessage(text, kReenterAlertTag, this, true)) addChild(alert);
}

// --- Alerts, coin showers, touches, keys

void MainFaceNew::touchInSureButton(int tag) {
    switch (tag) {
    case kReenterAlertTag:
        enterCurrentRoom();
        break;
    case kQuitAlertTag:
        engine::Director::getInstance()->end();
        break;
    case 8:
    case 9:
    case 10:
    case 26:
        gotoGameRoomMatch(static_cast<unsigned>(ownLoginInfo().coin));
        break;
    case 0:
    case 1:
    case 2:
    case 3:
        openQuickBuy(this, this, tag, tag, "");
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
        if (auto* tips = dynamic_cast<NetLogonTip*>(getChildByTag(kLoginTipsPopupTag))) tips->buildfreeReward();
    }
    updateRoomAndMycoin();
}

void MainFaceNew::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool MainFaceNew::touchBegan(engine::Touch* touch, engine::Event*) {
    if (engine::Rect(0, 400, 150, 80).containsPoint(touch->getLocation())) {
        showMyInfo();
        return true;
    }
    if (getChildByTag(kDropDownTag)) removeChildByTag(kDropDownTag);
    return false;
}

void MainFaceNew::keyBackClicked() {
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

void MainFaceNew::onEnter() {
    Layer::onEnter();
    platform::Analytics::beginScreen("gamehall");
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    if (engine::Node* panel = GlobalRadio::CreateRadioLayer(58, static_cast<int>(400 - origin.y))) addChild(panel, 10);
    engine::NotificationCenter::getInstance()->addObserver(this, &MainFaceNew::NetInfoCallBack, TreatyAnalysis::kNotification);
}

void MainFaceNew::onExit() {
    platform::Analytics::endScreen("gamehall");
    if (GlobalRadio::sceneFlag() != -1) GlobalRadio::ReleaseRadioLayer();
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    Layer::onExit();
}

// --- Answers

void MainFaceNew::NetInfoCallBack(engine::Ref* object) {
    const MsgBuffer* frame = &MsgBufferNotice::of(object);
    NetDataManagement* store = NetDataManagement::shareDateMange();
    _LOGININ_INFO& info = ownLoginInfo();
    switch (frame->m_type) {
    case SubCmd::OnlineCount: {
        Ans_GAME_ONLINE answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        updateOnline(NetGameHelp::storeOnlineCounts(answer));
        break;
    }
    case SubCmd::ContinueLoginDay: {
        Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY answer;
        if (!ReceivedMessage::parse(*frame, answer, &Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY::has_resetprotect_result)) return;
        if (answer.resetprotect_result() == 1) {
            if (Alert* alert = Alert::createMessage("奖励已领取", -1, nullptr)) addChild(alert);
        } else if (answer.coin_number() == 0) {
            if (Alert* alert = Alert::createMessage("领取出错", -1, nullptr)) addChild(alert);
        } else {
            info.day_task_login = 1;
            info.coin = ServerNumbers::saturatingAdd(info.coin, answer.coin_number());
            info.charge_num = ServerNumbers::saturatingAdd(info.charge_num, answer.charge_number());
            loginRewardCoins = ServerNumbers::clampedTo<int>(answer.coin_number());
            loginRewardVouchers = ServerNumbers::clampedTo<int>(answer.charge_number());
            if (CoinDropAnimation* shower = CoinDropAnimation::create()) {
                shower->animationDelegate = this;
                addChild(shower, 100, kLoginRewardShowerTag);
            }
        }
        break;
    }
    case SubCmd::Heartbeat: {
        Ans_S_HOME_SERVER_LIVE answer;
        if (!ReceivedMessage::parse(*frame, answer, &Ans_S_HOME_SERVER_LIVE::has_online_count)) return;
        info.online_count = answer.online_count();
        break;
    }
    case SubCmd::ChargeDetail:
        replaceScene(WinChargeAssist::scene(), 0);
        break;
    case SubCmd::BankruptcyRelief: {
        Ans_S_PDK_GOBROKE answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        const int coin = ServerNumbers::clampedTo<int>(answer.coin());
        char text[256];
        std::snprintf(text, sizeof text, "您金币少于%d，系统第%d次给您补齐%d金币，今天还剩%d次.", coin,
                      ServerNumbers::clampedTo<int>(answer.countnum()), coin,
                      ServerNumbers::clampedTo<int>(ServerNumbers::saturatingSub(answer.countnummax(), answer.countnum())));
        if (Alert* alert = Alert::createMessage(text, kReliefAlertTag, this)) addChild(alert);
        info.coin = coin;
        break;
    }
    case SubCmd::FriendList: {
        Ans_S_HOME_CLIENT_RQUEST_FRIEND answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        NetAddFriend* friends = NetAddFriend::create();
        if (friends) friends->setFrindInfo(answer);
        replaceScene(sceneWith(friends), 0);
        break;
    }
    case SubCmd::MyselfInfo: {
        Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        const S_ZJH_USER_INFO_NEW& other = answer.other_info();
        NetInfomation::storeGiftCounts(other);
        info.coin = other.coins();
        info.charge_num = other.chargenum();
        info.ingot = other.base_info().ingot();
        NetInfomation* profile = NetInfomation::create();
        if (profile) {
            profile->setMyinfo(NetGameHelp::saveMyinfo(answer), true);
            profile->backTarget = 1;
        }
        replaceScene(sceneWith(profile), 0);
        break;
    }
    case SubCmd::TaskCheck: {
        Ans_S_ZJH_CLIENT_TASK_CHECK answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        replaceScene(NetTask::scene(answer), 0);
        break;
    }
    case SubCmd::DayVipGet: {
        Ans_S_DAY_VIPGET answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        if (answer.coin() == 0) {
            if (Alert* alert = Alert::createMessage("领取出错", -1, nullptr)) addChild(alert);
            break;
        }
        vipRewardCoins = ServerNumbers::clampedTo<int>(answer.coin());
        info.coin = ServerNumbers::saturatingAdd(info.coin, answer.coin());
        info.vip_get_coin = true;
        if (CoinDropAnimation* shower = CoinDropAnimation::create()) {
            shower->animationDelegate = this;
            addChild(shower, 100, kVipRewardShowerTag);
        }
        break;
    }
    case SubCmd::SystemLeaveMsg: {
        Ans_S_PDK_SYSTEM_LEAVE_MSG answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        info.sys_msg_num = 0;
        engine::Director::getInstance()->replaceScene(NetSysNews::createScene(answer));
        break;
    }
    case SubCmd::ActivityBack: {
        Ans_EXCHANGE_ACTIVITY_BACK answer;
        if (!ReceivedMessage::parse(*frame, answer)) return;
        info.charge_num = ServerNumbers::clampedTo<std::uint32_t>(answer.chargenum());
        info.coin = ServerNumbers::clampedTo<std::int32_t>(answer.coinnum());
        info.noad_num = answer.cheat_days();
        info.ingot = ServerNumbers::clampedTo<std::int32_t>(answer.ingot());
        info.goods6 = ServerNumbers::clampedTo<std::int32_t>(answer.loadspeaker());
        store->hornCount = info.goods6;
        updateRoomAndMycoin();
        GlobalRadio::updateinfo();
        break;
    }
    default:
        break;
    }
}
