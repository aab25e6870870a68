// The customers' drawing cost, run by hand under a display (xvfb-run -a -s "-screen 0 1920x1080x24"):
// a frame of the game scene at 1280x720 seen from the street, with the population standing at its
// wander points in front of the camera. Counters: frames per second, the customers whose hips are
// inside the view, and the share of the frame spent in game logic; and the same view without them.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "ScriptedGame.h"
#include "WindowFrames.h"

namespace bl {
namespace {

// From the street's east end, looking west along it: the crowd spreads across the view.
constexpr const char* kStreetView = "newgame startup\n"
                                    "frames 2\n"
                                    "set (#Player).position [24,0,12.5]\n"
                                    "set (#Player).euler [0,-90,0]\n"
                                    "frames 2\n";
constexpr const char* kNoCrowd = "set (#Customers).active false\nframes 1\n";

int customersInView(Scene& scene, int width, int height) {
    const Camera* camera = Camera::current(scene);
    if (!camera) return 0;
    int seen = 0;
    for (const auto& o : scene.objects()) {
        if (o->tag() != "civil" || !o->activeInHierarchy()) continue;
        const Vec3 p = camera->worldToScreenPoint(o->transform().position() + Vec3{0, 1, 0}, width, height);
        seen += p.z > 0 && p.x >= 0 && p.x < width && p.y >= 0 && p.y < height;
    }
    return seen;
}

// range(0): 1 with the population, 0 with it switched off (the same view's cost without people).
void BM_CrowdInView(benchmark::State& state) {
    auto engine = bench::scriptedGame(std::string(kStreetView) + (state.range(0) ? "" : kNoCrowd));
    if (!bench::measureWindowFrames(state, *engine, 1280, 720)) return;
    state.counters["inView"] = customersInView(*engine->scene(), 1280, 720);
}
BENCHMARK(BM_CrowdInView)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->MinTime(2.0)->UseRealTime()->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
