/*
 * Builds a panel from a copy of the login record, picks one task by its claim states, and offers
 * buttons for that task and for the table's time box. Both kinds of button arrive in
 * menuCallBack(), which tells them apart by tag. A task claim goes to the server and closes the
 * panel, while a time box press is passed to the table. The table holds pointers to the two time
 * box items while the panel is open, so close() has to clear them before the panel goes away.
 */
#include "table/GameInTask.h"

#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "table/GameRunning.h"
#include "widgets/Global.h"
#include "widgets/LayerHeightPriority.h"
#include "ted.pb.h"

#include <cstdio>
#include <new>

namespace {

constexpr int kVipTask = 2;
constexpr int kRichRoomTask = 8;
constexpr int kLastPlayTask = 7;
constexpr int kClaimTag = 0;
constexpr int kTimeBoxTag = 1;
constexpr int kCountdownTag = 34;
constexpr std::uint32_t kAchieved = 1;
constexpr std::uint32_t kClaimed = 2;

// The record's task arrays start at id 8, so id 12 is entry 4 and id 19 is entry 11. An id outside
// the array reads as 0, neither achieved nor claimed.
std::uint32_t stateOf(const _LOGININ_INFO& record, int taskId) {
    const int index = taskId - 8;
    return index >= 0 && index < static_cast<int>(std::size(record.day_task_done)) ? record.day_task_done[index] : 0;
}

engine::LabelTTF* captionOn(engine::Node* item, const std::string& gbk, float size) {
    engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(gbk), "Airal", size);
    label->setPosition(item->getContentSize().width / 2, item->getContentSize().height / 2);
    item->addChild(label);
    return label;
}

}  // namespace

// The names, targets and rewards use the same positions as these ids, so an entry has to be moved
// in all of them together. The ids are not in numeric order. Positions 2, 7 and 8 are also named
// by constants above, and init() indexes the record with id - 8 unchecked, so each id must fit the
// record's arrays.
const std::array<int, GameInTask::kTasks> GameInTask::kTaskIds = {12, 13, 10, 14, 15, 16, 17, 18, 19};
const std::array<const char*, GameInTask::kTasks> GameInTask::kTaskNames = {
    "游戏3局", "游戏8局", "VIP游戏10局", "游戏15局", "游戏24局", "游戏50局", "游戏100局", "游戏300局", "土豪场游戏1局"};
const std::array<int, GameInTask::kTasks> GameInTask::kTargets = {3, 8, 10, 15, 24, 50, 100, 300, 1};

// Walks the play-count tasks in order and returns the first one not yet claimed. With ids 12 and
// 13 claimed and no VIP, n goes 0, 1, 2, is moved on to 3, and 3 is returned if id 14 is
// unclaimed.
int GameInTask::chooseTask(const _LOGININ_INFO& record, bool vip) {
    int n = 0;
    while (n < kLastPlayTask + 1) {
        if (n == kVipTask && !vip) n = kVipTask + 1;
        // The last entry takes precedence as soon as it is achieved but unclaimed, wherever the
        // walk stands. It is reached only this way, because the walk itself ends at index 7.
        if (stateOf(record, kTaskIds[kRichRoomTask]) == kAchieved) n = kRichRoomTask;
        // Index 7 is returned even when claimed, so there is a task to show when all are done. Its
        // button then reads as claimed.
        if (stateOf(record, kTaskIds[static_cast<std::size_t>(n)]) != kClaimed || n == kLastPlayTask) return n;
        ++n;
    }
    return n;
}

// Coins 500 and vouchers 2 give "金币+500,+2话费券", and 0 and 2 give "+2话费券". With neither, the text
// is empty.
std::string GameInTask::rewardText(int coins, int vouchers) {
    std::string text;
    char part[48];
    if (coins >= 1) {
        std::snprintf(part, sizeof part, "金币+%d", coins);
        text = part;
    }
    if (vouchers > 0) {
        std::snprintf(part, sizeof part, text.empty() ? "+%d话费券" : ",+%d话费券", vouchers);
        text += part;
    }
    return text;
}

