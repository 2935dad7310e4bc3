/*
 * Runs a login as a chain of steps, each started by the answer to the one before: a button press
 * checks the input and starts a connect worker, the worker posts back to the main thread, the
 * login request goes out, and its success sends the lobby request. Server answers arrive through
 * handleMessageLogin, which picks a handler by message type. Two flags guard the chain:
 * loginInProgress in the shared store blocks the buttons, while busy_ belongs to this dialog and
 * also keeps the text fields closed. loginMode_ records where the credentials came from, since
 * that decides what a successful login saves.
 */
#include "account/NetGameLogon.h"

#include "account/AccountForm.h"
#include "account/HelloScene.h"
#include "account/NetRegister.h"
#include "widgets/Global.h"
#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/Transition.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/PostLoginFlow.h"
#include "net/ReceivedMessage.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "ted.pb.h"

#include <cstring>
#include <new>

namespace {

// The dialog whose connect worker is running; the worker's continuation runs only on it, and
// only while it is on stage.
NetGameLogon* connectingDialog = nullptr;

}  // namespace

engine::Scene* NetGameLogon::scene() {
    engine::Scene* scene = engine::Scene::create();
    // When create fails the caller still gets a scene, only without the dialog in it.
    if (NetGameLogon* dialog = create()) scene->addChild(dialog);
    return scene;
}

