#pragma once
// Internal to the scene loader: the parsed contents of a template file. Only Template.cpp and
// SceneLoader.cpp include this, so that no header the game sees pulls in the JSON library.
#include <nlohmann/json.hpp>

#include "platform/scene/Template.h"

namespace bl {

struct Template::Data {
    nlohmann::ordered_json root; // the template's root OBJECT, as in a scene file
};

} // namespace bl
