/*
 * Shows a chat with one peer and switches to the next scene when the user leaves. The peer lives
 * in class statics that createScene fills before the page is built, and init, the row drawing, the
 * sending and the answer handler all read them. Stored messages are loaded once at the end of
 * init; later texts, typed or received, go through the same addRow. Answers arrive as
 * notifications while the page is entered, and deleting a friend is a chain of answers: deletion
 * confirmed, friend list requested, friend list shown.
 */
#include "social/NetLeaveInfo.h"

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "core/databaseoperate.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FontMetrics.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Scale9Sprite.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "lobby/LobbyWidgets.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "social/MessageTable.h"
#include "social/NetAddFriend.h"
#include "social/NetGameService.h"
#include "widgets/Alert.h"
#include "widgets/NetPublic.h"
#include "widgets/PersonImage.h"
#include "ted.pb.h"

#include <algorithm>
#include <cstdio>
#include <new>

namespace {

constexpr const char* kFont = "Helvetica";
constexpr float kFontSize = 16;
constexpr float kFieldFontSize = 18;
constexpr float kRowWidth = 746;
constexpr float kHeadSize = 60;
constexpr int kLongTextCharacters = 33;
const char* const kWelcome =
    "亲爱的玩家，Kelvaro欢迎您。你可以在下面输入任何您想说的话并发送给我们，我们会尽早回复及处理。谢谢您的支持。";

int selfId() { return NetDataManagement::shareDateMange()->selfUserId; }

// The caller names just the sub command; the main command is looked up from it, so a new request
// sent from here has to be known to CommandTable as well.
void send(int sub, const google::protobuf::MessageLite& body) {
    BSDSocketTest::sendMsg(static_cast<unsigned>(sub), CommandTable::requestMain(sub), &body);
}

// "Y-m-d  H:M": the day, two blanks, hour and minute without leading zeros.
std::string messageDate() {
    const std::tm local = engine::Clock::localTime();
    // The day text ends in one blank and the format below adds another, which makes the two
    // blanks. Five past nine in the morning gives "9:5" behind them.
    const std::string day = engine::Clock::formatTime("%Y-%m-%d ", local);
    char text[40];
    std::snprintf(text, sizeof text, "%s %d:%d", day.c_str(), local.tm_hour, local.tm_min);
    return text;
}

// Own heads come from the login record, peer heads from the class statics, so the statics must
// still describe this page's peer whenever a later message is drawn. Returns null when no image
// can be created; the row then keeps an empty frame.
engine::Node* headImage(bool own) {
    PersonImage* head = PersonImage::create();
    if (head == nullptr) return nullptr;
    if (own) {
        const _LOGININ_INFO& info = ownLoginInfo();
        head->updateImage(info.image_id, info.sex, info.user_id, PersonImage::kNoSeat, false);
    } else {
        head->updateMyfriend(NetLeaveInfo::pImageId, NetLeaveInfo::friendsex, NetLeaveInfo::friendId);
    }
    head->scaleTo(kHeadSize);
    return head;
}

}  // namespace

// The statics must be written before create(), because init already uses friendId to choose the
// delete button and the conversation. They are shared by the whole class, so a second call changes
// the peer for a page that is still alive. If the page cannot be built, the returned scene is
// empty.
engine::Scene* NetLeaveInfo::createScene(int peer, const std::string& name, int newCount, const std::string& imageId,
                                         int sex, int back) {
    friendId = peer;
    pName = name;
    friendNewNum = newCount;
    pImageId = imageId;
    friendsex = sex;
    backType = back;
    engine::Scene* scene = engine::Scene::create();
    if (NetLeaveInfo* page = create()) scene->addChild(page);
    return scene;
}

NetLeaveInfo* NetLeaveInfo::create() {
    auto* page = new (std::nothrow) NetLeaveInfo();
    if (page && page->init()) {
        // Ownership passes to the autorelease pool only after init has succeeded; a page that
        // fails is deleted directly and must not be autoreleased too.
        page->autorelease();
        return page;
    }
    delete page;
    return nullptr;
}

