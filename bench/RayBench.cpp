// The player's two rays in the game scene furnished with 500 placed items: one frame's placement ray
// and interaction ray, with empty hands looking at an item, and while placing an item.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "app/GameRegistry.h"
#include "core/PrefKeys.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/store/PrefStore.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "player/ItemMove.h"
#include "player/ItemName.h"
#include "player/PlayerRaycast.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;

struct FurnishedCafe {
    // The raw pointers below point into this engine's scene, so they hold only while that scene
    // stays loaded.
    std::unique_ptr<Engine> engine;
    PlayerRaycast* ray = nullptr;
    GameObject* player = nullptr;
    GameObject* camera = nullptr;

    FurnishedCafe() {
        EngineConfig config;
        config.assetDir = BL_ASSET_DIR;
        engine = makeGameEngine(std::move(config));
        // Set before the scene loads, so that whatever reads the language during loading finds it.
        engine->prefs().setString(PrefKeys::language, "english");
        engine->scenes().loadNow(1);
        engine->step(kFrame);
        Scene& scene = *engine->scene();
        player = scene.find("Player");
        ray = player->getComponent<PlayerRaycast>();
        camera = scene.find("Player/CameraRoot/Camera");
        // 500 items of six kinds in rows across the room, held still as placed ones rest.
        const char* kinds[] = {"table1", "chair1", "case1", "screen1", "keyboard1", "hotdog"};
        for (int i = 0; i < 500; ++i) {
            // Fills 20 rows of 25, 0.45 apart: x runs from -5.5 to 5.3 and z from -4.5 to 4.05.
            // Item 26 has column 1 and row 1, so it stands at (-5.05, -4.05). The row needs the
            // integer division to happen before the cast.
            const float x = -5.5f + static_cast<float>(i % 25) * 0.45f;
            const float z = -4.5f + static_cast<float>(i / 25) * 0.45f;
            GameObject* item = ItemMove::Instance->SpawnSavedItem(kinds[i % 6], x, 0, z, 0, 0, 0, -1);
            if (auto* body = item->getComponent<Rigidbody>()) body->setKinematic(true);
        }
        engine->step(kFrame);
    }

    // Turns the whole player, and the camera follows as its descendant. The direction is taken
    // from the camera's position before the turn. Two frames then run so that the ray's state
    // answers to the new view before a caller reads it.
    void look(Vec3 target) {
        player->transform().setRotation(Quat::lookRotation(target - camera->transform().position()));
        engine->step(kFrame);
        engine->step(kFrame);
    }
};

void BM_RayFrameLookingAtAnItem(benchmark::State& state) {
    FurnishedCafe cafe;
    // The offset is along the world's axes, not the player's: 1.2 along z and 0.4 above the
    // player's origin.
    cafe.look(cafe.player->transform().position() + Vec3{0, 0.4f, 1.2f});
    // Checked before the loop, since a ray that meets no item would time a different path. After
    // `SkipWithError` the loop body does not run.
    if (!cafe.ray->hitObject() || !cafe.ray->hitObject()->compareTag("obj")) state.SkipWithError("the ray sees no item");
    for (auto _ : state) {
        // The three benchmarks make the same calls in the same order, so their times can be
        // compared. Nothing moves between iterations here.
        cafe.ray->castRays();
        cafe.ray->placementRay();
        cafe.ray->interactionRay();
        benchmark::DoNotOptimize(cafe.ray->hitObject());
    }
}
BENCHMARK(BM_RayFrameLookingAtAnItem)->Unit(benchmark::kMicrosecond);

void BM_RayFramePlacingAnItem(benchmark::State& state) {
    FurnishedCafe cafe;
    cafe.look(cafe.player->transform().position() + Vec3{0, 0.4f, 1.2f});
    // The pick-up goes through the real input and game frames, so the item must be in view first;
    // the `look` above sees to that.
    cafe.engine->input().pressOnce("hand");
    cafe.engine->step(kFrame);
    cafe.engine->step(kFrame);
    if (!cafe.ray->_item) state.SkipWithError("nothing picked up");
    // Aims at the player's own ground height, 2 units along z, to give the held item a spot to go.
    cafe.look(cafe.player->transform().position() + Vec3{0, 0, 2.0f});
    // Set rather than pressed once, and not released before the loop, so the button stays down
    // while placing is measured.
    cafe.engine->input().setButton("put", true);
    cafe.engine->step(kFrame);
    cafe.engine->step(kFrame);
    if (!cafe.ray->_itemName || !cafe.ray->_itemName->moveable) state.SkipWithError("not placing");
    for (auto _ : state) {
        cafe.ray->castRays();
        cafe.ray->placementRay();
        cafe.ray->interactionRay();
        benchmark::DoNotOptimize(cafe.ray->itemDistance);
    }
}
BENCHMARK(BM_RayFramePlacingAnItem)->Unit(benchmark::kMicrosecond);

// As above while the view turns a little every frame, as it does in play: the first ray of each frame
// then waits for the physics to bring every collider's pose up to date.
void BM_RayFramePlacingWhileTheViewMoves(benchmark::State& state) {
    FurnishedCafe cafe;
    cafe.look(cafe.player->transform().position() + Vec3{0, 0.4f, 1.2f});
    cafe.engine->input().pressOnce("hand");
    cafe.engine->step(kFrame);
    cafe.engine->step(kFrame);
    cafe.look(cafe.player->transform().position() + Vec3{0, 0, 2.0f});
    cafe.engine->input().setButton("put", true);
    cafe.engine->step(kFrame);
    if (!cafe.ray->_itemName || !cafe.ray->_itemName->moveable) state.SkipWithError("not placing");
    Transform& view = cafe.camera->transform();
    // Two fixed poses half a degree apart. Switching between them changes the view without letting
    // it drift off the spot, however many iterations run.
    const Quat a = view.localRotation(), b = a * Quat::euler(0, 0.5f, 0);
    bool flip = false;
    for (auto _ : state) {
        // `flip` is toggled before it is tested, so the first iteration uses `b`, the next `a`,
        // and each one differs from the pose before it.
        view.setLocalRotation((flip = !flip) ? b : a);
        cafe.ray->castRays();
        cafe.ray->placementRay();
        cafe.ray->interactionRay();
        benchmark::DoNotOptimize(cafe.ray->itemDistance);
    }
}
BENCHMARK(BM_RayFramePlacingWhileTheViewMoves)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace bl

BENCHMARK_MAIN();
