#include "fruit/FruitMachine.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"
#include "fruit/Masklayer.h"
#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNew.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "shop/ChargeFirst.h"
#include "shop/ChargeHuafei.h"
#include "shop/ShoppingFeelogic.h"
#include "social/NetTask.h"
#include "ted.pb.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/trendsNum.h"

#include <cstdio>
#include <new>
#include <string>

namespace {

constexpr const char* kFont = "Arial";
constexpr const char* kCloseButton = "gameOver/close.png";
constexpr float kSlideSeconds = 0.5f;
constexpr float kFirstStep = 0.01f;
constexpr float kRunStep = 0.05f;
constexpr float kSlowStep = 0.5f;
constexpr int kRunFromStep = 8;
constexpr int kSlowCheckStep = 45;
constexpr int kCellsBeforeTarget = 5;
constexpr int kBases[3] = {100, 1000, 10000};
constexpr float kBaseRows[3] = {247, 205, 162};  // base pictures and selector touch boxes
constexpr float kSelectorRows[3] = {266, 224, 181};
constexpr int kBuyCoinsIngots = 6;
constexpr int kChargeYuan = 6;
constexpr int kFlashChanges = 20;
constexpr const char* kFlashKey = "flash";
constexpr float kDigitHeight = 63;
const engine::Color3B kRed{255, 0, 0};
const engine::Color3B kWhite{255, 255, 255};

struct Symbol {
    const char* picture;
    const char* multiplierPicture;  // null for the voucher
};

constexpr Symbol kSymbolPictures[FruitMachine::kSymbols] = {
    {"fruit/fruit2.png", "fruit/2.png"},  {"fruit/fruit3.png", "fruit/4.png"},   {"fruit/fruit1.png", "fruit/5.png"},
    {"fruit/fruit8.png", "fruit/8.png"},  {"fruit/fruit13.png", "fruit/10.png"}, {"fruit/fruit10.png", "fruit/15.png"},
    {"fruit/fruit16.png", "fruit/20.png"}, {"fruit/fruit4.png", nullptr},
};

std::string formatted(const char* gbkFormat, auto... values) {
    char text[256];
    std::snprintf(text, sizeof text, gbkFormat, values...);
    return text;
}

engine::LabelTTF* label(const std::string& gbk, float size, engine::Size box, engine::Color3B colour) {
    engine::LabelTTF* text = engine::LabelTTF::create(Util::a2u(gbk), kFont, size, box, engine::TextHAlignment::Center);
    if (text) text->setColor(colour);
    return text;
}

// The picture at `scale` about its centre, inside a node of the picture's size.
engine::Node* scaledPicture(const char* picture, float scale) {
    engine::Sprite* sprite = engine::Sprite::create(picture);
    if (sprite == nullptr) return nullptr;
    engine::Node* holder = engine::Node::create();
    const engine::Size size = sprite->getContentSize();
    holder->setContentSize(size);
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    sprite->setScale(scale);
    holder->addChild(sprite);
    return holder;
}

// The bet frame with its symbol and its multiplier, or pressed, with its symbol and the light.
engine::Node* betFace(const Symbol& symbol, bool pressed) {
    engine::Sprite* frame = engine::Sprite::create("fruit/fk.png");
    if (frame == nullptr) return nullptr;
    const engine::Size size = frame->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    if (engine::Sprite* picture = engine::Sprite::create(symbol.picture)) {
        picture->setPosition(centre);
        frame->addChild(picture);
    }
    if (symbol.multiplierPicture && !pressed) {
        if (engine::Sprite* multiplier = engine::Sprite::create(symbol.multiplierPicture)) {
            multiplier->setAnchorPoint(engine::Vec2(0.5f, 1));
            multiplier->setPosition(engine::Vec2(size.width / 2, size.height));
            frame->addChild(multiplier);
        }
    }
    if (pressed) {
        if (engine::Sprite* light = engine::Sprite::create("mainfaceNew/light.png")) {
            light->setPosition(centre);
            frame->addChild(light);
        }
    }
    return frame;
}

std::string countText(int count) { return formatted(count < 10 ? "0%d" : "%d", count); }

}  // namespace

