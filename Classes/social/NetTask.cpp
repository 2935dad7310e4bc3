/*
 * Shows the daily and system tasks in one table whose content depends on the current tab, and
 * turns a row's button into a claim or into the page where the task can be done. The task states
 * come from a kept server answer, which scene() must store before the layer is created; the
 * rewards come from the login info. Claims and some pages work in two steps: a button sends a
 * request, and handleMessageLogin acts when the answer arrives. A granted claim changes both the
 * kept answer and the login info, after which the table is reloaded.
 */
#include "social/NetTask.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Transition.h"
#include "fruit/FruitMachine.h"
#include "lobby/ActivityHandOver.h"
#include "lobby/GlobalRadio.h"
#include "lobby/LobbyWidgets.h"
#include "lobby/MainFaceNew.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "shop/ChargeFirst.h"
#include "shop/NewShopScene.h"
#include "shop/ShoppingFeelogic.h"
#include "social/NetAddFriend.h"
#include "social/NetInfomation.h"
#include "tournament/PlaygroundLayer.h"
#include "widgets/Alert.h"
#include "widgets/CoinDropAnimation.h"
#include "widgets/NetPublic.h"
#include "ted.pb.h"

#include <cstdio>
#include <new>

namespace {

// Serves both as the index into min_inroom_coin and as the room passed to enterRoom, so the two
// must keep the same numbering.
constexpr int kRichRoom = 4;
constexpr float kRowWidth = 800;
constexpr float kRowHeight = 80;
constexpr int kTextBytes = 200;

Ans_S_ZJH_CLIENT_TASK_CHECK& keptTaskCheck() {
    static Ans_S_ZJH_CLIENT_TASK_CHECK answer;
    return answer;
}

// Returns -1 for an index the answer does not cover. tableCellAtIndex then draws the row without a
// button, and rowButton does nothing.
int stateOf(const google::protobuf::RepeatedField<std::uint32_t>& states, int index) {
    return index >= 0 && index < states.size() ? static_cast<int>(states.Get(index)) : -1;
}

// The result is cut to 199 bytes plus the closing zero when it is longer. The values must match
// the format's placeholders in number, order and type, as snprintf cannot check them.
template <class... Values>
std::string formatted(const char* gbkFormat, Values... values) {
    char text[kTextBytes];
    std::snprintf(text, sizeof text, gbkFormat, values...);
    return text;
}

struct TaskText {
    const char* coins;     // without vouchers: (C)
    const char* vouchers;  // with vouchers: (C, V)
};

// Indexed by table row. The two null rows must be handled before rewardTextOf is reached, because
// snprintf needs a real format.
constexpr TaskText kDailyTexts[NetTask::kDailyTasks] = {
    {"武松打虎（每日参加老虎机游戏，奖励金币%d）", "武松打虎（每日参加老虎机游戏，奖励金币%d，话费券%d个\n）"},
    {"华山论剑（每日参加比赛场对局5局及以上，奖励金币%d）", "华山论剑（每日参加比赛场对局5局及以上，奖励金币%d，话费券%d个）"},
    {nullptr, nullptr},  // the VIP row has its own form
    {"购物体验（每日在商城购物一次赠送%d金币）", "购物体验（每日在商城购物一次赠送%d金币,话费券%d个）"},
    {"初入江湖（每日对局3局，奖励金币%d）", "初入江湖（每日对局3局，奖励金币%d,话费券%d个）"},
    {"初出茅庐（每日对局8局，奖励金币%d）", "初出茅庐（每日对局8局，奖励金币%d，话费券%d个）"},
    {"江湖风云（每日对局15局，奖励金币%d）", "江湖风云（每日对局15局，奖励金币%d，话费券%d个）"},
    {"小有所成（每日对局24局，奖励金币%d）", "小有所成（每日对局24局，奖励金币%d，话费券%d个）"},
    {"凌云壮志（每日对局50局，奖励金币%d）", "凌云壮志（每日对局50局，奖励金币%d，话费券%d个）"},
    {"大显身手（每日对局100局，奖励金币%d）", "大显身手（每日对局100局，奖励金币%d，话费券%d个）"},
    {"威风八面（每日对局300局，奖励金币%d)", "威风八面（每日对局300局，奖励金币%d，话费券%d个)"},
    {nullptr, nullptr},  // the rich-room row shows vouchers only
    {"好运连连（每日对局连胜3局，奖励金币%d）", "好运连连（每日对局连胜3局，奖励金币%d，话费券%d个）"},
    {"霉运频频（每日对局连输5局，奖励金币%d）", "霉运频频（每日对局连输5局，奖励金币%d，话费券%d个）"},
};

constexpr TaskText kSystemTexts[NetTask::kSystemTasks] = {
    {"展示个性（完成设置头像，奖励金币%d）", "展示个性（完成设置头像，奖励金币%d，话费券%d个）"},
    {"完成资料（奖励金币%d）", "完成资料（奖励金币%d,话费券%d个）"},
    {"谁与争锋（首次参与比赛，奖励金币%d）", "谁与争锋（首次参与比赛，奖励金币%d，话费券%d个）"},
    {"土豪来袭（首次土豪场玩1局，奖励金币%d）", "土豪来袭（首次土豪场玩1局，奖励金币%d，话费券%d个）"},
    {"挑战自我（老虎机游戏10局以上，奖励金币%d）", "挑战自我（老虎机游戏10局以上，奖励金币%d，话费券%d个）"},
    {"首次兑换（首次兑换话费，奖励金币%d）", "首次兑换（首次兑换话费，奖励金币%d，话费券%d个）"},
    {"呼朋唤友（好友10个以上，奖励金币%d）", "呼朋唤友（好友10个以上，奖励金币%d，话费券%d个）"},
};

// Zero vouchers select the form that mentions coins alone: 500 and 0 fill one number, while 500
// and 2 fill both.
std::string rewardTextOf(const TaskText& text, int coins, int vouchers) {
    return vouchers <= 0 ? formatted(text.coins, coins) : formatted(text.vouchers, coins, vouchers);
}

void addAlert(engine::Node* parent, const std::string& text) {
    if (Alert* alert = Alert::createMessage(text, -1, nullptr)) parent->addChild(alert, Alert::kZOrder);
}

}  // namespace