bool NetLeaveInfo::init() {
    if (!Layer::init()) return false;
    setTouchMode(TouchMode::OneByOne);
    setTouchPriority(-128);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    addChild(engine::LayerColor::create(engine::Color4B(12, 87, 154, 255), window.width, window.height));
    NetPublic* header = NetPublic::create();
    if (header == nullptr) return false;
    header->setDelegate(this);
    addChild(header, 5);

    // The service account is no friend that could be removed, so its chat has no delete button.
    if (friendId != MessageTable::kServiceId) {
        engine::MenuItemSprite* remove = LobbyWidgets::textButton("gameRunning/zb-01.png", "删除好友", 18,
                                                                  engine::menuCallback(this, &NetLeaveInfo::deleteFriend));
        engine::Menu* menu = LobbyWidgets::addItemMenu(
            this, remove, engine::Vec2(715 - origin.x, window.height - 42 - origin.y), -128);
        menu->setTag(kDeleteMenuTag);
        menu->setZOrder(6);
    }

    engine::Sprite* strip = engine::Sprite::create("friend/xxk.png");
    if (strip == nullptr) return false;
    strip->setAnchorPoint(engine::Vec2(0, 0));
    strip->setPosition(85, 30);
    addChild(strip, 2, kStripTag);
    inputField = engine::TextFieldTTF::textFieldWithPlaceHolder(Util::a2u("在此输入信息"), kFont, kFieldFontSize);
    inputField->setAnchorPoint(engine::Vec2(0, 0));
    // Relative to the strip, whose lower left corner is at (85, 30): on the page the field starts
    // at (95, 45).
    inputField->setPosition(10, 15);
    inputField->setDelegate(this);
    strip->addChild(inputField, 0, kFieldTag);
    engine::MenuItemSprite* sendButton = LobbyWidgets::textButton("gameRunning/zb-01.png", "发送", 18,
                                                                  engine::menuCallback(this, &NetLeaveInfo::sendMessage));
    if (sendButton) sendButton->setTag(kSendButtonTag);
    engine::Menu* sendMenu = LobbyWidgets::addItemMenu(this, sendButton, engine::Vec2(695, 55), -128);
    sendMenu->setTag(kSendMenuTag);
    sendMenu->setZOrder(3);

    // Comes last because it draws rows at once and creates the list that addRow needs.
    readConversation();
    return true;
}

// Fills two parallel vectors, text and direction, which must have the same length here because the
// loop at the end indexes both with i. Direction "0" is a message from the peer, and any other
// value is an own one. The service welcome is put in front with "0", so it appears as the first
// message of the service and is not read from the table.
void NetLeaveInfo::readConversation() {
    if (friendId == MessageTable::kServiceId) {
        chatTexts.push_back(Util::a2u(kWelcome));
        chatDirections.push_back("0");
    }
    databaseoperate::getDatabaseRecordLin(MessageTable::kTable, "useid", "myinfo", "content", friendId, chatDirections,
                                          chatTexts);
    const float origin = engine::Director::getInstance()->getVisibleOrigin().y;
    container = engine::Layer::create();
    // Room for three rows of 90; addRow enlarges the container from the fourth row on.
    container->setContentSize(engine::Size(800, kMinListHeight));
    chatScroll = engine::ScrollView::create(engine::Size(kRowWidth, 310 - origin), container);
    chatScroll->setDirection(engine::ScrollViewDirection::Vertical);
    chatScroll->setPosition(27, 90);
    chatScroll->setTouchPriority(-128);
    addChild(chatScroll, 1);
    for (std::size_t i = 0; i < chatTexts.size(); ++i) addRow(chatTexts[i], chatDirections[i] != "0");
}

