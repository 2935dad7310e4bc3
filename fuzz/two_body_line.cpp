// The two-body line: for any sender data and texts the two bodies, parsed as one message, give
// the sender's data of the first and the UTF-8 text of the second; any received bytes parse as
// a line or are refused.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "net/TwoBodyLine.h"
#include "ted.pb.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    const auto sender = data.ConsumeIntegral<std::uint32_t>();
    const std::string gbkLine = data.ConsumeRandomLengthString(300);
    const std::string utf8Line = data.ConsumeRandomLengthString(300);
    const std::string received = data.ConsumeRemainingBytesAsString();

    Ans_S_HOME_SERVER_COMMON_BROADCAST firstHorn, secondHorn, horn;
    TwoBodyLine::hornLine(sender, gbkLine, utf8Line, firstHorn, secondHorn);
    std::string frame;
    const int firstLength = TwoBodyLine::serialize(firstHorn, secondHorn, frame);
    if (firstLength != static_cast<int>(firstHorn.ByteSizeLong())) std::abort();
    if (!horn.ParseFromString(frame) || horn.type() != 1 || horn.extrend1() != sender || horn.extrend2() != utf8Line)
        std::abort();

    Ans_S_HOME_SERVER_STALK firstChat, secondChat, chat;
    TwoBodyLine::chatLine(sender, gbkLine, utf8Line, firstChat, secondChat);
    if (TwoBodyLine::serialize(firstChat, secondChat, frame) != static_cast<int>(firstChat.ByteSizeLong()))
        std::abort();
    if (!chat.ParseFromString(frame) || chat.view_id() != sender || chat.msg() != utf8Line) std::abort();

    horn.ParseFromString(received);
    chat.ParseFromString(received);
    return 0;
}
