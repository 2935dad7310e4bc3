#include "support/ProcessState.h"

#include "account/AccountLinks.h"
#include "core/ActivityHosts.h"
#include "widgets/Global.h"
#include "core/NetDataManagement.h"
#include "core/databaseoperate.h"
#include "core/gameData.h"
#include "engine/HttpClient.h"
#include "net/BSDSocketTest.h"
#include "net/HeartbeatPacket.h"
#include "net/QZCallBack.h"
#include "net/SessionLinks.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"
#include "platform/WorkerClock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace testsupport {

namespace {

using namespace std::chrono_literals;

void stopSession() {
    HeartbeatPacket::endHeartbeatPacket();
    QZCallBack::endReconnection();
    QZCallBack::end();
    BSDSocketTest::isContent = false;
    bool ended = false;
    for (int round = 0; round < 50 && !ended; ++round) {
        BSDSocketTest::EndThread();
        BSDSocketTest::GetSocketInstanceEND();
        if (auto clock = platform::WorkerClock::current()) clock->wakeAll();
        ended = SessionWorkers::waitAllEnded(100ms);
    }
    EXPECT_TRUE(ended) << SessionWorkers::running() << " session workers still run";
}

}  // namespace

void resetProcessState() {
    stopSession();
    TreatyAnalysis::sharedTreatyAnalysisEND();
    TreatyAnalysis::clearQueue();
    engine::HttpClient::resetInstance();
    ActivityHosts::reset();
    databaseoperate::closeDatabase();
    SessionLinks::get() = SessionLinks();
    AccountLinks::get() = AccountLinks();
    BSDSocketTest::connectCount = 0;
    BSDSocketTest::isALongDistanceLogin = false;
    BSDSocketTest::tableOnStage = false;
    BSDSocketTest::sessionDown = false;
    QZCallBack::isConnectionOK = false;

    auto* game = gameData::sharedGameData();
    game->logonShowing = false;
    game->isInTwoPage = false;
    game->gameState = 0;
    game->holdMessages = false;

    auto* store = NetDataManagement::shareDateMange();
    store->loginInProgress = false;
    store->isLoggedIn = false;
    store->isNewAccount = false;
    store->selfUserId = 0;
    store->hornCount = 0;
    store->updateType = 0;
    store->setServerAddress("", 0);
    store->loginRecord = S_LOGIN_SERVER_LOGININ();
    Global::messageName.clear();
    Global::password.clear();
}

}  // namespace testsupport