// Builds one row without placing it; addRow sets the position. Own messages sit on the right and
// the peer's on the left. The text is a child of the bubble, so without the bubble image the row
// shows no text.
engine::Node* NetLeaveInfo::buildRow(const std::string& text, bool own) const {
    engine::Layer* row = engine::Layer::create();
    row->setContentSize(engine::Size(kRowWidth, kRowHeight));
    engine::Sprite* frame = engine::Sprite::create("newzhujiemian/kuang.png");
    if (frame) {
        frame->setPosition(own ? 700 : 60, 45);
        if (engine::Node* head = headImage(own)) {
            head->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
            frame->addChild(head);
        }
        row->addChild(frame);
    }
    // The label is as wide as its text up to 600. A text measuring 900 gets a box of 600 and has
    // to wrap within the height of 69.
    const float width = std::min(engine::FontMetrics::textWidth(text, kFontSize), 600.0f);
    engine::LabelTTF* label = engine::LabelTTF::create(text, kFont, kFontSize, engine::Size(width, 69),
                                                       engine::TextHAlignment::Left);
    engine::Scale9Sprite* bubble =
        engine::Scale9Sprite::create(own ? "newzhujiemian/rightkuang.png" : "newzhujiemian/leftkuang.png");
    if (bubble) {
        const engine::Size image = bubble->getOriginalSize();
        // Keeps a border of 10 on each side out of the stretching, so the bubble's corners hold
        // their shape at any size.
        bubble->setCapInsets(engine::Rect(10, 10, image.width - 20, image.height - 20));
        engine::Size size = image;
        // With an image 100 wide, a text of 80 keeps the 100 and a text of 300 gives 325. Over 33
        // characters the width becomes text plus 20, so 320 for the same text, and the bubble also
        // grows by 20 (own) or 25 (peer) in height for the wrapped lines.
        if (width > size.width) size.width = width + 25;
        if (NetGameHelp::my_strlen_utf8_c(text) > kLongTextCharacters) {
            size = engine::Size(width + 20, size.height + (own ? 20 : 25));
        }
        bubble->setContentSize(size);
        // The fixed corner is the one next to the head: an own bubble grows left and down from
        // (660, 75), a peer's right and up from (100, 20).
        bubble->setAnchorPoint(own ? engine::Vec2(1, 1) : engine::Vec2(0, 0));
        bubble->setPosition(own ? engine::Vec2(660, 75) : engine::Vec2(100, 20));
        label->setPosition(size.width / 2, size.height / 2);
        bubble->addChild(label);
        row->addChild(bubble);
    }
    return row;
}

// Rows hang from the top while they fit: the first three go to y 180, 90 and 0. The fourth makes
// the container 360 high, and since positions count from the bottom, the older rows must move up
// as well: they get 270, 180 and 90, and the new one 0. The row is recorded first so that count
// includes it.
void NetLeaveInfo::addRow(const std::string& text, bool own) {
    engine::Node* row = buildRow(text, own);
    rowLayers.push_back(row);
    const std::size_t count = rowLayers.size();
    if (count < 4) {
        row->setPosition(0, kMinListHeight - static_cast<float>(count) * kRowHeight);
    } else {
        container->setContentSize(engine::Size(800, static_cast<float>(count) * kRowHeight));
        chatScroll->setContentSize(container->getContentSize());
        for (std::size_t i = 0; i < count; ++i) {
            rowLayers[i]->setPosition(0, static_cast<float>(count - 1 - i) * kRowHeight);
        }
        // Offset 0 shows the bottom of the content, where the newest row is.
        chatScroll->setContentOffset(engine::Vec2(0, 0));
    }
    container->addChild(row);
}

// --- Typing

bool NetLeaveInfo::touchBegan(engine::Touch* touch, engine::Event*) {
    engine::Node* strip = getChildByTag(kStripTag);
    const engine::Vec2 point = touch->getLocation();
    const engine::Vec2 corner = strip->getPosition();
    // The area that opens the keyboard runs from x 85 to 625 and y 30 to 70, which stops short of
    // the send button's position at 695.
    if (engine::Rect(corner.x, corner.y, 540, 40).containsPoint(point)) inputField->attachWithIME();
    return true;
}

// Only warns; the text stays as typed until the alert is confirmed, when touchInSureButton cuts it
// to 21 characters.
void NetLeaveInfo::fieldClosed(engine::TextFieldTTF* sender) {
    if (NetGameHelp::my_strlen_utf8_c(sender->getString()) > kMaxCharacters) {
        alert("输入的字数过多，21个字以内", kTooLongAlertTag);
    }
}

void NetLeaveInfo::touchInSureButton(int tag) {
    // The other alerts of this page carry tag -1, so confirming them must not touch the text.
    if (tag == kTooLongAlertTag) inputField->setString(NetGameHelp::getCharLegth(inputField->getString(), kMaxCharacters));
}

void NetLeaveInfo::alert(const char* gbk, int tag) {
    if (Alert* dialog = Alert::createMessage(gbk, tag, this)) addChild(dialog);
}

