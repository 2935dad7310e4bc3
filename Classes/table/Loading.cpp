/*
 * Carries the player from a preload to an open table, driven by timers, image callbacks and
 * network messages in turn. After a short delay updateLoading starts the preload, and LoadcallFun
 * counts the finished images. The last one either opens the table or sends the sit-down request,
 * which is repeated until NetInfoCallBack receives a seat, a table snapshot or a refusal. Each of
 * these outcomes stops the resend timer. gameData's holdMessages flag is shared with the rest of
 * the program and is switched at fixed points along this path.
 */
#include "table/Loading.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "account/HelloScene.h"
#include "lobby/MainFaceNew.h"
#include "lobby/MainFaceNormal.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/HeartbeatPacket.h"
#include "net/PostLoginFlow.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "table/GameRunning.h"
#include "widgets/Alert.h"
#include "widgets/Global.h"
#include "ted.pb.h"

#include <new>

namespace {
constexpr float kFade = 0.3f;
constexpr float kShuttleStep = 30;
constexpr int kRefusalAlertTag = -1;

bool isSeated(int userId) {
    for (engine::Ref* object : *gameData::sharedGameData()->players) {
        if (static_cast<playerInfo*>(object)->user_id == userId) return true;
    }
    return false;
}

void fadeInto(engine::Scene* scene) {
    engine::Director::getInstance()->replaceScene(engine::TransitionFade::create(kFade, scene));
}
}  // namespace