GameInTask* GameInTask::create(GameRunning* table) {
    auto* layer = new (std::nothrow) GameInTask();
    if (layer && layer->init(table)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

std::uint32_t GameInTask::taskState(int taskId) const { return stateOf(record_, taskId); }
bool GameInTask::getTaskIsReceive(int taskId) const { return taskState(taskId) == kClaimed; }
bool GameInTask::getTaskIsFinish(int taskId) const { return taskState(taskId) == kAchieved; }

bool GameInTask::init(GameRunning* table) {
    if (!engine::Layer::init() || !table) return false;
    // The panel works on its own copy, so later changes to the shared login record don't alter the
    // task, rewards or states shown here.
    record_ = NetDataManagement::shareDateMange()->loginRecord.body;
    table_ = table;
    handsPlayed_ = ServerNumbers::clampedTo<int>(record_.today_haveplay_num);
    const int vipLevel = gameData::sharedGameData()->standAlone ? 1 : ServerNumbers::clampedTo<int>(record_.vip_level);
    for (std::size_t i = 0; i < kTasks; ++i) {
        const auto index = static_cast<std::size_t>(kTaskIds[i] - 8);
        coinReward_[i] = ServerNumbers::clampedTo<int>(record_.day_task_coin[index]);
        voucherReward_[i] = ServerNumbers::clampedTo<int>(record_.day_task_coupon[index]);
    }
    // VIP levels count from 1 and the array from 0, so level 1 reads entry 0. A level outside the
    // array leaves the ordinary daily coin reward in place.
    if (record_.is_vip && vipLevel >= 1 && vipLevel <= static_cast<int>(std::size(record_.vip_task_coin))) {
        coinReward_[kVipTask] = ServerNumbers::clampedTo<int>(record_.vip_task_coin[vipLevel - 1]);
    }
    nPriority = kPopupHeight;
    panel_ = engine::Sprite::create("gameRunning/taskbj.png");
    if (!panel_) return false;
    const engine::Size size = panel_->getContentSize();

    shownTask_ = chooseTask(record_, record_.is_vip);
    const auto shown = static_cast<std::size_t>(shownTask_);
    engine::LabelTTF* name = engine::LabelTTF::create(Util::a2u(kTaskNames[shown]), "Airal", 22);
    name->setColor(engine::Color3B{251, 235, 2});
    name->setAnchorPoint(engine::Vec2(0, 0.5f));
    name->setPosition(10, size.height - 20);
    panel_->addChild(name);
    engine::LabelTTF* reward =
        engine::LabelTTF::create(Util::a2u(rewardText(coinReward_[shown], voucherReward_[shown])), "Airal", 20);
    reward->setAnchorPoint(engine::Vec2(0, 0.5f));
    reward->setPosition(10, size.height / 2 + 40);
    panel_->addChild(reward);

    engine::MenuItemSprite* claim = Global::create("gameRunning/huanzhuo.png", nullptr, "gameRunning/zb_1.png",
                                                   engine::menuCallback(this, &GameInTask::menuCallBack), kMenuItemGrey);
    if (claim) {
        const bool claimed = getTaskIsReceive(kTaskIds[shown]);
        claim->setTag(kClaimTag);
        claim->setScale(0.8f);
        claim->setAnchorPoint(engine::Vec2(1, 0.5f));
        claim->setPosition(size.width - 25, 0.75f * size.height);
        // The button works only once the target is reached and the reward is not yet taken. With 5
        // hands of 8 it is disabled and reads "5/8"; the left number is not capped at the target.
        claim->setEnabled(handsPlayed_ >= kTargets[shown] && !claimed);
        char progress[32];
        std::snprintf(progress, sizeof progress, "%d/%d", handsPlayed_, kTargets[shown]);
        captionOn(claim, claimed ? "已领取" : progress, 24);
        LayerHeightPriority* menu = LayerHeightPriority::create();
        menu->addChild(claim);
        menu->setPosition(0, 0);
        panel_->addChild(menu);
    }
    // Needs panel_ and table_, which are both set by now.
    addTimeOutCoin();
    addChild(panel_);
    setTouchEnabled(true);
    return true;
}

void GameInTask::addTimeOutCoin() {
    const engine::Size size = panel_->getContentSize();
    auto callback = engine::menuCallback(this, &GameInTask::menuCallBack);
    engine::MenuItemSprite* box = Global::create("gameRunning/bxh.png", callback, kMenuItemShrink);
    engine::MenuItemSprite* luck = Global::create("gameRunning/huanzhuo.png", nullptr, "gameRunning/zb_1.png", callback, kMenuItemGrey);
    // The two items are added together or not at all, and the table is told of them only when both
    // exist.
    if (!box || !luck) return;
    box->setTag(kTimeBoxTag);
    box->setNormalImage(engine::Sprite::create("gameRunning/bxh.png"));
    box->setScale(0.8f);
    const engine::Size boxSize = box->getContentSize();
    box->setPosition(boxSize.width / 2 + 10, boxSize.height / 2 + 20);
    if (engine::LabelAtlas* countdown = engine::LabelAtlas::create("-- --", "number_list1.png", 13, 15, '0')) {
        countdown->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        countdown->setPosition(boxSize.width / 2 - 5, -10);
        // The tag allows the countdown label to be found again through the box item. Until it is
        // updated it shows dashes.
        box->addChild(countdown, 0, kCountdownTag);
    }
    luck->setTag(kTimeBoxTag);
    luck->setScale(0.8f);
    luck->setAnchorPoint(engine::Vec2(1, 0.5f));
    luck->setPosition(size.width - 25, size.height / 4);
    // The luck button starts enabled only if the waiting time has run out and a hand is being
    // played. The box picture has no such condition here, though both carry the same tag and lead
    // to claimTimeBox().
    luck->setEnabled(table_->timeBoxSecondsLeft() <= 0 && gameData::sharedGameData()->gameState.load() == g_s_play);
    captionOn(luck, "试试手气", 20);
    LayerHeightPriority* menu = LayerHeightPriority::create();
    menu->addChild(box);
    menu->addChild(luck);
    menu->setPosition(0, 0);
    panel_->addChild(menu);
    table_->setTimeBoxItems(box, luck);
}

void GameInTask::menuCallBack(engine::Ref* item) {
    auto* node = dynamic_cast<engine::Node*>(item);
    if (!node) return;
    // A time box press leaves the panel open; only the task claim below closes it.
    if (node->getTag() == kTimeBoxTag) {
        table_->claimTimeBox();
        return;
    }
    if (shownTask_ < 0) return;
    const playerInfo* self = gameData::sharedGameData()->ownPlayer;
    Req_S_PDK_CLIENT_TASK_GET request;
    request.set_user_id(static_cast<unsigned>(record_.user_id));
    // The task id is sent, not the panel position: position 0 goes out as 12. Without an own
    // player the desk id is 0.
    request.set_task_id(static_cast<E_QZ_TASK>(kTaskIds[static_cast<std::size_t>(shownTask_)]));
    request.set_desk_id(self ? static_cast<unsigned>(self->table_id) : 0);
    BSDSocketTest::sendMsg(SubCmd::TableTaskGet, CommandTable::requestMain(SubCmd::TableTaskGet), &request);
    close();
}

void GameInTask::close() {
    // The table must let go of the two items first, since they are destroyed along with this
    // panel.
    table_->setTimeBoxItems(nullptr, nullptr);
    // Closed from inside its own touch or menu: it lives until the frame ends.
    retain();
    autorelease();
    // The retain and autorelease pair above keeps the object alive across this call, which gives
    // up the parent's reference. Removing it without them could destroy the layer while its own
    // handler is still running.
    removeFromParent();
}

void GameInTask::registerWithTouchDispatcher() {
    // The priority is -15 - 128 = -143, just ahead of the chat panel's -142, because lower values
    // are served first.
    engine::Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, -nPriority - 128, true);
}

// Claiming the touch is what brings touchEnded() here, and with swallowing on it keeps the touch
// from layers behind.
bool GameInTask::touchBegan(engine::Touch*, engine::Event*) { return true; }

void GameInTask::touchEnded(engine::Touch* touch, engine::Event*) {
    const engine::Size size = panel_->getContentSize();
    const engine::Vec2 at = getPosition();
    // The layer's position is taken as the panel's centre, so the rectangle reaches half the
    // panel's size to each side. The test uses the point where the touch ends, not where it began.
    const engine::Rect panel(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height);
    if (!panel.containsPoint(touch->getLocation())) close();
}
