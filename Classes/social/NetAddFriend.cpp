/*
 * Shows the friend list as scrolling rows and turns a tap on a row, or its button, into a request
 * for that friend's waiting messages. The list lives in one static answer shared by all pages:
 * setFrindInfo replaces it, server answers edit it, and the rows are rebuilt from it after each
 * change. Requests go out through send, and their answers come back through the notification
 * centre to handleMessageLogin, which changes the list or replaces the scene. The chosen friend is
 * remembered in the selected fields between request and answer, so chooseFriend has to run before
 * a message answer can be filed.
 */
#include "social/NetAddFriend.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "engine/Transition.h"
#include "lobby/GlobalRadio.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MainFaceNew.h"
#include "social/NetTask.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "social/AddFriendScene.h"
#include "social/MessageTable.h"
#include "social/NetLeaveInfo.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "widgets/MessageTip.h"
#include "widgets/NetPublic.h"
#include "widgets/PersonImage.h"
#include "ted.pb.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {

constexpr const char* kFont = "Helvetica";
constexpr float kTapSlack = 5;
constexpr float kHeadSize = 55;

// Built on first use and kept until the program ends, so the list outlives the page and
// storedFriendList can hand out a reference to it.
Ans_S_HOME_CLIENT_RQUEST_FRIEND& savedList() {
    static Ans_S_HOME_CLIENT_RQUEST_FRIEND list;
    return list;
}

int selfId() { return NetDataManagement::shareDateMange()->selfUserId; }

// The caller names just the sub command; its main command is looked up, so the two cannot disagree
// at a call site.
void send(int sub, const google::protobuf::MessageLite& body) {
    BSDSocketTest::sendMsg(static_cast<unsigned>(sub), CommandTable::requestMain(sub), &body);
}

// Null means no refusal. That holds for every code outside 1 to 4, so a code such as 5 is handled
// like a success.
const char* addRefusal(std::uint32_t code) {
    switch (code) {
    case 1: return "添加好友失败";
    case 2: return "添加好友失败,对方好友已满";
    case 3: return "添加好友失败,您的好友已满";
    case 4: return "对方已经是你的好友";
    default: return nullptr;
    }
}

}  // namespace

