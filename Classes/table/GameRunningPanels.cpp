// The side panels: the time reward box, the task panel, relief and quick buy, the card counter, help, the tournament banner, chat.

#include "table/GameRunning.h"
#include "table/GameRunningHelpers.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/ServerNumbers.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "engine/Animation.h"
#include "shop/QuickBuyLayer.h"
#include "shop/ShopLinks.h"
#include "social/DrawLayer.h"
#include "table/Bankruptcy.h"
#include "table/ChatBubbles.h"
#include "table/ChatPop.h"
#include "table/GameInTask.h"
#include "tournament/PlaygroundManage.h"
#include "widgets/Alert.h"
#include "widgets/CoinDropAnimation.h"
#include "widgets/Global.h"
#include "widgets/LayerHeightPriority.h"

#include "Match.pb.h"
#include "ted.pb.h"

#include <algorithm>
#include <cstdio>

using namespace gamerunning;

// --- time reward box, task button, go-shop button

namespace {

// The three heights order the popups among themselves: an alert covers the relief notice, and that
// covers quick buy. The chat stays far below them.
constexpr int kQuickBuyZ = 102;
constexpr int kAlertZ = 108;
constexpr int kReliefZ = 106;
constexpr int kChatZ = 7;

}  // namespace

void GameRunning::addTimeBox() {
    // Detaches the box from its earlier items before the scene is built up again.
    timeBox_.setItems(nullptr, nullptr);
    engine::MenuItemSprite* button =
        Global::create("gameRunning/task.png", engine::menuCallback(this, &GameRunning::menuCallback), kMenuItemShrink);
    if (button) {
        button->setTag(kTaskButton);
        button->setPosition(770 - origin().x, origin().y + 235);
        // Hidden rather than left out in a tournament, so that lookups by tag still find it.
        // updateGameInTaskState likewise does nothing there.
        button->setVisible(!game()->inTournament);
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        frames->addSpriteFramesWithFile("dcz/tip.plist");
        if (engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("v0.png")) {
            const engine::Size size = badge->getContentSize();
            badge->setPosition(8, button->getContentSize().height - size.height / 2 + 4);
            engine::Animation* blink = engine::Animation::create();
            char frame[16];
            // Twelve frames at 0.1 s make a loop of 1.2 s. A frame missing from the sheet is
            // skipped and shortens the loop.
            for (int i = 0; i <= 11; ++i) {
                std::snprintf(frame, sizeof frame, "v%d.png", i);
                if (engine::SpriteFrame* sheet = frames->getSpriteFrameByName(frame)) blink->addSpriteFrame(sheet);
            }
            blink->setDelayPerUnit(0.1f);
            badge->runAction(engine::RepeatForever::create(engine::Animate::create(blink)));
            engine::LabelTTF* count = engine::LabelTTF::create("0", "Airal", 14);
            count->setPosition(size.width / 2, size.height / 2);
            badge->addChild(count, 0, kTaskBadgeCount);
            // updateGameInTaskUI reaches the number by walking tags from kTaskMenu to kTaskButton,
            // kTaskBadge and kTaskBadgeCount. Changing the nesting here means changing that walk.
            button->addChild(badge, 0, kTaskBadge);
        }
        engine::Menu* menu = engine::Menu::create({button});
        menu->setPosition(0, 0);
        addChild(menu, 2, kTaskMenu);
    }
    // Takes the countdown up from the value kept in the game data, which outlives this layer.
    chageiTimeOutCoin(game()->timeBoxCounted);
}

void GameRunning::addShopButton() {
    engine::MenuItemSprite* item =
        Global::create("gameRunning/ljb1.png", engine::menuCallback(this, &GameRunning::menuCallback), kMenuItemShrink);
    if (!item) return;
    item->setTag(kShopItem);
    item->setPosition(770 - origin().x, origin().y + 165);
    engine::Menu* menu = engine::Menu::create({item});
    menu->setPosition(0, 0);
    addChild(menu, 2, kShopMenu);
}

void GameRunning::setTimeBoxEnabled(bool enabled) {
    // Enabled, the box is ticked once a second by updateTimeOutCoin. Disabled, the timer goes
    // first and then the stopped picture is shown, so that no later tick paints over it.
    if (enabled) {
        schedule(&GameRunning::updateTimeOutCoin, 1.0f);
        return;
    }
    unschedule(&GameRunning::updateTimeOutCoin);
    timeBox_.showStopped();
}

void GameRunning::updateTimeOutCoin(float) {
    // The badge counts a ready box as well, so it is recounted when tick returns true.
    if (timeBox_.tick()) updateGameInTaskUI();
}

