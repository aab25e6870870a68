// The generated building on the game scene: baking its whole walking mesh (every room, the street,
// the hotel and the club) and a walker's way from the far end of the street into the club.
#include <benchmark/benchmark.h>

#include <sstream>

#include "app/GameRegistry.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ScriptedGame.h"

namespace bl {
namespace {

std::unique_ptr<Engine> newGame() {
    return bench::scriptedGame();
}

void BM_BakeTheBuildingsWalkingMesh(benchmark::State& state) {
    auto engine = newGame();
    NavigationWorld& world = NavigationWorld::of(*engine->scene());
    for (auto _ : state) {
        world.rebake();
        benchmark::DoNotOptimize(world.polygonCount());
    }
    state.counters["polygons"] = world.polygonCount();
}
BENCHMARK(BM_BakeTheBuildingsWalkingMesh)->Unit(benchmark::kMillisecond);

void BM_WayFromTheStreetIntoTheClub(benchmark::State& state) {
    auto engine = newGame();
    Scene& scene = *engine->scene();
    NavigationWorld& world = NavigationWorld::of(scene);
    const Vec3 from = scene.find("Cafe/Street/WanderPoints/Wander1")->transform().position();
    const Vec3 to = scene.find("Cafe/Club/DancerSpot")->transform().position();
    if (!world.hasMesh() || world.findPath(from, to).empty()) state.SkipWithError("no way into the club");
    for (auto _ : state) benchmark::DoNotOptimize(world.findPath(from, to));
}
BENCHMARK(BM_WayFromTheStreetIntoTheClub)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