// Gives null when allocation or init fails; deleting a null layer is harmless. The result is
// autoreleased, so the caller must add it to a parent to keep it.
NetAddFriend* NetAddFriend::create() {
    auto* layer = new (std::nothrow) NetAddFriend();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The list is filled in before the page joins the scene. If the page cannot be created, the caller
// still gets a scene, but an empty one.
engine::Scene* NetAddFriend::scene(const Ans_S_HOME_CLIENT_RQUEST_FRIEND& answer) {
    engine::Scene* scene = engine::Scene::create();
    if (NetAddFriend* page = create()) {
        page->setFrindInfo(answer);
        scene->addChild(page);
    }
    return scene;
}

const Ans_S_HOME_CLIENT_RQUEST_FRIEND& NetAddFriend::storedFriendList() { return savedList(); }

// The smallest of the announced number and the five column lengths, so an index below it is valid
// in every column. With friendnum 10 but only 8 names, 8 rows are drawn.
int NetAddFriend::rowCount() {
    const Ans_S_HOME_CLIENT_RQUEST_FRIEND& list = savedList();
    return std::min({ServerNumbers::clampedTo<int>(list.friendnum()), list.friend_userid_size(), list.friend_imageid_size(),
                     list.friend_name_size(), list.friend_msgnum_size(), list.sex_size()});
}

bool NetAddFriend::init() {
    if (!Layer::init()) return false;
    setTouchEnabled(true);
    setKeypadEnabled(true);
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    addChild(engine::LayerColor::create(engine::Color4B(12, 87, 154, 255), window.width, window.height));
    NetPublic* header = NetPublic::create();
    // Failing here makes create delete the layer and return null.
    if (header == nullptr) return false;
    header->setHeadTile("我的好友");
    header->setDelegate(this);
    addChild(header, 5);
    engine::MenuItemSprite* add = Global::create("gameplayerinfo/jhy.png", nullptr, nullptr,
                                                 engine::menuCallback(this, &NetAddFriend::openSearch), kMenuItemGrow);
    // Priority -130 lets this button see a touch before the row buttons at -128.
    engine::Menu* menu = LobbyWidgets::addItemMenu(
        this, add, engine::Vec2(715, window.height - 42 - director->getVisibleOrigin().y), -130);
    menu->setTag(kAddMenuTag);
    menu->setZOrder(6);
    scheduleOnce(&NetAddFriend::hint, 0.5f);
    return true;
}

void NetAddFriend::hint(float) { MessageTip::sharedMessageTip()->setString(Util::a2u("点击右上角头像，可以添加好友")); }

// Expected once per page, after init, as scene does it: each call adds another scroll view. The
// answer is copied first because rowCount, and so the list height, reads the saved copy.
void NetAddFriend::setFrindInfo(const Ans_S_HOME_CLIENT_RQUEST_FRIEND& answer) {
    savedList() = answer;
    const engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    const float originY = director->getVisibleOrigin().y;
    // A short list still gets a container of window height less one row, so its rows start at the
    // top rather than at the bottom.
    const float listHeight = std::max(static_cast<float>(rowCount()) * kRowHeight, window.height - kRowHeight);
    container = engine::Layer::create();
    container->setContentSize(engine::Size(window.width, listHeight - originY));
    friendScroll = engine::ScrollView::create(engine::Size(window.width, window.height - 83 - originY), container);
    friendScroll->setDirection(engine::ScrollViewDirection::Vertical);
    friendScroll->setPosition(0, originY);
    addChild(friendScroll, 1);
    if (listHeight > window.height - kRowHeight) {
        container->setContentSize(engine::Size(window.width, container->getContentSize().height + 25));
    }
    friendScroll->setContentSize(container->getContentSize());
    // The container's origin is its lower edge, so the smallest offset shows the first rows. A
    // view 397 high over a container 600 high gives -203, which lines up both top edges.
    friendScroll->setContentOffset(friendScroll->minContainerOffset());
    updateTheFriendInfomation();
}

// Throws away all rows and draws them again from the saved list. Row positions are measured down
// from the container's height, so the container must have its final size before this runs.
void NetAddFriend::updateTheFriendInfomation() {
    if (container == nullptr) return;
    container->removeAllChildrenWithCleanup(true);
    const Ans_S_HOME_CLIENT_RQUEST_FRIEND& list = savedList();
    const engine::Director* director = engine::Director::getInstance();
    const float width = director->getWinSize().width;
    const float originX = director->getVisibleOrigin().x;
    const float height = container->getContentSize().height;
    for (int i = 0; i < rowCount(); ++i) {
        engine::Layer* row = engine::Layer::create();
        row->setContentSize(engine::Size(width, kRowHeight));
        // Row 0 has its lower edge one row height below the container's top, and later rows follow
        // downwards.
        row->setPosition(0, height - static_cast<float>(i + 1) * kRowHeight);
        if (engine::Sprite* frame = engine::Sprite::create("newzhujiemian/kuang.png")) {
            frame->setPosition(originX + 60, 39.5f);
            if (PersonImage* head = PersonImage::create()) {
                head->updateMyfriend(list.friend_imageid(i), static_cast<int>(list.sex(i)), static_cast<int>(list.friend_userid(i)));
                head->scaleTo(kHeadSize);
                head->setPosition(frame->getContentSize().width / 2, frame->getContentSize().height / 2);
                frame->addChild(head);
            }
            row->addChild(frame);
        }
        engine::LabelTTF* name = engine::LabelTTF::create(list.friend_name(i), kFont, 20);
        name->setAnchorPoint(engine::Vec2(0, 0));
        name->setPosition(originX + 100, 25);
        row->addChild(name);
        // A friend with waiting messages gets a mark right after the name, placed by the width of
        // the drawn label.
        if (list.friend_msgnum(i) != 0) {
            if (engine::Sprite* mark = engine::Sprite::create("newzhujiemian/new.png")) {
                mark->setAnchorPoint(engine::Vec2(0, 0.5f));
                mark->setPosition(originX + 100 + name->getContentSize().width, 25 + name->getContentSize().height / 2);
                row->addChild(mark);
            }
        }
        // The lambda keeps the row index, not the friend's id, so it fits the list only because
        // rows are rebuilt when the list changes; chooseFriend checks the range again.
        if (engine::MenuItemSprite* button = LobbyWidgets::textButton(
                "gameRunning/zb-01.png", "发消息", 20, [this, i](engine::Ref*) { chooseFriend(i); })) {
            button->setTag(i);
            LobbyWidgets::addItemMenu(row, button, engine::Vec2(650, 40), -128);
        }
        if (engine::Sprite* line = engine::Sprite::create("mainSub/sc_18.png")) {
            line->setPosition(width / 2, 0);
            line->setScaleX(17.5f);
            row->addChild(line);
        }
        // The index is also the tag by which touchEnded finds the row.
        container->addChild(row, 0, i);
    }
}

// --- Choosing a friend

// Every touch is claimed and also reaches what lies under the page (the list scrolls).
void NetAddFriend::registerWithTouchDispatcher() {
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, 0, false);
}

