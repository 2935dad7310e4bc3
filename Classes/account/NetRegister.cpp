#include "account/NetRegister.h"

#include "account/AccountForm.h"
#include "account/HelloScene.h"
#include "account/NetGameLogon.h"
#include "widgets/Global.h"
#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SettingsStore.h"
#include "engine/Touch.h"
#include "engine/Transition.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/PostLoginFlow.h"
#include "net/HeartbeatPacket.h"
#include "net/ReceivedMessage.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"
#include "ted.pb.h"

#include <new>

namespace {

constexpr unsigned kDefaultVersionCode = 5;

// The form whose connect worker is running; the continuation runs only on it, and only while
// it is on stage.
NetRegister* connectingForm = nullptr;

std::string orError(std::string text) { return text.empty() ? std::string("error") : text; }

}  // namespace

engine::Scene* NetRegister::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (NetRegister* form = create()) scene->addChild(form);
    return scene;
}

NetRegister* NetRegister::create() {
    auto* form = new (std::nothrow) NetRegister();
    if (form != nullptr && form->init()) {
        form->autorelease();
        return form;
    }
    delete form;
    return nullptr;
}

NetRegister::~NetRegister() {
    if (connectingForm == this) connectingForm = nullptr;
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

bool NetRegister::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);

    AccountForm::addBackground(this);
    engine::LabelTTF* title = AccountForm::addLabel(this, "欢迎注册velto账号", 25, engine::Vec2(538, 380));
    title->setColor(AccountForm::kTitleColor);
    AccountForm::addLabel(this, "账号:", 18, engine::Vec2(405, 305));
    accountFrame_ = AccountForm::addFrame(this, "newLogin/shortk.png", kAccountFrameTag, engine::Vec2(440, 290));
    AccountForm::addLabel(this, "密码:", 18, engine::Vec2(405, 245));
    passwordFrame_ = AccountForm::addFrame(this, "newLogin/shortk.png", kPasswordFrameTag, engine::Vec2(440, 230));
    accountField_ = AccountForm::addField(this, accountFrame_, "用户名/手机号", 22, kAccountFieldTag, false, this);
    passwordField_ = AccountForm::addField(this, passwordFrame_, "密码", 22, kPasswordFieldTag, true, this);

    auto callback = engine::menuCallback(this, &NetRegister::menuCallback);
    AccountForm::addButtonRow(
        this, AccountForm::captionItem("gameRunning/zb-01.png", "取消", kCancelButtonTag, 1, callback),
        AccountForm::captionItem("gameRunning/huanzhuo.png", "注册", kRegisterButtonTag, 1, callback), 145);
    return true;
}

void NetRegister::onExit() {
    if (connectingForm == this) connectingForm = nullptr;
    AccountForm::onExit();
}

bool NetRegister::touchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = touch->getLocation();
    if (accountFrame_ != nullptr && accountFrame_->boundingBox().containsPoint(point)) {
        accountField_->attachWithIME();
    } else if (passwordFrame_ != nullptr && passwordFrame_->boundingBox().containsPoint(point)) {
        passwordField_->attachWithIME();
    }
    return false;
}

int NetRegister::caretTagOf(const engine::TextFieldTTF* field) const {
    return field == accountField_ ? kAccountCaretTag : kPasswordCaretTag;
}

const char* NetRegister::tooLongText(const engine::TextFieldTTF* field) const {
    return field == accountField_ ? "错误的用户名，用户名必须由字母和数字组成，且在15位以内"
                                  : "错误的密码，密码必须由字母和数字组成，且在15位以内";
}

void NetRegister::menuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    switch (item->getTag()) {
        case kCancelButtonTag:
            engine::Director::getInstance()->replaceScene(engine::TransitionFlipX::create(0.5f, NetGameLogon::scene()));
            break;
        case kRegisterButtonTag: pressRegister(); break;
        default: break;
    }
}

void NetRegister::keyBackClicked() {
    engine::Director::getInstance()->replaceScene(engine::TransitionCrossFade::create(0.3f, NetGameLogon::scene()));
}

void NetRegister::pressRegister() {
    const std::string& account = accountField_->getString();
    const std::string& password = passwordField_->getString();
    const char* failure = nullptr;
    if (account.size() < kMinBytes) {
        failure = "用户名不能低于6个字符";
    } else if (password.size() < kMinBytes) {
        failure = "密码长度不能低于6个字符";
    } else if (NetGameLogon::chenkTheNameAndPassword(account.c_str()) != 0) {
        failure = "用户名只能由英文或数字组成";
    } else if (NetGameLogon::chenkTheNameAndPassword(password.c_str()) != 0) {
        failure = "密码无效，含有特殊字符";
    }
    if (failure != nullptr) {
        AccountForm::showAlert(this, failure);
        return;
    }
    if (connectingForm == this) return;  // a registration is under way

    HelloScene::loadLogo(this, [this](engine::Node* sprite) { busySpriteMoved(sprite); });
    connectingForm = this;
    SessionWorkers::start([] {
        BSDSocketTest::isContent = true;
        BSDSocketTest::GetSocketInstance();
        engine::Director::getInstance()->postToMainThread(nullptr, [] {
            NetRegister* form = connectingForm;
            connectingForm = nullptr;
            if (form != nullptr && form->isRunning()) form->connected();
        });
    });
}

