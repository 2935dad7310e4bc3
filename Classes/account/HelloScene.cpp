#include "account/HelloScene.h"

#include "account/AccountForm.h"
#include "account/NetGameLogon.h"
#include "account/VersionAnswer.h"
#include "core/ActivityHosts.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "core/databaseoperate.h"
#include "core/gameData.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/HttpClient.h"
#include "engine/HttpResponse.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Transition.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/HeartbeatPacket.h"
#include "net/PostLoginFlow.h"
#include "model/MsgBuffer.h"
#include "net/QZCallBack.h"
#include "net/ReceivedMessage.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "platform/JavaHost.h"
#include "ted.pb.h"

#include <algorithm>
#include <cctype>
#include <new>
#include <utility>
#include <vector>

int HelloScene::currentLogo = 0;

namespace {

constexpr int kDefaultVersionCode = 5;
constexpr float kDotFirstX = 340;
constexpr float kDotLastX = 440;
constexpr float kDotStep = 20;
constexpr float kDotY = 100;
constexpr int kTicksPerTip = 10;
constexpr const char* kMessageTable = "messagetable";

const char* const kRuleTips[HelloScene::kTipCount] = {
    "一副牌去掉大小王、三个2、一个A，余48张牌。",
    "能大过上家必须出。",
    "两连对可以出，如3344。",
    "三张牌带两张，如33367。",
    "打出炸弹，从另两家手中各赢取5张牌。",
};

std::string orError(std::string value) { return value.empty() ? std::string("error") : value; }

// Query text: everything but the unreserved characters percent-encoded.
std::string queryValue(std::string_view text) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

// An http or https URL with a host of letters, digits, dots and hyphens, an optional port and
// a path of printable characters without blanks.
bool isDownloadUrl(std::string_view url) {
    std::size_t rest = 0;
    if (url.starts_with("http://")) {
        rest = 7;
    } else if (url.starts_with("https://")) {
        rest = 8;
    } else {
        return false;
    }
    const std::size_t hostEnd = std::min(url.find_first_of(":/?#", rest), url.size());
    const std::string_view host = url.substr(rest, hostEnd - rest);
    if (host.empty() || host.front() == '.' || host.front() == '-') return false;
    for (unsigned char c : host) {
        if (!std::isalnum(c) && c != '.' && c != '-') return false;
    }
    std::size_t pathStart = hostEnd;
    if (hostEnd < url.size() && url[hostEnd] == ':') {
        pathStart = std::min(url.find_first_of("/?#", hostEnd), url.size());
        long port = 0;
        if (!parseDecimal(url.substr(hostEnd + 1, pathStart - hostEnd - 1), 1, 65535, port)) return false;
    }
    for (unsigned char c : url.substr(pathStart)) {
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    return true;
}

int savedInt(const char* key, int fallback) { return engine::SettingsStore::getInstance()->getIntegerForKey(key, fallback); }

}  // namespace

// --- construction

engine::Scene* HelloScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (HelloScene* layer = create()) scene->addChild(layer);
    return scene;
}

HelloScene* HelloScene::create() {
    auto* layer = new (std::nothrow) HelloScene();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

HelloScene::~HelloScene() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool HelloScene::init() {
    if (!engine::Layer::init()) return false;
    TreatyAnalysis::sharedTreatyAnalysis();
    failedChecks_ = 0;
    tipTicks_ = 0;
    setKeypadEnabled(true);
    currentLogo = 0;

    if (!databaseoperate::openDatabase()) MyLog("HelloScene", "message database not opened", 0);
    if (databaseoperate::isDatabaseExit(kMessageTable) == 0) MyLog("HelloScene", "message table missing", 0);

    gameLogo(this, &HelloScene::logoTick);
    versionCheck();
    scheduleOnce("load effects", [](float) { Global::loadAllEffect(); }, 2);

    engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    const std::string version = "V " + NetGameHelp::getFromJava("getdataVersionName");
    engine::LabelTTF* label = engine::LabelTTF::create(version, "Arial-BoldMT", 20);
    label->setColor(engine::Color3B{255, 255, 255});
    label->setPosition(window.width - 70 - director->getVisibleOrigin().x, window.height - 40);
    addChild(label);
    return true;
}

void HelloScene::onEnter() {
    engine::Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, &HelloScene::handleMessageLogin,
                                                          TreatyAnalysis::kNotification);
}

