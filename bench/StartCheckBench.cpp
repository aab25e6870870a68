// The start-up check of the shipped files: what it adds to every start, before anything plays.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/GameRegistry.h"
#include "app/StartCheck.h"
#include "platform/scene/Engine.h"

namespace {

void BM_StartCheckOfTheShippedAssets(benchmark::State& state) {
    bl::EngineConfig config;
    config.assetDir = BL_ASSET_DIR;
    auto engine = bl::makeGameEngine(std::move(config));
    for (auto _ : state) bl::StartCheck::run(*engine);
}
BENCHMARK(BM_StartCheckOfTheShippedAssets)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