NetGameLogon* NetGameLogon::create() {
    auto* dialog = new (std::nothrow) NetGameLogon();
    if (dialog != nullptr && dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

NetGameLogon::~NetGameLogon() {
    // The pointer is cleared only if it is this dialog's, so that destroying an old dialog does
    // not cancel the connect of a newer one.
    if (connectingDialog == this) connectingDialog = nullptr;
    engine::NotificationCenter::getInstance()->removeAllObservers(this);
}

// Null and empty text both give 0, so callers must test for emptiness themselves. The test goes
// byte by byte: "abc12" gives 0, "ab_1" gives 1 at the underscore, and a Chinese character gives 1
// because its UTF-8 bytes lie outside the three ranges.
int NetGameLogon::chenkTheNameAndPassword(const char* text) {
    if (text == nullptr) return 0;
    for (const char* c = text; *c != '\0'; ++c) {
        const bool letterOrDigit = (*c >= 'a' && *c <= 'z') || (*c >= 'A' && *c <= 'Z') || (*c >= '0' && *c <= '9');
        if (!letterOrDigit) return 1;
    }
    return 0;
}

bool NetGameLogon::init() {
    if (!Layer::init()) return false;
    loginMode_ = 1;
    busy_ = false;
    tickCount_ = 0;
    accountChanged_ = false;
    // The flag lives in the shared store and outlasts any one dialog; left true from an earlier
    // attempt, it would make both buttons and the fields ignore the player.
    NetDataManagement::shareDateMange()->loginInProgress = false;
    setKeypadEnabled(true);
    setTouchEnabled(true);

    AccountForm::addBackground(this);
    engine::LabelTTF* title = AccountForm::addLabel(this, "欢迎登录velto账号", 25, engine::Vec2(538, 380));
    title->setColor(AccountForm::kTitleColor);
    AccountForm::addLabel(this, "账号:", 18, engine::Vec2(405, 305));
    accountFrame_ = AccountForm::addFrame(this, "newLogin/shortk.png", kAccountFrameTag, engine::Vec2(440, 290));
    AccountForm::addLabel(this, "密码:", 18, engine::Vec2(405, 245));
    passwordFrame_ = AccountForm::addFrame(this, "newLogin/shortk.png", kPasswordFrameTag, engine::Vec2(440, 230));
    accountField_ = AccountForm::addField(this, accountFrame_, "用户名/手机号(15位以内)", 20, kAccountFieldTag, false, this);
    passwordField_ = AccountForm::addField(this, passwordFrame_, "密码(15位以内)", 20, kPasswordFieldTag, true, this);

    auto callback = engine::menuCallback(this, &NetGameLogon::menuCallback);
    AccountForm::addButtonRow(
        this, AccountForm::captionItem("gameRunning/zb-01.png", "注册", kRegisterButtonTag, 1, callback),
        AccountForm::captionItem("gameRunning/huanzhuo.png", "登录", kLoginButtonTag, 1, callback), 145);

    const std::string savedAccount = AccountForm::savedText(AccountForm::kSavedAccount);
    // The two saved values are filled in as a pair: without a saved account the password is not
    // shown either.
    if (!savedAccount.empty()) {
        accountField_->setString(savedAccount);
        passwordField_->setString(AccountForm::savedText(AccountForm::kSavedPassword));
    }
    return true;
}

void NetGameLogon::onEnter() {
    AccountForm::onEnter();
    gameData::sharedGameData()->logonShowing = true;
}

void NetGameLogon::onExit() {
    gameData::sharedGameData()->logonShowing = false;
    // Once the dialog leaves the stage a worker may still be connecting; clearing the pointer
    // makes its continuation do nothing.
    if (connectingDialog == this) connectingDialog = nullptr;
    AccountForm::onExit();
}

// Focus is given on the press itself and the result is false on every path. The areas start at the
// frame positions: with (440, 290) and 300 by 40 the account area spans x 440 to 740 and y 290 to
// 330, so a touch at (500, 300) opens the account field and one at (500, 250) the password field.
bool NetGameLogon::touchBegan(engine::Touch* touch, engine::Event*) {
    if (NetDataManagement::shareDateMange()->loginInProgress.load() || busy_) return false;
    const engine::Vec2 point = touch->getLocation();
    if (accountFrame_ != nullptr &&
        engine::Rect(accountFrame_->getPosition(), engine::Size(300, 40)).containsPoint(point)) {
        accountField_->attachWithIME();
    } else if (passwordFrame_ != nullptr &&
               engine::Rect(passwordFrame_->getPosition(), engine::Size(480, 60)).containsPoint(point)) {
        passwordField_->attachWithIME();
    }
    return false;
}

int NetGameLogon::caretTagOf(const engine::TextFieldTTF* field) const {
    // Any field other than the account field gets the password caret, which is enough for a dialog
    // with two fields.
    return field == accountField_ ? kAccountCaretTag : kPasswordCaretTag;
}

const char* NetGameLogon::tooLongText(const engine::TextFieldTTF*) const { return "输入的内容过长，最长为15个字符"; }

void NetGameLogon::menuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    switch (item->getTag()) {
        case kRegisterButtonTag: pressRegister(); break;
        case kLoginButtonTag: pressLogin(); break;
        default: break;
    }
}

void NetGameLogon::pressRegister() {
    if (NetDataManagement::shareDateMange()->loginInProgress.load()) return;
    engine::Director::getInstance()->replaceScene(engine::TransitionFlipX::create(0.5f, NetRegister::scene()));
}

void NetGameLogon::pressLogin() {
    auto* store = NetDataManagement::shareDateMange();
    if (store->loginInProgress.load()) return;
    const std::string& account = accountField_->getString();
    const std::string& password = passwordField_->getString();
    // The first failing check decides the message. Emptiness comes before the character check
    // because that check accepts empty text.
    const char* failure = nullptr;
    if (account.empty()) {
        failure = "用户名为空";
    } else if (password.empty()) {
        failure = "密码为空";
    } else if (chenkTheNameAndPassword(account.c_str()) != 0) {
        failure = "用户名只能由英文或数字组成";
    } else if (chenkTheNameAndPassword(password.c_str()) != 0) {
        failure = "密码无效，含有特殊字符";
    }
    if (failure != nullptr) {
        AccountForm::showAlert(this, failure);
        return;
    }

    std::string savedAccount = AccountForm::savedText(AccountForm::kSavedAccount);
    if (savedAccount.empty()) savedAccount = "default";
    // The account counts as unchanged only if it equals both the saved one and the one the Java
    // side returns. With "abc" typed and saved but "xyz" from Java, the flag is set. It is not
    // cleared again by a later press, and answerLobby reads it to choose how messages are handled.
    if (account != savedAccount || account != NetGameHelp::getFromJava("getAcccount")) accountChanged_ = true;
    busy_ = true;
    HelloScene::gameLogo(this, &NetGameLogon::logoTick);
    store->loginInProgress = true;
    loginMode_ = 1;
    // Set before the worker starts, so the continuation cannot run ahead of it. The pointer is
    // touched only on the main thread and therefore needs no lock.
    connectingDialog = this;
    // The lambda captures nothing on purpose: the dialog can be destroyed while the connection is
    // being made, so the worker must not hold a pointer to it.
    SessionWorkers::start([] {
        BSDSocketTest::isContent = true;
        BSDSocketTest::GetSocketInstance();
        engine::Director::getInstance()->postToMainThread(nullptr, [] {
            // Taking the pointer and clearing it at once lets a single continuation use it; a null
            // or off-stage dialog sends nothing.
            NetGameLogon* dialog = connectingDialog;
            connectingDialog = nullptr;
            if (dialog != nullptr && dialog->isRunning()) dialog->connected();
        });
    });
}

void NetGameLogon::logoTick(float) {
    HelloScene::tipTick(this, tickCount_);
}

void NetGameLogon::connected() {
    sendLogin(accountField_->getString(), passwordField_->getString(), "error");
}

// Shared by the typed login and the login after a fast registration; they differ in the fallback
// handed to loginRequest, "error" for the first and null for the second.
void NetGameLogon::sendLogin(const std::string& account, const std::string& password, const char* imeiFallback) {
    const Req_S_LOGIN_CLIENT_LOGININ login = AccountForm::loginRequest(account, password, imeiFallback, 0);
    BSDSocketTest::isContent = true;
    BSDSocketTest::sendMsg(SubCmd::Login, CommandTable::requestMain(SubCmd::Login), &login);
}

void NetGameLogon::handleMessageLogin(engine::Ref* object) {
    switch (MsgBufferNotice::of(object).m_type) {
        case SubCmd::FastRegister: answerFastRegistration(object); break;
        case SubCmd::Login: answerLogin(object); break;
        case SubCmd::TableSnapshot: answerSnapshot(object); break;
        case SubCmd::Lobby: answerLobby(object); break;
        default: break;
    }
}

void NetGameLogon::answerLogin(engine::Ref* object) {
    Ans_S_LOGIN_CLIENT_LOGININ answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    auto* store = NetDataManagement::shareDateMange();
    // Cleared before the result is looked at, so a refusal also releases the buttons.
    store->loginInProgress = false;
    // A result the schema does not list leaves the field unset: that is no success.
    if (!answer.has_login_result() || answer.login_result() != E_QZ_SUCCESS) {
        // Only the refusals with a text end the busy state; any other result leaves the logo
        // screen over the dialog.
        if (const char* text = AccountForm::loginRefusalText(answer)) {
            busy_ = false;
            removeChildByTag(kLogoTag);
            AccountForm::showAlert(this, text);
        }
        return;
    }

    // Has to come before the lobby request below, which takes the user id from the store's
    // loginRecord.
    AccountForm::storeLogin(answer.loginin_info_new());

    // Typed credentials are saved only now, after the server accepted them, so a refused attempt
    // leaves the saved pair as it was. In the other mode answerFastRegistration has already saved
    // them, and the text fields may hold something else, so the saved pair is read back.
    if (loginMode_ == 1) {
        const std::string& account = accountField_->getString();
        const std::string& password = passwordField_->getString();
        AccountForm::saveText(AccountForm::kSavedAccount, account);
        AccountForm::saveText(AccountForm::kSavedPassword, password);
        HelloScene::saveStringToSD(account, "saveAccount");
        HelloScene::saveStringToSD(password, "savePassword");
        Global::messageName = account;
        Global::password = password;
    } else {
        Global::messageName = AccountForm::savedText(AccountForm::kSavedAccount);
        Global::password = AccountForm::savedText(AccountForm::kSavedPassword);
    }

    Req_S_LOGIN_LOBBY lobby;
    lobby.set_user_id(static_cast<unsigned>(store->loginRecord.body.user_id));
    BSDSocketTest::sendMsg(SubCmd::Lobby, CommandTable::requestMain(SubCmd::Lobby), &lobby);
}

void NetGameLogon::answerLobby(engine::Ref* object) {
    Ans_S_LOGIN_LOBBY answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_LOGIN_LOBBY::has_reconn_type)) return;
    // A copy of the preset is adjusted, so the change for a switched account affects this answer
    // alone.
    PostLoginFlow::LobbyPath path = PostLoginFlow::kLoginDialogLobby;
    if (accountChanged_) path.messages = PostLoginFlow::MessageTable::ClearWithoutTable;
    PostLoginFlow::answerLobby(answer, path);
}

