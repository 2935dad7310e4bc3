/*
 * Keeps one shared current connection to the game server and sends frames over it. A sender first
 * encodes its frame, then asks the accessor for a connection, which is created, connected and
 * given a receive thread if there is none, and finally sends under the connection lock. The atomic
 * flags decide whether connecting is allowed and how a failure is handled. Stopping closes the
 * session workers first and then keeps shutting the socket down until they have ended.
 */
#include "net/BSDSocketTest.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/Log.h"
#include "net/CQZNetMsg.h"
#include "net/HeartbeatPacket.h"
#include "net/QZCallBack.h"
#include "net/ReceiveThread.h"
#include "net/SessionWorkers.h"
#include "platform/WorkerClock.h"

#include <google/protobuf/message_lite.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

std::atomic<bool> BSDSocketTest::isContent{false};
std::atomic<int> BSDSocketTest::connectCount{0};
std::atomic<bool> BSDSocketTest::isALongDistanceLogin{false};
std::atomic<bool> BSDSocketTest::sessionDown{false};
std::atomic<bool> BSDSocketTest::tableOnStage{false};
// Not recursive: createLocked and sendLocked run with it held, so neither may call a method that
// takes it, such as currentSocket.
std::mutex BSDSocketTest::socketMutex;
BSDSocketTest::Ptr BSDSocketTest::test_socket;

namespace {

// Encodes a one-body frame into `frame`; its length, or kNotEncoded.
int encodeOneBody(unsigned sub, unsigned main, const google::protobuf::MessageLite* body, char kind,
                  char (&frame)[CQZNetMsg::kMaxFrameSize]) {
    CNetClientHead head;
    head.kind = kind;
    head.subCmd = static_cast<std::uint16_t>(sub);
    head.mainCmd = static_cast<std::uint16_t>(main);
    int length = 0;
    if (CQZNetMsg::EncodeClientPacket(head, frame, length, body) != 0) return BSDSocketTest::kNotEncoded;
    return length;
}

int sendOneBody(unsigned sub, unsigned main, const google::protobuf::MessageLite* body, char kind) {
    char frame[CQZNetMsg::kMaxFrameSize];
    const int length = encodeOneBody(sub, main, body, kind, frame);
    // An encoding failure is negative and returns here, before a connection is opened for a frame
    // that cannot be sent.
    if (length < 0) return length;
    // The result can be ignored: sendMsgTest looks at the current connection again under the lock
    // and answers kNoConnection if there is none.
    BSDSocketTest::GetSocketInstance();
    return BSDSocketTest::sendMsgTest(frame, length);
}

}  // namespace

bool BSDSocketTest::handInProgress() {
    const int state = gameData::sharedGameData()->gameState.load();
    return tableOnStage.load() && state >= 2 && state <= 6;
}

BSDSocketTest::Ptr BSDSocketTest::GetSocketInstance() {
    std::unique_lock lock(socketMutex);
    if (test_socket) return test_socket;
    return createLocked(lock);
}

BSDSocketTest::Ptr BSDSocketTest::openFreshConnection() {
    std::unique_lock lock(socketMutex);
    if (test_socket) {
        MyLog("openFreshConnection close socket ", "", test_socket->connected.load());
        test_socket->Shutdown();
        // Once it is no longer current, a late releaseIfCurrent for the old connection returns
        // false and leaves its successor alone.
        test_socket.reset();
    }
    // Without this, ConnectSocket would make no attempt, and a session marked down would get null
    // from createLocked.
    isContent = true;
    return createLocked(lock);
}

