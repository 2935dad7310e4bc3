#include "net/ReceivedMessage.h"

#include "core/MyLog.h"
#include "net/CommandTable.h"

#include <google/protobuf/descriptor.h>

#include <cstring>

bool ReceivedMessage::parseBody(const MsgBuffer& frame, google::protobuf::Message& message) {
    const CommandInfo* row = CommandTable::find(frame.m_type);
    const std::string& expected = message.GetDescriptor()->full_name();
    if (row == nullptr || row->inBody == nullptr || expected != row->inBody) {
        MyLog("ReceivedMessage refused: sub does not carry", expected.c_str(), frame.m_type);
        return false;
    }
    if (frame.m_bodyLen < 0 || frame.m_bodyLen > MsgBuffer::kCapacity || (frame.m_bodyLen > 0 && frame.m_body == nullptr)) {
        MyLog("ReceivedMessage refused: bad body length, sub", expected.c_str(), frame.m_type);
        return false;
    }
    message.Clear();
    if (frame.m_bodyLen > 0 && !message.ParsePartialFromArray(frame.m_body, frame.m_bodyLen)) {
        MyLog("ReceivedMessage refused: body does not parse, sub", expected.c_str(), frame.m_type);
        return false;
    }
    return true;
}

void ReceivedMessage::refuseMissing(const MsgBuffer& frame, const google::protobuf::Message& message,
                                    int requiredIndex) {
    const std::string text = message.GetDescriptor()->full_name() + " lacks required field #" +
                             std::to_string(requiredIndex) + ", sub";
    MyLog("ReceivedMessage refused:", text.c_str(), frame.m_type);
}