void NetGameLogon::answerSnapshot(engine::Ref* object) {
    S_PDK_VIEWUSERINFOFORBREAK snapshot;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), snapshot, &S_PDK_VIEWUSERINFOFORBREAK::has_user_count)) return;
    PostLoginFlow::answerSnapshot(snapshot, PostLoginFlow::kLoginDialogSnapshot);
}

void NetGameLogon::answerFastRegistration(engine::Ref* object) {
    Ans_S_LOGIN_CLIENT_FAST_REG answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    // An answer without a result is dropped silently, and so is a result that is neither failure
    // nor success; only E_QZ_FAIL shows a message.
    if (!answer.has_login_result()) return;
    if (answer.login_result() == E_QZ_FAIL) {
        AccountForm::showAlert(this, "登录失败");
        return;
    }
    if (answer.login_result() != E_QZ_SUCCESS) return;
    // The mode and the saved pair must be in place before the login is sent, because answerLogin
    // relies on both when its answer arrives.
    loginMode_ = 0;
    AccountForm::saveText(AccountForm::kSavedAccount, answer.user_account());
    AccountForm::saveText(AccountForm::kSavedPassword, answer.password());
    sendLogin(answer.user_account(), answer.password(), nullptr);
}

void NetGameLogon::touchInSureButton(int tag) {
    // The tag tells which alert was confirmed. The field tags lead to cutting that field to 15
    // characters, the limit named in tooLongText.
    switch (tag) {
        case kExitConfirmTag:
            platform::Analytics::end();
            engine::Director::getInstance()->end();
            break;
        case kAccountFieldTag: AccountForm::cutField(accountField_, kMaxCharacters); break;
        case kPasswordFieldTag: AccountForm::cutField(passwordField_, kMaxCharacters); break;
        default: break;
    }
}

void NetGameLogon::keyBackClicked() {
    // The back key works as a toggle: the first press opens the exit question, a second press
    // while it is open removes it and the game goes on.
    if (engine::Node* confirm = getChildByTag(kExitConfirmTag)) {
        removeChild(confirm);
        return;
    }
    AccountForm::showConfirm(this, "确定退出游戏吗?", kExitConfirmTag, this);
}
