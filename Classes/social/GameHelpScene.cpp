/*
 * Shows a help screen with four pages behind one tab bar: rules, common questions, an invitation
 * to share, and a contact form that posts feedback. setBtype installs the bar and opens the first
 * page; after that choseHeadMenu empties both content holders and fills one of them, textScroll
 * for the two text pages and pageLayer for the other two. The two input fields exist only while
 * the contact page is shown and their pointers are null otherwise. The back type decides which
 * scene replaces this one.
 */
#include "social/GameHelpScene.h"

#include "account/AccountForm.h"
#include "core/ActivityHosts.h"
#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/HttpResponse.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "lobby/GlobalRadio.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MainFaceNew.h"
#include "social/NetGameService.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/NetPublic.h"
#include "widgets/PersonImage.h"

#include <new>

namespace {

constexpr const char* kBold = "Helvetica-Bold";

// The corner is the label's lower left. A box with a positive width makes the text wrap inside it;
// the default empty box lets the label take its natural size.
engine::LabelTTF* addCornerLabel(engine::Node* parent, const std::string& utf8, float size, engine::Vec2 corner,
                                 engine::Size box = engine::Size()) {
    engine::LabelTTF* label = box.width > 0
                                  ? engine::LabelTTF::create(utf8, kBold, size, box, engine::TextHAlignment::Left)
                                  : engine::LabelTTF::create(utf8, kBold, size);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(corner);
    parent->addChild(label);
    return label;
}

engine::MenuItemSprite* pressedGrowButton(const char* gbk, float size, engine::MenuCallback callback) {
    engine::Sprite* normal = engine::Sprite::create("gameRunning/game-l.png");
    // Two sprites of the same picture, because a node can have only one parent. The pressed one is
    // 2 percent larger; the caption belongs to the item itself and does not grow with it.
    engine::Sprite* pressed = engine::Sprite::create("gameRunning/game-l.png");
    if (normal == nullptr || pressed == nullptr) return nullptr;
    pressed->setScale(1.02f);
    engine::MenuItemSprite* item = engine::MenuItemSprite::create(normal, pressed, std::move(callback));
    engine::LabelTTF* caption = LobbyWidgets::label(gbk, size);
    caption->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(caption);
    return item;
}

}  // namespace

GameHelpScene* GameHelpScene::create() {
    auto* layer = new (std::nothrow) GameHelpScene();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// When the layer cannot be made the caller still gets a scene, but an empty one.
engine::Scene* GameHelpScene::sceneWith(BackType type) {
    engine::Scene* scene = engine::Scene::create();
    if (GameHelpScene* help = create()) {
        help->setBtype(type);
        scene->addChild(help);
    }
    return scene;
}

bool GameHelpScene::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    setTouchEnabled(true);
    // Only a default for the way back. The tab bar and the first page come from setBtype, so a
    // layer from create() alone shows just the background.
    backType = BackToLobby;
    engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    addChild(engine::LayerColor::create(engine::Color4B(12, 87, 154, 255), window.width, window.height));
    engine::LayerColor* container = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), window.width, 1460);
    // The view leaves 82 points at the top for the header: a window 480 high with a visible origin
    // of 0 gives a view of 398. The container's 1460 is a starting height that showText replaces.
    textScroll = engine::ScrollView::create(engine::Size(window.width, window.height - 82 - origin.y), container);
    textScroll->setDirection(engine::ScrollViewDirection::Vertical);
    textScroll->setDelegate(this);
    textScroll->setPosition(origin.x, 0);
    addChild(textScroll, 1);
    pageLayer = engine::Layer::create();
    addChild(pageLayer, 2);
    shownPage = 1;
    return true;
}

void GameHelpScene::onEnter() {
    Layer::onEnter();
    // shareBtn raises this flag; entering, leaving or touching the page lowers it.
    gameData::sharedGameData()->isInTwoPage = false;
}

void GameHelpScene::onExit() {
    gameData::sharedGameData()->isInTwoPage = false;
    // The reply to a post may arrive after the page has gone. Clearing the delegate leaves the
    // poster no page to call.
    if (poster_) poster_->setDelegate(nullptr);
    Layer::onExit();
}

