/*
 * Builds a page of reward rows in init() and keeps it current from server frames while it is on
 * stage. A press on a row changes scene, opens a popup or sends a claim. The answer comes back
 * through handleMessageLogin(), which calls refresh() where the page shows a changed value and
 * showReward() for a gain. The coin shower started there reports its end to
 * coinDropAnimationCallBack(), which shows the text kept in rewardText. rowStates holds the states
 * of two daily tasks, read from the login record, and decides what a press on rows 1 and 2 does.
 * Children are found again by tag, so the tags must match between building and refreshing.
 */
#include "lobby/WinChargeAssist.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/ScrollView.h"
#include "engine/Sprite.h"
#include "fruit/FruitMachine.h"
#include "lobby/ActivityHandOver.h"
#include "lobby/GlobalRadio.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MainFaceNew.h"
#include "lobby/NetLogonTip.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "shop/NewShopScene.h"
#include "social/NetTask.h"
#include "ted.pb.h"
#include "widgets/Alert.h"
#include "widgets/CoinDropAnimation.h"
#include "widgets/PullDownBar.h"

#include <new>

namespace {

constexpr const char* kFont = "Arial";
constexpr const char* kButtonPicture = "gameRunning/game-l.png";
constexpr const char* kCloseButton = "gameOver/close.png";
constexpr int kRichRoom = 4;
constexpr int kShowerTag = 100;
constexpr int kShowerZOrder = 100;
constexpr int kRowsZOrder = 5;
constexpr int kRowMenuPriority = -135;
constexpr int kMenuPriority = -136;
constexpr int kLoginTipsZOrder = 7;

// Passes the text through Util::a2u, so callers hand over the plain literal and must not convert
// it first. The result can be null, which each caller checks.
engine::LabelTTF* label(const std::string& gbk, float size) { return engine::LabelTTF::create(Util::a2u(gbk), kFont, size); }

// 0, 1 and 2 as they stand; anything else is 0.
int rowState(std::uint32_t state) { return state <= 2 ? static_cast<int>(state) : 0; }

// A picture button with a centred caption, pressed look the picture at 1.1.
engine::MenuItemSprite* captionButton(const std::string& gbk, float size, engine::MenuCallback action) {
    // Two sprites of the same picture are needed, because a node has one parent and the pressed
    // scale must not touch the normal look.
    engine::Sprite* normal = engine::Sprite::create(kButtonPicture);
    engine::Sprite* pressed = engine::Sprite::create(kButtonPicture);
    if (normal == nullptr || pressed == nullptr) return nullptr;
    pressed->setScale(1.1f);
    auto* item = engine::MenuItemSprite::create(normal, pressed, std::move(action));
    const engine::Size box = item->getContentSize();
    // The caption is a child of the item, not of either picture, so one label serves both looks.
    if (engine::LabelTTF* caption = label(gbk, size)) {
        caption->setPosition(engine::Vec2(box.width / 2, box.height / 2));
        item->addChild(caption, 1);
    }
    return item;
}

// In row coordinates, and shared by the button and the done label, so the label lands where the
// button was. With a visible origin x of 40 the result is (585, 38).
engine::Vec2 rowButtonPosition() {
    return engine::Vec2(625 - engine::Director::getInstance()->getVisibleOrigin().x, 38);
}

void addDoneLabel(engine::Node* row) {
    if (engine::LabelTTF* done = label("已完成", 25)) {
        done->setPosition(rowButtonPosition());
        row->addChild(done);
    }
}

}  // namespace

// The page is autoreleased, so the caller must give it a parent or retain it. A failed allocation
// and a failed init() share the same exit.
WinChargeAssist* WinChargeAssist::create() {
    auto* layer = new (std::nothrow) WinChargeAssist();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

// The scene comes back even when the page could not be created; it is then empty. Both tags are
// what updatewinui() searches for.
engine::Scene* WinChargeAssist::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->setTag(kSceneTag);
    if (WinChargeAssist* layer = create()) scene->addChild(layer, 0, kTag);
    return scene;
}

