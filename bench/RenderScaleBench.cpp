// A drawn frame through the window face (world and interface, no game step): the game scene with the
// world at full size and at the game camera's render scale (about 800 x 500 pixels), at two window
// sizes; and the menu scene with its street front and the named sign. Run by hand under a display
// (xvfb-run -a -s "-screen 0 1920x1080x24").
#include <benchmark/benchmark.h>

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <sstream>
#include <string>

#include "app/GameRegistry.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "app/WindowPlay.h"
#include "frontend/CameraQuality.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Screen.h"
#include "platform/window/SdlWindow.h"
#include "ScriptedGame.h"

namespace bl {
namespace {

// range(0): window width (height at 16:9); range(1): 1 draws the world at the render scale, 0 at full size.
void BM_GameFrameAtRenderScale(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = width * 9 / 16;
    const bool scaled = state.range(1) != 0;
    auto engine = bench::scriptedGame();
    std::string why;
    auto window = SdlWindow::open(WindowOptions::offscreen(width, height), &why);
    if (!window) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    WindowPlay play(*engine, *window, WindowPlay::Options{});
    const float scale = scaled ? CameraQuality::scaleFor(width, height, 800.0f * 500.0f) : 1.0f;
    engine->screen().setRenderScale(scale);
    for (auto _ : state) {
        play.drawFrame();
        glFinish();
        window->swap();
    }
    state.counters["scale"] = scale;
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_GameFrameAtRenderScale)
    ->Args({1280, 0})
    ->Args({1280, 1})
    ->Args({1920, 0})
    ->Args({1920, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1.0)
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

// range(0): the render scale in hundredths (the menu itself draws at 100).
void BM_MenuFrame(benchmark::State& state) {
    auto engine = bench::scriptedGame("newgame startup english \"Night Owl Net Cafe\"\nscene 0\n");
    std::string why;
    auto window = SdlWindow::open(WindowOptions::offscreen(1280, 720), &why);
    if (!window) {
        state.SkipWithError(("no window: " + why).c_str());
        return;
    }
    WindowPlay play(*engine, *window, WindowPlay::Options{});
    engine->screen().setRenderScale(static_cast<float>(state.range(0)) / 100);
    for (auto _ : state) {
        play.drawFrame();
        glFinish();
        window->swap();
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MenuFrame)->Arg(100)->Arg(66)->Unit(benchmark::kMillisecond)->MinTime(1.0)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
