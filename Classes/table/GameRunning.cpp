/*
 * Drives the card table: it builds the scene, seats players, deals and shows the hand, passes the
 * turn, and plays the effects, gifts and rewards around it. Server frames enter through
 * NetInfoCallBack, which hands each to an answer method; taps enter through menuCallback and the
 * touch methods; tableUpdate ticks the rest. All three meet in setGameState, which cleans up the
 * old state before it sets up the new one. Seats, stakes and timings live in the shared gameData,
 * while canPlay_, passCount_ and deskPlayer_ carry the turn. A seat needs addUserUI before its
 * marks, labels or played cards can be shown, and own() is null until the player's own seat has
 * been through it.
 */
#include "table/GameRunning.h"

#include "account/NetGameLogon.h"
#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/ActionEase.h"
#include "engine/ActionInstant.h"
#include "engine/ActionInterval.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/LabelAtlas.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/LayerColor.h"
#include "engine/Menu.h"
#include "engine/MenuItemSprite.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/Touch.h"
#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNew.h"
#include "lobby/MainFaceNormal.h"
#include "lobby/NetSetSound.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "engine/Animation.h"
#include "engine/ParticleSystem.h"
#include "shop/ChargeFirst.h"
#include "shop/QuickBuyLayer.h"
#include "shop/ShopLinks.h"
#include "social/DrawLayer.h"
#include "table/Bankruptcy.h"
#include "table/ChatPop.h"
#include "table/CountDown.h"
#include "table/ExitLevel.h"
#include "table/GameInTask.h"
#include "table/GameOverLayer.h"
#include "table/NetPlayer.h"
#include "table/NoAd.h"
#include "table/ShakeAction.h"
#include "table/TableRebuild.h"
#include "tournament/PlaygroundManage.h"
#include "widgets/Alert.h"
#include "widgets/CoinDropAnimation.h"
#include "widgets/FrameAniamtion.h"
#include "widgets/Global.h"
#include "widgets/LayerHeightPriority.h"
#include "widgets/MessageTip.h"
#include "widgets/PersonImage.h"

#include "Match.pb.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

namespace {

// A full hand has 16 cards, so slots run from 0 to 15. showPoker2 and addHandPoker turn the number
// of cards still to place into a slot as kHandSlots minus that number: 16 left gives slot 0, 1
// left gives slot 15.
constexpr int kHandSlots = 16;
// Height by which a selected card stands out of the hand. Raising and lowering both use it, so a
// card returns exactly to its row only when the selected flag and the sprite change together.
constexpr float kLift = 15;
// Room ids from here on belong to tournaments; takeSeating subtracts this number to get the index
// of the chosen match.
constexpr int kFirstTournamentRoom = 100;
constexpr int kRichRoom = 4;
constexpr int kRoom4DayTask = 11;
constexpr int kSeats = 3;
constexpr float kHandY = 68;
constexpr float kButtonsY = 170;
constexpr int kHeadPanelImage = 1;
constexpr int kHeadOfflineMark = 2;
constexpr int kHeadTrusteeMark = 3;

constexpr int kCountdownLabel = 34;
constexpr int kPulse = 10;
constexpr int kQuickBuyZ = 102;
constexpr int kAlertZ = 108;
constexpr int kTaskPanelZ = 6;
constexpr int kReliefZ = 106;
constexpr int kCounterZ = 3;
constexpr int kCounterSignZ = 3;
constexpr int kOpenedBoxTag = 110;
constexpr int kPlayerCardZ = 100;
constexpr int kChatZ = 7;

// Run counters of the data store.
enum ActivityCounter { kTournamentGames = 1, kRoom4Games = 2, kWinStreak = 3, kLossStreak = 4 };

// Played-cards node, card-count label, coin label and score label of a seat.
enum SeatWidget { kPlayedCards = 0, kCardCount = 1, kCoinLabel = 2, kScoreLabel = 3 };

gameData* game() { return gameData::sharedGameData(); }
_LOGININ_INFO& loginRecord() { return NetDataManagement::shareDateMange()->loginRecord.body; }
engine::Vec2 origin() { return engine::Director::getInstance()->getVisibleOrigin(); }

// Guards frame data before it is used as an array index or a tag offset. A view id outside 0 to 2
// would reach past seatHeadImage or hit the tag of another widget.
bool validView(int view) { return view >= 0 && view < kSeats; }

// The title of the chosen match ("test" in stand-alone mode).
std::string matchTitle() {
    if (gameData::sharedGameData()->standAlone) return "test";
    PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    const QZMatchProto::MatchInfo* match = manager->match(manager->selectIndex);
    // A selection that matches nothing in the list gives an empty title, so the callers can build
    // their labels without a check of their own.
    return match ? match->match_title() : std::string();
}

void toast(const char* text) { MessageTip::sharedMessageTip()->setString(Util::a2u(text)); }

// Pads to two digits for the digit labels: 5 becomes "05", 12 stays "12" and 123 stays "123". The
// buffer holds the longest long long, 20 characters with its sign, and the terminator.
std::string twoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

// One number serves as the child tag of a card's sprite, in the hand node as well as in a
// played-cards node. Selecting, lowering, shading and animating a card all find its sprite through
// this tag, so every place that adds a card sprite has to use the same formula.
int cardTag(const _Poker& card) { return 48 - Global::getPokerZOrder(card); }

void playPassSound() {
    char file[40];
    std::snprintf(file, sizeof file, "sound/woman/pass%d.ogg", engine::Random::rand() % 2 + 1);
    Global::playEffect(file);
}

// Seat labels are of two kinds, so both casts are tried and the one that fits writes the text. A
// null node fails both casts and nothing happens, which lets callers pass the score label outside
// tournaments, where that slot is empty.
void setLabelText(engine::Node* node, const std::string& text) {
    if (auto* atlas = dynamic_cast<engine::LabelAtlas*>(node)) atlas->setString(text);
    if (auto* label = dynamic_cast<engine::LabelTTF*>(node)) label->setString(text);
}

// A caption centred on a menu item.
void addCaption(engine::Node* item, const char* text, const char* font, float size, float raise = 0) {
    engine::LabelTTF* label = engine::LabelTTF::create(Util::a2u(text), font, size);
    const engine::Size box = item->getContentSize();
    label->setPosition(box.width / 2, box.height / 2 + raise);
    item->addChild(label);
}

// The main command is looked up from the sub command, so a caller names only the sub command and
// the message. The pointer to the message is taken for the duration of the call, and the callers
// build their messages on the stack.
template <class M>
void sendGame(int sub, const M& message) {
    BSDSocketTest::sendMsg(static_cast<unsigned>(sub), CommandTable::requestMain(sub), &message);
}

void zeroHeadImages() { NetDataManagement::shareDateMange()->seatHeadImage.fill({}); }

// Both limits are inclusive. The room is checked first because it indexes the two limit tables; an
// id outside them counts as out of range, and actionCallback then makes the player stand up.
bool inRoomRange(long long coins, int room) {
    if (room < 0 || room >= _LOGININ_INFO::kRooms) return false;
    const auto& record = loginRecord();
    return coins >= record.min_inroom_coin[room] && coins <= record.max_inroom_coin[room];
}

}  // namespace

// --- construction, stage

GameRunning::GameRunning() = default;
GameRunning::~GameRunning() = default;