const char* const FruitMachine::cellNames[kCells] = {
    "木瓜", "西瓜", "星星", "铃铛", "木瓜", "苹果", "桔子", "3个7", "星星", "桔子",   "苹果",
    "木瓜", "铃铛", "桔子", "西瓜", "木瓜", "苹果", "桔子", "话费券", "铃铛", "空位", "苹果",
};
const int FruitMachine::cellMultipliers[kCells] = {2, 2, 15, 8, 5, 2, 4, 20, 2, 2, 2, 5, 2, 2, 10, 2, 2, 4, 0, 2, 0, 2};
const int FruitMachine::cellSymbols[kCells] = {3, 5, 6, 4, 3, 1, 2, 7, 6, 2, 1, 3, 4, 2, 5, 3, 1, 2, 8, 4, 0, 1};
engine::Vec2 FruitMachine::position[kCells];

void cachebei::restore(int c1, int c2, int c3, int c4, int c5, int c6, int c7, int c8, int baseBet) {
    const int values[8] = {c1, c2, c3, c4, c5, c6, c7, c8};
    for (int i = 0; i < 8; ++i) counts[i] = values[i];
    base = baseBet;
}

FruitMachine* FruitMachine::create() {
    auto* layer = new (std::nothrow) FruitMachine();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* FruitMachine::scene(int returnTarget) {
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(kSceneTag);
    if (FruitMachine* machine = create()) {
        machine->returnTarget = returnTarget;
        scene->addChild(machine, 0, kTag);
    }
    return scene;
}

void FruitMachine::updateui() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr || running->getTag() != kSceneTag) return;
    if (auto* page = dynamic_cast<FruitMachine*>(running->getChildByTag(kTag))) page->rollCoins(ownLoginInfo().coin, 4);
}

int FruitMachine::baseBetFor(std::int64_t balance) {
    if (balance < 1000) return kBases[0];
    if (balance < 10000) return kBases[1];
    return kBases[2];
}

int FruitMachine::cellOfPosition(int serverPosition) {
    return serverPosition >= 0 && serverPosition < kCells ? (serverPosition + 4) % kCells : -1;
}

FruitMachine::ChargeOffer FruitMachine::chargeOffer(int answer, int& yuan, std::string& code) {
    struct Range {
        int low, high, yuan;
        const char* code;
    };
    static constexpr Range kRanges[] = {
        {1, 1, 6, "036"},     {1000, 1099, 10, "038"}, {800, 899, 8, "037"},
        {600, 699, 6, "036"}, {400, 499, 4, "035"},    {200, 299, 2, "041"},
    };
    for (const Range& range : kRanges) {
        if (answer >= range.low && answer <= range.high) {
            yuan = range.yuan;
            code = range.code;
            return ChargeOffer::Pay;
        }
    }
    return answer > 100 ? ChargeOffer::Nothing : ChargeOffer::OtherChannels;
}

FruitMachine::~FruitMachine() { UnregisterRadioLink(); }

bool FruitMachine::init() {
    if (!Layer::init()) return false;
    Global::pauseMusic();
    RegisterRadioLink();
    setKeypadEnabled(true);
    setTouchEnabled(true);

    spinning = true;
    Req_S_FRUITMACHINE_SERVER_GETCOIN request;
    request.set_user_id(static_cast<std::uint32_t>(NetDataManagement::shareDateMange()->selfUserId));
    BSDSocketTest::sendMsg(SubCmd::FruitGetCoin, CommandTable::requestMain(SubCmd::FruitGetCoin), &request);
    baseBet = baseBetFor(balance);

    const engine::Size win = engine::Director::getInstance()->getWinSize();
    for (const char* picture : {"gameRunning/all_bg2.png", "fruit/bj.png"}) {
        if (engine::Sprite* background = engine::Sprite::create(picture)) {
            background->setPosition(engine::Vec2(win.width / 2, win.height / 2));
            addChild(background);
        }
    }
    for (int i = 0; i < kCells; ++i) {
        if (i <= 4) position[i] = engine::Vec2(107, 192 + 58.0f * i);
        else if (i <= 11) position[i] = engine::Vec2(58.0f * i - 123, 424);
        else if (i <= 15) position[i] = engine::Vec2(515, 1062 - 58.0f * i);
        else position[i] = engine::Vec2(1383 - 58.0f * i, 192);
    }
    buildMenu();
    buildBaseValues();
    buildCounters();
    displayCenter();
    return true;
}

