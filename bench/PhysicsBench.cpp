// Ray casts against a furnished room, and the physics step with bodies resting in it.
#include <benchmark/benchmark.h>

#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/time/Random.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

// 500 boxes of furniture size scattered over a 40 x 40 floor, on eight layers.
void furnish(Scene& scene, Random& random) {
    auto& floor = scene.createObject("Floor");
    // The floor is 1 thick and centred at -0.5, so its top lies at y = 0, where the boxes'
    // undersides are placed.
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().setSize({40, 1, 40});
    scene.activate(floor);
    // Counts from 1 because the floor is the first of the 500 colliders.
    for (int i = 1; i < 500; ++i) {
        auto& o = scene.createObject("Box");
        // The size is drawn first because the height sets the position: a box 1.2 tall is centred
        // at 0.6. Braced lists evaluate left to right, so one seed gives the same room on each
        // run; as plain function arguments the draws would have no fixed order.
        const Vec3 size{random.range(0.3f, 1.5f), random.range(0.3f, 2.0f), random.range(0.3f, 1.5f)};
        o.transform().setPosition({random.range(-19.0f, 19.0f), size.y / 2, random.range(-19.0f, 19.0f)});
        o.transform().setEulerAngles({0, random.range(0.0f, 360.0f), 0});
        o.setLayer(i % 8);
        o.addComponent<BoxCollider>().setSize(size);
        scene.activate(o);
    }
}

struct Ray {
    Vec3 origin, direction;
};

// 1,000 casts a batch from head height in any direction, `range(0)` units long.
void BM_Raycast1000Against500Boxes(benchmark::State& state) {
    const float length = static_cast<float>(state.range(0));
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    Random random(7);
    furnish(scene, random);
    std::vector<Ray> rays;
    for (int i = 0; i < 1000; ++i) {
        // The vertical part runs from -0.6 to 0.2, so most rays slope down into the furniture.
        Vec3 d{random.range(-1.0f, 1.0f), random.range(-0.6f, 0.2f), random.range(-1.0f, 1.0f)};
        rays.push_back({{random.range(-18.0f, 18.0f), 1.6f, random.range(-18.0f, 18.0f)}, d.normalized()});
    }
    PhysicsWorld& world = PhysicsWorld::of(scene);
    // Leaves out layer 7, which holds the 62 boxes with i = 7, 15, ... 495, so the casts also pay
    // for filtering by layer.
    const std::uint32_t mask = LayerMask::all & ~LayerMask::bit(7);
    int hits = 0;
    // Cast ahead of the timed loop so that the first iteration doesn't carry the cost of building.
    world.raycast({0, 10, 0}, {0, -1, 0}, 1); // builds the world
    for (auto _ : state) {
        for (const Ray& r : rays) hits += world.raycast(r.origin, r.direction, length, mask) ? 1 : 0;
        benchmark::DoNotOptimize(hits);
    }
    // `hits` adds up over the whole run, so dividing by the iterations gives the hits among 1,000
    // rays.
    state.counters["hits/batch"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast1000Against500Boxes)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);

// One fixed step with `range(0)` awake bodies tumbling among the furniture.
void BM_FixedStepWithBodies(benchmark::State& state) {
    Engine engine{EngineConfig{}};
    // Must equal the step passed to `fixedStep` in the loop below.
    engine.time().fixedDeltaTime = 1.0 / 64;
    Scene& scene = engine.emptyScene();
    Random random(11);
    furnish(scene, random);
    std::vector<Rigidbody*> bodies;
    for (int i = 0; i < state.range(0); ++i) {
        auto& o = scene.createObject("Crate");
        // At 3 or higher a crate's centre is clear of the tallest box, which ends at 2, so none
        // starts inside the furniture.
        o.transform().setPosition({random.range(-18.0f, 18.0f), random.range(3.0f, 8.0f), random.range(-18.0f, 18.0f)});
        o.addComponent<BoxCollider>().setSize({0.4f, 0.4f, 0.4f});
        bodies.push_back(&o.addComponent<Rigidbody>());
        scene.activate(o);
    }
    PhysicsWorld& world = PhysicsWorld::of(scene);
    for (auto _ : state) {
        state.PauseTiming();
        // The world is not reset between iterations, so the crates settle as the run goes on.
        // Waking them off the clock keeps bodies that have come to rest in the measured step.
        for (Rigidbody* rb : bodies) rb->wakeUp();
        state.ResumeTiming();
        world.fixedStep(1.0 / 64);
    }
}
BENCHMARK(BM_FixedStepWithBodies)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
