#include "social/NetChangeInfo.h"

#include "account/AccountForm.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/Transition.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "social/NetInfomation.h"
#include "social/NetTask.h"
#include "widgets/PublicLoder.h"
#include "ted.pb.h"

#include <cstring>
#include <new>

namespace {

constexpr int kMaxAge = 150;
constexpr std::size_t kMaxAddressBytes = 48;
constexpr int kMaxNameCharacters = 15;
constexpr int kMaxNoteCharacters = 15;
constexpr int kMaxTelCharacters = 15;

template <std::size_t N>
std::string fieldText(const char (&field)[N]) {
    return std::string(field, strnlen(field, N));
}

bool digitsOnly(const std::string& text) {
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

int characters(const engine::TextFieldTTF* field) {
    return field ? NetGameHelp::my_strlen_utf8_c(field->getString()) : 0;
}

// The caret tag of a field: 8, 9, 11, 12, 13 for the fields 2, 3, 5, 6, 7.
int caretTag(int fieldTag) { return fieldTag + 6; }

}  // namespace

NetChangeInfo* NetChangeInfo::create() {
    auto* layer = new (std::nothrow) NetChangeInfo();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

long long NetChangeInfo::ageValue(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 + (text[i] - '0');
        if (value > kMaxAge) return negative ? -value : value;  // already refused either way
    }
    return negative ? -value : value;
}

bool NetChangeInfo::init() {
    if (!Layer::init()) return false;
    const _S_ZJH_USER_INFO& profile = NetInfomation::cachedProfile().body;
    chosenSex = profile.base_info.sex != 0 ? 1 : 0;
    setTouchEnabled(true);
    setKeypadEnabled(true);

    layout_ = PublicLoder::createNodeFromccbi("ccb/ccb/changeinfomation.ccbi", "changeinfomation");
    if (layout_ == nullptr) return false;
    addChild(layout_, 0, kLayoutTag);
    chooseSex(chosenSex);

    const long long age = profile.base_info.age;
    struct FieldSpec {
        int tag;
        int box;
        const char* placeholder;
        std::string text;
    };
    const FieldSpec specs[] = {
        {kNameTag, 101, "用户昵称", fieldText(ownLoginInfo().user_name)},
        {kAgeTag, 103, "请输入您的年龄", age == 0 ? std::string() : std::to_string(age)},
        {kTelTag, 104, "手机/固定电话", fieldText(profile.base_info.tel)},
        {kNoteTag, 108, "个性签名", fieldText(profile.note)},
        {kAddressTag, 105, "请输入联系地址", fieldText(profile.base_info.addr)},
    };
    for (const FieldSpec& spec : specs) {
        engine::Node* box = layout_->getChildByTag(spec.box);
        if (box == nullptr) return false;
        engine::TextFieldTTF* text = engine::TextFieldTTF::textFieldWithPlaceHolder(Util::a2u(spec.placeholder), "Helvetica", 16);
        text->setColor(engine::Color3B(0, 0, 0));
        text->setDelegate(this);
        text->setAnchorPoint(engine::Vec2(0, 0));
        text->setPosition(box->boundingBox().origin + engine::Vec2(10, 10));
        text->setString(spec.text);
        layout_->addChild(text, 1, spec.tag);
    }

    engine::Node* menu = layout_->getChildByTag(kButtonMenuTag);
    auto* cancel = dynamic_cast<engine::MenuItem*>(menu ? menu->getChildByTag(kCancelItemTag) : nullptr);
    auto* confirm = dynamic_cast<engine::MenuItem*>(menu ? menu->getChildByTag(kConfirmItemTag) : nullptr);
    if (cancel == nullptr || confirm == nullptr) return false;
    cancel->setCallback(engine::menuCallback(this, &NetChangeInfo::comeBack));
    confirm->setCallback(engine::menuCallback(this, &NetChangeInfo::upTheNewInfo));
    for (auto [item, caption] : {std::pair{cancel, "取消"}, std::pair{confirm, "确定"}}) {
        engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(caption), "Helvetica-Bold", 30);
        label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
        item->addChild(label);
    }
    return true;
}

engine::TextFieldTTF* NetChangeInfo::field(int tag) const {
    return layout_ ? dynamic_cast<engine::TextFieldTTF*>(layout_->getChildByTag(tag)) : nullptr;
}

void NetChangeInfo::onEnter() {
    Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, &NetChangeInfo::NetInfoCallBack,
                                                           TreatyAnalysis::kNotification);
}

