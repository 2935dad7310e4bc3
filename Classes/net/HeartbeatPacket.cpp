/*
 * Keeps the session alive from two worker loops and ends it when sending fails or the server falls
 * silent. Starting raises a run flag per loop and launches a thread only if none is alive;
 * stopping lowers the flags and wakes the sleepers, which then end by themselves. The sender acts
 * on the results of its sends, the watchdog on the time of the last receive, which other code
 * stamps through stampReceive. Two message handlers at the end deal with a login elsewhere and
 * with system notices.
 */
#include "net/HeartbeatPacket.h"

#include "widgets/Alert.h"
#include "core/MyLog.h"
#include "core/Util.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/Scene.h"
#include "net/BSDSocketTest.h"
#include "model/MsgBuffer.h"
#include "net/CommandTable.h"
#include "net/QZCallBack.h"
#include "net/ReceivedMessage.h"
#include "net/SessionWorkers.h"
#include "platform/WorkerClock.h"
#include "ted.pb.h"

#include <mutex>

std::atomic<bool> HeartbeatPacket::iswhile{false};
std::atomic<bool> HeartbeatPacket::iswhile_recv{false};
std::atomic<std::int64_t> HeartbeatPacket::recv_time{0};
std::atomic<int> HeartbeatPacket::errorCount{0};
std::atomic<int> HeartbeatPacket::recvCount{0};

namespace {

// Guards the decision of a thread to end against a start that wants it to go on.
std::mutex runMutex;
// Both flags are read and written only under runMutex; they tell whether a thread exists, while
// iswhile and iswhile_recv tell whether it should go on.
bool senderAlive = false;
bool watchdogAlive = false;

bool stopped(const std::atomic<bool>& flag) { return !flag.load(); }

}  // namespace

std::int64_t HeartbeatPacket::nowSeconds() {
    const auto now = platform::WorkerClock::current()->now().time_since_epoch();
    // Cuts to whole seconds, so a computed silence can differ from the real one by just under a
    // second.
    return std::chrono::duration_cast<std::chrono::seconds>(now).count();
}

void HeartbeatPacket::stampReceive() { recv_time = nowSeconds(); }

bool HeartbeatPacket::senderRunning() {
    std::lock_guard lock(runMutex);
    return senderAlive;
}

bool HeartbeatPacket::watchdogRunning() {
    std::lock_guard lock(runMutex);
    return watchdogAlive;
}

void HeartbeatPacket::startHeartbeatPacket() {
    {
        std::lock_guard lock(runMutex);
        iswhile = true;
        errorCount = 0;
        // A new thread's first keepRunning waits for this lock, so it cannot clear senderAlive
        // before the result is stored. If the start fails, the flag stays false and a later call
        // tries again.
        if (!senderAlive) senderAlive = SessionWorkers::start(&HeartbeatPacket::sendLoop);
    }
    // Called after the block above has released runMutex, because it takes the same non-recursive
    // mutex.
    startRecvHeartbeatPacket();
}

void HeartbeatPacket::startRecvHeartbeatPacket() {
    std::lock_guard lock(runMutex);
    iswhile_recv = true;
    // Without a fresh stamp the first check would measure from an old receive time, or from 0, and
    // count a strike at once.
    stampReceive();
    if (!watchdogAlive) watchdogAlive = SessionWorkers::start(&HeartbeatPacket::watchLoop);
}

void HeartbeatPacket::endHeartbeatPacket() {
    // The flag must drop before the call below, whose wakeAll also wakes the sender.
    iswhile = false;
    endRecvHeartbeatPacket();
}

void HeartbeatPacket::endRecvHeartbeatPacket() {
    iswhile_recv = false;
    platform::WorkerClock::current()->wakeAll();
}

bool HeartbeatPacket::keepRunning(std::atomic<bool>& flag, bool& running) {
    // Checking the flag and clearing the alive mark under one lock leaves a start two outcomes: it
    // comes first and this thread goes on, or it comes later, finds no live thread and launches
    // one.
    std::lock_guard lock(runMutex);
    if (flag.load()) return true;
    running = false;
    return false;
}

