// Paying at the counter on the game scene: twenty customers reach the pay volume in the same frame,
// each paying (store write, ledger entry, money pop-up, register sound), writing its review and
// perhaps tipping. Measured as the counter's work alone and as the whole frame in which it happens,
// beside a frame of the same scene in which nobody pays.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/GameRegistry.h"
#include "core/PrefFlags.h"
#include "core/PrefKeys.h"
#include "customers/Civil.h"
#include "customers/PayManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefStore.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kPayers = 20;
// One physics step per frame, so that the measured frame is the one that sees them enter.
constexpr double kFixedFrame = 0.02;

struct Counter {
    std::unique_ptr<Engine> engine;
    PayManager* counter = nullptr;
    std::vector<Civil*> civils;
};

// The game scene on a new game, with the bodyguard hired so that every one of them pays.
Counter gameCounter() {
    EngineConfig config;
    config.assetDir = BL_ASSET_DIR;
    Counter c;
    c.engine = makeGameEngine(std::move(config));
    PrefStore& p = c.engine->prefs();
    p.setString(PrefKeys::language, "english");
    PrefFlags::setFlag(p, PrefKeys::buybodyguard);
    p.setFloat(PrefKeys::money, 1000);
    c.engine->scenes().loadNow(1);
    c.engine->step(kFrame);
    Scene& scene = *c.engine->scene();
    c.counter = scene.findComponent<PayManager>();
    for (GameObject* o : scene.findWithTag("civil"))
        if (Civil* civil = o->getComponent<Civil>(); civil && c.civils.size() < kPayers) c.civils.push_back(civil);
    return c;
}

void owe(Civil& c, int i) {
    c.payedPrice = 10 + 0.25f * static_cast<float>(i);
    c.payeable = true;
    c.happynies = 70;
}

// The counter's own work for twenty customers at once.
void BM_TwentyPayAtTheCounter(benchmark::State& state) {
    Counter c = gameCounter();
    if (!c.counter || c.civils.size() < kPayers) {
        state.SkipWithError("the game scene has no pay volume or too few customers");
        return;
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 0; i < kPayers; ++i) owe(*c.civils[static_cast<std::size_t>(i)], i);
        state.ResumeTiming();
        for (Civil* civil : c.civils) c.counter->Collect(*civil);
    }
}
// A bounded number of rounds: every round adds twenty reviews to the list.
BENCHMARK(BM_TwentyPayAtTheCounter)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

// The whole frame in which twenty customers stand in the pay volume, against a quiet frame.
void BM_FrameOfTwentyPaying(benchmark::State& state) {
    Counter c = gameCounter();
    if (!c.counter || c.civils.size() < kPayers) {
        state.SkipWithError("the game scene has no pay volume or too few customers");
        return;
    }
    const bool paying = state.range(0) != 0;
    const Vec3 volume = c.counter->transform().position();
    long paid = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // Out on the street, then into the volume all at once for the measured frame.
        for (Civil* civil : c.civils) civil->transform().setPosition({volume.x, 0, volume.z + 8});
        c.engine->step(kFixedFrame);
        for (int i = 0; i < kPayers; ++i) {
            Civil& civil = *c.civils[static_cast<std::size_t>(i)];
            if (paying) owe(civil, i);
            civil.transform().setPosition({volume.x - 1 + 0.1f * static_cast<float>(i), 0, volume.z});
        }
        state.ResumeTiming();
        c.engine->step(kFixedFrame);
        state.PauseTiming();
        for (Civil* civil : c.civils) paid += paying && !civil->payeable;
        state.ResumeTiming();
    }
    // Payments per measured frame: 20 when every one of them paid in it.
    state.counters["paid"] = static_cast<double>(paid) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_FrameOfTwentyPaying)->Arg(0)->Arg(1)->Iterations(50)->Repetitions(5)->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
