// Construction, the scene and the stage: building the table, entering and leaving it.

#include "table/GameRunning.h"
#include "table/GameRunningHelpers.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "lobby/GlobalRadio.h"
#include "net/BSDSocketTest.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "table/ChatPop.h"
#include "table/CountDown.h"
#include "table/TableRebuild.h"
#include "tournament/PlaygroundManage.h"
#include "widgets/Global.h"
#include "ted.pb.h"

#include <algorithm>
#include <new>

using namespace gamerunning;

namespace {

// Builds the table layer, either fresh through init() or from a reconnect snapshot through
// TableRebuild, and puts it in a scene under kTag, the tag by which running() finds it again.
// buildTable() lays out the widgets and resets the hand's values; init() then starts the repeating
// timers and enters the prepare state. takeSeating() writes the room, stake and double limit into
// the shared gameData, from which buildTable() copies the stake. onEnter() and onExit() are a
// pair: the observer and radio layer set up by the first are taken down by the second, along with
// timers and seats.
constexpr int kFirstTournamentRoom = 100;

}  // namespace

GameRunning::GameRunning() = default;
GameRunning::~GameRunning() = default;

GameRunning* GameRunning::create() {
    auto* layer = new (std::nothrow) GameRunning();
    if (layer && layer->init()) {
        // Only after init() has succeeded: the delete below must not hit a layer that the
        // autorelease pool still refers to.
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

// Unlike scene(), this still returns a scene when the table could not be built, then without a
// table in it. A non-null result therefore does not prove that running() will find a table.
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

// Looks only at the direct children of the running scene, where scene() puts the layer. The result
// is null with no running scene, no child under kTag or a child of another type, so callers have
// to test it.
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

// Each entry with a valid room overwrites the stake and room of the one before: entries for rooms
// 2 and 4 leave room 4 and its ante.
void GameRunning::takeSeating(const Ans_S_PDK_HOME_USERDOWN& answer) {
    gameData* state = game();
    state->maxDouble = answer.max_double();
    state->takeTimeBoxSteps(answer.time_coin());
    for (int i = 0; i < answer.user_info_size(); ++i) {
        const S_PDK_USER_INFO& entry = answer.user_info(i);
        MyLog("info.user_info().size()", "i = ", i);
        MyLog("info.user_info().size()", "info.user_info(i).user_id() = ", entry.user_id());
        const int room = entry.room_id();
        // The room number comes from a message and indexes ante_room_coin, so it is checked first.
        // An entry outside the range leaves the earlier stake and room as they were.
        if (room >= 0 && room < _LOGININ_INFO::kRooms) {
            state->roomBaseStake = ownLoginInfo().ante_room_coin[room];
            state->room_id = room;
            // Tournament rooms replace the ante just read with a fixed stake of 100, and their
            // index counts from the first such room: room 103 selects index 3.
            if (room >= kFirstTournamentRoom) {
                state->roomBaseStake = 100;
                PlaygroundManage::sharedPlayGroundManage()->selectIndex = room - kFirstTournamentRoom;
            }
        }
    }
}

// Moves a one-shot flag from the data store into two table flags; clearing the store makes a
// second call return false. The two flags end at different times in actionCallback():
// newAccountTable at the first result that lets play go on, newAccountTable2 once newAccountCount
// reaches 3.
bool GameRunning::takeNewAccountFlag() {
    NetDataManagement* store = NetDataManagement::shareDateMange();
    if (!store->isNewAccount) return false;
    game()->newAccountTable = true;
    game()->newAccountTable2 = true;
    store->isNewAccount = false;
    return true;
}

bool GameRunning::init() {
    if (!engine::Layer::init()) return false;
    MyLog("init", "start", 0);
    gameData* state = game();
    takeNewAccountFlag();
    // Has to be set before buildTable(), which creates the turn clock with this time.
    state->turnTime = 30;
    cardCounter_.clear();
    if (!buildTable()) return false;
    addChatEntry();
    oneStartGame(0);

    schedule(&GameRunning::updateTime, 60);
    // This tick drives the robots, the automatic pass and the state machine; without it no state
    // would end by itself.
    schedule(&GameRunning::tableUpdate, kTick);
    setTouchEnabled(true);
    setKeypadEnabled(true);
    // Comes after buildTable(), which leaves the state at g_s_none, so there is no earlier state
    // to clean up and the ready button has a finished table to go on.
    setGameState(g_s_prepare);
    scheduleOnce(&GameRunning::addPromptInfo, 0.5f);
    if (!state->inTournament && own()) prepareTimer3();

    Global::playMusic("sound/public/background2.ogg", true);
    platform::Analytics::endTimedEvent("halltogame", "mainfacenew");
    platform::Analytics::beginTimedEvent("gametohall", "scene", {{"scene", "GameRunning"}});
    MyLog("init", "end bRet =", 1);
    return true;
}

// Fails only when the hand node cannot be created. The clock and background may be missing, and
// later code tests turnClock_ for null, but handNode_ is used without a test.
bool GameRunning::buildTable() {
    gameData* state = game();
    // Also for a table built from a snapshot, which may be the first table of the process.
    installShopLinks();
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
    // The stand-alone stake must be in place before lowestScore_ copies it; at the end of a hand
    // lowestScore_ is written back to roomBaseStake.
    if (state->standAlone) state->roomBaseStake = 10;
    lowestScore_ = state->roomBaseStake;
    // Assigned directly, not through setGameState(): gameData may still hold the state of an
    // earlier table, and its leaving steps must not run on this new one.
    state->gameState = g_s_none;
    state->bidMode = 1;
    if (state->standAlone) {
        robots_.initUserInfo();
        robots_.shuffle();
    }

    // The step between two cards, in whole pixels. With a width of 800 and an origin x of 0 it is
    // (800 - 100) / 15 = 46.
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
    // An invisible parent for the own cards: moving it shifts the whole hand, and removing its
    // children clears the hand in one call.
    handNode_ = engine::Sprite::create("transparent.png");
    if (!handNode_) return false;
    handNode_->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    handNode_->setPosition(window.width / 2, origin().y + kHandY);
    addChild(handNode_, 1);
    return true;
}

void GameRunning::onEnter() {
    MyLog("onEnter", "start", 0);
    platform::Analytics::beginScreen("gamerunning");
    engine::NotificationCenter::getInstance()->addObserver(this, &GameRunning::NetInfoCallBack,
                                                          TreatyAnalysis::kNotification);
    addChild(GlobalRadio::CreateRadioLayerForGameRun(158, static_cast<int>(410 - origin().y)));
    BSDSocketTest::tableOnStage = true;
    engine::Layer::onEnter();
}

void GameRunning::onExit() {
    // The timers stop first, because tableUpdate() walks the players whose seats are removed
    // further down.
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
    // Balances addObserver() in onEnter(); otherwise a later network notice would still be aimed
    // at a layer that has left the stage.
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    platform::Analytics::endScreen("gamerunning");
    BSDSocketTest::tableOnStage = false;
    engine::Layer::onExit();
}
