// The game scene with the player seated at the computer, every desktop window open, 200 mails and 200
// order messages listed: one engine frame, and the layout of everything the desktop shows (the rects
// the window face asks for each frame).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BusyDesktop.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Widget.h"

namespace bl {
namespace {

using bench::kFrame;

struct BusyDesktop {
    std::string why;
    std::unique_ptr<Engine> engine = bench::busyDesktop(why);
    bool ready = why.empty();
};

void BM_DesktopFrame(benchmark::State& state) {
    BusyDesktop desk;
    if (!desk.ready) {
        state.SkipWithError("the desktop could not be set up");
        return;
    }
    for (auto _ : state) desk.engine->step(kFrame);
}
BENCHMARK(BM_DesktopFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_DesktopLayout(benchmark::State& state) {
    BusyDesktop desk;
    if (!desk.ready) {
        state.SkipWithError("the desktop could not be set up");
        return;
    }
    std::size_t widgets = 0;
    for (auto _ : state) {
        float sum = 0;
        const auto shown = Widget::drawOrder(*desk.engine->scene());
        for (const Widget* w : shown) sum += w->rect().y;
        widgets = shown.size();
        benchmark::DoNotOptimize(sum);
    }
    state.counters["widgets"] = static_cast<double>(widgets);
}
BENCHMARK(BM_DesktopLayout)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// As the window face lays it out on a phone held upright: the canvases fitted to a 1080x2340 view,
// and each shown widget checked for being parked off the canvas before it is drawn.
void BM_DesktopLayoutFitted(benchmark::State& state) {
    BusyDesktop desk;
    if (!desk.ready) {
        state.SkipWithError("the desktop could not be set up");
        return;
    }
    Scene& scene = *desk.engine->scene();
    CanvasSet::of(scene).setView(scene, 1080, 2340);
    std::size_t drawn = 0;
    for (auto _ : state) {
        float sum = 0;
        drawn = 0;
        for (const Widget* w : Widget::drawOrder(scene))
            if (w->onCanvas()) {
                sum += w->rect().y;
                ++drawn;
            }
        benchmark::DoNotOptimize(sum);
    }
    state.counters["drawn"] = static_cast<double>(drawn);
}
BENCHMARK(BM_DesktopLayoutFitted)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
