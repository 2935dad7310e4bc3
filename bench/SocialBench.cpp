// Opening a chat or the message centre over 100 stored rows, and the broadcast lists under a
// stream of lines (both stay at 20 entries).
#include "core/databaseoperate.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "lobby/GlobalRadio.h"
#include "social/MessageTable.h"
#include "social/NetLeaveInfo.h"
#include "social/NetSysNews.h"
#include "ted.pb.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

// The chat shows the rows stored under this id, so prepare() and NetLeaveInfo::createScene must
// both use it.
constexpr int kFriend = 1000;
constexpr int kRows = 100;

// Each benchmark calls this first, so any one of them can run alone under a filter. The flag keeps
// a later call from storing the rows a second time, which would double the 100 per list.
void prepare() {
    static bool ready = false;
    if (ready) return;
    ready = true;
    std::string pattern = (std::filesystem::temp_directory_path() / "social-bench-XXXXXX").string();
    // Set before the database is opened, so that files placed in the writable directory go to the
    // temporary one. If mkdtemp fails, the path stays as it was.
    if (mkdtemp(pattern.data()) != nullptr) engine::FileUtils::getInstance()->setWritablePath(pattern + "/");
    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize(800, 480);
    director->runWithScene(engine::Scene::create());
    databaseoperate::openDatabase();
    for (int i = 0; i < kRows; ++i) {
        MessageTable::storeReceived(kFriend, "一条留言" + std::to_string(i), "2026-12-29");
        MessageTable::storeReceived(MessageTable::kServiceId, "客服回复" + std::to_string(i), "2026-12-29");
    }
}

void BM_OpenChatOverHundredRows(benchmark::State& state) {
    engine::LogCapture quiet;
    prepare();
    engine::Director* director = engine::Director::getInstance();
    std::size_t shown = 0;
    for (auto _ : state) {
        // Only the building of the scene is timed. It never becomes the running scene; reading the
        // row count and freeing the nodes happen while the clock is paused.
        engine::Scene* scene = NetLeaveInfo::createScene(kFriend, "friend", 0, "0", 1, NetLeaveInfo::kBackToFriends);
        state.PauseTiming();
        // The cast is unchecked and relies on createScene adding the NetLeaveInfo layer as the
        // scene's first child.
        shown = static_cast<NetLeaveInfo*>(scene->getChildren().front())->rows().size();
        director->mainLoopStep();  // drains the autorelease pool
        state.ResumeTiming();
    }
    state.counters["rows"] = static_cast<double>(shown);
}
BENCHMARK(BM_OpenChatOverHundredRows)->Unit(benchmark::kMillisecond);

void BM_OpenMessageCentreOverHundredRows(benchmark::State& state) {
    engine::LogCapture quiet;
    prepare();
    engine::Director* director = engine::Director::getInstance();
    // An answer without content, so the entries shown come from the rows stored by prepare().
    const Ans_S_PDK_SYSTEM_LEAVE_MSG empty;
    std::size_t shown = 0;
    for (auto _ : state) {
        engine::Scene* scene = NetSysNews::createScene(empty);
        state.PauseTiming();
        shown = static_cast<NetSysNews*>(scene->getChildren().front())->texts(0).size();
        director->mainLoopStep();
        state.ResumeTiming();
    }
    state.counters["entries"] = static_cast<double>(shown);
}
BENCHMARK(BM_OpenMessageCentreOverHundredRows)->Unit(benchmark::kMillisecond);

void BM_BroadcastLinesStayBounded(benchmark::State& state) {
    engine::LogCapture quiet;
    prepare();
    GlobalRadio::CreateRadioLayer(58, 400);  // creates the history and the ticker queue
    const GlobalRadio::RadioLine line{GlobalRadio::kPlayerLine, "玩家:一条广播消息"};
    for (auto _ : state) {
        GlobalRadio::addRadioQueue(line);
        GlobalRadio::addDisplayQueue(line);
    }
    // Both sizes are read before ReleaseRadioLayer, while the lists made with the layer are still
    // in place. Every iteration adds one line to each, so a list without a limit would show the
    // iteration count here instead of 20.
    state.counters["history"] = static_cast<double>(GlobalRadio::getRadioQueue().size());
    state.counters["queue"] = static_cast<double>(GlobalRadio::displayQueue()->size());
    GlobalRadio::ReleaseRadioLayer();
}
BENCHMARK(BM_BroadcastLinesStayBounded);

}  // namespace