void FruitMachine::buildMenu() {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Vec2());
    addChild(menu, 1, kMenuTag);
    const engine::MenuCallback action = engine::menuCallback(this, &FruitMachine::menuAction);

    engine::Sprite* startDisabled = engine::Sprite::create("fruit/startdis.png");
    engine::Sprite* start = engine::Sprite::create("fruit/start.png");
    if (start) {
        auto* item = engine::MenuItemSprite::create(start, scaledPicture("fruit/start.png", 1.2f), startDisabled, action);
        item->setPosition(engine::Vec2(669, 102));
        menu->addChild(item, 0, kStartTag);
    }
    constexpr float kBetX[kSymbols] = {86, 150, 211, 272, 333, 394, 455, 516};
    for (int k = 0; k < kSymbols; ++k) {
        engine::Node* normal = betFace(kSymbolPictures[k], false);
        if (normal == nullptr) continue;
        auto* item = engine::MenuItemSprite::create(normal, betFace(kSymbolPictures[k], true), action);
        item->setPosition(engine::Vec2(kBetX[k], 74));
        menu->addChild(item, 0, k);
    }
    engine::MenuItemSprite* help = nullptr;
    if (engine::Sprite* picture = engine::Sprite::create("fruit/help.png")) {
        help = engine::MenuItemSprite::create(picture, nullptr, action);
        const engine::Size size = help->getContentSize();
        help->setPosition(engine::Vec2(577 + size.width / 2, 324 + size.height / 2));
        menu->addChild(help, 0, kHelpTag);
    }
    if (engine::Sprite* picture = engine::Sprite::create("fruit/charge.png"); picture && help) {
        auto* charge = engine::MenuItemSprite::create(picture, nullptr, action);
        const float helpRight = help->getPosition().x + help->getContentSize().width / 2;
        charge->setPosition(engine::Vec2(helpRight + 2 + charge->getContentSize().width / 2, help->getPosition().y));
        menu->addChild(charge, 0, kChargeTag);
    }
    if (engine::Sprite* picture = engine::Sprite::create("fruit/fh.png")) {
        const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
        auto* back = engine::MenuItemSprite::create(picture, scaledPicture("fruit/fh.png", 1.2f), action);
        back->setPosition(engine::Vec2(origin.x + 41, 455 - origin.y));
        menu->addChild(back, 0, kBackTag);
    }
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* normal = engine::Sprite::create("fruit/wxz.png");
        if (normal == nullptr) continue;
        auto* selector = engine::MenuItemSprite::create(normal, engine::Sprite::create("fruit/kxz.png"), nullptr);
        selector->setPosition(engine::Vec2(600, kSelectorRows[i]));
        menu->addChild(selector, 0, kFirstBaseTag + i);
    }
    if (engine::Sprite* marker = engine::Sprite::create("fruit/kxz.png")) addChild(marker, 2, kBaseMarkerTag);
    moveBaseMarker();
}

void FruitMachine::buildBaseValues() {
    for (int i = 0; i < 3; ++i) {
        engine::Sprite* one = engine::Sprite::create("fruit/001.png");
        if (one == nullptr) return;
        one->setAnchorPoint(engine::Vec2(1, 0));
        one->setPosition(engine::Vec2(635, kBaseRows[i]));
        addChild(one, 2);
        float x = 635;
        for (int zero = 0; zero < i + 2; ++zero) {
            engine::Sprite* digit = engine::Sprite::create("fruit/00.png");
            if (digit == nullptr) return;
            digit->setAnchorPoint(engine::Vec2(0, 0));
            digit->setPosition(engine::Vec2(x, kBaseRows[i]));
            addChild(digit, 2);
            x += digit->getContentSize().width;
        }
    }
}

void FruitMachine::buildCounters() {
    for (int k = 0; k < kSymbols; ++k) {
        engine::LabelAtlas* counter = engine::LabelAtlas::create("00", "fruit/numset.png", 15, 25, '0');
        if (counter == nullptr) continue;
        counter->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        counter->setPosition(engine::Vec2(76 + 62.0f * k, 116));
        addChild(counter, 2, kFirstCounterTag + k);
    }
    if (trendsNum* coins = trendsNum::create("0", "fruit/numset.png", 15, 25, '0')) {
        coins->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        coins->setPosition(engine::Vec2(662, 424));
        addChild(coins, 2, kCoinCounterTag);
        rollCoins(balance, 5);
    }
}

