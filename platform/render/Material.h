#pragma once
#include <string>

#include "platform/scene/Color.h"

namespace bl {

// How a surface looks: a colour, an optional picture, and a glow that can be switched on and off.
struct Material {
    Color color{1, 1, 1, 1};
    std::string texture;          // picture name; empty for none
    // Metres of surface one repeat of the picture covers, measured on the shape's own size so a
    // long wall repeats it rather than stretching it; 0 spreads it once over each face. Meant for
    // boxes and planes (round shapes get seams).
    float tiling = 0;
    Color emissionColor{0, 0, 0, 1};
    bool emission = false;        // the glow is on
    std::string shader = "Standard";
    bool operator==(const Material&) const = default;
};

} // namespace bl