void HelloScene::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    engine::Layer::onExit();
}

// --- logo screen, tips and busy layer

const char* HelloScene::ruleTip(int index) { return kRuleTips[((index % kTipCount) + kTipCount) % kTipCount]; }

namespace {

// Reads "rues" as the tip to show now and stores the next one.
int takeTip(bool advanceFirst) {
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    int tip = ((settings->getIntegerForKey("rues", 0) % HelloScene::kTipCount) + HelloScene::kTipCount) %
              HelloScene::kTipCount;
    if (advanceFirst) tip = (tip + 1) % HelloScene::kTipCount;
    settings->setIntegerForKey("rues", advanceFirst ? tip : (tip + 1) % HelloScene::kTipCount);
    return tip;
}

void addTipLabel(engine::Node* logo, int tip) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    std::string text = "出牌规则:";
    text += HelloScene::ruleTip(tip);
    engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(text), "Arial-BoldMT", 22);
    label->setPosition(window.width / 2, window.height / 2 - 185);
    logo->addChild(label, 1, HelloScene::kTipTag);
}

}  // namespace

void HelloScene::addLogoScreen(engine::Node* parent) {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::LayerColor* logo = engine::LayerColor::create(engine::Color4B{255, 255, 255, 0}, window.width, window.height);
    logo->setPosition(0, 0);
    parent->addChild(logo, 0, kLogoTag);

    if (engine::Sprite* background = engine::Sprite::create("gamelogo/bjt.png")) {
        background->setPosition(window.width / 2, window.height / 2);
        logo->addChild(background);
    }
    engine::Random::srand(static_cast<unsigned>(engine::Clock::now().seconds));
    const int draw = engine::Random::rand() % 100;
    currentLogo = draw <= 70 ? 1 : draw <= 90 ? 2 : 3;
    const std::string logoName = "gamelogo/" + std::to_string(currentLogo) + ".png";
    if (engine::Sprite* image = engine::Sprite::create(logoName)) {
        image->setPosition(window.width / 2, window.height / 2);
        logo->addChild(image);
    }
    for (int i = 0; i < 6; ++i) {
        if (engine::Sprite* dot = engine::Sprite::create("mainfaceNew/imaginary.png")) {
            dot->setPosition(kDotFirstX + kDotStep * static_cast<float>(i), kDotY);
            logo->addChild(dot);
        }
    }
    if (engine::Sprite* dot = engine::Sprite::create("mainfaceNew/solidpoint.png")) {
        dot->setPosition(kDotFirstX, kDotY);
        logo->addChild(dot, 1, kDotTag);
    }
    addTipLabel(logo, takeTip(false));
}

void HelloScene::tipTick(engine::Node* parent, int& tickCount) {
    engine::Node* logo = parent->getChildByTag(kLogoTag);
    if (!logo) return;
    ++tickCount;
    if (tickCount % kTicksPerTip == 0) {
        if (engine::Node* tip = logo->getChildByTag(kTipTag)) {
            tip->setTag(-1);
            tip->runAction(engine::Sequence::create(
                engine::FadeOut::create(0.5f), engine::CallFuncN::create([](engine::Node* faded) {
                    engine::Node* screen = faded->getParent();
                    faded->removeFromParent();
                    if (screen) addTipLabel(screen, takeTip(true));
                })));
        } else {
            addTipLabel(logo, takeTip(true));
        }
    }
    if (engine::Node* dot = logo->getChildByTag(kDotTag)) {
        const float x = dot->getPosition().x;
        dot->setPositionX(x >= kDotLastX ? kDotFirstX : x + kDotStep);
    }
}

void HelloScene::logoTick(float) { tipTick(this, tipTicks_); }

