// The two-body line: for any sender data and texts the built frame reads back, by its form, as
// the sender's data of the first body and the UTF-8 text of the second; any received frame of
// sub 27 or 409, of either form, is read or refused, and a two-body one read gives the text of
// its second body parsed alone.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>
#include <string>

#include "FuzzEnvironment.h"
#include "model/MsgBuffer.h"
#include "net/ReceivedMessage.h"
#include "net/TwoBodyLine.h"
#include "support/FakeGameServer.h"
#include "support/ServerAnswers.h"
#include "ted.pb.h"

namespace {

using testsupport::FakeGameServer;

// The text a second body holds when it parses alone and carries it.
template <class M>
bool secondText(const MsgBuffer& frame, const std::string& (M::*text)() const, bool (M::*has)() const, std::string& out) {
    const int first = ReceivedMessage::firstBodyLength(frame);
    M second;
    if (!second.ParsePartialFromArray(frame.m_body + first, frame.m_bodyLen - first) || !(second.*has)()) return false;
    out = (second.*text)();
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    fuzzsupport::FuzzEnvironment::get();
    FuzzedDataProvider data(bytes, size);
    const auto sender = data.ConsumeIntegral<std::uint32_t>();
    const std::string gbkLine = data.ConsumeRandomLengthString(300);
    const std::string utf8Line = data.ConsumeRandomLengthString(300);
    const bool twoBodies = data.ConsumeBool();
    const auto firstLength = data.ConsumeIntegral<std::uint16_t>();
    const std::string received = data.ConsumeRemainingBytesAsString();

    Ans_S_HOME_SERVER_COMMON_BROADCAST firstHorn, secondHorn, horn;
    TwoBodyLine::hornLine(sender, gbkLine, utf8Line, firstHorn, secondHorn);
    std::string body;
    if (TwoBodyLine::serialize(firstHorn, secondHorn, body) != static_cast<int>(firstHorn.ByteSizeLong())) std::abort();
    std::string text;
    const MsgBuffer hornFrame = testsupport::delivered(
        FakeGameServer::twoBodyFrame(27, 106, body.substr(0, firstHorn.ByteSizeLong()), body.substr(firstHorn.ByteSizeLong())));
    if (!TwoBodyLine::receivedHorn(hornFrame, horn, text) || horn.type() != 1 || horn.extrend1() != sender || text != utf8Line)
        std::abort();

    Ans_S_HOME_SERVER_STALK firstChat, secondChat, chat;
    TwoBodyLine::chatLine(sender, gbkLine, utf8Line, firstChat, secondChat);
    if (TwoBodyLine::serialize(firstChat, secondChat, body) != static_cast<int>(firstChat.ByteSizeLong())) std::abort();
    const MsgBuffer chatFrame = testsupport::delivered(
        FakeGameServer::twoBodyFrame(409, 103, body.substr(0, firstChat.ByteSizeLong()), body.substr(firstChat.ByteSizeLong())));
    if (!TwoBodyLine::receivedChat(chatFrame, chat, text) || chat.view_id() != sender || text != utf8Line) std::abort();

    // Received bytes as a frame of either form; a declared first body may lie anywhere.
    for (const std::uint16_t sub : {std::uint16_t{27}, std::uint16_t{409}}) {
        std::string frameBytes = FakeGameServer::frame(sub, sub == 27 ? 106 : 103, received, twoBodies ? '2' : '1');
        frameBytes[12] = static_cast<char>(firstLength >> 8);
        frameBytes[13] = static_cast<char>(firstLength & 0xFF);
        const MsgBuffer frame = testsupport::delivered(frameBytes);
        const bool read = sub == 27 ? TwoBodyLine::receivedHorn(frame, horn, text) : TwoBodyLine::receivedChat(frame, chat, text);
        if (!read || ReceivedMessage::firstBodyLength(frame) == frame.m_bodyLen) continue;
        std::string alone;
        const bool parsed = sub == 27 ? secondText(frame, &Ans_S_HOME_SERVER_COMMON_BROADCAST::extrend2,
                                                   &Ans_S_HOME_SERVER_COMMON_BROADCAST::has_extrend2, alone)
                                      : secondText(frame, &Ans_S_HOME_SERVER_STALK::msg, &Ans_S_HOME_SERVER_STALK::has_msg, alone);
        if (!parsed || alone != text) std::abort();
    }
    fuzzsupport::FuzzEnvironment::get().endInput();
    return 0;
}
