#include "social/NetInfomation.h"

#include "account/NetPassWord.h"
#include "account/NetSetNewPassWord.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"
#include "lobby/GlobalRadio.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MainFaceNew.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "platform/JavaHost.h"
#include "social/NetChangeInfo.h"
#include "social/NetTask.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/NetPublic.h"
#include "widgets/PersonImage.h"
#include "ted.pb.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

constexpr const char* kFont = "Helvetica-Bold";
constexpr float kFontSize = 18;
constexpr float kHeadSize = 140;
const engine::Vec2 kHeadCentre(120, 290);

NetInfomation* lastPage = nullptr;
int accountPageTarget = NetInfomation::kBackToLobby;

// A field of a fixed record as text (it may fill the field without a terminator).
template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

engine::LabelTTF* addText(engine::Node* parent, const std::string& utf8, float x, float y) {
    engine::LabelTTF* label = engine::LabelTTF::create(utf8, kFont, kFontSize);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

// A caption (GBK) and its value (UTF-8) 5 points right of it.
void addPair(engine::Node* parent, const char* caption, const std::string& value, float x, float y) {
    engine::LabelTTF* label = addText(parent, Util::a2u(caption), x, y);
    addText(parent, value, x + label->getContentSize().width + 5, y);
}

// A picture at (x, y) and its count 15 points right of it.
void addPictureCount(engine::Node* parent, const char* picture, float scale, int count, float x, float y) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    float width = 0;
    if (sprite) {
        sprite->setScale(scale);
        sprite->setAnchorPoint(engine::Vec2(0, 0));
        sprite->setPosition(x, y);
        parent->addChild(sprite);
        width = sprite->getContentSize().width * scale;
    }
    addText(parent, std::to_string(count), x + width + 15, y);
}

engine::Scene* sceneWith(engine::Node* layer) {
    engine::Scene* scene = engine::Scene::create();
    if (layer) scene->addChild(layer);
    return scene;
}

}  // namespace

S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& NetInfomation::cachedProfile() {
    static S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO profile;
    return profile;
}

NetInfomation* NetInfomation::lastProfilePage() { return lastPage; }

int NetInfomation::accountPageBackTarget() { return accountPageTarget; }

NetInfomation* NetInfomation::create() {
    auto* layer = new (std::nothrow) NetInfomation();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

NetInfomation::~NetInfomation() {
    if (lastPage == this) lastPage = nullptr;
}

void NetInfomation::openWithRecord(const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& profile, int backTarget) {
    NetInfomation* page = create();
    if (page) {
        page->setMyinfo(profile, true);
        page->backTarget = backTarget;
    }
    GlobalRadio::set_scene_flag(0);
    engine::Director::getInstance()->replaceScene(sceneWith(page));
}

void NetInfomation::storeGiftCounts(const S_ZJH_USER_INFO_NEW& other) {
    NetDataManagement* store = NetDataManagement::shareDateMange();
    store->gift1Count = other.gift1();
    store->gift2Count = other.gift2();
    store->gift6Count = other.gift6();
    store->planeCount = other.gift3();
    store->carCount = other.gift4();
    store->houseCount = other.gift5();
    store->hornCount = other.goods6();
}

void NetInfomation::openFromAnswer(const Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO& answer, int backTarget) {
    storeGiftCounts(answer.other_info());
    openWithRecord(NetGameHelp::saveMyinfo(answer), backTarget);
}

bool NetInfomation::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    lastPage = this;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B(12, 87, 154, 255), window.width, window.height));
    NetPublic* header = NetPublic::create();
    if (header == nullptr) return false;
    header->setHeadTile("个人资料");
    header->setDelegate(this);
    addChild(header, NetPublic::kBarZOrder, kHeaderTag);
    return true;
}

void NetInfomation::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, true);
}

bool NetInfomation::touchBegan(engine::Touch* touch, engine::Event*) {
    if (engine::Rect(25, 220, 150, 150).containsPoint(touch->getLocation())) upMyImage();
    return false;
}

void NetInfomation::onEnter() {
    Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, &NetInfomation::NetInfoCallBack,
                                                           TreatyAnalysis::kNotification);
}

void NetInfomation::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    Layer::onExit();
}

void NetInfomation::setMyinfo(const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& profile, bool) {
    cachedProfile() = profile;
    updateTheInfomation();
}

std::string NetInfomation::vipText() {
    const _LOGININ_INFO& info = ownLoginInfo();
    const int level = ServerNumbers::clampedTo<int>(info.vip_level);
    char text[50];
    if (info.is_vip) {
        const std::string end = fieldText(cachedProfile().body.vip_end_time);
        const std::size_t first = end.find('-');
        const std::size_t last = end.rfind('-');
        const std::size_t blank = end.find(' ');
        const int month = first == std::string::npos ? 0 : std::atoi(end.substr(first + 1).c_str());
        const int day = last == std::string::npos || (blank != std::string::npos && blank < last)
                            ? 0
                            : std::atoi(end.substr(last + 1).c_str());
        std::snprintf(text, sizeof text, "%d级 %d月%d号到期", level, month, day);
    } else if (level >= 1) {
        std::snprintf(text, sizeof text, "%d级 已过期", level);
    } else {
        std::snprintf(text, sizeof text, "非VIP用户");
    }
    return text;
}

