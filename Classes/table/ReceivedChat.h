#pragma once

#include <optional>
#include <string>

class MsgBuffer;

// A table-chat line as the server delivers it (sub 409).
struct ReceivedChat {
    int view = -1;     // the speaker's view id
    std::string text;  // UTF-8
    int code = -1;     // a "/k" code (k 1-100) as the index k - 1; -1 for free text

    // The line of a frame (read by its form, `TwoBodyLine::receivedChat`); none when the frame is
    // refused. The text is empty when a one-body line's GBK does not convert.
    static std::optional<ReceivedChat> decode(const MsgBuffer& frame);
};