// Just asks for the reward; answerTimeCoin handles the outcome. Nothing is sent in stand-alone
// mode, outside play, without an own seat, or while at least one second remains.
void GameRunning::claimTimeBox() {
    gameData* data = game();
    if (data->standAlone || data->gameState.load() != g_s_play) return;
    if (timeBox_.secondsLeft() >= 1) {
        toast("别心急，等会儿再来领取吧！");
        return;
    }
    playerInfo* self = own();
    if (!self) return;
    Req_S_PDK_TIME_COIN request;
    request.set_room_id(static_cast<E_GAME_ROOM>(self->room_id));
    request.set_table_id(static_cast<unsigned>(self->table_id));
    request.set_view_id(static_cast<unsigned>(self->view_id));
    sendGame(SubCmd::TimeCoin, request);
}

void GameRunning::answerTimeCoin(engine::Ref* object) {
    Ans_S_PDK_TIME_COIN answer;
    // The listed fields must be present, since the code below branches on them; an answer that
    // fails to parse changes nothing.
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_PDK_TIME_COIN::has_count_down,
                                &Ans_S_PDK_TIME_COIN::has_isallow, &Ans_S_PDK_TIME_COIN::has_is_finish))
        return;
    MyLog("CMD_PLAY_PDK_SERVER_TIME_COIN", "info.count_down()", ServerNumbers::clampedTo<int>(answer.count_down()));
    if (answer.is_finish()) {
        toast("今天的已经领完了！");
    } else {
        // The server's countdown is taken over for a refused claim too, so a box that was ready
        // too early here falls back into step with the server.
        game()->timeBoxCounted = ServerNumbers::clampedTo<int>(answer.count_down());
        chageiTimeOutCoin(game()->timeBoxCounted);
        if (!answer.isallow()) {
            toast("时间还没到！");
        } else {
            QZMatchProto::Award award;
            award.set_type(answer.type());
            award.set_count(answer.count());
            // The text stays empty when addGoodsType turns the award down. It is set before the
            // shower is created, because the shower's callback reads it.
            rewardText_ = Global::addGoodsType(award) ? Global::getGoodsTypeString(award, false) : std::string();
            if (CoinDropAnimation* shower = CoinDropAnimation::create()) {
                // The shower reports back to this layer through coinDropAnimationCallBack, which
                // then shows rewardText_ and repaints the money. answerTaskGet uses the same path.
                shower->animationDelegate = this;
                addChild(shower, kCoinShowerZ);
            }
            timeBox_.showOpened();
        }
    }
    updateGameInTaskUI();
}

void GameRunning::coinDropAnimationCallBack(int) {
    // An empty reward text has nothing to tell.
    if (!rewardText_.empty()) {
        Alert* alert = Alert::create();
        if (alert) {
            alert->setSureTile("确定");
            alert->setContent(rewardText_);
            alert->bulidTheAlert();
            addChild(alert, kAlertZ);
        }
    }
    // Done with or without a text, so the money label is refreshed after either kind of reward.
    updateUserMoneyUI(own());
}

// --- task panel state

void GameRunning::updateGameInTaskState() {
    // Marks the daily tasks whose target the number of hands played today has reached. In
    // day_task_done, 1 means reached but not collected and 2 means collected.
    if (game()->inTournament) return;
    _LOGININ_INFO& record = ownLoginInfo();
    const bool vip = own() && own()->is_vip;
    for (std::size_t i = 0; i < 8; ++i) {
        // The third entry counts for VIP players only.
        if (i == 2 && !vip) continue;
        // Daily task ids start at 8 while the array starts at 0, so id 10 is kept at index 2.
        const auto index = static_cast<std::size_t>(GameInTask::kTaskIds[i] - 8);
        // The test against 2 keeps a collected task from becoming collectable again after the next
        // hand.
        if (record.today_haveplay_num >= static_cast<std::uint32_t>(GameInTask::kTargets[i]) && record.day_task_done[index] != 2) {
            record.day_task_done[index] = 1;
        }
    }
    updateGameInTaskUI();
}

