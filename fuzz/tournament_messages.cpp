// The tournament list (empty, or with five matches), its sign-up panel and the end-of-stage
// panels the notices open, fed the server's tournament frames between taps and engine ticks.

#include <array>

#include "net/CommandTable.h"
#include "support/ScreenFuzz.h"
#include "tournament/PlaygroundLayer.h"
#include "tournament/TournamentFixture.h"

namespace {

constexpr std::array<std::uint16_t, 26> kTournamentSubs = {
    SubCmd::MatchList,   SubCmd::MatchApplyInfo, SubCmd::MatchResult,  SubCmd::MatchApply,
    SubCmd::MatchCancel, SubCmd::MatchRank,      SubCmd::MatchApplyCount, SubCmd::MatchUserWin,
    SubCmd::MatchOver,   SubCmd::MatchStart,     SubCmd::MatchUserFall, SubCmd::MatchWait,
    SubCmd::SitDown,     SubCmd::OnlineCount,    SubCmd::TaskCheck,    SubCmd::MatchErrorFirst,
    10102,               10103,                  10104,                10105,
    10106,               10107,                  10108,                SubCmd::MatchErrorLast,
    SubCmd::Lobby,       SubCmd::TableSnapshot,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    fuzzsupport::ScreenFuzz client;
    client.show(PlaygroundLayer::scene());
    const int opening = data.ConsumeIntegralInRange<int>(0, 2);
    if (opening >= 1) client.deliver(TournamentKit::matchList(TournamentKit::fiveMatches()));
    PlaygroundLayer* list = PlaygroundLayer::pPlaygroundLayer;
    if (opening == 2 && list != nullptr && list->getContainer() != nullptr) {
        // A tile's tap asks for the match's sign-up state; its answer opens the panel.
        client.harness().tap(list->getContainer()->getChildByTag(data.ConsumeIntegralInRange<int>(0, 4)));
        client.deliver(TournamentKit::applyState(7, 9, data.ConsumeBool()));
    }
    client.feed(data, kTournamentSubs);
    return 0;
}
