#pragma once
#include <vector>

#include "platform/scene/Vec3.h"

namespace bl {

// A collider's shape in its object's own space, before the object's scale: what the physics world
// builds its shapes from (and what a debug view may draw).
struct ColliderGeometry {
    enum class Kind { None, Box, Sphere, Capsule, Cylinder, Mesh };
    Kind kind = Kind::None;
    Vec3 center{};          // of the shape, in the object's space
    Vec3 size{};            // Box, Cylinder: full extents (a cylinder stands along y)
    float radius = 0;       // Sphere, Capsule
    float height = 0;       // Capsule: end to end, caps included
    int axis = 1;           // Capsule: 0, 1, 2 = x, y, z
    std::vector<Vec3> vertices; // Mesh, relative to `center`
    std::vector<int> indices;   // Mesh: three per triangle
    bool convex = false;        // Mesh: use the hull of the vertices
};

} // namespace bl
