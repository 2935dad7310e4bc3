#pragma once

#include <cstdint>
#include <string>

namespace google::protobuf {
class MessageLite;
}
class Ans_S_HOME_SERVER_COMMON_BROADCAST;
class Ans_S_HOME_SERVER_STALK;
class MsgBuffer;

// The two bodies of a horn or table-chat line that the client sends in one frame: the first
// carries the line in GBK with the sender's data, the second only the same line in UTF-8. A
// line received is read by its frame's form: the first body is the message, and the text is the
// second body's own (UTF-8) in a two-body frame, the first body's in a one-body frame.
class TwoBodyLine {
public:
    static void hornLine(std::uint32_t userId, const std::string& gbkLine, const std::string& utf8Line,
                         Ans_S_HOME_SERVER_COMMON_BROADCAST& first, Ans_S_HOME_SERVER_COMMON_BROADCAST& second);
    static void chatLine(std::uint32_t seat, const std::string& gbkLine, const std::string& utf8Line,
                         Ans_S_HOME_SERVER_STALK& first, Ans_S_HOME_SERVER_STALK& second);

    // Serializes the two bodies back to back into `bytes`; fields left unset are allowed (the
    // second chat body has no seat). Returns the first body's length, or -1 when either body
    // does not serialize.
    static int serialize(const google::protobuf::MessageLite& first, const google::protobuf::MessageLite& second,
                         std::string& bytes);

    // A received horn line (sub 27): `first` the first body (the checked parse) and `utf8` the
    // line. A one-body frame's player line is GBK and converted (empty when it does not
    // convert); its system line is UTF-8 as it stands. False (logged) when the first body is
    // refused, or a second body does not parse or lacks the text.
    static bool receivedHorn(const MsgBuffer& frame, Ans_S_HOME_SERVER_COMMON_BROADCAST& first, std::string& utf8);
    // A received table-chat line (sub 409), likewise; a one-body frame's text is GBK.
    static bool receivedChat(const MsgBuffer& frame, Ans_S_HOME_SERVER_STALK& first, std::string& utf8);
};