BSDSocketTest::Ptr BSDSocketTest::createLocked(std::unique_lock<std::mutex>& lock) {
    if (sessionDown.load() && !isContent.load()) return nullptr;
    // Stopped: a send from what goes down after the stop (a screen's exit) connects nothing.
    if (SessionWorkers::closed()) return nullptr;
    auto connection = std::make_shared<BSDSocketTest>();
    // Made current before it connects, but the lock is held all the while, so other senders wait
    // for the outcome of up to three attempts of 3,000 ms each.
    test_socket = connection;
    MyLog("init socket ", "", 10);
    const bool created = connection->CreateSocket();
    if (!created) {
        MyLog("init socket ", "CreateSocket error", 0);
        ENGINE_ASSERT(created, "CreateSocket");
    } else if (connection->ConnectSocket() == 1) {
        connection->connected = true;
        connectCount = 0;
        sessionDown = false;
        MyLog("init socket ", "ConnectSocket", 10);
    } else {
        // Counts a whole ConnectSocket call, not its single attempts; a call that finds isContent
        // clear counts as well.
        connectCount.fetch_add(1);
        MyLog("init socket ", "ConnectSocket else connectCount=", connectCount.load());
    }
    const int failures = connectCount.load();
    MyLog("GetSocketInstance connectCount = ", "", failures);

    // Must come before the limit below: during a hand even a third failure keeps the object and
    // raises no connection-lost step.
    if (failures > 0 && handInProgress()) return connection;
    if (failures > 2) {
        MyLog("GetSocketInstance close socket ", "", 20);
        connection->Shutdown();
        test_socket.reset();
        // Released before control passes to QZCallBack, because the queue lock must not be taken
        // while this one is held.
        lock.unlock();
        QZCallBack::handOver(QZCallBack::Step::ConnectionLost);
        return nullptr;
    }
    connection->StartThread(connection);
    return connection;
}

BSDSocketTest::Ptr BSDSocketTest::currentSocket() {
    std::lock_guard lock(socketMutex);
    return test_socket;
}

void BSDSocketTest::GetSocketInstanceEND() {
    std::lock_guard lock(socketMutex);
    if (test_socket) test_socket->Shutdown();
    test_socket.reset();
    MyLog("GetSocketInstanceEND close socket ", "", 20);
}

void BSDSocketTest::closeCurrentSocket() {
    std::lock_guard lock(socketMutex);
    if (test_socket) test_socket->Shutdown();
}

bool BSDSocketTest::releaseIfCurrent(const Ptr& connection, bool sessionLost) {
    std::lock_guard lock(socketMutex);
    // Comparing pointers keeps a thread that is finishing late from freeing a newer connection or
    // marking its session down.
    if (!connection || test_socket != connection) return false;
    connection->Shutdown();
    test_socket.reset();
    if (sessionLost) sessionDown = true;
    return true;
}

bool BSDSocketTest::CreateSocket() { return Create(AF_INET, SOCK_STREAM, 0); }

int BSDSocketTest::ConnectSocket() {
    auto* store = NetDataManagement::shareDateMange();
    const std::string host(store->serverHost, strnlen(store->serverHost, sizeof store->serverHost));
    const int port = store->serverPort;
    // The flag is read before each attempt, so stopSession, which clears it without the lock, ends
    // the series after the attempt under way.
    for (int attempt = 0; attempt < kConnectAttempts && isContent.load(); ++attempt) {
        MyLog("connet Tag", "", attempt);
        // The first attempt uses the socket createLocked opened; later ones need a fresh one.
        if (attempt > 0 && !CreateSocket()) return 0;
        if (port > 0 && port <= 0xFFFF && Connect(host.c_str(), static_cast<unsigned short>(port), kConnectTimeout)) {
            isContent = false;
            return 1;
        }
    }
    return 0;
}

void BSDSocketTest::StartThread(const Ptr& self) {
    // Set before the start, since the receive loop runs on this flag.
    isWhile = true;
    ReceiveThread::start(self);
}

void BSDSocketTest::EndThread() {
    const Ptr connection = currentSocket();
    MyLog("EndThread start", "", connection ? connection->isWhile.load() : 0);
    if (connection) connection->isWhile = false;
    MyLog("EndThread end", "", 0);
}