void GameRunning::updateGameInTaskUI() {
    const _LOGININ_INFO& record = ownLoginInfo();
    int count = 0;
    // The comparison adds 1 for each task waiting to be collected. With two such tasks and a time
    // box at zero during play, the badge shows 3.
    for (int id : GameInTask::kTaskIds) count += record.day_task_done[id - 8] == 1;
    if (timeBox_.secondsLeft() == 0 && game()->gameState.load() == g_s_play) ++count;
    engine::Node* menu = getChildByTag(kTaskMenu);
    engine::Node* button = menu ? menu->getChildByTag(kTaskButton) : nullptr;
    engine::Node* badge = button ? button->getChildByTag(kTaskBadge) : nullptr;
    // The badge is absent when its button or image could not be created; then there is nothing to
    // update.
    if (!badge) return;
    badge->setVisible(count > 0);
    if (count > 0) setLabelText(badge->getChildByTag(kTaskBadgeCount), std::to_string(count));
}

void GameRunning::answerTaskGet(engine::Ref* object) {
    Ans_S_PDK_CLIENT_TASK_GET answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_PDK_CLIENT_TASK_GET::has_task_result,
                                &Ans_S_PDK_CLIENT_TASK_GET::has_task_id))
        return;
    // A refused request ends in an alert and leaves the records as they were, so the task stays on
    // offer.
    if (answer.task_result() != E_QZ_SUCCESS) {
        Alert* alert = Alert::create();
        if (!alert) return;
        alert->setSureTile("确定");
        alert->setContent("任务领取失败！");
        alert->bulidTheAlert();
        addChild(alert, kAlertZ);
        return;
    }
    _LOGININ_INFO& record = ownLoginInfo();
    const int task = answer.task_id();
    // Ids 1 to 7 are system tasks indexed by the id itself, ids 8 to 21 daily tasks indexed from 0
    // to 13. Another id touches neither array.
    if (task >= 1 && task <= 7) {
        record.system_task_done[task] = 2;
    } else if (task >= 8 && task <= 21) {
        record.day_task_done[task - 8] = 2;
    }
    NetDataManagement* store = NetDataManagement::shareDateMange();
    playerInfo* self = own();
    std::string text = "恭喜您！获得了";
    char part[48];
    // Tells whether a part needs a comma in front. 500 coins and 2 vouchers read
    // "恭喜您！获得了500金币，2个话费券"; with vouchers alone there is no comma.
    bool first = true;
    if (answer.coin() != 0) {
        std::snprintf(part, sizeof part, "%d金币", ServerNumbers::clampedTo<int>(answer.coin()));
        text += part;
        first = false;
        // The login record and the seat each hold a coin count, so both are raised. The saturating
        // sum stays at the limit of the type instead of wrapping round.
        record.coin = ServerNumbers::saturatingAdd(record.coin, answer.coin());
        if (self) {
            self->coins = ServerNumbers::saturatingAdd(self->coins, answer.coin());
            updateUserMoneyUI(self);
        }
    }
    if (answer.cp() != 0) {
        std::snprintf(part, sizeof part, first ? "%d个话费券" : "，%d个话费券", ServerNumbers::clampedTo<int>(answer.cp()));
        text += part;
        first = false;
        record.charge_num = ServerNumbers::saturatingAdd(record.charge_num, answer.cp());
        if (self) self->phone_vouchers = ServerNumbers::saturatingAdd(self->phone_vouchers, answer.cp());
    }
    if (answer.speaker() != 0) {
        std::snprintf(part, sizeof part, first ? "%d个喇叭" : "，%d个喇叭", ServerNumbers::clampedTo<int>(answer.speaker()));
        text += part;
        record.goods6 = ServerNumbers::saturatingAdd(record.goods6, answer.speaker());
        // The horn count is also held twice, in the login record and in the shared store, and the
        // two must move together.
        store->hornCount = ServerNumbers::saturatingAdd(store->hornCount, answer.speaker());
    }
    // Set before the shower is created, for coinDropAnimationCallBack to show when the animation
    // reports back.
    rewardText_ = text;
    if (CoinDropAnimation* shower = CoinDropAnimation::create()) {
        shower->animationDelegate = this;
        addChild(shower, kCoinShowerZ);
    }
    updateGameInTaskUI();
}

// --- relief, quick buy, coins

void GameRunning::answerRelief(engine::Ref* object) {
    Ans_S_PDK_GOBROKE answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    // The answer is kept rather than shown at once; addGoBroke shows it when it is called. A newer
    // answer replaces one that is still waiting.
    goBrokeInfo_ = std::make_unique<Ans_S_PDK_GOBROKE>(std::move(answer));
    reliefPending_ = true;
}

