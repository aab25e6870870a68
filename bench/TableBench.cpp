// 100 tables, each missing only its keyboard, all given one in the same frame: the time of that frame,
// in which every table recognises its keyboard and becomes ready, rated and listed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/GameRegistry.h"
#include "core/SaveManager.h"
#include "equipment/ComputerGenerator.h"
#include "equipment/TableController.h"
#include "equipment/TableNameSetter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "player/ItemName.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kTables = 100;
constexpr double kFixed = 0.02;

Vec3 tableSpot(int i) { return {static_cast<float>(i % 10) * 3.0f - 15, 0, static_cast<float>(i / 10) * 3.0f - 15}; }

void BM_HundredTablesGetTheirLastPartInOneFrame(benchmark::State& state) {
    EngineConfig config;
    config.assetDir = BL_ASSET_DIR;
    auto engine = makeGameEngine(std::move(config));
    registerPhysicsComponents(engine->registry());
    Scene& scene = engine->emptyScene(1);
    TemplateLibrary& templates = engine->templates();
    auto spawn = [&](const char* name, Vec3 at) -> GameObject& {
        return templates.spawn(scene, templates.get(name), at, Quat::identity());
    };

    auto& floor = scene.createObject("Floor");
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().setSize({80, 1, 80});
    scene.activate(floor);
    auto& managers = scene.createObject("Managers");
    auto& names = managers.addComponent<TableNameSetter>();
    auto& generator = managers.addComponent<ComputerGenerator>();
    generator.computerEntry = &templates.get("computerEntry");
    generator.spawnPos = &scene.createObject("List", &managers);
    auto& save = managers.addComponent<SaveManager>();
    scene.activate(managers);
    save.cancelInvoke("Init");
    save.loadPermit = true; // the parts settle onto their tables as a restored game's do

    std::vector<TableController*> tables;
    for (int i = 0; i < kTables; ++i) {
        const Vec3 at = tableSpot(i);
        tables.push_back(spawn("table1", at).getComponent<TableController>());
        spawn("case1", at + Vec3{-0.45f, 0.745f, 0});
        spawn("screen1", at + Vec3{0.05f, 0.745f, -0.18f});
        spawn("mouse1", at + Vec3{0.45f, 0.745f, 0.12f});
        spawn("chair1", at + Vec3{0, 0.01f, 0.65f});
    }
    for (int f = 0; f < 60; ++f) engine->step(kFrame);

    // Range 1: the keyboards land on their tables and every table becomes ready.
    // Range 2: the same keyboards land on the tables untagged, so the tables hear the same contact
    //   reports and ignore them: the same physics and reports with no table work. Range 1 minus
    //   range 2 is the tables' own work.
    // Range 0: the keyboards appear in the air above their tables: no contacts at all.
    const bool onTable = state.range(0) != 0;
    const bool ignored = state.range(0) == 2;
    std::vector<GameObject*> keyboards;
    int ready = 0;
    for (auto _ : state) {
        state.PauseTiming();
        for (GameObject* k : keyboards) templates.despawn(*k);
        keyboards.clear();
        engine->step(kFrame); // the keyboards go and every table is incomplete again
        for (int i = 0; i < kTables; ++i)
        {
            keyboards.push_back(&spawn("keyboard1", tableSpot(i) + Vec3{0.05f, onTable ? 0.741f : 1.5f, 0.12f}));
            if (ignored) keyboards.back()->setTag("Untagged");
        }
        engine->step(0);      // the new keyboards start
        engine->step(kFixed); // and enter the physics world, which meets them with the tables
        state.ResumeTiming();

        // The frame of the touches: physics reports them, then every table takes its keyboard and
        // becomes ready.
        engine->step(kFixed);

        state.PauseTiming();
        ready = static_cast<int>(names.readyTables.size());
        state.ResumeTiming();
    }
    state.counters["ready tables"] = ready;
}
BENCHMARK(BM_HundredTablesGetTheirLastPartInOneFrame)
    ->Arg(1)
    ->Arg(2)
    ->Arg(0)
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(30) // the untimed set-up of each round is long: a fixed count keeps the run short
    ->Repetitions(5)
    ->ComputeStatistics("median", [](const std::vector<double>& v) {
        std::vector<double> s = v;
        std::sort(s.begin(), s.end());
        return s[s.size() / 2];
    })
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
