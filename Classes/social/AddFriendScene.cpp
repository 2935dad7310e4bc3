/*
 * Builds the friend search panel and runs its two requests. The search button sends the typed text
 * to the server; the reply comes back through the notification centre to handleMessageLogin, which
 * fills the result strip and stores the found id in foundUserId. The add button drawn in that
 * strip reads the id, sends the friend request and closes the panel without waiting for a reply.
 * Replies are heard only between onEnter and onExit, so one that arrives after the panel has left
 * the stage is not handled.
 */
#include "social/AddFriendScene.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Sprite.h"
#include "engine/TextFieldTTF.h"
#include "engine/Touch.h"
#include "account/AccountForm.h"
#include "lobby/LobbyWidgets.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/PersonImage.h"
#include "ted.pb.h"

#include <cstdio>
#include <new>

namespace {

constexpr const char* kFont = "Helvetica";
// Below the layer's own -800: as in cocos2d, the lower number is asked first, so the buttons see a
// touch before touchBegan claims it.
constexpr int kMenuPriority = -900;
constexpr float kHeadSize = 55;

// Callers pass only the sub command; the main command that goes with it is looked up in
// CommandTable.
void send(int sub, const google::protobuf::MessageLite& body) {
    BSDSocketTest::sendMsg(static_cast<unsigned>(sub), CommandTable::requestMain(sub), &body);
}

}  // namespace

AddFriendScene* AddFriendScene::create() {
    auto* layer = new (std::nothrow) AddFriendScene();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    // A layer whose init failed was never autoreleased, so it is deleted by hand. On success the
    // caller must add the layer to a parent to keep it alive.
    delete layer;
    return nullptr;
}

bool AddFriendScene::init() {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-800);
    setTouchEnabled(true);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    engine::Sprite* panel = engine::Sprite::create("gameplayerinfo/bj.png");
    // The panel and the search box pictures are required, because touchBegan and the reply handler
    // look nodes up through them. The buttons and the divider line may be missing.
    if (panel == nullptr) return false;
    panel->setPosition(window.width / 2, window.height / 2);
    addChild(panel, 0, kPanelTag);
    const engine::Size size = panel->getContentSize();

    engine::LabelTTF* caption = LobbyWidgets::label("ID帐号:", 20, kFont);
    caption->setAnchorPoint(engine::Vec2(0, 0.5f));
    caption->setPosition(38, 228);
    panel->addChild(caption);
    engine::Sprite* box = engine::Sprite::create("friend/ssk.png");
    if (box == nullptr) return false;
    box->setAnchorPoint(engine::Vec2(0, 0.5f));
    // Placed from the measured caption: a caption 70 wide puts the box at 38 + 70 + 10 = 118.
    box->setPosition(38 + caption->getContentSize().width + 10, 228);
    panel->addChild(box, 0, kBoxTag);
    searchField = engine::TextFieldTTF::textFieldWithPlaceHolder(Util::a2u("搜索ID号"), kFont, 20);
    searchField->setAnchorPoint(engine::Vec2(0, 0.5f));
    searchField->setPosition(10, box->getContentSize().height / 2);
    searchField->setDelegate(this);
    box->addChild(searchField);
    engine::MenuItemSprite* searchButton = LobbyWidgets::textButton(
        "gameRunning/game-l.png", "搜索", 20, engine::menuCallback(this, &AddFriendScene::search));
    if (searchButton) searchButton->setAnchorPoint(engine::Vec2(0, 0.5f));
    LobbyWidgets::addItemMenu(panel, searchButton,
                              engine::Vec2(box->getPositionX() + box->getContentSize().width + 10, 228), kMenuPriority);

    const std::string saved = engine::CredentialStore::getInstance()->getSecret(AccountForm::kSavedAccount);
    char mine[160];
    // The stored account goes through u2a so that it can be joined with the unconverted literal.
    // Anything temporary that u2a returns lives until this call ends, so its c_str may be passed
    // on. The line is limited to the 160-byte buffer.
    std::snprintf(mine, sizeof mine, "我的ID:%s(ID可在个人信息处查看的哟)",
                  saved.empty() ? "个人信息里面查看" : Util::u2a(saved).c_str());
    engine::LabelTTF* own = LobbyWidgets::label(mine, 14, kFont);
    own->setAnchorPoint(engine::Vec2(0, 1));
    own->setPosition(box->getPositionX(), 228 - box->getContentSize().height / 2 - 4);
    panel->addChild(own);
    if (engine::Sprite* line = engine::Sprite::create("friend/x.png")) {
        line->setAnchorPoint(engine::Vec2(0, 0));
        line->setPosition(18, 180);
        line->setScaleX(14.2f);
        panel->addChild(line);
    }
    // The strip stays empty until a search succeeds; handleMessageLogin finds it by its tag.
    engine::LayerColor* result = engine::LayerColor::create(engine::Color4B(2, 42, 94, 255), 539, 125);
    result->setPosition(11, 50);
    panel->addChild(result, 0, kResultTag);
    engine::MenuItemSprite* closeButton = Global::create("gameOver/close.png", nullptr, nullptr,
                                                         engine::menuCallback(this, &AddFriendScene::close), kMenuItemGrow);
    if (closeButton) closeButton->setAnchorPoint(engine::Vec2(1, 1));
    LobbyWidgets::addItemMenu(panel, closeButton, engine::Vec2(size.width - 20, size.height - 20), kMenuPriority);
    return true;
}