void FruitMachine::displayCenter() {
    removeChildByTag(kCentrePanelTag);
    engine::Sprite* panel = engine::Sprite::create("fruit/log.png");
    if (panel == nullptr) return;
    panel->setPosition(engine::Vec2(312, 292));
    addChild(panel, 3, kCentrePanelTag);
    const engine::Size size = panel->getContentSize();
    if (engine::LabelTTF* total = label("", 32, engine::Size(306, 40), kWhite)) {
        total->setAnchorPoint(engine::Vec2(0.5f, 0));
        total->setPosition(engine::Vec2(size.width / 2, size.height));
        panel->addChild(total, 0, kTotalBetLabelTag);
    }
    if (engine::LabelTTF* base = label("", 16, engine::Size(306, 20), kWhite)) {
        base->setAnchorPoint(engine::Vec2(0.5f, 1));
        base->setPosition(engine::Vec2(size.width / 2, 0));
        panel->addChild(base, 0, kBaseBetLabelTag);
    }
    showTotal();
}

// --- Stage and messages

void FruitMachine::onEnter() {
    Layer::onEnter();
    platform::Analytics::beginScreen("fruitmachine");
}

void FruitMachine::onExit() {
    platform::Analytics::endScreen("fruitmachine");
    Req_S_FRUITMACHINE_SERVER_QUIT request;
    request.set_user_id(static_cast<std::uint32_t>(NetDataManagement::shareDateMange()->selfUserId));
    BSDSocketTest::sendMsg(SubCmd::FruitQuit, CommandTable::requestMain(SubCmd::FruitQuit), &request);
    UnregisterRadioLink();
    Layer::onExit();
}

void FruitMachine::RegisterRadioLink() {
    if (observing) return;
    engine::NotificationCenter::getInstance()->addObserver(this, &FruitMachine::NetMachineCallback,
                                                           TreatyAnalysis::kNotification);
    observing = true;
}

void FruitMachine::UnregisterRadioLink() {
    if (!observing) return;
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    observing = false;
}

void FruitMachine::NetMachineCallback(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    switch (frame.m_type) {
    case SubCmd::FruitGetCoin: {
        Ans_S_FRUITMACHINE_SERVER_GETCOIN answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        spinning = false;
        balance = savedBalance = answer.coin_num();
        rollCoins(balance, 5);
        if (balance < 100) scheduleOnce(&FruitMachine::rechargeOffer, 1.0f);
        baseBet = baseBetFor(balance);
        showTotal();
        moveBaseMarker();
        break;
    }
    case SubCmd::FruitPlay: {
        Ans_S_FRUITMACHINE_SERVER_PLAY answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        if (!waitingAnswer) {
            MyLog("fruit", "play answer without a waiting request", ServerNumbers::clampedTo<int>(answer.pos_id()));
            return;
        }
        ++NetDataManagement::shareDateMange()->activityCounter[0];
        waitingAnswer = false;
        unschedule(&FruitMachine::waitCheck);
        unschedule(&FruitMachine::networkCheck);
        if (engine::MenuItem* start = menuItem(kStartTag)) start->setEnabled(true);
        lastRound.restore(betCounts[0], betCounts[1], betCounts[2], betCounts[3], betCounts[4], betCounts[5],
                          betCounts[6], betCounts[7], baseBet);
        if (answer.result_id() != "0") return;
        if (answer.pos_id() >= static_cast<std::uint32_t>(kCells)) {
            MyLog("fruit", "play answer with a position outside the ring", ServerNumbers::clampedTo<int>(answer.pos_id()));
            return;
        }
        startSpin(answer);
        break;
    }
    case SubCmd::TaskCheck: {
        if (!waitingTasks) return;
        Ans_S_ZJH_CLIENT_TASK_CHECK answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        waitingTasks = false;
        GlobalRadio::set_scene_flag(0);
        engine::Director::getInstance()->replaceScene(
            engine::TransitionMoveInL::create(kSlideSeconds, NetTask::scene(answer)));
        break;
    }
    default:
        break;
    }
}

// --- Buttons

void FruitMachine::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, kTouchPriority, false);
}

