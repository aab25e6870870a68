/*
 * Indexes a scene's shared materials by name once, at construction; lookups afterwards search only
 * that map.
 */
#include "platform/render/MaterialLibrary.h"

#include "platform/render/SharedMaterial.h"
#include "platform/scene/Scene.h"

namespace bl {

MaterialLibrary::MaterialLibrary(const Scene& scene) {
    // try_emplace leaves an existing entry alone, so a later material with the same name is
    // ignored.
    for (SharedMaterial* m : scene.findComponents<SharedMaterial>(true)) byName_.try_emplace(m->name, m);
}

SharedMaterial* MaterialLibrary::find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

// The result refers into the shared component or to `own`, so it lasts no longer than that object.
const Material& MaterialLibrary::resolve(std::string_view name, const Material& own) const {
    if (name.empty()) return own;
    const SharedMaterial* shared = find(name);
    return shared ? shared->material : own;
}

} // namespace bl