NetTask* NetTask::create() {
    auto* layer = new (std::nothrow) NetTask();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* NetTask::scene(const Ans_S_ZJH_CLIENT_TASK_CHECK& answer) {
    keptTaskCheck() = answer;
    engine::Scene* scene = engine::Scene::create();
    if (NetTask* layer = create()) scene->addChild(layer);
    return scene;
}

const Ans_S_ZJH_CLIENT_TASK_CHECK& NetTask::storedAnswer() { return keptTaskCheck(); }

// Only the upper bound is tested here; a negative index passes on to stateOf, which answers -1 for
// it.
int NetTask::dayState(int index) {
    return index < kDailyTasks ? stateOf(keptTaskCheck().day_task_done(), index) : -1;
}

int NetTask::systemState(int index) {
    return index < kSystemTasks ? stateOf(keptTaskCheck().system_task_done(), index) : -1;
}

// Rows 11 and 2 return early because their entries in kDailyTexts are null: the first names
// vouchers only, the second lists nine coin rewards, one for each VIP level. The other rows go
// through the table. An index out of range gives an empty text.
std::string NetTask::getDaytaskMarkword(int index) {
    if (index < 0 || index >= kDailyTasks) return {};
    const _LOGININ_INFO& info = ownLoginInfo();
    const int coins = ServerNumbers::clampedTo<int>(info.day_task_coin[index]);
    const int vouchers = ServerNumbers::clampedTo<int>(info.day_task_coupon[index]);
    if (index == 11) return formatted("我是土豪（每日土豪场对局1局以上，话费券%d个）", vouchers);
    if (index == 2) {
        int vip[9];
        for (int level = 0; level < 9; ++level) vip[level] = ServerNumbers::clampedTo<int>(info.vip_task_coin[level]);
        if (vouchers <= 0) {
            return formatted("VIP(  VIP 1-9级,每日对战10局,分别奖励金币%d，%d，\n%d，%d，%d，%d，%d，%d，%d）", vip[0], vip[1],
                             vip[2], vip[3], vip[4], vip[5], vip[6], vip[7], vip[8]);
        }
        return formatted("VIP(  VIP 1-9级,每日对战10局,分别奖励金币%d，%d，\n%d，%d，%d，%d，%d，%d，%d,话费券%d个）", vip[0],
                         vip[1], vip[2], vip[3], vip[4], vip[5], vip[6], vip[7], vip[8], vouchers);
    }
    return rewardTextOf(kDailyTexts[index], coins, vouchers);
}

std::string NetTask::getSystemtaskMarkword(int index) {
    if (index < 0 || index >= kSystemTasks) return {};
    const _LOGININ_INFO& info = ownLoginInfo();
    return rewardTextOf(kSystemTexts[index], ServerNumbers::clampedTo<int>(info.system_task_coin[index]),
                        ServerNumbers::clampedTo<int>(info.system_task_coupon[index]));
}

// Applies a claim answer to the stored data without touching the screen; the caller uses the
// result to choose between reload, alert and coin shower. The checks run from refusal to success,
// so the balances change only when each earlier case has been ruled out. On Ignored the text is
// left as it was.
NetTask::ClaimResult NetTask::applyClaim(const Ans_S_PDK_CLIENT_TASK_GET& answer, std::string& text) {
    const int id = static_cast<int>(answer.task_id());
    if (id < 1 || id > kLastTaskId) {
        MyLog("task", "claim answer for an unknown task", id);
        return ClaimResult::Ignored;
    }
    if (answer.task_result() == 1) {
        text = "领取失败";
        return ClaimResult::Failed;
    }
    const bool daily = id >= kFirstDailyTaskId;
    // Reverses the numbering used by rowButton: system row 2 is sent as id 3 and comes back here
    // as index 2, while daily ids count from kFirstDailyTaskId.
    const int index = daily ? id - kFirstDailyTaskId : id - 1;
    // State 2 is written to both copies, since the buttons read the kept answer and the login info
    // holds its own array. The kept list can be shorter than the row number, and Set must not be
    // called beyond its size.
    auto markClaimed = [&] {
        auto* kept = daily ? keptTaskCheck().mutable_day_task_done() : keptTaskCheck().mutable_system_task_done();
        if (index < kept->size()) kept->Set(index, 2);
        (daily ? ownLoginInfo().day_task_done : ownLoginInfo().system_task_done)[index] = 2;
    };
    if (answer.task_result() == 104) {
        text = "已领取";
        // The task is marked although nothing is paid, so that a row still offering the reward
        // changes to the claimed button on reload.
        markClaimed();
        return ClaimResult::AlreadyClaimed;
    }
    const int coins = ServerNumbers::clampedTo<int>(answer.coin());
    const int vouchers = ServerNumbers::clampedTo<int>(answer.cp());
    // An answer that grants nothing counts as faulty and leaves the task unmarked, so its button
    // stays as it was.
    if (coins == 0 && vouchers == 0) {
        text = "领取出错";
        return ClaimResult::Faulty;
    }
    if (vouchers == 0) {
        text = formatted("恭喜您！获得了%d金币", coins);
    } else if (coins == 0) {
        text = formatted("恭喜您！获得了%d话费券", vouchers);
    } else {
        text = formatted("恭喜您！获得了%d金币,%d个话费券", coins, vouchers);
    }
    markClaimed();
    ownLoginInfo().coin = ServerNumbers::saturatingAdd(ownLoginInfo().coin, answer.coin());
    ownLoginInfo().charge_num = ServerNumbers::saturatingAdd(ownLoginInfo().charge_num, answer.cp());
    return ClaimResult::Granted;
}

// Only sends the request. The state and the balances stay unchanged until the TaskGet answer
// reaches applyClaim.
void NetTask::SendTaskMessage(int taskId) {
    Req_S_PDK_CLIENT_TASK_GET request;
    request.set_user_id(ownLoginInfo().user_id);
    request.set_task_id(static_cast<E_QZ_TASK>(taskId));
    BSDSocketTest::sendMsg(SubCmd::TaskGet, CommandTable::requestMain(SubCmd::TaskGet), &request);
}

bool NetTask::init() {
    if (!Layer::init()) return false;
    activityOpening = false;
    // The texts are made once, before the table exists, because reloadData below can already ask
    // for cells that read them. Reward values changed later in the login info do not alter them.
    for (int i = 0; i < kDailyTasks; ++i) dayTaskTexts[i] = getDaytaskMarkword(i);
    for (int i = 0; i < kSystemTasks; ++i) systemTaskTexts[i] = getSystemtaskMarkword(i);
    setKeypadEnabled(true);

    engine::Director* director = engine::Director::getInstance();
    const engine::Size window = director->getWinSize();
    const engine::Vec2 origin = director->getVisibleOrigin();
    addChild(engine::LayerColor::create(engine::Color4B(12, 87, 154, 255), window.width, window.height));

    NetPublic* header = NetPublic::create();
    // Returning false makes create() delete the half-built layer and return null.
    if (header == nullptr) return false;
    header->setDelegate(this);
    for (engine::Array* titles : {header->headTitles.get(), header->headSelectedTitles.get()}) {
        titles->addObject(engine::String::create("每日任务"));
        titles->addObject(engine::String::create("系统任务"));
    }
    header->SetHeadTableSprite(0, "rankAndTask/hbg.png", "rankAndTask/nbg.png", engine::Vec2(620 - origin.x, 42),
                               engine::Size(300, 83));
    addChild(header, 5, kHeaderTag);

    currentTab = 0;
    taskTableView = engine::TableView::create(this, engine::Size(window.width, window.height - 83 - origin.y));
    taskTableView->setTableDelegate(this);
    taskTableView->setVerticalFillOrder(engine::TableViewFillOrder::TopDown);
    taskTableView->setPosition(0, origin.y);
    addChild(taskTableView, 1, kTableTag);
    // Comes last because the table asks this object for its row count and cells, which depend on
    // currentTab and the prepared texts.
    taskTableView->reloadData();
    return true;
}

// Frames are observed only between onEnter and onExit. The two calls must stay paired, or the
// notification centre would keep calling a layer that has left the stage.
void NetTask::onEnter() {
    Layer::onEnter();
    engine::NotificationCenter::getInstance()->addObserver(this, &NetTask::handleMessageLogin, TreatyAnalysis::kNotification);
}

void NetTask::onExit() {
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    Layer::onExit();
}

void NetTask::keyBackClicked() { onBackMenu(); }

void NetTask::onBackMenu() {
    GlobalRadio::set_scene_flag(1);
    engine::Director::getInstance()->replaceScene(MainFaceNew::createScene());
}

// The tab is set before the reload, as the row count, texts and states all follow currentTab. An
// unknown index changes nothing.
void NetTask::choseHeadMenu(int index) {
    if (index != 0 && index != 1) return;
    currentTab = index;
    reload();
}

void NetTask::reload() {
    if (taskTableView) taskTableView->reloadData();
}

engine::Size NetTask::cellSizeForTable(engine::TableView*) { return engine::Size(kRowWidth, kRowHeight); }

unsigned NetTask::numberOfCellsInTableView(engine::TableView*) {
    return currentTab == 0 ? kDailyTasks : kSystemTasks;
}

engine::TableViewCell* NetTask::tableCellAtIndex(engine::TableView* table, unsigned idx) {
    engine::TableViewCell* cell = table->dequeueCell();
    if (cell == nullptr) cell = engine::TableViewCell::create();
    // A reused cell still carries the children of the row it showed before, possibly from the
    // other tab, so it is emptied before being filled again.
    cell->removeAllChildren();
    const int row = static_cast<int>(idx);
    const bool daily = currentTab == 0;
    const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();

    cell->addChild(engine::LayerColor::create(engine::Color4B(1, 36, 76, 255), kRowWidth, kRowHeight));
    if (engine::Sprite* line = engine::Sprite::create("mainSub/sc_18.png")) {
        line->setScaleX(17.5f);
        line->setPosition(400, 0);
        cell->addChild(line);
    }
    char icon[40];
    // The pictures are numbered from zero like the rows: daily row 3 loads
    // rankAndTask/daytask3.png. A picture that cannot be created is left out and the row is still
    // shown.
    std::snprintf(icon, sizeof icon, daily ? "rankAndTask/daytask%d.png" : "rankAndTask/sysTask%d.png", row);
    if (engine::Sprite* picture = engine::Sprite::create(icon)) {
        picture->setPosition(origin.x + 60, 40);
        cell->addChild(picture);
    }
    // The conditional yields a temporary string, and binding it to the const reference keeps it
    // alive until the function ends.
    const std::string& text = daily ? (row < kDailyTasks ? dayTaskTexts[row] : std::string())
                                    : (row < kSystemTasks ? systemTaskTexts[row] : std::string());
    engine::LabelTTF* label = LobbyWidgets::label(text, 18);
    label->setHorizontalAlignment(engine::TextHAlignment::Left);
    label->setAnchorPoint(engine::Vec2(0, 0));
    label->setPosition(origin.x + 110, 25);
    cell->addChild(label);

    struct Face {
        const char* picture;
        const char* caption;
    };
    // The position in this array is the task state: 0 to do, 1 ready to claim, 2 claimed.
    static constexpr Face kFaces[] = {{"gameRunning/zb-01.png", "做任务"},
                                      {"gameRunning/huanzhuo.png", "领取奖励"},
                                      {"gameRunning/zb_1.png", "已领取"}};
    const int state = daily ? dayState(row) : systemState(row);
    // Covers the -1 of a task without a state as well as values beyond the faces, which must not
    // index kFaces.
    if (state < 0 || state > 2) return cell;
    engine::MenuItemSprite* button =
        LobbyWidgets::textButton(kFaces[state].picture, kFaces[state].caption, 20, engine::menuCallback(this, &NetTask::rowButton));
    if (button == nullptr) return cell;
    // The tag is how rowButton learns which row was pressed.
    button->setTag(row);
    if (state == 2) button->setEnabled(false);
    LobbyWidgets::addItemMenu(cell, button, engine::Vec2(690, 40), -128)->setTag(kButtonMenuTag);
    return cell;
}

// Looks up the state at the moment of the press instead of relying on the caption drawn earlier.
// State 1 sends a claim, state 0 leads to the task, and other states do nothing.
void NetTask::rowButton(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (button == nullptr) return;
    const int row = button->getTag();
    const bool daily = currentTab == 0;
    const int state = daily ? dayState(row) : systemState(row);
    if (state == 1) {
        // System ids start at 1 and daily ids at kFirstDailyTaskId; applyClaim undoes this
        // mapping.
        SendTaskMessage(daily ? row + kFirstDailyTaskId : row + 1);
    } else if (state == 0) {
        daily ? doDayTask(row) : doSystemTaskCoin(row);
    }
}

void NetTask::openFruitMachine() {
    GlobalRadio::set_scene_flag(-2);
    engine::Director::getInstance()->replaceScene(
        engine::TransitionMoveInR::create(kSlideSeconds, FruitMachine::scene(FruitMachine::kBackToTasks)));
}

void NetTask::openTournaments() {
    engine::Scene* scene = engine::Scene::create();
    if (PlaygroundLayer* list = PlaygroundLayer::createLayer()) {
        list->fromTask = 1;
        scene->addChild(list);
    }
    engine::Director::getInstance()->replaceScene(engine::TransitionMoveInR::create(kSlideSeconds, scene));
}

// The row numbers must stay in step with kDailyTexts: 0 is the slot machine, 1 the tournaments, 3
// the shop and 11 the rich room. The remaining rows all ask for hands to be played and share the
// default, which passes on the player's coins.
void NetTask::doDayTask(int row) {
    switch (row) {
    case 0:
        openFruitMachine();
        break;
    case 1:
        openTournaments();
        break;
    case 3: {
        ChargeFirst::setEntryType(0);
        NewShopScene::setEntryType(3);
        engine::Director::getInstance()->replaceScene(NewShopScene::scene());
        break;
    }
    case 11:
        richRoom(kDailyRechargeAlertTag);
        break;
    default:
        if (row >= 0 && row < kDailyTasks) MainFaceNew::gotoGameRoomMatch(static_cast<unsigned>(ownLoginInfo().coin));
        break;
    }
}

// Follows the row order of kSystemTexts. Rows 0, 1 and 6 only send a request here; their pages
// open in handleMessageLogin once the answer has come.
void NetTask::doSystemTaskCoin(int row) {
    switch (row) {
    case 0:
    case 1: {
        Req_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO request;
        request.set_user_id(NetDataManagement::shareDateMange()->selfUserId);
        BSDSocketTest::sendMsg(SubCmd::MyselfInfo, CommandTable::requestMain(SubCmd::MyselfInfo), &request);
        break;
    }
    case 2:
        openTournaments();
        break;
    case 3:
        richRoom(kSystemRechargeAlertTag);
        break;
    case 4:
        openFruitMachine();
        break;
    case 5:
        // Further presses are ignored until the timer clears the flag one second later, so quick
        // taps do not open the exchange page repeatedly.
        if (activityOpening) return;
        activityOpening = true;
        ActivityHandOver::openExchangePage();
        scheduleOnce(&NetTask::ActivitysOnTimerCallback, 1.0f);
        break;
    case 6: {
        Req_S_HOME_CLIENT_RQUEST_FRIEND request;
        request.set_user_id(NetDataManagement::shareDateMange()->selfUserId);
        BSDSocketTest::sendMsg(SubCmd::FriendList, CommandTable::requestMain(SubCmd::FriendList), &request);
        break;
    }
    default:
        break;
    }
}

void NetTask::ActivitysOnTimerCallback(float) { activityOpening = false; }

// A balance equal to the minimum is enough: with a minimum of 1000, 999 brings up the recharge
// question and 1000 enters the room. The tag comes back in touchInSureButton if the player agrees.
void NetTask::richRoom(int alertTag) {
    const _LOGININ_INFO& info = ownLoginInfo();
    if (static_cast<unsigned>(info.coin) < static_cast<unsigned>(info.min_inroom_coin[kRichRoom])) {
        if (Alert* alert = Alert::createMessage("金币不足，是否充值", alertTag, this, true)) addChild(alert, Alert::kZOrder);
        return;
    }
    MainFaceNew::enterRoom(kRichRoom);
}

void NetTask::touchInSureButton(int tag) {
    // Both recharge questions lead to the same page, so the tag serves only to tell them from
    // other alerts.
    if (tag != kDailyRechargeAlertTag && tag != kSystemRechargeAlertTag) return;
    engine::Scene* hub = ChargeFirst::scene2();
    ChargeFirst::setEntryType(3);
    ShoppingFeelogic::GetFeeObject()->goods_id = ShoppingFeelogic::kNoGoods;
    GlobalRadio::set_scene_flag(0);
    engine::Director::getInstance()->replaceScene(engine::TransitionMoveInR::create(kSlideSeconds, hub));
}

// Shows the text that handleMessageLogin kept for a granted claim, so the message follows the coin
// shower.
void NetTask::coinDropAnimationCallBack(int) { addAlert(this, rewardText); }

// Receives the answers to the requests sent from this page and dispatches on the frame type. A
// frame that parse rejects leaves the page and the stored data unchanged.
void NetTask::handleMessageLogin(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    switch (frame.m_type) {
    case SubCmd::TaskGet: {
        Ans_S_PDK_CLIENT_TASK_GET answer;
        if (!ReceivedMessage::parse(frame, answer, &Ans_S_PDK_CLIENT_TASK_GET::has_task_result,
                                    &Ans_S_PDK_CLIENT_TASK_GET::has_task_id)) {
            return;
        }
        std::string text;
        const ClaimResult result = applyClaim(answer, text);
        if (result == ClaimResult::Ignored) return;
        // These are the two results that set a task to state 2, so the rows are redrawn to show
        // it; the others changed no state.
        if (result == ClaimResult::AlreadyClaimed || result == ClaimResult::Granted) reload();
        if (result != ClaimResult::Granted) {
            addAlert(this, text);
            return;
        }
        // Kept in a member because the local text is gone by the time the shower calls
        // coinDropAnimationCallBack.
        rewardText = text;
        if (CoinDropAnimation* shower = CoinDropAnimation::create()) {
            shower->animationDelegate = this;
            addChild(shower, 100, kShowerTag);
        }
        break;
    }
    case SubCmd::ActivityBack: {
        Ans_EXCHANGE_ACTIVITY_BACK answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        // The balances are replaced by the answer's numbers here, whereas applyClaim adds a reward
        // to them.
        ownLoginInfo().coin = ServerNumbers::clampedTo<std::int32_t>(answer.coinnum());
        ownLoginInfo().charge_num = ServerNumbers::clampedTo<std::uint32_t>(answer.chargenum());
        break;
    }
    case SubCmd::MyselfInfo: {
        Ans_S_ZJH_HOME_CLIENT_VIEW_MYSELF_INFO answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        NetInfomation::openFromAnswer(answer, NetInfomation::kBackToTasks);
        break;
    }
    case SubCmd::FriendList: {
        Ans_S_HOME_CLIENT_RQUEST_FRIEND answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        engine::Scene* scene = engine::Scene::create();
        if (NetAddFriend* friends = NetAddFriend::create()) {
            // The friend list is filled in before the layer joins the scene.
            friends->setFrindInfo(answer);
            scene->addChild(friends);
        }
        GlobalRadio::set_scene_flag(0);
        engine::Director::getInstance()->replaceScene(scene);
        break;
    }
    default:
        MyLog("task", "type=", frame.m_type);
        break;
    }
}
