#pragma once
#include <cstdint>
#include <vector>

#include "platform/scene/Vec3.h"

namespace bl {

// Triangles of one drawable shape in its own space, ready for a vertex buffer. Triangles are wound
// so that cross(c - a, b - a) points out of the surface: counter-clockwise on screen through the
// engine's left-handed view, which is OpenGL's default front face.
class PrimitiveMesh {
public:
    struct Vertex {
        Vec3 position;
        Vec3 normal;
        float u = 0, v = 0;
    };
    struct Bounds {
        Vec3 min, max;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices; // three per triangle

    // The unit primitives, 1 across and centred on the origin, as MeshRenderer.size scales them.
    static PrimitiveMesh box();
    static PrimitiveMesh plane(); // x by z at y = 0, seen from above and below
    static PrimitiveMesh cylinder(int segments = 24); // along y
    static PrimitiveMesh sphere(int rings = 12, int segments = 24);
    // Along y, `height` end to end with its caps (at least 2 * radius).
    static PrimitiveMesh capsule(float radius, float height, int rings = 12, int segments = 24);
    // Triangles given by corners, as a mesh collider holds them (no indices: each three in turn);
    // flat normals, one vertex per corner of each triangle.
    static PrimitiveMesh triangles(const std::vector<Vec3>& points, const std::vector<int>& indices);

    Bounds bounds() const;
};

} // namespace bl
