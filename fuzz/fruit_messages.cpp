// The fruit machine fed the server's round and payout answers between taps (bets, start,
// collect) and engine ticks that run its light.

#include <array>

#include "fruit/FruitMachine.h"
#include "net/CommandTable.h"
#include "support/ScreenFuzz.h"

namespace {

constexpr std::array<std::uint16_t, 7> kFruitSubs = {
    SubCmd::FruitPlay, SubCmd::FruitGetCoin, SubCmd::FruitQuit, SubCmd::TaskCheck,
    SubCmd::Buy,       SubCmd::ShopInfo,     SubCmd::FeeResult,
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    FuzzedDataProvider data(bytes, size);
    fuzzsupport::ScreenFuzz client;
    client.show(FruitMachine::scene(data.ConsumeBool() ? FruitMachine::kBackToLobby : FruitMachine::kBackToTasks));
    client.feed(data, kFruitSubs);
    return 0;
}
