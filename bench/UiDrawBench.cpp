// Drawing the interface of the busiest screen the game has: the player seated at the computer with every
// desktop window open, 200 mails and 200 order messages listed, in a hidden 1280x720 window. Each
// iteration steps the game one frame (not timed, so the widgets' rects are laid out afresh as in play),
// then times ImGuiCanvas::draw and the GL work it queues (glFinish). Run by hand under a display:
//   LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1920x1080x24" build/bench_UiDrawBench
#include <benchmark/benchmark.h>

#include <SDL2/SDL.h>
#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

#include <chrono>
#include <memory>
#include <string>

#include "BusyDesktop.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Widget.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/SdlWindow.h"

namespace bl {
namespace {

using bench::kFrame;

void BM_DrawBusyDesktopInterface(benchmark::State& state) {
    auto [engine, window, ready] = bench::drawnBusyDesktop(state);
    if (!ready) return;
    ImGuiCanvas canvas(*window, *engine, false);
    const int w = window->width(), h = window->height();
    std::size_t widgets = 0;
    double building = 0, finishing = 0; // seconds: until draw returns (our code, ImGui's lists), then glFinish
    // The first frame bakes the font at the sizes this screen draws (timed in FontAtlasBench); the
    // frames measured here are the ones after it.
    canvas.draw(*engine->scene(), w, h);
    for (auto _ : state) {
        engine->step(kFrame);
        glViewport(0, 0, w, h);
        glClear(GL_COLOR_BUFFER_BIT);
        glFinish(); // the clear is not the interface's cost
        const auto start = std::chrono::steady_clock::now();
        canvas.draw(*engine->scene(), w, h);
        const auto drawn = std::chrono::steady_clock::now();
        glFinish();
        const auto end = std::chrono::steady_clock::now();
        building += std::chrono::duration<double>(drawn - start).count();
        finishing += std::chrono::duration<double>(end - drawn).count();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        window->swap();
    }
    widgets = Widget::drawOrder(*engine->scene()).size();
    state.counters["widgets"] = static_cast<double>(widgets);
    state.counters["draw_ms"] = benchmark::Counter(building * 1000, benchmark::Counter::kAvgIterations);
    state.counters["finish_ms"] = benchmark::Counter(finishing * 1000, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_DrawBusyDesktopInterface)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
