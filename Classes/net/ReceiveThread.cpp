#include "net/ReceiveThread.h"

#include "core/MyLog.h"
#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "net/CQZNetMsg.h"
#include "net/HeartbeatPacket.h"
#include "model/MsgBuffer.h"
#include "net/QZCallBack.h"
#include "net/SessionWorkers.h"
#include "net/TreatyAnalysis.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

namespace {

// Waits while the application is in the background, so that a loss is reported only once it
// runs again; gives up when the loop was stopped or the main loop ended.
void waitForForeground(const BSDSocketTest& connection) {
    auto* director = engine::Director::instanceIfExists();
    if (director == nullptr || !director->isInBackground()) return;
    MyLog("Into the background ", "", 0);
    while (director->isInBackground() && connection.isWhile.load() && !director->isEnded()) {
        director->waitUntilForeground(std::chrono::milliseconds(100));
    }
}

}  // namespace

void ReceiveThread::start(BSDSocketTest::Ptr connection) {
    SessionWorkers::start([connection = std::move(connection)] { run(connection); });
}

void ReceiveThread::run(const BSDSocketTest::Ptr& connection) {
    char chunk[kReadSize];
    long long skip = 0;  // bytes of a refused frame still to discard
    while (connection->isWhile.load()) {
        std::memset(chunk, 0, sizeof chunk);
        MyLog("Recv_thread_call while start isWhile", "1111111", 1);
        // Never ask for more than the reassembly buffer has room for.
        const int room = BSDSocketTest::kBufferSize - connection->m_stReceLen;
        const int ret = connection->Recv(chunk, std::min(kReadSize, room), 0);
        MyLog("recv buffer_len", "", kReadSize);
        MyLog("recv ret", "", ret);
        if (ret > 0) {
            HeartbeatPacket::stampReceive();
            if (!takeRead(connection->m_recvBuffer, connection->m_stReceLen, skip, chunk, ret)) {
                MyLog("Recv_thread_call", "frame length out of range, connection closed", 0);
                connection->Shutdown();
                break;
            }
        } else if (ret < 0) {
            const int error = ODSocket::GetError();
            MyLog("Recv error ret = ", "", error);
            if (error != EINTR && error != EAGAIN) break;
        } else {
            break;
        }
        MyLog("Recv_thread_call while start isWhile", "2222222", connection->isWhile.load());
    }
    finish(connection);
}

bool ReceiveThread::takeRead(char* buffer, int& held, long long& skip, const char* chunk, int size) {
    const int skipped = static_cast<int>(std::min<long long>(skip, size));
    skip -= skipped;
    if (skipped == size) return true;
    MsgBuffer::appendSocketbuf(buffer, held, chunk + skipped, size - skipped);
    const Cut cut = ProtrocolDealwith(buffer, held + size - skipped);
    held = cut.held;
    skip = cut.skip;
    return !cut.lost;
}

ReceiveThread::Cut ReceiveThread::ProtrocolDealwith(char* buffer, int held) {
    static const std::string marker = std::string(35, '*') + std::string(32, '+');
    while (held >= CNetClientHead::kSize) {
        const CNetClientHead head = CQZNetMsg::readHead(buffer);
        const long long length = head.iMsgLen;
        if (length < CNetClientHead::kSize || length > kMaxDeclaredLength) {
            if (length > kMaxDeclaredLength) {
                MyLog("ProtrocolDealwith error iMsgLen > 1M", "iMsgLen = ", static_cast<int>(length));
            }
            std::memset(buffer, 0, static_cast<std::size_t>(held));
            return Cut{0, 0, true};
        }
        if (length > BSDSocketTest::kBufferSize) {
            // Longer than any frame the client takes: its bytes are dropped, never cut as frames.
            MyLog("ProtrocolDealwith frame skipped", "iMsgLen = ", static_cast<int>(length));
            std::memset(buffer, 0, static_cast<std::size_t>(held));
            return Cut{0, length - held, false};
        }
        if (length > held) break;
        MyLog(marker.c_str(), "", head.subCmd);
        TreatyAnalysis::analysisDatagram(MsgBuffer(buffer, static_cast<int>(length)));
        MyLog("type=", "", head.subCmd);
        MsgBuffer::removeSocketbuf(buffer, held, static_cast<int>(length));
        held -= static_cast<int>(length);
    }
    return Cut{held, 0, false};
}

ReceiveThread::LossReport ReceiveThread::decideLoss(bool current, bool connected, bool running, bool logonShowing,
                                                    bool loginInProgress, int connectCount) {
    if (!current) return LossReport::None;
    if (!logonShowing && running) {
        if (connectCount > 1) return LossReport::ConnectionLost;
        return connected ? LossReport::Reconnect : LossReport::None;
    }
    if (logonShowing && loginInProgress) return LossReport::ConnectionLost;
    return LossReport::None;
}

void ReceiveThread::finish(const BSDSocketTest::Ptr& connection) {
    MyLog("Recv_thread_call while end isWhile = ", "", connection->isWhile.load());
    MyLog("Recv_thread_call while end ret = ", "", -1);
    MyLog("close socket ret = ", "", -1);
    // A connection that was replaced or freed meanwhile ends quietly: the session belongs to
    // the newer one.
    if (BSDSocketTest::currentSocket() == connection) {
        BSDSocketTest::isContent = false;
        HeartbeatPacket::endHeartbeatPacket();
    }
    MyLog("close socket sleepOver ret = ", "", 0);
    waitForForeground(*connection);

    // Decided before the release, so that the session is marked down under the same lock that
    // frees the connection: a send in between must not find no connection and make one.
    const LossReport ifCurrent =
        decideLoss(true, connection->connected.load(), connection->isWhile.load(),
                   gameData::sharedGameData()->logonShowing.load(),
                   NetDataManagement::shareDateMange()->loginInProgress.load(), BSDSocketTest::connectCount.load());
    const bool current = BSDSocketTest::releaseIfCurrent(connection, ifCurrent == LossReport::Reconnect);
    if (current) MyLog("Recv_thread_call close socket ", "", 20);
    connection->Shutdown();
    const LossReport report = current ? ifCurrent : LossReport::None;
    if (report == LossReport::Reconnect) QZCallBack::handOver(QZCallBack::Step::Reconnect);
    if (report == LossReport::ConnectionLost) QZCallBack::handOver(QZCallBack::Step::ConnectionLost);
    MyLog("Recv_thread_call end", "", 0);
}
