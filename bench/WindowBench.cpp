// The window face's figures, run by hand under a display (xvfb-run -a -s "-screen 0 1920x1080x24"):
//   - a frame of the game scene at 1280x720 with 200 placed items: the whole frame, and its parts in
//     game logic (engine.step), drawing the world and drawing the interface, as counters;
//   - start-up: from spawning the executable to its first drawn menu frame (--frames 1).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/GameRegistry.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "Furnish.h"
#include "PhaseClock.h"
#include "ScriptedGame.h"
#include "WindowFrames.h"

namespace bl {
namespace {

// A whole frame of the game in its window as the player has it: one engine step, the world drawn at
// the screen's render scale and scaled up, the interface at full size, swapped. range(0): placed
// items; range(1): 1 draws the world at the game's render scale, 0 at the window's full size.
void BM_GameSceneFrame(benchmark::State& state) {
    auto engine = bench::scriptedGame();
    bench::furnish(*engine, static_cast<int>(state.range(0)));
    if (state.range(1) == 0) engine->screen().setRenderScale(1);

    if (!bench::measureWindowFrames(state, *engine)) return;
    state.counters["renderScale"] = engine->screen().renderScale();
}
// Frames per second count wall-clock time: the drawing runs partly outside this process (the X server).
BENCHMARK(BM_GameSceneFrame)->ArgsProduct({{200, 1000}, {1, 0}})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

// The logic share of that frame on its own, headless: one engine step of the same scene, split into
// physics, crowd and the rest, with the bodies still awake after the items settled.
void BM_GameSceneStep(benchmark::State& state) {
    auto engine = bench::scriptedGame();
    bench::furnish(*engine, static_cast<int>(state.range(0)));
    if (getenv("NOCUST")) engine->scene()->find("Customers")->setActive(false);
    bench::PhaseTimes phases;
    bench::installPhaseClock(*engine, phases);
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) engine->step(1.0 / 60);
    const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    const double frames = static_cast<double>(state.iterations());
    state.counters["physics_ms"] = phases.physics / frames * 1e3;
    state.counters["crowd_ms"] = phases.crowd / frames * 1e3;
    state.counters["rest_ms"] = (total - phases.physics - phases.crowd) / frames * 1e3;
    int awake = 0;
    for (Rigidbody* b : engine->scene()->findComponents<Rigidbody>()) awake += !b->isKinematic() && !b->isSleeping();
    state.counters["awakeBodies"] = awake;
}
BENCHMARK(BM_GameSceneStep)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->MinTime(2.0)->Repetitions(3)->ReportAggregatesOnly(true);

void BM_StartUpToFirstMenuFrame(benchmark::State& state) {
    const std::string cmd = std::string(BL_BINARY) + " --frames 1 --prefs /tmp/bl-bench-startup.db >/dev/null 2>&1";
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("bytelounge --frames 1 failed");
            return;
        }
    }
}
BENCHMARK(BM_StartUpToFirstMenuFrame)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