// Two-step construction: the constructor cannot report failure, so init does the work that can
// fail. A layer whose init fails is deleted here, since it has not yet been handed to the
// autorelease pool; a successful one is, and the caller must add it to a parent to keep it.
GameRunning* GameRunning::create() {
    auto* layer = new (std::nothrow) GameRunning();
    if (layer && layer->init()) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* GameRunning::scene() {
    engine::Scene* scene = engine::Scene::create();
    GameRunning* layer = create();
    if (!scene || !layer) return nullptr;
    scene->addChild(layer, 0, kTag);
    return scene;
}

// Builds the table from a snapshot of a hand in progress. Unlike scene(), it still returns the
// scene when the layer could not be made; running() then finds no table under kTag and returns
// null.
engine::Scene* GameRunning::sceneWithReconnection(const S_PDK_VIEWUSERINFOFORBREAK& snapshot) {
    engine::Scene* scene = engine::Scene::create();
    if (!scene) return nullptr;
    if (GameRunning* layer = createWithReconnection(snapshot)) scene->addChild(layer, 0, kTag);
    return scene;
}

GameRunning* GameRunning::createWithReconnection(const S_PDK_VIEWUSERINFOFORBREAK& snapshot) {
    auto* layer = new (std::nothrow) GameRunning();
    if (layer && layer->initWithReconnection(snapshot)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool GameRunning::initWithReconnection(const S_PDK_VIEWUSERINFOFORBREAK& snapshot) {
    return TableRebuild::initWithReconnection(*this, snapshot);
}

void GameRunning::rebuildTable(const S_PDK_VIEWUSERINFOFORBREAK& snapshot) { TableRebuild::rebuildTable(snapshot); }

// Finds the table by its tag in the running scene. The result is null when there is no scene, when
// another page is on stage, or when the tagged child is of another type, so callers must check it.
GameRunning* GameRunning::running() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? dynamic_cast<GameRunning*>(scene->getChildByTag(kTag)) : nullptr;
}

void GameRunning::loadingResource(engine::Ref* target, LoadedCallback loaded, int* count) {
    loadImages(target,
               {"gameRunning/all_bg2.png", "icon_default_man.png", "icon_default_women.png", "card_back.png",
                "number_list4.png", "transparent.png", "gameRunning/alarmClock.png", "gameRunning/odds.png",
                "gameRunning/lowestScore.png", "gameRunning/toolsbar.png", "gameRunning/calculator.png"},
               count, loaded);
}

// Takes over the room's terms from a seating answer: the highest multiple, the reward box steps,
// the base stake and the room. It creates no seats; answerSeating does that afterwards, when the
// room data are in place.
void GameRunning::takeSeating(const Ans_S_PDK_HOME_USERDOWN& answer) {
    gameData* state = game();
    state->maxDouble = answer.max_double();
    const int steps = answer.time_coin_size();
    if (steps > static_cast<int>(state->timeBoxSteps.size())) {
        MyLog("error", "CMD_PDK_HOME_SERVER_USERDOWN time_coin size > 5", steps);
    }
    // The old steps are wiped before the new ones are copied. A room with two steps then leaves
    // three zeros, and secondsToNextStep stops at the first of them instead of running into steps
    // of the previous room. Surplus steps are logged and dropped.
    state->timeBoxSteps.fill(0);
    for (int i = 0; i < std::min(steps, static_cast<int>(state->timeBoxSteps.size())); ++i) {
        state->timeBoxSteps[static_cast<std::size_t>(i)] = answer.time_coin(i);
    }
    for (int i = 0; i < answer.user_info_size(); ++i) {
        const S_PDK_USER_INFO& entry = answer.user_info(i);
        MyLog("info.user_info().size()", "i = ", i);
        MyLog("info.user_info().size()", "info.user_info(i).user_id() = ", entry.user_id());
        const int room = entry.room_id();
        // The room id indexes the stake table, so an id outside it is skipped whole. For a
        // tournament room the stake just read is replaced by 100 and the match is chosen from the
        // id: 103, where the table reaches that far, selects index 3. With several entries the
        // last valid one decides.
        if (room >= 0 && room < _LOGININ_INFO::kRooms) {
            state->roomBaseStake = loginRecord().ante_room_coin[room];
            state->room_id = room;
            if (room >= kFirstTournamentRoom) {
                state->roomBaseStake = 100;
                PlaygroundManage::sharedPlayGroundManage()->selectIndex = room - kFirstTournamentRoom;
            }
        }
    }
}

// Moves the one-time mark of a new account from the data store to the table flags, so a later
// table does not greet the player again. newAccountTable lasts until the first result panel
// closes; newAccountTable2 is dropped on the third.
bool GameRunning::takeNewAccountFlag() {
    NetDataManagement* store = NetDataManagement::shareDateMange();
    if (!store->isNewAccount) return false;
    game()->newAccountTable = true;
    game()->newAccountTable2 = true;
    store->isNewAccount = false;
    return true;
}

// The order matters. The new-account flags must be set before oneStartGame, which does nothing
// without them. The turn time is needed by buildTable for the turn clock. The prepare state comes
// after buildTable, because its timer and buttons look at the player's own seat.
bool GameRunning::init() {
    if (!engine::Layer::init()) return false;
    MyLog("init", "start", 0);
    installShopLinks();
    gameData* state = game();
    takeNewAccountFlag();
    state->turnTime = 30;
    playedCount_.fill(0);
    if (!buildTable()) return false;
    addChatEntry();
    oneStartGame(0);

    schedule(&GameRunning::updateTime, 60);
    schedule(&GameRunning::tableUpdate, kTick);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    setGameState(g_s_prepare);
    scheduleOnce(&GameRunning::addPromptInfo, 0.5f);
    // Outside tournaments the player is reported ready at once; prepareTimer3 leaves out new
    // accounts, who get ready through the welcome dialog instead.
    if (!state->inTournament && own()) prepareTimer3();

    Global::playMusic("sound/public/background2.ogg", true);
    platform::Analytics::endTimedEvent("halltogame", "mainfacenew");
    platform::Analytics::beginTimedEvent("gametohall", "scene", {{"scene", "GameRunning"}});
    MyLog("init", "end bRet =", 1);
    return true;
}

// Creates what stays on the table for its whole life. It fails only when the hand node cannot be
// made: the other images may be missing and are checked where they are used, but the code that
// lays out cards uses handNode_ without a check.
bool GameRunning::buildTable() {
    gameData* state = game();
    engine::TextureCache::getInstance()->removeUnusedTextures();
    engine::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("gameRunning/poker.plist");

    turnClock_ = CountDown::create("gameRunning/alarmClock.png", state->turnTime);
    if (turnClock_) {
        turnClock_->setVisible(false);
        addChild(turnClock_, 3);
    }
    engine::Random::srand48(static_cast<long>(engine::Clock::now().seconds));

    state->handMultiple = 0;
    state->cardList.clear();
    // The stake is settled before lowestScore_ copies it, and lowestScore_ before addTopLabels
    // draws it. enterState later writes lowestScore_ back to roomBaseStake when a hand ends.
    if (state->standAlone) state->roomBaseStake = 10;
    lowestScore_ = state->roomBaseStake;
    // Set directly and not through setGameState: there is nothing to clean up yet, and the first
    // real change of state then leaves g_s_none, for which leaveState does nothing.
    state->gameState = g_s_none;
    state->bidMode = 1;
    if (state->standAlone) {
        robots_.initUserInfo();
        robots_.shuffle();
    }

    // Distance between neighbouring cards: 16 cards have 15 gaps, and 100 points stay free at the
    // sides. For a window 800 wide with its origin at 0 this is 700 / 15 = 46 in whole numbers, so
    // a full row spans 15 * 46 = 690.
    spacing_ = static_cast<int>(engine::Director::getInstance()->getWinSize().width - 2 * origin().x - 100) / 15;

    const engine::Size window = engine::Director::getInstance()->getWinSize();
    if (engine::Sprite* background = engine::Sprite::create("gameRunning/all_bg2.png")) {
        background->setPosition(window.width / 2, window.height / 2);
        addChild(background);
    }
    initBackdrop();
    addTopLabels();
    addToolbar();
    addUserUI(nullptr);
    addTimeBox();
    addShopButton();
    handNode_ = engine::Sprite::create("transparent.png");
    if (!handNode_) return false;
    handNode_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    handNode_->setPosition(window.width / 2, origin().y + kHandY);
    addChild(handNode_, 1);
    return true;
}

// Subscribes to the server frames and marks the table as on stage. Both are undone in onExit, so
// each entry has its matching exit; an observer left behind would call into a layer that is gone.
void GameRunning::onEnter() {
    MyLog("onEnter", "start", 0);
    platform::Analytics::beginScreen("gamerunning");
    engine::NotificationCenter::getInstance()->addObserver(this, &GameRunning::NetInfoCallBack,
                                                          TreatyAnalysis::kNotification);
    addChild(GlobalRadio::CreateRadioLayerForGameRun(158, static_cast<int>(410 - origin().y)));
    BSDSocketTest::tableOnStage = true;
    engine::Layer::onEnter();
}

// Undoes onEnter and the schedules, then lets go of the seat records. removeAllSeats frees the
// records only: their sprites are children of this layer and go with it. That is also why the
// widget pointers parked in savedOwnPlayer are cleared below, or the next table would adopt nodes
// of a dead one.
void GameRunning::onExit() {
    unschedule(&GameRunning::updateTime);
    unschedule(&GameRunning::gameHelpTimer);
    unschedule(&GameRunning::tableUpdate);
    ChatPop::tableExited(this);
    GlobalRadio::ReleaseRadioLayerForGameRun();
    GlobalRadio::set_scene_flag(1);
    freePrepareTimer();
    freeGameOverTimer();
    setTouchEnabled(false);
    setKeypadEnabled(false);
    zeroHeadImages();
    removeAllSeats();
    // The saved own-seat widgets belong to this table.
    game()->savedOwnPlayer.seatNode = nullptr;
    game()->savedOwnPlayer.seatWidgets.fill(nullptr);
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    platform::Analytics::endScreen("gamerunning");
    BSDSocketTest::tableOnStage = false;
    engine::Layer::onExit();
}

// --- state machine

playerInfo* GameRunning::own() const { return game()->ownPlayer; }

// Returns null for an empty chair. Frames name seats by view id, so the answer methods come
// through here and must allow for a seat that has already gone; removeSeat accepts the null
// itself.
playerInfo* GameRunning::seatByView(int viewId) const {
    for (engine::Ref* object : *game()->players) {
        auto* player = static_cast<playerInfo*>(object);
        if (player->view_id == viewId) return player;
    }
    return nullptr;
}

playerInfo* GameRunning::seatByUser(int userId) const {
    for (engine::Ref* object : *game()->players) {
        auto* player = static_cast<playerInfo*>(object);
        if (player->user_id == userId) return player;
    }
    return nullptr;
}

// The heartbeat of the table. gameNetworkDateUpdate and gameUpdate share stateTimer_, which works
// because the first counts it down only in g_s_play, while gameUpdate uses it only in g_s_double
// and g_s_over.
void GameRunning::tableUpdate(float dt) {
    robots_.gameAI(dt);
    gameNetworkDateUpdate(dt);
    gameUpdate(dt);
}

// Moves the state machine on where time or the seats decide, and does nothing until the player's
// own seat exists. Branches that change the state return or leave the switch at once, so that the
// rest of a branch does not run against a state it was not meant for.
void GameRunning::gameUpdate(float dt) {
    gameData* state = game();
    if (!own()) return;
    switch (state->gameState.load()) {
        case g_s_prepare: {
            // The hand begins only with a full table whose seats are all ready. With two seats
            // taken, allReady starts out false and the loop cannot make it true again.
            const std::size_t seated = state->players->count();
            if (seated > gameData::kMaxPlayers) MyLog("assert", "The number of users is greater than 3.", 0);
            bool allReady = seated == gameData::kMaxPlayers;
            for (engine::Ref* object : *state->players) allReady = allReady && static_cast<playerInfo*>(object)->state == p_s_prepare;
            if (allReady) {
                setGameState(g_s_deal);
                return;
            }
            // The prepare clock is invisible but keeps counting. When it shows kSignSeconds, a
            // pointing sign is put near the start button; the tag check keeps the following ticks
            // of the same second from adding more.
            auto* clock = dynamic_cast<CountDown*>(getChildByTag(kSeatClock + own()->view_id));
            if (clock && clock->getCountDownTime() == kSignSeconds && !getChildByTag(kSign)) {
                engine::Sprite* sign = Global::getSign(1.0f, true);
                sign->setPosition(engine::Director::getInstance()->getWinSize().width / 2 + 88, origin().y + kButtonsY);
                addChild(sign, 0, kSign);
            }
            break;
        }
        // Online the deal animation waits for the cards: the state may be entered because everyone
        // is ready, before the frame of answerDeal has filled the hand. Each tick then runs one
        // step of showPoker2.
        case g_s_deal:
            if (state->standAlone || !own()->hand.empty()) showPoker2();
            break;
        // Waits until no seat clock has time left, then pauses 1.5 seconds. A stand-alone hand
        // goes on to play from here; online, answerHandStart also sets the play state itself when
        // its frame arrives.
        case g_s_double: {
            for (int i = 0; i < kSeats; ++i) {
                auto* clock = dynamic_cast<CountDown*>(getChildByTag(kSeatClock + i));
                if (clock && clock->getCountDownTime() > 0) return;
            }
            stateTimer_ -= dt;
            if (stateTimer_ <= 0) {
                stateTimer_ = 1.5f;
                if (playStarted_ || state->standAlone) setGameState(g_s_play);
            }
            break;
        }
        case g_s_play:
            if (state->standAlone) {
                standAloneHandEnd();
                break;
            }
            // Online, a seat without cards only ends the play. The state waits in g_s_waitOver
            // until answerHandResult brings the settlement, which leads to g_s_over.
            for (engine::Ref* object : *state->players) {
                if (static_cast<playerInfo*>(object)->pokerNum == 0) {
                    setGameState(g_s_waitOver);
                    return;
                }
            }
            break;
        case g_s_over:
            stateTimer_ -= dt;
            if (stateTimer_ <= 0) {
                stateTimer_ = 1.5f;
                addGameOverLayer();
            }
            break;
        default: break;
    }
}

// Stand-alone counterpart of the server's result: the first empty hand is settled locally before
// g_s_over is entered, so that the end-of-hand work in enterState follows the settlement.
void GameRunning::standAloneHandEnd() {
    for (engine::Ref* object : *game()->players) {
        if (static_cast<playerInfo*>(object)->hand.empty()) {
            robots_.settleHand();
            setGameState(g_s_over);
            return;
        }
    }
}

// The way to change state while a table is running. leaveState must see the old value and
// enterState the new one, so the store sits between them. Setting the current state again is
// allowed and runs both steps, which answerSeating relies on to renew the timer and buttons for a
// new seat. restore is passed on for a rebuilt hand.
void GameRunning::setGameState(int state, bool restore) {
    MyLog("setGameState", "start = state", state);
    leaveState(game()->gameState.load());
    game()->gameState = state;
    enterState(state, restore);
    MyLog("setGameState", "end = state", state);
}

// Removes what enterState and the frames put on the table for one state. Removal goes by tag, so
// it does no harm when a button or clock has already gone through another path.
void GameRunning::leaveState(int state) {
    gameData* data = game();
    switch (state) {
        case g_s_prepare:
            for (int i = 0; i < kSeats; ++i) removeChildByTag(kReadyMark + i);
            removeChildByTag(kPrepareMenu);
            removeChildByTag(kSign);
            break;
        case g_s_deal:
            updatePokerNum();
            toast("能接时，必须要接");
            break;
        case g_s_double:
            for (engine::Ref* object : *data->players) removeChildByTag(kSeatClock + static_cast<playerInfo*>(object)->view_id);
            removeChildByTag(kDoubleMenu);
            break;
        case g_s_bid:
            removeChildByTag(kBidMenu);
            if (turnClock_) turnClock_->setVisible(false);
            break;
        case g_s_play:
            // The reward box counts down only while cards are being played, so its tick is stopped
            // here and started again when g_s_play is entered.
            setTimeBoxEnabled(false);
            if (turnClock_) turnClock_->setVisible(false);
            break;
        case g_s_over: cleanUpAfterHand(); break;
        default: break;
    }
}

// Resets every seat and the desk after the result has been shown. It runs when g_s_over is left,
// which addGameOverLayer does right after putting up the panel, so the next hand is prepared
// underneath it.
void GameRunning::cleanUpAfterHand() {
    gameData* data = game();
    for (std::size_t i = 0; i < data->players->count(); ++i) {
        auto* player = static_cast<playerInfo*>(data->players->objectAtIndex(i));
        player->bidCalled = false;
        player->bidRobbed = false;
        player->bidValue = 0;
        setLabelText(player->seatWidgets[kCardCount], "00");
        player->pokerNum = 0;
        player->hand.clear();
        if (engine::Node* played = playedNode(player)) played->removeAllChildren();
        player->isTrusteeship = false;
        chageHeadImageToTrusteeshipImage(player);
        updateUserMoneyUI(player);
        updateUserScoreUI(player);
        // Seats that went offline or were told to leave stay until the hand has been shown and are
        // removed here. A tournament keeps them.
        const bool offline = player->seatNode && player->seatNode->getChildByTag(kHeadOfflineMark);
        if (!data->inTournament && (offline || player->leaveAfterHand)) {
            removeSeat(player);
            // The removal shifts the following seats down by one, so the index steps back to visit
            // the one that moved up. At index 0 the unsigned value wraps round and the loop's
            // increment brings it back to 0.
            --i;
        }
    }
    handNode_->removeAllChildren();
    odds_ = 1;
    clearDesk();
    deskPlayer_ = nullptr;
    updateOddsLabel();
    engine::TextureCache::getInstance()->removeUnusedTextures();
}

void GameRunning::enterState(int state, bool restore) {
    gameData* data = game();
    switch (state) {
        case g_s_prepare:
            updateGameInTaskState();
            // The timer comes before the buttons; it returns without a clock when the player is
            // already ready or has no seat yet.
            initPrepareTimer();
            data->bombCount = 0;
            addPrepareButton();
            bombSeat_ = -1;
            robotTimer_ = 1.5f;
            break;
        case g_s_deal:
            mysetOpacity(102);
            // Start of the deal in clock seconds. g_s_double later turns it into the time the deal
            // has taken, which shortens the clocks for the multiple.
            dealStart_ = engine::Clock::now().seconds;
            if (data->standAlone) {
                robots_.shuffle();
                robots_.Deal();
            }
            dealPhase_ = 0;
            stateTimer_ = 0.23f;
            robotTimer_ = 1.5f;
            break;
        case g_s_double:
            if (data->standAlone) data->waitTime = 10.0f;
            // A value above 100 is still a clock reading and is replaced by the seconds passed; a
            // small one has been converted already and must not be subtracted again. Dealt at 1000
            // and entered at 1006, it becomes 6, and addDoubleSprite takes 6 off the waiting time.
            if (dealStart_ > 100) dealStart_ = engine::Clock::now().seconds - dealStart_;
            stateTimer_ = 1.5f;
            // When the multiple already equals the room's highest, there is nothing left to choose
            // and no buttons appear.
            if (odds_ != data->maxDouble) addDoubleSprite();
            break;
        case g_s_play: {
            mysetOpacity(102);
            setTimeBoxEnabled(true);
            for (int i = 0; i < kSeats; ++i) removeChildByTag(kSeatClock + i);
            removeChildByTag(kDoubleMenu);
            playStarted_ = false;
            // A restored hand brings its own counts of played cards, so they are cleared only for
            // a new hand.
            if (!restore) playedCount_.fill(0);
            refreshCardCounter();
            MyLog("setGameStart g_s_play", "0000", 0);
            layOutOwnHand();
            playerInfo* mover = nullptr;
            for (engine::Ref* object : *data->players) {
                auto* player = static_cast<playerInfo*>(object);
                // The seat that leads: stand-alone it is the holder of the card _Poker(3, 3),
                // online the seat that answerHandStart marked p_s_play before it changed the
                // state. If nobody qualifies, the player's own seat leads.
                const bool leads = data->standAlone
                                       ? std::find(player->hand.begin(), player->hand.end(), _Poker(3, 3)) != player->hand.end()
                                       : player->state == p_s_play;
                if (leads) {
                    mover = player;
                    break;
                }
            }
            if (!mover) mover = own();
            MyLog("setGameStart g_s_play", "1111", 0);
            if (!mover) break;
            mover->state = p_s_play;
            currentPlayer_ = mover;
            // A new hand opens with an empty desk, so the leader may play anything. For a restored
            // hand canPlay_ and the buttons are left as they are, since the desk may already hold
            // cards to beat.
            if (!restore) {
                canPlay_ = true;
                if (mover == own()) addPlayCardSprite();
            }
            if (data->standAlone) setLabelText(mover->seatWidgets[kCardCount], twoDigits(mover->pokerNum));
            MyLog("setGameStart g_s_play", "2222", 0);
            if (turnClock_) {
                turnClock_->setPosition(mover);
                // The opening turn has its own length, sent with the deal. firstTurn_ is used up
                // here, so a later entry into g_s_play within the hand gets the normal turn time.
                turnClock_->setCountDownTime(firstTurn_ ? data->firstTurnTime : data->turnTime);
                firstTurn_ = false;
                turnClock_->setVisible(true);
            }
            MyLog("setGameStart g_s_play", "5555", 0);
            break;
        }
        case g_s_waitOver:
            removeChildByTag(kTrusteeMenu);
            removeChildByTag(kTrusteeShade);
            break;
        case g_s_over: {
            // Counters come first, while pokerNum still tells who won; cleanUpAfterHand sets it to
            // 0 for all seats later.
            endOfHandCounters();
            mysetOpacity(255);
            initGameOverTimer();
            ++data->dayCounter;
            handNode_->removeAllChildren();
            for (engine::Ref* object : *data->players) {
                auto* player = static_cast<playerInfo*>(object);
                player->state = p_s_visitor;
                if (engine::Node* played = playedNode(player)) played->removeAllChildren();
                // Lays the cards left in each hand open in two rows, counting down from 17, where
                // ShowPlayPoker has its first column.
                int index = 17;
                for (const _Poker& card : player->hand) ShowPlayPoker(player, card, index--, true);
            }
            // The winner is decided before the hands are touched. The player's own hand is cleared
            // only after its cards were laid open above.
            const bool won = own() && own()->pokerNum == 0;
            if (own()) own()->hand.clear();
            playedCount_.fill(0);
            refreshCardCounter();
            if (won) {
                char file[40];
                std::snprintf(file, sizeof file, "sound/woman/win%d.ogg", engine::Random::rand() % 2 + 1);
                Global::playEffect(file);
                Global::playEffect("sound/public/win.ogg");
            } else {
                Global::playEffect("sound/public/loser.ogg");
            }
            data->roomBaseStake = lowestScore_;
            data->handMultiple = odds_;
            data->saveRecord();
            stateTimer_ = kOverPause;
            // In this task table 1 means the reward can be claimed and 2 that it has been claimed,
            // which is how updateGameInTaskUI counts and answerTaskGet writes. A claimed task must
            // not fall back to 1.
            if (data->room_id == kRichRoom && loginRecord().day_task_done[kRoom4DayTask] != 2) {
                loginRecord().day_task_done[kRoom4DayTask] = 1;
            }
            updateGameInTaskState();
            break;
        }
        default: break;
    }
}

// Tournament games have their own counter and leave the streaks alone. The streaks stop at a
// ceiling and then hold: wins count up to 3, after which a loss no longer clears them; losses
// count up to 5, after which a win no longer clears them. Below the ceiling each result resets the
// opposite streak.
void GameRunning::endOfHandCounters() {
    gameData* data = game();
    NetDataManagement* store = NetDataManagement::shareDateMange();
    std::int32_t* counter = store->activityCounter;
    if (!data->inTournament) {
        ++loginRecord().today_haveplay_num;
    } else {
        ++counter[kTournamentGames];
    }
    if (data->room_id == kRichRoom) ++counter[kRoom4Games];
    if (data->inTournament) return;
    if (own() && own()->pokerNum == 0) {
        if (counter[kWinStreak] < 3) ++counter[kWinStreak];
        if (counter[kLossStreak] <= 4) counter[kLossStreak] = 0;
    } else {
        if (counter[kWinStreak] < 3) counter[kWinStreak] = 0;
        if (counter[kLossStreak] <= 4) ++counter[kLossStreak];
    }
}

// --- timers

void GameRunning::initPrepareTimer() {
    playerInfo* self = own();
    if (!self || self->state == p_s_prepare) return;
    unschedule(&GameRunning::prepareTimer);
    scheduleOnce(&GameRunning::prepareTimer, kReadyTimeout);
    removeChildByTag(kSeatClock + self->view_id);
    if (CountDown* clock = CountDown::create("gameRunning/alarmClock.png", static_cast<int>(kReadyTimeout))) {
        // Hidden, it still counts: the 8 s sign reads it.
        clock->setTickWhileHidden(true);
        clock->setVisible(false);
        addChild(clock, 0, kSeatClock + self->view_id);
    }
}

void GameRunning::freePrepareTimer() {
    unschedule(&GameRunning::prepareTimer);
    for (int i = 0; i < kSeats; ++i) removeChildByTag(kSeatClock + i);
}

// When the time is up the buttons go first and the stand-up follows a second later. Stand-alone
// and tournament tables do not send idle players away.
void GameRunning::prepareTimer(float) {
    if (game()->standAlone || game()->inTournament) return;
    removeChildByTag(kPrepareMenu);
    removeChildByTag(kSign);
    scheduleOnce(&GameRunning::prepareTimer2, 1.0f);
}

void GameRunning::prepareTimer2(float) {
    if (game()->standAlone || game()->inTournament) return;
    // Marks the reason before asking to stand up, as the answer arrives later: answerStandUp reads
    // idleKicked_ and opens the room page with the message about not starting.
    idleKicked_ = true;
    touchInSureButton(kStandUpAlert);
}

void GameRunning::prepareTimer3() {
    if (!game()->newAccountTable) pressButton(kPrepareMenu);
}

void GameRunning::initGameOverTimer() {
    unschedule(&GameRunning::gameOverTimer);
    scheduleOnce(&GameRunning::gameOverTimer, kResultTimeout);
}

void GameRunning::freeGameOverTimer() { unschedule(&GameRunning::gameOverTimer); }

void GameRunning::gameOverTimer(float) { removeGameOverLayer(); }

// Shows the result and at once opens the next prepare state behind it. The check at the top stops
// a second panel while one is up. A relief notice that came during the hand is shown now, so it
// does not cover the play.
void GameRunning::addGameOverLayer() {
    if (resultPanel_) return;
    MyLog("addGameOverLayer", "start", 0);
    resultPanel_ = GameOverLayer::create();
    if (resultPanel_) {
        resultPanel_->setAnchorPoint(engine::Vec2(0, 0));
        resultPanel_->setPosition(0, 0);
        addChild(resultPanel_, kResultPanelZ);
    }
    addGoBroke();
    setGameState(g_s_prepare);
}

// Slides the panel out and lets actionCallback finish the job after 0.2 seconds. Running actions
// are stopped first, so a second call restarts the slide and actionCallback is not queued twice.
// Without an inner panel there is nothing to slide and the end follows at once.
void GameRunning::removeGameOverLayer() {
    if (!resultPanel_) return;
    resultPanel_->stopAllActions();
    engine::Node* panel = resultPanel_->getChildByTag(GameOverLayer::kPanelTag);
    if (!panel) {
        actionCallback();
        return;
    }
    panel->stopAllActions();
    panel->runAction(engine::Sequence::create(engine::MoveTo::create(0.2f, engine::Vec2(400, 480)),
                                              engine::CallFunc::create([this] { actionCallback(); })));
}

// Everything that waited for the player to see the result. The order decides: a removal ordered by
// the server wins, then the coin limits of the room, and only a player who stays gets the
// new-account gift.
void GameRunning::actionCallback() {
    freeGameOverTimer();
    if (resultPanel_) {
        resultPanel_->removeFromParent();
        resultPanel_ = nullptr;
    }
    gameData* data = game();
    if (leaveReason_ >= 1 && leaveReason_ <= 3) {
        platform::Analytics::endTimedEvent("gametohall", "GameRunning");
        Global::playMusic("sound/public/background.ogg", true);
        data->newAccountTable = false;
        engine::Scene* page = engine::Scene::create();
        if (MainFaceNormal* rooms = MainFaceNormal::create()) {
            page->addChild(rooms);
            rooms->gameNoMoneyBack(data->room_id);
        }
        leaveTo(page);
        return;
    }
    if (data->standAlone || data->inTournament) return;
    playerInfo* self = own();
    // Coins below or above the room's limits end the stay. outOfRange_ is set before the request,
    // because answerStandUp picks the page to open from it.
    if (self && !inRoomRange(self->coins, data->room_id)) {
        outOfRange_ = true;
        touchInSureButton(kStandUpAlert);
        return;
    }
    outOfRange_ = false;
    if (data->newAccountTable) {
        // The gift dialog needs newAccountTable, so the flag is dropped only after the call.
        oneStartGame(1);
        data->newAccountTable = false;
    }
    if (data->newAccountTable2 && ++data->newAccountCount >= 3) data->newAccountTable2 = false;
}

// --- dealing

void GameRunning::rundPokerData() {
    // Draws modulo the queue's size; nothing to shuffle below two cards.
    const long size = static_cast<long>(dealQueue_.size());
    // An empty queue would mean a modulo by zero, and with a single card the search below for a
    // second, different position would never end.
    if (size < 2) return;
    for (int round = 0; round < 50; ++round) {
        const long a = engine::Random::lrand48() % size;
        // The two positions must differ, or the same card would be taken out twice.
        long b = engine::Random::lrand48() % size;
        while (b == a) b = engine::Random::lrand48() % size;
        auto first = std::next(dealQueue_.begin(), a);
        auto second = std::next(dealQueue_.begin(), b);
        const _Poker cardA = *first;
        const _Poker cardB = *second;
        dealQueue_.erase(first);
        // The second card is looked up again by value, as its iterator may no longer hold after
        // the first removal. Both cards then go to the back, so each round keeps the number of
        // cards and changes only their order.
        dealQueue_.erase(std::find(dealQueue_.begin(), dealQueue_.end(), cardB));
        dealQueue_.push_back(cardA);
        dealQueue_.push_back(cardB);
    }
}

// The deal as a small state machine, one step per tick. Phase 0 lays out one shuffled card at a
// time, 1 gathers them in the middle, 3 waits for that, 2 spreads them out again in sorted order,
// 4 waits for that and 5 is finished. dealQueue_ is used up by each pass, so it is refilled from
// dealtCards_, which keeps the sorted hand.
void GameRunning::showPoker2() {
    const float y = origin().y + kHandY;
    const int half = spacing_ / 2;
    switch (dealPhase_) {
        case 0: {
            if (dealQueue_.empty()) {
                dealPhase_ = 1;
                dealQueue_ = dealtCards_;
                return;
            }
            const _Poker card = dealQueue_.front();
            const int n = static_cast<int>(dealQueue_.size());
            if (engine::Sprite* sprite = Global::getPokerSprite(card)) {
                // With a spacing of 46 and n cards left, the card goes to (16 - n) * 46: the
                // first, n = 16, to 0 and the last, n = 1, to 690. The hand node moves left by 23
                // per card, from 405 to 60, so the row stays centred on 405 while it grows.
                sprite->setPosition(static_cast<float>((kHandSlots - n) * spacing_), 0);
                handNode_->addChild(sprite, 17 - n, cardTag(card));
            }
            handNode_->setPosition(static_cast<float>(405 - (kHandSlots - n) * half), y);
            dealQueue_.pop_front();
            Global::playEffect("sound/public/deal.ogg");
            break;
        }
        case 1: {
            // The phase ends once, with the last move of the gather, whatever the hand's size.
            const std::size_t count = dealQueue_.size();
            std::size_t index = 0;
            // Set before any sprite moves, because showPoker2Callback tells the gather from the
            // spread by this phase and does nothing in others. It also keeps the next ticks from
            // starting the gather again.
            dealPhase_ = 3;  // waiting for the gather to end
            for (const _Poker& card : dealQueue_) {
                engine::Node* sprite = handNode_->getChildByTag(cardTag(card));
                const bool last = ++index == count;
                if (!sprite) {
                    if (last) showPoker2Callback();
                    continue;
                }
                auto* move = engine::EaseOut::create(
                    engine::MoveTo::create(0.5f, engine::Vec2(static_cast<float>(8 * spacing_), 0)), 2.5f);
                // Only the last card's move carries the callback. The moves start together and
                // take the same half second, so its end is the end of the whole gather.
                if (last) {
                    sprite->runAction(engine::Sequence::create(move, engine::CallFunc::create([this] { showPoker2Callback(); })));
                } else {
                    sprite->runAction(move);
                }
            }
            dealQueue_.clear();
            if (count == 0) showPoker2Callback();
            break;
        }
        case 2: {
            const std::size_t count = dealQueue_.size();
            std::size_t index = 0;
            int n = static_cast<int>(count);
            dealPhase_ = 4;  // waiting for the spread to end
            for (const _Poker& card : dealQueue_) {
                engine::Sprite* sprite = Global::getPokerSprite(card);
                const bool last = ++index == count;
                if (sprite) {
                    // The sprites are new, since the callback after the gather emptied the hand
                    // node. They start where the old ones met, at slot 8, and move to their final
                    // slots.
                    sprite->setPosition(static_cast<float>(8 * spacing_), 0);
                    auto* move = engine::EaseOut::create(
                        engine::MoveTo::create(0.5f, engine::Vec2(static_cast<float>((kHandSlots - n) * spacing_), 0)), 2.5f);
                    if (last) {
                        sprite->runAction(engine::Sequence::create(move, engine::CallFunc::create([this] { showPoker2Callback(); })));
                    } else {
                        sprite->runAction(move);
                    }
                    handNode_->addChild(sprite, cardTag(card), cardTag(card));
                } else if (last) {
                    // Without a sprite for the last card no move could report the end, so a timer
                    // of the same half second does it; otherwise the table would stay in phase 4.
                    scheduleOnce("dealEnd", [this](float) { showPoker2Callback(); }, 0.5f);
                }
                --n;
            }
            dealQueue_.clear();
            handNode_->setPosition(static_cast<float>(405 - half * 15), y);
            break;
        }
        default: break;
    }
}

// Ends a waiting phase. After the gather it prepares the sorted spread; after the spread it leaves
// the deal. A call in any other phase is ignored.
void GameRunning::showPoker2Callback() {
    if (dealPhase_ == 3) {
        dealPhase_ = 2;
        dealQueue_ = dealtCards_;
        sortHand(dealQueue_);
        handNode_->removeAllChildren();
        return;
    }
    if (dealPhase_ != 4) return;
    dealPhase_ = 5;
    gameData* data = game();
    // Multiples are chosen outside tournaments and only in rooms that allow them. Without that
    // choice a stand-alone hand starts at once, while an online one stays in g_s_deal until
    // answerHandStart.
    if (!data->inTournament && data->maxDouble != 0) {
        setGameState(g_s_double);
    } else if (data->standAlone) {
        setGameState(g_s_play);
    }
}

// --- turn flow

SeatState GameRunning::seatState(playerInfo* player) {
    SeatState seat{player->hand};
    seat.pokerNum = static_cast<int>(player->pokerNum);
    seat.viewId = player->view_id;
    const playerInfo* next = getNextPlayer(player);
    seat.nextSeatCards = next ? static_cast<int>(next->pokerNum) : kNoSeat;
    seat.marksAsTouched = player == own() && !player->isTrusteeship;
    return seat;
}

// Hands the turn from prev to the next view id. canPlay_ is dropped and must be earned again: by
// an emptied desk or by a play that beats it. If the player's own seat gets the turn without it,
// gameNetworkDateUpdate passes for it online.
void GameRunning::setNextPlayerToPlay(playerInfo* prev) {
    MyLog("setNextPlayerToPlay", "start", 0);
    if (!prev) return;
    playerInfo* next = getNextPlayer(prev);
    prev->state = p_s_wait;
    prev->bidCalled = true;
    canPlay_ = false;
    if (!next) {
        MyLog("setNextPlayerToPlay", "no next seat", prev->view_id);
        return;
    }
    next->state = p_s_play;
    currentPlayer_ = next;
    if (engine::Node* played = playedNode(next)) played->removeAllChildren();
    const int state = game()->gameState.load();
    if (state == g_s_bid) {
        if (next != own()) removeChildByTag(kBidMenu);
        if (turnClock_) {
            turnClock_->setPosition(next);
            turnClock_->setCountDownTime(10);
        }
    } else if (state == g_s_play) {
        // The callers count a pass before they come here. After a play the count is 0; the two
        // other seats pass, making it 2, and the turn is back with the one who played last. The
        // desk is cleared and that seat may lead anything.
        if (passCount_ > 1) {
            clearDesk();
            deskPlayer_ = nullptr;
            canPlay_ = true;
            game()->bombCount = 0;
            bombSeat_ = -1;
        }
        if (next != own()) removeChildByTag(kPlayMenu);
        // When prev has just played its last card the hand is over, so no buttons are offered.
        if (next == own() && prev->pokerNum != 0) {
            if (deskPlayer_ && probeOwnPlay()) canPlay_ = true;
            if (canPlay_) {
                // If isLastCard reports that the hand can go out, it is played for the player
                // after a second; otherwise the buttons appear. A hand under trusteeship gets
                // neither: addPlayCardSprite refuses it too.
                if (!next->isTrusteeship && isLastCard(seatState(next))) {
                    aiPlayAllCard(next);
                } else {
                    addPlayCardSprite();
                }
            }
        }
        if (turnClock_) {
            turnClock_->setPosition(next);
            turnClock_->setCountDownTime(game()->turnTime);
            turnClock_->setVisible(true);
        }
    }
    MyLog("setNextPlayerToPlay", "end", 0);
}

// Asks whether the hand holds anything that beats the desk. probing_ is raised just for this
// question and lowered again before the result is used, so a real hint is not taken for a probe.
bool GameRunning::probeOwnPlay() {
    probing_ = true;
    const bool found = probeCanPlay(seatState(own()));
    probing_ = false;
    return found;
}

// Passes for the player when nothing in the hand can beat the desk. Every kAutoPassPace seconds it
// checks that the turn is the player's own, that canPlay_ stayed false and that no trusteeship is
// on. The delay leaves time to see the last play.
void GameRunning::gameNetworkDateUpdate(float dt) {
    gameData* data = game();
    if (data->standAlone || data->gameState.load() != g_s_play) return;
    stateTimer_ -= dt;
    if (stateTimer_ > 0) return;
    stateTimer_ = kAutoPassPace;
    playerInfo* self = own();
    if (!self || self->isTrusteeship || canPlay_ || self->state != p_s_play) return;
    autoPass();
}

// Applies the pass locally and tells the server with a play of zero cards. answerPlay skips the
// server's echo for the player's own seat unless it was a timeout, so passCount_ and the turn do
// not advance twice.
void GameRunning::autoPass() {
    playerInfo* self = own();
    ++passCount_;
    addMessageTip(self, 1, TIP_PASS);
    setNextPlayerToPlay(self);
    playPassSound();
    Req_S_PDK_POPCARDINFO pass;
    pass.set_room_id(static_cast<E_GAME_ROOM>(self->room_id));
    pass.set_table_id(static_cast<unsigned>(self->table_id));
    pass.set_round(static_cast<unsigned>(game()->handRound));
    pass.set_view_id(static_cast<unsigned>(self->view_id));
    pass.set_cardnum(0);
    // Card data is never logged: the counts only.
    MyLog("desktop Poker data", "count", static_cast<int>(deskCards().size()));
    MyLog("self poker data", "count", static_cast<int>(self->hand.size()));
    sendGame(SubCmd::PlayCards, pass);
    toast("没有符合的牌型");
}

void GameRunning::aiPlayAllCard(playerInfo*) { scheduleOnce(&GameRunning::aiPlayAllCardTimer, 1.0f); }

void GameRunning::aiPlayAllCardTimer(float) {
    playerInfo* self = own();
    // The turn may have moved, the hand ended or trusteeship begun within the second.
    if (!self || self->state != p_s_play || game()->gameState.load() != g_s_play || self->isTrusteeship) return;
    // Selects the whole hand and takes the same path as a tap on the play button, so the play is
    // judged, sent and shown like any other.
    for (_Poker& card : self->hand) card.selected = true;
    pressButton(kPlayMenu);
}

// Judges the selected cards of a seat and, when they are accepted, shows, counts and sends them.
// It returns 1 for a play and 0 for a refusal; the caller moves the turn. singleRuleBroken lets
// playPressed name the reason.
int GameRunning::playCard(playerInfo* player, bool& singleRuleBroken) {
    if (!player) return 0;
    const PlayVerdict verdict = judgePlay(seatState(player), singleRuleBroken);
    if (!verdict.accepted) {
        if (player == own()) {
            for (_Poker& card : player->hand) {
                if (card.selected && !player->isTrusteeship) {
                    if (engine::Node* sprite = handNode_->getChildByTag(cardTag(card))) {
                        // A refused selection goes back into the row: the sprite drops by the lift
                        // and the flag is cleared with it, so the next selection starts from a
                        // flat hand.
                        sprite->setPositionY(sprite->getPositionY() - kLift);
                    }
                }
                card.selected = false;
            }
        }
        return 0;
    }
    if (game()->standAlone && verdict.type == CT_BOMB) robots_.playCardBombEffect(player);
    clearDesk();
    deskPlayer_ = nullptr;
    // Shows the play and also takes its cards out of the player's hand. The lines that follow
    // depend on it: the hand is laid out anew and pokerNum is read from what is left.
    playCardEffects(player, verdict.cards, verdict.type, verdict.key);
    for (const _Poker& card : verdict.cards) {
        // The card number is used as an index, so numbers outside the counter's 18 entries are not
        // counted.
        if (card.num >= 0 && card.num < static_cast<int>(playedCount_.size())) ++playedCount_[static_cast<std::size_t>(card.num)];
    }
    refreshCardCounter();
    if (!game()->standAlone && own()) {
        playerInfo* self = own();
        Req_S_PDK_POPCARDINFO play;
        play.set_room_id(static_cast<E_GAME_ROOM>(self->room_id));
        play.set_table_id(static_cast<unsigned>(self->table_id));
        play.set_round(static_cast<unsigned>(game()->handRound));
        play.set_view_id(static_cast<unsigned>(self->view_id));
        play.set_cardnum(static_cast<unsigned>(verdict.cards.size()));
        for (const _Poker& card : verdict.cards) play.add_cbcarddata(card.toCBData());
        sendGame(SubCmd::PlayCards, play);
    }
    if (player == own()) layOutOwnHand();
    acceptPlay(verdict);
    deskPlayer_ = player;
    player->pokerNum = static_cast<std::uint32_t>(player->hand.size());
    setLabelText(player->seatWidgets[kCardCount], twoDigits(player->pokerNum));
    if (player->pokerNum == 1) Global::playEffect("sound/woman/1alarm.ogg");
    return 1;
}

// Stand-alone the switch is made here. Online only a request is sent, and the seat changes when
// answerTrusteeship brings the server's decision.
void GameRunning::requestTrusteeship() {
    gameData* data = game();
    playerInfo* self = own();
    if (data->gameState.load() != g_s_play) {
        toast("非游戏中不可以托管");
        return;
    }
    if (!self) return;
    if (data->standAlone) {
        self->isTrusteeship = !self->isTrusteeship;
        if (self->state == p_s_play) {
            if (self->isTrusteeship) {
                removeChildByTag(kPlayMenu);
            } else {
                addPlayCardSprite();
            }
        }
        chageHeadImageToTrusteeshipImage(self);
        return;
    }
    Req_S_PDK_TRUSTEESHIP request;
    request.set_room_id(static_cast<E_GAME_ROOM>(self->room_id));
    request.set_table_id(self->table_id);
    request.set_view_id(static_cast<unsigned>(self->view_id));
    request.set_istrusteeship(!self->isTrusteeship);
    sendGame(SubCmd::Trusteeship, request);
}

void GameRunning::answerTrusteeship(engine::Ref* object) {
    Ans_S_PDK_TRUSTEESHIP answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    playerInfo* seat = seatByView(static_cast<int>(answer.view_id()));
    // An answer that repeats the present state is dropped, so buttons and marks are not built
    // twice.
    if (!seat || seat->isTrusteeship == answer.istrusteeship()) return;
    seat->isTrusteeship = answer.istrusteeship();
    // Switching in the middle of the player's own turn needs the buttons adjusted: they go when
    // trusteeship begins, and when it ends the turn resumes as in setNextPlayerToPlay.
    if (seat == own() && game()->gameState.load() == g_s_play && seat->state == p_s_play) {
        if (!seat->isTrusteeship) {
            if (isLastCard(seatState(seat))) {
                aiPlayAllCard(seat);
            } else {
                addPlayCardSprite();
            }
        } else {
            removeChildByTag(kPlayMenu);
        }
    }
    chageHeadImageToTrusteeshipImage(seat);
}

// The player's own seat gets a shade over the hand and a cancel button; other seats get a mark on
// the head panel. Each is looked up by tag before it is added, so repeated calls leave one of
// each. cleanUpAfterHand calls it with trusteeship off to remove them.
void GameRunning::chageHeadImageToTrusteeshipImage(playerInfo* player) {
    MyLog("chageHeadImageToTrusteeshipImage", "start", 0);
    if (!player) return;
    if (player == own()) {
        if (player->isTrusteeship) {
            if (!getChildByTag(kTrusteeShade)) {
                engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B{0, 0, 0, 80}, 800, 125);
                shade->setPosition(0, origin().y);
                addChild(shade, 4, kTrusteeShade);
            }
            if (!getChildByTag(kTrusteeMenu)) {
                engine::MenuItemSprite* cancel = Global::create(
                    "gameRunning/zb-01.png", engine::menuCallback(this, &GameRunning::menuCallback), kMenuItemGrey);
                if (cancel) {
                    cancel->setTag(kTrusteeMenu);
                    cancel->setPosition(400, origin().y + 50);
                    addCaption(cancel, "取消托管", "Airal", 28);
                    engine::Menu* menu = engine::Menu::create({cancel});
                    menu->setPosition(0, 0);
                    addChild(menu, 4, kTrusteeMenu);
                }
            }
            // Puts raised cards back into the row, since the shade goes over the hand and the
            // touch methods stop reacting.
            pressButton(kReselectItem);
        } else {
            removeChildByTag(kTrusteeMenu);
            removeChildByTag(kTrusteeShade);
        }
    } else if (player->seatNode) {
        if (player->isTrusteeship) {
            if (!player->seatNode->getChildByTag(kHeadTrusteeMark)) {
                if (engine::Sprite* mark = engine::Sprite::create("gameRunning/tgz.png")) {
                    const engine::Size size = player->seatNode->getContentSize();
                    mark->setPosition(size.width / 2, size.height / 2);
                    player->seatNode->addChild(mark, 0, kHeadTrusteeMark);
                }
            }
        } else {
            player->seatNode->removeChildByTag(kHeadTrusteeMark);
        }
    }
    MyLog("chageHeadImageToTrusteeshipImage", "end", 0);
}

// --- layout and seats

void GameRunning::initBackdrop() {
    gameData* data = game();
    if (!data->inTournament) {
        if (engine::Sprite* backdrop = engine::Sprite::create("gameRunning/all_bg3.png")) {
            backdrop->setPosition(400, 240);
            addChild(backdrop);
        }
        return;
    }
    PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    auto addLine = [this](const std::string& text, float y) {
        engine::LabelTTF* label = engine::LabelTTF::create(text, "Airal", 22);
        label->setColor(engine::Color3B{0, 198, 255});
        label->setPosition(400, y);
        addChild(label);
        return label;
    };
    addLine(matchTitle(), 340);
    char text[64];
    std::snprintf(text, sizeof text, "当前第%u轮", manager->roundNum);
    addLine(Util::a2u(text), 310);
    // buildTable comes here before it adds the seats, so the player's own record may not be known
    // yet. The score kept by the tournament manager is used then.
    std::snprintf(text, sizeof text, "当前的分数%d", own() ? own()->score : manager->integral);
    tournamentScoreLabel_ = addLine(Util::a2u(text), 280);
    tournamentScoreLabel_->setVisible(false);
}

void GameRunning::addTopLabels() {
    const float top = 480 - origin().y;
    auto addBadge = [this, top](const char* image, float x, int value) -> engine::LabelAtlas* {
        engine::Sprite* badge = engine::Sprite::create(image);
        if (!badge) return nullptr;
        badge->setAnchorPoint(engine::Vec2(0.5f, 1));
        badge->setPosition(x, top - 40);
        addChild(badge, 2);
        engine::LabelAtlas* digits = engine::LabelAtlas::create(twoDigits(value), "gameRunning/number_list2.png", 18, 21, '0');
        if (digits) {
            digits->setPosition(badge->getContentSize().width, 0);
            badge->addChild(digits);
        }
        return digits;
    };
    lowestLabel_ = addBadge("gameRunning/lowestScore.png", 340, lowestScore_);
    oddsLabel_ = addBadge("gameRunning/odds.png", 460, odds_);
}

void GameRunning::updateOddsLabel() {
    if (oddsLabel_) oddsLabel_->setString(twoDigits(odds_));
    if (lowestLabel_) lowestLabel_->setString(twoDigits(lowestScore_));
}

void GameRunning::addToolbar() {
    toolbar_ = engine::Sprite::create("gameRunning/toolsbar.png");
    if (!toolbar_) return;
    toolbar_->setAnchorPoint(engine::Vec2(0.5f, 1));
    toolbar_->setPosition(400, 480 - origin().y);
    toolbar_->setCascadeOpacityEnabled(true);
    const engine::Size size = toolbar_->getContentSize();
    struct Tool {
        const char* image;
        int tag;
        float offset;
    };
    // The tags are the ones menuCallback switches on, so an image can be moved freely but a tag
    // must keep its case there. Offsets count from the right edge of the bar, 77 points apart.
    const Tool tools[] = {{"gameRunning/fhan.png", 1, 40},
                          {"gameRunning/calculator.png", 10, 40 + 77},
                          {"gameRunning/tool_tuoguan_y.png", 2, 40 + 154},
                          {"gameRunning/ddzxx.png", 6, 40 + 231},
                          {"gameRunning/set.png", 5, 40 + 308}};
    engine::Menu* menu = engine::Menu::create();
    for (const Tool& tool : tools) {
        engine::MenuItemSprite* item =
            Global::create(tool.image, engine::menuCallback(this, &GameRunning::menuCallback), kMenuItemShrink);
        if (!item) continue;
        item->setTag(tool.tag);
        item->setPosition(size.width - tool.offset, size.height / 2);
        menu->addChild(item);
    }
    menu->setPosition(0, 0);
    toolbar_->addChild(menu, 0, kToolbarMenu);
    // Keeps hours and minutes: a time such as "14:05:09" is cut to "14:05". updateTime renews it
    // every 60 seconds.
    const std::string time = engine::Clock::formatTime("%X").substr(0, 5);
    clockLabel_ = engine::LabelAtlas::create(time, "number_list1.png", 13, 15, '0');
    if (clockLabel_) {
        clockLabel_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        clockLabel_->setPosition(origin().x + 55, 480 - origin().y - 16);
        addChild(clockLabel_, 2);
    }
    addChild(toolbar_, 2);
}

// Dims the bar and side buttons during a hand and restores them at its end. The value 102 is 40
// percent of 255.
void GameRunning::mysetOpacity(std::uint8_t opacity) {
    if (toolbar_) toolbar_->setOpacity(opacity);
    if (engine::Node* tasks = getChildByTag(36)) tasks->setOpacity(opacity);
    if (engine::Node* shop = getChildByTag(kShopMenu)) shop->setOpacity(opacity);
}

// Greets a new account: type 0 is the welcome on arrival, type 1 the gift after the first hand,
// shown only when the account has days to give. The dialog's tag decides what the confirm button
// does, because alertCallBack gets it back.
void GameRunning::oneStartGame(int type) {
    gameData* data = game();
    if (!data->newAccountTable) return;
    const int days = loginRecord().reserved2;
    char content[256];
    Alert* alert = Alert::create();
    if (!alert) return;
    int priority = 0;
    int tag = 0;
    if (type == 0) {
        if (days >= 1) {
            std::snprintf(content, sizeof content, "欢迎来到Kelvaro，系统赠送您%d金币，大喇叭2个。玩过一局后，还有神秘礼包领取哦。",
                          loginRecord().coin);
        } else {
            std::snprintf(content, sizeof content, "欢迎来到Kelvaro，系统赠送您%d金币，大喇叭%d个。", loginRecord().coin,
                          NetDataManagement::shareDateMange()->hornCount);
        }
        alert->setTitle("新手大礼包");
        alert->setSureTile("开始游戏");
        priority = 17;
        tag = kWelcome;
    } else {
        if (days < 1) return;
        std::snprintf(content, sizeof content, "恭喜您完成一局，系统赠送您%d天记牌器使用权。", days);
        alert->setTitle("神秘礼包");
        alert->setSureTile("确定");
        priority = 19;
        tag = kGift;
    }
    alert->setContent(content);
    // The higher number gets the lower touch priority: 17 gives -145 for the welcome and 19 gives
    // -147 for the gift.
    alert->touchPriority = -priority - 128;
    alert->alertDelegate = this;
    alert->bulidTheAlert();
    alert->setTag(tag);
    addChild(alert, 8);
}

// View ids run round the table, so the right-hand neighbour is the next one modulo 3. Tips, bomb
// amounts and played cards use this to open towards the middle of the table.
bool GameRunning::isRightSeat(const playerInfo* player) const {
    const playerInfo* self = own();
    return self && player && player->view_id == (self->view_id + 1) % kSeats;
}

// Turns the table so that the player sits at the lower left. With own view 2, view (2 + 1) % 3 = 0
// sits on the right and view 1 at the upper left. Between refreshUI and the next seating there is
// no own record, so the view id saved there stands in.
engine::Vec2 GameRunning::seatPosition(int viewId) const {
    const engine::Vec2 o = origin();
    const int ownView = own() ? own()->view_id : gameData::sharedGameData()->savedOwnPlayer.view_id;
    if (viewId == ownView) return engine::Vec2(o.x + 60, o.y + 210);
    if (viewId == (ownView + 1) % kSeats) return engine::Vec2(740 - o.x, 380 - o.y);
    return engine::Vec2(o.x + 60, 380 - o.y);
}

// Null for a seat with an invalid view id and for an empty chair. setNextPlayerToPlay then stops
// the turn, and seatState reports kNoSeat.
playerInfo* GameRunning::getNextPlayer(const playerInfo* player) const {
    if (!player || !validView(player->view_id)) return nullptr;
    return seatByView((player->view_id + 1) % kSeats);
}

bool GameRunning::getNextPlayerIsIdentity(const playerInfo* player) const {
    (void)getNextPlayer(player);
    return false;
}

engine::Node* GameRunning::playedNode(const playerInfo* player) {
    return player ? player->seatWidgets[kPlayedCards] : nullptr;
}

// Builds the head panel, labels and played-cards node of one seat, or of all seats when given
// null. A seat that already has a panel is left alone. It is also the place where the record with
// the player's own user id becomes own().
void GameRunning::addUserUI(playerInfo* player) {
    gameData* data = game();
    if (!player) {
        for (engine::Ref* object : *data->players) addUserUI(static_cast<playerInfo*>(object));
        return;
    }
    MyLog("GameRunning::addUserUI", "player.user_id=", player->user_id);
    MyLog("GameRunning::addUserUI", "player.view_id=", player->view_id);
    if (!validView(player->view_id) || player->seatNode) return;
    playerInfo& saved = data->savedOwnPlayer;
    const int selfId = NetDataManagement::shareDateMange()->selfUserId;
    if (player->user_id != selfId && own() && player->view_id == own()->view_id) {
        MyLog("GameRunning::addUserUI error", "player->gameid=", player->user_id);
    }
    // After refreshUI the player's panel is still on the table, with its pointers parked in
    // savedOwnPlayer. The new record takes it over and moves it instead of building a second one.
    // The parked pointers are cleared, so one record alone refers to the widgets.
    if (saved.seatNode && player->user_id == selfId) {
        data->ownPlayer = player;
        player->seatNode = saved.seatNode;
        player->seatWidgets = saved.seatWidgets;
        saved.seatNode = nullptr;
        saved.seatWidgets.fill(nullptr);
        player->seatNode->setPosition(seatPosition(player->view_id));
        MyLog("addUserUI error repeated loading", "", 0);
        return;
    }
    if (player->user_id == selfId) data->ownPlayer = player;
    const bool isOwn = player == own();

    engine::Sprite* frame = engine::Sprite::create("mainfaceNew/headb.png");
    if (!frame) return;
    frame->setPosition(seatPosition(player->view_id));
    const engine::Size box = frame->getContentSize();
    engine::Node* head = nullptr;
    if (data->standAlone) {
        head = engine::Sprite::create(player->sex == 1 ? "icon_default_man.png" : "icon_default_women.png");
    } else if (PersonImage* image = PersonImage::create()) {
        image->updateImage(player->image_id, player->sex, player->user_id, player->view_id, true);
        head = image;
    }
    if (head) {
        const engine::Size size = head->getContentSize();
        // Scales any picture to 60 by 60. A picture without a size would mean a division by zero
        // and keeps its scale.
        if (size.width > 0 && size.height > 0) {
            head->setScaleX(60 / size.width);
            head->setScaleY(60 / size.height);
        }
        head->setPosition(box.width / 2, box.height / 2);
        frame->addChild(head, 0, kHeadPanelImage);
    }
    if (engine::Sprite* cover = engine::Sprite::create("mainfaceNew/headb.png")) {
        cover->setPosition(box.width / 2, box.height / 2);
        frame->addChild(cover);
    }
    const std::string gbkName = Util::u2a(player->nickname);
    // The panel has room for five characters; a longer name is cut and gets an ellipsis.
    std::string shown = Global::getLstring(gbkName, 5);
    if (Global::getWordNum(gbkName) > 5) shown += "…";
    engine::LabelTTF* name = engine::LabelTTF::create(Util::a2u(shown), "Arial", 14);
    name->setPosition(box.width / 2, box.height + 10);
    if (player->is_vip) name->setColor(engine::Color3B{255, 0, 0});
    frame->addChild(name);

    engine::LabelTTF* coins = engine::LabelTTF::create(Global::GetMoney2(player->coins), "Airal", 15);
    coins->setPosition(box.width / 2, -12);
    frame->addChild(coins);
    if (engine::Sprite* icon = engine::Sprite::create("tankuang/jb.png")) {
        icon->setScale(0.6f);
        icon->setPosition(0, coins->getContentSize().height / 2);
        coins->addChild(icon);
    }
    engine::Sprite* back = engine::Sprite::create("card_back.png");
    engine::LabelAtlas* count = engine::LabelAtlas::create(twoDigits(player->pokerNum), "number_list4.png", 9, 15, '0');
    if (back) {
        back->setPosition(box.width / 2, -40);
        back->setVisible(!isOwn);
        frame->addChild(back);
    }
    if (count) {
        count->setScale(0.8f);
        count->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        count->setPosition(box.width / 2, -40);
        count->setVisible(!isOwn);
        frame->addChild(count);
    }
    engine::LabelTTF* score = nullptr;
    // A tournament is played for points, so the score takes the place of the coins. The coin label
    // is hidden but kept, as updateUserMoneyUI still writes to it.
    if (data->inTournament) {
        score = engine::LabelTTF::create(std::to_string(player->score), "Airal", 15);
        score->setPosition(box.width / 2, -12);
        frame->addChild(score);
        coins->setVisible(false);
    }
    engine::Sprite* played = engine::Sprite::create("transparent.png");
    if (played) addChild(played, 2);
    addChild(frame, 2);
    player->seatNode = frame;
    // The order must match the SeatWidget indexes, by which all later updates find their label.
    // The score slot is null outside tournaments. The played-cards node is a child of the table,
    // not of the panel, so it does not disappear with the panel; removeSeatWidgets takes care of
    // it.
    player->seatWidgets = {played, count, coins, score, nullptr};

    // The marks are put on the panel, so they have to wait until seatNode is set just above.
    if (player->isTrusteeship) chageHeadImageToTrusteeshipImage(player);
    addOffLineImage(player);
    if (engine::Sprite* vip = player->vip_level > 0 ? NetGameHelp::initVipSprite(player->vip_level) : nullptr) {
        vip->setAnchorPoint(engine::Vec2(1, 0));
        vip->setPosition(box.width, 0);
        frame->addChild(vip);
    }
    if (player->state == p_s_prepare) addMessageTip(player, 1, TIP_PREPARE);
    if (isOwn && player->state == p_s_prepare) chagePrepareButton();
}

// Shows a short tip beside a seat, 80 points towards the middle. The ready tip stays until the
// hand begins and gets a tag made of kReadyMark and the view id, by which leaveState, refreshUI
// and removeSeat take it away.
void GameRunning::addMessageTip(playerInfo* player, int mode, int tip) {
    if (!player || !player->seatNode) {
        MyLog("error headSpriteKuang is null", "", 0);
        return;
    }
    MessageTip* image = MessageTip::create(mode, tip);
    if (!image) return;
    const engine::Vec2 seat = player->seatNode->getPosition();
    image->setPosition(isRightSeat(player) ? seat.x - 80 : seat.x + 80, seat.y);
    const int markTag = kReadyMark + player->view_id;
    if (tip == TIP_PREPARE && !getChildByTag(markTag)) {
        addChild(image, 5, markTag);
    } else {
        addChild(image, 5);
    }
}

void GameRunning::addOffLineImage(playerInfo* player) {
    if (!player->isOffLine || !player->seatNode || player->seatNode->getChildByTag(kHeadOfflineMark)) return;
    if (engine::Sprite* mark = engine::Sprite::create("gameRunning/dxl.png")) {
        const engine::Size size = player->seatNode->getContentSize();
        mark->setPosition(size.width / 2, size.height / 2);
        player->seatNode->addChild(mark, 0, kHeadOfflineMark);
    }
    // Offline replaces trusteeship on the panel. answerOffline sets both flags and draws the
    // trusteeship mark first, so it is removed again here.
    player->seatNode->removeChildByTag(kHeadTrusteeMark);
}

// Online the counts come from the frames and only the labels are rewritten. Stand-alone every hand
// is known, so the count is taken from the hand itself.
void GameRunning::updatePokerNum() {
    for (engine::Ref* object : *game()->players) {
        auto* player = static_cast<playerInfo*>(object);
        if (game()->standAlone) player->pokerNum = static_cast<std::uint32_t>(player->hand.size());
        setLabelText(player->seatWidgets[kCardCount], twoDigits(player->pokerNum));
    }
}

void GameRunning::updateUserMoneyUI(playerInfo* player) {
    if (player) setLabelText(player->seatWidgets[kCoinLabel], Global::GetMoney2(player->coins));
}

void GameRunning::updateUserScoreUI(playerInfo* player) {
    if (player) setLabelText(player->seatWidgets[kScoreLabel], std::to_string(player->score));
}

// Removes the sprites of a seat but keeps its record, which forgetSeat frees afterwards. Clearing
// the pointers lets addUserUI build the seat anew.
void GameRunning::removeSeatWidgets(playerInfo* player) {
    // The played-cards node sits on the table; the labels go with the head panel, so the panel
    // goes last.
    for (engine::Node* widget : player->seatWidgets) {
        if (widget && widget->getParent() == this) widget->removeFromParent();
    }
    if (player->seatNode) player->seatNode->removeFromParent();
    player->seatNode = nullptr;
    player->seatWidgets.fill(nullptr);
}

void GameRunning::forgetSeat(playerInfo* player) {
    // The record is freed with its removal: no pointer of the table may keep it.
    if (own() == player) game()->ownPlayer = nullptr;
    if (deskPlayer_ == player) deskPlayer_ = nullptr;
    if (currentPlayer_ == player) currentPlayer_ = nullptr;
    game()->players->removeObject(player);
}

// Takes one seat off the table: tip, widgets, head image, then the record. The record goes last,
// as the steps before it still read the view id. A null seat is accepted, so callers can pass a
// lookup straight in.
void GameRunning::removeSeat(playerInfo* player) {
    if (!player) return;
    removeChildByTag(kReadyMark + player->view_id);
    removeSeatWidgets(player);
    if (validView(player->view_id)) NetDataManagement::shareDateMange()->seatHeadImage[static_cast<std::size_t>(player->view_id)] = {};
    forgetSeat(player);
}

// Drops the records without touching any sprite. It fits when the whole scene is about to go;
// where the table stays, removeSeat or refreshUI has to be used.
void GameRunning::removeAllSeats() {
    while (game()->players->count() > 0) forgetSeat(static_cast<playerInfo*>(game()->players->lastObject()));
}

// Empties the table for a new seating without building a new scene. The player's own panel is kept
// aside in savedOwnPlayer and the other panels are removed. The test against own() must come
// before forgetSeat, which clears it.
void GameRunning::refreshUI() {
    gameData* data = game();
    while (data->players->count() > 0) {
        auto* player = static_cast<playerInfo*>(data->players->lastObject());
        if (player == own()) {
            data->savedOwnPlayer.seatNode = player->seatNode;
            data->savedOwnPlayer.seatWidgets = player->seatWidgets;
            player->seatNode = nullptr;
            player->seatWidgets.fill(nullptr);
        } else {
            removeSeatWidgets(player);
        }
        forgetSeat(player);
    }
    for (int i = 0; i < kSeats; ++i) {
        removeChildByTag(kReadyMark + i);
        removeChildByTag(kSeatClock + i);
    }
    stateTimer_ = 0.23f;
    passCount_ = 0;
    canPlay_ = false;
    currentPlayer_ = nullptr;
    deskPlayer_ = nullptr;
    clearDesk();
    resultPanel_ = nullptr;
    leaveReason_ = 0;
    idleKicked_ = false;
    outOfRange_ = false;
    playedCount_.fill(0);
    data->turnTime = 30;
    engine::TextureCache::getInstance()->removeUnusedTextures();
    engine::Random::srand48(static_cast<long>(engine::Clock::now().seconds));
    // Written directly, so neither leaveState nor enterState runs on the emptied table. The next
    // seating answer enters g_s_prepare in the normal way.
    data->gameState = g_s_none;
    data->bidMode = 1;
    oneStartGame(0);
}

// --- hand display and selection

void GameRunning::addHandPoker(const _Poker& card, int n) {
    const int k = kHandSlots - n;
    if (engine::Sprite* sprite = Global::getPokerSprite(card)) {
        sprite->setPosition(static_cast<float>(k * spacing_), 0);
        handNode_->addChild(sprite, cardTag(card), cardTag(card));
    }
    handNode_->setPosition(static_cast<float>(405 - k * (spacing_ / 2)), origin().y + kHandY);
}

// Rebuilds the row from the hand. All selections are cleared with it, because the new sprites
// start unlifted and a flag left set would lower a card below the row later.
void GameRunning::layOutOwnHand() {
    handNode_->removeAllChildren();
    playerInfo* self = own();
    if (!self) return;
    // From the highest card down: index 16 first.
    int n = static_cast<int>(self->hand.size());
    for (_Poker& card : self->hand) {
        card.selected = false;
        addHandPoker(card, n--);
    }
}

// Adds one card to a seat's played cards at 0.6 size. index counts down and the column is 17 -
// index, so the caller's starting index fixes the first column. Two rows are used for the open
// hands at the end, one row for a play.
void GameRunning::ShowPlayPoker(playerInfo* player, const _Poker& card, int index, bool twoRows) {
    engine::Node* played = playedNode(player);
    engine::Sprite* sprite = Global::getPokerSprite(card);
    if (!played || !sprite) return;
    const int d = twoRows ? 20 : 25;
    sprite->setScale(0.6f);
    const bool isOwn = player == own();
    // Of another seat's open hand, indexes 17 to 10 fill the first row with eight cards. Index 9
    // starts the second row at 0 again, one card height lower with an overlap of 30.
    if (twoRows && !isOwn && index <= 9) {
        sprite->setPosition(static_cast<float>(d * (9 - index)), 30 - 0.6f * sprite->getContentSize().height);
    } else {
        sprite->setPosition(static_cast<float>(d * (17 - index)), 0);
    }
    played->addChild(sprite, cardTag(card), cardTag(card));
    const engine::Vec2 o = origin();
    engine::Vec2 base;
    if (isOwn) {
        base = engine::Vec2(400, o.y + 180);
    } else if (isRightSeat(player)) {
        base = twoRows ? engine::Vec2(570, 330 - o.y) : engine::Vec2(550, 280 - o.y);
    } else {
        base = twoRows ? engine::Vec2(230 + o.x, 330 - o.y) : engine::Vec2(250 + o.x, 280 - o.y);
    }
    // The node is moved left by half the row, anew for each card, so the last card leaves the row
    // centred. A play of five starts at index 16 and ends at 12: 12 * (17 - 12) = 60. The two rows
    // of other seats are a fixed eight columns wide, hence 8 * 10 = 80.
    const int shift = (isOwn || !twoRows) ? (d / 2) * (17 - index) : 8 * (d / 2);
    played->setPosition(base.x - static_cast<float>(shift), base.y);
}

// Lays a play on the table with the movement that suits its type, and removes its cards from the
// seat's hand. Other seats' hands are not known during an online hand, so there the search simply
// finds nothing.
void GameRunning::playCardEffects(playerInfo* player, const PokerList& cards, int type, int key) {
    engine::Node* played = playedNode(player);
    if (played) played->removeAllChildren();
    tripleFan_ = 0;
    kicker_ = 0;
    runFan_ = 0;
    const int total = static_cast<int>(cards.size());
    int index = kHandSlots;
    for (const _Poker& card : cards) {
        // A card flies from its place in the hand, so that place is read while the hand still
        // shows it; playCard lays the hand out anew only after this method.
        const engine::Vec2 handPlace = [&] {
            engine::Node* inHand = player == own() ? handNode_->getChildByTag(cardTag(card)) : nullptr;
            return inHand ? inHand->getPosition() + handNode_->getPosition() : engine::Vec2();
        }();
        ShowPlayPoker(player, card, index--, false);
        engine::Node* sprite = played ? played->getChildByTag(cardTag(card)) : nullptr;
        if (sprite) {
            const engine::Vec2 place = sprite->getPosition();
            if (type == CT_TRIPLE || type == CT_TRIPLE_ONE || type == CT_TRIPLE_TWO) {
                sprite->setAnchorPoint(engine::Vec2(0.5f, 0));
                // The three equal cards open like a fan around one point: all start at -20
                // degrees, then the second turns by 20 to 0 and the third by 40 to 20. Cards
                // carried along lie beside them, at 75 and 100.
                if (card.num == key) {
                    sprite->setPositionX(0);
                    sprite->setRotation(-20);
                    if (tripleFan_ > 0) sprite->runAction(engine::RotateBy::create(0.2f, 20.0f * static_cast<float>(tripleFan_)));
                    tripleFan_ = (tripleFan_ + 1) % 3;
                } else {
                    sprite->setPositionX(static_cast<float>(75 + 25 * kicker_));
                    ++kicker_;
                    if (type == CT_TRIPLE_ONE || kicker_ == 2) kicker_ = 0;
                }
            } else if (type == CT_STRAIGHT || type == CT_PAIR_RUN) {
                sprite->setAnchorPoint(engine::Vec2(0.5f, 0));
                const int h = total / 2;
                sprite->setPositionX(static_cast<float>(25 * h));
                // The cards of a run start on one spot and spread. For five cards h is 2, the
                // start is 50, and the whole-number halves give 25, 37, 50, 62 and 75. The angle
                // grows by 45 / 5 = 9 degrees per card from -22.5.
                const float x = static_cast<float>(25 * h + (-25 * h) / 2 + (25 * runFan_) / 2);
                sprite->runAction(engine::Spawn::create(
                    engine::MoveTo::create(0.2f, engine::Vec2(x, sprite->getPositionY())),
                    engine::RotateTo::create(0.2f, 45.0f / static_cast<float>(total) * static_cast<float>(runFan_) - 22.5f)));
                if (++runFan_ >= total) runFan_ = 0;
            } else if (type == CT_BOMB) {
                sprite->setScale(2.0f);
                sprite->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 2.1f), engine::ScaleTo::create(0.1f, 0.6f)));
                bombSeat_ = player->view_id;
            } else {
                // Other types fly in from the hand, or from the head panel for other seats. Sprite
                // positions are relative to the played-cards node, so the node's own position is
                // subtracted from the table position.
                const engine::Vec2 start = player == own()
                                               ? handPlace - played->getPosition()
                                               : (player->seatNode ? player->seatNode->getPosition() : engine::Vec2()) -
                                                     played->getPosition();
                sprite->setPosition(start);
                if (player != own()) sprite->setScale(0.1f);
                sprite->runAction(engine::Spawn::create(engine::MoveTo::create(0.2f, place), engine::ScaleTo::create(0.2f, 0.6f)));
            }
        }
        auto held = std::find(player->hand.begin(), player->hand.end(), card);
        if (held != player->hand.end()) player->hand.erase(held);
    }
    playCardEffects2(player, type);
    playCardSound(player, type, key);
}

