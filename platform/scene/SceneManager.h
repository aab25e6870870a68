#pragma once
#include <filesystem>
#include <functional>
#include <optional>

namespace bl {

class Engine;

// Loads scenes by number. assets/scenes/scenes.json lists the scene files, index = scene number
// (0 the menu, 1 the game); the file format is described in SceneLoader.h.
//
// A load reports its progress at each stage (parsed, built, wired, woken: 0.25 .. 1) so that the
// window can draw a loading bar. A failed load leaves the current scene playing.
class SceneManager {
public:
    explicit SceneManager(Engine& engine);
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Asks for a scene; the load happens at the end of the current frame (the last request wins).
    void loadScene(int number);
    // Loads at once. Throws SceneError. Not for use from inside a frame: game code calls loadScene.
    void loadNow(int number);
    // Performs a pending request; called by the engine after each frame. Throws SceneError.
    void update();

    bool loading() const { return pending_.has_value() || inLoad_; }
    // 0..1 while loading; 1 once a load has finished, 0 before the first.
    float progress() const { return progress_; }
    void setProgressListener(std::function<void(float)> listener) { listener_ = std::move(listener); }

    // The number of the scene being played, -1 before any.
    int currentNumber() const;
    // The file of scene `number`. Throws SceneError naming scenes.json if there is no such scene.
    std::filesystem::path fileOf(int number) const;

private:
    void report(float progress);

    Engine& engine_;
    std::optional<int> pending_;
    bool inLoad_ = false;
    float progress_ = 0;
    std::function<void(float)> listener_;
};

} // namespace bl
