// Cost of the per-label text helpers: each conversion opens and closes a converter.
#include "widgets/Global.h"
#include "core/NetGameHelp.h"
#include "core/Util.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// Chinese text mixed with digits, so both multi-byte and single-byte characters are converted.
const std::string kUtf8Line = "恭喜您！获得了100000金币，明日登录即可领取更多奖励";

void BM_A2u(benchmark::State& state) {
    // Prepared before the timed loop, so only the conversion back is measured.
    const std::string gbk = Util::u2a(kUtf8Line);
    for (auto _ : state) benchmark::DoNotOptimize(Util::a2u(gbk));
}
BENCHMARK(BM_A2u);

void BM_U2a(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(Util::u2a(kUtf8Line));
}
BENCHMARK(BM_U2a);

void BM_GetMoney(benchmark::State& state) {
    long long value = -1234567890;
    // The value rises by one each round, so the calls do not repeat one input; it starts below
    // zero to include the sign.
    for (auto _ : state) benchmark::DoNotOptimize(Global::GetMoney(value++));
}
BENCHMARK(BM_GetMoney);

void BM_GetCharLegth(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(NetGameHelp::getCharLegth(kUtf8Line, 15));
}
BENCHMARK(BM_GetCharLegth);

}  // namespace