bool BSDSocketTest::stopSession(std::chrono::milliseconds timeout) {
    constexpr std::chrono::milliseconds kSlice{50};
    // Closed first, so that createLocked refuses new connections while the rest is being taken
    // down.
    SessionWorkers::close();
    isContent = false;
    sessionDown = false;
    HeartbeatPacket::endHeartbeatPacket();
    QZCallBack::endReconnection();
    QZCallBack::end();
    // A connect under way may still leave a connection: stop again while waiting.
    for (auto waited = std::chrono::milliseconds(0);; waited += kSlice) {
        EndThread();
        closeCurrentSocket();
        platform::WorkerClock::current()->wakeAll();
        // The last slice is shortened to the time left: a timeout of 120 ms waits 50, 50 and 20
        // ms, then returns false.
        if (SessionWorkers::waitAllEnded(std::min(kSlice, timeout - waited))) return true;
        if (waited + kSlice >= timeout) return false;
    }
}

int BSDSocketTest::sendMsg(unsigned sub, unsigned main, const google::protobuf::MessageLite* body) {
    return sendOneBody(sub, main, body, CNetClientHead::kKindOrdinary);
}

int BSDSocketTest::sendMsg(unsigned, unsigned sub, unsigned main, const google::protobuf::MessageLite* body) {
    return sendOneBody(sub, main, body, CNetClientHead::kKindSpecial);
}

int BSDSocketTest::sendMsg(unsigned sub, unsigned main, const google::protobuf::MessageLite* first,
                           const google::protobuf::MessageLite* second, char kind) {
    std::string a;
    std::string b;
    // A null body leaves its string empty and adds no bytes to the frame.
    if ((first != nullptr && !first->SerializePartialToString(&a)) ||
        (second != nullptr && !second->SerializePartialToString(&b))) {
        return kNotEncoded;
    }
    const std::size_t total = CNetClientHead::kSize + a.size() + b.size();
    if (total > static_cast<std::size_t>(CQZNetMsg::kMaxFrameSize)) return kNotEncoded;
    CNetClientHead head;
    head.iMsgLen = static_cast<std::uint32_t>(total);
    head.mainCmd = static_cast<std::uint16_t>(main);
    head.subCmd = static_cast<std::uint16_t>(sub);
    head.kind = kind;
    // Tells where the second body begins: bodies of 10 and 5 bytes give 10 here and a total of
    // kSize + 15.
    head.firstBodyLen = static_cast<std::uint16_t>(a.size());
    char frame[CQZNetMsg::kMaxFrameSize] = {};
    CQZNetMsg::writeHead(head, frame);
    std::memcpy(frame + CNetClientHead::kSize, a.data(), a.size());
    std::memcpy(frame + CNetClientHead::kSize + a.size(), b.data(), b.size());
    GetSocketInstance();
    return sendMsgTest(frame, static_cast<int>(total));
}

int BSDSocketTest::sendMsgOn(const Ptr& connection, unsigned sub, unsigned main,
                             const google::protobuf::MessageLite* body) {
    char frame[CQZNetMsg::kMaxFrameSize];
    const int length = encodeOneBody(sub, main, body, CNetClientHead::kKindOrdinary, frame);
    if (length < 0) return length;
    std::lock_guard lock(socketMutex);
    // Checked under the same lock as the send, so the connection cannot be replaced in between.
    if (!connection || test_socket != connection) return kNoConnection;
    return sendLocked(frame, length);
}

int BSDSocketTest::sendMsgTest(const void* bytes, int len) {
    std::lock_guard lock(socketMutex);
    if (!test_socket) return kNoConnection;
    return sendLocked(bytes, len);
}

int BSDSocketTest::sendLocked(const void* bytes, int len) {
    if (test_socket->Send(static_cast<const char*>(bytes), len, 0) > 0) return kSent;
    const int error = GetError();
    // A failed send without an error number becomes EIO, because 0 would read as kSent.
    return error != 0 ? error : EIO;
}
