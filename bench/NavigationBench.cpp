// The navigation mesh of a cafe-sized room (a 30 x 20 floor with 60 pieces of furniture) and a
// crowd of 50 or 200 agents walking across it, every one of them or half (the other half standing
// where it was sent, as customers wait at the street's wander points).
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/scene/Engine.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/time/Random.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

void addBox(Scene& scene, Vec3 centre, Vec3 size, bool walkable, float yaw = 0) {
    auto& o = scene.createObject(walkable ? "Floor" : "Furniture");
    o.transform().setPosition(centre);
    o.transform().setEulerAngles({0, yaw, 0});
    auto& s = o.addComponent<NavMeshSurface>();
    s.walkable = walkable;
    s.size = size;
    scene.activate(o);
}

// Six rows of ten desks and tables, some turned, with aisles between them.
void buildCafe(Scene& scene) {
    addBox(scene, {0, -0.1f, 0}, {30, 0.2f, 20}, true);
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 10; ++col) {
            const float x = -12.5f + static_cast<float>(col) * 2.8f;
            const float z = -7.5f + static_cast<float>(row) * 3.0f;
            addBox(scene, {x, 0.375f, z}, {1.4f, 0.75f, 0.8f}, false, (row + col) % 4 == 0 ? 30.0f : 0.0f);
        }
}

Vec3 randomSpot(Random& random) {
    return {random.range(-14.0f, 14.0f), 0, random.range(-9.5f, 9.5f)};
}

void BM_BakeCafe(benchmark::State& state) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    buildCafe(scene);
    NavigationWorld& world = NavigationWorld::of(scene);
    for (auto _ : state) {
        world.rebake();
        benchmark::DoNotOptimize(world.polygonCount());
    }
    state.counters["polygons"] = world.polygonCount();
}
BENCHMARK(BM_BakeCafe)->Unit(benchmark::kMillisecond);

void BM_CrowdFrame(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    buildCafe(scene);
    Random& random = engine.random();
    std::vector<NavMeshAgent*> agents;
    for (int i = 0; i < count; ++i) {
        auto& o = scene.createObject("Agent");
        o.transform().setPosition(randomSpot(random));
        agents.push_back(&o.addComponent<NavMeshAgent>());
        scene.activate(o);
    }
    for (auto* a : agents) a->setDestination(randomSpot(random));
    // Let the first paths be planned and everyone get going.
    for (int i = 0; i < 60; ++i) engine.step(1.0 / 60);
    for (auto _ : state) {
        engine.step(1.0 / 60);
        // Keep everyone walking: whoever arrives picks a new spot.
        for (auto* a : agents)
            if (a->arrived()) a->setDestination(randomSpot(random));
    }
}
BENCHMARK(BM_CrowdFrame)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMicrosecond);

// Half the crowd is sent once and stands where it arrived; the other half keeps walking among them.
void BM_CrowdFrameHalfStanding(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    buildCafe(scene);
    Random& random = engine.random();
    std::vector<NavMeshAgent*> walkers, standers;
    for (int i = 0; i < count; ++i) {
        auto& o = scene.createObject("Agent");
        o.transform().setPosition(randomSpot(random));
        (i % 2 == 0 ? walkers : standers).push_back(&o.addComponent<NavMeshAgent>());
        scene.activate(o);
    }
    for (auto* a : standers) a->setDestination(randomSpot(random));
    for (auto* a : walkers) a->setDestination(randomSpot(random));
    // Long enough for the standing half to reach their spots.
    for (int i = 0; i < 20 * 60; ++i) {
        engine.step(1.0 / 60);
        for (auto* a : walkers)
            if (a->arrived()) a->setDestination(randomSpot(random));
    }
    for (auto _ : state) {
        engine.step(1.0 / 60);
        for (auto* a : walkers)
            if (a->arrived()) a->setDestination(randomSpot(random));
    }
    int standing = 0, resting = 0;
    for (auto* a : standers) {
        standing += a->arrived();
        resting += a->resting();
    }
    state.counters["standing"] = standing;
    state.counters["resting"] = resting;
}
BENCHMARK(BM_CrowdFrameHalfStanding)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
