/*
 * Builds the long-lived services, registers the component classes and drives each frame. A step
 * advances the clocks first, then input, then the scene, and lets the scene manager act last, so
 * components read this frame's time and input. Teardown runs the other way: the scene goes before
 * the services it uses.
 */
#include "platform/scene/Engine.h"

#include "platform/animation/Animator.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/Audio.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SharedMaterial.h"
#include "platform/ui/TextCatalog.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/store/MemoryPrefStore.h"
#include "platform/navigation/NavigationComponents.h"
#include "platform/physics/PhysicsComponents.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Random.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/ui/UiComponents.h"

namespace bl {

// Members are initialised in the order the header declares them, so time_ and log_ already exist
// when Audio receives them.
Engine::Engine(EngineConfig config)
    : assetDir_(std::move(config.assetDir)),
      prefs_(config.prefs ? std::move(config.prefs) : std::make_unique<MemoryPrefStore>()),
      random_(std::make_unique<Random>(config.seed)),
      cosmeticRandom_(std::make_unique<Random>(config.seed, Random::kCosmeticStream)),
      input_(std::make_unique<Input>()),
      audio_(std::make_unique<Audio>(std::move(config.audio), time_, log_)) {
    registry_.add<MeshRenderer>();
    registry_.add<SharedMaterial>();
    registry_.add<Light>();
    registry_.add<Camera>();
    registry_.add<AudioSource>();
    registry_.add<Animator>();
    registerUiComponents(registry_);
    registerPhysicsComponents(registry_);
    registerNavigationComponents(registry_);
    templates_ = std::make_unique<TemplateLibrary>(assetDir_ / "templates", *this);
    scenes_ = std::make_unique<SceneManager>(*this);
    texts_ = std::make_unique<TextCatalog>();
    // With no asset folder the paths would become plain "text" and "sounds", relative to the
    // working directory, so loading is skipped.
    if (!assetDir_.empty()) {
        texts_->loadFolder(assetDir_ / "text");
        AudioClipLibrary::loadFolder(*audio_, assetDir_ / "sounds");
    }
}

Engine::~Engine() {
    // Scene objects may still call the services while they are torn down.
    scene_.reset();
    // Comes after the scene is gone, so preferences written during its teardown are included.
    prefs_->checkpoint();
}

Scene& Engine::replaceScene(std::unique_ptr<Scene> next) {
    // The old scene is destroyed before the new one is installed, and scene() is null meanwhile.
    // `next` must not be null, as it is dereferenced below.
    scene_.reset();
    scene_ = std::move(next);
    return *scene_;
}

Scene& Engine::emptyScene(int number) { return replaceScene(std::make_unique<Scene>(*this, number, "empty")); }

void Engine::step(double dt) {
    time_.frameCount++;
    time_.unscaledDeltaTime = dt;
    time_.unscaledTime += dt;
    // With dt 0.02 and timeScale 0.5, game time moves 0.01 while unscaled time moves 0.02.
    time_.deltaTime = dt * time_.timeScale;
    time_.time += time_.deltaTime;
    input_->beginFrame();
    if (scene_) scene_->step();
    // Runs once the scene's step has returned, so no component is still executing when the scene
    // is replaced.
    scenes_->update();
    // Counts real seconds, so a timeScale of 0 does not stop it. It starts at 0, so the first
    // frame already services the store; a 5 second frame still services it once, since the
    // countdown is reset and not caught up.
    if ((storeServiceDue_ -= dt) <= 0) {
        storeServiceDue_ = kStoreServiceSeconds;
        prefs_->service();
    }
}

} // namespace bl
