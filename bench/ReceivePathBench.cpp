// The receive path: frames cut from a byte stream into the pump's queue, and delivered by the
// pump as "msg_rev_all". Client-log lines are written as in the client (to a temporary
// writable directory; the console echo is captured).
#include "core/MyLog.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "net/BSDSocketTest.h"
#include "net/CQZNetMsg.h"
#include "model/MsgBuffer.h"
#include "net/ReceiveThread.h"
#include "net/TreatyAnalysis.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

void useTemporaryWritableDirectory() {
    static const bool done = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "receive-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) engine::FileUtils::getInstance()->setWritablePath(pattern + "/");
        gameData::sharedGameData();
        return true;
    }();
    (void)done;
}

std::string frameOf(int bodyBytes) {
    CNetClientHead head;
    head.iMsgLen = static_cast<std::uint32_t>(CNetClientHead::kSize + bodyBytes);
    head.subCmd = 505;
    head.mainCmd = 103;
    std::string frame(head.iMsgLen, 'b');
    CQZNetMsg::writeHead(head, frame.data());
    return frame;
}

// Feeds a stream of equal frames to the cutter in reads of at most 4,096 bytes, as the
// receive thread does, and counts the frames queued.
void BM_CutAndQueue(benchmark::State& state) {
    useTemporaryWritableDirectory();
    engine::LogCapture quiet;
    const std::string frame = frameOf(static_cast<int>(state.range(0)));
    std::string stream;
    while (stream.size() < 64 * 1024) stream += frame;
    char buffer[BSDSocketTest::kBufferSize] = {};
    std::int64_t frames = 0;
    for (auto _ : state) {
        int held = 0;
        for (std::size_t at = 0; at < stream.size();) {
            const int room = BSDSocketTest::kBufferSize - held;
            const int n = static_cast<int>(std::min<std::size_t>({4096, static_cast<std::size_t>(room), stream.size() - at}));
            MsgBuffer::appendSocketbuf(buffer, held, stream.data() + at, n);
            held = ReceiveThread::ProtrocolDealwith(buffer, held + n).held;
            at += static_cast<std::size_t>(n);
        }
        state.PauseTiming();
        frames += static_cast<std::int64_t>(TreatyAnalysis::queuedCount());
        TreatyAnalysis::clearQueue();
        quiet.clear();
        state.ResumeTiming();
    }
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CutAndQueue)->Arg(20)->Arg(1000)->Arg(4000);

// One client-log line of the kind the receive thread writes twice per frame.
void BM_LogLine(benchmark::State& state) {
    useTemporaryWritableDirectory();
    engine::LogCapture quiet;
    constexpr int kBatch = 1000;
    for (auto _ : state) {
        for (int i = 0; i < kBatch; ++i) MyLog("type=", "", 505);
        state.PauseTiming();
        quiet.clear();
        state.ResumeTiming();
    }
    state.counters["lines/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kBatch), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LogLine);

// Delivers queued frames one per pump step to one observer.
void BM_PumpDelivery(benchmark::State& state) {
    useTemporaryWritableDirectory();
    engine::LogCapture quiet;
    TreatyAnalysis* pump = TreatyAnalysis::sharedTreatyAnalysis();
    const std::string bytes = frameOf(static_cast<int>(state.range(0)));
    const MsgBuffer frame(bytes.data(), static_cast<int>(bytes.size()));
    std::int64_t seen = 0;
    int observer = 0;
    engine::NotificationCenter::getInstance()->addObserver(
        &observer, [&seen](engine::Ref* object) { seen += MsgBufferNotice::of(object).m_bodyLen > 0; },
        TreatyAnalysis::kNotification);
    constexpr int kBatch = 256;
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kBatch; ++i) TreatyAnalysis::analysisDatagram(frame);
        state.ResumeTiming();
        for (int i = 0; i < kBatch; ++i) pump->updateTheData(0);
    }
    engine::NotificationCenter::getInstance()->removeObserver(&observer, TreatyAnalysis::kNotification);
    state.counters["frames/s"] = benchmark::Counter(static_cast<double>(seen), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_PumpDelivery)->Arg(20)->Arg(4000);

}  // namespace
