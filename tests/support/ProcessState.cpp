/*
 * Returns the client's process-wide statics, singletons and engine services to their starting
 * values, so that tests sharing one process do not affect each other. resetProcessState() runs the
 * steps in a fixed order: session workers are stopped first, then the application is destroyed,
 * then the state both could touch is reset, and the worker group is opened again last.
 * stopSessionWorkers() can also be called alone, and then leaves the group closed.
 */
#include "support/ProcessState.h"

#include "account/AccountLinks.h"
#include "account/HelloScene.h"
#include "application/AppDelegate.h"
#include "core/ActivityHosts.h"
#include "core/JavaCallbacks.h"
#include "core/NetDataManagement.h"
#include "core/databaseoperate.h"
#include "core/gameData.h"
#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/CredentialStore.h"
#include "engine/HttpClient.h"
#include "engine/SettingsStore.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "net/BSDSocketTest.h"
#include "net/HeartbeatPacket.h"
#include "net/QZCallBack.h"
#include "net/SessionLinks.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "platform/WorkerClock.h"
#include "lobby/GlobalRadio.h"
#include "shop/ChargeFirst.h"
#include "shop/NewShopScene.h"
#include "shop/ShopLinks.h"
#include "shop/ShoppingFeelogic.h"
#include "table/ChatPop.h"
#include "table/GameOverLayer.h"
#include "tournament/PlaygroundManage.h"
#include "widgets/CursorTextField.h"
#include "widgets/Global.h"
#include "widgets/LayerHeightPriority.h"

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <iterator>

