#include "net/TwoBodyLine.h"

#include "ted.pb.h"

namespace {

constexpr std::uint32_t kPlayerLine = 1;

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
    const auto firstLength = static_cast<int>(bytes.size());
    if (!second.AppendPartialToString(&bytes)) return -1;
    return firstLength;
}