// Three steps of one gesture. Mode 0 marks the card under the first touch, mode 1 marks every card
// the drag crosses, and mode 2 turns the marks into selections. Mode 2 does not look at the point;
// only it can return true, when at least one card changed.
bool GameRunning::selectPoker(engine::Vec2 point, int mode) {
    playerInfo* self = own();
    if (!self) return false;
    bool toggled = false;
    int i = 0;
    // The area between the start and the present point, whichever way the finger went: from (300,
    // 100) to (200, 80) it starts at (200, 80) and measures 100 by 20.
    const engine::Rect sweep(std::min(touchStart_.x, point.x), std::min(touchStart_.y, point.y),
                             std::abs(touchStart_.x - point.x), std::abs(touchStart_.y - point.y));
    for (_Poker& card : self->hand) {
        engine::Node* sprite = handNode_->getChildByTag(cardTag(card));
        if (!sprite) {
            ++i;
            continue;
        }
        const engine::Vec2 centre = sprite->getPosition() + handNode_->getPosition();
        const engine::Size size = sprite->getContentSize();
        if (mode == 0) {
            const engine::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height);
            if (box.containsPoint(point)) {
                card.touched = true;
                return false;
            }
        } else if (mode == 1) {
            const float width = i == 0 ? size.width : static_cast<float>(spacing_);
            const engine::Rect box(centre.x - size.width / 2, centre.y - size.height / 2, width, size.height);
            if (box.intersectsRect(sweep)) {
                card.touched = true;
                if (engine::Node* shade = sprite->getChildByTag(0)) shade->setVisible(true);
            }
        } else if (card.touched) {
            // A marked card changes sides: an unselected one is raised, a selected one lowered.
            // Clearing the mark in the same step keeps a second call from undoing it.
            card.selected = !card.selected;
            card.touched = false;
            sprite->setPositionY(sprite->getPositionY() + (card.selected ? kLift : -kLift));
            toggled = true;
        }
        ++i;
    }
    return mode == 2 && toggled;
}

