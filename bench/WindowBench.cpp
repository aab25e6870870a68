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
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/SdlWindow.h"
#include "ScriptedGame.h"

namespace bl {
namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

void BM_GameSceneFrameWith200Items(benchmark::State& state) {
    auto engine = bench::scriptedGame();
    Scene& scene = *engine->scene();
    // 200 items set down on the cafe's floor in a grid, as a busy cafe has them.
    TemplateLibrary& templates = engine->templates();
    const char* kinds[] = {"chair1", "table1", "case1", "screen1", "keyboard1", "mouse1", "headset1", "tv1"};
    for (int i = 0; i < 200; ++i) {
        const Vec3 at{static_cast<float>(i % 20) * 0.6f - 6, 0.05f, static_cast<float>(i / 20) * 0.6f - 3};
        templates.spawn(scene, templates.get(kinds[i % 8]), at, Quat::identity());
    }
    engine->step(1.0 / 60);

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
    GlRenderer renderer;
    ImGuiCanvas canvas(*window, *engine, false);
    double logic = 0, world = 0, ui = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        engine->step(1.0 / 60);
        const auto t1 = Clock::now();
        glViewport(0, 0, window->width(), window->height());
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        renderer.render(*engine->scene(), window->width(), window->height());
        glFinish();
        const auto t2 = Clock::now();
        canvas.draw(*engine->scene(), window->width(), window->height());
        glFinish();
        const auto t3 = Clock::now();
        window->swap();
        logic += seconds(t0, t1);
        world += seconds(t1, t2);
        ui += seconds(t2, t3);
    }
    const double total = logic + world + ui;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["logic%"] = total > 0 ? 100 * logic / total : 0;
    state.counters["world%"] = total > 0 ? 100 * world / total : 0;
    state.counters["ui%"] = total > 0 ? 100 * ui / total : 0;
}
// Frames per second count wall-clock time: the drawing runs partly outside this process (the X server).
BENCHMARK(BM_GameSceneFrameWith200Items)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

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
