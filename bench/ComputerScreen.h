#pragma once
// The game scene as the desktop benchmarks start from it: loaded in English, one frame stepped, and
// the cafe computer's screen showing as when the player sits there (its camera is hidden until
// then, and a path finds active objects only).
#include <memory>

#include "app/GameRegistry.h"
#include "core/PrefKeys.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/PrefStore.h"

namespace bl::bench {

inline std::unique_ptr<Engine> gameSceneInEnglish() {
    EngineConfig config;
    config.assetDir = BL_ASSET_DIR;
    auto engine = makeGameEngine(std::move(config));
    engine->prefs().setString(PrefKeys::language, "english");
    engine->scenes().loadNow(1);
    engine->step(1.0 / 60);
    return engine;
}

inline void showComputerScreen(Scene& scene) {
    for (const auto& o : scene.objects())
        if (o->path() == "Cafe/CafeComputer/ComputerCamera") o->setActive(true);
    if (GameObject* black = scene.find("Desktop/BlackBg")) black->setActive(false);
}

} // namespace bl::bench
