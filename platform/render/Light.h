#pragma once
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"

namespace bl {

// A lamp. A directional light's rotation is the sun's; point lights light a room around them.
class Light : public Component {
    BL_COMPONENT(Light)
public:
    enum class Kind { Directional, Point, Spot };
    Kind kind = Kind::Point;
    Color color{1, 1, 1, 1};
    float intensity = 1;
    float range = 10;
};

} // namespace bl
