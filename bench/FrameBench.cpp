// The cost of one frame: many active components and many waiting routines.
#include <benchmark/benchmark.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {
namespace {

class Ticker : public Component {
    BL_COMPONENT(Ticker)
public:
    double total = 0;
    void update() override { total += engine().time().deltaTime; }
    // Halving after each update keeps the total bounded: with a steady delta d it settles at d,
    // since (d + d) * 0.5 = d.
    void lateUpdate() override { total *= 0.5; }
    // Loops so that the routine never finishes; an hour is 216,000 steps of 1/60 s, which keeps it
    // waiting between wake-ups.
    Routine sleeper() {
        for (;;) co_await waitSeconds(3600);
    }
};
BL_DEFINE_TYPE(Ticker)
void Ticker::describe(TypeBuilder<Ticker>&) {}

void BM_FrameStep(benchmark::State& state) {
    const int components = static_cast<int>(state.range(0));
    const int routines = static_cast<int>(state.range(1));
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    std::vector<Ticker*> all;
    for (int i = 0; i < components; ++i) {
        auto& o = scene.createObject("t");
        all.push_back(&o.addComponent<Ticker>());
        scene.activate(o);
    }
    for (int i = 0; i < routines; ++i) {
        // Hands routines out in turn, so 1000 of them on 10000 components land on the first 1000.
        // Needs at least one component.
        Ticker* t = all[static_cast<std::size_t>(i) % all.size()];
        t->startRoutine(t->sleeper());
    }
    engine.step(1.0 / 60); // starts everything
    for (auto _ : state) engine.step(1.0 / 60);
    // Inverted, the rate reads as time per component per frame, routines included: a 1 ms frame
    // with 10000 components gives 100 ns.
    state.counters["per_component"] =
        benchmark::Counter(static_cast<double>(components), benchmark::Counter::kIsIterationInvariantRate |
                                                                benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameStep)->Args({10000, 1000})->Args({1000, 100})->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