// Finds the page through the running scene, so callers need no pointer to it. The scene's tag is
// tested first because child tags are only unique within one parent, and the cast gives null for a
// missing child or one of another type.
void WinChargeAssist::updatewinui() {
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (running == nullptr || running->getTag() != kSceneTag) return;
    if (auto* page = dynamic_cast<WinChargeAssist*>(running->getChildByTag(kTag))) page->refresh();
}

bool WinChargeAssist::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    const _LOGININ_INFO& info = ownLoginInfo();
    // Row 1 follows slot 0 and row 2 follows slot 11; refresh() reads the same two slots. This
    // must come before the rows are built, since buildRow() picks the button from the state. Rows
    // 3 to 7 keep their initial 0 and so get the "go" button.
    rowStates[0] = rowState(info.day_task_done[0]);
    rowStates[1] = rowState(info.day_task_done[11]);

    engine::Director* director = engine::Director::getInstance();
    const engine::Size win = director->getWinSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    const engine::Vec2 centre(win.width / 2, win.height / 2);
    // Pictures are optional here and below: one that fails to load leaves out its own piece, and
    // the page still opens.
    if (engine::Sprite* fill = engine::Sprite::create("newshop/fill.png")) {
        fill->setPosition(centre);
        fill->setScaleX(80);
        fill->setScaleY(48);
        addChild(fill, 1);
    }
    if (engine::Sprite* bar = engine::Sprite::create("mainSub/bsc_01.png")) {
        bar->setAnchorPoint(engine::Vec2(0, 1));
        bar->setPosition(engine::Vec2(origin.x, origin.y + visible.height));
        addChild(bar, 1);
    }
    if (engine::LabelTTF* title = label("赢话费助手", 30)) {
        title->setPosition(engine::Vec2(centre.x, 440 - origin.y));
        addChild(title, 1);
    }

    // The menu sits at the page's origin, so item positions are page coordinates. It collects the
    // back button here and the exchange button further down, and is added to the page at the end.
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::Vec2());
    menu->setTouchPriority(kMenuPriority);
    if (engine::Sprite* picture = engine::Sprite::create("mainSub/bsc_26.png")) {
        auto* back = engine::MenuItemSprite::create(picture, engine::Sprite::create("mainSub/bsc_26.png"),
                                                    engine::menuCallback(this, &WinChargeAssist::backButton));
        const engine::Size size = back->getContentSize();
        // Half the size is added to place the lower left corner at a fixed spot. A 60 by 40
        // picture with a zero origin gets its centre at (43, 442).
        back->setPosition(engine::Vec2(size.width / 2 + 13 + origin.x, size.height / 2 + 422 - origin.y));
        menu->addChild(back, 0, 1);
    }

    if (engine::Sprite* icon = engine::Sprite::create("shopping/gift_6.png")) {
        icon->setPosition(engine::Vec2(655 - origin.x, 442 - origin.y));
        icon->setScale(0.6f);
        addChild(icon, kRowsZOrder, 2);
        if (engine::LabelTTF* count = label(std::to_string(ownLoginInfo().charge_num), 20)) {
            // Anchored at its left edge, so a longer number grows to the right, away from the
            // icon. refresh() finds this label by its tag and replaces the text.
            count->setAnchorPoint(engine::Vec2(0, 0.5f));
            count->setPosition(engine::Vec2(icon->getPosition().x + icon->getContentSize().width / 2 + 4, icon->getPosition().y));
            addChild(count, kRowsZOrder, kCountLabelTag);
        }
    }
    if (engine::Sprite* frame = engine::Sprite::create("chargeAssist/bj.png")) {
        frame->setPosition(centre);
        addChild(frame, kRowsZOrder, 0);
    }

    struct Row {
        const char* title;
        std::string description;
    };
    // The order is binding: entry n - 1 becomes row n with tag 100 + n, and rowButton() chooses
    // its action by that number. A new or moved entry needs kRows and that switch changed with it.
    // The amounts are clamped to int because %d reads an int. They are fixed when the page is
    // built; refresh() doesn't rewrite them.
    const Row rows[kRows] = {
        {"武松打虎", LobbyWidgets::format("每日首次玩水果机，奖励话费券%d个，金币%d", ServerNumbers::clampedTo<int>(info.day_task_coupon[0]),
                                          ServerNumbers::clampedTo<int>(info.day_task_coin[0]))},
        {"我是土豪", LobbyWidgets::format("每日在土豪场首次对局，奖励话费券%d个", ServerNumbers::clampedTo<int>(info.day_task_coupon[11]))},
        {"每日登陆", LobbyWidgets::format("每天登陆游戏，奖励话费券%d个", ServerNumbers::clampedTo<int>(info.day_login_charge))},
        {"成为VIP", "购买VIP可以获得大量的话费券，以及其他奖励"},
        {"送话费1", "每日在中级场玩10局以上，赢取话费奖励（限时）"},
        {"送话费2", "每日在高级场玩10局，赢取3倍话费奖励（限时）"},
        {"送话费3", "每日在土豪场玩10局，赢取6倍话费奖励（限时）"},
    };
    // The pointer stays usable because the list becomes a child of this page below. It may be
    // null, which refresh() checks.
    rowList = PullDownBar::initObject();
    if (rowList) {
        for (int n = 1; n <= kRows; ++n) {
            // A row that can't be built is skipped, while the others keep their own numbers and
            // tags.
            if (engine::Node* row = buildRow(rows[n - 1].title, rows[n - 1].description, n, rowStates[n - 1])) {
                rowList->addListItem(row);
            }
        }
        rowList->createWithSprite(engine::Sprite::create("chargeAssist/sliderTrack.png"),
                                  engine::Sprite::create("chargeAssist/sliderThumb.png"), 731, 70);
        rowList->setPosition(engine::Vec2(413, 240));
        rowList->setMinimumValue(0);
        rowList->setMaximumValue(1);
        addChild(rowList, kRowsZOrder, kListTag);
    }

    if (engine::Sprite* tip = engine::Sprite::create("chargeAssist/explan_tip.png")) {
        tip->setPosition(engine::Vec2(340, 56));
        addChild(tip, kRowsZOrder, 4);
        if (engine::MenuItemSprite* exchange =
                captionButton("去兑换", 24, engine::menuCallback(this, &WinChargeAssist::exchangeButton))) {
            // Puts the button's left edge on the tip's right edge. With a tip 400 wide and a
            // button 120 wide, x is 340 + 200 + 60 = 600. Without the tip picture there is no
            // exchange button, as its place depends on the tip's width.
            exchange->setPosition(engine::Vec2(340 + tip->getContentSize().width / 2 + exchange->getContentSize().width / 2, 61));
            menu->addChild(exchange, 0, kExchangeTag);
        }
    }
    addChild(menu, kRowsZOrder, kMenuTag);
    return true;
}