// Starts a gesture unless a modal panel is open or trusteeship plays the hand. touchInProgress_
// records that the touch began here, so touchesEnded does not take the end of another touch for a
// tap.
void GameRunning::touchesBegan(const std::vector<engine::Touch*>& touches, engine::Event*) {
    if (touches.empty() || getChildByTag(kModal) || (own() && own()->isTrusteeship)) return;
    touchStart_ = touches.front()->getLocation();
    touchInProgress_ = true;
    if (game()->gameState.load() == g_s_play) selectPoker(touchStart_, 0);
}

void GameRunning::touchesMoved(const std::vector<engine::Touch*>& touches, engine::Event*) {
    playerInfo* self = own();
    if (touches.empty() || !self || self->isTrusteeship || getChildByTag(kModal)) return;
    if (game()->gameState.load() != g_s_play) return;
    // The marks are rebuilt from nothing at each move, so cards drop out again when the finger
    // goes back over them.
    for (_Poker& card : self->hand) {
        card.touched = false;
        if (engine::Node* sprite = handNode_->getChildByTag(cardTag(card))) {
            if (engine::Node* shade = sprite->getChildByTag(0)) shade->setVisible(false);
        }
    }
    selectPoker(touches.front()->getLocation(), 1);
}

// A release first looks for a head panel under the finger and opens that player's card. After
// that, during play, the marked cards are toggled and the shades removed.
void GameRunning::touchesEnded(const std::vector<engine::Touch*>& touches, engine::Event*) {
    MyLog("ccTouchesEnded", "start", 0);
    if (getChildByTag(kModal) || touches.empty()) {
        touchInProgress_ = false;
        return;
    }
    const engine::Vec2 location = touches.front()->getLocation();
    headTapped_ = false;
    for (engine::Ref* object : *game()->players) {
        auto* seat = static_cast<playerInfo*>(object);
        engine::Node* panel = seat->seatNode;
        if (!panel) continue;
        const engine::Size size = panel->getContentSize();
        const engine::Vec2 at = panel->getPosition();
        if (engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height).containsPoint(location)) {
            headTapped_ = true;
            if (NetPlayer* card = NetPlayer::create()) {
                card->setPlayerInfo(seat);
                card->setPosition(0, engine::Director::getInstance()->getWinSize().height);
                addChild(card, kPlayerCardZ);
                card->runAction(engine::MoveTo::create(0.5f, engine::Vec2(0, 0)));
            }
            break;
        }
    }
    playerInfo* self = own();
    if (self && !self->isTrusteeship && game()->gameState.load() != g_s_none) {
        if (game()->gameState.load() == g_s_play) {
            // Runs before mode 2 of selectPoker, while the marks of the drag are still set; that
            // step uses them up.
            selectPokerLink(self->hand);
            selectPoker(location, 2);
            chagePlayCardButton();
            for (_Poker& card : self->hand) {
                card.touched = false;
                if (engine::Node* sprite = handNode_->getChildByTag(cardTag(card))) {
                    if (engine::Node* shade = sprite->getChildByTag(0)) shade->setVisible(false);
                }
            }
            const float above = origin().y + 140;
            // A tap on the empty table puts all raised cards back. Start and end must both lie
            // above the hand area, and the tap must not have hit a head panel.
            if (!headTapped_ && touchInProgress_ && touchStart_.y > above && location.y > above) pressButton(kReselectItem);
        }
        touchStart_ = engine::Vec2(800, 480);
        MyLog("ccTouchesEnded", "end", 0);
    }
    touchInProgress_ = false;
}