bool NetAddFriend::touchBegan(engine::Touch* touch, engine::Event*) {
    touchStart = touch->getLocationInView();
    return true;
}

void NetAddFriend::touchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 end = touch->getLocationInView();
    // View coordinates run down from the top, so the last height test ignores taps in the top
    // strip. Only vertical movement counts as a drag: from y 200 to 206 is 6, over the slack of 5,
    // while a sideways slip still chooses the row.
    if (std::fabs(end.y - touchStart.y) > kTapSlack || end.y <= kRowHeight || container == nullptr) return;
    // Converting into the container's space takes the scroll offset into account, and the rows'
    // bounding boxes are in that same space.
    const engine::Vec2 point = container->convertToNodeSpace(touch->getLocation());
    for (int i = 0; i < rowCount(); ++i) {
        engine::Node* row = container->getChildByTag(i);
        if (row && row->boundingBox().containsPoint(point)) {
            chooseFriend(i);
            return;
        }
    }
}

// Only remembers the friend and asks for the messages. The conversation opens when the
// FriendLeaveMsg answer arrives, which is why name, sex and image are copied here. An index out of
// range does nothing.
void NetAddFriend::chooseFriend(int row) {
    if (row < 0 || row >= rowCount()) return;
    const Ans_S_HOME_CLIENT_RQUEST_FRIEND& list = savedList();
    selectedId = static_cast<int>(list.friend_userid(row));
    selectedName = list.friend_name(row);
    selectedSex = static_cast<int>(list.sex(row));
    selectedImageId = list.friend_imageid(row);
    selectedIndex = row;
    Req_S_PDK_FRIEND_LEAVE_MSG request;
    request.set_my_userid(static_cast<std::uint32_t>(selfId()));
    request.set_friend_userid(static_cast<std::uint32_t>(selectedId));
    send(SubCmd::FriendLeaveMsg, request);
}

void NetAddFriend::openSearch(engine::Ref*) {
    // The tag check keeps repeated taps from stacking several search panels.
    if (getChildByTag(kSearchPanelTag)) return;
    if (AddFriendScene* panel = AddFriendScene::create()) addChild(panel, 6, kSearchPanelTag);
}

// --- Answers