void HeartbeatPacket::sendLoop() {
    const auto clock = platform::WorkerClock::current();
    while (keepRunning(iswhile, senderAlive)) {
        const int ret = BSDSocketTest::sendMsg(kSub, CommandTable::requestMain(kSub), nullptr);
        MyLog("send Heartbeat Packet,ret = ", "", ret);
        if (ret == BSDSocketTest::kSent) {
            errorCount = 0;
        } else {
            MyLog("send Heartbeat Packet error,errorCount = ", "", errorCount.load());
            // True on the third failure in a row. With 5 s retries that is about 10 s after the
            // first failure, and a success in between resets the count.
            if (errorCount.fetch_add(1) + 1 > 2) {
                errorCount = 0;
                BSDSocketTest::EndThread();
                BSDSocketTest::closeCurrentSocket();
                endHeartbeatPacket();
                BSDSocketTest::sessionDown = true;
                QZCallBack::handOver(QZCallBack::Step::Reconnect);
            }
        }
        // After giving up, iswhile is already false, so the wait's stop condition holds and the
        // loop goes back to keepRunning.
        clock->waitFor(errorCount.load() > 0 ? kRetryInterval : kSendInterval, [] { return stopped(iswhile); });
    }
}

void HeartbeatPacket::watchLoop() {
    const auto clock = platform::WorkerClock::current();
    while (keepRunning(iswhile_recv, watchdogAlive)) {
        const std::int64_t now = nowSeconds();
        auto sleep = std::chrono::seconds(kWatchInterval);
        // While this flag is set, silence is not counted: the stamp is renewed on each pass, so
        // the test below sees 0 seconds.
        if (gameData::sharedGameData()->isInTwoPage.load()) {
            recv_time = now;
            MyLog("recvHeartbeatPacket", "isInTwoPage = true", 1);
        }
        // Example with the last data at 0 s: the check at 15 s passes, 30 s is strike one with a
        // probe, 35 s strike two with another, and 37 s strike three closes the socket. Data
        // arriving in between clears the strikes at the next check.
        if (now - recv_time.load() <= kSilenceLimit.count()) {
            recvCount = 0;
        } else {
            const int strike = recvCount.fetch_add(1) + 1;
            if (strike < 3) {
                BSDSocketTest::isContent = true;
                BSDSocketTest::sendMsg(kSub, CommandTable::requestMain(kSub), nullptr);
                MyLog("recv Heartbeat Packet ", strike == 1 ? "send 1" : "send 2", strike);
                sleep = strike == 1 ? kFirstProbeWait : kSecondProbeWait;
            } else {
                MyLog("recv Heartbeat Packet error ", "", strike);
                BSDSocketTest::closeCurrentSocket();
                endHeartbeatPacket();
                recvCount = 0;
                // Skips the sleep and lets keepRunning decide whether the thread ends or a new
                // start keeps it.
                continue;
            }
        }
        clock->waitFor(sleep, [] { return stopped(iswhile_recv); });
    }
}

void HeartbeatPacket::rece_DISTANCE_LOGIN(MsgBuffer&) {
    // Shuts down in the same order as the sender's give-up path, but hands over a different step,
    // so no reconnect is requested here.
    BSDSocketTest::EndThread();
    BSDSocketTest::closeCurrentSocket();
    endHeartbeatPacket();
    BSDSocketTest::isALongDistanceLogin = true;
    QZCallBack::handOver(QZCallBack::Step::LoggedInElsewhere);
}

void HeartbeatPacket::rece_SERVER_SYS_NOTIFY(MsgBuffer& frame) {
    Req_S_OTHER_SYS_NOTIFY notice;
    // A notice that cannot be parsed is dropped without a dialog.
    if (!ReceivedMessage::parse(frame, notice, &Req_S_OTHER_SYS_NOTIFY::has_msg)) return;
    Alert* alert = Alert::create();
    if (alert == nullptr) return;
    alert->setTitle("系统提示");
    alert->setContent(Util::u2a(notice.msg()));
    alert->setSureTile("确定");
    alert->bulidTheAlert();
    QZCallBack::addToSettledScene(alert);
}
