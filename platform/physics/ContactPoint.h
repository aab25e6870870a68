#pragma once
#include "platform/scene/Vec3.h"

namespace bl {

// One point where two colliders touch. `normal` points from the other collider towards the one that
// hears the report; `separation` is negative while they overlap.
struct ContactPoint {
    Vec3 point{};
    Vec3 normal{};
    float separation = 0;
};

} // namespace bl
