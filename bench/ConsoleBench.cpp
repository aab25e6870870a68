// 100 console corners: the frame in which each one, missing only its controller, is given one and
// becomes ready, rated and listed; and a quiet frame of 100 ready corners.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "app/GameRegistry.h"
#include "core/SaveManager.h"
#include "equipment/ComputerGenerator.h"
#include "equipment/ConsoleController.h"
#include "equipment/GameConsoleNameSetter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr double kFixed = 0.02;
constexpr int kCorners = 100;

Vec3 cornerSpot(int i) { return {static_cast<float>(i % 10) * 3.0f - 15, 0, static_cast<float>(i / 10) * 3.0f - 15}; }

double median(const std::vector<double>& v) {
    std::vector<double> s = v;
    std::sort(s.begin(), s.end());
    return s[s.size() / 2];
}

// An empty scene with a floor, the corners' managers and 100 corners holding a television, a console
// and a chair, which settled on them as a restored game's parts do.
struct Corners {
    std::unique_ptr<Engine> engine;
    Scene* scene = nullptr;
    GameConsoleNameSetter* names = nullptr;

    Corners() {
        EngineConfig config;
        config.assetDir = BL_ASSET_DIR;
        engine = makeGameEngine(std::move(config));
        registerPhysicsComponents(engine->registry());
        scene = &engine->emptyScene(1);
        auto& floor = scene->createObject("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        floor.addComponent<BoxCollider>().setSize({80, 1, 80});
        scene->activate(floor);
        auto& managers = scene->createObject("Managers");
        names = &managers.addComponent<GameConsoleNameSetter>();
        auto& generator = managers.addComponent<ComputerGenerator>();
        generator.computerEntry = &engine->templates().get("computerEntry");
        generator.spawnPos = &scene->createObject("List", &managers);
        auto& save = managers.addComponent<SaveManager>();
        scene->activate(managers);
        save.cancelInvoke("Init");
        save.loadPermit = true;
        for (int i = 0; i < kCorners; ++i) {
            const Vec3 at = cornerSpot(i);
            spawn("tvTable", at);
            spawn("tv1", at + Vec3{0, 0.52f, -0.08f});
            spawn("gameconsole1", at + Vec3{-0.5f, 0.52f, 0.05f});
            spawn("chair1", at + Vec3{0, 0.01f, 0.8f});
        }
        for (int f = 0; f < 60; ++f) engine->step(kFrame);
    }
    GameObject& spawn(const char* name, Vec3 at) {
        return engine->templates().spawn(*scene, engine->templates().get(name), at, Quat::identity());
    }
};

// Range 1: the controllers land on their corners and every corner becomes ready.
// Range 2: the same controllers land untagged: the same physics and contact reports, no corner work.
//   Range 1 minus range 2 is the corners' own work.
void BM_HundredCornersGetTheirControllerInOneFrame(benchmark::State& state) {
    Corners c;
    const bool ignored = state.range(0) == 2;
    std::vector<GameObject*> pads;
    int ready = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (GameObject* p : pads) c.engine->templates().despawn(*p);
        pads.clear();
        c.engine->step(kFrame); // the controllers go and every corner is incomplete again
        for (int i = 0; i < kCorners; ++i) {
            pads.push_back(&c.spawn("controller1", cornerSpot(i) + Vec3{0.5f, 0.5005f, 0.1f}));
            if (ignored) pads.back()->setTag("Untagged");
        }
        c.engine->step(0);
        c.engine->step(kFixed);
        state.ResumeTiming();

        c.engine->step(kFixed);

        state.PauseTiming();
        ready = static_cast<int>(c.names->readyTables.size());
        state.ResumeTiming();
    }
    state.counters["ready corners"] = ready;
}
BENCHMARK(BM_HundredCornersGetTheirControllerInOneFrame)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(30)
    ->Repetitions(5)
    ->ComputeStatistics("median", median)
    ->ReportAggregatesOnly(true);

// A frame of 100 ready corners with nothing happening: what the corners cost a frame at rest.
void BM_HundredReadyCornersQuietFrame(benchmark::State& state) {
    Corners c;
    for (int i = 0; i < kCorners; ++i) c.spawn("controller1", cornerSpot(i) + Vec3{0.5f, 0.5005f, 0.1f});
    for (int f = 0; f < 30; ++f) c.engine->step(kFrame);
    for (auto _ : state) c.engine->step(kFrame);
    state.counters["ready corners"] = static_cast<double>(c.names->readyTables.size());
}
BENCHMARK(BM_HundredReadyCornersQuietFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ComputeStatistics("median", median)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
