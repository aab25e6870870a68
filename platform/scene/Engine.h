#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/audio/AudioBackend.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/ui/Cursor.h"
#include "platform/scene/Log.h"
#include "platform/scene/ServiceSlots.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Screen.h"
#include "platform/time/Time.h"

namespace bl {

class Random;
class Input;
class Audio;
class TemplateLibrary;
class SceneManager;
class TextCatalog;
class Scene;

struct EngineConfig {
    std::filesystem::path assetDir;        // holds scenes/, templates/, text/, sounds/; empty: none
    std::unique_ptr<PrefStore> prefs;      // null: an in-memory store
    std::uint32_t seed = 1;                // the game's random stream
    std::unique_ptr<AudioBackend> audio;   // null: the recording backend
};

// The services that outlive a scene: clocks, random numbers, input, sound, the preference store, the
// component classes, templates and the scene being played. Components reach it through their scene.
class Engine {
public:
    explicit Engine(EngineConfig config);
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;
    ~Engine();

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    // The game's stream: every draw whose result a rule may read.
    Random& random() { return *random_; }
    // Draws no rule reads (which footstep clip, camera noise): the game's seed on its own stream.
    Random& cosmeticRandom() { return *cosmeticRandom_; }
    Input& input() { return *input_; }
    Log& log() { return log_; }
    Audio& audio() { return *audio_; }
    PrefStore& prefs() { return *prefs_; }
    ComponentRegistry& registry() { return registry_; }
    const ComponentRegistry& registry() const { return registry_; }
    TemplateLibrary& templates() { return *templates_; }
    SceneManager& scenes() { return *scenes_; }
    TextCatalog& texts() { return *texts_; }
    Screen& screen() { return screen_; }
    Cursor& cursor() { return cursor_; }
    const std::filesystem::path& assetDir() const { return assetDir_; }
    // The one T of this engine (made on first use): the game keeps its registries here.
    template <class T> T& service() { return services_.get<T>(); }

    // The scene being played; null before the first load.
    Scene* scene() const { return scene_.get(); }
    // Replaces the current scene (the old one is torn down first). Used by the scene manager and tests.
    Scene& replaceScene(std::unique_ptr<Scene> next);
    // Starts an empty scene, for tests that build their objects in code.
    Scene& emptyScene(int number = -1);

    // One frame of `dt` real seconds: clocks, input, the scene's phases, then a pending scene load;
    // about once a second of real time, the store retries what it could not write.
    void step(double dt);

    void quit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

private:
    ServiceSlots services_; // first in, last out: they outlive the scene
    std::filesystem::path assetDir_;
    Time time_;
    Log log_;
    Screen screen_;
    Cursor cursor_;
    ComponentRegistry registry_;
    std::unique_ptr<PrefStore> prefs_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<Random> cosmeticRandom_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<TemplateLibrary> templates_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<TextCatalog> texts_;
    std::unique_ptr<Scene> scene_;
    bool quitRequested_ = false;
    double storeServiceDue_ = 0; // real seconds until the store's next service()

    static constexpr double kStoreServiceSeconds = 1.0;
};

} // namespace bl