// --- buttons

namespace {

engine::MenuItemSprite* tableButton(GameRunning* table, const char* image, const char* disabled, int tag,
                                    const char* caption, const char* font, float size) {
    engine::MenuItemSprite* item =
        Global::create(image, nullptr, disabled, engine::menuCallback(table, &GameRunning::menuCallback), kMenuItemGrey);
    if (!item) return nullptr;
    item->setTag(tag);
    addCaption(item, caption, font, size);
    return item;
}

// Finds a button inside a menu by its tag. A menu that is not on the table gives null, so callers
// need one check for both cases.
engine::MenuItem* menuItem(engine::Node* menu, int tag) {
    return menu ? dynamic_cast<engine::MenuItem*>(menu->getChildByTag(tag)) : nullptr;
}

}  // namespace

// Offers the buttons when the player really has a choice: own turn state known, no trusteeship,
// canPlay_ set and cards in play. A menu already on the table is kept and only its buttons are
// refreshed.
void GameRunning::addPlayCardSprite() {
    playerInfo* self = own();
    if (!self || self->isTrusteeship || !canPlay_ || game()->gameState.load() != g_s_play) return;
    if (!getChildByTag(kPlayMenu)) {
        engine::MenuItemSprite* play = tableButton(this, "gameRunning/huanzhuo.png", nullptr, kPlayMenu, "出牌", "Arial", 28);
        engine::MenuItemSprite* hint =
            tableButton(this, "gameRunning/game-l.png", "gameRunning/game-a.png", kHintItem, "提示", "Arial", 28);
        engine::MenuItemSprite* reselect =
            tableButton(this, "gameRunning/game-l.png", "gameRunning/game-a.png", kReselectItem, "重选", "Arial", 28);
        if (!play || !hint || !reselect) return;
        const float y = origin().y + kButtonsY;
        play->setPosition(400 + play->getContentSize().width + 20, y);
        hint->setPosition(400, y);
        reselect->setPosition(400 - reselect->getContentSize().width - 20, y);
        hint->setEnabled(!deskCards().empty());
        reselect->setEnabled(std::any_of(self->hand.begin(), self->hand.end(), [](const _Poker& c) { return c.selected; }));
        engine::Menu* menu = engine::Menu::create({reselect, hint, play});
        menu->setPosition(0, 0);
        // The menu has the same tag as its play button, so kPlayMenu finds the menu from the table
        // and the button from the menu.
        addChild(menu, 5, kPlayMenu);
    }
    chagePlayCardButton();
}

void GameRunning::chagePlayCardButton() {
    engine::Node* menu = getChildByTag(kPlayMenu);
    playerInfo* self = own();
    if (!menu || !self) return;
    if (engine::MenuItem* reselect = menuItem(menu, kReselectItem)) {
        reselect->setEnabled(std::any_of(self->hand.begin(), self->hand.end(), [](const _Poker& c) { return c.selected; }));
    }
    if (engine::MenuItem* hint = menuItem(menu, kHintItem)) hint->setEnabled(true);
}

// Shows start and change table side by side. A menu left from before gets its start button back
// and the other slides aside; if the player is ready already, a new menu shows change table alone
// in the middle.
void GameRunning::addPrepareButton() {
    const float y = origin().y + kButtonsY;
    engine::Node* menu = getChildByTag(kPrepareMenu);
    if (menu) {
        engine::MenuItem* start = menuItem(menu, kPrepareMenu);
        engine::MenuItem* change = menuItem(menu, kChangeTableItem);
        if (start) start->setVisible(true);
        if (start && change) {
            change->runAction(engine::MoveTo::create(
                0.1f, engine::Vec2(400 - 20 - start->getContentSize().width / 2, change->getPositionY())));
        }
    } else {
        engine::MenuItemSprite* start = tableButton(this, "gameRunning/huanzhuo.png", nullptr, kPrepareMenu, "开始", "Airal", 30);
        engine::MenuItemSprite* change =
            tableButton(this, "gameRunning/zb-01.png", "gameRunning/zb_1.png", kChangeTableItem, "换桌", "Airal", 30);
        if (!start || !change) return;
        const float w = start->getContentSize().width;
        start->setPosition(400 + 20 + w / 2, y);
        change->setPosition(400 - 20 - w / 2, y);
        engine::Menu* built = engine::Menu::create({start, change});
        built->setPosition(0, 0);
        addChild(built, 5, kPrepareMenu);
        menu = built;
        if (own() && own()->state == p_s_prepare) {
            start->setVisible(false);
            change->runAction(engine::MoveTo::create(0.1f, engine::Vec2(400, y)));
        }
    }
    // In a tournament the menu exists but stays hidden, since seats and starts are decided by the
    // match.
    if (game()->inTournament) menu->setVisible(false);
}

// The player is ready: start disappears, change table moves to the middle, and the welcome dialog
// goes, as its button would only say ready once more. Missing buttons are skipped, so it may be
// called twice.
void GameRunning::chagePrepareButton() {
    engine::Node* menu = getChildByTag(kPrepareMenu);
    if (engine::MenuItem* start = menuItem(menu, kPrepareMenu)) start->setVisible(false);
    if (engine::MenuItem* change = menuItem(menu, kChangeTableItem)) {
        change->runAction(engine::MoveTo::create(0.1f, engine::Vec2(400, change->getPositionY())));
    }
    removeChildByTag(kWelcome);
}

void GameRunning::addDoubleSprite() {
    if (getChildByTag(kDoubleMenu)) return;
    gameData* data = game();
    struct Choice {
        const char* text;
        int tag;
        int value;
    };
    const Choice choices[] = {{"2倍", 26, 2}, {"4倍", 27, 4}, {"8倍", 28, 8}, {"不加倍", 29, 0}};
    std::vector<engine::MenuItem*> items;
    std::vector<float> xs;
    engine::Sprite* face = engine::Sprite::create("gameRunning/game-l.png");
    const float w = face ? face->getContentSize().width : 0;
    std::vector<int> shown;
    // The room's highest multiple decides which choices appear; the numbers are indexes into
    // choices and the last one means no doubling. With a maximum of 4 the buttons are 2, 4 and
    // none, at three places round the middle.
    switch (data->maxDouble) {
        case 2: shown = {0, 3}; xs = {400 - w / 2 - 25, 400 + w / 2 + 25}; break;
        case 4: shown = {0, 1, 3}; xs = {400 - w - 50, 400, 400 + w + 50}; break;
        case 8: shown = {0, 1, 2, 3}; xs = {400 - 2 * w + 40, 400 - w + 45, 400 + w - 45, 400 + 2 * w - 40}; break;
        default: break;
    }
    if (!shown.empty()) {
        for (std::size_t i = 0; i < shown.size(); ++i) {
            const Choice& choice = choices[shown[i]];
            engine::MenuItemSprite* item =
                tableButton(this, "gameRunning/game-l.png", "gameRunning/game-a.png", choice.tag, choice.text, "Airal", 30);
            if (!item) continue;
            item->setPosition(xs[i], origin().y + kButtonsY);
            // A multiple that would not raise the present one is greyed out: at 4, both 2 and 4
            // are. The choice with value 0 is exempt, because refusing must stay possible.
            if (choice.value != 0 && choice.value <= odds_) item->setEnabled(false);
            items.push_back(item);
        }
        engine::Menu* menu = engine::Menu::createWithItems(items);
        menu->setPosition(0, 0);
        addChild(menu, 5, kDoubleMenu);
    }
    // dealStart_ now holds the seconds the deal took, so the clocks show what is left of the
    // server's waiting time: 20 seconds less a deal of 6 gives 14.
    const int seconds = static_cast<int>(data->waitTime - static_cast<float>(dealStart_));
    for (engine::Ref* object : *data->players) {
        auto* player = static_cast<playerInfo*>(object);
        CountDown* clock = CountDown::create("gameRunning/alarmClock.png", seconds);
        if (!clock) continue;
        clock->setPosition(player);
        clock->setVisible(true);
        if (player != own()) clock->setVisible(false);
        addChild(clock, 3, kSeatClock + player->view_id);
    }
}

void GameRunning::updateDoubleSprite() {
    engine::Node* menu = getChildByTag(kDoubleMenu);
    if (!menu) return;
    int disabledUpTo = 0;
    if (game()->room_id != 1 && odds_ == 8) {
        disabledUpTo = 28;
    } else if (odds_ == 4) {
        disabledUpTo = 27;
    } else if (odds_ == 2) {
        disabledUpTo = 26;
    }
    for (int tag = 26; tag <= disabledUpTo; ++tag) {
        if (engine::MenuItem* item = menuItem(menu, tag)) item->setEnabled(false);
    }
}

// Presses a button from code. The temporary item only carries the tag; RefPtr keeps it alive
// during the call. As the press goes through menuCallback, an open modal panel blocks it like a
// real tap.
void GameRunning::pressButton(int tag) {
    engine::RefPtr<engine::MenuItem> item(engine::MenuItem::create());
    item->setTag(tag);
    menuCallback(item.get());
}

void GameRunning::menuCallback(engine::Ref* sender) {
    MyLog("menuCallback", "start", 0);
    if (getChildByTag(kModal)) return;
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    int tag = node->getTag();
    // When nothing can beat the desk, the hint button works as a pass.
    if (tag == kHintItem && !canPlay_) tag = kPassItem;
    MyLog("menuCallback", "tag =", tag);
    gameData* data = game();
    playerInfo* self = own();
    switch (tag) {
        case 1: keyBackClicked(); break;
        case 2:
        case kTrusteeMenu: requestTrusteeship(); break;
        case 5:
            if (NetSetSound* settings = NetSetSound::create()) addChild(settings, 101, kSettings);
            break;
        case 9:
            if (toolbar_) {
                toolbar_->stopAllActions();
                const float shownY = 480 - origin().y;
                const float height = toolbar_->getContentSize().height;
                // Toggles the bar between its place and just above the screen edge. With the edge
                // at 480 and a height of 60, a bar at 480 is below the mark of 530 and moves to
                // 540; from 540 it comes back.
                const float y = toolbar_->getPositionY() < shownY + height - 10 ? shownY + height : shownY;
                toolbar_->runAction(engine::MoveTo::create(0.5f, engine::Vec2(toolbar_->getPositionX(), y)));
            }
            break;
        case kPrepareMenu:
        case kWelcome:
            if (!self) break;
            // Online only a message is sent, and the seat becomes ready when answerReady comes
            // back. Stand-alone nobody answers, so the state, the tip and the timer are handled
            // here.
            if (!data->standAlone) {
                sendReady();
                if (data->newAccountTable) addGameHelp();
            } else {
                freePrepareTimer();
                self->state = p_s_prepare;
                addMessageTip(self, 1, TIP_PREPARE);
                chagePrepareButton();
                addGameHelp();
            }
            if (self->state == p_s_prepare) chagePrepareButton();
            break;
        case kChangeTableItem:
            if (data->standAlone || !self) break;
            data->savedOwnPlayer.room_id = self->room_id;
            data->savedOwnPlayer.table_id = self->table_id;
            data->savedOwnPlayer.user_id = self->user_id;
            data->savedOwnPlayer.view_id = self->view_id;
            // A change of table is a stand-up followed by a new seating. The request goes out
            // while the own seat still exists, and changingTable_ tells answerStandUp to sit down
            // again instead of leaving.
            sendStandUp();
            changingTable_ = true;
            freePrepareTimer();
            break;
        case kPlayMenu: playPressed(); break;
        case kPassItem: passPressed(); break;
        case kReselectItem: reselectPressed(); break;
        case kHintItem: hintPressed(); break;
        case 26:
        case 27:
        case 28:
        case 29: doublePressed(tag); break;
        case kShopItem: openQuickBuy(1, 1); break;
        case kCardCounterItem:
            if (data->standAlone) {
                addNoAd(playedCount_);
            } else if (cardCounterPanel_ && cardCounterPanel_->isVisible()) {
                // Hiding an open counter needs no server. Opening it does, because the right to
                // use it is checked there; answerCardCounter then shows the panel or offers the
                // purchase.
                cardCounterPanel_->setVisible(false);
            } else if (self) {
                Req_S_PDK_NOAD request;
                request.set_user_id(static_cast<unsigned>(self->user_id));
                sendGame(SubCmd::CardCounter, request);
                platform::Analytics::event("noad_tag");
            }
            break;
        case kTimeBoxItem: claimTimeBox(); break;
        case kTaskButton:
            if (GameInTask* panel = GameInTask::create(this)) {
                panel->setPosition(615 - origin().x, origin().y + 235);
                addChild(panel, kTaskPanelZ);
            }
            break;
        case kGiftSure: {
            removeChildByTag(kGiftSure);
            // After the gift is confirmed a sign points at the counter button for three seconds,
            // and then the counter is opened for the player. If it is open already, nothing more
            // is needed.
            if (cardCounterPanel_ && cardCounterPanel_->isVisible()) break;
            engine::Sprite* sign = Global::getSign(1.0f, true);
            if (!sign) break;
            const float y = toolbar_ ? toolbar_->getPositionY() - toolbar_->getContentSize().height / 2 + 10 : 400;
            sign->setPosition(480, y);
            sign->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f), engine::CallFuncN::create([this](engine::Node* node) {
                actionCallbackAddNoad();
                node->removeFromParent();
            })));
            addChild(sign, kCounterSignZ);
            break;
        }
        case 6:
            platform::Analytics::event("chat_tag");
            chattest();
            break;
        case kNotice: removeChildByTag(kNotice); break;
        case kHelp: removeChildByTag(kHelp); break;
        default: break;
    }
    MyLog("menuCallback", "end", 0);
}

void GameRunning::sendReady() {
    playerInfo* self = own();
    if (!self) return;
    Req_S_PDK_CREATEALREADY ready;
    ready.set_room_id(static_cast<E_GAME_ROOM>(self->room_id));
    ready.set_table_id(self->table_id);
    ready.set_view_id(self->view_id);
    sendGame(SubCmd::Ready, ready);
}

void GameRunning::sendStandUp() {
    playerInfo* self = own();
    if (!self) return;
    Req_S_PDK_HOME_USERUP standUp;
    standUp.set_user_id(static_cast<unsigned>(self->user_id));
    sendGame(SubCmd::StandUp, standUp);
}

// Takes the room from the shared state, since the player's seat record may be gone by now. A room
// the protocol does not know sends nothing.
void GameRunning::sendSitDownAgain() {
    const int room = game()->room_id;
    if (!E_GAME_ROOM_IsValid(room)) return;
    Req_S_PDK_HOME_USERDOWN sitDown;
    sitDown.set_room_id(static_cast<E_GAME_ROOM>(room));
    sendGame(SubCmd::SitDown, sitDown);
}

void GameRunning::playPressed() {
    playerInfo* self = own();
    if (!self) return;
    // Asked before playCard, because a refused play clears the selections and the two messages
    // below could no longer be told apart.
    const bool anySelected = std::any_of(self->hand.begin(), self->hand.end(), [](const _Poker& c) { return c.selected; });
    bool singleRuleBroken = false;
    if (playCard(self, singleRuleBroken)) {
        // A play ends any run of passes, so the count must be 0 before the turn moves; otherwise
        // setNextPlayerToPlay could clear the desk just filled.
        passCount_ = 0;
        setNextPlayerToPlay(self);
        return;
    }
    if (singleRuleBroken) {
        toast("下家报单，单牌必须出最大的牌！");
    } else if (!anySelected) {
        toast("您还没选牌，请先选牌");
    } else {
        toast("非法牌型，请重新选择！");
    }
}

void GameRunning::passPressed() {
    // Whoever leads must play, so a pass on an empty desk is ignored.
    if (deskCards().empty() || !own()) return;
    ++passCount_;
    addMessageTip(own(), 1, TIP_PASS);
    setNextPlayerToPlay(own());
    playPassSound();
}

// Lowers just the cards whose flag is set and clears the flag in the same pass. A sprite lowered
// without its flag, or the other way round, would leave the card off the row for the rest of the
// hand.
void GameRunning::lowerOwnCards(playerInfo* self) {
    for (_Poker& card : self->hand) {
        if (card.selected) {
            if (engine::Node* sprite = handNode_->getChildByTag(cardTag(card))) sprite->setPositionY(sprite->getPositionY() - kLift);
        }
        card.selected = false;
        card.touched = false;
    }
}

void GameRunning::reselectPressed() {
    playerInfo* self = own();
    if (!self) return;
    lowerOwnCards(self);
    chagePlayCardButton();
}

void GameRunning::hintPressed() {
    playerInfo* self = own();
    if (!self) return;
    // The hint starts from a flat hand; a card the player had raised would otherwise be toggled
    // down when the hint marks it. pressHint marks the cards, and mode 2 of selectPoker raises
    // them.
    lowerOwnCards(self);
    SeatState seat = seatState(self);
    seat.marksAsTouched = true;
    pressHint(seat);
    selectPoker(engine::Vec2(0, 0), 2);
    chagePlayCardButton();
    for (_Poker& card : self->hand) {
        card.touched = false;
        if (engine::Node* sprite = handNode_->getChildByTag(cardTag(card))) {
            if (engine::Node* shade = sprite->getChildByTag(0)) shade->setVisible(false);
        }
    }
}

