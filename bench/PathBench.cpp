// The scenario driver's reads on the game scene: the headless loop's paths as text (split at every
// read) and split once, and the state digest.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/GameRegistry.h"
#include "app/PathEvaluator.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "app/StateDigest.h"
#include "platform/scene/Engine.h"
#include "ScriptedGame.h"

namespace bl {
namespace {

// Both read benchmarks go through this same list, so their times can be compared directly.
const char* const kLoopPaths[] = {"(tag:doorsign).DoorSign.cafeIsOpen", "MailManager.messageSpawnParent.children.count",
                                  "TimerManager.game_Time", "TimerManager.timeTxt.text", "TimerManager.day"};

std::unique_ptr<Engine> gameInProgress() {
    return bench::scriptedGame();
}

// One iteration reads all five paths, so a reported 10 us means 2 us a path on average.
void BM_ReadLoopPathsAsText(benchmark::State& state) {
    auto engine = gameInProgress();
    PathEvaluator paths(*engine);
    for (auto _ : state)
        for (const char* p : kLoopPaths) benchmark::DoNotOptimize(paths.read(p));
}
BENCHMARK(BM_ReadLoopPathsAsText)->Unit(benchmark::kMicrosecond);

// Parsing happens before the timed loop, so the gap between this time and the text version's is
// what splitting the paths costs at every read.
void BM_ReadLoopPathsParsedOnce(benchmark::State& state) {
    auto engine = gameInProgress();
    PathEvaluator paths(*engine);
    std::vector<PathEvaluator::ParsedPath> parsed;
    for (const char* p : kLoopPaths) parsed.push_back(PathEvaluator::parse(p));
    for (auto _ : state)
        for (const auto& p : parsed) benchmark::DoNotOptimize(paths.read(p));
}
BENCHMARK(BM_ReadLoopPathsParsedOnce)->Unit(benchmark::kMicrosecond);

// The engine is not stepped inside the loop, so no frame's work is timed, only the digest.
// Building the game also stays outside the timing.
void BM_StateDigestOfTheGameScene(benchmark::State& state) {
    auto engine = gameInProgress();
    for (auto _ : state) benchmark::DoNotOptimize(StateDigest::of(*engine));
}
BENCHMARK(BM_StateDigestOfTheGameScene)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