void HelloScene::loadLogo(engine::Node* parent, std::function<void(engine::Node*)> callback) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    frames->addSpriteFramesWithFile("logon/logon.plist");
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const engine::Vec2 centre(window.width / 2, window.height / 2);
    engine::LayerColor* busy = engine::LayerColor::create(engine::Color4B{255, 255, 255, 0}, window.width, window.height);
    parent->addChild(busy, 0, kBusyTag);

    auto addFrame = [&](const char* name) -> engine::Sprite* {
        engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
        if (sprite) {
            sprite->setPosition(centre);
            busy->addChild(sprite);
        }
        return sprite;
    };
    addFrame("login_b.png");
    if (engine::Sprite* spinner = addFrame("p_0.png")) {
        engine::Array* animationFrames = engine::Array::create();
        for (int i = 0; i < 4; ++i) {
            if (engine::SpriteFrame* frame = frames->getSpriteFrameByName("p_" + std::to_string(i) + ".png"))
                animationFrames->addObject(frame);
        }
        spinner->runAction(engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::createWithSpriteFrames(animationFrames, 0.2f))));
    }
    addFrame("ttbg.png");
    if (engine::Sprite* shuttle = addFrame("h.png")) {
        shuttle->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.5f, engine::Vec2(30, 0)),
            engine::CallFuncN::create([callback](engine::Node* node) {
                if (callback) callback(node);
            }))));
    }
    if (engine::Sprite* font = engine::Sprite::create("loadfont.png")) {
        font->setPosition(window.width / 2, window.height / 2 - 132);
        busy->addChild(font);
    }
    addFrame("t.png");
}

void HelloScene::saveStringToSD(const std::string& text, const std::string& method) {
    platform::JavaHost::current()->callVoid(method, "(Ljava/lang/String;)V", {text});
}

// --- version check

void HelloScene::versionCheck() {
    const std::string version = NetGameHelp::getFromJava("getdataVersionCode");
    const std::string channel = NetGameHelp::getFromJava("getdataCid");
    const std::string userId = std::to_string(savedInt("userid", 0));
    const int host = engine::Random::rand() % ActivityHosts::kHostCount;

    engine::HttpRequest request;
    request.url = ActivityHosts::baseUrl(host) + kVersionPath + "?pack=" + kPackage + "&ver=" + queryValue(version) +
                  "&userid=" + userId + "&cid=" + queryValue(channel);
    request.tag = "GET test3";
    request.target = this;
    request.callback = [this](engine::HttpResponse& response) { onVersionAnswer(response); };
    MyLog("HelloScene version check", ("GET " + request.url + " host").c_str(), host);
    engine::HttpClient::getInstance()->send(std::move(request));
}

void HelloScene::onVersionAnswer(engine::HttpResponse& response) {
    const int status = static_cast<int>(response.statusCode);
    const std::string address = response.request.url.substr(0, response.request.url.find('?'));
    std::string refusal;
    if (status == 0) {
        refusal = "no answer from " + address + " (" + response.errorText + ")";
    } else if (status != 200 || !response.succeeded) {
        refusal = address + " answered with a status other than 200";
    } else if (response.body.empty()) {
        // An empty answer would leave the player on the logo.
        refusal = address + " answered an empty body";
    } else {
        const std::string_view body(reinterpret_cast<const char*>(response.body.data()), response.body.size());
        std::optional<std::string> why = takeVersionAnswer(body);
        if (!why) return;
        refusal = address + " answered " + *why;
    }
    MyLog("HelloScene version check failed", (refusal + ", status").c_str(), status);
    versionFailed();
}

void HelloScene::versionFailed() {
    ++failedChecks_;
    if (failedChecks_ < kVersionAttempts) {
        versionCheck();
        return;
    }
    MyLog("HelloScene version check", "no host answered, attempts", failedChecks_);
    showAlert(engine::Director::getInstance()->getRunningScene(), "您的网络不给力，请检查网络后重试", -1);
}

