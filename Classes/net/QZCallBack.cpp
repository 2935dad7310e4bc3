/*
 * Runs the reconnection after a lost session and shows the alerts that end one. handOver brings a
 * step to the main thread, where YouXiZhongDiaoXianChongLian collects the login data, starts
 * observing and launches the worker. The worker repeats the login while answers arrive through
 * NetInfoCallBack on the layer. The two sides meet in three atomics: isConnectionOK and
 * stopRequested end the loop, and reconnectionNum keeps a second one from starting.
 */
#include "net/QZCallBack.h"

#include "widgets/Alert.h"
#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/NotificationCenter.h"
#include "engine/Scene.h"
#include "engine/Transition.h"
#include "net/BSDSocketTest.h"
#include "net/CommandTable.h"
#include "net/HeartbeatPacket.h"
#include "net/PostLoginFlow.h"
#include "net/ReceivedMessage.h"
#include "net/SessionLinks.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"
#include "platform/WorkerClock.h"
#include "ted.pb.h"

#include <cstdlib>
#include <new>
#include <string>

std::atomic<bool> QZCallBack::isConnectionOK{false};
std::atomic<int> QZCallBack::reconnectionNum{0};

namespace {

// This reference keeps the layer alive, since no scene holds it and create returns it
// autoreleased.
engine::RefPtr<QZCallBack> owner;
// Set by a shutdown; cleared when the next reconnection is started.
std::atomic<bool> stopRequested{false};

template <class F, class... Args>
void callLink(const F& link, Args&&... args) {
    if (link) link(std::forward<Args>(args)...);
}

}  // namespace

QZCallBack* QZCallBack::create() {
    auto* layer = new (std::nothrow) QZCallBack();
    if (layer != nullptr && layer->init()) {
        layer->autorelease();
        return layer;
    }
    // Reached with null when the allocation failed, which delete accepts.
    delete layer;
    return nullptr;
}

bool QZCallBack::init() { return Layer::init(); }

// The notification center must not keep an observer that points to a destroyed layer.
QZCallBack::~QZCallBack() { engine::NotificationCenter::getInstance()->removeAllObservers(this); }

QZCallBack* QZCallBack::existing() { return owner.get(); }

QZCallBack* QZCallBack::shared() {
    if (!owner) owner = create();
    return owner.get();
}

void QZCallBack::end() { owner = nullptr; }

void QZCallBack::whenSceneSettled(std::function<void(engine::Scene*)> step) {
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = director->getRunningScene();
    // Instead of blocking, the step posts itself again until a scene runs that is not a
    // transition. It may therefore run well after the call, and must check again whatever could
    // have changed meanwhile.
    if (scene == nullptr || dynamic_cast<engine::TransitionScene*>(scene) != nullptr) {
        director->postToMainThread(nullptr, [step = std::move(step)]() mutable { whenSceneSettled(std::move(step)); });
        return;
    }
    step(scene);
}

void QZCallBack::addToSettledScene(engine::Node* alert) {
    // The captured reference keeps the alert alive while a transition delays the step; its own
    // autorelease could otherwise free it first.
    whenSceneSettled([keep = engine::RefPtr<engine::Node>(alert)](engine::Scene* scene) { scene->addChild(keep.get()); });
}

const char* QZCallBack::loginRefusalText(int result) {
    switch (result) {
        case 1: return "连接服务器失败";
        case 100: return "连接数据库失败";
        case 201: return "账号不存在";
        case 202: return "密码错误";
        case 203: return "账号被禁用，请联系客服";
        case 503: return "账号已经登录";
        default: return nullptr;
    }
}

void QZCallBack::handOver(Step step) {
    engine::Director::getInstance()->postToMainThread(nullptr, [step] {
        // The owner is looked up inside the posted function, so it is created on the main thread
        // even when a worker asked for the step.
        QZCallBack* layer = shared();
        if (layer == nullptr) return;
        switch (step) {
            case Step::Reconnect: layer->YouXiZhongDiaoXianChongLian(0); break;
            case Step::ConnectionLost: layer->pop_AlertCustom(0); break;
            case Step::LoggedInElsewhere: layer->pop_DISTANCE_LOGIN_AlertCustom(0); break;
        }
    });
}

void QZCallBack::setConnectionOK() {
    // The flag is set before the wake-up, so a worker that wakes finds loopEnds true and leaves
    // its wait at once.
    isConnectionOK = true;
    platform::WorkerClock::current()->wakeAll();
}

void QZCallBack::endReconnection() {
    // Set besides isConnectionOK because a worker tests this flag before its first round, and so
    // quits without a toast or a connection.
    stopRequested = true;
    setConnectionOK();
}

bool QZCallBack::loopEnds() { return isConnectionOK.load() || stopRequested.load(); }

