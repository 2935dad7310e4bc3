#pragma once

#include "widgets/ALertCustomNewDelegate.h"
#include "engine/Layer.h"
#include "engine/Ref.h"

#include <atomic>
#include <chrono>
#include <functional>

namespace engine {
class Scene;
}
class Req_S_LOGIN_CLIENT_LOGININ;

// The invisible layer that owns what follows a lost or taken-over session: the automatic
// reconnection and its answers, the connection-lost alert (tag 10086), the refused-login alert
// (tag 101) and the logged-in-elsewhere alert. One process-wide owner, created by the first
// hand-over and kept until shutdown, on no scene: the reconnection and its observer outlive
// every scene change; only its alerts belong to a scene, the one that runs once a transition
// has ended.
//
// The reconnection thread logs in again every 3 s on a fresh connection until a login answer
// or a table snapshot arrives, the connection-lost alert is shown, or more than 30 s passed
// (then it gives up with the alert). It sleeps on the worker clock and touches no engine
// object: its toast, the end of observing and the alert go through the main-thread hand-over.
class QZCallBack : public engine::Layer, public ALertCustomNewDelegate {
public:
    enum class Step { Reconnect, ConnectionLost, LoggedInElsewhere };

    static constexpr int kConnectionLostTag = 10086;
    static constexpr int kLoginRefusedTag = 101;
    static constexpr std::chrono::seconds kRoundInterval{3};
    static constexpr std::chrono::seconds kGiveUpAfter{30};

    static QZCallBack* create();
    bool init() override;
    ~QZCallBack() override;

    // Any thread: runs `step` on the main thread 0.1 s later, on the owner (created when there
    // is none).
    static void handOver(Step step);
    // The owner, or null (main thread).
    static QZCallBack* existing();
    // Main thread: frees the owner (shutdown).
    static void end();
    // Main thread: adds `alert` to the running scene, once no transition runs (a scene in
    // transition leaves with it).
    static void addToSettledScene(engine::Node* alert);
    // The text of a refused login result (GBK); null for a result without one.
    static const char* loginRefusalText(int result);

    // Ends a running reconnection loop at once; one that is starting quits (shutdown).
    static void endReconnection();

    void YouXiZhongDiaoXianChongLian(float dt);
    void pop_AlertCustom(float dt);
    void pop_DISTANCE_LOGIN_AlertCustom(float dt);
    // "msg_rev_all" while a reconnection is under way: subs 102, 822 and 512.
    void NetInfoCallBack(engine::Ref* object);

    void touchInSureButton(int tag) override;
    void touchInCanleButton(int tag) override;
    void closeMyself() override;

    // Ends the reconnection loop: a login answer, a table snapshot, the connection-lost alert.
    static std::atomic<bool> isConnectionOK;
    // Reconnection threads running (at most one).
    static std::atomic<int> reconnectionNum;

private:
    static QZCallBack* shared();
    // Runs `step` on the running scene once no transition runs.
    static void whenSceneSettled(std::function<void(engine::Scene*)> step);
    static void reconnection(const Req_S_LOGIN_CLIENT_LOGININ& login);
    static void setConnectionOK();
    static bool loopEnds();
    void stopObserving();
    void showAlert(const char* text, int tag);
    void answerLogin(engine::Ref* object);
    void answerLobby(engine::Ref* object);
    void answerSnapshot(engine::Ref* object);
    void backToLogin();
};
