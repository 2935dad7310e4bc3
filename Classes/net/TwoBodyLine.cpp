/*
 * Builds and reads horn and chat lines whose text may travel twice in one frame, in GBK and in
 * UTF-8. For sending, hornLine or chatLine fills the two messages and serialize joins them,
 * returning where the second begins. For receiving, the first body is parsed by ReceivedMessage
 * and lineText then picks the text by the frame's form, so callers get UTF-8 from either.
 */
#include "net/TwoBodyLine.h"

#include "core/MyLog.h"
#include "core/Util.h"
#include "model/MsgBuffer.h"
#include "net/ReceivedMessage.h"
#include "ted.pb.h"

namespace {

// Written by hornLine and compared in receivedHorn, where it selects the GBK conversion of a
// one-body line.
constexpr std::uint32_t kPlayerLine = 1;

// The text of a frame whose first body parsed as `first`: the second body's own `text` field in
// a two-body frame; else the first's, converted from GBK when `gbk`. False (logged) when a second
// body does not parse or lacks the text.
template <class M>
bool lineText(const MsgBuffer& frame, const M& first, bool (M::*has)() const, const std::string& (M::*text)() const,
              bool gbk, std::string& utf8) {
    const int firstLength = ReceivedMessage::firstBodyLength(frame);
    if (firstLength == frame.m_bodyLen) {
        utf8 = gbk ? Util::a2u((first.*text)()) : (first.*text)();
        return true;
    }
    // Parsed into a separate message so that the sender's data in the caller's first body is kept.
    M second;
    if (!ReceivedMessage::parseSecond(frame, second, has)) return false;
    utf8 = (second.*text)();
    return true;
}

}  // namespace

void TwoBodyLine::hornLine(std::uint32_t userId, const std::string& gbkLine, const std::string& utf8Line,
                           Ans_S_HOME_SERVER_COMMON_BROADCAST& first, Ans_S_HOME_SERVER_COMMON_BROADCAST& second) {
    first.Clear();
    first.set_type(kPlayerLine);
    first.set_extrend1(userId);
    first.set_extrend2(gbkLine);
    second.Clear();
    second.set_extrend2(utf8Line);
}

void TwoBodyLine::chatLine(std::uint32_t seat, const std::string& gbkLine, const std::string& utf8Line,
                           Ans_S_HOME_SERVER_STALK& first, Ans_S_HOME_SERVER_STALK& second) {
    first.Clear();
    first.set_view_id(seat);
    first.set_msg(gbkLine);
    second.Clear();
    second.set_msg(utf8Line);
}

int TwoBodyLine::serialize(const google::protobuf::MessageLite& first, const google::protobuf::MessageLite& second,
                           std::string& bytes) {
    bytes.clear();
    if (!first.AppendPartialToString(&bytes)) return -1;
    // Because bytes was cleared, its size here is the first body's length: bodies of 30 and 20
    // bytes give 50 bytes and a return of 30.
    const auto firstLength = static_cast<int>(bytes.size());
    if (!second.AppendPartialToString(&bytes)) return -1;
    return firstLength;
}

bool TwoBodyLine::receivedHorn(const MsgBuffer& frame, Ans_S_HOME_SERVER_COMMON_BROADCAST& first, std::string& utf8) {
    using M = Ans_S_HOME_SERVER_COMMON_BROADCAST;
    // The type is read only after the parse succeeded. The text is not required in the first body,
    // so a one-body horn without it gives an empty line.
    return ReceivedMessage::parse(frame, first) &&
           lineText(frame, first, &M::has_extrend2, &M::extrend2, first.type() == kPlayerLine, utf8);
}

bool TwoBodyLine::receivedChat(const MsgBuffer& frame, Ans_S_HOME_SERVER_STALK& first, std::string& utf8) {
    using M = Ans_S_HOME_SERVER_STALK;
    // Unlike the horn, a chat line must have its text in the first body even when a second one
    // follows.
    return ReceivedMessage::parse(frame, first, &M::has_msg) && lineText(frame, first, &M::has_msg, &M::msg, true, utf8);
}