bool AddFriendScene::touchBegan(engine::Touch* touch, engine::Event*) {
    engine::Node* box = getChildByTag(kPanelTag)->getChildByTag(kBoxTag);
    // boundingBox is in the panel's coordinates, so the touch is converted to that space before
    // the test.
    if (box->boundingBox().containsPoint(box->getParent()->convertToNodeSpace(touch->getLocation()))) {
        searchField->attachWithIME();
    }
    // The touch is claimed wherever it lands, not just inside the box.
    return true;
}

// The tag returns in touchInSureButton. Calls with -1 need no follow-up there.
void AddFriendScene::alert(const char* gbk, int tag) {
    if (Alert* dialog = Alert::createMessage(gbk, tag, this)) addChild(dialog);
}

void AddFriendScene::search(engine::Ref*) {
    const std::string& text = searchField->getString();
    if (text.empty()) return alert("输入为空", -1);
    Req_S_SEARCH_FRIEND_INFO request;
    request.set_user_account(NetGameHelp::getCharLegth(text, kMaxSearchCharacters));
    send(SubCmd::SearchFriend, request);
}

void AddFriendScene::addFriend(engine::Ref*) {
    const int self = NetDataManagement::shareDateMange()->selfUserId;
    // foundUserId comes from the last successful search, and the button that leads here is drawn
    // only after one.
    if (foundUserId == self) return alert("不能添加自己为好友", -1);
    Req_S_SERVER_ADD_FRIEND request;
    request.set_user_id(static_cast<std::uint32_t>(self));
    request.set_friend_id(static_cast<std::uint32_t>(foundUserId));
    send(SubCmd::AddFriend, request);
    // Must stay last: removal from the parent may destroy this layer.
    close(nullptr);
}

void AddFriendScene::close(engine::Ref*) { removeFromParentAndCleanup(true); }

void AddFriendScene::touchInSureButton(int tag) {
    // Only the "no such account" alert empties the field; after the others the typed text stays.
    if (tag == kNotFoundAlertTag) searchField->setString("");
}

void AddFriendScene::handleMessageLogin(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    // The notification also carries frames of other types, which are skipped here.
    if (frame.m_type != SubCmd::SearchFriend) return;
    Ans_S_SEARCH_FRIEND_INFO answer;
    if (!ReceivedMessage::parse(frame, answer, &Ans_S_SEARCH_FRIEND_INFO::has_resultcode)) return;
    MyLog("search result", "", static_cast<int>(answer.resultcode()));
    // Either a zero result code or a zero user id means no match. Returning before anything
    // changes keeps an earlier result on show, with its add button still matching foundUserId.
    if (answer.resultcode() == 0 || answer.friend_userid() == 0) return alert("该帐号不存在，请重新输入", kNotFoundAlertTag);
    foundUserId = static_cast<int>(answer.friend_userid());
    engine::Node* area = getChildByTag(kPanelTag)->getChildByTag(kResultTag);
    // Without this a second search would draw its result over the first.
    area->removeAllChildrenWithCleanup(true);
    const engine::Size areaSize = area->getContentSize();
    engine::Sprite* frameImage = engine::Sprite::create("newzhujiemian/kuang.png");
    if (frameImage == nullptr) return;
    frameImage->setAnchorPoint(engine::Vec2(0, 0.5f));
    frameImage->setPosition(30, areaSize.height / 2);
    area->addChild(frameImage);
    const engine::Size frameSize = frameImage->getContentSize();
    if (PersonImage* head = PersonImage::create()) {
        const std::string& imageId = answer.friend_imageid();
        // An image id of exactly one digit doubles as the sex value: "1" gives 1, while an empty
        // id, "a" or "12" gives 0.
        const int sex = imageId.size() <= 1 && !imageId.empty() && imageId[0] >= '0' && imageId[0] <= '9' ? imageId[0] - '0' : 0;
        head->updateImage(imageId, sex, foundUserId, PersonImage::kNoSeat, false);
        head->scaleTo(kHeadSize);
        head->setPosition(frameSize.width / 2, frameSize.height / 2);
        frameImage->addChild(head);
    }
    // Measured from the frame's left edge. With a frame 80 wide and no badge the name starts at
    // 100; a badge 40 wide covers 90 to 130 and moves the name to 140, leaving a gap of 10.
    float nameX = frameSize.width + 20;
    if (engine::Sprite* vip = NetGameHelp::initVipSprite(ServerNumbers::clampedTo<int>(answer.friend_vip()))) {
        vip->setAnchorPoint(engine::Vec2(0, 0.5f));
        vip->setPosition(frameSize.width + 10, frameSize.height / 2);
        frameImage->addChild(vip);
        nameX += vip->getContentSize().width;
    }
    engine::LabelTTF* name = engine::LabelTTF::create(answer.friend_name(), kFont, 20);
    name->setAnchorPoint(engine::Vec2(0, 0.5f));
    name->setPosition(nameX, frameSize.height / 2);
    frameImage->addChild(name);
    engine::MenuItemSprite* add = LobbyWidgets::textButton("gameRunning/game-l.png", "加为好友", 20,
                                                           engine::menuCallback(this, &AddFriendScene::addFriend));
    if (add) {
        // Anchored at its right edge, so in the 539-wide strip the button ends at 512 whatever its
        // width.
        add->setAnchorPoint(engine::Vec2(1, 0.5f));
        LobbyWidgets::addItemMenu(area, add, engine::Vec2(areaSize.width - 27, areaSize.height / 2), kMenuPriority);
    }
}

void AddFriendScene::onEnter() {
    Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, &AddFriendScene::handleMessageLogin,
                                                           TreatyAnalysis::kNotification);
}

void AddFriendScene::onExit() {
    // Pairs with onEnter. The centre, as in cocos2d, does not keep its observers alive, so a
    // registration left behind could call a destroyed layer.
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    Layer::onExit();
}
