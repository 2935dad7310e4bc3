#include "table/ReceivedChat.h"

#include "net/TwoBodyLine.h"
#include "ted.pb.h"

namespace {

constexpr int kCodes = 100;

// The code of a message that is exactly "/k", k 1-100 in decimal without a leading zero, as the
// index k - 1; -1 otherwise.
int codeIndex(const std::string& message) {
    if (message.size() < 2 || message.size() > 4 || message[0] != '/' || message[1] == '0') return -1;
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
    ReceivedChat line;
    if (!TwoBodyLine::receivedChat(frame, answer, line.text)) return std::nullopt;
    line.view = static_cast<int>(answer.view_id());
    line.code = codeIndex(line.text);
    return line;
}