void QZCallBack::YouXiZhongDiaoXianChongLian(float) {
    // A session taken over from elsewhere must not log itself in again, and a counted worker is
    // already trying.
    if (BSDSocketTest::isALongDistanceLogin.load() || reconnectionNum.load() > 0) {
        MyLog("reconnection", "not started", reconnectionNum.load());
        return;
    }
    // The device data and the credentials are read here, on the main thread.
    Req_S_LOGIN_CLIENT_LOGININ login;
    const auto& links = SessionLinks::get();
    login.set_imei(NetGameHelp::getFromJava("getdataImei"));
    login.set_user_account(NetGameHelp::myGameDecodeBase64(links.accountName ? links.accountName() : ""));
    login.set_password(NetGameHelp::myGameDecodeBase64(links.accountPassword ? links.accountPassword() : ""));
    login.set_version_code(
        static_cast<unsigned>(std::strtoul(NetGameHelp::getFromJava("getdataVersionCode").c_str(), nullptr, 10)));
    engine::NotificationCenter::getInstance()->addObserver(this, &QZCallBack::NetInfoCallBack,
                                                           TreatyAnalysis::kNotification);
    // Both flags are reset before the worker starts. An isConnectionOK left true by the previous
    // session would end the loop before its first attempt.
    stopRequested = false;
    isConnectionOK = false;
    // Counted here, on the main thread, so that a second loss reported meanwhile starts nothing.
    reconnectionNum.fetch_add(1);
    // The worker gets its own copy of the login. If it cannot start, the count is taken back; left
    // at 1, it would block every later reconnection.
    if (!SessionWorkers::start([login] { reconnection(login); })) reconnectionNum.fetch_sub(1);
}

void QZCallBack::reconnection(const Req_S_LOGIN_CLIENT_LOGININ& login) {
    MyLog("reconnection", "start", reconnectionNum.load());
    if (BSDSocketTest::isALongDistanceLogin.load() || stopRequested.load()) {
        // fetch_sub returns the old value, so 1 is subtracted to log the count that remains.
        MyLog("reconnection", "end", reconnectionNum.fetch_sub(1) - 1);
        return;
    }
    const auto clock = platform::WorkerClock::current();
    const auto start = clock->now();
    auto* director = engine::Director::getInstance();
    director->postToMainThread(nullptr, [] { callLink(SessionLinks::get().showToast, "网络不给力，正在帮您自动重连中"); });

    BSDSocketTest::Ptr attempt;
    while (!loopEnds()) {
        // Empty in the first round. Later the previous attempt's connection is given up before the
        // next is opened.
        if (attempt && BSDSocketTest::releaseIfCurrent(attempt)) {
            MyLog("isConnectionOK close socket ", "reconnectionNum", reconnectionNum.load());
        }
        // Never the unconnected object a send made while the session was down.
        attempt = BSDSocketTest::openFreshConnection();
        // Sent over this attempt's connection only: a send through the accessor would count a
        // second failed connect for the same attempt once the failed one was freed.
        const int sent =
            BSDSocketTest::sendMsgOn(attempt, SubCmd::Login, CommandTable::requestMain(SubCmd::Login), &login);
        MyLog("reconnection", "ca =", sent);
        // Waits one round, but an answer or a shutdown ends the wait early through wakeAll.
        clock->waitFor(kRoundInterval, [] { return loopEnds(); });
        // Counted in whole seconds: the attempt that ends more than 30 s after the start.
        const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(clock->now() - start);
        // An elapsed time of 30.9 s counts as 30 and allows another round; 33 s gives up. The
        // second test keeps an answer that came during the last wait from being treated as a
        // failure.
        if (elapsed > kGiveUpAfter && !loopEnds()) {
            BSDSocketTest::releaseIfCurrent(attempt);
            MyLog("On 30 seconds haven't even, close the connection", "temp2_time-temp_time",
                  static_cast<int>(elapsed.count()));
            director->postToMainThread(nullptr, [] {
                // Uses existing, not shared, so that a shutdown in between does not bring a new
                // owner to life.
                if (QZCallBack* layer = existing()) layer->stopObserving();
            });
            BSDSocketTest::EndThread();
            HeartbeatPacket::endHeartbeatPacket();
            handOver(Step::ConnectionLost);
            break;
        }
    }
    // Reached both when the loop ends and when it gives up, so the next loss can start a worker
    // again.
    MyLog("reconnection", "end reconnectionNum", reconnectionNum.fetch_sub(1) - 1);
}

void QZCallBack::stopObserving() {
    engine::NotificationCenter::getInstance()->removeObserver(this, TreatyAnalysis::kNotification);
}