std::string NetInfomation::winRateText(int win, int fail) {
    const long long games = static_cast<long long>(win) + fail;
    if (games == 0) return "0";
    const float rate = static_cast<float>(win) / static_cast<float>(games) * 100.0f;
    return std::to_string(static_cast<int>(rate)) + "%";
}

void NetInfomation::addHead(engine::Node* content, const std::string& imageId) {
    const _LOGININ_INFO& info = ownLoginInfo();
    if (PersonImage* head = PersonImage::create()) {
        head->updateImage(imageId, info.sex, info.user_id, PersonImage::kNoSeat, false);
        head->scaleTo(kHeadSize);
        head->setPosition(kHeadCentre);
        content->addChild(head, 0, kHeadImageTag);
    }
    engine::Scale9Sprite* frame = engine::Scale9Sprite::create("rankAndTask/headBg.png");
    if (frame == nullptr) return;
    frame->setContentSize(engine::Size(145, 145));
    frame->setPosition(kHeadCentre);
    content->addChild(frame, 1, kHeadFrameTag);
    if (info.is_vip && info.vip_level > 0) {
        if (engine::Sprite* badge = NetGameHelp::initVipSprite(ServerNumbers::clampedTo<int>(info.vip_level))) {
            const engine::Size size = badge->getContentSize();
            badge->setPosition(145 - size.width / 2, size.height / 2);
            frame->addChild(badge, 1, kVipBadgeTag);
        }
    }
}

void NetInfomation::updateTheInfomation() {
    removeChildByTag(kContentTag);
    removeChildByTag(kActionMenuTag);
    removeChildByTag(kGiftStripTag);
    engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const _S_ZJH_USER_INFO& profile = cachedProfile().body;
    const _LOGININ_INFO& info = ownLoginInfo();

    engine::LayerColor* content = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), window.width, window.height - 80);
    addChild(content, 1, kContentTag);
    addHead(content, fieldText(info.image_id));
    engine::LabelTTF* hint = engine::LabelTTF::create(Util::a2u("点击修改头像"), kFont, kFontSize);
    hint->setPosition(120, 200);
    content->addChild(hint);

    constexpr float kLeft = 200;
    constexpr float kRight = 410;
    float y = origin.y + 340;
    addPair(content, "玩家ID:", fieldText(profile.base_info.user_account), kLeft, y);
    addPair(content, "昵称:", fieldText(profile.user_name), kRight, y);
    y -= 30;
    addPictureCount(content, "tankuang/jb.png", 1.2f, profile.coins, kLeft, y);
    addPictureCount(content, "shopping/yb.png", 1, profile.base_info.ingot, kRight, y);
    y -= 30;
    addPictureCount(content, "shopping/gift_6.png", 0.5f, profile.chargeNum, kLeft, y);
    addPair(content, "年龄:", std::to_string(profile.base_info.age), kRight, y);
    y -= 33;
    addPair(content, "VIP:", Util::a2u(vipText()), kLeft, y);
    addPair(content, "头衔:", Util::a2u(Global::GetRank(Global::GetUserPosition(info.coin))), kRight, y);
    y -= 33;
    addPair(content, "胜负:", std::to_string(profile.win) + "/" + std::to_string(profile.fail), kLeft, y);
    addPair(content, "胜率:", winRateText(profile.win, profile.fail), kRight, y);
    y -= 33;
    addPair(content, "最大赢取:", std::to_string(profile.max_win), kLeft, y);
    addPair(content, "最高金币:", std::to_string(profile.max_coin), kRight, y);
    y -= 33;
    addPair(content, "性别:", Util::a2u(profile.base_info.sex == 0 ? "女" : "男"), kLeft, y);
    addPair(content, "联系方式:", fieldText(profile.base_info.tel), kRight, y);
    y -= 33;
    addPair(content, "联系地址:", fieldText(profile.base_info.addr), kLeft, y);
    y -= 23;
    addPair(content, "个性签名:", fieldText(profile.note), kLeft, y);

    engine::Menu* actions = engine::Menu::create();
    actions->addChild(LobbyWidgets::textButton("gameRunning/zb-01.png", "编辑资料", kFontSize,
                                               engine::menuCallback(this, &NetInfomation::gotoChangeInfo)));
    actions->addChild(LobbyWidgets::textButton("gameRunning/zb-01.png", "设置密保", kFontSize,
                                               engine::menuCallback(this, &NetInfomation::gotoPasswordProtect)));
    actions->addChild(LobbyWidgets::textButton("gameRunning/zb-01.png", "修改密码", kFontSize,
                                               engine::menuCallback(this, &NetInfomation::gotoChangePassword)));
    actions->alignItemsVerticallyWithPadding(40);
    actions->setPosition(720 - origin.x, 240);
    addChild(actions, 2, kActionMenuTag);

    engine::LayerColor* strip = engine::LayerColor::create(engine::Color4B(0, 21, 44, 100), window.width, 70);
    strip->setPosition(0, origin.y);
    addChild(strip, 2, kGiftStripTag);
    addText(strip, Util::a2u("我的礼物:"), origin.x + 20, 25);
    struct Gift {
        const char* picture;
        float scale;
        int count;
    };
    const Gift gifts[] = {{"shopping/gift_3.png", 0.55f, profile.gift[1]},
                          {"shopping/kis.png", 1, profile.gift[0]},
                          {"shopping/gift_0.png", 0.5f, profile.gift[3]},
                          {"shopping/gift_1.png", 0.5f, profile.gift[2]},
                          {"shopping/gift_2.png", 0.5f, profile.gift[4]}};
    float x = 180;
    for (const Gift& gift : gifts) {
        addPictureCount(strip, gift.picture, gift.scale, gift.count, x, 15);
        x += 120;
    }
}