// --- Sending and the answers

void NetLeaveInfo::sendMessage(engine::Ref*) {
    const std::string text = inputField->getString();
    if (text.empty()) return alert("回复内容不能为空", -1);
    // Counts bytes, not characters: 63 bytes hold 21 Chinese characters of three bytes each in
    // UTF-8.
    if (text.size() > kMaxBytes) return alert("字数过长", -1);
    // The text is known to be non-empty here, so an empty result means that it could not be
    // converted. The field is cleared and nothing is stored or sent.
    if (Util::u2a(text).empty()) {
        inputField->setString("");
        return alert("输入内容含特殊字符，请重新输入", -1);
    }
    Req_S_ZJH_CLIENT_USER_MSG message;
    message.set_resultcode(0);
    message.set_usrid(static_cast<std::uint32_t>(selfId()));
    message.set_name(ownLoginInfo().user_name);
    message.set_touserid(static_cast<std::uint32_t>(friendId));
    message.set_message(text);
    message.set_date(messageDate());
    // The message is stored and drawn before it is sent, and no answer is awaited. The field can
    // be cleared before sending because the request and the row work from the copy in text.
    MessageTable::storeSent(friendId, text);
    sentTexts.push_back(text);
    addRow(text, true);
    inputField->setString("");
    send(SubCmd::UserMessage, message);
}

// Sends the request and leaves the page as it is; handleMessageLogin goes on when the answer
// arrives.
void NetLeaveInfo::deleteFriend(engine::Ref*) {
    Req_S_HOME_CLIENT_DEL_FRIEND request;
    request.set_myuser_id(static_cast<std::uint32_t>(selfId()));
    request.set_frienduser_id(static_cast<std::uint32_t>(friendId));
    send(SubCmd::DeleteFriend, request);
}

void NetLeaveInfo::handleMessageLogin(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    switch (frame.m_type) {
    case SubCmd::UserMessage: {
        Req_S_ZJH_CLIENT_USER_MSG message;
        if (!ReceivedMessage::parse(frame, message)) return;
        // Messages from other users arrive through the same notification and must not appear in
        // this conversation.
        if (static_cast<int>(message.usrid()) != friendId) return;
        chatTexts.push_back(message.message());
        addRow(message.message(), false);
        break;
    }
    case SubCmd::DeleteFriend: {
        Ans_S_HOME_CLIENT_DEL_FRIEND answer;
        if (!ReceivedMessage::parse(frame, answer, &Ans_S_HOME_CLIENT_DEL_FRIEND::has_delresult)) return;
        if (answer.delresult() != E_QZ_SUCCESS) return;
        // Only a successful deletion gets here. The friend list is asked for again so that the
        // next screen is built from the server's current list.
        Req_S_HOME_CLIENT_RQUEST_FRIEND request;
        request.set_user_id(static_cast<std::uint32_t>(selfId()));
        send(SubCmd::FriendList, request);
        break;
    }
    case SubCmd::FriendList: {
        Ans_S_HOME_CLIENT_RQUEST_FRIEND answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        // No request is remembered, so a friend list answer leaves the chat whenever it arrives
        // while this page is observing.
        engine::Director::getInstance()->replaceScene(NetAddFriend::scene(answer));
        break;
    }
    default:
        break;
    }
}

// Also the way out for the back key and for closeMyself. The friends screen is built from the
// stored list without a new request. With any other backType the scene stays null and the page
// remains open.
void NetLeaveInfo::onBackMenu() {
    engine::Scene* scene = nullptr;
    if (backType == kBackToFriends) {
        scene = NetAddFriend::scene(NetAddFriend::storedFriendList());
    } else if (backType == kBackToService) {
        scene = NetGameService::scene();
    }
    if (scene) engine::Director::getInstance()->replaceScene(scene);
}

void NetLeaveInfo::onEnter() {
    Layer::onEnter();
    // Paired with the removal in onExit, so that the notification centre does not call a page that
    // has left the scene.
    engine::NotificationCenter::getInstance()->addObserver(this, &NetLeaveInfo::handleMessageLogin,
                                                           TreatyAnalysis::kNotification);
}

void NetLeaveInfo::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    Layer::onExit();
}