// Returns null only when the background picture is missing. The tags set here form the path that
// refresh() walks from the list's container: row 100 + n, then kRowMenuTag, then kRowButtonTag.
engine::Node* WinChargeAssist::buildRow(const std::string& title, const std::string& description, int row, int state) {
    engine::Sprite* back = engine::Sprite::create("chargeAssist/itemback.png");
    if (back == nullptr) return nullptr;
    back->setAnchorPoint(engine::Vec2(0, 0));  // the list places a row by its lower left corner
    back->setTag(100 + row);
    if (engine::LabelTTF* name = label(title, 25)) {
        name->setPosition(engine::Vec2(60, 35));
        back->addChild(name, 0, 101);
    }
    if (engine::LabelTTF* text = label(description, 20)) {
        text->setPosition(engine::Vec2(350, 32));
        back->addChild(text, 0, 102);
    }
    if (state == 2) {
        addDoneLabel(back);
    } else if (state == 0 || state == 1) {
        if (engine::MenuItemSprite* button = captionButton(state == 0 ? "前往" : "领奖", 25,
                                                           engine::menuCallback(this, &WinChargeAssist::rowButton))) {
            // The button goes into a menu and the menu into the row. rowButton() relies on exactly
            // this nesting to climb from the pressed button to its row.
            engine::Menu* menu = LobbyWidgets::addItemMenu(back, button, rowButtonPosition(), kRowMenuPriority);
            button->setTag(kRowButtonTag);
            if (menu) menu->setTag(kRowMenuTag);
        }
    }
    return back;
}