Loading* Loading::create(int target) {
    auto* layer = new (std::nothrow) Loading();
    if (layer && layer->init(target)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

engine::Scene* Loading::scene(int target) {
    engine::Scene* scene = engine::Scene::create();
    if (Loading* layer = create(target)) scene->addChild(layer);
    return scene;
}

// Covers a layer that goes away before its preload has finished; after LoadcallFun's own release
// this does nothing.
Loading::~Loading() { releaseDelegate(); }

bool Loading::init(int target) {
    if (!engine::Layer::init()) return false;
    gameData::sharedGameData()->holdMessages = true;
    // On a new layer this is kToNone, so updateLoading has an earlier table's images to release
    // only when init runs again on the same layer.
    previousTarget_ = target_;
    target_ = target;
    resendCount_ = 0;
    HelloScene::loadLogo(this, [](engine::Node* shuttle) {
        shuttle->setPositionX(shuttle->getPositionX() - kShuttleStep);
    });
    setKeypadEnabled(true);
    scheduleOnce(&Loading::updateLoading, kStartDelay);
    return true;
}

void Loading::onEnter() {
    engine::NotificationCenter::getInstance()->addObserver(this, &Loading::NetInfoCallBack,
                                                          TreatyAnalysis::kNotification);
    engine::Layer::onEnter();
}

void Loading::onExit() {
    engine::Layer::onExit();
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
    // Released here, also for a tournament table: the table listens once this layer has left.
    gameData::sharedGameData()->holdMessages = false;
}

void Loading::updateLoading(float) {
    if (previousTarget_ == kToRoomTable || previousTarget_ == kToTournamentTable) {
        // A temporary table layer, built just to reach its reLoadingResource.
        GameRunning previous;
        previous.reLoadingResource();
    }
    if (target_ != kToRoomTable && target_ != kToTournamentTable) return;
    // A preloader still held from an earlier run is given up first; overwriting the pointer would
    // leak it.
    releaseDelegate();
    currentDelegate_ = new GameRunning();
    // The callback captures a bare `this`, which stays valid because the loader retains the target
    // until the last callback. loadCountMax_ is filled in through the pointer.
    currentDelegate_->loadingResource(this, [this] { LoadcallFun(); }, &loadCountMax_);
}

void Loading::LoadcallFun() {
    // A preload that ends after the layer has left (or after the last one counted) changes nothing.
    if (!isRunning() || loadCount_ >= loadCountMax_) return;
    ++loadCount_;
    MyLog("LoadcallFun start", "loadCount=", loadCount_);
    MyLog("LoadcallFun start", "loadCountMax=", loadCountMax_);
    // With three images the first two callbacks stop here and the third goes on, so the step into
    // the table happens once.
    if (loadCount_ < loadCountMax_) {
        MyLog("LoadcallFun end", "loadCount=", loadCount_);
        return;
    }
    gameData* game = gameData::sharedGameData();
    if (target_ == kToRoomTable) {
        // A stand-alone game has no seat to ask for and opens its table directly.
        if (game->standAlone) {
            fadeInto(GameRunning::scene());
        } else {
            MyLog("Req_S_PDK_HOME_USERDOWN", "room_id = ", game->room_id);
            sendSitDown();
            schedule(&Loading::updateResendGame, kResendInterval);
        }
    } else {
        fadeInto(GameRunning::scene());
    }
    releaseDelegate();
    // For a room the hold ends here, while this layer waits for the answer to its sit-down
    // request; for a tournament it lasts until onExit.
    if (target_ == kToRoomTable) game->holdMessages = false;
}

void Loading::releaseDelegate() {
    if (!currentDelegate_) return;
    currentDelegate_->release();
    // Clearing the pointer makes repeated calls harmless; the destructor, updateLoading and
    // LoadcallFun all come through here.
    currentDelegate_ = nullptr;
}

void Loading::sendSitDown() {
    const int room = gameData::sharedGameData()->room_id;
    // The check comes before the cast to the enum. An unknown room sends nothing, but the resend
    // timer runs on and finally leads back to the lobby.
    if (!E_GAME_ROOM_IsValid(room)) {
        MyLog("Loading", "no such room", room);
        return;
    }
    Req_S_PDK_HOME_USERDOWN sitDown;
    sitDown.set_room_id(static_cast<E_GAME_ROOM>(room));
    BSDSocketTest::sendMsg(SubCmd::SitDown, CommandTable::requestMain(SubCmd::SitDown), &sitDown);
}

// Ticks come every 20 seconds: those at 20 and 40 repeat the request, and the one at 60 gives up,
// after three requests in all.
void Loading::updateResendGame(float) {
    ++resendCount_;
    if (resendCount_ < kResendsBeforeGivingUp) {
        sendSitDown();
        return;
    }
    unschedule(&Loading::updateResendGame);
    engine::Scene* lobby = engine::Scene::create();
    if (MainFaceNew* page = MainFaceNew::create()) {
        lobby->addChild(page, 0, MainFaceNew::kTag);
        page->showAlert("由于您网络异常，请您重新进入。");
    }
    engine::Director::getInstance()->replaceScene(lobby);
}

void Loading::NetInfoCallBack(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    MyLog("Loading::NetInfoCallBack", "info.op", frame.m_type);
    // A tournament entry waits for no answer here, so all its messages are passed over.
    if (frame.m_type == SubCmd::Heartbeat || frame.m_type == 518 || target_ == kToTournamentTable) return;
    switch (frame.m_type) {
        case SubCmd::SitDown: seated(object); break;
        case SubCmd::TableSnapshot: snapshot(object); break;
        default:
            if (const char* text = CommandTable::isSitDownRefusal(frame.m_type)
                                       ? CommandTable::sitDownRefusalText(frame.m_type)
                                       : nullptr) {
                refused(text);
            }
            break;
    }
    MyLog("Loading::NetInfoCallBack end", "info.op", frame.m_type);
}

void Loading::seated(engine::Ref* object) {
    Ans_S_PDK_HOME_USERDOWN answer;
    // An answer that fails to parse leaves the resend timer running, so the request is repeated at
    // the next tick.
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_PDK_HOME_USERDOWN::has_max_double)) return;
    gameData* game = gameData::sharedGameData();
    unschedule(&Loading::updateResendGame);
    // The hold is set again for the change of scene and ends in onExit.
    game->holdMessages = true;
    GameRunning::takeSeating(answer);
    for (const S_PDK_USER_INFO& entry : answer.user_info()) {
        // One record per user; seats outside 0-2 have no place at the table.
        if (entry.view_id() > 2 || isSeated(entry.user_id())) continue;
        Global::initPlayer(entry);
    }
    fadeInto(GameRunning::scene());
}

void Loading::snapshot(engine::Ref* object) {
    S_PDK_VIEWUSERINFOFORBREAK snapshot;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), snapshot)) return;
    engine::log("lineOff reConnect start,%d", 0);
    unschedule(&Loading::updateResendGame);
    // Messages wait until the rebuilt table has entered the stage; leaving this scene clears it.
    gameData::sharedGameData()->holdMessages = true;
    PostLoginFlow::prepareFromSnapshot(snapshot);
    NetDataManagement* store = NetDataManagement::shareDateMange();
    // A snapshot completes the login as well, so both flags are brought up to date before the
    // table opens.
    store->loginInProgress = false;
    store->isLoggedIn = true;
    fadeInto(GameRunning::sceneWithReconnection(snapshot));
    HeartbeatPacket::startHeartbeatPacket();
    engine::log("lineOff reConnect end,%d", 0);
}

void Loading::refused(const char* text) {
    // Without this the timer would replace the scene with the lobby while the alert is still being
    // read.
    unschedule(&Loading::updateResendGame);
    if (Alert* alert = Alert::createMessage(text, kRefusalAlertTag, this)) addChild(alert);
}

void Loading::touchInSureButton(int) {
    engine::Scene* page = engine::Scene::create();
    if (MainFaceNormal* rooms = MainFaceNormal::create()) page->addChild(rooms);
    engine::Director::getInstance()->replaceScene(page);
}
