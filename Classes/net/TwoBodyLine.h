#pragma once

#include <cstdint>
#include <string>

namespace google::protobuf {
class MessageLite;
}
class Ans_S_HOME_SERVER_COMMON_BROADCAST;
class Ans_S_HOME_SERVER_STALK;

// The two bodies of a horn or table-chat line that the client sends in one frame: the first
// carries the line in GBK with the sender's data, the second only the same line in UTF-8.
// A receiver parsing both as one message gets the sender's data from the first body and the
// UTF-8 text from the second.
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
};
