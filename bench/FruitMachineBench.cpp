// The fruit machine page on stage with a 5,000-coin balance: one frame while the light runs,
// and 100 rounds in a row with the page's node count and heap in use before and after.
// A round bets once on the apple, starts, and gets the play answer pos 1 winning the stake
// back (the balance stays put), then runs to the end of the win animation. The requests go to
// a loopback peer that reads and discards them.
#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "fruit/FruitMachine.h"
#include "model/MsgBuffer.h"
#include "net/BSDSocketTest.h"
#include "net/CQZNetMsg.h"
#include "net/CommandTable.h"
#include "net/TreatyAnalysis.h"
#include "platform/Analytics.h"
#include "ted.pb.h"

#include "DrainingPeer.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace {

constexpr int kBalance = 5000;  // base bet 1,000
constexpr int kSettleFrames = 180;  // 6 s: the win mask, its counter and the coin roll are done

// Delivers one server frame through the message pump's dispatch.
void deliver(int sub, const google::protobuf::MessageLite& message) {
    const std::string body = message.SerializeAsString();
    CNetClientHead head;
    head.iMsgLen = static_cast<std::uint32_t>(CNetClientHead::kSize + body.size());
    head.subCmd = static_cast<std::uint16_t>(sub);
    std::string bytes(head.iMsgLen, '\0');
    CQZNetMsg::writeHead(head, bytes.data());
    bytes.replace(CNetClientHead::kSize, body.size(), body);
    MsgBuffer frame(bytes.data(), static_cast<int>(bytes.size()));
    TreatyAnalysis::fun_PRO_HOME_OP(frame);
}

std::size_t nodesIn(const engine::Node* node) {
    std::size_t count = 1;
    for (const engine::Node* child : node->getChildren()) count += nodesIn(child);
    return count;
}

// Bytes the allocator has handed out and not had back.
double heapKilobytes() { return static_cast<double>(mallinfo2().uordblks) / 1024.0; }

// The page on stage after the coin answer, its requests drained by a loopback peer.
class FruitPage {
public:
    FruitPage() {
        std::string pattern = (std::filesystem::temp_directory_path() / "fruit-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) engine::FileUtils::getInstance()->setWritablePath(pattern + "/");
        gameData::sharedGameData();
        NetDataManagement* store = NetDataManagement::shareDateMange();
        store->setServerAddress("127.0.0.1", peer.port());
        store->selfUserId = 4711;
        BSDSocketTest::isContent = true;  // a connect is allowed
        director->setDesignResolutionSize(800, 480);
        director->runWithScene(FruitMachine::scene());
        director->mainLoopStep();
        scene = director->getRunningScene();
        page = dynamic_cast<FruitMachine*>(scene->getChildByTag(FruitMachine::kTag));
        Ans_S_FRUITMACHINE_SERVER_GETCOIN coin;
        coin.set_coin_num(kBalance);
        deliver(SubCmd::FruitGetCoin, coin);
        settle();
    }
    ~FruitPage() {
        BSDSocketTest::stopSession(std::chrono::seconds(5));
        engine::Director::reset();
    }

    // Bets once on the apple, starts and answers. True when the light runs.
    bool startRound() {
        engine::Node* menu = page->getChildByTag(FruitMachine::kMenuTag);
        static_cast<engine::MenuItem*>(menu->getChildByTag(0))->activate();
        static_cast<engine::MenuItem*>(menu->getChildByTag(FruitMachine::kStartTag))->activate();
        Ans_S_FRUITMACHINE_SERVER_PLAY answer;
        answer.set_pos_id(1);
        answer.set_coin_num(static_cast<std::uint32_t>(page->baseBet));
        answer.set_result_id("0");
        deliver(SubCmd::FruitPlay, answer);
        return page->spinning;
    }
    void finishSpin() {
        while (page->spinning) director->mainLoopStep();
    }
    // Also drops what the headless log, audio and analytics recorders kept, so only the page's
    // memory counts.
    void settle() {
        for (int frame = 0; frame < kSettleFrames; ++frame) director->mainLoopStep();
        quiet.clear();
        engine::AudioEngine::getInstance()->clearCalls();
        platform::Analytics::reset();
    }

    engine::LogCapture quiet;
    DrainingPeer peer;
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* scene = nullptr;
    FruitMachine* page = nullptr;
};

void BM_SpinStepFrame(benchmark::State& state) {
    FruitPage fruit;
    if (fruit.page == nullptr) {
        state.SkipWithError("no fruit machine page");
        return;
    }
    int spins = 0;
    for (auto _ : state) {
        if (!fruit.page->spinning) {
            state.PauseTiming();
            fruit.settle();
            if (!fruit.startRound()) {
                state.ResumeTiming();
                state.SkipWithError("the round did not start");
                break;
            }
            ++spins;
            state.ResumeTiming();
        }
        fruit.director->mainLoopStep();
    }
    state.SetLabel("engine frames of 1/30 s while the light runs");
    state.counters["spins"] = spins;
}
BENCHMARK(BM_SpinStepFrame)->Unit(benchmark::kMicrosecond);

void BM_HundredSpins(benchmark::State& state) {
    FruitPage fruit;
    if (fruit.page == nullptr) {
        state.SkipWithError("no fruit machine page");
        return;
    }
    // One round first: the page then shows a result panel, as after every round.
    if (!fruit.startRound()) {
        state.SkipWithError("the round did not start");
        return;
    }
    fruit.finishSpin();
    fruit.settle();
    const double nodesBefore = static_cast<double>(nodesIn(fruit.scene));
    const double memoryBefore = heapKilobytes();
    for (auto _ : state) {
        for (int spin = 0; spin < 100; ++spin) {
            if (!fruit.startRound()) {
                state.SkipWithError("the round did not start");
                return;
            }
            fruit.finishSpin();
            fruit.settle();
        }
    }
    state.counters["nodes_before"] = nodesBefore;
    state.counters["nodes_after"] = static_cast<double>(nodesIn(fruit.scene));
    state.counters["heap_kb_before"] = memoryBefore;
    state.counters["heap_kb_after"] = heapKilobytes();
    state.counters["balance"] = static_cast<double>(fruit.page->balance);
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    state.counters["bytes_sent"] = static_cast<double>(fruit.peer.drained.load());
}
BENCHMARK(BM_HundredSpins)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