void GameRunning::doublePressed(int tag) {
    playerInfo* self = own();
    if (!self) return;
    removeChildByTag(kSeatClock + self->view_id);
    removeChildByTag(kDoubleMenu);
    int value = 0;
    if (tag == 29) {
        addMessageTip(self, 1, TIP_NO_DOUBLE);
        Global::playEffect("sound/woman/nodouble.ogg");
    } else {
        value = tag == 26 ? 2 : tag == 27 ? 4 : 8;
        addMessageTip(self, 1, tag == 26 ? TIP_DOUBLE2 : tag == 27 ? TIP_DOUBLE4 : TIP_DOUBLE8);
        // The multiple only goes up and is at least 1. The player's own choice takes effect here,
        // because answerDouble passes over the own seat; refusing leaves the multiple and still
        // tells the server, with value 0.
        odds_ = std::max({odds_, 1, value});
        self->bidValue = odds_;
        updateOddsLabel();
        Global::playEffect("sound/woman/double.ogg");
        Global::playEffect("sound/public/double.ogg");
    }
    if (game()->standAlone) return;
    Req_S_PDK_DOUBLE_COIN request;
    request.set_room_id(static_cast<E_GAME_ROOM>(self->room_id));
    request.set_table_id(self->table_id);
    request.set_view_id(self->view_id);
    request.set_double_coin(value);
    sendGame(SubCmd::DoubleCoin, request);
}

// --- back key and dialog answers

void GameRunning::keyBackClicked() {
    gameData* data = game();
    MyLog("keyBackClicked", "gameState", data->gameState.load());
    if (getChildByTag(kStandUpAlert)) {
        removeChildByTag(kStandUpAlert);
        return;
    }
    if (getChildByTag(kSettings)) {
        removeChildByTag(kSettings);
        return;
    }
    const int state = data->gameState.load();
    // A range test, so it depends on the states from g_s_deal to g_s_waitOver being numbered in
    // playing order; answerOffline uses the same one.
    if (state >= g_s_deal && state <= g_s_waitOver) {
        if (ExitLevel* prompt = ExitLevel::create(this)) {
            setKeypadEnabled(false);
            prompt->setAnchorPoint(engine::Vec2(0, 0));
            addChild(prompt, 107);
        }
        return;
    }
    Alert* alert = data->inTournament ? Alert::createMessage("比赛还没结束，暂时不能退出。", -1, nullptr)
                                      : Alert::createMessage("返回大厅？", kStandUpAlert, this, true);
    if (alert) addChild(alert, 0, data->inTournament ? -1 : kStandUpAlert);
}

// Common way out of the table. The records are dropped before the scene is replaced, so the next
// page finds no seats of this one.
void GameRunning::leaveTo(engine::Scene* scene) {
    platform::Analytics::endTimedEvent("gametohall", "GameRunning");
    Global::playMusic("sound/public/background.ogg", true);
    removeAllSeats();
    engine::Director::getInstance()->replaceScene(scene);
}

void GameRunning::openRoomPage(bool idleAlert) {
    engine::Scene* page = engine::Scene::create();
    MainFaceNormal* rooms = MainFaceNormal::create();
    if (rooms) {
        page->addChild(rooms);
        if (idleAlert) {
            // An idle player reads why he was sent away; otherwise the page is told the room, so
            // it can deal with coins that do not fit it.
            rooms->showAlert("您长时间没有开始,系统已请您离开,点确定继续游戏");
        } else {
            rooms->gameNoMoneyBack(game()->room_id);
        }
    }
    leaveTo(page);
}

// Confirm button of the dialogs, told apart by tag. For the leave question an online player only
// sends the request here: the page is changed in answerStandUp, once the server has agreed. Tags
// without a case go to alertCallBack.
void GameRunning::touchInSureButton(int tag) {
    gameData* data = game();
    switch (tag) {
        case 1:
            if (!data->standAlone && own() && own()->room_id >= 1 && own()->room_id <= 110) {
                Req_S_PDK_HOME_USEREXIT exit;
                exit.set_room_id(static_cast<E_GAME_ROOM>(own()->room_id));
                exit.set_table_id(static_cast<unsigned>(own()->table_id));
                exit.set_view_id(static_cast<unsigned>(own()->view_id));
                sendGame(SubCmd::LeaveTable, exit);
            }
            platform::Analytics::end();
            engine::Director::getInstance()->end();
            break;
        case kStandUpAlert:
            if (!data->standAlone && own()) {
                sendStandUp();
                freePrepareTimer();
            } else {
                zeroHeadImages();
                removeAllSeats();
            }
            break;
        case 3:
            zeroHeadImages();
            removeAllSeats();
            ChargeFirst::setEntryType(1);
            engine::Director::getInstance()->replaceScene(ChargeFirst::scene2());
            break;
        case kTrusteeMenu: sendStandUp(); break;
        default: alertCallBack(tag); break;
    }
}

void GameRunning::touchInCanleButton(int tag) {
    if (tag != kTrusteeMenu) return;
    if (!game()->standAlone) sendSitDownAgain();
    refreshUI();
}

void GameRunning::alertCallBack(int tag) {
    if (getChildByTag(kModal)) return;
    MyLog("menuCallback", "tag =", tag);
    if (tag == kWelcome) {
        if (!own()) return;
        pressButton(kWelcome);
    } else if (tag == kGiftSure) {
        pressButton(kGiftSure);
    }
}

// --- protocol

void GameRunning::NetInfoCallBack(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    MyLog("NetInfoCallBack", "start", 0);
    MyLog("NetInfoCallBack", "info2.op=", frame.m_type);
    switch (frame.m_type) {
        case SubCmd::TableChat: ChatPop::chatMessageCallback(frame); break;
        case SubCmd::Ready: answerReady(object); break;
        case SubCmd::DealtHand: answerDeal(object); break;
        case SubCmd::HandStart: answerHandStart(object); break;
        case SubCmd::DoubleCoin: answerDouble(object); break;
        case SubCmd::PlayCards: answerPlay(object); break;
        case SubCmd::HandResult: answerHandResult(object); break;
        case SubCmd::Trusteeship: answerTrusteeship(object); break;
        case SubCmd::SeatOffline: answerOffline(object); break;
        case SubCmd::SeatReconnected: answerReconnected(object); break;
        case SubCmd::SitDown: answerSeating(object); break;
        case SubCmd::StandUp: answerStandUp(object); break;
        case SubCmd::LeaveTable: answerSeatLeft(object); break;
        case SubCmd::ChangedTable: answerChangedTable(object); break;
        case SubCmd::SeatStoodUp: answerSeatStoodUp(object); break;
        case SubCmd::IdleStandUp: answerIdleStandUp(object); break;
        case SubCmd::BombPayments: answerBomb(object); break;
        case SubCmd::CardCounter: answerCardCounter(object); break;
        case SubCmd::TimeCoin: answerTimeCoin(object); break;
        case SubCmd::BankruptcyRelief: answerRelief(object); break;
        case SubCmd::TableTaskGet: answerTaskGet(object); break;
        case SubCmd::SendGift: answerGift(object); break;
        case SubCmd::AddFriend: answerAddFriend(object); break;
        default: break;
    }
    MyLog("NetInfoCallBack", "end", 0);
}

void GameRunning::answerReady(engine::Ref* object) {
    Ans_S_PDK_CREATEALREADY answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    const int view = static_cast<int>(answer.view_id());
    playerInfo* self = own();
    // For the player's own seat the answer also carries the reward time counted so far, from which
    // the wait for the next step is worked out.
    if (self && self->view_id == view) {
        MyLog("CMD_PLAY_PDK_SERVER_CREATEALREADY", "info.count_down()", static_cast<int>(answer.count_down()));
        game()->timeBoxCounted = static_cast<int>(answer.count_down());
        chageiTimeOutCoin(game()->timeBoxCounted);
    }
    for (engine::Ref* entry : *game()->players) {
        auto* player = static_cast<playerInfo*>(entry);
        // A seat that is ready already is passed over, so a repeated frame adds no second tip.
        if (player->view_id != view || player->state == p_s_prepare) continue;
        player->state = p_s_prepare;
        addMessageTip(player, 1, TIP_PREPARE);
        if (player == self) {
            chagePrepareButton();
            freePrepareTimer();
            removeChildByTag(kSign);
        }
        break;
    }
}

void GameRunning::answerDeal(engine::Ref* object) {
    Ans_S_PDK_USERCARDINFO answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    playerInfo* self = own();
    if (!self) {
        BSDSocketTest::GetSocketInstanceEND();
        return;
    }
    gameData* data = game();
    // The state is entered before the cards are stored: enterState resets the phase of the deal
    // animation, and gameUpdate starts it as soon as the hand is not empty.
    if (data->gameState.load() != g_s_deal) setGameState(g_s_deal);
    dealQueue_.clear();
    data->waitTime = static_cast<float>(answer.wait_time());
    data->firstTurnTime = static_cast<int>(answer.frist_card_time());
    // Bounded by the list the frame carries.
    const int count = std::min(static_cast<int>(answer.cardnum()), answer.cbcarddata_size());
    if (count != 0 && !self->hand.empty()) MyLog("deal poker error pokerArray.size() > 0", "size =", static_cast<int>(self->hand.size()));
    if (count != 0) {
        self->hand.clear();
        handNode_->removeAllChildren();
    }
    for (int i = 0; i < count; ++i) {
        // A card is one byte. A larger value would be cut to another card by the cast, so it is
        // left out.
        if (answer.cbcarddata(i) > 0xFF) continue;
        const _Poker card(static_cast<unsigned char>(answer.cbcarddata(i)));
        self->hand.push_back(card);
        dealQueue_.push_back(card);
    }
    sortHand(self->hand);
    sortHand(dealQueue_);
    // The sorted copy is taken before the shuffle. dealQueue_ supplies the random order for laying
    // out, dealtCards_ the sorted order for the spread.
    dealtCards_ = dealQueue_;
    rundPokerData();
    for (engine::Ref* entry : *data->players) static_cast<playerInfo*>(entry)->pokerNum = 16;
    data->turnTime = static_cast<int>(answer.card_time());
}

void GameRunning::answerHandStart(engine::Ref* object) {
    S_PDK_DOINITGAME answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    game()->handRound = static_cast<int>(answer.round());
    for (engine::Ref* entry : *game()->players) {
        auto* player = static_cast<playerInfo*>(entry);
        // The leader is marked before the state changes, because enterState looks for the seat in
        // p_s_play to place the clock and the buttons.
        player->state = player->view_id == static_cast<int>(answer.view_id()) ? p_s_play : p_s_wait;
    }
    firstTurn_ = true;
    playStarted_ = true;
    setGameState(g_s_play);
}

// Another seat has chosen its multiple. The player's own echo is passed over, since doublePressed
// has already applied it.
void GameRunning::answerDouble(engine::Ref* object) {
    Ans_S_PDK_DOUBLE_COIN answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    const int view = static_cast<int>(answer.view_id());
    const int value = answer.double_coin();
    playerInfo* seat = nullptr;
    for (engine::Ref* entry : *game()->players) {
        auto* player = static_cast<playerInfo*>(entry);
        if (player != own() && player->view_id == view) {
            seat = player;
            break;
        }
    }
    // The highest multiple has been reached, 8 or in room 1 already 4, so nobody has anything left
    // to choose and all clocks and buttons go.
    if (value == 8 || (value == 4 && own() && own()->room_id == 1)) {
        for (int i = 0; i < kSeats; ++i) removeChildByTag(kSeatClock + i);
        removeChildByTag(kDoubleMenu);
    }
    if (!seat) return;
    removeChildByTag(kSeatClock + view);
    const char* voice = nullptr;
    switch (value) {
        case 0:
            addMessageTip(seat, 1, TIP_NO_DOUBLE);
            Global::playEffect("sound/woman/nodouble.ogg");
            return;
        case 2: addMessageTip(seat, 1, TIP_DOUBLE2); voice = "sound/woman/2double.ogg"; break;
        case 4: addMessageTip(seat, 1, TIP_DOUBLE4); voice = "sound/woman/4double.ogg"; break;
        case 8: addMessageTip(seat, 1, TIP_DOUBLE8); voice = "sound/woman/8double.ogg"; break;
        default: return;
    }
    // The multiple belongs to the whole table and never falls: with 4 on the table, a seat that
    // picks 2 leaves it at 4. The buttons are then updated to grey out what no longer raises it.
    odds_ = std::max({odds_, value, 1});
    seat->bidValue = odds_;
    updateDoubleSprite();
    updateOddsLabel();
    Global::playEffect(voice);
    Global::playEffect("sound/public/double.ogg");
}

// Shows a play or a pass reported by the server. The player's own are shown when made, so the echo
// is used only when the server acted for him after a timeout. The frame also moves the state: no
// cards left leads to g_s_waitOver, otherwise to g_s_play.
void GameRunning::answerPlay(engine::Ref* object) {
    Ans_S_PDK_POPCARDINFO answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    gameData* data = game();
    data->handRound = static_cast<int>(answer.round());
    // While a hand is being rebuilt after a reconnection only the round number is taken; drawing
    // the play as well would disturb the half-built table.
    if (data->reconnectRestoring) return;
    if (answer.rest_card_num() == 0) {
        setGameState(g_s_waitOver);
    } else if (data->gameState.load() != g_s_play) {
        setGameState(g_s_play);
    }
    const int view = static_cast<int>(answer.view_id());
    playerInfo* self = own();
    const bool ownSeat = self && self->view_id == view;
    if ((ownSeat && answer.istimeout() == 0) || answer.isallow() == 0) {
        if (answer.isallow() == 0) toast("非法牌型");
        return;
    }
    playerInfo* seat = validView(view) ? seatByView(view) : nullptr;
    if (!seat) return;
    for (_Poker& card : seat->hand) card.selected = false;
    auto replaceOwnHand = [&] {
        // The announced count is limited to the cards the frame really holds; the played cards
        // below are limited the same way.
        const int left = std::min(static_cast<int>(answer.nooutcard_num()), answer.nooutcard_cbdata_size());
        PokerList cards;
        for (int i = 0; i < left; ++i) {
            if (answer.nooutcard_cbdata(i) <= 0xFF) cards.emplace_back(static_cast<unsigned char>(answer.nooutcard_cbdata(i)));
        }
        sortHand(cards);
        seat->hand = cards;
        layOutOwnHand();
    };
    if (seat == self) replaceOwnHand();
    const int played = std::min(static_cast<int>(answer.cardnum()), answer.cbcarddata_size());
    // No cards means a pass. It is counted before the turn moves, so the second one in a row
    // clears the desk.
    if (played == 0) {
        ++passCount_;
        addMessageTip(seat, 1, TIP_PASS);
        setNextPlayerToPlay(seat);
        playPassSound();
        return;
    }
    passCount_ = 0;
    // The new count is stored before the effects, so playCardSound already sees a seat with one
    // card left and keeps silent for the alarm at the end.
    seat->pokerNum = answer.rest_card_num();
    updatePokerNum();
    PokerList cards;
    for (int i = 0; i < played; ++i) {
        if (answer.cbcarddata(i) > 0xFF) continue;
        const _Poker card(static_cast<unsigned char>(answer.cbcarddata(i)));
        if (card.num >= 0 && card.num < static_cast<int>(playedCount_.size())) ++playedCount_[static_cast<std::size_t>(card.num)];
        cards.push_back(card);
    }
    sortHand(cards);
    refreshCardCounter();
    int key = 0;
    const CARDTYPE type = JudgeCardsType(cards, key);
    playCardEffects(seat, cards, type, key);
    if (seat == self) replaceOwnHand();
    // Desk and deskPlayer_ are set before the turn moves, because setNextPlayerToPlay tests the
    // player's hand against them. After a last card the state is g_s_waitOver, so the call only
    // changes the seat states and sets up no new turn.
    setDesk(cards);
    deskPlayer_ = seat;
    setNextPlayerToPlay(seat);
    if (seat->pokerNum == 1) Global::playEffect("sound/woman/1alarm.ogg");
}

// Settlement of the hand: coins, score and remaining cards of each seat, and the rows for the
// result panel. All of it is stored before g_s_over is entered, since that step lays the remaining
// cards open.
void GameRunning::answerHandResult(engine::Ref* object) {
    S_PDK_POPOVERINFO answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    gameData* data = game();
    GameOverLayer::clearRows();
    const int entries = std::min(answer.alluser_size(), kSeats);
    for (int i = 0; i < entries; ++i) {
        const S_PDK_USER_PLAY_INFO2& entry = answer.alluser(i);
        playerInfo* seat = seatByUser(static_cast<int>(entry.user_id()));
        if (seat) {
            // The login record keeps its own copy of the player's coins, which other pages use, so
            // it is written together with the seat.
            if (seat == own()) loginRecord().coin = entry.coins();
            seat->coins = entry.coins();
            seat->position_id = static_cast<std::uint8_t>(Global::GetUserPosition(entry.coins()));
            seat->score = entry.score();
            GameOverLayer::Row& row = GameOverLayer::gameOverData[static_cast<std::size_t>(i)];
            row.userId = seat->user_id;
            row.coins = entry.coins();
            row.amount = entry.get_coin();
            row.multiple = data->handMultiple;
            row.cardsLeft = static_cast<int>(entry.rest_card());
            row.bombs = entry.bombnum();
            row.nickname = seat->nickname;
            if (seat->pokerNum == 0) {
                ++seat->win;
            } else {
                ++seat->fail;
            }
            const int left = std::min(static_cast<int>(entry.rest_card()), entry.cbcarddata_size());
            seat->hand.clear();
            for (int c = 0; c < left; ++c) {
                if (entry.cbcarddata(c) <= 0xFF) seat->hand.emplace_back(static_cast<unsigned char>(entry.cbcarddata(c)));
            }
            sortHand(seat->hand);
            removeChildByTag(kPlayMenu);
            // The server asks a seat to leave. For the player's own seat the reason, 1 to 3, waits
            // until the result panel closes; another seat is only marked and goes in
            // cleanUpAfterHand, so that its cards can still be shown.
            if (entry.is_kill() != 0) {
                if (seat == own()) {
                    if (entry.is_kill() <= 3) leaveReason_ = static_cast<int>(entry.is_kill());
                } else {
                    seat->leaveAfterHand = true;
                }
            }
        }
        engine::log("card num = %d", static_cast<int>(entry.rest_card()));
    }
    if (data->inTournament && own()) {
        char text[48];
        std::snprintf(text, sizeof text, "当前的分数%d", own()->score);
        if (tournamentScoreLabel_) tournamentScoreLabel_->setString(Util::a2u(text));
        PlaygroundManage::sharedPlayGroundManage()->integral = own()->score;
    }
    setGameState(g_s_over);
}

void GameRunning::answerOffline(engine::Ref* object) {
    S_PDK_USEROFFLINE answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    const int view = static_cast<int>(answer.view_id());
    if (!validView(view) || (own() && own()->view_id == view)) return;
    playerInfo* seat = seatByView(view);
    if (!seat) return;
    const int state = game()->gameState.load();
    // Between hands a lost seat is simply removed. During a hand it must stay, as the turn order
    // needs it: it is put under trusteeship, marked offline, and removed after the hand.
    if (state < g_s_deal || state > g_s_waitOver) {
        removeSeat(seat);
        return;
    }
    seat->isOffLine = true;
    seat->isTrusteeship = true;
    chageHeadImageToTrusteeshipImage(seat);
    addOffLineImage(seat);
}

void GameRunning::answerReconnected(engine::Ref* object) {
    S_PDK_RECONNECTUSER answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    playerInfo* seat = seatByView(static_cast<int>(answer.view_id()));
    if (!seat) return;
    seat->isOffLine = false;
    if (seat->seatNode) seat->seatNode->removeChildByTag(kHeadOfflineMark);
    seat->isTrusteeship = false;
    chageHeadImageToTrusteeshipImage(seat);
}

