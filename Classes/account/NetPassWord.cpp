#include "account/NetPassWord.h"

#include "account/AccountForm.h"
#include "account/AccountLinks.h"
#include "widgets/Alert.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "ted.pb.h"

#include <new>

namespace {

constexpr float kPanelWidth = 328;
constexpr float kPanelHeight = 226;
constexpr float kPanelScale = 0.5f;
constexpr float kPanelClosedScale = 0.01f;
constexpr float kPanelSeconds = 0.5f;
constexpr const char* kListFiles[3] = {"problemOne.txt", "problemTwo.txt", "problemThree.txt"};
constexpr const char* kQuestionTexts[3] = {"1.您母亲的名字是？", "2.您的出生地是？", "3.您最喜欢的水果？"};
constexpr const char* kTooLongTexts[3] = {"密保1输入错误，11个字符以内", "密保2输入错误，11个字符以内",
                                          "密保3输入错误，11个字符以内"};
constexpr float kQuestionY[3] = {345, 270, 195};
constexpr float kChoiceY[3] = {352, 278, 203};
constexpr float kFrameY[3] = {295, 220, 145};

struct PanelPlace {
    engine::Vec2 anchor;
    engine::Vec2 position;
};
constexpr PanelPlace kPanelPlaces[3] = {
    {engine::Vec2(1, 1), engine::Vec2(285, 113)},
    {engine::Vec2(1, 1), engine::Vec2(285, 40)},
    {engine::Vec2(1, 0), engine::Vec2(285, 200)},
};

}  // namespace

NetPassWord* NetPassWord::create() {
    auto* page = new (std::nothrow) NetPassWord();
    if (page != nullptr && page->init()) {
        page->autorelease();
        return page;
    }
    delete page;
    return nullptr;
}

NetPassWord::~NetPassWord() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

bool NetPassWord::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    for (std::size_t list = 0; list < questionLists_.size(); ++list) {
        NetGameHelp::readContentWithLine(questionLists_[list], kListFiles[list]);
    }

    AccountForm::addBackground(this);
    engine::LabelTTF* title = AccountForm::addLabel(this, "请输入您密码保护问题答案", 25, engine::Vec2(538, 390));
    title->setColor(AccountForm::kTitleColor);

    questionPanel_ = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), kPanelWidth, kPanelHeight);
    questionPanel_->setVisible(false);
    questionPanel_->setScale(kPanelScale);
    questionPanel_->setPosition(-500, 40);
    if (engine::Sprite* panelBackground = engine::Sprite::create("logonImage/bj.png")) {
        panelBackground->setAnchorPoint(engine::Vec2(0, 0));
        panelBackground->setPosition(0, 0);
        questionPanel_->addChild(panelBackground);
    }
    questionTable_ = engine::TableView::create(this, engine::Size(kPanelWidth, kPanelHeight));
    questionTable_->setDirection(engine::ScrollViewDirection::Vertical);
    questionTable_->setVerticalFillOrder(engine::TableViewFillOrder::TopDown);
    questionTable_->setTableDelegate(this);
    questionTable_->setPosition(0, 0);
    questionPanel_->addChild(questionTable_);
    addChild(questionPanel_, 5);

    auto callback = engine::menuCallback(this, &NetPassWord::menuCallback);
    engine::Menu* choices = engine::Menu::create();
    choices->setPosition(0, 0);
    for (int question = 0; question < 3; ++question) {
        engine::LabelTTF* label = AccountForm::addLabel(this, kQuestionTexts[question], 18,
                                                        engine::Vec2(380, kQuestionY[question]));
        label->setAnchorPoint(engine::Vec2(0, 0));
        label->setTag(kQuestionLabelTag + question);
        if (engine::MenuItem* choice =
                AccountForm::captionItem("newLogin/hwt.png", "", kChoiceButtonTag + question, 1.05f, callback)) {
            choice->setPosition(647, kChoiceY[question]);
            choices->addChild(choice);
        }
        answerFrames_[question] = AccountForm::addFrame(this, "newLogin/longk.png", kAnswerFrameTag + question,
                                                        engine::Vec2(400, kFrameY[question]));
        answerFields_[question] = AccountForm::addField(this, answerFrames_[question], "", 20, question + 1, false,
                                                        this, engine::Vec2(10, 8));
    }
    addChild(choices, 2);

    AccountForm::addButtonRow(
        this, AccountForm::captionItem("gameRunning/zb-01.png", "取消", kCancelButtonTag, 1.05f, callback),
        AccountForm::captionItem("gameRunning/huanzhuo.png", "确定", kConfirmButtonTag, 1.05f, callback), 105);
    return true;
}

bool NetPassWord::touchBegan(engine::Touch* touch, engine::Event*) {
    if (questionPanel_->isVisible()) return false;
    const engine::Vec2 point = touch->getLocation();
    for (std::size_t question = 0; question < answerFrames_.size(); ++question) {
        const engine::Node* frame = answerFrames_[question];
        if (frame == nullptr) continue;
        const engine::Rect area(frame->getPosition(), engine::Size(frame->getContentSize().width * 1.2f, 40));
        if (area.containsPoint(point)) {
            answerFields_[question]->attachWithIME();
            break;
        }
    }
    return false;
}

int NetPassWord::questionOf(const engine::TextFieldTTF* field) const {
    for (std::size_t question = 0; question < answerFields_.size(); ++question) {
        if (answerFields_[question] == field) return static_cast<int>(question);
    }
    return 0;
}

