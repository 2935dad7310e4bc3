#include "account/AccountForm.h"

#include "widgets/Alert.h"
#include "widgets/MouseSprite.h"
#include "widgets/Global.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/FontMetrics.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/TextFieldTTF.h"
#include "lobby/NetWholeInfo.h"
#include "net/QZCallBack.h"
#include "net/TreatyAnalysis.h"
#include "platform/JavaHost.h"
#include "tournament/PlaygroundManage.h"
#include "ted.pb.h"

#include <algorithm>
#include <cstdlib>

engine::Sprite* AccountForm::addBackground(engine::Node* parent) {
    engine::Sprite* background = engine::Sprite::create("newLogin/ground.png");
    if (background == nullptr) return nullptr;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    background->setPosition(window.width / 2, window.height / 2);
    parent->addChild(background);
    return background;
}

engine::LabelTTF* AccountForm::addLabel(engine::Node* parent, std::string_view text, float fontSize,
                                        engine::Vec2 position) {
    engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(text), kFont, fontSize);
    label->setPosition(position);
    parent->addChild(label);
    return label;
}

engine::Sprite* AccountForm::addFrame(engine::Node* parent, const char* image, int tag, engine::Vec2 position) {
    engine::Sprite* frame = engine::Sprite::create(image);
    if (frame == nullptr) return nullptr;
    frame->setAnchorPoint(engine::Vec2(0, 0));
    frame->setPosition(position);
    parent->addChild(frame, 0, tag);
    return frame;
}

engine::TextFieldTTF* AccountForm::addField(engine::Node* parent, const engine::Node* frame,
                                            std::string_view placeholder, float fontSize, int tag, bool masked,
                                            engine::TextFieldDelegate* delegate, engine::Vec2 offset) {
    engine::TextFieldTTF* field = engine::TextFieldTTF::textFieldWithPlaceHolder(Util::a2u(placeholder), kFont, fontSize);
    field->setColor(engine::Color3B::BLACK);
    field->setAnchorPoint(engine::Vec2(0, 0));
    const engine::Vec2 corner = frame != nullptr ? frame->getPosition() : engine::Vec2();
    field->setPosition(corner.x + offset.x, corner.y + offset.y);
    field->setSecureTextEntry(masked);
    field->setDelegate(delegate);
    parent->addChild(field, 1, tag);
    return field;
}

engine::MenuItem* AccountForm::captionItem(const char* image, std::string_view caption, int tag, float pressedScale,
                                           engine::MenuCallback callback) {
    engine::MenuItemSprite* item = pressedScale == 1 ? Global::create(image, image, nullptr, std::move(callback), 0)
                                                     : Global::create(image, std::move(callback), kMenuItemGrow);
    if (item == nullptr) return nullptr;
    item->setTag(tag);
    if (caption.empty()) return item;
    engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(caption), kFont, 18);
    const engine::Size size = item->getContentSize();
    label->setPosition(size.width / 2, size.height / 2);
    item->addChild(label, 1);
    return item;
}

engine::Menu* AccountForm::addButtonRow(engine::Node* parent, engine::MenuItem* left, engine::MenuItem* right,
                                        float y) {
    engine::Menu* menu = engine::Menu::create();
    for (engine::MenuItem* item : {left, right}) {
        if (item != nullptr) menu->addChild(item);
    }
    menu->alignItemsHorizontallyWithPadding(40);
    menu->setContentSize(engine::Size(345, menu->getContentSize().height));
    menu->setPosition(537, y);
    parent->addChild(menu, 2);
    return menu;
}

Alert* AccountForm::showAlert(engine::Node* parent, std::string_view text, int tag, ALertCustomNewDelegate* delegate) {
    if (parent == nullptr) return nullptr;
    Alert* alert = Alert::createMessage(text, tag, delegate);
    if (alert != nullptr) parent->addChild(alert, Alert::kZOrder, tag);
    return alert;
}

Alert* AccountForm::showConfirm(engine::Node* parent, std::string_view text, int tag, ALertCustomNewDelegate* delegate) {
    if (parent == nullptr) return nullptr;
    Alert* alert = Alert::createMessage(text, tag, delegate, true);
    if (alert != nullptr) parent->addChild(alert, Alert::kZOrder, tag);
    return alert;
}

namespace {

float textWidth(const engine::TextFieldTTF* field, std::string_view text) {
    return engine::FontMetrics::textWidth(text, field->getFontSize());
}

void moveCaret(engine::TextFieldTTF* field, int tag, engine::Vec2 position) {
    if (engine::Node* caret = field->getChildByTag(tag)) caret->setPosition(position);
}

}  // namespace

