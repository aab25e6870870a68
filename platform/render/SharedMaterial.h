#pragma once
#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace bl {

// A material with a name that many renderers share: a renderer whose `sharedMaterial` names it is
// drawn with it instead of its own material, so changing this one changes every surface that uses
// it (all the walls, say). Lives on any object of the scene, shown or not.
class SharedMaterial : public Component {
    BL_COMPONENT(SharedMaterial)
public:
    std::string name;
    Material material;
};

} // namespace bl
