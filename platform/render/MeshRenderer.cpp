/*
 * Publishes a renderer's settings under flat names. Shape, offset and switches are bound directly
 * to members, while the look sits one level down in `material` and goes through getter and setter
 * pairs.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(MeshRenderer)

void MeshRenderer::describe(TypeBuilder<MeshRenderer>& t) {
    t.field("mesh", &MeshRenderer::mesh);
    t.field("size", &MeshRenderer::size);
    t.field("offset", &MeshRenderer::offset);
    // `color` belongs to the nested Material, not to the renderer, so a small pair of functions
    // reaches through to it; the other material settings below work the same way.
    t.property<Color>("color", [](const MeshRenderer& r) { return r.material.color; },
                      [](MeshRenderer& r, Color c) { r.material.color = c; });
    t.property<std::string>("texture", [](const MeshRenderer& r) { return r.material.texture; },
                            [](MeshRenderer& r, std::string s) { r.material.texture = std::move(s); });
    t.property<float>("tiling", [](const MeshRenderer& r) { return r.material.tiling; },
                      [](MeshRenderer& r, float m) { r.material.tiling = m; });
    t.property<Color>("emissionColor", [](const MeshRenderer& r) { return r.material.emissionColor; },
                      [](MeshRenderer& r, Color c) { r.material.emissionColor = c; });
    t.property<bool>("emission", [](const MeshRenderer& r) { return r.material.emission; },
                     [](MeshRenderer& r, bool on) { r.material.emission = on; });
    t.property<std::string>("shader", [](const MeshRenderer& r) { return r.material.shader; },
                            [](MeshRenderer& r, std::string s) { r.material.shader = std::move(s); });
    // Only the name is stored here. The renderer's own material keeps its values, which
    // MaterialLibrary::resolve returns when no shared material matches.
    t.field("sharedMaterial", &MeshRenderer::sharedMaterial);
    t.field("outline", &MeshRenderer::outline);
    t.field("castShadows", &MeshRenderer::castShadows);
}

} // namespace bl
