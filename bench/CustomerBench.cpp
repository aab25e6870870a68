// The customers on a small cafe built in code (tests/customers/CustomerWorld.h): the frame in which
// one dispatch sends 22 customers (30 ready tables at the cheapest price), and a headless frame with
// 60 customers, 30 walking on the street and 30 seated at tables.
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/customers/CustomerWorld.h"

namespace bl {
namespace {

using test::CustomerWorld;

// 30 ready tables in three rows and `people` idle customers spread over the street.
std::unique_ptr<CustomerWorld> cafe(int people) {
    auto w = std::make_unique<CustomerWorld>();
    for (int i = 0; i < 30; ++i)
        w->table({static_cast<float>(i % 10) * 2.5f - 11, 0, static_cast<float>(i / 10) * 3.0f - 3});
    for (int i = 0; i < people; ++i) {
        const float x = -30 + static_cast<float>(i % 12) * 5, z = 20 + static_cast<float>(i / 12) * 3;
        w->customer({x, 0, z}, {{x, 0, z}, {-x, 0, z + 10}, {x, 0, z + 10}, {-x, 0, z}});
    }
    w->frames(2);
    w->civilManager->CheckCustomers();
    return w;
}

void BM_DispatchOf22(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto w = cafe(40);
        w->prices->cafePriceCounter = 1;
        w->clock->game_Time = 9.35f;
        state.ResumeTiming();
        w->frames(1);
        state.PauseTiming();
        if (w->civilManager->sentCount != 22) state.SkipWithError("the dispatch did not send 22");
        w.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DispatchOf22)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_FrameOf60Customers(benchmark::State& state) {
    auto w = cafe(60);
    // Half of them sit down: sent one by one until 30 are seated, the rest wander the street.
    // A customer who draws a taken table stays idle, so the idle ones are sent again until every
    // table is taken.
    int sent = 0;
    while (sent < 30)
        for (auto& f : w->figures) {
            if (sent == 30) break;
            if (f.civil->civilEnum != CivilEnum::Idle) continue;
            f.civil->SetNewCustomer();
            if (f.civil->civilEnum == CivilEnum::Customer) ++sent;
        }
    auto seatedCount = [&] {
        int n = 0;
        for (auto& f : w->figures) n += f.civil->civilEnum == CivilEnum::Customer && !f.agent->enabled();
        return n;
    };
    w->until([&] { return seatedCount() == 30; }, 60);
    for (auto& f : w->figures) f.civil->sitTimer = 1e6f; // long sessions: they stay seated while measured
    int walking = 0;
    for (auto& f : w->figures) walking += f.civil->civilEnum == CivilEnum::Idle;
    for (auto _ : state) w->frames(1);
    state.counters["seated"] = seatedCount();
    state.counters["walking"] = walking;
}
BENCHMARK(BM_FrameOf60Customers)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bl
BENCHMARK_MAIN();
