/*
 * Turns a scene number into a running scene. A request waits in pending_ until update() hands it
 * to loadNow(), which looks up the file, builds the scene through SceneLoader, swaps it into the
 * engine and only then activates it. The listener hears of progress along the way.
 */
#include "platform/scene/SceneManager.h"

#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneLoader.h"

namespace bl {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {}

int SceneManager::currentNumber() const { return engine_.scene() ? engine_.scene()->number() : -1; }

std::filesystem::path SceneManager::fileOf(int number) const {
    const auto scenesDir = engine_.assetDir() / "scenes";
    const auto listFile = scenesDir / "scenes.json";
    const auto list = SceneLoader::readSceneList(listFile);
    if (number < 0 || static_cast<std::size_t>(number) >= list.size())
        throw SceneError(listFile.string(), "no scene number " + std::to_string(number) + " (the list holds " +
                                                std::to_string(list.size()) + ")");
    return scenesDir / list[static_cast<std::size_t>(number)];
}

void SceneManager::loadScene(int number) { pending_ = number; }

void SceneManager::update() {
    if (!pending_) return;
    // Copied out and cleared before loading, so a request made while the load runs lands in the
    // emptied pending_ and is served by the next update().
    int number = *pending_;
    pending_.reset(); // a bad scene is reported once, not every frame
    loadNow(number);
}

void SceneManager::report(float progress) {
    progress_ = progress;
    if (listener_) listener_(progress);
}

void SceneManager::loadNow(int number) {
    // Runs on every exit: a throw at any step clears inLoad_ and puts progress back to 0, without
    // telling the listener.
    struct Guard {
        SceneManager& m;
        bool done = false;
        ~Guard() {
            m.inLoad_ = false;
            if (!done) m.progress_ = 0;
        }
    } guard{*this};
    inLoad_ = true;
    progress_ = 0;

    const auto file = fileOf(number);
    SceneLoader loader(engine_, engine_.templates());
    auto scene = loader.load(file, number, [this](SceneLoader::Stage s) {
        switch (s) {
        case SceneLoader::Stage::Parsed: report(0.25f); break;
        case SceneLoader::Stage::Built: report(0.5f); break;
        case SceneLoader::Stage::Wired: report(0.75f); break;
        }
    });
    // The old scene is torn down before the new one wakes.
    Scene& live = engine_.replaceScene(std::move(scene));
    SceneLoader::activate(live);
    guard.done = true;
    // Cleared ahead of the guard so that a listener hearing 1.0 no longer finds inLoad_ set.
    inLoad_ = false;
    report(1.0f);
    engine_.prefs().checkpoint();
}

} // namespace bl