std::optional<std::string> HelloScene::takeVersionAnswer(std::string_view body) {
    std::string refusal;
    const std::optional<VersionAnswer> answer = VersionAnswer::parse(body, &refusal);
    if (!answer) return refusal;
    const VersionAnswer& last = *answer;

    const bool offersUpdate = last.updateType >= 1 && last.updateType <= 3;
    // The address is needed only where the client goes on to connect at once.
    if (!offersUpdate && last.host.empty()) return "no usable server address: " + last.addressProblem;
    NetDataManagement* store = NetDataManagement::shareDateMange();
    store->updateType = last.updateType;
    if (!last.host.empty()) store->setServerAddress(last.host, last.port);
    store->setUpdateText(last.text);
    MyLog("HelloScene version answer", "update type", last.updateType);
    MyLog("HelloScene server", store->serverHost, store->serverPort);

    int mode = -1;
    switch (last.updateType) {
        case 1: mode = NetVersionUpdate::kOptional; break;
        case 2: mode = NetVersionUpdate::kForced; break;
        case 3: mode = NetVersionUpdate::kMaintenance; break;
        default: break;
    }
    if (mode == NetVersionUpdate::kOptional || mode == NetVersionUpdate::kForced) {
        engine::SettingsStore::getInstance()->setStringForKey("verkey", last.versionKey);
        engine::SettingsStore::getInstance()->setStringForKey("http", last.downloadUrl);
    }
    if (mode < 0) {
        goGame();
        return std::nullopt;
    }
    if (NetVersionUpdate* prompt = NetVersionUpdate::create()) {
        promptMode_ = mode;
        prompt->setUpdateAlert(store->updateText, mode);
        prompt->setUpDelegate(this);
        addChild(prompt, Alert::kZOrder);
    }
    return std::nullopt;
}

// --- update prompt

void HelloScene::updateSure() {
    if (promptMode_ == NetVersionUpdate::kMaintenance) {
        // The service is closed for maintenance: there is nothing to download and no server.
        MyLog("HelloScene maintenance", "quit", 0);
        quit();
        return;
    }
    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    const std::string url = settings->getStringForKey("http", "no http");
    if (!isDownloadUrl(url)) {
        MyLog("HelloScene update", "download address refused, mode", promptMode_);
        // A forced update is left only through the update: without one the client quits.
        if (promptMode_ == NetVersionUpdate::kForced) {
            quit();
        } else {
            goGame();
        }
        return;
    }
    long storage = 0;
    if (!parseDecimal(NetGameHelp::getFromJava("getExistSDCard"), -2147483647L, 2147483647L, storage) || storage == 0) {
        showAlert(this, "手机存储空间不足，请插入SD卡", -1);
        return;
    }
    downloadLabel_ = engine::LabelTTF::create(Util::a2u("正在下载数据包(0%)"), "Arial-BoldMT", 20);
    downloadLabel_->setPosition(400, 150);
    addChild(downloadLabel_, Alert::kZOrder);
    schedule(&HelloScene::refreshDownload, 1.0f);
    platform::JavaHost::current()->callVoid("checkupdateVerSion", "(Ljava/lang/String;Ljava/lang/String;I)V",
                                            {url, settings->getStringForKey("verkey", "no version"), 0});
}

void HelloScene::refreshDownload(float) {
    if (!downloadLabel_) return;
    const std::string text = "正在下载数据包(" + NetGameHelp::getFromJava("getDownSizeToC") + "%)";
    downloadLabel_->setString(Util::a2u(text));
}

void HelloScene::updateGiveup() {
    platform::JavaHost::current()->callStringMethod("backgroundUpdate");
    goGame();
}

// --- connect and automatic login

void HelloScene::goGame() {
    gameData::sharedGameData()->standAlone = false;
    schedule(&HelloScene::startConnect, 2.0f);
}

