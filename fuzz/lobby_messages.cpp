// The lobby fed the server's frames as the pump delivers them, between taps on its buttons (its
// popups: login tips, settings, rankings, rooms, exit prompt) and engine ticks: the lobby's
// answers and the broadcast panel's horn lines.

#include <array>

#include "lobby/MainFaceNew.h"
#include "net/CommandTable.h"
#include "support/ScreenFuzz.h"

namespace {

constexpr std::array<std::uint16_t, 26> kLobbySubs = {
    SubCmd::HornLine,        SubCmd::OnlineCount,     SubCmd::HornResult,     SubCmd::ContinueLoginDay,
    SubCmd::BankruptcyRelief, SubCmd::FriendList,     SubCmd::MyselfInfo,     SubCmd::RankTodayCoin,
    SubCmd::RankTotalCoin,   SubCmd::RankCharge,      SubCmd::RankTotalCharge, SubCmd::RankWinRate,
    SubCmd::RankTotalWinRate, SubCmd::RankMatch,      SubCmd::RankTotalMatch, SubCmd::TaskCheck,
    SubCmd::TaskGet,         SubCmd::Lobby,           SubCmd::DayVipGet,      SubCmd::SystemLeaveMsg,
    SubCmd::ActivityBack,    SubCmd::SitDown,         SubCmd::MatchList,      SubCmd::SitDownRefusedFirst,
    SubCmd::TableSnapshot,   SubCmd::ChargeDetail,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    fuzzsupport::ScreenFuzz client;
    client.show(MainFaceNew::createScene());
    client.feed(data, kLobbySubs);
    return 0;
}