void QZCallBack::showAlert(const char* text, int tag) {
    // When no alert could be created, nothing is shown.
    if (Alert* alert = Alert::createMessage(text, tag, this)) addToSettledScene(alert);
}

void QZCallBack::pop_AlertCustom(float) {
    // Ends the loop first, so no further login is sent behind the alert.
    setConnectionOK();
    whenSceneSettled([](engine::Scene* scene) {
        QZCallBack* layer = existing();
        // Checked when the step runs, not when it was requested: by then the owner may be gone or
        // the account taken over elsewhere. The scene is settled here, so showAlert adds the alert
        // at once and the tag test stops a second one.
        if (layer == nullptr || BSDSocketTest::isALongDistanceLogin.load() ||
            scene->getChildByTag(kConnectionLostTag) != nullptr) {
            return;
        }
        layer->showAlert(gameData::sharedGameData()->logonShowing.load() ? "网络连接失败，请检查网络！"
                                                                          : "您已断开连接，请重新登录",
                         kConnectionLostTag);
    });
}

void QZCallBack::pop_DISTANCE_LOGIN_AlertCustom(float) {
    // Tag -1 differs from kLoginRefusedTag, so the cancel button on this alert does not lead back
    // to the login.
    showAlert("您的账号异地登陆，如果不是您本人，请修改密码后重新登陆！", -1);
}

void QZCallBack::NetInfoCallBack(engine::Ref* object) {
    switch (MsgBufferNotice::of(object).m_type) {
        case SubCmd::Login: answerLogin(object); break;
        case SubCmd::Lobby: answerLobby(object); break;
        case SubCmd::TableSnapshot: answerSnapshot(object); break;
        default: break;
    }
}

void QZCallBack::answerLogin(engine::Ref* object) {
    Ans_S_LOGIN_CLIENT_LOGININ answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer)) return;
    // A refusal ends the loop too, as repeating the same credentials would only bring the same
    // answer. After a success the observer stays, because the lobby answer arrives through it.
    setConnectionOK();
    // A result the schema does not list parses as absent: a refusal without a text of its own.
    if (answer.has_login_result() && answer.login_result() == E_QZ_SUCCESS) {
        callLink(SessionLinks::get().createWholeInfo);
        Req_S_LOGIN_LOBBY lobby;
        lobby.set_user_id(static_cast<unsigned>(NetDataManagement::shareDateMange()->loginRecord.body.user_id));
        BSDSocketTest::sendMsg(SubCmd::Lobby, CommandTable::requestMain(SubCmd::Lobby), &lobby);
        return;
    }
    const char* text = answer.has_login_result() ? loginRefusalText(answer.login_result()) : nullptr;
    // A result without a text, or an absent one, ends the loop without an alert.
    if (text != nullptr) showAlert(text, kLoginRefusedTag);
}

void QZCallBack::answerLobby(engine::Ref* object) {
    Ans_S_LOGIN_LOBBY answer;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), answer, &Ans_S_LOGIN_LOBBY::has_reconn_type)) return;
    // Without a table the reconnection is over; with one the snapshot follows.
    if (PostLoginFlow::answerLobby(answer, PostLoginFlow::kReconnectionLobby) == PostLoginFlow::kNoTable) {
        stopObserving();
    }
}

void QZCallBack::answerSnapshot(engine::Ref* object) {
    S_PDK_VIEWUSERINFOFORBREAK snapshot;
    if (!ReceivedMessage::parse(MsgBufferNotice::of(object), snapshot, &S_PDK_VIEWUSERINFOFORBREAK::has_user_count)) return;
    // Ends the loop before the table is rebuilt, so the worker does not drop this connection for a
    // new attempt meanwhile.
    setConnectionOK();
    PostLoginFlow::answerSnapshot(snapshot, PostLoginFlow::kReconnectionSnapshot);
    stopObserving();
}

void QZCallBack::backToLogin() {
    callLink(SessionLinks::get().stopMusic);
    NetDataManagement::shareDateMange()->isLoggedIn = false;
    callLink(SessionLinks::get().openLoginDialog);
}

void QZCallBack::touchInSureButton(int) {
    callLink(SessionLinks::get().releaseRadioPanel);
    NetDataManagement::shareDateMange()->loginInProgress = false;
    // While this flag is set no reconnection starts, so it must be cleared before the player logs
    // in again.
    BSDSocketTest::isALongDistanceLogin = false;
    backToLogin();
}

void QZCallBack::touchInCanleButton(int tag) {
    callLink(SessionLinks::get().releaseRadioPanel);
    // Cancelling a refused login still opens the login dialog; for other alerts the player stays
    // on the current scene.
    if (tag == kLoginRefusedTag) backToLogin();
}

void QZCallBack::closeMyself() {}