const char* NetPassWord::tooLongText(const engine::TextFieldTTF* field) const { return kTooLongTexts[questionOf(field)]; }

engine::Size NetPassWord::cellSizeForTable(engine::TableView*) { return engine::Size(kPanelWidth, 56); }

unsigned NetPassWord::numberOfCellsInTableView(engine::TableView*) { return kShownLines; }

engine::TableViewCell* NetPassWord::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = engine::TableViewCell::create();
    cell->removeAllChildren();
    const std::vector<std::string>& lines = questionLists_[shownList_];
    const std::string line = idx < lines.size() ? Util::a2u(lines[idx]) : std::string();
    engine::LabelTTF* label = engine::LabelTTF::create(line, AccountForm::kFont, 25);
    label->setColor(engine::Color3B::BLACK);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setHorizontalAlignment(engine::TextHAlignment::Left);
    label->setPosition(0, 15);
    cell->addChild(label);
    return cell;
}

void NetPassWord::tableCellTouched(engine::TableView*, engine::TableViewCell* cell) {
    if (!questionPanel_->isVisible() || cell == nullptr) return;
    const unsigned index = cell->getIdx();
    const std::vector<std::string>& lines = questionLists_[shownList_];
    if (index >= kShownLines || index >= lines.size()) return;
    questionIds_[shownList_] = static_cast<std::int16_t>(kFirstId[shownList_] + static_cast<int>(index));
    if (auto* label = dynamic_cast<engine::LabelTTF*>(getChildByTag(kQuestionLabelTag + shownList_))) {
        label->setString(Util::a2u(lines[index]));
    }
    hidePanel();
}

void NetPassWord::hidePanel() {
    questionPanel_->stopAllActions();
    questionPanel_->setVisible(false);
}

void NetPassWord::toggleList(int list) {
    if (questionPanel_->isVisible() && shownList_ == list) {
        engine::LayerColor* panel = questionPanel_;
        panel->stopAllActions();
        panel->runAction(engine::Sequence::create(engine::ScaleTo::create(kPanelSeconds, kPanelClosedScale),
                                                  engine::CallFunc::create([panel] { panel->setVisible(false); })));
        return;
    }
    shownList_ = list;
    questionTable_->reloadData();
    questionPanel_->stopAllActions();
    questionPanel_->setAnchorPoint(kPanelPlaces[list].anchor);
    questionPanel_->setVisible(false);
    questionPanel_->setScale(kPanelClosedScale);
    questionPanel_->setPosition(kPanelPlaces[list].position);
    questionPanel_->setVisible(true);
    questionPanel_->runAction(engine::ScaleTo::create(kPanelSeconds, kPanelScale));
}

void NetPassWord::menuCallback(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (item == nullptr) return;
    const int tag = item->getTag();
    if (tag >= kChoiceButtonTag && tag < kChoiceButtonTag + 3) {
        toggleList(tag - kChoiceButtonTag);
    } else if (tag == kCancelButtonTag) {
        leave();
    } else if (tag == kConfirmButtonTag) {
        confirm();
    }
}

void NetPassWord::confirm() {
    for (engine::TextFieldTTF* field : answerFields_) field->removeAllChildren();
    for (const engine::TextFieldTTF* field : answerFields_) {
        if (field->getString().empty()) {
            AccountForm::showAlert(this, "问题的答案不能为空");
            return;
        }
    }
    Req_S_LOGIN_CLIENT_REG_PROTECT request;
    request.set_user_id(static_cast<unsigned>(NetDataManagement::shareDateMange()->selfUserId));
    request.set_question1_id(static_cast<unsigned>(questionIds_[0]));
    request.set_question2_id(static_cast<unsigned>(questionIds_[1]));
    request.set_question3_id(static_cast<unsigned>(questionIds_[2]));
    request.set_answer1(answerFields_[0]->getString());
    request.set_answer2(answerFields_[1]->getString());
    request.set_answer3(answerFields_[2]->getString());
    BSDSocketTest::sendMsg(SubCmd::SecurityQuestions, CommandTable::requestMain(SubCmd::SecurityQuestions), &request);
}

void NetPassWord::handleMessageLogin(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    if (frame.m_type != SubCmd::SecurityQuestions) return;
    Ans_S_LOGIN_CLIENT_REG_PROTECT answer;
    if (!ReceivedMessage::parse(frame, answer, &Ans_S_LOGIN_CLIENT_REG_PROTECT::has_result)) return;
    if (answer.result() == E_QZ_SUCCESS) {
        NetDataManagement::shareDateMange()->loginRecord.body.qid1 = 1;
        AccountForm::showAlert(this, "密保申请成功", kSuccessTag, this);
    } else if (answer.result() == E_QZ_FAIL) {
        AccountForm::showAlert(this, "密保申请失败");
    }
}

void NetPassWord::leave() {
    const AccountLinks& links = AccountLinks::get();
    if (origin_ == kOriginTasks) {
        if (links.openTaskScreen) links.openTaskScreen();
    } else if (origin_ == kOriginProfile) {
        if (links.openProfilePage) links.openProfilePage(keptProfile_);
    }
}

void NetPassWord::touchInSureButton(int tag) {
    if (tag == kSuccessTag) {
        leave();
    } else if (tag >= 1 && tag <= 3) {
        AccountForm::cutField(answerFields_[tag - 1], kMaxCharacters);
    }
}

void NetPassWord::keyBackClicked() { leave(); }
