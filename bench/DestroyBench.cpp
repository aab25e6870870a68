// The cost of destroying one object in a busy scene: 2,000 objects (20 rooms of 99 things), each
// thing with a component that lists a few plain fields and one reference field; 200 of those
// references point at other things. Each iteration destroys a referenced thing (the referrer's Ref
// reads null from then on) and, untimed, builds a replacement and points the referrer at it.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

#if __has_include("platform/scene/Ref.h")
#include "platform/scene/Ref.h"
#define BL_DESTROY_BENCH_REF(T) ::bl::Ref<T>
#else
#define BL_DESTROY_BENCH_REF(T) T*
#endif

namespace bl {
namespace {

class Thing : public Component {
    BL_COMPONENT(Thing)
public:
    int count = 0;
    float speed = 1;
    std::string label = "thing";
    BL_DESTROY_BENCH_REF(GameObject) other{};
};
BL_DEFINE_TYPE(Thing)
void Thing::describe(TypeBuilder<Thing>& t) {
    t.field("count", &Thing::count);
    t.field("speed", &Thing::speed);
    t.field("label", &Thing::label);
    t.field("other", &Thing::other);
}

void BM_DestroyOneObject(benchmark::State& state) {
    constexpr int rooms = 20, perRoom = 99, referrers = 200;
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    std::vector<GameObject*> roomObjects;
    std::vector<GameObject*> things;
    for (int r = 0; r < rooms; ++r) {
        GameObject& room = scene.createObject("room" + std::to_string(r));
        roomObjects.push_back(&room);
        for (int i = 0; i < perRoom; ++i) {
            GameObject& o = scene.createObject("thing", &room);
            o.addComponent<Thing>();
            things.push_back(&o);
        }
        scene.activate(room);
    }
    // Referrer k (in the first half of the things) points at target k (in the second half).
    std::vector<Thing*> referrer;
    std::vector<GameObject*> target;
    for (int k = 0; k < referrers; ++k) {
        referrer.push_back(things[static_cast<std::size_t>(k * 4)]->getComponent<Thing>());
        target.push_back(things[things.size() - 1 - static_cast<std::size_t>(k * 4)]);
        referrer.back()->other = target.back();
    }
    engine.step(1.0 / 60);
    std::size_t k = 0;
    for (auto _ : state) {
        GameObject* victim = target[k];
        const auto t0 = std::chrono::steady_clock::now();
        scene.destroy(*victim);
        const auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count());
        if (referrer[k]->other) state.SkipWithError("a reference to a destroyed object does not read null");
        GameObject& fresh = scene.createObject("thing", roomObjects[k % roomObjects.size()]);
        fresh.addComponent<Thing>();
        scene.activate(fresh);
        target[k] = &fresh;
        referrer[k]->other = &fresh;
        k = (k + 1) % target.size();
    }
    state.counters["objects"] = static_cast<double>(scene.objects().size());
}
BENCHMARK(BM_DestroyOneObject)
    ->Unit(benchmark::kMicrosecond)
    ->UseManualTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
