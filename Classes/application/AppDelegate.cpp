/*
 * Runs the application's life cycle and connects modules that call each other only through stored
 * functions. The first nativeInit creates and runs the application object; launch then restores
 * the sound settings, fills the session, lobby and shop links and shows the first scene. From then
 * on those links carry requests to the screens. Destroying the object ends the workers first and
 * then the shared singletons they use.
 */
#include "application/AppDelegate.h"

#include "account/AccountForm.h"
#include "account/AccountLinks.h"
#include "account/HelloScene.h"
#include "account/HelloWorld.h"
#include "account/NetGameLogon.h"
#include "widgets/Global.h"
#include "widgets/MessageTip.h"
#include "core/JavaCallbacks.h"
#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/AudioEngine.h"
#include "engine/CredentialStore.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/SettingsStore.h"
#include "engine/TextureCache.h"
#include "fruit/FruitMachine.h"
#include "lobby/ActivityHandOver.h"
#include "lobby/GlobalRadio.h"
#include "lobby/MainFaceNew.h"
#include "lobby/NetLogonTip.h"
#include "lobby/NetSetSound.h"
#include "lobby/NetWholeInfo.h"
#include "net/BSDSocketTest.h"
#include "net/HeartbeatPacket.h"
#include "net/QZCallBack.h"
#include "net/SessionLinks.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "shop/ChargeFirst.h"
#include "shop/NewShopScene.h"
#include "shop/ShopLinks.h"
#include "shop/ShoppingFeelogic.h"
#include "social/NetInfomation.h"
#include "social/NetTask.h"
#include "table/GameRunning.h"
#include "table/Loading.h"
#include "tournament/ClosingLayer.h"
#include "tournament/PlaygroundManage.h"

#include <memory>

// Filled during static initialisation; a replacement must be assigned before launch passes it to
// Analytics::start.
std::string AppDelegate::analyticsKey = platform::Analytics::buildAppKey();
bool AppDelegate::developmentMenu = false;

namespace {

// Owns the application object and doubles as the launched flag: while it is null, the next
// nativeInit launches, also after destroyApplication.
std::unique_ptr<AppDelegate> application;

}  // namespace

bool AppDelegate::nativeInit(int width, int height) {
    engine::Director* director = engine::Director::getInstance();
    if (!application) {
        // The frame size has to be known before run, because launch sets the design resolution and
        // builds the first scene.
        director->setFrameSize(static_cast<float>(width), static_cast<float>(height));
        application = std::make_unique<AppDelegate>();
        application->run();
        return true;
    }
    // Textures are reloaded before the notification goes out, so observers that redraw find them
    // restored.
    engine::TextureCache::getInstance()->reloadAllTextures();
    engine::NotificationCenter::getInstance()->postNotification(kForegroundNotification);
    return false;
}

void AppDelegate::destroyApplication() { application.reset(); }

bool AppDelegate::applicationDidFinishLaunching() {
    const std::string channel = NetGameHelp::getFromJava("getdataCid");
    platform::Analytics::start(analyticsKey, channel);

    engine::SettingsStore* settings = engine::SettingsStore::getInstance();
    NetDataManagement* store = NetDataManagement::shareDateMange();
    // Both switches are stored as "closed" flags, so a first run without saved settings has music
    // and effects on, at half volume.
    store->effectsOff = settings->getBoolForKey("soundeffclosed", false);
    store->musicOff = settings->getBoolForKey("soundclosed", false);
    engine::AudioEngine::getInstance()->setBackgroundMusicVolume(settings->getFloatForKey("soundV", 0.5f));
    engine::AudioEngine::getInstance()->setEffectsVolume(settings->getFloatForKey("soundEV", 0.5f));

    engine::Director* director = engine::Director::getInstance();
    director->setAnimationInterval(1.0 / 30);
    director->setDesignResolutionSize(kDesignWidth, kDesignHeight);
    // The links are filled before the first scene runs, so a screen can use them from its first
    // moment.
    installSessionLinks();
    ShoppingFeelogic::installPaymentEntry();
    installLobbyLinks();
    installShopLinks();
    director->runWithScene(developmentMenu ? HelloWorld::scene() : HelloScene::scene());
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    platform::Analytics::enterBackground();
    Global::pauseMusic();
    // Android may end a background process without further notice, so the log is flushed now.
    flushLog();
}

void AppDelegate::applicationWillEnterForeground() {
    platform::Analytics::enterForeground();
    // The outside-page handler set in installLobbyLinks clears the same flag; clearing it here
    // covers a return to the foreground without that report.
    gameData::sharedGameData()->isInTwoPage = false;
    // Music resumes only for a logged-in player, although it is paused for everyone on the way to
    // the background.
    if (NetDataManagement::shareDateMange()->isLoggedIn) Global::resumeMusic();
}

AppDelegate::~AppDelegate() {
    // The workers read the game state and the connection: they end (a blocked read is woken by
    // shutting the socket down) before either is freed.
    if (!BSDSocketTest::stopSession(kWorkerWait)) MyLog("shutdown", "workers still running", SessionWorkers::running());

    Global::removeAllEffect();
    gameData::end();
    BSDSocketTest::GetSocketInstanceEND();
    TreatyAnalysis::sharedTreatyAnalysisEND();
    PlaygroundManage::endPlayGroundManage();
}

