// The customers on the game scene, in a cafe of 30 ready seats (ReadyCafe.h):
// - a headless frame with 60 customers, 30 seated and 30 wandering the street, and 300 placed items;
// - the frame in which one dispatch sends 22 customers (30 ready seats at the cheapest price);
// - a whole day from 09:00 to 21:00 at time scale 10 with the customers coming and going.
// The population has 44 figures; the first benchmark adds 16 from a second copy of the customers'
// template (its other 28 figures switched off).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <vector>

#include "platform/physics/Rigidbody.h"
#include "platform/ui/Slider.h"
#include "PerfWindow.h"
#include "PhaseClock.h"
#include "ReadyCafe.h"

namespace bl {
namespace {

using Clock = std::chrono::steady_clock;
double seconds(Clock::time_point a, Clock::time_point b) { return std::chrono::duration<double>(b - a).count(); }

double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// `count` more customers from a second copy of the customers' template; the rest of that copy's
// figures are switched off. The dispatch then knows them all.
void addCustomers(Engine& engine, int count) {
    Scene& scene = *engine.scene();
    GameObject& copy = engine.templates().spawn(scene, engine.templates().get("customers"), {}, Quat::identity());
    const auto figures = copy.transform().children();
    for (std::size_t i = static_cast<std::size_t>(count); i < figures.size(); ++i)
        figures[i]->gameObject().setActive(false);
    bench::play(engine, 1);
    if (auto* dispatch = scene.findComponent<CivilManager>()) dispatch->CheckCustomers();
}

// Spare stock on the hallway floor: `count` computer cases in rows six wide, left to settle.
void spareStock(Engine& engine, int count) {
    for (int i = 0; i < count; ++i) {
        const float x = -9.0f + static_cast<float>(i % 6) * 0.48f, z = -4.6f + static_cast<float>(i / 6) * 0.48f;
        ItemMove::Instance->SpawnSavedItem("case1", x, 0.01f, z, 0, 0, 0, -1);
    }
    bench::play(engine, 180);
}

// Sends idle customers in one by one until `seats` of them hold a table, then plays until they all
// sit; their sessions are made long so they stay seated. False when they never all sat.
bool seatCustomers(Engine& engine, int seats) {
    Scene& scene = *engine.scene();
    for (int round = 0; round < 20 && bench::countIn(scene, CivilEnum::Customer) < seats; ++round)
        for (Civil* c : bench::civils(scene)) {
            if (bench::countIn(scene, CivilEnum::Customer) >= seats) break;
            if (c->civilEnum == CivilEnum::Idle && !c->payeable) c->SetNewCustomer();
        }
    for (int f = 0; f < 120 * 60 && bench::seatedCount(scene) < seats; ++f) engine.step(bench::kFrame);
    for (Civil* c : bench::civils(scene))
        if (c->civilEnum == CivilEnum::Customer) c->sitTimer = 1e6f;
    return bench::seatedCount(scene) == seats;
}

int movingCount(Scene& scene) {
    int n = 0;
    for (Civil* c : bench::civils(scene))
        n += c->civilEnum == CivilEnum::Idle && c->myAgent && c->myAgent->enabled() && c->speed > 0;
    return n;
}

int awakeBodies(Scene& scene) {
    int n = 0;
    for (Rigidbody* b : scene.findComponents<Rigidbody>()) n += !b->isKinematic() && !b->isSleeping();
    return n;
}

// range(0): the customers seated, 30 for the figure; 0 (all 60 on the street) shows what the seated
// ones cost.
void BM_GameSceneFrameOf60Customers(benchmark::State& state) {
    const int seated = static_cast<int>(state.range(0));
    std::string why;
    auto engine = bench::readyCafe(30, why);
    if (!engine) return state.SkipWithError(why.c_str());
    Scene& scene = *engine->scene();
    spareStock(*engine, 120);
    addCustomers(*engine, 16);
    if (bench::civils(scene).size() != 60) return state.SkipWithError("the population is not 60");
    if (!seatCustomers(*engine, seated)) return state.SkipWithError("the customers did not all sit");
    bench::play(*engine, 60);

    bench::PhaseTimes phases;
    bench::installPhaseClock(*engine, phases);
    std::vector<double> frames;
    double total = 0;
    {
        const bench::PerfWindow profiled;
        for (auto _ : state) {
            const auto t0 = Clock::now();
            engine->step(bench::kFrame);
            frames.push_back(seconds(t0, Clock::now()));
            total += frames.back();
        }
    }
    state.counters["median_ms"] = median(frames) * 1e3;
    state.counters["crowd%"] = 100 * phases.crowd / total;
    state.counters["physics%"] = 100 * phases.physics / total;
    state.counters["logic%"] = 100 * (total - phases.crowd - phases.physics) / total;
    state.counters["physics_step_ms"] = phases.fixedSteps ? phases.physics / phases.fixedSteps * 1e3 : 0;
    state.counters["crowd_ms"] = phases.crowd / static_cast<double>(frames.size()) * 1e3;
    state.counters["seated"] = bench::seatedCount(scene);
    state.counters["idle"] = bench::countIn(scene, CivilEnum::Idle);
    state.counters["moving"] = movingCount(scene);
    state.counters["bodies"] = static_cast<double>(scene.findComponents<Rigidbody>().size());
    state.counters["awakeBodies"] = awakeBodies(scene);
}
BENCHMARK(BM_GameSceneFrameOf60Customers)->Arg(30)->Arg(0)->Unit(benchmark::kMicrosecond)->MinTime(2.0)->Repetitions(3);

void BM_GameSceneDispatchOf22(benchmark::State& state) {
    std::vector<double> before;
    for (auto _ : state) {
        std::string why;
        auto engine = bench::readyCafe(30, why);
        if (!engine) return state.SkipWithError(why.c_str());
        // The cheapest hourly level, set on the cafe computer's slider as the player would.
        if (!Prices::Instance || !Prices::Instance->cafeCounterPriceSlider)
            return state.SkipWithError("no hourly price slider");
        Prices::Instance->cafeCounterPriceSlider->setValue(1);
        auto* dispatch = engine->scene()->findComponent<CivilManager>();
        bench::play(*engine, 60);
        auto t0 = Clock::now();
        engine->step(bench::kFrame);
        before.push_back(seconds(t0, Clock::now()));
        TimerManager::Instance->game_Time = 9.35f;
        {
            const bench::PerfWindow profiled;
            t0 = Clock::now();
            engine->step(bench::kFrame);
            state.SetIterationTime(seconds(t0, Clock::now()));
        }
        if (Prices::Instance->cafePriceCounter != 1) return state.SkipWithError("the price level is not 1");
        if (!dispatch || dispatch->sentCount != 22) return state.SkipWithError("the dispatch did not send 22");
        state.counters["customers"] = bench::countIn(*engine->scene(), CivilEnum::Customer);
    }
    state.counters["before_ms"] = median(before) * 1e3;
}
BENCHMARK(BM_GameSceneDispatchOf22)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// 09:00 to 21:00 at time scale 10: 72 seconds of real play, about 4 320 frames of 1/60 s, each with
// 8 or 9 fixed steps of 0.02 scaled seconds.
void BM_GameDayWithCustomers(benchmark::State& state) {
    for (auto _ : state) {
        std::string why;
        auto engine = bench::readyCafe(30, why);
        if (!engine) return state.SkipWithError(why.c_str());
        Scene& scene = *engine->scene();
        TimerManager& clock = *TimerManager::Instance;
        auto* dispatch = scene.findComponent<CivilManager>();
        Time& time = engine->time();
        bench::PhaseTimes phases;
        bench::installPhaseClock(*engine, phases);
        clock.game_Time = 9.0f;
        clock.gameUpperX = 0.01f;
        time.timeScale = 10;
        const double scaled0 = time.time, fixed0 = time.fixedTime;
        long frames = 0;
        int peakSeated = 0, visits = 0;
        std::map<const Civil*, bool> wasSeated;
        std::vector<double> frameTimes;
        const bench::PerfWindow profiled;
        const auto start = Clock::now();
        while (clock.game_Time >= 9.0f && clock.game_Time < 21.0f) {
            const auto t0 = Clock::now();
            engine->step(bench::kFrame);
            frameTimes.push_back(seconds(t0, Clock::now()));
            ++frames;
            if (frames % 30 == 0) {
                // Sessions last game hours (hundreds of frames here): sampling every 30 frames
                // sees every visit.
                for (Civil* c : bench::civils(scene)) {
                    const bool seated = c->civilEnum == CivilEnum::Customer && c->myAgent && !c->myAgent->enabled();
                    bool& was = wasSeated[c];
                    visits += seated && !was;
                    was = seated;
                }
                peakSeated = std::max(peakSeated, bench::seatedCount(scene));
            }
        }
        const double wall = seconds(start, Clock::now());
        state.SetIterationTime(wall);
        double played = 0;
        for (double f : frameTimes) played += f;
        const double fixedSteps = (time.fixedTime - fixed0) / time.fixedDeltaTime;
        const double owed = (time.time - scaled0) / time.fixedDeltaTime;
        state.counters["frames"] = static_cast<double>(frames);
        state.counters["fixedSteps"] = std::round(fixedSteps);
        state.counters["droppedSteps"] = std::floor(owed - fixedSteps + 1e-6);
        state.counters["sent"] = dispatch ? dispatch->sentCount : 0;
        state.counters["peakSeated"] = peakSeated;
        state.counters["visits"] = visits;
        state.counters["crowd%"] = 100 * phases.crowd / played;
        state.counters["physics%"] = 100 * phases.physics / played;
        state.counters["logic%"] = 100 * (played - phases.crowd - phases.physics) / played;
        state.counters["physics_step_ms"] = phases.physics / static_cast<double>(phases.fixedSteps) * 1e3;
        state.counters["crowd_ms"] = phases.crowd / static_cast<double>(frames) * 1e3;
        state.counters["frame_median_ms"] = median(frameTimes) * 1e3;
        state.counters["frame_max_ms"] = *std::max_element(frameTimes.begin(), frameTimes.end()) * 1e3;
    }
}
BENCHMARK(BM_GameDayWithCustomers)->Unit(benchmark::kSecond)->UseManualTime()->Iterations(1)->Repetitions(3);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
