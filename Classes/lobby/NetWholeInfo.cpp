/*
 * Turns pushed server frames into shared state through one observer that lives for the whole run.
 * createshare() registers it with the notification centre, and handleMessageLogin() then picks a
 * message type by the frame's sub command, parses it and hands the values to the stores. A frame
 * that doesn't parse changes nothing, and other sub commands are ignored.
 */
#include "lobby/NetWholeInfo.h"

#include "core/NetDataManagement.h"
#include "core/NetGameHelp.h"
#include "engine/NotificationCenter.h"
#include "net/CommandTable.h"
#include "net/ReceivedMessage.h"
#include "net/TreatyAnalysis.h"
#include "social/MessageTable.h"
#include "widgets/MessageTip.h"
#include "ted.pb.h"

#include <algorithm>
#include <new>

namespace {
NetWholeInfo* instance = nullptr;

// Slots past the received list keep their values; entries past the record's slots are dropped.
template <class List, std::size_t N>
void copyStates(const List& received, std::uint32_t (&slots)[N]) {
    // The cast gives std::min two ints, as it deduces a single type. With 3 received entries and
    // 12 slots, only slots 0 to 2 are written.
    const int count = std::min(received.size(), static_cast<int>(N));
    for (int i = 0; i < count; ++i) slots[i] = received.Get(i);
}
}  // namespace

NetWholeInfo* NetWholeInfo::createshare() {
    if (instance == nullptr) {
        auto* observer = new (std::nothrow) NetWholeInfo();
        // Deleting null does nothing, so one branch covers both failures. instance stays null
        // then, and the next call tries again.
        if (observer == nullptr || !observer->init()) {
            delete observer;
            return nullptr;
        }
        instance = observer;  // kept for the run: never released
    }
    // A second registration is ignored; a notification centre built anew gets the observer again.
    engine::NotificationCenter::getInstance()->addObserver(instance, &NetWholeInfo::handleMessageLogin,
                                                           TreatyAnalysis::kNotification);
    return instance;
}

NetWholeInfo* NetWholeInfo::existing() { return instance; }

void NetWholeInfo::handleMessageLogin(engine::Ref* object) {
    const MsgBuffer& frame = MsgBufferNotice::of(object);
    NetDataManagement* store = NetDataManagement::shareDateMange();
    switch (frame.m_type) {
    case SubCmd::OnlineCount: {
        Ans_GAME_ONLINE answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        NetGameHelp::storeOnlineCounts(answer);
        break;
    }
    case SubCmd::UserMessage: {
        Req_S_ZJH_CLIENT_USER_MSG message;
        if (!ReceivedMessage::parse(frame, message)) return;
        MessageTip::sharedMessageTip()->setString(message.name() + ":" + message.message());
        MessageTable::storeReceived(static_cast<int>(message.usrid()), message.message(), message.date());
        break;
    }
    // Both commands are read as the same message, from which only the two done lists are taken.
    case SubCmd::ChargeDetail:
    case SubCmd::TaskCheck: {
        Ans_S_ZJH_CLIENT_TASK_CHECK answer;
        if (!ReceivedMessage::parse(frame, answer)) return;
        _LOGININ_INFO& record = store->loginRecord.body;
        copyStates(answer.day_task_done(), record.day_task_done);
        copyStates(answer.system_task_done(), record.system_task_done);
        break;
    }
    default:
        break;
    }
}
