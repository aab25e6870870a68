// The cost of playing: a whole game day in the empty cafe, and movable items resting on its floor.
#include <benchmark/benchmark.h>

#include <cmath>
#include <sstream>
#include <utility>

#include "app/GameRegistry.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/ui/Widget.h"
#include "time/TimerManager.h"
#include "ScriptedGame.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;

// A new game on the game scene, past its first frame; nobody touches the controls.
std::unique_ptr<Engine> newGame() {
    return bench::scriptedGame("newgame startup english \"Byte Lounge\"\n");
}

// Steps frames until the game clock has passed `hours` hour marks.
long playHours(Engine& engine, int hours) {
    long frames = 0;
    double last = TimerManager::Instance ? TimerManager::Instance->game_Time : 0;
    for (int played = 0; played < hours && TimerManager::Instance;) {
        engine.step(kFrame);
        ++frames;
        const double now = TimerManager::Instance->game_Time;
        if (std::floor(now) != std::floor(last)) ++played;
        last = now;
    }
    return frames;
}

// 24 game hours (about 85 000 frames) with the cafe closed and no input.
void BM_EmptyCafeGameDay(benchmark::State& state) {
    auto engine = newGame();
    long frames = 0;
    for (auto _ : state) frames += playHours(*engine, 24);
    state.counters["frames"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
    state.counters["per_frame"] = benchmark::Counter(static_cast<double>(frames),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_EmptyCafeGameDay)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

// One frame of the game scene with N computer cases resting on the cafe's floor after they settled.
// The cost per item is (frame with N - frame with 0) / N.
void BM_ItemsAtRestOnTheFloor(benchmark::State& state) {
    const int items = static_cast<int>(state.range(0));
    auto engine = newGame();
    Scene& scene = *engine->scene();
    TemplateLibrary& templates = engine->templates();
    for (int i = 0; i < items; ++i) {
        const Vec3 at{static_cast<float>(i % 20) * 0.5f - 4.75f, 0.01f, static_cast<float>(i / 20) * 0.5f - 1.0f};
        templates.spawn(scene, templates.get("case1"), at, Quat::identity());
    }
    for (int i = 0; i < 600; ++i) engine->step(kFrame); // ten seconds to land and settle
    for (auto _ : state) engine->step(kFrame);
}
BENCHMARK(BM_ItemsAtRestOnTheFloor)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond)->Repetitions(5);

// Working out the interface's draw order on the game scene, as the window face does every frame.
void BM_GameSceneDrawOrder(benchmark::State& state) {
    auto engine = newGame();
    Scene& scene = *engine->scene();
    std::size_t widgets = 0;
    for (auto _ : state) {
        const auto order = Widget::drawOrder(scene);
        widgets = order.size();
        benchmark::DoNotOptimize(order.data());
    }
    state.counters["widgets"] = static_cast<double>(widgets);
}
BENCHMARK(BM_GameSceneDrawOrder)->Unit(benchmark::kMicrosecond)->Repetitions(5);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
