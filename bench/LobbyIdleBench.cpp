// Cost of one frame of an idle lobby: the badge and recharge animations and the online-count
// timer, whose request goes to a loopback peer that reads and discards it.
#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "lobby/MainFaceNew.h"
#include "net/BSDSocketTest.h"

#include "DrainingPeer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

void BM_IdleLobbyFrame(benchmark::State& state) {
    engine::LogCapture quiet;
    std::string pattern = (std::filesystem::temp_directory_path() / "lobby-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) engine::FileUtils::getInstance()->setWritablePath(pattern + "/");
    gameData::sharedGameData();
    DrainingPeer peer;
    NetDataManagement* store = NetDataManagement::shareDateMange();
    store->setServerAddress("127.0.0.1", peer.port());
    BSDSocketTest::isContent = true;  // a connect is allowed
    store->loginTipShown = true;  // no tips popup over the idle lobby
    store->musicStarted = true;
    engine::Director* director = engine::Director::getInstance();
    director->setDesignResolutionSize(800, 480);
    director->runWithScene(MainFaceNew::createScene());
    for (int frame = 0; frame < 30; ++frame) director->mainLoopStep();  // past the 0.5 s request
    for (auto _ : state) director->mainLoopStep();
    state.SetLabel("engine frames of 1/30 s");
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    state.counters["bytes_sent"] = static_cast<double>(peer.drained.load());
    BSDSocketTest::stopSession(std::chrono::seconds(5));
    engine::Director::reset();
}
BENCHMARK(BM_IdleLobbyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
