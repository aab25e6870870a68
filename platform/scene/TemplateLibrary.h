#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Quat.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/Template.h"
#include "platform/scene/Vec3.h"

namespace bl {

class Engine;
class GameObject;
class Scene;

// The template objects in a folder (assets/templates/<name>.json; the file format is described in
// SceneLoader.h). A template is read and checked, by building it into a scratch scene, the first time
// it is asked for; the result (or its mistake) is kept for the engine's lifetime.
class TemplateLibrary {
public:
    TemplateLibrary(std::filesystem::path dir, Engine& engine);
    TemplateLibrary(const TemplateLibrary&) = delete;
    TemplateLibrary& operator=(const TemplateLibrary&) = delete;
    ~TemplateLibrary();

    const std::filesystem::path& dir() const { return dir_; }
    std::filesystem::path fileOf(std::string_view name) const { return dir_ / (std::string(name) + ".json"); }

    // Null when there is no such file (or the name is not a plain file name); throws SceneError when
    // the file is there but broken.
    const Template* find(std::string_view name);
    // Throws SceneError when the template is missing or broken.
    const Template& get(std::string_view name);

    // Builds, wires and activates an instance at a world position and rotation, below `parent` if
    // given. Its components wake at once and start at the next frame.
    GameObject& spawn(Scene& scene, const Template& tmpl, Vec3 position, Quat rotation, GameObject* parent = nullptr);
    // Destroys an instance now (at the end of the current phase) or after `delay` scaled seconds.
    void despawn(GameObject& instance, double delay = 0);

    // Reads and checks every template in the folder; one line per broken one, in file-name order.
    std::vector<std::string> validateAll();

private:
    struct Entry {
        std::unique_ptr<Template> tmpl;
        std::optional<SceneError> error;
    };
    void check(const Template& tmpl);

    std::filesystem::path dir_;
    Engine& engine_;
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace bl