void NetRegister::busySpriteMoved(engine::Node* sprite) {
    if (sprite != nullptr) sprite->setPositionX(sprite->getPositionX() - 30);
}

void NetRegister::connected() {
    Req_S_LOGIN_CLIENT_REG_ACCOUNT request;
    request.set_user_name(orError(NetGameHelp::getFromJava("getdataModle")));
    request.set_mac(orError(NetGameHelp::getFromJava("getdataMac")));
    request.set_imei(orError(NetGameHelp::getFromJava("getdataImei")));
    request.set_imsi(NetGameHelp::getFromJava("getdataImsi"));
    request.set_cid(orError(NetGameHelp::getFromJava("getdataCid")));
    request.set_user_account(accountField_->getString());
    request.set_password(passwordField_->getString());
    BSDSocketTest::isContent = true;
    BSDSocketTest::sendMsg(SubCmd::RegisterAccount, CommandTable::requestMain(SubCmd::RegisterAccount), &request);
}

void NetRegister::handleMessageLogin(engine::Ref* object) {
    switch (MsgBufferNotice::of(object).m_type) {
        case SubCmd::RegisterAccount: answerRegistration(object); break;
        case SubCmd::Login: answerLogin(object); break;
        case SubCmd::Lobby: answerLobby(object); break;
        case SubCmd::ContinueLoginDay: answerLoginDay(object); break;
        default: break;
    }
}

void NetRegister::saveTypedCredentials() {
    AccountForm::saveText(AccountForm::kSavedAccount, accountField_->getString());
    AccountForm::saveText(AccountForm::kSavedPassword, passwordField_->getString());
}

void NetRegister::answerRegistration(engine::Ref* object) {
    Ans_S_LOGIN_CLIENT_REG_ACCOUNT answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    // Only a listed result 0 is a success; a result the schema does not list leaves the field unset.
    if (!answer.has_login_result() || answer.login_result() != E_QZ_SUCCESS) {
        removeChildByTag(kBusyTag);
        const bool taken = answer.has_login_result() && answer.login_result() == E_QZ_ACCOUNT_EXIST;
        AccountForm::showAlert(this, taken ? "账号已被占用" : "注册失败");
        return;
    }

    const std::string& account = accountField_->getString();
    const std::string& password = passwordField_->getString();
    NetDataManagement::shareDateMange()->selfUserId = static_cast<int>(answer.user_id());
    saveTypedCredentials();
    Req_S_LOGIN_CLIENT_LOGININ login = AccountForm::loginRequest(account, password, nullptr, kDefaultVersionCode);
    login.set_user_account(orError(login.user_account()));
    login.set_password(orError(login.password()));
    BSDSocketTest::sendMsg(SubCmd::Login, CommandTable::requestMain(SubCmd::Login), &login);
    Global::messageName = account;
    Global::password = password;
    HelloScene::saveStringToSD(account, "saveAccount");
    HelloScene::saveStringToSD(password, "savePassword");
}

void NetRegister::answerLogin(engine::Ref* object) {
    Ans_S_LOGIN_CLIENT_LOGININ answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    if (!answer.has_login_result() || answer.login_result() != E_QZ_SUCCESS) {
        removeChildByTag(kBusyTag);
        if (const char* text = AccountForm::loginRefusalText(answer)) AccountForm::showAlert(this, text);
        return;
    }

    auto* store = NetDataManagement::shareDateMange();
    store->isNewAccount = true;
    AccountForm::storeLogin(answer.loginin_info_new());
    engine::SettingsStore::getInstance()->setBoolForKey("fristlogin", false);
    saveTypedCredentials();

    HeartbeatPacket::startHeartbeatPacket();
    deleteLogFile();
    Req_S_LOGIN_LOBBY lobby;
    lobby.set_user_id(static_cast<unsigned>(store->loginRecord.body.user_id));
    BSDSocketTest::sendMsg(SubCmd::Lobby, CommandTable::requestMain(SubCmd::Lobby), &lobby);
}

void NetRegister::answerLobby(engine::Ref* object) {
    Ans_S_LOGIN_LOBBY answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_LOGIN_LOBBY::has_reconn_type)) return;
    PostLoginFlow::answerLobby(answer, PostLoginFlow::kRegistrationLobby);
}

void NetRegister::answerLoginDay(engine::Ref* object) {
    Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY::has_coin_number,
                                &Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY::has_charge_number)) {
        return;
    }
    PostLoginFlow::answerLoginDay(answer, PostLoginFlow::ChargeNumber::Set);
}

void NetRegister::touchInSureButton(int tag) {
    switch (tag) {
        case kAccountFieldTag: AccountForm::cutField(accountField_, kMaxCharacters); break;
        case kPasswordFieldTag: AccountForm::cutField(passwordField_, kMaxCharacters); break;
        default: break;
    }
}

