#include "platform/scene/TemplateLibrary.h"

#include <algorithm>
#include <system_error>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneLoader.h"

namespace bl {
namespace {
// A template name is a file name in the folder, nothing that could reach outside it.
bool plainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos;
}
} // namespace

TemplateLibrary::TemplateLibrary(std::filesystem::path dir, Engine& engine) : dir_(std::move(dir)), engine_(engine) {}

TemplateLibrary::~TemplateLibrary() = default;

const Template* TemplateLibrary::find(std::string_view name) {
    if (auto it = entries_.find(name); it != entries_.end()) {
        if (it->second.error) throw *it->second.error;
        return it->second.tmpl.get();
    }
    if (!plainName(name)) return nullptr;
    std::error_code ec;
    const auto file = fileOf(name);
    if (!std::filesystem::is_regular_file(file, ec)) return nullptr;

    Entry& entry = entries_[std::string(name)];
    try {
        entry.tmpl = SceneLoader::readTemplate(std::string(name), file);
        // Listed before the check, so that a template may refer to itself (a spawner of its own kind).
        check(*entry.tmpl);
    } catch (const SceneError& e) {
        entry.tmpl.reset();
        entry.error = e;
        throw;
    }
    return entry.tmpl.get();
}

const Template& TemplateLibrary::get(std::string_view name) {
    if (const Template* t = find(name)) return *t;
    throw SceneError(fileOf(name).string(), "no template '" + std::string(name) + "'");
}

void TemplateLibrary::check(const Template& tmpl) {
    // Built and wired into a scene of its own that is never activated, then thrown away.
    Scene scratch(engine_, -1, "template check");
    SceneLoader(engine_, *this).instantiate(scratch, tmpl);
}

GameObject& TemplateLibrary::spawn(Scene& scene, const Template& tmpl, Vec3 position, Quat rotation, GameObject* parent) {
    GameObject& root = SceneLoader(engine_, *this).instantiate(scene, tmpl, parent);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    scene.activate(root);
    return root;
}

void TemplateLibrary::despawn(GameObject& instance, double delay) { instance.scene().destroy(instance, delay); }

std::vector<std::string> TemplateLibrary::validateAll() {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(dir_, ec))
        if (e.is_regular_file() && e.path().extension() == ".json") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    std::vector<std::string> errors;
    for (const auto& n : names) {
        try {
            get(n);
        } catch (const SceneError& e) {
            errors.emplace_back(e.what());
        }
    }
    return errors;
}

} // namespace bl