void AccountForm::showCaret(engine::TextFieldTTF* field, int tag, float emptyY) {
    field->removeChildByTag(tag);
    MouseSprite* caret = MouseSprite::createTheMouseType(engine::Size(kCaretWidth, kCaretHeight),
                                                         engine::Color4B(0, 0, 0, 255), engine::Color4B(0, 0, 0, 255));
    if (caret == nullptr) return;
    const std::string& text = field->getString();
    caret->setPosition(text.empty() ? engine::Vec2(0, emptyY) : engine::Vec2(textWidth(field, text), 5));
    field->addChild(caret, 1, tag);
}

void AccountForm::caretAfterInsert(engine::TextFieldTTF* field, int tag, std::string_view inserted, float y) {
    moveCaret(field, tag, engine::Vec2(textWidth(field, field->getString()) + textWidth(field, inserted), y));
}

void AccountForm::caretAfterDelete(engine::TextFieldTTF* field, int tag, std::string_view deleted, float y) {
    moveCaret(field, tag, engine::Vec2(textWidth(field, field->getString()) - textWidth(field, deleted), y));
}

void AccountForm::cutField(engine::TextFieldTTF* field, int characters) {
    if (field != nullptr) field->setString(NetGameHelp::getCharLegth(field->getString(), characters));
}

int AccountForm::characterCount(const engine::TextFieldTTF* field) {
    return field != nullptr ? NetGameHelp::my_strlen_utf8_c(field->getString()) : 0;
}

unsigned AccountForm::versionCode(unsigned fallback) {
    const std::string text = NetGameHelp::getFromJava("getdataVersionCode");
    if (text.empty()) return fallback;
    return static_cast<unsigned>(std::strtoul(text.c_str(), nullptr, 10));
}

Req_S_LOGIN_CLIENT_LOGININ AccountForm::loginRequest(std::string_view account, std::string_view password,
                                                     const char* imeiFallback, unsigned versionFallback) {
    Req_S_LOGIN_CLIENT_LOGININ login;
    login.set_user_account(NetGameHelp::myGameDecodeBase64(account));
    login.set_password(NetGameHelp::myGameDecodeBase64(password));
    std::string imei = NetGameHelp::getFromJava("getdataImei");
    if (imei.empty() && imeiFallback != nullptr) imei = imeiFallback;
    login.set_imei(imei);
    login.set_version_code(versionCode(versionFallback));
    return login;
}

std::string AccountForm::savedText(const char* name) { return engine::CredentialStore::getInstance()->getSecret(name); }

void AccountForm::saveText(const char* name, std::string_view value) {
    engine::CredentialStore::getInstance()->setSecret(name, value);
}

void AccountForm::eraseText(const char* name) { engine::CredentialStore::getInstance()->removeSecret(name); }

void AccountForm::storeLogin(const LOGININ_INFO_NEW& info) {
    engine::SettingsStore::getInstance()->setIntegerForKey("userid", info.user_id());
    NetWholeInfo::createshare();
    // From the first login on, tournament notices reach the manager on every screen.
    PlaygroundManage::sharedPlayGroundManage();
    auto* store = NetDataManagement::shareDateMange();
    store->isLoggedIn = true;
    NetGameHelp::saveTheLogonDate(info);
    store->selfUserId = info.user_id();
    store->loginRecord.body.coin = static_cast<int>(info.coin());
    store->loginRecord.body.ingot = info.ingot();
    store->hornCount = info.goods6();
}

const char* AccountForm::loginRefusalText(const Ans_S_LOGIN_CLIENT_LOGININ& answer) {
    // 503 ("already logged in") has a text of the reconnection's only.
    if (!answer.has_login_result() || answer.login_result() == E_QZ_ALREADY_LOGIN) return nullptr;
    return QZCallBack::loginRefusalText(answer.login_result());
}

void AccountForm::onEnter() {
    Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, &AccountForm::handleMessageLogin,
                                                           TreatyAnalysis::kNotification);
}

void AccountForm::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    Layer::onExit();
}

void AccountForm::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool AccountForm::onTextFieldAttachWithIME(engine::TextFieldTTF* field) {
    showCaret(field, caretTagOf(field), caret_.empty);
    return false;
}

bool AccountForm::onTextFieldInsertText(engine::TextFieldTTF* field, const char* text, int length) {
    caretAfterInsert(field, caretTagOf(field), std::string_view(text, length), caret_.afterInsert);
    return false;
}

bool AccountForm::onTextFieldDeleteBackward(engine::TextFieldTTF* field, const char* deletedText, int length) {
    caretAfterDelete(field, caretTagOf(field), std::string_view(deletedText, length), caret_.afterDelete);
    return false;
}

bool AccountForm::onTextFieldDetachWithIME(engine::TextFieldTTF* field) {
    field->removeChildByTag(caretTagOf(field));
    if (characterCount(field) > maxCharacters_) showAlert(this, tooLongText(field), field->getTag(), this);
    return false;
}