void NetInfomation::upMyImage() {
    engine::TextureCache::getInstance()->removeAllTextures();
    Global::loadAllEffect();
    gameData::sharedGameData()->isInTwoPage = true;
    engine::log("RIGHT GET jobj");
    platform::JavaHost::current()->callVoid("startImageActivity", "(I)V", {static_cast<int>(ownLoginInfo().user_id)});
    engine::logText(Util::a2u("jni-java函数执行完毕"));
}

void NetInfomation::callbackUpdateHead(const std::string& reported) {
    engine::log("NewImageId callbackUpdateHead");
    const std::string imageId = PersonImage::checkedImageId(reported);
    if (imageId.empty() || imageId != reported) {
        engine::log("head image id refused");
        return;
    }
    Req_S_HOME_CLIENT_IMAGE_UPDATE request;
    request.set_imageid(imageId);
    BSDSocketTest::sendMsg(SubCmd::ImageUpdate, CommandTable::requestMain(SubCmd::ImageUpdate), &request);
    _LOGININ_INFO& info = ownLoginInfo();
    NetGameHelp::copyToField(info.image_id, imageId);
    if (info.system_task_done[0] == 0) info.system_task_done[0] = 1;
    NetInfomation* page = lastPage;
    engine::Node* content = page ? page->getChildByTag(kContentTag) : nullptr;
    if (content == nullptr) return;
    content->removeChildByTag(kHeadImageTag);
    content->removeChildByTag(kHeadFrameTag);
    page->addHead(content, imageId);
}

void NetInfomation::backMainFace() {
    if (backTarget == kBackToLobby) {
        GlobalRadio::set_scene_flag(1);
        engine::Director::getInstance()->replaceScene(MainFaceNew::createScene());
    } else if (backTarget == kBackToTasks) {
        Req_S_ZJH_CLIENT_TASK_CHECK request;
        request.set_user_id(ownLoginInfo().user_id);
        BSDSocketTest::sendMsg(SubCmd::TaskCheck, CommandTable::requestMain(SubCmd::TaskCheck), &request);
    }
}

void NetInfomation::NetInfoCallBack(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    if (frame.m_type == SubCmd::TaskCheck) {
        Ans_S_ZJH_CLIENT_TASK_CHECK answer;
        if (taskScreenOpened_ || !ReceivedMessage::parse(frame, answer, &Ans_S_ZJH_CLIENT_TASK_CHECK::has_task_result)) return;
        taskScreenOpened_ = true;
        GlobalRadio::set_scene_flag(0);
        engine::Director::getInstance()->replaceScene(NetTask::scene(answer));
    } else if (frame.m_type == SubCmd::Divorce) {
        Ans_S_HOME_CLIENT_DIVORCE answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        cachedProfile().body.is_married = 0;
        updateTheInfomation();
    }
}

void NetInfomation::gotoChangeInfo(engine::Ref*) {
    if (backTarget != kBackToLobby && backTarget != kBackToTasks) return;
    NetChangeInfo* form = NetChangeInfo::create();
    if (form) form->fromTasks = backTarget == kBackToTasks;
    engine::Director::getInstance()->replaceScene(sceneWith(form));
}

void NetInfomation::gotoPasswordProtect(engine::Ref*) {
    if (ownLoginInfo().qid1 != 0) {
        if (Alert* alert = Alert::createMessage("密保已设定", -1, nullptr)) addChild(alert);
        return;
    }
    accountPageTarget = backTarget;
    NetPassWord* page = NetPassWord::create();
    if (page) {
        // Reached from the tasks, the form leads back to them.
        page->setOrigin(backTarget == kBackToTasks ? NetPassWord::kOriginTasks : NetPassWord::kOriginProfile);
        page->setKeptProfile(cachedProfile());
    }
    engine::Director::getInstance()->replaceScene(sceneWith(page));
}

void NetInfomation::gotoChangePassword(engine::Ref*) {
    NetSetNewPassWord* page = NetSetNewPassWord::create();
    if (page) page->setinfomation(cachedProfile());
    accountPageTarget = backTarget;
    engine::Director::getInstance()->replaceScene(sceneWith(page));
}