void GameRunning::addGoBroke() {
    if (!reliefPending_ || !goBrokeInfo_) return;
    // Cleared first, so that one answer gives one notice however often this is called.
    reliefPending_ = false;
    // countnum already includes the present gift: with a maximum of 3 and the second gift, one is
    // left.
    const long long left = ServerNumbers::saturatingSub(goBrokeInfo_->countnummax(), goBrokeInfo_->countnum());
    char text[160];
    std::snprintf(text, sizeof text, "您的金币小于%d，系统第%u次赠送您%u金币，今天还剩%lld次。", ownLoginInfo().min_inroom_coin[0],
                  goBrokeInfo_->countnum(), goBrokeInfo_->coin(), left);
    if (Bankruptcy* notice = Bankruptcy::create(this, text)) addChild(notice, kReliefZ);
}

void GameRunning::openQuickBuy(int dot, int type) {
    QuickBuyLayer* popup = QuickBuyLayer::create(dot, type, true);
    if (!popup) return;
    popup->setContent("");
    // Runs QuickBuyCallBack on this layer, which is also the popup's parent.
    popup->setDelegate([this] { QuickBuyCallBack(1); });
    addChild(popup, kQuickBuyZ);
}

void GameRunning::QuickBuyCallBack(int) {
    playerInfo* self = own();
    if (!self) return;
    // A purchase changes the login record; the seat holds its own copy, which is brought up to
    // date here before the label is drawn from it.
    self->coins = getSelfLoginCoins();
    self->ingots = ownLoginInfo().ingot;
    updateUserMoneyUI(self);
}

void GameRunning::updateMoneyUI() {
    // The call can come from the shop for a table that is no longer the running one; that one is
    // left alone.
    if (running() != this) return;
    QuickBuyCallBack(1);
}

void GameRunning::installShopLinks() {
    // The links carry no pointer to this layer. The caller hands in the node and the cast checks
    // it, so the functions stay usable after this table is gone, and a null or foreign node is
    // ignored.
    ShopLinks& links = ShopLinks::get();
    links.redrawTableUserMoney = [](engine::Node* table) {
        if (auto* layer = dynamic_cast<GameRunning*>(table)) layer->updateUserMoneyUI(layer->own());
    };
    links.reloadTableMoney = [](engine::Node* table) {
        if (auto* layer = dynamic_cast<GameRunning*>(table)) layer->updateMoneyUI();
    };
    links.updateChatHorn = [] { ChatPop::updateinfo(); };
}

// --- card counter

void GameRunning::addNoAd(const std::array<int, 18>& counters) {
    // Puts the counter at the lower edge of the toolbar, reckoned from its centre, or at 400 when
    // there is no toolbar.
    const float y = toolbar_ ? toolbar_->getPositionY() - toolbar_->getContentSize().height / 2 : 400;
    cardCounter_.toggle(this, counters, y);
}

void GameRunning::answerCardCounter(engine::Ref* object) {
    Ans_S_PDK_NOAD answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    const gameData* data = game();
    const int days = answer.day_num();
    // At a table for new accounts the days must exceed those in the login record: with 3 recorded,
    // an answer of 3 leads to quick buy and 4 opens the counter. Elsewhere one day is enough.
    const bool opens = data->newAccountTable ? days > static_cast<int>(ownLoginInfo().noad_num) : days > 0;
    if (opens) {
        addNoAd(cardCounter_.played());
    } else {
        openQuickBuy(1, 2);
    }
}

void GameRunning::actionCallbackAddNoad() {
    // addNoAd toggles the counter, so the press is held back while it is showing; otherwise a call
    // meant to open it could close it.
    if (cardCounter_.shown()) return;
    pressButton(kCardCounterItem);
}

// --- help, tournament banner, clock label

