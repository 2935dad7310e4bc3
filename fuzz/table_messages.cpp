// The table fed the server's table frames between taps and engine ticks, from one of its
// stages: the loading scene waiting for its seat, prepare, a hand in play on the own turn or on
// another seat's, a tournament table, a table rebuilt from a snapshot, and a hand in play while
// the session reconnects.

#include <array>

#include "core/gameData.h"
#include "net/CommandTable.h"
#include "net/QZCallBack.h"
#include "support/ScreenFuzz.h"
#include "support/TableFixture.h"
#include "table/GameRunning.h"
#include "table/Loading.h"
#include "tournament/TournamentFixture.h"

namespace {

// The table fixture's frame builders (the fixture itself is never made).
struct TableFrames : testsupport::TableFixture {
    using TableFixture::dealFrame;
    using TableFixture::handStartFrame;
    using TableFixture::kLeft;
    using TableFixture::kRight;
    using TableFixture::kRoom;
    using TableFixture::readyAnswer;
    using TableFixture::seat;
    using TableFixture::seatingOf;
    using TableFixture::SnapshotHand;
    using TableFixture::snapshotFrame;
};

// kLastStage is the upper bound of the draw and has to name the last real stage, or a newly added
// one is never chosen.
enum Stage { kLoading, kPrepare, kOwnTurn, kOtherTurn, kTournament, kSnapshot, kReconnection, kLastStage = kReconnection };

// The id ScreenFuzz logs in with. The seat built from it is thereby the client's own, and the
// other two are opponents.
constexpr int kUserId = 4711;
constexpr unsigned kCoins = 2500;  // room 2
constexpr int kTournamentRoom = 100;
// 30 seconds of virtual time at 0.1 s a frame.
constexpr int kMaxLoadingFrames = 300;

// HornLine, OnlineCount, Heartbeat and some of the match subs are also in the list for every
// screen, so they come up more often than the rest.
constexpr std::array<std::uint16_t, 42> kTableSubs = {
    SubCmd::Ready,        SubCmd::DealtHand,    SubCmd::HandStart,       SubCmd::DoubleCoin,
    SubCmd::PlayCards,    SubCmd::HandResult,   SubCmd::BombPayments,    SubCmd::Trusteeship,
    SubCmd::CardCounter,  SubCmd::SeatOffline,  SubCmd::SeatReconnected, SubCmd::TableSnapshot,
    SubCmd::TimeCoin,     SubCmd::BankruptcyRelief, SubCmd::SitDown,     SubCmd::StandUp,
    SubCmd::LeaveTable,   SubCmd::ChangedTable, SubCmd::SeatStoodUp,     SubCmd::IdleStandUp,
    SubCmd::TableTaskGet, SubCmd::TableChat,    SubCmd::SendGift,        SubCmd::AddFriend,
    SubCmd::Login,        SubCmd::Lobby,        SubCmd::MyselfInfo,      SubCmd::Buy,
    SubCmd::SitDownRefusedFirst, 10002,         10003,                   10004,
    10005,                SubCmd::SitDownRefusedLast, SubCmd::MatchRank, SubCmd::MatchUserWin,
    SubCmd::MatchOver,    SubCmd::MatchUserFall, SubCmd::MatchWait,      SubCmd::HornLine,
    SubCmd::OnlineCount,  SubCmd::Heartbeat,
};

// Sixteen cards, with 3, 4, 5, 6 and 8 paired. Built on first use and then shared by all later
// inputs, so it has to stay const.
const PokerList& ownHand() {
    static const PokerList hand = cards::hand("3 4 5 6 8 9 10 J Q K A 3 4 5 6 8");
    return hand;
}

// The seats come from the same builder as at a normal table; only the room and the score are then
// overwritten, on all three.
std::string tournamentSeating() {
    std::array<S_PDK_USER_INFO, 3> seats = {TableFrames::seat(kUserId, 0, static_cast<int>(kCoins)),
                                            TableFrames::seat(TableFrames::kRight, 1),
                                            TableFrames::seat(TableFrames::kLeft, 2)};
    for (S_PDK_USER_INFO& info : seats) {
        info.set_room_id(static_cast<E_GAME_ROOM>(kTournamentRoom));
        info.set_score(1000);
    }
    return TableFrames::seatingOf({seats[0], seats[1], seats[2]});
}

// Frames until the table is on stage and no transition runs.
void awaitTable(fuzzsupport::ScreenFuzz& client) {
    // If no table appears within the limit this returns without an error, and the steps run on
    // whatever scene is there.
    for (int frame = 0; frame < kMaxLoadingFrames && GameRunning::running() == nullptr; ++frame) {
        client.harness().advanceFrames(1);
    }
    client.settle();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    // The same amount goes into the own seat below, so the account and the table agree on the
    // coins.
    fuzzsupport::ScreenFuzz client(kCoins);
    const int stage = data.ConsumeIntegralInRange<int>(0, kLastStage);
    if (stage == kTournament) {
        // The tournament does not pass through the Loading scene made below. An empty scene runs
        // in its place while the match start is delivered.
        client.show(engine::Scene::create());
        client.deliver(TournamentKit::matchStart(9, 1, 3, 1000));
        // Any transition the match start set off ends before the seating is delivered.
        client.settle();
        client.deliver(tournamentSeating());
    } else {
        // Set before the loading scene is created, so the scene finds the room in place.
        gameData::sharedGameData()->room_id = TableFrames::kRoom;
        client.show(Loading::scene(Loading::kToRoomTable));
        if (stage == kSnapshot) {
            TableFrames::SnapshotHand hand;
            // Any of the three seats may be on the move in the snapshot; the cards are fixed.
            hand.mover = data.ConsumeIntegralInRange<int>(0, 2);
            hand.own = cards::hand("5 6 7 9 J");
            hand.desk = cards::hand("10");
            client.deliver(TableFrames::snapshotFrame(hand, kUserId));
        } else if (stage != kLoading) {
            client.deliver(TableFrames::seatingOf({TableFrames::seat(kUserId, 0, static_cast<int>(kCoins)),
                                                   TableFrames::seat(TableFrames::kRight, 1),
                                                   TableFrames::seat(TableFrames::kLeft, 2)}));
        }
    }
    // Without a seating the wait would only use up its 300 frames, so kLoading skips it.
    if (stage != kLoading) awaitTable(client);
    if (stage == kOwnTurn || stage == kOtherTurn || stage == kReconnection) {
        // All three seats report ready before the cards are dealt.
        for (int view : {0, 1, 2}) client.deliver(TableFrames::readyAnswer(view));
        client.deliver(TableFrames::dealFrame(ownHand()));
        client.advanceCoarsely(3);  // the deal animation
        // Only kOtherTurn passes 1 as the seat to move; kReconnection starts on the own turn, like
        // kOwnTurn.
        client.deliver(TableFrames::handStartFrame(1, stage == kOtherTurn ? 1 : 0));
    }
    if (stage == kReconnection) {
        // Handed over after the hand has started, so the reconnect falls into the middle of play.
        // Two frames then run before the first step.
        QZCallBack::handOver(QZCallBack::Step::Reconnect);
        client.harness().advanceFrames(2);
    }
    // Setup has drawn only the stage and, for a snapshot, the mover, so nearly all of the input is
    // left for the steps.
    client.feed(data, kTableSubs);
    return 0;
}