// Pairs with onExit(): the page receives frames only between the two.
void WinChargeAssist::onEnter() {
    Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, &WinChargeAssist::handleMessageLogin,
                                                           TreatyAnalysis::kNotification);
}

void WinChargeAssist::onExit() {
    // Without this the notification centre would go on delivering frames to a page that has left
    // the stage and may already be destroyed.
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    Layer::onExit();
}

void WinChargeAssist::keyBackClicked() { backButton(nullptr); }

// The first press closes an open login-tips popup, and only a press without one leaves for the
// main screen. The sender isn't used, which is why keyBackClicked() can pass null.
void WinChargeAssist::backButton(engine::Ref*) {
    if (getChildByTag(kLoginTipsTag)) {
        removeChildByTag(kLoginTipsTag);
        return;
    }
    GlobalRadio::set_scene_flag(1);
    engine::Director::getInstance()->replaceScene(MainFaceNew::createScene());
}

// The handler is shared by the seven rows and recovers the row number from the button's
// grandparent: tag 102 gives row 2.
void WinChargeAssist::rowButton(engine::Ref* sender) {
    engine::Node* menu = static_cast<engine::Node*>(sender)->getParent();
    engine::Node* row = menu ? menu->getParent() : nullptr;
    if (row == nullptr) return;
    const int n = row->getTag() - 100;
    engine::Director* director = engine::Director::getInstance();
    switch (n) {
    case 1:
        // State 0 goes to the game and state 1 sends the claim; state 2 does nothing. Sending
        // leaves rowStates as it is, since the new state arrives later and is read by refresh().
        if (rowStates[0] == 0) director->replaceScene(FruitMachine::scene());
        else if (rowStates[0] == 1) NetTask::SendTaskMessage(kFruitTaskId);
        break;
    case 2:
        if (rowStates[1] == 0) enterRichRoom();
        else if (rowStates[1] == 1) NetTask::SendTaskMessage(kRichTaskId);
        break;
    case 3:
        if (NetLogonTip* tips = NetLogonTip::create()) {
            // The tag given to the popup does more than find it for closing: handleMessageLogin()
            // accepts the login-day and VIP answers only while a child with this tag exists.
            tips->SetType(NetLogonTip::FreeReward);
            addChild(tips, kLoginTipsZOrder, kLoginTipsTag);
        }
        break;
    case 4:
        NewShopScene::setEntryType(7);
        director->replaceScene(NewShopScene::scene());
        break;
    case 5:
    case 6:
    case 7:
        openActivity(false);
        break;
    default:
        break;
    }
}

void WinChargeAssist::enterRichRoom() {
    const _LOGININ_INFO& info = ownLoginInfo();
    // The balance must exceed the limit: 500000 coins still bring up the alert, 500001 enter the
    // room.
    if (info.coin <= kRichRoomCoins) {
        Alert* alert = Alert::create();
        if (alert == nullptr) return;
        alert->setContent("您没有50W金币，无法进入土豪场！");
        alert->setSureTile("确定");
        alert->setCloseItemPath(kCloseButton, kCloseButton);
        // The page's alert callbacks are empty, so this alert only informs and its buttons trigger
        // nothing here.
        alert->alertDelegate = this;
        alert->setTag(kRichRoomAlertTag);
        alert->bulidTheAlert();
        // The alert is added to the running scene and not to the page, so it isn't among the
        // children that getChildByTag() searches here.
        if (engine::Scene* running = engine::Director::getInstance()->getRunningScene()) {
            running->addChild(alert, Alert::kZOrder);
        }
        return;
    }
    MainFaceNew::enterRoom(kRichRoom);
}