bool FruitMachine::touchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 at = touch->getLocation();
    if (engine::Node* panel = getChildByTag(kResultPanelTag)) {
        for (int tag : {kConfirmTag, kBetAgainTag}) {
            engine::Node* button = panel->getChildByTag(tag);
            if (button == nullptr) continue;
            const engine::Rect box = button->boundingBox();
            const engine::Vec2 corner = panel->convertToWorldSpace(box.origin);
            if (!engine::Rect(corner.x, corner.y, box.size.width, box.size.height).containsPoint(at)) continue;
            if (tag == kConfirmTag) {
                removedis();
                clearzhu();
            } else {
                betAgain();
            }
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
    if (spinning && tag != kBackTag) return;
    // A round already on its way to the server keeps its stake and its bets.
    const bool roundChange = tag == kStartTag || (tag >= 0 && tag < kSymbols);
    if (roundChange && roundPending()) return;
    runAction(tag);
}

void FruitMachine::runAction(int tag) {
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
        if (tag >= kFirstBaseTag && tag < kFirstBaseTag + 3) chooseBase(kBases[tag - kFirstBaseTag]);
        break;
    }
}

void FruitMachine::placeBet(int symbol) {
    if (getChildByTag(kResultPanelTag)) removedis();
    Global::playEffect("sound/fruit/bet.ogg");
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
    for (int k = 0; k < kSymbols; ++k) list += std::string(k ? "|" : "") + (betCounts[k] > 0 ? "1" : "0");
    platform::Analytics::event("FruitSatrt", {{"FruitList", list}, {"current_bei", std::to_string(baseBet)}});
    waitingAnswer = true;
    unschedule(&FruitMachine::networkCheck);
    scheduleOnce(&FruitMachine::waitCheck, 2.0f);
}

void FruitMachine::waitCheck(float) {
    if (!waitingAnswer) return;
    showAlert("正在发送数据，请等待！", kWaitAlertTag);
    scheduleOnce(&FruitMachine::networkCheck, 16.0f);
}

void FruitMachine::networkCheck(float) {
    if (!waitingAnswer) return;
    if (engine::MenuItem* start = menuItem(kStartTag)) start->setEnabled(true);
    waitingAnswer = false;
    balance = savedBalance = ownLoginInfo().coin;
    if (balance != 0) rollCoins(balance, 4);
    showAlert("您的网络状态不好，请重试！", kWaitAlertTag);
}

void FruitMachine::rechargeOffer(float) { showAlert("您的金币不足, 是否进行充值？", kRechargeOfferTag, true); }

void FruitMachine::chooseBase(int base) {
    baseBet = base;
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
    if (tag == kBuyCoinsAlertTag) ShoppingFeelogic::GetFeeObject()->SendFeeCommand(ShoppingFeelogic::BuyCoins6W);
}

void FruitMachine::touchInCanleButton(int tag) {
    if (tag != kRechargeOfferTag && tag != kNoChannelAlertTag) return;
    ChargeFirst::setEntryType(5);
    engine::Director::getInstance()->replaceScene(ChargeFirst::scene2());
}

// --- The spin

void FruitMachine::startSpin(const Ans_S_FRUITMACHINE_SERVER_PLAY& answer) {
    winAmount = resultAmount = ServerNumbers::clampedTo<int>(answer.coin_num());
    targetCell = cellOfPosition(static_cast<int>(answer.pos_id()));  // checked against the ring
    if (targetCell == kVoucherCell) {
        ownLoginInfo().charge_num = ServerNumbers::saturatingAdd(ownLoginInfo().charge_num, answer.coin_num());
    } else {
        balance = ServerNumbers::saturatingAdd(balance, answer.coin_num());
    }
    ownLoginInfo().coin = ServerNumbers::clampedTo<std::int32_t>(balance);
    savedBalance = balance;
    removeChildByTag(kStopMarkerTag);
    spinning = true;
    schedule(&FruitMachine::TimerCall, kFirstStep);
}