namespace testsupport {

namespace {

using namespace std::chrono_literals;

}  // namespace

// The group is closed before anything else, even ahead of the early return, so the caller always
// finds it closed afterwards.
void stopSessionWorkers() {
    SessionWorkers::close();
    HeartbeatPacket::endHeartbeatPacket();
    QZCallBack::endReconnection();
    QZCallBack::end();
    BSDSocketTest::isContent = false;
    // Nothing to end: no log lines (the writable directory may not be the test's yet).
    if (SessionWorkers::running() == 0 && !BSDSocketTest::currentSocket()) return;
    bool ended = false;
    // Each round ends the thread and socket again and wakes sleepers again, so a worker that
    // begins a clock wait after one round is woken in the next. With 50 rounds of up to 100 ms,
    // the waiting is limited to about 5 seconds.
    for (int round = 0; round < 50 && !ended; ++round) {
        BSDSocketTest::EndThread();
        BSDSocketTest::GetSocketInstanceEND();
        if (auto clock = platform::WorkerClock::current()) clock->wakeAll();
        ended = SessionWorkers::waitAllEnded(100ms);
    }
    // EXPECT rather than ASSERT: a worker that is still running fails the test, but the remaining
    // reset steps are carried out.
    EXPECT_TRUE(ended) << SessionWorkers::running() << " session workers still run";
}

namespace {

// The workers are stopped before the counters and flags are written, so that a running worker does
// not change them again afterwards.
void resetSession() {
    stopSessionWorkers();
    TreatyAnalysis::sharedTreatyAnalysisEND();
    TreatyAnalysis::clearQueue();
    BSDSocketTest::connectCount = 0;
    BSDSocketTest::isALongDistanceLogin = false;
    BSDSocketTest::tableOnStage = false;
    BSDSocketTest::sessionDown = false;
    HeartbeatPacket::recv_time = 0;
    QZCallBack::isConnectionOK = false;
    QZCallBack::reconnectionNum = 0;
    // Assigning a default-built table drops every link that was set, without naming them one by
    // one.
    SessionLinks::get() = SessionLinks();
    AccountLinks::get() = AccountLinks();
    ShopLinks::get() = ShopLinks();
}

// Every field, as the store is built at launch.
void resetDataStore() {
    // The store is kept and reset field by field, so a field added to NetDataManagement needs a
    // line here, or its value carries over from one test to the next.
    NetDataManagement& store = *NetDataManagement::shareDateMange();
    store.seatHeadImage = {};
    store.loginInProgress = false;
    store.isNewAccount = false;
    store.logoType = 0;
    store.activityNoticeChanged = false;
    store.musicStarted = false;
    std::fill(std::begin(store.roomOnlineCount), std::end(store.roomOnlineCount), 0);
    store.lastStepTime = 0;
    store.lastLogonTime = 0;
    std::fill(std::begin(store.activityCounter), std::end(store.activityCounter), 0);
    store.selfUserId = 0;
    store.planeCount = 0;
    store.hornCount = 0;
    store.carCount = 0;
    store.houseCount = 0;
    store.gift1Count = 0;
    store.gift2Count = 0;
    store.gift6Count = 0;
    store.isLoggedIn = false;
    store.musicOff = false;
    store.effectsOff = false;
    // A default-built record replaces the whole login answer, so no field of an earlier login
    // remains.
    store.loginRecord = S_LOGIN_SERVER_LOGININ();
    store.setServerAddress("", 0);
    store.updateType = 0;
    store.setUpdateText("");
    store.loginTipShown = false;
    store.onlineTotal = 0;
}

void resetClientStatics() {
    gameData::end();  // the next use builds a fresh record on the writable path of that time
    PlaygroundManage::endPlayGroundManage();
    ShoppingFeelogic::RemoveObject();
    ShoppingFeelogic::removepreinfoQueue();
    ShoppingFeelogic::tip_type = 0;
    ChargeFirst::setEntryType(0);
    NewShopScene::setEntryType(0);
    GlobalRadio::ReleaseRadioLayer();
    GlobalRadio::ReleaseRadioLayerForGameRun();
    GlobalRadio::set_scene_flag(1);
    GameOverLayer::clearRows();
    ChatPop::dropHistory();
    databaseoperate::closeDatabase();
    // Set after closeDatabase(), so nothing that closing leaves in the result or the message
    // survives.
    databaseoperate::result = SQLITE_OK;
    databaseoperate::errMsg.clear();
    ActivityHosts::reset();
    JavaCallbacks::clearHandlers();
    Global::messageName.clear();
    Global::password.clear();
    HelloScene::currentLogo = 0;
    // Both are emptied so that no handler set by an earlier test can be called by a later text
    // field.
    CursorTextField::endcallback = nullptr;
    CursorTextField::endcallback2 = nullptr;
    nPriority = 17;
    // Built anew rather than emptied, which also undoes a key that a test has put in its place.
    AppDelegate::analyticsKey = platform::Analytics::buildAppKey();
}

// The engine services the client fills as it runs: sound volumes and its record of calls, image
// caches, the settings and credential stores (read again from the writable directory), the web
// client, and the random generators as seeded at start.
void resetEngineState(ImageCaches caches) {
    engine::HttpClient::resetInstance();
    engine::AudioEngine::resetInstance();
    // Keep leaves both caches alone and Drop destroys both, so sprite frames and textures are
    // always treated alike.
    if (caches == ImageCaches::Drop) {
        engine::SpriteFrameCache::destroyInstance();
        engine::TextureCache::destroyInstance();
    }
    engine::SettingsStore::resetInstance();
    engine::CredentialStore::resetInstance();
    // Fixed seeds make the random sequences independent of which tests ran before and how many
    // numbers they drew.
    engine::Random::srand(1);
    engine::Random::srand48(0x1234ABCD);
}

}  // namespace

// destroyApplication() runs while the worker group is closed, so scenes that send on exit cannot
// start a worker. The statics, the data store and the engine services follow it, because the
// shutdown may still use or change them.
void resetProcessState(ImageCaches caches) {
    resetSession();
    AppDelegate::destroyApplication();
    resetClientStatics();
    resetDataStore();
    resetEngineState(caches);
    // Last, so that workers can start only once all state is back at its starting values.
    SessionWorkers::reopen();
}

}  // namespace testsupport
