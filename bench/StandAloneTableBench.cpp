// Tables without a seating: a table built from a reconnect snapshot (three seats, a 16-card own
// hand and another seat's play on the desk), one stand-alone hand against the robots at
// virtual time, from the deal to the result, the own seat in trusteeship, and the resident
// memory of a thousand such hands against that of ten.
#include "core/NetDataManagement.h"
#include "core/gameData.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "table/GameRunning.h"
#include "widgets/Global.h"
#include "ted.pb.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <filesystem>
#include <string>

namespace {

constexpr int kOwnUser = 1001;  // above the robots' user ids (their seat numbers)
constexpr int kTrusteeshipButton = 2;

// The console, kept quiet; emptied after every hand so that it holds no memory of its own.
engine::LogCapture& console() {
    static engine::LogCapture quiet;
    return quiet;
}

void setUpClient() {
    console();
    static bool done = false;
    if (done) return;
    done = true;
    std::string pattern = (std::filesystem::temp_directory_path() / "standalone-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) engine::FileUtils::getInstance()->setWritablePath(pattern + "/");
    engine::Director* director = engine::Director::getInstance();
    director->setFrameSize(800, 480);
    director->setDesignResolutionSize(800, 480);
    director->setAnimationInterval(1.0 / 30);
    NetDataManagement::shareDateMange()->selfUserId = kOwnUser;
    director->runWithScene(engine::Scene::create());
    director->mainLoopStep();
}

S_PDK_VIEWUSERINFOFORBREAK snapshot() {
    S_PDK_VIEWUSERINFOFORBREAK snapshot;
    snapshot.mutable_loginin_info();
    snapshot.set_user_count(3);
    for (int view = 0; view < 3; ++view) {
        S_PDK_USER_INFO* info = snapshot.add_user_info();
        info->set_user_id(static_cast<unsigned>(kOwnUser + view));
        info->set_sex(1);
        info->set_user_name("p" + std::to_string(kOwnUser + view));
        info->set_image_id("0");
        info->set_coins(2500);
        info->set_goldingot(0);
        info->set_is_vip(0);
        info->set_room_id(ROOM_MIDDLE);
        info->set_table_id(7);
        info->set_view_id(static_cast<unsigned>(view));
        info->set_position_id(1);
        info->set_age(20);
        info->set_win(0);
        info->set_fail(0);
        info->set_addr("");
        info->set_tel("");
        info->set_note("");
        info->set_state(view == 0 ? p_s_play : p_s_wait);
        info->set_pokernum(view == 0 ? 16 : 12);
    }
    snapshot.set_wait_time(10);
    snapshot.set_card_time(20);
    snapshot.set_frist_card_time(25);
    // 3 4 5 5 6 7 8 8 9 9 10 J Q A A 2, suits in the high nibble.
    const unsigned hand[] = {0x33, 0x34, 0x35, 0x25, 0x36, 0x37, 0x38, 0x28, 0x39, 0x29, 0x3A, 0x3B, 0x3C, 0x31, 0x21, 0x02};
    snapshot.set_cardnum(16);
    for (unsigned card : hand) snapshot.add_cbcarddata(card);
    // Seat 2 played 6 7 8 9 10: the own seat must answer it.
    snapshot.set_deskcardnum(5);
    for (unsigned card : {0x06u, 0x07u, 0x18u, 0x19u, 0x1Au}) snapshot.add_deskcbcarddata(card);
    snapshot.set_play_view_id(2);
    snapshot.set_state(g_s_play);
    snapshot.set_count_down(40);
    snapshot.set_round(6);
    for (int rank = 0; rank < 18; ++rank) snapshot.add_leftcarddata(rank >= 3 && rank <= 13 ? 3 : 1);
    snapshot.set_double_coin(2);
    snapshot.set_max_double(0);
    return snapshot;
}

// The caller's part and the build; the table never joins a scene, so (untimed) its timers and
// actions are dropped and the layer is freed with the next frame's pool drain: no table it
// built stays registered to slow the benchmarks after it.
void BM_TableFromSnapshot(benchmark::State& state) {
    setUpClient();
    const S_PDK_VIEWUSERINFOFORBREAK from = snapshot();
    gameData* game = gameData::sharedGameData();
    engine::Director* director = engine::Director::getInstance();
    bool built = true;
    for (auto _ : state) {
        for (const S_PDK_USER_INFO& info : from.user_info()) Global::initPlayer(info);
        GameRunning* table = GameRunning::createWithReconnection(from);
        built = built && table && table->handNode()->getChildrenCount() == 16 && table->deskPlayer();
        state.PauseTiming();
        if (table) table->cleanup();
        game->players->removeAllObjects();
        game->ownPlayer = nullptr;
        director->mainLoopStep();
        console().clear();
        state.ResumeTiming();
    }
    if (!built) state.SkipWithError("the table was not built from the snapshot");
}
BENCHMARK(BM_TableFromSnapshot)->Unit(benchmark::kMicrosecond);

int gameState() { return gameData::sharedGameData()->gameState.load(); }

// Runs frames until `done`, at most `frames` of them; false when it never came.
template <class F>
bool framesUntil(F&& done, int frames) {
    engine::Director* director = engine::Director::getInstance();
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        director->mainLoopStep();
    }
    return done();
}

constexpr int kMinute = 30 * 60;

// The stand-alone table, made once: a table that leaves takes every seat with it.
void sitAtStandAloneTable() {
    setUpClient();
    if (GameRunning::running()) return;
    gameData* game = gameData::sharedGameData();
    game->players->removeAllObjects();
    game->ownPlayer = nullptr;
    game->standAlone = true;
    Global::initSelfPlayinfo();
    engine::Director::getInstance()->replaceScene(GameRunning::scene());
}

bool untilDeal() { return framesUntil([] { return gameState() == g_s_deal; }, kMinute); }

// From the deal to the hand's end, the own seat in trusteeship; the frames it took, or -1.
long playDealtHand() {
    engine::Director* director = engine::Director::getInstance();
    bool trustee = false;
    long frame = 0;
    for (; gameState() != g_s_over; ++frame) {
        if (frame > 10 * kMinute) return -1;
        if (!trustee && gameState() == g_s_play) {
            GameRunning::running()->pressButton(kTrusteeshipButton);
            trustee = true;
        }
        director->mainLoopStep();
    }
    return frame;
}

// The result panel, then ready for the next hand.
bool toNextHand() {
    if (!framesUntil([] { return GameRunning::running()->resultPanel() != nullptr; }, kMinute)) return false;
    GameRunning::running()->pressButton(GameRunning::kPrepareMenu);
    console().clear();
    return true;
}

// Timed from the deal to the hand's end; the robots getting ready and the result panel
// leading to the next hand are not.
void BM_StandAloneHand(benchmark::State& state) {
    sitAtStandAloneTable();
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        if (!untilDeal()) {
            state.SkipWithError("no deal");
            break;
        }
        state.ResumeTiming();
        const long played = playDealtHand();
        if (played < 0) {
            state.SkipWithError("the hand did not end");
            return;
        }
        frames += played;
        state.PauseTiming();
        if (!toNextHand()) {
            state.SkipWithError("no result panel");
            break;
        }
        state.ResumeTiming();
    }
    state.counters["frames/hand"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_StandAloneHand)->Unit(benchmark::kMillisecond);

long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Resident memory after 10 and after 1,000 hands at one table: the difference is what the
// client keeps per hand.
void BM_ThousandHandsResidentMemory(benchmark::State& state) {
    sitAtStandAloneTable();
    long afterTen = 0;
    long afterThousand = 0;
    for (auto _ : state) {
        for (int hand = 1; hand <= 1000; ++hand) {
            if (!untilDeal() || playDealtHand() < 0 || !toNextHand()) {
                state.SkipWithError("a hand did not run through");
                return;
            }
            if (hand == 10) afterTen = residentKiB();
        }
        afterThousand = residentKiB();
    }
    state.counters["rss_kib_after_10"] = static_cast<double>(afterTen);
    state.counters["rss_kib_after_1000"] = static_cast<double>(afterThousand);
    state.counters["growth_kib"] = static_cast<double>(afterThousand - afterTen);
}
BENCHMARK(BM_ThousandHandsResidentMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