void GameHelpScene::registerWithTouchDispatcher() {
    // With the last argument false the touch is not swallowed, as in cocos2d, so the scroll view
    // and the menus can still react to it.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool GameHelpScene::touchBegan(engine::Touch* touch, engine::Event*) {
    gameData::sharedGameData()->isInTwoPage = false;
    // Page 4 is the contact form, the only page that creates the two fields.
    if (shownPage != 4 || feedbackField == nullptr || contactField == nullptr) return false;
    const engine::Vec2 point = touch->getLocation();
    const engine::Vec2 feedback = feedbackField->getPosition();
    const engine::Vec2 contact = contactField->getPosition();
    // The hit areas are wider than the text and start left of it: the feedback field stands at x
    // 65, so its area runs from 35 to 710. Field positions compare directly with the touch because
    // the layers stand at the origin.
    if (engine::Rect(feedback.x - 30, feedback.y, 675, 112).containsPoint(point)) {
        feedbackField->attachWithIME();
    } else if (engine::Rect(contact.x - 40, contact.y, 500, 40).containsPoint(point)) {
        contactField->attachWithIME();
    }
    return false;
}

void GameHelpScene::setBtype(int type) {
    backType = type;
    // Other types are stored, but get no tab bar and no first page.
    if (type != BackToLobby && type != BackToService) return;
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
    // Lets a repeated call replace the bar instead of stacking a second one.
    removeChildByTag(kHeaderTag);
    NetPublic* header = NetPublic::create();
    if (header == nullptr) return;
    header->setDelegate(this);
    // The normal and the selected list need the same captions in the same order, which must also
    // match the cases in choseHeadMenu.
    for (engine::Array* titles : {header->headTitles.get(), header->headSelectedTitles.get()}) {
        for (const char* title : {"游戏规则", "常见问题", "推荐好友", "联系我们"}) titles->addObject(engine::String::create(title));
    }
    header->SetHeadTableSprite(type == BackToLobby ? 0 : 3, "rankAndTask/hbg.png", "rankAndTask/nbg.png",
                               engine::Vec2(500 - origin.x, 42), engine::Size(600, 83));
    addChild(header, NetPublic::kBarZOrder, kHeaderTag);
    // Opens the rules page; until this call both content holders are empty.
    choseHeadMenu(0);
}

// The fields are children of pageLayer and may be destroyed with it, so their pointers are cleared
// in the same step. The null checks in touchBegan and sendInfoToSever rely on that.
void GameHelpScene::emptyPage() {
    pageLayer->removeAllChildren();
    textScroll->getContainer()->removeAllChildren();
    feedbackField = nullptr;
    contactField = nullptr;
}

// The body text starts at the container's bottom and the heading hangs 30 below its top, so height
// has to suit the length of the file. A null title drops the heading and selects the wider,
// shorter text box.
void GameHelpScene::showText(const char* file, float height, const char* title, float offset) {
    engine::Node* container = textScroll->getContainer();
    container->setContentSize(engine::Size(800, height));
    if (title) {
        engine::LabelTTF* heading = addCornerLabel(container, Util::a2u(title), 22, engine::Vec2(20, height - 30));
        heading->setColor(engine::Color3B(2, 200, 239));
    }
    const engine::Size box = title ? engine::Size(740, 1450) : engine::Size(800, 1000);
    addCornerLabel(container, Util::a2u(NetGameHelp::readContentFromFile(file)), 16, engine::Vec2(20, 0), box);
    // A negative offset moves the container down to bring its top into view. With a view 398 high
    // and origin 0, -1065 puts container height 1065 at the lower edge, so the view reaches about
    // 1460, the top of the rules page.
    textScroll->setContentOffset(engine::Vec2(0, offset - engine::Director::getInstance()->getVisibleOrigin().y));
}

void GameHelpScene::choseHeadMenu(int index) {
    // An index outside the four tabs leaves the current page untouched.
    if (index < 0 || index > 3) return;
    emptyPage();
    // Pages count from 1 and tabs from 0: the contact tab, index 3, becomes page 4, the value
    // touchBegan tests.
    shownPage = index + 1;
    switch (index) {
    case 0:
        showText("zjhRule.txt", 1460, "跑得快游戏规则:", -1065);
        break;
    case 1:
        showText("zjhProblem.txt", 1000, nullptr, -600);
        break;
    case 2: {
        engine::LabelTTF* invite = engine::LabelTTF::create(Util::a2u("邀请你的好友一起享受跑得快的欢乐之旅吧！"), "Helvetica", 30);
        invite->setPosition(400, 325);
        pageLayer->addChild(invite);
        LobbyWidgets::addItemMenu(pageLayer, pressedGrowButton("分享", 18, engine::menuCallback(this, &GameHelpScene::shareBtn)),
                                  engine::Vec2(400, 250), -128);
        break;
    }
    default:
        showContact();
        break;
    }
}

