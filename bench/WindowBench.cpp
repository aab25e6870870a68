// The window face's figures, run by hand under a display (xvfb-run -a -s "-screen 0 1920x1080x24"):
//   - a frame of the game scene at 1280x720 with 200 placed items: the whole frame, and its parts in
//     game logic (engine.step), drawing the world and drawing the interface, as counters;
//   - start-up: from spawning the executable to its first drawn menu frame (--frames 1).
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <chrono>
#include <cstdlib>
#include <sstream>
#include <string>

#include "app/GameRegistry.h"
#include "app/WindowPlay.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/SdlWindow.h"
#include "Furnish.h"
#include "ScriptedGame.h"

namespace bl {
namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

// A whole frame of the game in its window as the player has it: one engine step, the world drawn at
// the screen's render scale and scaled up, the interface at full size, swapped. range(0): placed
// items; range(1): 1 draws the world at the game's render scale, 0 at the window's full size.
void BM_GameSceneFrame(benchmark::State& state) {
    auto engine = bench::scriptedGame();
    bench::furnish(*engine, static_cast<int>(state.range(0)));
    if (state.range(1) == 0) engine->screen().setRenderScale(1);

    WindowOptions o;
    o.hidden = true;
    o.vsync = false;
    std::string why;
    auto window = SdlWindow::open(o, &why);
    if (!window) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    window->apply(engine->screen());
    WindowPlay play(*engine, *window, WindowPlay::Options{});
    // Long enough for still items to be merged.
    for (int f = 0; f < 40; ++f) {
        engine->step(1.0 / 60);
        play.drawFrame();
    }
    glFinish();
    double logic = 0, drawing = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine->step(1.0 / 60);
        const auto t1 = Clock::now();
        play.drawFrame();
        glFinish();
        const auto t2 = Clock::now();
        window->swap();
        logic += seconds(t0, t1);
        drawing += seconds(t1, t2);
    }
    const double total = logic + drawing;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["logic%"] = total > 0 ? 100 * logic / total : 0;
    state.counters["renderScale"] = engine->screen().renderScale();
}
// Frames per second count wall-clock time: the drawing runs partly outside this process (the X server).
BENCHMARK(BM_GameSceneFrame)->ArgsProduct({{200, 1000}, {1, 0}})->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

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
