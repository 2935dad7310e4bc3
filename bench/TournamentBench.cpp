// Cost of building the tournament screens from an answer: the list's 11 tiles (with the list
// layer itself) and the standings popup with 100 rows. Both should stay well under a frame.
#include "core/gameData.h"
#include "engine/Director.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Ref.h"
#include "tournament/PlaygroundLayer.h"
#include "tournament/PlaygroundManage.h"
#include "tournament/PlaygroundRank.h"
#include "Match.pb.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// The match entries are filled in once, before the timed loop. An iteration then covers creating
// the layer, building its tiles and letting both go again.
void BM_ListWithElevenTiles(benchmark::State& state) {
    engine::LogCapture quiet;
    gameData::sharedGameData();
    engine::Director::getInstance()->setDesignResolutionSize(800, 480);
    PlaygroundManage* manager = PlaygroundManage::sharedPlayGroundManage();
    // The manager is shared and the library may call this function several times, so entries of an
    // earlier call would pile up without the clear.
    manager->matchInfo.Clear();
    for (int i = 0; i < PlaygroundLayer::kMaxTiles; ++i) {
        QZMatchProto::MatchInfo* match = manager->matchInfo.add_match_info();
        match->set_match_title("比赛" + std::to_string(i));
        match->set_cost(1000);
        match->set_cost_type(1);
        match->set_match_condition("满30人开赛");
        // Entries 0, 3, 6 and 9 get 0 and the others 1, so that both states are built.
        match->set_isopen(i % 3 != 0 ? 1 : 0);
    }
    for (auto _ : state) {
        // The RefPtr keeps the list alive across the drain below and lets go of it at the end of
        // the body, inside the timed part.
        engine::RefPtr<PlaygroundLayer> list(PlaygroundLayer::createLayer());
        list->buildTiles();
        // Looks for the last tile by its tag; without it the loop would time a list that is not
        // full.
        if (list->getContainer()->getChildByTag(PlaygroundLayer::kMaxTiles - 1) == nullptr) {
            state.SkipWithError("tiles not built (images missing)");
            break;
        }
        engine::AutoreleasePool::getInstance().drain();  // as the frame's end does
    }
    state.SetLabel("list layer and 11 tiles");
}
BENCHMARK(BM_ListWithElevenTiles)->Unit(benchmark::kMicrosecond);

void BM_StandingsOfOneHundred(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Director::getInstance()->setDesignResolutionSize(800, 480);
    QZMatchProto::Ans_S_GET_MATCH_RANK answer;
    for (int i = 0; i < 100; ++i) {
        QZMatchProto::MatchRank* row = answer.add_match_rank();
        row->set_user_name("玩家" + std::to_string(i));
        // Scores fall by 37 a row, from 5000 down to 1337 in row 99.
        row->set_match_score(5000 - 37 * i);
    }
    for (auto _ : state) {
        engine::RefPtr<PlaygroundRank> standings(PlaygroundRank::create(answer));
        benchmark::DoNotOptimize(standings.get());
        // Autoreleased objects would otherwise gather over all iterations.
        engine::AutoreleasePool::getInstance().drain();
    }
    state.SetLabel("100 rows");
}
BENCHMARK(BM_StandingsOfOneHundred)->Unit(benchmark::kMicrosecond);

}  // namespace