void WinChargeAssist::exchangeButton(engine::Ref*) { openActivity(true); }

// One flag guards both the exchange button and rows 5 to 7. A second press 0.4 seconds after the
// first is dropped and doesn't extend the wait; the timer clears the flag one second after the
// accepted press.
void WinChargeAssist::openActivity(bool exchange) {
    if (activityOpening) return;
    activityOpening = true;
    if (exchange) ActivityHandOver::openExchangePage();
    else ActivityHandOver::openActivityPage();
    scheduleOnce(&WinChargeAssist::ActivitysOnTimerCallback, 1.0f);
}

void WinChargeAssist::ActivitysOnTimerCallback(float) { activityOpening = false; }

// Brings the voucher count and both task states up to the login record, then swaps the button of a
// finished task for the done label. Calling it repeatedly is harmless.
void WinChargeAssist::refresh() {
    const _LOGININ_INFO& info = ownLoginInfo();
    if (auto* count = dynamic_cast<engine::LabelTTF*>(getChildByTag(kCountLabelTag))) {
        count->setString(std::to_string(info.charge_num));
    }
    rowStates[0] = rowState(info.day_task_done[0]);
    rowStates[1] = rowState(info.day_task_done[11]);
    // Without a list or its scroll view there are no rows to change, but the count and rowStates
    // are already updated by then.
    engine::Node* container = rowList && rowList->getScrollView() ? rowList->getScrollView()->getContainer() : nullptr;
    if (container == nullptr) return;
    // Only rows 1 and 2 have a state in the record; the others never turn to done here.
    for (int n = 1; n <= 2; ++n) {
        if (rowStates[n - 1] != 2) continue;
        engine::Node* row = container->getChildByTag(100 + n);
        engine::Node* menu = row ? row->getChildByTag(kRowMenuTag) : nullptr;
        // A missing button means the row was already switched or built as done. Skipping it keeps
        // a second done label from being stacked on the first.
        if (menu == nullptr || menu->getChildByTag(kRowButtonTag) == nullptr) continue;
        menu->removeChildByTag(kRowButtonTag);
        addDoneLabel(row);
    }
}

// The text is stored rather than shown, because the alert appears only when the shower calls back.
void WinChargeAssist::showReward(const std::string& text, int showerTag) {
    rewardText = text;
    if (CoinDropAnimation* shower = CoinDropAnimation::create()) {
        shower->animationDelegate = this;
        addChild(shower, kShowerZOrder, showerTag);
    }
}

void WinChargeAssist::coinDropAnimationCallBack(int) {
    if (Alert* alert = Alert::createMessage(rewardText, -1, nullptr)) addChild(alert, Alert::kZOrder);
    // An open login-tips popup is rebuilt after the reward so that it can show the new state; with
    // no popup the cast gives null and only the alert appears.
    if (auto* tips = dynamic_cast<NetLogonTip*>(getChildByTag(kLoginTipsTag))) tips->buildfreeReward();
}

