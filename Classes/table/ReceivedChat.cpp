#include "table/ReceivedChat.h"

#include "core/Util.h"
#include "model/MsgBuffer.h"
#include "net/CNetClientHead.h"
#include "net/CQZNetMsg.h"
#include "net/ReceivedMessage.h"
#include "ted.pb.h"

namespace {

constexpr int kCodes = 100;

// The code of a "/k" message, k 1-100, as the index k - 1; -1 otherwise.
int codeIndex(const std::string& message) {
    if (message.size() < 2 || message.size() > 4 || message[0] != '/') return -1;
    int value = 0;
    for (std::size_t i = 1; i < message.size(); ++i) {
        if (message[i] < '0' || message[i] > '9') return -1;
        value = value * 10 + (message[i] - '0');
    }
    return value >= 1 && value <= kCodes ? value - 1 : -1;
}

}  // namespace

std::optional<ReceivedChat> ReceivedChat::decode(const MsgBuffer& frame) {
    Ans_S_HOME_SERVER_STALK answer;
    if (!ReceivedMessage::parse(frame, answer, &Ans_S_HOME_SERVER_STALK::has_msg)) return std::nullopt;
    const CNetClientHead head = CQZNetMsg::readHead(frame.m_data);
    const bool twoBodies = head.kind == CNetClientHead::kKindSpecial && head.firstBodyLen > 0 &&
                           head.firstBodyLen < frame.m_bodyLen;
    ReceivedChat line;
    line.text = twoBodies ? answer.msg() : Util::a2u(answer.msg());
    line.view = static_cast<int>(answer.view_id());
    line.code = codeIndex(line.text);
    return line;
}