void GameHelpScene::showContact() {
    engine::LabelTTF* intro =
        addCornerLabel(pageLayer, Util::a2u("欢迎您的宝贵意见，感谢您的鼎力支持！您的建议一经采纳，将会获得丰厚的奖励."), 21,
                       engine::Vec2(50, 290), engine::Size(680, 100));
    intro->setTag(kIntroTag);
    // Fixed before the picture loads, so the field lands in the same place even when the frame is
    // missing. The contact box below works the same way.
    const engine::Vec2 frameCorner(55, 215);
    if (engine::Sprite* frame = engine::Sprite::create("newzhujiemian/square.png")) {
        frame->setScaleX(1.4f);
        frame->setScaleY(1.2f);
        frame->setAnchorPoint(engine::Vec2(0, 0));
        frame->setPosition(frameCorner);
        pageLayer->addChild(frame, 0, kFeedbackFrameTag);
    }
    feedbackField = engine::TextFieldTTF::textFieldWithPlaceHolder(
        Util::a2u("点击此处输入您的宝贵意见，您的支持是我们前进的动力(120个字符以内)"), engine::Size(670, 112),
        engine::TextHAlignment::Left, "Helvetica", 20);
    feedbackField->setAnchorPoint(engine::Vec2(0, 0));
    feedbackField->setPosition(frameCorner.x + 10, frameCorner.y);
    feedbackField->setDelegate(this);
    pageLayer->addChild(feedbackField, 1, kFeedbackTag);

    engine::LabelTTF* phone = engine::LabelTTF::create(Util::a2u("手机号:"), "Helvetica", 20);
    phone->setAnchorPoint(engine::Vec2(0, 0));
    phone->setPosition(100, 160);
    pageLayer->addChild(phone, 0, kPhoneLabelTag);
    // Follows the measured caption: one 70 wide puts the box at 100 + 70 + 10 = 180.
    const engine::Vec2 boxCorner(100 + phone->getContentSize().width + 10, 150);
    if (engine::Sprite* box = engine::Sprite::create("newLogin/shurukuang.png")) {
        box->setScaleX(1.2f);
        box->setAnchorPoint(engine::Vec2(0, 0));
        box->setPosition(boxCorner);
        pageLayer->addChild(box, 0, kContactBoxTag);
    }
    contactField = engine::TextFieldTTF::textFieldWithPlaceHolder(Util::a2u("请输入您的联系方式"), "Helvetica", 18);
    contactField->setAnchorPoint(engine::Vec2(0, 0));
    contactField->setPosition(boxCorner + engine::Vec2(10, 10));
    contactField->setDelegate(this);
    pageLayer->addChild(contactField, 1, kContactTag);

    LobbyWidgets::addItemMenu(pageLayer, pressedGrowButton("发送", 20, engine::menuCallback(this, &GameHelpScene::sendInfoToSever)),
                              contactField->getPosition() + engine::Vec2(400, 10), -128)
        ->setTag(kSendMenuTag);

    engine::LabelTTF* wechat = addCornerLabel(pageLayer, Util::a2u("微信名称:Kelvaro\t 账号: KELVRO"), 18, engine::Vec2(100, 90));
    // Without a stored number the caption stands alone. The number is appended unconverted.
    const std::string number = engine::SettingsStore::getInstance()->getStringForKey(NetGameService::kQQSetting, "");
    addCornerLabel(pageLayer, Util::a2u("客服QQ:") + number, 18, engine::Vec2(100 + wechat->getContentSize().width + 30, 90));
}

bool GameHelpScene::onTextFieldAttachWithIME(engine::TextFieldTTF* field) {
    // Only the one-line contact field gets a cursor; the wrapped feedback field shows none.
    if (field == contactField) AccountForm::showCaret(field, kCaretTag, 25);
    return false;
}

bool GameHelpScene::onTextFieldInsertText(engine::TextFieldTTF* field, const char* text, int length) {
    if (field == contactField) AccountForm::caretAfterInsert(field, kCaretTag, std::string_view(text, length), 0);
    return false;
}

bool GameHelpScene::onTextFieldDeleteBackward(engine::TextFieldTTF* field, const char* text, int length) {
    if (field == contactField) AccountForm::caretAfterDelete(field, kCaretTag, std::string_view(text, length), 0);
    return false;
}

