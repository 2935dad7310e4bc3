#pragma once

#include <optional>
#include <string>

class MsgBuffer;

// A table-chat line as the server delivers it (sub 409).
struct ReceivedChat {
    int view = -1;     // the speaker's view id
    std::string text;  // UTF-8
    int code = -1;     // a "/k" code (k 1-100) as the index k - 1; -1 for free text

    // The line of a frame; none when the frame does not parse. A two-body line carries UTF-8 in
    // its second body, a one-body line GBK.
    static std::optional<ReceivedChat> decode(const MsgBuffer& frame);
};