void NetChangeInfo::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    Layer::onExit();
}

void NetChangeInfo::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool NetChangeInfo::touchBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 point = touch->getLocation();
    static constexpr std::pair<int, int> kBoxes[] = {{101, kNameTag}, {103, kAgeTag}, {104, kTelTag},
                                                     {108, kNoteTag}, {105, kAddressTag}};
    for (auto [boxTag, fieldTag] : kBoxes) {
        engine::Node* box = layout_->getChildByTag(boxTag);
        if (box == nullptr) continue;
        const engine::Rect area(box->boundingBox().origin.x, box->boundingBox().origin.y, 300, 40);
        if (area.containsPoint(point)) {
            if (engine::TextFieldTTF* text = field(fieldTag)) text->attachWithIME();
            return false;
        }
    }
    for (auto [optionTag, sex] : {std::pair{kMaleTag, 1}, std::pair{kFemaleTag, 0}}) {
        engine::Node* option = layout_->getChildByTag(optionTag);
        if (option && option->boundingBox().containsPoint(point)) {
            chooseSex(sex);
            return false;
        }
    }
    return false;
}

void NetChangeInfo::chooseSex(int sex) {
    chosenSex = sex;
    engine::Node* option = layout_->getChildByTag(sex != 0 ? kMaleTag : kFemaleTag);
    engine::Node* marker = layout_->getChildByTag(kMarkerTag);
    if (option && marker) marker->setPosition(option->getPosition());
}

bool NetChangeInfo::onTextFieldAttachWithIME(engine::TextFieldTTF* text) {
    AccountForm::showCaret(text, caretTag(text->getTag()), 0);
    return false;
}

bool NetChangeInfo::onTextFieldInsertText(engine::TextFieldTTF* text, const char* inserted, int length) {
    AccountForm::caretAfterInsert(text, caretTag(text->getTag()), std::string_view(inserted, length), 0);
    return false;
}

bool NetChangeInfo::onTextFieldDeleteBackward(engine::TextFieldTTF* text, const char* deleted, int length) {
    AccountForm::caretAfterDelete(text, caretTag(text->getTag()), std::string_view(deleted, length), 0);
    return false;
}

int NetChangeInfo::leavingLimit(int tag, const char** alertText) const {
    switch (tag) {
    case kNameTag:
        if (NetGameHelp::checkTheHanZi(field(kNameTag) ? field(kNameTag)->getString() : "")) {
            *alertText = "输入的昵称太长，请保持在10个字符以内";
            return 10;
        }
        *alertText = "输入的昵称太长，请保持在20个英文字符以内";
        return 20;
    case kAgeTag:
        *alertText = "输入年龄有误，请输入0~150的整数";
        return 3;
    case kTelTag:
        *alertText = "输入电话号码有误，电话号码由0~9的数字组成15位以内整数";
        return 15;
    case kNoteTag:
        *alertText = "个性签名太长，最长为15个字符以内";
        return 15;
    case kAddressTag:
        *alertText = "地址太长，最长为16个字符以内";
        return 16;
    default:
        return 0;
    }
}

bool NetChangeInfo::onTextFieldDetachWithIME(engine::TextFieldTTF* text) {
    text->removeChildByTag(caretTag(text->getTag()));
    const char* alertText = nullptr;
    const int limit = leavingLimit(text->getTag(), &alertText);
    if (limit > 0 && characters(text) > limit) AccountForm::showAlert(this, alertText, text->getTag(), this);
    return false;
}

void NetChangeInfo::touchInSureButton(int tag) {
    const char* alertText = nullptr;
    const int limit = leavingLimit(tag, &alertText);
    if (limit > 0) AccountForm::cutField(field(tag), limit);
}

