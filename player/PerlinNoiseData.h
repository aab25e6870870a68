#pragma once
#include "platform/scene/Component.h"

namespace bl {

// What an idle noise moves and how much: a record shared by reference.
class PerlinNoiseData : public Component {
    BL_COMPONENT(PerlinNoiseData)
public:
    enum class TransformTarget { Position = 0, Rotation = 1, Both = 2 };

    TransformTarget transformTarget = TransformTarget::Position;
    float amplitude = 0;
    float frequency = 0;
};

} // namespace bl
