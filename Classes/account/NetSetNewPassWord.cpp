#include "account/NetSetNewPassWord.h"

#include "account/AccountForm.h"
#include "account/AccountLinks.h"
#include "account/HelloScene.h"
#include "account/NetGameLogon.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "ted.pb.h"

#include <new>

namespace {

constexpr const char* kLabels[3] = {"原始密码", "新密码", "新密码"};
constexpr const char* kPlaceholders[3] = {"请输入您的原始密码", "请输入您的新密码", "请输入您的新密码"};
constexpr const char* kTooLongTexts[3] = {"旧密码输入过长", "新密码1输入过长", "新密码2输入过长"};
constexpr float kLabelY[3] = {325, 260, 195};
constexpr float kFrameY[3] = {305, 240, 175};

}  // namespace

NetSetNewPassWord* NetSetNewPassWord::create() {
    auto* page = new (std::nothrow) NetSetNewPassWord();
    if (page != nullptr && page->init()) {
        page->autorelease();
        return page;
    }
    delete page;
    return nullptr;
}

NetSetNewPassWord::~NetSetNewPassWord() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool NetSetNewPassWord::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);

    AccountForm::addBackground(this);
    engine::LabelTTF* title = AccountForm::addLabel(this, "修改密码", 25, engine::Vec2(538, 380));
    title->setColor(AccountForm::kTitleColor);
    for (int index = 0; index < 3; ++index) {
        AccountForm::addLabel(this, kLabels[index], 18, engine::Vec2(405, kLabelY[index]));
        frames_[index] =
            AccountForm::addFrame(this, "newLogin/shortk.png", kFrameTag + index, engine::Vec2(445, kFrameY[index]));
        // The old password starts empty: the player types it.
        fields_[index] = AccountForm::addField(this, frames_[index], kPlaceholders[index], 18, index + 1, true, this);
    }

    auto callback = engine::menuCallback(this, &NetSetNewPassWord::menuCallback);
    AccountForm::addButtonRow(
        this, AccountForm::captionItem("gameRunning/zb-01.png", "取消", kCancelButtonTag, 1, callback),
        AccountForm::captionItem("gameRunning/huanzhuo.png", "确定", kConfirmButtonTag, 1, callback), 115);
    return true;
}

bool NetSetNewPassWord::touchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = touch->getLocation();
    for (std::size_t index = 0; index < frames_.size(); ++index) {
        if (frames_[index] != nullptr && frames_[index]->boundingBox().containsPoint(point)) {
            fields_[index]->attachWithIME();
            break;
        }
    }
    return false;
}

int NetSetNewPassWord::indexOf(const engine::TextFieldTTF* field) const {
    for (std::size_t index = 0; index < fields_.size(); ++index) {
        if (fields_[index] == field) return static_cast<int>(index);
    }
    return 0;
}

const char* NetSetNewPassWord::tooLongText(const engine::TextFieldTTF* field) const {
    return kTooLongTexts[indexOf(field)];
}

void NetSetNewPassWord::menuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    switch (item->getTag()) {
        case kCancelButtonTag: leave(); break;
        case kConfirmButtonTag: confirm(); break;
        default: break;
    }
}

void NetSetNewPassWord::confirm() {
    for (engine::TextFieldTTF* field : fields_) field->removeAllChildren();
    const std::string oldPassword = fields_[0]->getString();
    const std::string newPassword = fields_[1]->getString();
    const std::string repetition = fields_[2]->getString();
    const char* failure = nullptr;
    if (newPassword.size() < kMinBytes) {
        failure = "新密码的长度不能少于6个字符";
    } else if (NetGameLogon::chenkTheNameAndPassword(oldPassword.c_str()) != 0) {
        failure = "旧密码含无效字符";
    } else if (NetGameLogon::chenkTheNameAndPassword(newPassword.c_str()) != 0) {
        failure = "新密码含无效字符";
    } else if (repetition != newPassword) {
        failure = "两次输入的密码不一致";
    } else if (newPassword == oldPassword) {
        failure = "新密码与旧密码不能相同，请重新输入";
        fields_[1]->setString("");
        fields_[2]->setString("");
    }
    if (failure != nullptr) {
        AccountForm::showAlert(this, failure);
        return;
    }

    // What is sent is what will be saved: at most 15 characters.
    pendingPassword_ = NetGameHelp::getCharLegth(newPassword, kMaxCharacters);
    AccountForm::saveText(AccountForm::kPendingPassword, pendingPassword_);
    Req_S_LOGIN_CLIENT_CHANGE_PASSWORD request;
    request.set_user_id(static_cast<unsigned>(NetDataManagement::shareDateMange()->loginRecord.body.user_id));
    request.set_oldpassword(NetGameHelp::myGameDecodeBase64(oldPassword));
    request.set_newpassword(NetGameHelp::myGameDecodeBase64(pendingPassword_));
    BSDSocketTest::sendMsg(SubCmd::ChangePassword, CommandTable::requestMain(SubCmd::ChangePassword), &request);
}

void NetSetNewPassWord::handleMessageLogin(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    if (frame.m_type != SubCmd::ChangePassword) return;
    Ans_S_LOGIN_CLIENT_CHANGE_PASSWORD answer;
    const bool parsed = ReceivedMessage::parse(frame, answer, &Ans_S_LOGIN_CLIENT_CHANGE_PASSWORD::has_result);
    // The pending password is done with once the server answered.
    const std::string changed = pendingPassword_;
    pendingPassword_.clear();
    AccountForm::eraseText(AccountForm::kPendingPassword);
    if (!parsed) return;
    switch (answer.result()) {
        case E_QZ_SUCCESS:
            if (changed.empty()) return;  // no change of ours was under way
            AccountForm::saveText(AccountForm::kSavedPassword, changed);
            Global::password = changed;
            HelloScene::saveStringToSD(changed, "savePassword");
            leave();
            break;
        case E_QZ_FAIL: AccountForm::showAlert(this, "密码修改失败"); break;
        case E_QZ_PSW_ERROR: AccountForm::showAlert(this, "旧密码错误"); break;
        default: break;
    }
}

void NetSetNewPassWord::leave() {
    const AccountLinks& links = AccountLinks::get();
    if (links.openProfilePage) links.openProfilePage(keptProfile_);
}

void NetSetNewPassWord::touchInSureButton(int tag) {
    if (tag >= kOldFieldTag && tag <= kRepeatFieldTag) AccountForm::cutField(fields_[tag - 1], kMaxCharacters);
}

void NetSetNewPassWord::keyBackClicked() { leave(); }
