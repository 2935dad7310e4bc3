/*
 * Carries frames from the receive threads to the main thread through a queue guarded by one mutex.
 * The scheduler calls updateTheData, which takes the oldest frame, decodes its header and routes
 * it by sub command to a heartbeat handler or to the notification's observers. The queue is static
 * and separate from the pump object, so frames can be queued before the pump exists.
 */
#include "net/TreatyAnalysis.h"

#include "core/MyLog.h"
#include "core/gameData.h"
#include "engine/NotificationCenter.h"
#include "net/CQZNetMsg.h"
#include "net/CommandTable.h"
#include "net/HeartbeatPacket.h"

#include <new>

std::mutex TreatyAnalysis::queueMutex;
std::deque<MsgBuffer> TreatyAnalysis::msg_queue;

namespace {

TreatyAnalysis* pump = nullptr;

}  // namespace

// A pump whose init fails is released and the pointer reset, so the caller gets null and the next
// call tries again.
TreatyAnalysis* TreatyAnalysis::sharedTreatyAnalysis() {
    if (pump == nullptr) {
        pump = new (std::nothrow) TreatyAnalysis();
        if (pump != nullptr && !pump->init()) {
            pump->release();
            pump = nullptr;
        }
    }
    return pump;
}

void TreatyAnalysis::sharedTreatyAnalysisEND() {
    if (pump == nullptr) return;
    pump->unscheduleAllSelectors();
    // Balances the onEnter that init called by hand, since no scene will do it.
    pump->onExit();
    pump->release();
    pump = nullptr;
}

bool TreatyAnalysis::init() {
    if (!Node::init()) return false;
    // Never on a scene: enter the stage by itself so that the scheduler serves it.
    onEnter();
    schedule(&TreatyAnalysis::updateTheData);
    return true;
}

TreatyAnalysis::~TreatyAnalysis() = default;

void TreatyAnalysis::analysisDatagram(const MsgBuffer& frame) {
    std::lock_guard lock(queueMutex);
    msg_queue.push_back(frame);
}

std::size_t TreatyAnalysis::queuedCount() {
    std::lock_guard lock(queueMutex);
    return msg_queue.size();
}

void TreatyAnalysis::clearQueue() {
    std::lock_guard lock(queueMutex);
    msg_queue.clear();
}

void TreatyAnalysis::updateTheData(float) {
    // While the hold is set, frames stay queued in their order and delivery resumes with the
    // oldest.
    if (gameData::sharedGameData()->holdMessages.load()) return;
    // Taken off the queue under the lock and delivered after it: a handler may ask for the
    // queue, and the receive threads append meanwhile.
    MsgBuffer frame;
    {
        std::lock_guard lock(queueMutex);
        if (msg_queue.empty()) return;
        frame = std::move(msg_queue.front());
        msg_queue.pop_front();
    }
    fun_PRO_HOME_OP(frame);
}

int TreatyAnalysis::analysisThe(MsgBuffer& frame) {
    CNetClientHead head;
    char* body = nullptr;
    int bodyLen = 0;
    if (CQZNetMsg::DecodeClientPacket(frame.m_data, frame.m_len, head, body, bodyLen) != 0) {
        frame.m_body = nullptr;
        frame.m_bodyLen = 0;
        // The -1 matches neither central handler, so an undecodable frame is still posted to
        // observers, with a null body and zero length.
        return -1;
    }
    frame.m_body = body;
    frame.m_bodyLen = bodyLen;
    if (head.subCmd == SubCmd::MatchOver) MyLog("analysisThe", "GAME_MSG_NODIFY_MATCHOVER = ", head.subCmd);
    return head.subCmd;
}

void TreatyAnalysis::fun_PRO_HOME_OP(MsgBuffer& frame) {
    // Set before any handler runs, because ReceivedMessage looks up the expected message by
    // m_type.
    frame.m_type = analysisThe(frame);
    switch (frame.m_type) {
        case SubCmd::LoggedInElsewhere:
            HeartbeatPacket::rece_DISTANCE_LOGIN(frame);
            break;
        case SubCmd::SystemNotice:
            HeartbeatPacket::rece_SERVER_SYS_NOTIFY(frame);
            break;
        default: {
            // The notice lives on this stack frame and only refers to the frame, so an observer
            // that needs the data later must copy it.
            MsgBufferNotice notice(frame);
            engine::NotificationCenter::getInstance()->postNotification(kNotification, &notice);
            break;
        }
    }
}