void GameRunning::addGameHelp() {
    engine::Layer* help = engine::Layer::create();
    addChild(help, 8, kHelp);
    nPriority = 18;
    if (LayerHeightPriority* shield = LayerHeightPriority::ShieldButton()) help->addChild(shield);
    engine::Sprite* panel = engine::Sprite::create("gameplayerinfo/bj.png");
    if (!panel) return;
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    panel->setPosition(window.width / 2, window.height / 2);
    help->addChild(panel);
    const engine::Size size = panel->getContentSize();
    engine::LabelTTF* title = engine::LabelTTF::create(Util::a2u("游戏规则"), "Airal", 40);
    title->setPosition(size.width / 2, size.height - 40);
    panel->addChild(title);
    engine::LayerColor* sheet = engine::LayerColor::create(engine::Color4B{255, 255, 255, 255}, size.width - 50, size.height - 150);
    const engine::Size sheetSize = sheet->getContentSize();
    sheet->setPosition((size.width - sheetSize.width) / 2 - 3, (size.height - sheetSize.height) / 2);
    panel->addChild(sheet);
    engine::LabelTTF* motto = engine::LabelTTF::create(Util::a2u("熟悉游戏规则，打遍天下无敌手"), "Airal", 22);
    motto->setPosition(size.width / 2, 50);
    panel->addChild(motto);
    static const char* const kRules[] = {"1.一副牌去掉大小王、三个2、一个A，余48张牌", "2.能大过上家必须出。", "3.两连对可以出，如3344。",
                                         "4.三张牌带两张，如33367。", "5.打出炸弹，从另两家手中各赢取5张牌。"};
    float y = sheetSize.height;
    for (const char* rule : kRules) {
        // Lines go down from the top edge in steps of 30, so the five rules stand 30 to 150 below
        // it.
        y -= 30;
        engine::LabelTTF* line = engine::LabelTTF::create(Util::a2u(rule), "Airal", 24);
        line->setColor(engine::Color3B{0, 0, 0});
        line->setAnchorPoint(engine::Vec2(0, 0.5f));
        line->setPosition(10, y);
        sheet->addChild(line);
    }
    if (engine::MenuItemSprite* close =
            Global::create("gameOver/close.png", engine::menuCallback(this, &GameRunning::menuCallback), kMenuItemShrink)) {
        // The button carries the same tag constant as the help layer it belongs to.
        close->setTag(kHelp);
        close->setPosition(size.width - 25, size.height - 15);
        LayerHeightPriority* menu = LayerHeightPriority::create();
        menu->addChild(close);
        menu->setPosition(0, 0);
        panel->addChild(menu);
    }
    // Stops a timer still running from an earlier opening, so that the help gets its full ten
    // seconds and is not closed early.
    unschedule(&GameRunning::gameHelpTimer);
    scheduleOnce(&GameRunning::gameHelpTimer, 10.0f);
}

void GameRunning::addTestAsp() {
    MyLog("addTestAsp", "start", 0);
    MyLog("addTestAsp", "end", 0);
}

void GameRunning::gameHelpTimer(float) { removeChildByTag(kHelp); }

void GameRunning::addPromptInfo(float) {
    gameData* data = game();
    // Shows the match title, round and score for a few seconds at the start of a tournament round;
    // other tables get nothing.
    if (!data->inTournament) return;
    PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    DrawLayer* band = DrawLayer::create();
    if (!band) return;
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    band->setContentSize(frame);
    // The band begins at two thirds of the frame height, 320 for a frame of 480. It is reckoned
    // from the real frame size, while the positions of the text are in design coordinates.
    const int top = static_cast<int>(frame.height) * 320 / 480;
    band->setClipBand(0, static_cast<float>(top), frame.width, frame.height);
    addChild(band);
    engine::Sprite* holder = engine::Sprite::create("transparent.png");
    if (!holder) return;
    holder->setPosition(400, 150);
    band->addChild(holder, 108);
    char round[48];
    std::snprintf(round, sizeof round, "第%u轮比赛开始", manager->roundNum);
    char score[48];
    std::snprintf(score, sizeof score, "您现在的分数为%d", manager->integral);
    // The literals pass through a2u, whereas matchTitle is used as it comes. The offsets are
    // relative to the holder, so the three lines rise together.
    const std::pair<std::string, float> lines[] = {{matchTitle(), 25.0f}, {Util::a2u(round), 0.0f}, {Util::a2u(score), -25.0f}};
    for (const auto& [text, y] : lines) {
        engine::LabelTTF* label = engine::LabelTTF::create(text, "Airal", 20);
        label->setPosition(0, y);
        holder->addChild(label);
    }
    // The holder rises from y = 150 to 400 in five seconds. The last step removes the band, and
    // with it the holder the action runs on.
    holder->runAction(engine::Sequence::create(engine::MoveBy::create(5.0f, engine::Vec2(0, 250)),
                                               engine::CallFunc::create([band] { band->removeFromParent(); })));
}

void GameRunning::updateTime(float) {
    // "%X" gives the time with seconds, such as 14:05:09; the first five characters leave 14:05.
    if (clockLabel_) clockLabel_->setString(engine::Clock::formatTime("%X").substr(0, 5));
}

// --- chat

void GameRunning::addChatEntry() {
    ChatPop::getChatQueue();
    addChild(ChatBubbles::createLayer(0, 0), kChatZ);
}

void GameRunning::chattest() {
    if (!ChatPop::isempty()) return;
    ChatPop* panel = ChatPop::getInstance();
    // A scene node can have just one parent.
    if (panel && !panel->getParent()) addChild(panel, kChatZ);
}