void NetAddFriend::handleMessageLogin(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    switch (frame.m_type) {
    case SubCmd::AddFriend: {
        Ans_S_SERVER_ADD_FRIEND answer;
        if (!ReceivedMessage::parse(frame, answer, &Ans_S_SERVER_ADD_FRIEND::has_resultcode)) return;
        if (const char* refusal = addRefusal(answer.resultcode())) {
            if (Alert* alert = Alert::createMessage(refusal, -1, nullptr)) addChild(alert);
            return;
        }
        // Without an image id there is no friend to add, and the list stays as it was.
        if (answer.friend_imageid().empty()) return;
        Ans_S_HOME_CLIENT_RQUEST_FRIEND& list = savedList();
        // Rows past the shortest list are not drawn: the new friend goes after the drawn ones.
        const int rows = rowCount();
        // Cutting every column to the same length makes the additions below land at one index.
        // With 3 rows but 5 names, names 3 and 4 go and the new friend takes index 3 everywhere.
        // The count removed cannot be negative, since rows is the minimum of the lengths.
        list.mutable_friend_imageid()->DeleteSubrange(rows, list.friend_imageid_size() - rows);
        list.mutable_friend_name()->DeleteSubrange(rows, list.friend_name_size() - rows);
        list.mutable_friend_userid()->Truncate(rows);
        list.mutable_friend_msgnum()->Truncate(rows);
        list.mutable_sex()->Truncate(rows);
        list.add_friend_imageid(answer.friend_imageid());
        list.add_friend_msgnum(0);
        list.add_friend_name(answer.friend_name());
        list.add_friend_userid(answer.friend_userid());
        list.add_sex(answer.friend_sex());
        // rowCount also takes this number into its minimum, so without the update the new row
        // would not be drawn.
        list.set_friendnum(static_cast<std::uint32_t>(rows + 1));
        if (container) {
            // Room for one more row, made before the redraw because rows are placed from this
            // height. Offset zero then shows the container's lower end.
            container->setContentSize(engine::Size(container->getContentSize().width, container->getContentSize().height + kRowHeight));
            friendScroll->setContentSize(container->getContentSize());
            friendScroll->setContentOffset(engine::Vec2(0, 0));
        }
        updateTheFriendInfomation();
        std::uint32_t& task = ownLoginInfo().system_task_done[kFriendTaskSlot];
        // Moves the task only from 0 to 1; any other state is left alone.
        if (list.friendnum() > kFriendTaskCount && task == 0) task = 1;
        break;
    }
    case SubCmd::FriendLeaveMsg: {
        Ans_S_PDK_FRIEND_LEAVE_MSG answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        if (selectedId == MessageTable::kServiceId) ownLoginInfo().sys_msg_num = 0;
        // Guards against an answer with no friend chosen or an index the list no longer has.
        // Setting the count to 0 and redrawing removes the mark.
        if (selectedIndex >= 0 && selectedIndex < savedList().friend_msgnum_size()) {
            savedList().set_friend_msgnum(selectedIndex, 0);
            updateTheFriendInfomation();
        }
        for (int i = 0; i < answer.message_size(); ++i) {
            // The rows are filed under selectedId, the friend chosen last. Dates are matched by
            // position, and a message without one is stored with an empty date. Storing comes
            // before the conversation scene is created, so the table already holds these rows by
            // then.
            MessageTable::storeReceived(selectedId, answer.message(i), i < answer.date_size() ? answer.date(i) : "");
        }
        engine::Director::getInstance()->replaceScene(NetLeaveInfo::createScene(
            selectedId, selectedName, 0, selectedImageId, selectedSex, NetLeaveInfo::kBackToFriends));
        break;
    }
    // The answer to the request sent by onBackMenu; the page is left only now.
    case SubCmd::TaskCheck: {
        Ans_S_ZJH_CLIENT_TASK_CHECK answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        GlobalRadio::set_scene_flag(0);
        engine::Director::getInstance()->replaceScene(engine::TransitionMoveInL::create(0.5f, NetTask::scene(answer)));
        break;
    }
    default:
        MyLog("type=", "", frame.m_type);
        break;
    }
}

// With returnTarget 0 the lobby opens at once. Any other value sends a task request, and the page
// stays up until handleMessageLogin gets the answer.
void NetAddFriend::onBackMenu() {
    if (returnTarget == 0) {
        GlobalRadio::set_scene_flag(1);
        engine::Director::getInstance()->replaceScene(MainFaceNew::createScene());
        return;
    }
    Req_S_ZJH_CLIENT_TASK_CHECK request;
    request.set_user_id(static_cast<std::uint32_t>(selfId()));
    send(SubCmd::TaskCheck, request);
}

void NetAddFriend::onEnter() {
    Layer::onEnter();
    // Paired with the removal in onExit, so the page handles server answers only while it is on
    // stage.
    engine::NotificationCenter::getInstance()->addObserver(this, &NetAddFriend::handleMessageLogin,
                                                           TreatyAnalysis::kNotification);
}

void NetAddFriend::onExit() {
    // A page left within its first half second cancels the pending hint.
    unschedule(&NetAddFriend::hint);
    // Without this the notification centre could still call a page that has been destroyed.
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    Layer::onExit();
}