// Seats the players named in the answer. Those already shown are left alone; an own record without
// a panel gets its new place and a panel; unknown ones are created. The prepare state is entered
// for the player's own seat, as its timer and buttons belong to that seat.
void GameRunning::answerSeating(engine::Ref* object) {
    Ans_S_PDK_HOME_USERDOWN answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    takeSeating(answer);
    for (int i = 0; i < answer.user_info_size(); ++i) {
        const S_PDK_USER_INFO& entry = answer.user_info(i);
        if (!validView(static_cast<int>(entry.view_id()))) continue;
        playerInfo* seated = seatByUser(entry.user_id());
        if (seated && seated->seatNode) continue;
        if (seated && seated == own()) {
            seated->sex = static_cast<int>(entry.sex());
            seated->room_id = entry.room_id();
            seated->table_id = static_cast<int>(entry.table_id());
            seated->view_id = static_cast<int>(entry.view_id());
            seated->nickname = entry.user_name();
            addUserUI(seated);
            setGameState(g_s_prepare);
            continue;
        }
        if (seated) continue;
        playerInfo* player = Global::initPlayer(entry);
        if (!player) continue;
        addUserUI(player);
        if (player == own()) setGameState(g_s_prepare);
    }
}

// The server has agreed to the stand-up, and the flags set before the request say what comes next:
// idle and coin limits open the room page, a change of table sits down again, and without any flag
// the player returns to the lobby.
void GameRunning::answerStandUp(engine::Ref* object) {
    Ans_S_CmdResult answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer) || answer.iresult() != 0) return;
    // Saved before the seats are removed, because the record holding the current coins is freed
    // with them.
    if (own()) loginRecord().coin = own()->coins;
    zeroHeadImages();
    if (idleKicked_) {
        openRoomPage(true);
    } else if (outOfRange_) {
        openRoomPage(false);
    } else if (!changingTable_) {
        leaveTo(MainFaceNew::createScene());
    } else {
        changingTable_ = false;
        // The new seating is requested before the table is emptied. refreshUI keeps the player's
        // panel, and answerSeating fills the table again.
        sendSitDownAgain();
        refreshUI();
    }
}

void GameRunning::answerSeatLeft(engine::Ref* object) {
    Ans_S_PDK_HOME_USEREXIT answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    removeSeat(seatByView(static_cast<int>(answer.view_id())));
}

void GameRunning::answerChangedTable(engine::Ref* object) {
    Ans_S_PDK_HOME_CHANGETABLE answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    const int view = static_cast<int>(answer.view_id());
    if (own() && own()->view_id != view) {
        removeSeat(seatByView(view));
        return;
    }
    MyLog("CMD_PDK_HOME_SERVER_CHANGETABLE", "", view);
    zeroHeadImages();
    if (!game()->standAlone) sendSitDownAgain();
    refreshUI();
}

void GameRunning::answerSeatStoodUp(engine::Ref* object) {
    Ans_S_PDK_HOME_USERUP answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    const int view = static_cast<int>(answer.view_id());
    // When the player himself has been stood up, the whole table is cleared with its widgets,
    // since this layer stays on stage. For another player one seat is removed.
    if (own() && own()->view_id == view) {
        MyLog("CMD_PDK_HOME_SERVER_OTHER_USERUP player is self exit", "", view);
        loginRecord().coin = own()->coins;
        zeroHeadImages();
        while (game()->players->count() > 0) removeSeat(static_cast<playerInfo*>(game()->players->lastObject()));
        return;
    }
    removeSeat(seatByView(view));
}

void GameRunning::answerIdleStandUp(engine::Ref* object) {
    Ans_S_CmdResult answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer) || answer.iresult() != 0) return;
    if (own()) loginRecord().coin = own()->coins;
    zeroHeadImages();
    openRoomPage(true);
}

// --- effects around plays, bombs and gifts

namespace {

constexpr int kEffectZ = 5;
constexpr int kGiftBoxZ = 103;
constexpr int kFlightZ = 109;
constexpr int kRingTag = 10;
constexpr int kReceivedTag = 20;
constexpr int kEggFlight = 88;
constexpr int kKissFlight = 89;
constexpr int kTournamentPriceRoom = 5;
constexpr int kGiftKinds = 9;  // the seat's gift counters

// Fades in while it moves to `middle`, then moves on to `end` while it fades out; then removed.
void flyBanner(engine::Node* sprite, engine::Vec2 middle, float middleSeconds, engine::Vec2 end) {
    sprite->setOpacity(0);
    sprite->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::FadeIn::create(0.5f), engine::MoveTo::create(middleSeconds, middle)),
        engine::Spawn::create(engine::MoveTo::create(0.5f, end), engine::FadeOut::create(0.5f)), engine::RemoveSelf::create()));
}

engine::ParticleSystem* particles(engine::ParticlePreset preset, const char* texture, unsigned count) {
    engine::ParticleSystem* system = engine::ParticleSystem::create(preset, count);
    if (system) system->setTexture(texture);
    return system;
}

}  // namespace

// Banner and particle effects for the larger plays, centred on the table and independent of the
// seat. Types without a case have no such effect.
void GameRunning::playCardEffects2(playerInfo*, int type) {
    switch (type) {
        case CT_STRAIGHT: {
            engine::Sprite* sprite = engine::Sprite::create("Effects/straight/straight.png");
            if (!sprite) return;
            sprite->setPosition(600, 240);
            if (engine::ParticleSystem* stars = particles(engine::ParticlePreset::Galaxy, "Effects/stars.png", 30)) {
                engine::ParticleSystem::Parameters& p = stars->parameters();
                p.startColor = engine::Color4F{1, 1, 1, 1};
                p.startColorVar = engine::Color4F{0.2f, 0.2f, 0.2f, 0.2f};
                p.startSizeVar = 80;
                p.life = 2;
                p.positionType = engine::ParticlePositionType::Relative;
                const engine::Size size = sprite->getContentSize();
                stars->setPosition(size.width / 2 - 40, size.height / 2 - 10);
                sprite->addChild(stars, 10);
            }
            addChild(sprite, kEffectZ);
            flyBanner(sprite, engine::Vec2(250, 240), 1.0f, engine::Vec2(200, 240));
            break;
        }
        case CT_PLANE:
        case CT_PLANE_SINGLES:
        case CT_PLANE_PAIRS: {
            engine::Sprite* sprite = engine::Sprite::create("Effects/plane.png");
            if (!sprite) return;
            sprite->setPosition(600, 380);
            const engine::Size size = sprite->getContentSize();
            const engine::Vec2 flames[] = {{size.width - 50, size.height / 2 - 30}, {size.width - 70, size.height / 2 + 25}};
            for (const engine::Vec2& at : flames) {
                if (engine::ParticleSystem* fire = particles(engine::ParticlePreset::Sun, "Effects/fire.png", 150)) {
                    fire->setPosition(at);
                    sprite->addChild(fire);
                }
            }
            // A second copy of the plane is added after the flames, so that they burn behind it
            // and not across it.
            if (engine::Sprite* top = engine::Sprite::create("Effects/plane.png")) {
                top->setPosition(size.width / 2, size.height / 2);
                sprite->addChild(top);
            }
            addChild(sprite, kEffectZ);
            flyBanner(sprite, engine::Vec2(250, 380), 1.5f, engine::Vec2(200, 380));
            break;
        }
        case CT_BOMB: {
            engine::Sprite* sprite = engine::Sprite::create("Effects/bomb/bomb_1.png");
            if (!sprite) return;
            sprite->setPosition(400, 240);
            engine::Animation* animation = engine::Animation::create();
            char frame[40];
            for (int i = 1; i <= 4; ++i) {
                std::snprintf(frame, sizeof frame, "Effects/bomb/bomb_%d.png", i);
                animation->addSpriteFrameWithFileName(frame);
            }
            // Four frames of 0.25 seconds follow 0.3 seconds of swelling, so the blast takes 1.3
            // seconds. The table starts to shake after 0.2 seconds.
            animation->setDelayPerUnit(0.25f);
            sprite->runAction(engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.9f), engine::ScaleTo::create(0.1f, 1.1f),
                                                       engine::ScaleTo::create(0.1f, 1.0f), engine::Animate::create(animation),
                                                       engine::RemoveSelf::create()));
            addChild(sprite, kEffectZ);
            runAction(engine::Sequence::create(engine::DelayTime::create(0.2f), ShakeAction::create(0.2f, 10)));
            break;
        }
        default: break;
    }
}

void GameRunning::playCardSound(playerInfo* player, int type, int key) {
    // A seat with one card is announced by the alarm, so its play stays silent. Note when the
    // count is written: answerPlay stores it before the effects, playCard after them, so in the
    // second case it is still the count before the play.
    if (!player || player->pokerNum == 1) return;
    char file[48];
    switch (type) {
        case CT_SINGLE:
            std::snprintf(file, sizeof file, "sound/woman/single/%d.ogg", key);
            Global::playEffect(file);
            break;
        case CT_PAIR:
            std::snprintf(file, sizeof file, "sound/woman/dui/%d%d.ogg", key, key);
            Global::playEffect(file);
            break;
        case CT_STRAIGHT:
            Global::playEffect("sound/woman/teshu/shunzi.ogg");
            Global::playEffect("sound/public/straight.ogg");
            break;
        case CT_PAIR_RUN:
            Global::playEffect("sound/woman/teshu/liandui.ogg");
            Global::playEffect("sound/public/liandui.ogg");
            break;
        case CT_TRIPLE_TWO: Global::playEffect("sound/woman/teshu/3dai2.ogg"); break;
        case CT_PLANE:
            Global::playEffect("sound/woman/teshu/3shun.ogg");
            Global::playEffect("sound/public/plane.ogg");
            break;
        case CT_PLANE_SINGLES:
        case CT_PLANE_PAIRS:
            Global::playEffect("sound/woman/teshu/feiji.ogg");
            Global::playEffect("sound/public/plane.ogg");
            break;
        case CT_BOMB:
            Global::playEffect("sound/woman/teshu/zadan.ogg");
            Global::playEffect("sound/public/bomb.ogg");
            break;
        case CT_FOUR_TWO:
        case CT_FOUR_THREE: Global::playEffect("sound/woman/teshu/4dai2.ogg"); break;
        default: break;
    }
    Global::playEffect("sound/public/playCard.ogg");
}

// The three arrays belong together by position. shown is the amount displayed beside the seat,
// paid is what actually changes coins or score; the two are kept apart because the server sends
// both. A seat of -1 or an empty chair is skipped.
void GameRunning::NetInfoPlayBomb(const std::array<int, 3>& seats, const std::array<int, 3>& shown,
                                  const std::array<int, 3>& paid) {
    gameData* data = game();
    for (std::size_t i = 0; i < seats.size(); ++i) {
        playerInfo* seat = validView(seats[i]) ? seatByView(seats[i]) : nullptr;
        if (!seat) continue;
        if (data->inTournament) {
            seat->score += paid[i];
            if (seat == own()) {
                PlaygroundManage::sharedPlayGroundManage()->integral = seat->score;
                char text[48];
                std::snprintf(text, sizeof text, "当前的分数%d", seat->score);
                if (tournamentScoreLabel_) tournamentScoreLabel_->setString(Util::a2u(text));
            }
            updateUserScoreUI(seat);
        } else {
            seat->coins += paid[i];
            updateUserMoneyUI(seat);
        }
        if (!seat->seatNode) continue;
        const bool minus = shown[i] <= 0;
        // Widened before taking the absolute value, as the smallest int has no positive
        // counterpart. The sign is a picture of its own, because the label draws digits only.
        engine::LabelAtlas* label = engine::LabelAtlas::create(std::to_string(std::abs(static_cast<long long>(shown[i]))),
                                                               minus ? "gameOver/num2.png" : "gameOver/num1.png", 16, 20, '0');
        if (!label) continue;
        if (engine::Sprite* sign = engine::Sprite::create(minus ? "gameOver/jian.png" : "gameOver/jia.png")) {
            sign->setAnchorPoint(engine::Vec2(0, 0));
            sign->setPosition(-sign->getContentSize().width, 0);
            label->addChild(sign);
        }
        label->setCascadeOpacityEnabled(true);
        const float middle = seat->seatNode->getContentSize().height / 2;
        if (isRightSeat(seat)) {
            label->setAnchorPoint(engine::Vec2(1, 0.5f));
            label->setPosition(-10, middle);
        } else {
            label->setAnchorPoint(engine::Vec2(0, 0.5f));
            label->setPosition(80, middle);
        }
        seat->seatNode->addChild(label);
        const float rise = shown[i] < 0 ? -100.0f : 100.0f;
        label->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::MoveBy::create(5.5f, engine::Vec2(0, rise)), engine::FadeOut::create(5.5f)),
            engine::RemoveSelf::create()));
    }
}

// Centre of a player's head panel. Without a seat or panel the result is the origin, so callers
// that need a real place check the seat first.
engine::Vec2 GameRunning::getPlayerPoint(int userId) const {
    const playerInfo* player = seatByUser(userId);
    return player && player->seatNode ? player->seatNode->getPosition() : engine::Vec2();
}

std::string GameRunning::getGiftName(int gift) {
    switch (gift) {
        case QZ_GIFT_TYPE_KISS: return "tankuang/wen.png";
        case QZ_GIFT_TYPE_EGG: return "shopping/gift_3.png";
        case QZ_GIFT_TYPE_CAR: return "shopping/gift_0.png";
        case QZ_GIFT_TYPE_PLANE: return "shopping/gift_1.png";
        case QZ_GIFT_TYPE_HOUSE: return "shopping/gift_2.png";
        default: return {};
    }
}

// Price of a gift at this table, read from the login record. Tournaments share one row of the
// price table, since their room ids do not stand for a price class. An unknown room or gift costs
// 0.
int GameRunning::getNumWith(int gift) {
    const gameData* data = game();
    const int room = data->inTournament ? kTournamentPriceRoom : data->room_id;
    if (room < 0 || room >= _LOGININ_INFO::kRooms) return 0;
    const std::uint32_t* prices = loginRecord().gift_price[room];
    // Egg, kiss, car, plane, house.
    switch (gift) {
        case QZ_GIFT_TYPE_EGG: return static_cast<int>(prices[0]);
        case QZ_GIFT_TYPE_KISS: return static_cast<int>(prices[1]);
        case QZ_GIFT_TYPE_CAR: return static_cast<int>(prices[2]);
        case QZ_GIFT_TYPE_PLANE: return static_cast<int>(prices[3]);
        case QZ_GIFT_TYPE_HOUSE: return static_cast<int>(prices[4]);
        default: return 0;
    }
}

// Flies a gift from one seat to another. The box is 100 by 100 and positioned by its corner, so 50
// is taken off both ends to make its middle travel from panel to panel.
void GameRunning::gameRunningGiftAnimation(const std::string& image, engine::Vec2 from, engine::Vec2 to, int gift) {
    engine::LayerColor* box = engine::LayerColor::create(engine::Color4B{0, 0, 0, 0}, 100, 100);
    box->setPosition(from - engine::Vec2(50, 50));
    engine::Sprite* received = engine::Sprite::create("animation/game_u_present_recieve.png");
    engine::Sprite* ring = engine::Sprite::create("animation/game_u_present_round.png");
    if (!received || !ring) return;
    const engine::Vec2 centre(50, 50);
    received->setScale(0.1f);
    received->setPosition(centre);
    box->addChild(received, 0, kReceivedTag);
    ring->setPosition(centre);
    ring->runAction(engine::RepeatForever::create(engine::RotateBy::create(0.5f, 60)));
    box->addChild(ring, 0, kRingTag);
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
    engine::Sprite* sprite = nullptr;
    if (gift == QZ_GIFT_TYPE_EGG) {
        frames->addSpriteFramesWithFile("jdan/jdan.plist");
        sprite = engine::Sprite::createWithSpriteFrameName("interative_1_0.png");
        if (sprite) sprite->setPosition(ring->getPosition() - engine::Vec2(5, 20));
        // The tag tells moveCallFunc after the landing what was thrown: egg and kiss have a
        // picture sequence of their own, the others are unpacked.
        box->setTag(kEggFlight);
    } else if (gift == QZ_GIFT_TYPE_KISS) {
        frames->addSpriteFramesWithFile("kiss/kiss.plist");
        sprite = engine::Sprite::createWithSpriteFrameName("kiss_0.png");
        if (sprite) {
            sprite->setScale(0.5f);
            sprite->setPosition(ring->getPosition() + engine::Vec2(0, 5));
        }
        box->setTag(kKissFlight);
    } else {
        sprite = engine::Sprite::create(image);
        if (sprite) sprite->setPosition(ring->getPosition());
    }
    addChild(box, kGiftBoxZ);
    if (sprite) box->addChild(sprite);
    box->runAction(engine::Sequence::create(engine::EaseExponentialInOut::create(engine::MoveTo::create(1.0f, to - engine::Vec2(50, 50))),
                                            engine::CallFuncN::create(this, &GameRunning::moveCallFunc)));
}

// Place and tag are copied first, because for egg and kiss the box is removed before the sequence
// starts. For other gifts the ring stops, the received picture grows for a second, and sCallFunc
// follows.
void GameRunning::moveCallFunc(engine::Node* box) {
    const engine::Vec2 at = box->getPosition();
    const int tag = box->getTag();
    if (tag == kEggFlight || tag == kKissFlight) {
        box->removeFromParent();
        FrameAniamtion* animation = FrameAniamtion::create();
        if (!animation) return;
        if (tag == kEggFlight) {
            animation->followUpMode = FrameAniamtion::kFollowAngry;
            animation->createWithAnimation(at, at, this, "jdan/jdan.plist", "interative_1_", 11, 1);
        } else {
            animation->followUpMode = FrameAniamtion::kFollowShy;
            animation->createWithAnimation(at, at, this, "kiss/kiss.plist", "kiss_", 5, 3);
        }
        return;
    }
    if (engine::Node* ring = box->getChildByTag(kRingTag)) ring->stopAllActions();
    if (engine::Node* received = box->getChildByTag(kReceivedTag)) {
        received->runAction(engine::Sequence::create(engine::ScaleTo::create(1.0f, 1.0f),
                                                     engine::CallFuncN::create(this, &GameRunning::sCallFunc)));
    }
}

void GameRunning::sCallFunc(engine::Node* node) {
    engine::Node* box = node->getParent();
    if (!box) return;
    engine::Vec2 at = box->getPosition();
    // The thanks appear 100 points towards the middle: left of a receiver on the right half, right
    // of one on the left half.
    at.x += at.x > 400 ? -100 : 100;
    box->removeFromParent();
    if (FrameAniamtion* thanks = FrameAniamtion::create()) thanks->callBackAnimation(at, this, "thank/thank.plist", "thank_", 3, 10);
}

void GameRunning::answerBomb(engine::Ref* object) {
    Ans_S_PDK_PLAYBOMB answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    // A seat missing from the frame stays at -1, which NetInfoPlayBomb skips, and missing amounts
    // stay 0. The lists may differ in length, so each is checked by itself.
    std::array<int, 3> seats{-1, -1, -1};
    std::array<int, 3> shown{};
    std::array<int, 3> paid{};
    for (int i = 0; i < kSeats; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (i < answer.view_id_size() && answer.view_id(i) <= 0xFF) seats[slot] = static_cast<int>(answer.view_id(i));
        if (i < answer.get_coin_size()) shown[slot] = answer.get_coin(i);
        if (i < answer.actual_get_coin_size()) paid[slot] = answer.actual_get_coin(i);
    }
    NetInfoPlayBomb(seats, shown, paid);
}

// Books a gift that was sold: the sender pays the local price, the receiver's counter for this
// kind goes up. The kind is checked before it is used as an index. The flight is shown only when
// both are seated, since it needs two panels.
void GameRunning::answerGift(engine::Ref* object) {
    Ans_S_HOME_SERVER_SEND_GIFT answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_HOME_SERVER_SEND_GIFT::has_result,
                                &Ans_S_HOME_SERVER_SEND_GIFT::has_user_id, &Ans_S_HOME_SERVER_SEND_GIFT::has_other_user_id,
                                &Ans_S_HOME_SERVER_SEND_GIFT::has_gift_type))
        return;
    engine::log("CMD_HOME_SERVER_SEND_GIFT,bgein");
    const int gift = answer.gift_type();
    // A refused gift was not sold; a kind the seats cannot count is not shown.
    if (answer.result() != E_QZ_SUCCESS || gift < 0 || gift >= kGiftKinds) return;
    const int price = getNumWith(gift);
    engine::log(" room gift price =%d ", price);
    const int sender = static_cast<int>(answer.user_id());
    const int receiver = static_cast<int>(answer.other_user_id());
    for (engine::Ref* entry : *game()->players) {
        auto* player = static_cast<playerInfo*>(entry);
        if (player->user_id == sender) {
            player->coins -= price;
            if (player->user_id == NetDataManagement::shareDateMange()->selfUserId) loginRecord().coin = player->coins;
            updateUserMoneyUI(player);
        }
        if (player->user_id == receiver) ++player->giftNum[static_cast<std::size_t>(gift)];
    }
    if (!seatByUser(sender) || !seatByUser(receiver)) return;
    engine::log("CMD_HOME_SERVER_SEND_GIFT,end");
    const std::string image = getGiftName(gift);
    if (!image.empty()) gameRunningGiftAnimation(image, getPlayerPoint(sender), getPlayerPoint(receiver), gift);
}