// The lambdas capture nothing, so they depend on no object's lifetime, and installing them again
// just replaces them. The two radio entries of SessionLinks are set in installLobbyLinks, so a run
// that calls only this method leaves those two untouched.
void AppDelegate::installSessionLinks() {
    SessionLinks& links = SessionLinks::get();
    links.openLoginDialog = [] { engine::Director::getInstance()->replaceScene(NetGameLogon::scene()); };
    links.stopMusic = [] { Global::stopMusic(); };
    links.createWholeInfo = [] { NetWholeInfo::createshare(); };
    links.lobbyScene = [] { return MainFaceNew::createScene(); };
    links.loadingScene = [](int target) { return Loading::scene(target); };
    links.tableScene = [](const S_PDK_VIEWUSERINFOFORBREAK& snapshot) {
        return GameRunning::sceneWithReconnection(snapshot);
    };
    links.rebuildTable = [](const S_PDK_VIEWUSERINFOFORBREAK& snapshot) { GameRunning::rebuildTable(snapshot); };
    links.quickSeat = [](unsigned coins) { MainFaceNew::gotoGameRoomMatch(coins); };
    links.tournamentWaitingPanelOpen = [] { return ClosingLayer::waitingPanelOpen(); };
    links.setTournamentIndex = [](int index) { PlaygroundManage::sharedPlayGroundManage()->selectIndex = index; };
    links.setTournamentRound = [](int round) {
        PlaygroundManage::sharedPlayGroundManage()->roundNum = static_cast<std::uint32_t>(round);
    };
    // The text is converted here with Util::a2u, so callers pass it unconverted.
    links.showToast = [](const std::string& text) { MessageTip::sharedMessageTip()->setString(Util::a2u(text)); };
    // Account and password are read from the store at each call, not captured at launch, so a
    // password saved later is the one returned next time.
    links.accountName = [] { return engine::CredentialStore::getInstance()->getSecret(AccountForm::kSavedAccount); };
    links.accountPassword = [] { return engine::CredentialStore::getInstance()->getSecret(AccountForm::kSavedPassword); };
}

void AppDelegate::installLobbyLinks() {
    SessionLinks::get().setRadioSceneFlag = [](int flag) { GlobalRadio::set_scene_flag(flag); };
    SessionLinks::get().releaseRadioPanel = [] { GlobalRadio::ReleaseRadioLayer(); };
    JavaCallbacks::setActivityPageClosedHandler([] { ActivityHandOver::pageClosed(); });
    JavaCallbacks::setSystemVolumeChangedHandler([] { NetSetSound::systemVolumeChanged(); });
    // ShopLinks is filled by two installers: this one sets the lobby, login tips, radio and fruit
    // entries, and installShopLinks sets the shop page and recharge hub. Both have to run for a
    // complete set.
    ShopLinks& shop = ShopLinks::get();
    shop.updateLobbyCoins = [](engine::Node* lobby) {
        // The shop side knows the lobby only as a Node. The cast ignores null and any node of
        // another type, so a call made while a different screen is up does nothing.
        if (auto* hub = dynamic_cast<MainFaceNew*>(lobby)) hub->updateRoomAndMycoin();
    };
    shop.rebuildLoginTipsReward = [](engine::Node* tips) {
        if (auto* popup = dynamic_cast<NetLogonTip*>(tips)) popup->buildfreeReward();
    };
    shop.updateRadioHorn = [] { GlobalRadio::updateinfo(); };
    shop.updateFruitCounter = [] { FruitMachine::updateui(); };
    AccountLinks& account = AccountLinks::get();
    account.openProfilePage = [](const S_ZJH_HOME_SERVER_VIEW_MYSELF_INFO& profile) {
        NetInfomation::openWithRecord(profile, NetInfomation::accountPageBackTarget());
    };
    account.openTaskScreen = [] {
        engine::Scene* scene = engine::Scene::create();
        if (NetTask* tasks = NetTask::create()) scene->addChild(tasks);
        engine::Director::getInstance()->replaceScene(scene);
    };
    JavaCallbacks::setHeadImageUpdatedHandler([](const std::string& id) { NetInfomation::callbackUpdateHead(id); });
    JavaCallbacks::setOutsidePageFinishedHandler([] { gameData::sharedGameData()->isInTwoPage = false; });
}

void AppDelegate::installShopLinks() {
    ShopLinks& shop = ShopLinks::get();
    shop.updateShop = [] { NewShopScene::updateUi(); };
    shop.setPawnCounts = [](int cars, int houses, int planes) { NewShopScene::setPawnCounts(cars, houses, planes); };
    // The embedded hub becomes a child of the given table, so the table's scene stays in place
    // beneath it. The fixed tag lets other code find the hub again among the table's children.
    shop.openEmbeddedRechargeHub = [](engine::Node* table) {
        if (ChargeFirst* hub = ChargeFirst::create()) {
            hub->setAddType(1);
            table->addChild(hub, ChargeFirst::kEmbeddedZOrder, ChargeFirst::kEmbeddedTag);
        }
    };
    shop.openRechargeHub = [] {
        // The entry type is set through a static method, since no hub exists yet; it must come
        // before scene2 builds one. Unlike the embedded hub, this one replaces the running scene.
        ChargeFirst::setEntryType(1);
        engine::Director::getInstance()->replaceScene(ChargeFirst::scene2());
    };
}