bool GameHelpScene::onTextFieldDetachWithIME(engine::TextFieldTTF* field) {
    field->removeChildByTag(kCaretTag);
    // Length is checked when the keyboard closes, not while typing, and in characters rather than
    // bytes. The alert carries the field's tag so that touchInSureButton knows which one to cut.
    const int characters = NetGameHelp::my_strlen_utf8_c(field->getString());
    if (field == feedbackField && characters > kMaxFeedbackCharacters) {
        AccountForm::showAlert(this, "意见反馈字数太多，请维持在120个字以内", kFeedbackTag, this);
    } else if (field == contactField && characters > kMaxContactCharacters) {
        AccountForm::showAlert(this, "输入的联系方式太长，请输入15位以下有效联系方式", kContactTag, this);
    }
    return false;
}

void GameHelpScene::touchInSureButton(int tag) {
    // The cut waits for the player to confirm the alert, so the overlong text stays in the field
    // until then.
    if (tag == kFeedbackTag) AccountForm::cutField(feedbackField, kMaxFeedbackCharacters);
    if (tag == kContactTag) AccountForm::cutField(contactField, kMaxContactCharacters);
}

void GameHelpScene::sendInfoToSever(engine::Ref*) {
    if (feedbackField == nullptr || contactField == nullptr) return;
    const std::string text = feedbackField->getString();
    const std::string contact = contactField->getString();
    // The checks form one chain, so only the first problem is reported. Length is tested again
    // because the button can be pressed while a field still holds text that was never cut.
    const char* refusal = nullptr;
    if (text.empty()) {
        refusal = "输入的意见反馈不能为空";
    } else if (NetGameHelp::my_strlen_utf8_c(text) > kMaxFeedbackCharacters) {
        refusal = "意见反馈字数太多，请维持在120个字以内";
    } else if (text.find('&') != std::string::npos) {
        refusal = "不能含特殊字符&";
    } else if (contact.empty()) {
        refusal = "输入的手机号码为空";
    } else if (contact.size() > kMaxContactBytes) {
        // This limit counts bytes, unlike the feedback limit: five Chinese characters of three
        // bytes each count as 15.
        refusal = "输入的手机号码不合法,请输入15位以内有效联系方式";
    } else if (contact.find('&') != std::string::npos) {
        // The peer splits the body on "&".
        refusal = "不能含特殊字符&";
    }
    if (refusal) {
        AccountForm::showAlert(this, refusal);
        return;
    }
    const int userId = NetDataManagement::shareDateMange()->selfUserId;
    // One poster is created at the first send and reused. The delegate is set each time because
    // onExit clears it.
    if (!poster_) poster_ = AppUpdate::create();
    poster_->setDelegate(this);
    // The host depends on the user id. The body is id, text and contact joined by "&": user 42
    // sending "Hi" with contact 123 posts 42&Hi&123.
    poster_->startPostTheData(ActivityHosts::baseUrl(PersonImage::hostNumber(userId)) + kFeedbackPath,
                              std::to_string(userId) + "&" + text + "&" + contact);
    // Both fields are emptied once the post has started, without waiting for the reply.
    feedbackField->setString("");
    contactField->setString("");
}

void GameHelpScene::onHttpPostTheDataCompleted(engine::HttpResponse* response) {
    // Only status 200 brings the thank-you message; any other outcome leaves the screen as it is.
    if (response == nullptr || response->statusCode != 200) return;
    AccountForm::showAlert(this, "感谢您的宝贵意见");
}

void GameHelpScene::shareBtn(engine::Ref*) {
    gameData::sharedGameData()->isInTwoPage = true;
    // The purge comes before loadAllEffect, so textures loaded by that call stay in the cache.
    engine::TextureCache::getInstance()->removeAllTextures();
    Global::loadAllEffect();
    NetGameHelp::saveTheScreenWitnJni("", 3, 0, "startShareActivityNew");
}

void GameHelpScene::onBackMenu() {
    engine::Director* director = engine::Director::getInstance();
    if (backType == BackToLobby) {
        GlobalRadio::set_scene_flag(1);
        director->replaceScene(MainFaceNew::createScene());
    } else if (backType == BackToService) {
        engine::Scene* scene = engine::Scene::create();
        if (NetGameService* service = NetGameService::create()) scene->addChild(service);
        director->replaceScene(scene);
    } else {
        // An unknown type is only logged and the help screen stays.
        MyLog("gamehelp", "gamehelp back type error", backType);
    }
}

void GameHelpScene::keyBackClicked() {
    // Set here for every back type, while onBackMenu on its own sets it only on the way to the
    // lobby.
    GlobalRadio::set_scene_flag(1);
    onBackMenu();
}
