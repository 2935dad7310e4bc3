/*
 * Turns a delivered frame into a typed message once the command table confirms that the frame's
 * sub command carries that type. The header's templates call parseBody first and run the presence
 * tests only on a body that parsed. Each refusal is logged with the expected type and the sub
 * command.
 */
#include "net/ReceivedMessage.h"

#include "core/MyLog.h"
#include "net/CNetClientHead.h"
#include "net/CQZNetMsg.h"
#include "net/CommandTable.h"

#include <google/protobuf/descriptor.h>

#include <cstring>

bool ReceivedMessage::parseBody(const MsgBuffer& frame, google::protobuf::Message& message, Body body) {
    const CommandInfo* row = CommandTable::find(frame.m_type);
    const std::string& expected = message.GetDescriptor()->full_name();
    if (row == nullptr || row->inBody == nullptr || expected != row->inBody) {
        MyLog("ReceivedMessage refused: sub does not carry", expected.c_str(), frame.m_type);
        return false;
    }
    // Checked before the pointer arithmetic below. A zero length with a null body passes and
    // leaves the message cleared.
    if (frame.m_bodyLen < 0 || frame.m_bodyLen > MsgBuffer::kCapacity || (frame.m_bodyLen > 0 && frame.m_body == nullptr)) {
        MyLog("ReceivedMessage refused: bad body length, sub", expected.c_str(), frame.m_type);
        return false;
    }
    message.Clear();
    const int firstLength = firstBodyLength(frame);
    // A one-body frame reports its whole length as the first, so equality means nothing follows.
    if (body == Body::Second && firstLength == frame.m_bodyLen) {
        MyLog("ReceivedMessage refused: no second body, sub", expected.c_str(), frame.m_type);
        return false;
    }
    const char* start = body == Body::First ? frame.m_body : frame.m_body + firstLength;
    const int length = body == Body::First ? firstLength : frame.m_bodyLen - firstLength;
    // The partial parse accepts a body lacking required fields; the caller's presence tests decide
    // about those.
    if (length > 0 && !message.ParsePartialFromArray(start, length)) {
        MyLog("ReceivedMessage refused: body does not parse, sub", expected.c_str(), frame.m_type);
        return false;
    }
    return true;
}

int ReceivedMessage::firstBodyLength(const MsgBuffer& frame) {
    if (frame.m_len < CNetClientHead::kSize) return frame.m_bodyLen;
    const CNetClientHead head = CQZNetMsg::readHead(frame.m_data);
    // With a 100-byte body, a first length of 40 splits it 40 and 60; 0 or 100 means one body.
    const bool twoBodies =
        head.kind == CNetClientHead::kKindSpecial && head.firstBodyLen > 0 && head.firstBodyLen < frame.m_bodyLen;
    return twoBodies ? head.firstBodyLen : frame.m_bodyLen;
}

// The index counts from 1, because hasAll increments it before each test and stops at the first
// failure.
void ReceivedMessage::refuseMissing(const MsgBuffer& frame, const google::protobuf::Message& message,
                                    int requiredIndex) {
    const std::string text = message.GetDescriptor()->full_name() + " lacks required field #" +
                             std::to_string(requiredIndex) + ", sub";
    MyLog("ReceivedMessage refused:", text.c_str(), frame.m_type);
}
