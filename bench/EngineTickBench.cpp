// One engine frame over an empty running scene, with 0 or 1,000 idle targets registered: nodes
// off stage, each with a timer and an action that wait for it to enter. Idle targets should
// cost next to nothing (the tables of a table benchmark that never join a scene are such).
#include "engine/ActionInterval.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Ref.h"
#include "engine/Scene.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

void BM_IdleTick(benchmark::State& state) {
    engine::LogCapture quiet;
    engine::Director* director = engine::Director::getInstance();
    director->runWithScene(engine::Scene::create());
    director->mainLoopStep();
    std::vector<engine::RefPtr<engine::Node>> idle;
    for (int i = 0; i < state.range(0); ++i) {
        engine::Node* node = engine::Node::create();
        node->schedule("tick", [](float) {}, 0.1f);
        node->runAction(engine::RepeatForever::create(engine::RotateBy::create(1, 90)));
        idle.emplace_back(node);
    }
    for (auto _ : state) director->mainLoopStep();
    state.counters["idle_targets"] = static_cast<double>(state.range(0));
    for (const auto& node : idle) node->cleanup();
    idle.clear();
    engine::Director::reset();
}
BENCHMARK(BM_IdleTick)->Arg(0)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
