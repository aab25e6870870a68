/*
 * Publishes a shared material's name and look under flat names, using the same names for the look
 * as MeshRenderer does. The values are written into the nested `material`, which
 * MaterialLibrary::resolve hands out by reference.
 */
#include "platform/render/SharedMaterial.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(SharedMaterial)

void SharedMaterial::describe(TypeBuilder<SharedMaterial>& t) {
    // MaterialLibrary copies this name as its key when it is built, so a rename shows up only in a
    // library built afterwards.
    t.field("name", &SharedMaterial::name);
    // A library holds a pointer to this component, so a colour set here is seen by its next
    // resolve without a rebuild.
    t.property<Color>("color", [](const SharedMaterial& s) { return s.material.color; },
                      [](SharedMaterial& s, Color c) { s.material.color = c; });
    t.property<std::string>("texture", [](const SharedMaterial& s) { return s.material.texture; },
                            [](SharedMaterial& s, std::string v) { s.material.texture = std::move(v); });
    t.property<float>("tiling", [](const SharedMaterial& s) { return s.material.tiling; },
                      [](SharedMaterial& s, float m) { s.material.tiling = m; });
    t.property<Color>("emissionColor", [](const SharedMaterial& s) { return s.material.emissionColor; },
                      [](SharedMaterial& s, Color c) { s.material.emissionColor = c; });
    t.property<bool>("emission", [](const SharedMaterial& s) { return s.material.emission; },
                     [](SharedMaterial& s, bool on) { s.material.emission = on; });
    t.property<std::string>("shader", [](const SharedMaterial& s) { return s.material.shader; },
                            [](SharedMaterial& s, std::string v) { s.material.shader = std::move(v); });
}

} // namespace bl