void GameRunning::answerAddFriend(engine::Ref* object) {
    Ans_S_SERVER_ADD_FRIEND answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_SERVER_ADD_FRIEND::has_resultcode)) return;
    const int selfId = NetDataManagement::shareDateMange()->selfUserId;
    const int from = static_cast<int>(answer.from_userid());
    const int friendId = static_cast<int>(answer.friend_userid());
    engine::log("from_userid=%d", from);
    engine::log("friend_userid=%d", friendId);
    engine::log("my_userid=%d", selfId);
    static const char* const kResults[] = {"添加好友成功", "添加好友失败", "对方好友已满", "您的好友已满", "好友已添加"};
    const unsigned result = answer.resultcode();
    // Only the player who asked is told the result. The code indexes the texts, so a code beyond
    // the table shows nothing.
    if (from == selfId && result < std::size(kResults)) toast(kResults[result]);
    if (result != 0) {
        engine::log("gameruning add friend fail");
        return;
    }
    if (!seatByUser(from)) return;
    engine::Sprite* icon = engine::Sprite::create("mainSub/addfriend.png");
    if (!icon) return;
    icon->setPosition(getPlayerPoint(from));
    addChild(icon, kFlightZ);
    icon->runAction(engine::Sequence::create(engine::EaseExponentialOut::create(engine::MoveTo::create(2.0f, getPlayerPoint(friendId))),
                                             engine::RemoveSelf::create()));
}

// --- time reward box, task button, go-shop button

namespace {


void setCountdown(engine::Node* box, const std::string& text) {
    if (auto* label = box ? dynamic_cast<engine::LabelAtlas*>(box->getChildByTag(kCountdownLabel)) : nullptr) label->setString(text);
}

}  // namespace

// Seconds until the reward box can be opened next. With steps 60, 180, 300 and 100 seconds
// counted, the first step not below 100 is 180, which leaves 80. Exactly 60 gives 0, ready now;
// 400 is past all steps and gives 0 as well.
int GameRunning::secondsToNextStep(const std::array<std::int32_t, 5>& steps, int counted) {
    // The room's steps are the leading positive ones; a missing step is no step.
    for (std::int32_t step : steps) {
        if (step <= 0) break;
        if (step >= counted) return step - counted;
    }
    return 0;
}

void GameRunning::addTimeBox() {
    timeBoxItem_ = nullptr;
    luckItem_ = nullptr;
    engine::MenuItemSprite* button =
        Global::create("gameRunning/task.png", engine::menuCallback(this, &GameRunning::menuCallback), kMenuItemShrink);
    if (button) {
        button->setTag(kTaskButton);
        button->setPosition(770 - origin().x, origin().y + 235);
        button->setVisible(!game()->inTournament);
        engine::SpriteFrameCache* frames = engine::SpriteFrameCache::getInstance();
        frames->addSpriteFramesWithFile("dcz/tip.plist");
        if (engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("v0.png")) {
            const engine::Size size = badge->getContentSize();
            badge->setPosition(8, button->getContentSize().height - size.height / 2 + 4);
            engine::Animation* blink = engine::Animation::create();
            char frame[16];
            for (int i = 0; i <= 11; ++i) {
                std::snprintf(frame, sizeof frame, "v%d.png", i);
                if (engine::SpriteFrame* sheet = frames->getSpriteFrameByName(frame)) blink->addSpriteFrame(sheet);
            }
            blink->setDelayPerUnit(0.1f);
            badge->runAction(engine::RepeatForever::create(engine::Animate::create(blink)));
            engine::LabelTTF* count = engine::LabelTTF::create("0", "Airal", 14);
            count->setPosition(size.width / 2, size.height / 2);
            badge->addChild(count, 0, kTaskBadgeCount);
            // The count sits in the badge, the badge in the button and the button in the menu.
            // updateGameInTaskUI walks down the same chain by tag, so a change of nesting must be
            // made in both places.
            button->addChild(badge, 0, kTaskBadge);
        }
        engine::Menu* menu = engine::Menu::create({button});
        menu->setPosition(0, 0);
        addChild(menu, 2, kTaskMenu);
    }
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

// Sets the items that show the reward countdown. Null is allowed: the seconds then go on counting
// and only the display and the pulse are left out.
void GameRunning::setTimeBoxItems(engine::MenuItem* box, engine::MenuItem* luck) {
    timeBoxItem_ = box;
    luckItem_ = luck;
}

// Starts the wait for the next step. The pulse that says ready is stopped and the claim item
// disabled first, since the new step may still be far off.
void GameRunning::chageiTimeOutCoin(int counted) {
    if (timeBoxItem_) {
        timeBoxItem_->stopAllActions();
        if (engine::Node* label = timeBoxItem_->getChildByTag(kCountdownLabel)) label->stopAllActions();
        if (luckItem_) luckItem_->setEnabled(false);
    }
    timeBoxLeft_ = secondsToNextStep(game()->timeBoxSteps, counted);
}

void GameRunning::setTimeBoxEnabled(bool enabled) {
    if (enabled) {
        schedule(&GameRunning::updateTimeOutCoin, 1.0f);
        return;
    }
    unschedule(&GameRunning::updateTimeOutCoin);
    setCountdown(timeBoxItem_, "-- --");
}

// One second of the reward countdown. The time is drawn before it is reduced, so 80 appears as
// "01:20". On reaching 0 the box begins to pulse and can be claimed. After that each tick goes to
// -1 and back to 0, which starts the pulse on a box attached later and refreshes the task badge.
void GameRunning::updateTimeOutCoin(float) {
    int& left = timeBoxLeft_;
    if (timeBoxItem_) {
        char text[16];
        std::snprintf(text, sizeof text, "%02d:%02d", left / 60, left % 60);
        setCountdown(timeBoxItem_, text);
    }
    if (left < 0) return;
    --left;
    if ((left == 0 || (left < 0 && timeBoxItem_ && !timeBoxItem_->getActionByTag(kPulse))) && timeBoxItem_) {
        engine::Action* pulse = engine::RepeatForever::create(
            engine::Sequence::create(engine::ScaleTo::create(1.0f, 0.9f), engine::ScaleTo::create(1.0f, 0.7f)));
        pulse->setTag(kPulse);
        timeBoxItem_->runAction(pulse);
        if (engine::Node* label = timeBoxItem_->getChildByTag(kCountdownLabel)) {
            label->runAction(engine::RepeatForever::create(
                engine::Sequence::create(engine::ScaleTo::create(1.0f, 0.7f), engine::ScaleTo::create(1.0f, 0.8f))));
        }
        if (luckItem_) luckItem_->setEnabled(true);
    }
    if (left < 0) {
        left = 0;
        updateGameInTaskUI();
    }
}

// Only asks for the reward; coins and the next step come with answerTimeCoin. A box that is not
// due is refused here without asking the server.
void GameRunning::claimTimeBox() {
    gameData* data = game();
    if (data->standAlone || data->gameState.load() != g_s_play) return;
    if (timeBoxLeft_ >= 1) {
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
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_PDK_TIME_COIN::has_count_down,
                                &Ans_S_PDK_TIME_COIN::has_isallow, &Ans_S_PDK_TIME_COIN::has_is_finish))
        return;
    MyLog("CMD_PLAY_PDK_SERVER_TIME_COIN", "info.count_down()", static_cast<int>(answer.count_down()));
    if (answer.is_finish()) {
        toast("今天的已经领完了！");
    } else {
        // The server's count replaces the local one even when the claim is refused, so a clock
        // that ran ahead is set right.
        game()->timeBoxCounted = static_cast<int>(answer.count_down());
        chageiTimeOutCoin(game()->timeBoxCounted);
        if (!answer.isallow()) {
            toast("时间还没到！");
        } else {
            QZMatchProto::Award award;
            award.set_type(answer.type());
            award.set_count(answer.count());
            // The text is kept until the coin shower has finished; coinDropAnimationCallBack then
            // shows it. An award that cannot be described leaves it empty and no dialog appears.
            rewardText_ = Global::addGoodsType(award) ? Global::getGoodsTypeString(award, false) : std::string();
            if (CoinDropAnimation* shower = CoinDropAnimation::create()) {
                shower->animationDelegate = this;
                addChild(shower, kCoinShowerZ);
            }
            if (timeBoxItem_) {
                if (engine::Sprite* opened = engine::Sprite::create("gameRunning/bxk.png")) {
                    if (engine::Sprite* glow = engine::Sprite::create("gameRunning/bxg.png")) {
                        glow->setPosition(opened->getContentSize().width / 2, opened->getContentSize().height / 2);
                        glow->runAction(engine::RepeatForever::create(
                            engine::Sequence::create(engine::FadeOut::create(0.2f), engine::FadeIn::create(0.2f))));
                        opened->addChild(glow);
                    }
                    opened->setPosition(timeBoxItem_->getContentSize().width / 2, timeBoxItem_->getContentSize().height / 2);
                    opened->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f), engine::RemoveSelf::create()));
                    timeBoxItem_->addChild(opened, 1, kOpenedBoxTag);
                }
            }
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
    updateUserMoneyUI(own());
}

// --- task panel state

void GameRunning::updateGameInTaskState() {
    if (game()->inTournament) return;
    _LOGININ_INFO& record = loginRecord();
    const bool vip = own() && own()->is_vip;
    for (std::size_t i = 0; i < 8; ++i) {
        if (i == 2 && !vip) continue;
        const auto index = static_cast<std::size_t>(GameInTask::kTaskIds[i] - 8);
        if (record.today_haveplay_num >= static_cast<std::uint32_t>(GameInTask::kTargets[i]) && record.day_task_done[index] != 2) {
            record.day_task_done[index] = 1;
        }
    }
    updateGameInTaskUI();
}

void GameRunning::updateGameInTaskUI() {
    const _LOGININ_INFO& record = loginRecord();
    int count = 0;
    for (int id : GameInTask::kTaskIds) count += record.day_task_done[id - 8] == 1;
    // The reward box counts as one more thing to claim, but only during play, the one state in
    // which claimTimeBox accepts it.
    if (timeBoxLeft_ == 0 && game()->gameState.load() == g_s_play) ++count;
    engine::Node* menu = getChildByTag(kTaskMenu);
    engine::Node* button = menu ? menu->getChildByTag(kTaskButton) : nullptr;
    engine::Node* badge = button ? button->getChildByTag(kTaskBadge) : nullptr;
    if (!badge) return;
    badge->setVisible(count > 0);
    if (count > 0) setLabelText(badge->getChildByTag(kTaskBadgeCount), std::to_string(count));
}

void GameRunning::answerTaskGet(engine::Ref* object) {
    Ans_S_PDK_CLIENT_TASK_GET answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_PDK_CLIENT_TASK_GET::has_task_result,
                                &Ans_S_PDK_CLIENT_TASK_GET::has_task_id))
        return;
    if (answer.task_result() != E_QZ_SUCCESS) {
        Alert* alert = Alert::create();
        if (!alert) return;
        alert->setSureTile("确定");
        alert->setContent("任务领取失败！");
        alert->bulidTheAlert();
        addChild(alert, kAlertZ);
        return;
    }
    _LOGININ_INFO& record = loginRecord();
    const int task = answer.task_id();
    // Two ranges of ids share one answer: 1 to 7 are system tasks used directly as index, 8 to 21
    // are day tasks shifted by 8, so task 10 is entry 2. Other ids change neither table.
    if (task >= 1 && task <= 7) {
        record.system_task_done[task] = 2;
    } else if (task >= 8 && task <= 21) {
        record.day_task_done[task - 8] = 2;
    }
    NetDataManagement* store = NetDataManagement::shareDateMange();
    playerInfo* self = own();
    std::string text = "恭喜您！获得了";
    char part[48];
    bool first = true;
    if (answer.coin() != 0) {
        const auto coins = static_cast<std::int32_t>(answer.coin());
        std::snprintf(part, sizeof part, "%d金币", coins);
        text += part;
        first = false;
        // Login record and seat are raised together. On standing up the seat's coins are written
        // over the record, so a reward booked only in the record would be lost.
        record.coin += coins;
        if (self) {
            self->coins += coins;
            updateUserMoneyUI(self);
        }
    }
    if (answer.cp() != 0) {
        // first decides on the comma, so the text reads properly whichever of the three rewards
        // are present.
        std::snprintf(part, sizeof part, first ? "%d个话费券" : "，%d个话费券", answer.cp());
        text += part;
        first = false;
        record.charge_num += answer.cp();
        if (self) self->phone_vouchers += answer.cp();
    }
    if (answer.speaker() != 0) {
        std::snprintf(part, sizeof part, first ? "%d个喇叭" : "，%d个喇叭", answer.speaker());
        text += part;
        record.goods6 += static_cast<std::int32_t>(answer.speaker());
        store->hornCount += static_cast<std::int32_t>(answer.speaker());
    }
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
    goBrokeInfo_ = answer;
    reliefPending_ = true;
}

void GameRunning::addGoBroke() {
    if (!reliefPending_) return;
    reliefPending_ = false;
    // Widened before the subtraction, so that a count above the maximum gives a negative number
    // and not a huge unsigned one. With 3 allowed and 1 used, 2 are left.
    const long long left = static_cast<long long>(goBrokeInfo_.countnummax()) - goBrokeInfo_.countnum();
    char text[160];
    std::snprintf(text, sizeof text, "您的金币小于%d，系统第%u次赠送您%u金币，今天还剩%lld次。", loginRecord().min_inroom_coin[0],
                  goBrokeInfo_.countnum(), goBrokeInfo_.coin(), left);
    if (Bankruptcy* notice = Bankruptcy::create(this, text)) addChild(notice, kReliefZ);
}

void GameRunning::openQuickBuy(int dot, int type) {
    QuickBuyLayer* popup = QuickBuyLayer::create(dot, type, true);
    if (!popup) return;
    popup->setContent("");
    popup->setDelegate([this] { QuickBuyCallBack(1); });
    addChild(popup, kQuickBuyZ);
}

// After a purchase the login record holds the new balance, so it is copied to the seat and the
// label. The argument is not used.
void GameRunning::QuickBuyCallBack(int) {
    playerInfo* self = own();
    if (!self) return;
    self->coins = getSelfLoginCoins();
    self->ingots = loginRecord().ingot;
    updateUserMoneyUI(self);
}

// Another page may hold a pointer to this table while it is not on stage, so money is refreshed
// only for the table that is running.
void GameRunning::updateMoneyUI() {
    if (running() != this) return;
    QuickBuyCallBack(1);
}

// The shop reaches the table through these functions. They capture nothing and test the node they
// are given, so they stay usable after this table has gone and ignore a node of another kind.
void GameRunning::installShopLinks() {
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

void GameRunning::refreshCardCounter() {
    if (cardCounterPanel_) cardCounterPanel_->update(playedCount_);
}

// The first call builds the panel, explains it and shows a sign that it can be dragged. Later
// calls switch it on and off; the counts are renewed before it is shown.
void GameRunning::addNoAd(const std::array<int, 18>& counters) {
    if (!cardCounterPanel_) {
        cardCounterPanel_ = NoAd::create(&counters);
        if (!cardCounterPanel_) return;
        const float y = toolbar_ ? toolbar_->getPositionY() - toolbar_->getContentSize().height / 2 : 400;
        cardCounterPanel_->setPosition(600, y);
        cardCounterPanel_->update(counters);
        addChild(cardCounterPanel_, kCounterZ);
        toast("记牌器可以自由拖动哦");
        engine::Sprite* sign = Global::getSign(1, false);
        if (!sign) return;
        sign->setPosition(cardCounterPanel_->getPosition());
        sign->runAction(engine::Sequence::create(engine::DelayTime::create(1.5f), engine::MoveTo::create(1.0f, engine::Vec2(400, 240)),
                                                 engine::RemoveSelf::create()));
        addChild(sign, kCounterSignZ);
        return;
    }
    if (cardCounterPanel_->isVisible()) {
        cardCounterPanel_->setVisible(false);
    } else {
        cardCounterPanel_->update(counters);
        cardCounterPanel_->setVisible(true);
    }
}

// Turns the cards still out into cards played; remaining must hold an entry for each of the 18
// faces. Faces have four cards, except face 14 with three and face 15 with one. With 1 left of
// face 14, 3 - 1 = 2 have been played; a count of 9 for any face is held at 0.
void GameRunning::updateNoAd(const unsigned char* remaining) {
    for (std::size_t face = 0; face < playedCount_.size(); ++face) {
        const int left = remaining[face];
        int full = 4;
        if (face == 14) full = 3;
        if (face == 15) full = 1;
        // Jokers are not in the pack; a count beyond the face's cards plays nothing.
        playedCount_[face] = face >= 16 ? 0 : std::clamp(full - left, 0, full);
    }
}

void GameRunning::answerCardCounter(engine::Ref* object) {
    Ans_S_PDK_NOAD answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    const gameData* data = game();
    const int days = answer.day_num();
    // A new account has free days from its gift, so its answer must exceed the days in the login
    // record; for others any remaining day will do. Without the right to use it, the purchase
    // popup opens.
    const bool opens = data->newAccountTable ? days > static_cast<int>(loginRecord().noad_num) : days > 0;
    if (opens) {
        addNoAd(playedCount_);
    } else {
        openQuickBuy(1, 2);
    }
}

// Runs when the sign has been shown. The button toggles, so pressing it while the player has
// opened the counter himself would close it again.
void GameRunning::actionCallbackAddNoad() {
    if (cardCounterPanel_ && cardCounterPanel_->isVisible()) return;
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
        // Moved before each line is placed, so the first rule sits 30 points below the upper edge
        // of the sheet and the others follow at the same distance.
        y -= 30;
        engine::LabelTTF* line = engine::LabelTTF::create(Util::a2u(rule), "Airal", 24);
        line->setColor(engine::Color3B{0, 0, 0});
        line->setAnchorPoint(engine::Vec2(0, 0.5f));
        line->setPosition(10, y);
        sheet->addChild(line);
    }
    if (engine::MenuItemSprite* close =
            Global::create("gameOver/close.png", engine::menuCallback(this, &GameRunning::menuCallback), kMenuItemShrink)) {
        close->setTag(kHelp);
        close->setPosition(size.width - 25, size.height - 15);
        LayerHeightPriority* menu = LayerHeightPriority::create();
        menu->addChild(close);
        menu->setPosition(0, 0);
        panel->addChild(menu);
    }
    unschedule(&GameRunning::gameHelpTimer);
    scheduleOnce(&GameRunning::gameHelpTimer, 10.0f);
}

void GameRunning::gameHelpTimer(float) { removeChildByTag(kHelp); }

// Banner at the start of a tournament round: title, round and score rise through a clipped band
// and disappear after five seconds. Other tables leave at the first check.
void GameRunning::addPromptInfo(float) {
    gameData* data = game();
    if (!data->inTournament) return;
    PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    DrawLayer* band = DrawLayer::create();
    if (!band) return;
    const engine::Size frame = engine::Director::getInstance()->getFrameSize();
    band->setContentSize(frame);
    // Two thirds of the screen height in real pixels, since the band is clipped in frame
    // coordinates: a frame 720 high gives 720 * 320 / 480 = 480. Multiplying first keeps the
    // whole-number division from losing the fraction.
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
    const std::pair<std::string, float> lines[] = {{matchTitle(), 25.0f}, {Util::a2u(round), 0.0f}, {Util::a2u(score), -25.0f}};
    for (const auto& [text, y] : lines) {
        engine::LabelTTF* label = engine::LabelTTF::create(text, "Airal", 20);
        label->setPosition(0, y);
        holder->addChild(label);
    }
    // The holder is a child of the band, so its action ends with the band at the latest and the
    // captured pointer is still valid when the callback removes it.
    holder->runAction(engine::Sequence::create(engine::MoveBy::create(5.0f, engine::Vec2(0, 250)),
                                               engine::CallFunc::create([band] { band->removeFromParent(); })));
}

void GameRunning::updateTime(float) {
    if (clockLabel_) clockLabel_->setString(engine::Clock::formatTime("%X").substr(0, 5));
}

// --- chat

void GameRunning::addChatEntry() {
    ChatPop::getChatQueue();
    addChild(ChatPop::createChatLayer(0, 0), kChatZ);
}

void GameRunning::chattest() {
    if (!ChatPop::isempty()) return;
    ChatPop* panel = ChatPop::getInstance();
    // The chat panel is one shared object, so it is added only while it has no parent; a node can
    // have just one.
    if (panel && !panel->getParent()) addChild(panel, kChatZ);
}