void NetChangeInfo::upTheNewInfo(engine::Ref*) {
    const std::string name = field(kNameTag) ? field(kNameTag)->getString() : "";
    const std::string age = field(kAgeTag) ? field(kAgeTag)->getString() : "";
    const std::string tel = field(kTelTag) ? field(kTelTag)->getString() : "";
    const std::string note = field(kNoteTag) ? field(kNoteTag)->getString() : "";
    const std::string address = field(kAddressTag) ? field(kAddressTag)->getString() : "";
    const long long ageNumber = ageValue(age);
    const char* refusal = nullptr;
    if (ageNumber < 0 || ageNumber > kMaxAge) {
        refusal = "请输入正确的年龄,年龄为150以内整数";
    } else if (address.size() > kMaxAddressBytes) {
        refusal = "输入的地址太长，请维持在15个汉字以内！";
    } else if (name.empty()) {
        refusal = "用户昵称不能为空值";
    } else if (NetGameHelp::my_strlen_utf8_c(name) > kMaxNameCharacters) {
        refusal = "输入的名字太长，请维持在10个汉字以内";
    } else if (NetGameHelp::my_strlen_utf8_c(note) > kMaxNoteCharacters) {
        refusal = "个性签名太长，请维持在15个汉字以内";
    } else if (!digitsOnly(tel)) {
        refusal = "联系方式必须为数字";
    } else if (!digitsOnly(age)) {
        refusal = "年龄必须由整数组成";
    } else if (NetGameHelp::my_strlen_utf8_c(tel) > kMaxTelCharacters) {
        refusal = "联系方式不能超过15个字";
    }
    if (refusal) {
        AccountForm::showAlert(this, refusal);
        return;
    }
    Req_S_HOME_CLIENT_MODIFY_USER_INFO request;
    SUB_MODIFY_USER_INFO* base = request.mutable_base_info();
    base->set_user_id(NetDataManagement::shareDateMange()->selfUserId);
    base->set_sex(static_cast<unsigned>(chosenSex));
    base->set_age(static_cast<unsigned>(ageNumber));
    base->set_addr(address);
    base->set_tel(tel);
    request.set_user_name(name);
    request.set_note(note);
    BSDSocketTest::sendMsg(0, SubCmd::ModifyUserInfo, CommandTable::requestMain(SubCmd::ModifyUserInfo), &request);
}

void NetChangeInfo::NetInfoCallBack(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    if (frame.m_type == SubCmd::ModifyUserInfo) {
        Ans_S_HOME_CLIENT_MODIFY_USER_INFO answer;
        if (!ReceivedMessage::parse(frame, answer, &Ans_S_HOME_CLIENT_MODIFY_USER_INFO::has_login_result)) return;
        switch (answer.login_result()) {
        case E_QZ_SUCCESS: {
            Req_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO request;
            request.set_user_id(NetDataManagement::shareDateMange()->selfUserId);
            BSDSocketTest::sendMsg(SubCmd::MyselfInfo, CommandTable::requestMain(SubCmd::MyselfInfo), &request);
            break;
        }
        case E_QZ_FAIL:
            AccountForm::showAlert(this, "修改用户信息失败，请重试");
            break;
        case E_QZ_SP_ERROR:
            AccountForm::showAlert(this, "数据库存储异常");
            break;
        case E_QZ_CHANGE_INFO_NOT_ALLOW:
            AccountForm::showAlert(this, "用户信息中含有非法字符,请重新输入");
            for (int tag : {kNameTag, kAddressTag, kNoteTag})
                if (engine::TextFieldTTF* text = field(tag)) text->setString("");
            break;
        default:
            break;
        }
    } else if (frame.m_type == SubCmd::MyselfInfo) {
        Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        const S_USER_INFO_NEW& base = answer.other_info().base_info();
        _LOGININ_INFO& info = ownLoginInfo();
        if (!answer.other_info().note().empty() && !base.addr().empty() && !base.tel().empty() &&
            info.system_task_done[1] == 0) {
            info.system_task_done[1] = 1;
        }
        NetGameHelp::copyToField(info.user_name, answer.other_info().user_name());
        info.sex = static_cast<std::uint8_t>(base.sex());
        NetGameHelp::copyToField(info.image_id, answer.other_info().image_id());
        NetInfomation::openWithRecord(NetGameHelp::saveMyinfo(answer),
                                      fromTasks ? NetInfomation::kBackToTasks : NetInfomation::kBackToLobby);
    }
}

void NetChangeInfo::comeBack(engine::Ref*) {
    engine::Director* director = engine::Director::getInstance();
    if (fromTasks) {
        engine::Scene* scene = engine::Scene::create();
        if (NetTask* tasks = NetTask::create()) scene->addChild(tasks);
        director->replaceScene(scene);
        return;
    }
    engine::Scene* scene = engine::Scene::create();
    if (NetInfomation* page = NetInfomation::create()) {
        page->setMyinfo(NetInfomation::cachedProfile(), true);
        page->backTarget = NetInfomation::kBackToLobby;
        scene->addChild(page);
    }
    director->replaceScene(engine::TransitionMoveInL::create(0.5f, scene));
}
