// The bills window on the game scene with 200 open bills: opening it (the entries collected and the
// total computed) with the frame that draws it, a tick that recomputes the total with its frame, and a
// frame with the window open and nothing done.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ComputerScreen.h"
#include "app/GameRegistry.h"
#include "core/PrefKeys.h"
#include "customers/Bill.h"
#include "customers/BillGenerator.h"
#include "customers/PayBill.h"
#include "desktop/ComputerController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Toggle.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;

// The game scene with `count` bills and the bills window open on the computer's screen.
std::unique_ptr<Engine> billedCafe(int count) {
    auto engine = bench::gameSceneInEnglish();
    Scene& scene = *engine->scene();
    bench::showComputerScreen(scene);
    if (BillGenerator* g = BillGenerator::Instance)
        for (int i = 0; i < count; ++i) g->Generate(100 + i, "Electricity bill");
    if (auto* desk = scene.findComponent<ComputerController>()) desk->BillOpen();
    engine->step(kFrame);
    return engine;
}

void BM_BillsWindowOpen(benchmark::State& state) {
    auto engine = billedCafe(static_cast<int>(state.range(0)));
    auto* desk = engine->scene()->findComponent<ComputerController>();
    if (!desk || !Bill::Instance) {
        state.SkipWithError("the game scene has no bills window");
        return;
    }
    for (auto _ : state) {
        desk->BillClose();
        desk->BillOpen();
        engine->step(kFrame);
    }
}
BENCHMARK(BM_BillsWindowOpen)->Arg(200)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BillsTickAndRecompute(benchmark::State& state) {
    auto engine = billedCafe(static_cast<int>(state.range(0)));
    Bill* bill = Bill::Instance;
    if (!bill || bill->bills.empty() || !bill->bills.front()->checkBtn) {
        state.SkipWithError("the game scene has no bills to tick");
        return;
    }
    Toggle* check = bill->bills.front()->checkBtn;
    for (auto _ : state) {
        check->setIsOn(!check->isOn());
        engine->step(kFrame);
        bill->CalculatePrice();
    }
}
BENCHMARK(BM_BillsTickAndRecompute)->Arg(200)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_BillsWindowFrame(benchmark::State& state) {
    auto engine = billedCafe(static_cast<int>(state.range(0)));
    for (auto _ : state) engine->step(kFrame);
}
BENCHMARK(BM_BillsWindowFrame)->Arg(0)->Arg(200)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