void WinChargeAssist::handleMessageLogin(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    // A reference into the stored record: the assignments below change the shared data, not a
    // copy.
    _LOGININ_INFO& info = ownLoginInfo();
    auto alert = [this](const char* text) {
        if (Alert* message = Alert::createMessage(text, -1, nullptr)) addChild(message, Alert::kZOrder);
    };
    switch (frame.m_type) {
    case SubCmd::TaskGet: {
        Ans_S_PDK_CLIENT_TASK_GET answer;
        if (!ReceivedMessage::parse(frame, answer, &Ans_S_PDK_CLIENT_TASK_GET::has_task_result,
                                    &Ans_S_PDK_CLIENT_TASK_GET::has_task_id)) {
            return;
        }
        std::string text;
        // applyClaim() gets text to fill in, and a result other than Granted shows it as it
        // stands. An Ignored answer leaves the page untouched. refresh() runs before the split, so
        // a refused claim also updates the rows.
        const NetTask::ClaimResult result = NetTask::applyClaim(answer, text);
        if (result == NetTask::ClaimResult::Ignored) return;
        refresh();
        if (result != NetTask::ClaimResult::Granted) {
            alert(text.c_str());
            return;
        }
        text = LobbyWidgets::format("恭喜您！获得了%d金币", ServerNumbers::clampedTo<int>(answer.coin()));
        // The voucher part is added only when there is one: 1000 coins and 5 vouchers read
        // "恭喜您！获得了1000金币,5个话费券", while 0 vouchers end the text after the coins.
        if (answer.cp() != 0) text += LobbyWidgets::format(",%d个话费券", ServerNumbers::clampedTo<int>(answer.cp()));
        showReward(text, kShowerTag);
        break;
    }
    case SubCmd::ActivityBack: {
        Ans_EXCHANGE_ACTIVITY_BACK answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        // These figures are new totals and replace the stored ones, unlike the reward answers
        // below, whose amounts are added.
        info.charge_num = ServerNumbers::clampedTo<std::uint32_t>(answer.chargenum());
        info.coin = ServerNumbers::clampedTo<std::int32_t>(answer.coinnum());
        info.noad_num = answer.cheat_days();
        info.ingot = ServerNumbers::clampedTo<std::int32_t>(answer.ingot());
        info.goods6 = ServerNumbers::clampedTo<std::int32_t>(answer.loadspeaker());
        // The horn count is held in two places; it is copied after goods6 is set so that both
        // agree.
        NetDataManagement::shareDateMange()->hornCount = info.goods6;
        refresh();
        break;
    }
    case SubCmd::ContinueLoginDay: {
        if (getChildByTag(kLoginTipsTag) == nullptr) return;
        Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY answer;
        if (!ReceivedMessage::parse(frame, answer, &Ans_S_LOGIN_CLIENT_CONTINUE_LOGIN_DAY::has_resetprotect_result)) return;
        // Tested before the amount, so an answer with result 1 and no coins is reported as already
        // claimed and not as an error.
        if (answer.resetprotect_result() == 1) {
            alert("奖励已领取");
        } else if (answer.coin_number() == 0) {
            alert("领取出错");
        } else {
            info.day_task_login = 1;
            // The answer carries the gain, not the balance. With 200 coins stored and 50 received,
            // the record ends at 250.
            info.coin = ServerNumbers::saturatingAdd(info.coin, answer.coin_number());
            info.charge_num = ServerNumbers::saturatingAdd(info.charge_num, answer.charge_number());
            showReward(LobbyWidgets::format("恭喜您获得了%d金币，%d个话费券", ServerNumbers::clampedTo<int>(answer.coin_number()),
                                            ServerNumbers::clampedTo<int>(answer.charge_number())),
                       kShowerTag);
            refresh();
        }
        break;
    }
    case SubCmd::DayVipGet: {
        if (getChildByTag(kLoginTipsTag) == nullptr) return;
        Ans_S_DAY_VIPGET answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        if (answer.coin() == 0) {
            alert("领取出错");
            break;
        }
        // Only coins are gained here, and the page shows no coin balance, so no refresh() is
        // needed.
        info.coin = ServerNumbers::saturatingAdd(info.coin, answer.coin());
        info.vip_get_coin = true;
        showReward(LobbyWidgets::format("恭喜您获得了%d金币", ServerNumbers::clampedTo<int>(answer.coin())), kShowerTag);
        break;
    }
    default:
        break;
    }
}