void HelloScene::startConnect(float) {
    unschedule(&HelloScene::startConnect);
    MyLog("HelloScene connect", NetDataManagement::shareDateMange()->serverHost,
          NetDataManagement::shareDateMange()->serverPort);
    // The worker holds the layer until its step is handed over; the step runs only while the
    // layer is still on stage.
    retain();
    const bool started = SessionWorkers::start([this] {
        BSDSocketTest::isContent = true;
        BSDSocketTest::GetSocketInstance();
        engine::Director::getInstance()->postToMainThread(this, [this] {
            if (isRunning()) fastLoginCallBack();
        });
        release();
    });
    if (!started) release();
}

void HelloScene::fastLoginCallBack() {
    BSDSocketTest::isContent = true;
    engine::CredentialStore* credentials = engine::CredentialStore::getInstance();
    const std::string name = credentials->getSecret(AccountForm::kSavedAccount);
    const std::string password = credentials->getSecret(AccountForm::kSavedPassword);
    if (!name.empty() || !password.empty()) {
        fastConnetSever(name, password);
        return;
    }
    const std::string keptName = NetGameHelp::getFromJava("getAcccount");
    const std::string keptPassword = NetGameHelp::getFromJava("getPassword");
    if (!keptName.empty() && !keptPassword.empty()) {
        credentials->setSecret(AccountForm::kSavedAccount, keptName);
        credentials->setSecret(AccountForm::kSavedPassword, keptPassword);
        fastConnetSever(keptName, keptPassword);
        return;
    }
    sendFastRegistration();
}

void HelloScene::sendFastRegistration() {
    Req_S_LOGIN_CLIENT_FAST_REG registration;
    registration.set_user_name(orError(NetGameHelp::getFromJava("getdataModle")));
    registration.set_mac(orError(NetGameHelp::getFromJava("getdataMac")));
    registration.set_imei(orError(NetGameHelp::getFromJava("getdataImei")));
    registration.set_imsi(NetGameHelp::getFromJava("getdataImsi"));
    registration.set_cid(orError(NetGameHelp::getFromJava("getdataCid")));
    const int sent = BSDSocketTest::sendMsg(SubCmd::FastRegister, CommandTable::requestMain(SubCmd::FastRegister),
                                            &registration);
    MyLog("HelloScene fast registration", "sent", sent);
}

void HelloScene::fastConnetSever(const std::string& account, const std::string& password) {
    sendLogin(account, password, false);
}

void HelloScene::sendLogin(const std::string& account, const std::string& password, bool imeiErrorWhenEmpty) {
    Req_S_LOGIN_CLIENT_LOGININ login;
    login.set_user_account(NetGameHelp::myGameDecodeBase64(account));
    login.set_password(NetGameHelp::myGameDecodeBase64(password));
    const std::string imei = NetGameHelp::getFromJava("getdataImei");
    login.set_imei(imeiErrorWhenEmpty ? orError(imei) : imei);
    long versionCode = kDefaultVersionCode;
    const std::string version = NetGameHelp::getFromJava("getdataVersionCode");
    if (!version.empty() && !parseDecimal(version, 0, 4294967295L, versionCode)) versionCode = kDefaultVersionCode;
    login.set_version_code(static_cast<unsigned>(versionCode));
    BSDSocketTest::isContent = true;
    const int sent = BSDSocketTest::sendMsg(SubCmd::Login, CommandTable::requestMain(SubCmd::Login), &login);
    MyLog("HelloScene login", "sent", sent);
}

// --- answers

void HelloScene::handleMessageLogin(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    switch (frame.m_type) {
        case SubCmd::FastRegister: answerFastRegistration(object); break;
        case SubCmd::Login: answerLogin(object); break;
        case SubCmd::ContinueLoginDay: answerContinueLogin(object); break;
        case SubCmd::TableSnapshot: answerSnapshot(object); break;
        case SubCmd::Lobby: answerLobby(object); break;
        default: break;
    }
}

