#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/render/Material.h"
#include "platform/scene/Vec3.h"

namespace bl {

// Something to see: a primitive ("box", "plane", "cylinder", "sphere", "capsule") or a named mesh,
// with its material. Drawn by the window face; headless it is data only.
class MeshRenderer : public Component {
    BL_COMPONENT(MeshRenderer)
public:
    std::string mesh = "box";
    Vec3 size{1, 1, 1};   // of the primitive, before the object's scale
    Vec3 offset{};        // centre of the primitive in the object's space
    Material material;
    // The name of a SharedMaterial to draw with instead of `material`; empty for its own. An
    // unknown name falls back to its own material.
    std::string sharedMaterial;
    bool outline = false; // the highlight on the object the player looks at
    bool castShadows = true;
};

} // namespace bl