void FruitMachine::TimerCall(float) {
    Global::playEffect("sound/fruit/jump.mid");
    engine::Sprite* shadow = engine::Sprite::create("fruit/shadow.png");
    if (stepCount == kRunFromStep) schedule(&FruitMachine::TimerCall, kRunStep);
    if (stepCount == slowStartStep) {
        if (slowPhase) {
            schedule(&FruitMachine::TimerCall, kSlowStep);
        } else {
            const int slowCell = (targetCell - kCellsBeforeTarget + kCells) % kCells;
            slowStartStep = stepCount + (slowCell - currentCell + kCells) % kCells;
            slowPhase = true;
        }
    }
    const bool stops = stepCount > slowStartStep && currentCell == targetCell;
    if (shadow) {
        shadow->setPosition(position[currentCell]);
        if (stops) {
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

void FruitMachine::playEnd() {
    removeChildByTag(kCentrePanelTag);
    betsSent = false;
    displayResult();
}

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
    if (symbol != 0 && betCounts[symbol - 1] > 0) flahzhupos(symbol, 0.02f);
    scheduleOnce(&FruitMachine::successAnimation, 1.2f);
}

void FruitMachine::flahzhupos(int symbol, float interval) {
    engine::Node* counter = getChildByTag(kFirstCounterTag + symbol - 1);
    if (counter == nullptr) return;
    counter->unschedule(kFlashKey);
    counter->setColor(kWhite);
    counter->schedule(
        kFlashKey, [counter](float) { counter->setColor(counter->getColor() == kRed ? kWhite : kRed); }, interval,
        kFlashChanges - 1);
}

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

void FruitMachine::removeWinMask() {
    auto* mask = dynamic_cast<Masklayer*>(getChildByTag(kWinMaskTag));
    if (mask == nullptr) return;
    mask->removetouch();
    mask->removeFromParent();
}

void FruitMachine::failAnination(float) { clearzhu(); }

void FruitMachine::clearzhu() {
    for (int& count : betCounts) count = 0;
    balance = savedBalance;
    rollCoins(balance, 4);
    for (int symbol = 1; symbol <= kSymbols; ++symbol) showCount(symbol);
    showTotal();
}

void FruitMachine::resetzhu() {
    for (int k = 0; k < kSymbols; ++k) betCounts[k] = lastRound.counts[k];
    baseBet = lastRound.base;
    for (int symbol = 1; symbol <= kSymbols; ++symbol) showCount(symbol);
    moveBaseMarker();
    showTotal();
}

void FruitMachine::removedis() {
    savedBalance = balance;
    removeChildByTag(kResultPanelTag);
    displayCenter();
    betsSent = false;
}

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
        displayCenter();
    }
    resetzhu();
    if (totalBets() == 0) {
        showAlert("您还没下注呢，请下注！", kNoBetsAgainAlertTag);
        return;
    }
    const std::int64_t stake = static_cast<std::int64_t>(baseBet) * totalBets();
    if (balance < stake) {
        clearzhu();
        return;
    }
    balance -= stake;
    showCoinsNow(balance);
    sendPlay();
}

// --- Small views

int FruitMachine::totalBets() const {
    int total = 0;
    for (int count : betCounts) total += count;
    return total;
}

void FruitMachine::showCount(int symbol) {
    if (auto* counter = dynamic_cast<engine::LabelAtlas*>(getChildByTag(kFirstCounterTag + symbol - 1))) {
        counter->setString(countText(betCounts[symbol - 1]));
    }
}

void FruitMachine::showTotal() {
    engine::Node* panel = getChildByTag(kCentrePanelTag);
    if (panel == nullptr) return;
    if (auto* total = dynamic_cast<engine::LabelTTF*>(panel->getChildByTag(kTotalBetLabelTag))) {
        total->setString(Util::a2u(formatted("下注额：%u", static_cast<unsigned>(baseBet) * totalBets())));
    }
    if (auto* base = dynamic_cast<engine::LabelTTF*>(panel->getChildByTag(kBaseBetLabelTag))) {
        base->setString(Util::a2u(formatted("当前底注：%d", baseBet)));
    }
}

void FruitMachine::moveBaseMarker() {
    engine::Node* marker = getChildByTag(kBaseMarkerTag);
    if (marker == nullptr) return;
    for (int i = 0; i < 3; ++i) {
        if (kBases[i] != baseBet) continue;
        if (engine::MenuItem* selector = menuItem(kFirstBaseTag + i)) marker->setPosition(selector->getPosition());
    }
}

void FruitMachine::showCoinsNow(std::int64_t coins) {
    if (trendsNum* counter = coinCounter()) {
        counter->setNum(coins);
        counter->setString(std::to_string(coins));
    }
}

void FruitMachine::rollCoins(std::int64_t coins, float seconds) {
    if (trendsNum* counter = coinCounter()) {
        counter->setNum(coins);
        counter->setTime(seconds);
    }
}

engine::MenuItem* FruitMachine::menuItem(int tag) const {
    engine::Node* menu = getChildByTag(kMenuTag);
    return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
}

trendsNum* FruitMachine::coinCounter() const { return dynamic_cast<trendsNum*>(getChildByTag(kCoinCounterTag)); }