void HelloScene::answerFastRegistration(engine::Ref* object) {
    Ans_S_LOGIN_CLIENT_FAST_REG answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    // A result the schema does not list parses as absent; it must not read as a success.
    if (!answer.has_login_result()) {
        MyLog("HelloScene fast registration", "unknown result", 0);
        return;
    }
    MyLog("HelloScene fast registration", "result", answer.login_result());
    if (answer.login_result() == E_QZ_FAIL) {
        showAlert(this, "登录失败", 0);
        return;
    }
    if (answer.login_result() != E_QZ_SUCCESS) return;
    engine::CredentialStore* credentials = engine::CredentialStore::getInstance();
    credentials->setSecret(AccountForm::kSavedAccount, answer.user_account());
    credentials->setSecret(AccountForm::kSavedPassword, answer.password());
    NetDataManagement::shareDateMange()->isNewAccount = true;
    sendLogin(answer.user_account(), answer.password(), true);
}

void HelloScene::answerLogin(engine::Ref* object) {
    Ans_S_LOGIN_CLIENT_LOGININ answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    if (!answer.has_login_result()) {
        MyLog("HelloScene login", "unknown result", 0);
        return;
    }
    const int result = answer.login_result();
    MyLog("HelloScene login", "result", result);
    if (result != E_QZ_SUCCESS) {
        // The alert's tag per refused result; other results show nothing.
        static constexpr std::pair<int, int> kRefusalTags[] = {{1, 5}, {100, 1}, {201, 2}, {202, 3}, {203, 4}};
        for (const auto& [refused, tag] : kRefusalTags) {
            if (refused == result) showAlert(this, QZCallBack::loginRefusalText(result), tag);
        }
        return;
    }
    AccountForm::storeLogin(answer.loginin_info_new());

    engine::CredentialStore* credentials = engine::CredentialStore::getInstance();
    Global::messageName = credentials->getSecret(AccountForm::kSavedAccount);
    Global::password = credentials->getSecret(AccountForm::kSavedPassword);
    saveStringToSD(Global::messageName, "saveAccount");
    saveStringToSD(Global::password, "savePassword");
    HeartbeatPacket::startHeartbeatPacket();
    deleteLogFile();

    Req_S_LOGIN_LOBBY lobby;
    lobby.set_user_id(static_cast<unsigned>(NetDataManagement::shareDateMange()->loginRecord.body.user_id));
    BSDSocketTest::sendMsg(SubCmd::Lobby, CommandTable::requestMain(SubCmd::Lobby), &lobby);
}

void HelloScene::answerLobby(engine::Ref* object) {
    Ans_S_LOGIN_LOBBY answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_LOGIN_LOBBY::has_reconn_type)) return;
    PostLoginFlow::answerLobby(answer, PostLoginFlow::kStartSceneLobby);
}

void HelloScene::answerContinueLogin(engine::Ref* object) {
    Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY::has_coin_number,
                                &Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY::has_charge_number)) {
        return;
    }
    PostLoginFlow::answerLoginDay(answer, PostLoginFlow::ChargeNumber::Add);
}

void HelloScene::answerSnapshot(engine::Ref* object) {
    S_PDK_VIEWUSERINFOFORBREAK snapshot;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), snapshot, &S_PDK_VIEWUSERINFOFORBREAK::has_user_count)) return;
    PostLoginFlow::answerSnapshot(snapshot, PostLoginFlow::kStartSceneSnapshot);
}

// --- alerts and keys

void HelloScene::showAlert(engine::Node* parent, const char* text, int tag, bool withCancel) {
    if (withCancel) {
        AccountForm::showConfirm(parent, text, tag, this);
    } else {
        AccountForm::showAlert(parent, text, tag, this);
    }
}

void HelloScene::quit() {
    platform::Analytics::end();
    engine::Director::getInstance()->end();
}

void HelloScene::touchInSureButton(int tag) {
    if (static_cast<unsigned>(tag) > 6) {
        quit();
        return;
    }
    engine::Director::getInstance()->replaceScene(NetGameLogon::scene());
}

void HelloScene::touchInCanleButton(int) {}

void HelloScene::closeMyself() {}

void HelloScene::keyBackClicked() {
    if (engine::Node* exit = getChildByTag(kExitTag)) {
        exit->removeFromParent();
        return;
    }
    showAlert(this, "确定要退出游戏吗？", kExitTag, true);
}
