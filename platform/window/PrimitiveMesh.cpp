#include "platform/window/PrimitiveMesh.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bl {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// One quad of a box face whose outward normal is n and whose up on the face is up.
void addFace(PrimitiveMesh& mesh, Vec3 n, Vec3 up) {
    const Vec3 right = Vec3::cross(n, up); // right as seen from outside, looking along -n
    const Vec3 c = n * 0.5f;
    const Vec3 r = right * 0.5f, u = up * 0.5f;
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({c - r - u, n, 0, 0});
    mesh.vertices.push_back({c + r - u, n, 1, 0});
    mesh.vertices.push_back({c + r + u, n, 1, 1});
    mesh.vertices.push_back({c - r + u, n, 0, 1});
    for (std::uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) mesh.indices.push_back(base + i);
}

// A grid of rows x columns vertices: quads between neighbouring rows, dropping the triangles a pole
// collapses to nothing.
void stitchGrid(PrimitiveMesh& mesh, std::uint32_t base, int rows, int columns, bool topPole, bool bottomPole) {
    for (int r = 0; r + 1 < rows; ++r)
        for (int c = 0; c + 1 < columns; ++c) {
            const auto a = base + static_cast<std::uint32_t>(r * columns + c);
            const auto b = a + 1;
            const auto d = a + static_cast<std::uint32_t>(columns);
            const auto e = d + 1;
            // Row r is above row r + 1; columns run around the y axis from +x towards +z.
            if (!(topPole && r == 0)) mesh.indices.insert(mesh.indices.end(), {a, d, b});
            if (!(bottomPole && r + 2 == rows)) mesh.indices.insert(mesh.indices.end(), {b, d, e});
        }
}

// Rings of a round shape from its top pole down: each ring's polar angle and the height it is moved by.
PrimitiveMesh roundShape(float radius, const std::vector<std::pair<float, float>>& rings, int segments) {
    PrimitiveMesh mesh;
    const int columns = segments + 1;
    for (std::size_t r = 0; r < rings.size(); ++r) {
        const auto [phi, lift] = rings[r];
        for (int c = 0; c < columns; ++c) {
            const float theta = 2 * pi * static_cast<float>(c) / static_cast<float>(segments);
            const Vec3 n{std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
            mesh.vertices.push_back({n * radius + Vec3{0, lift, 0}, n,
                                     static_cast<float>(c) / static_cast<float>(segments),
                                     1 - static_cast<float>(r) / static_cast<float>(rings.size() - 1)});
        }
    }
    stitchGrid(mesh, 0, static_cast<int>(rings.size()), columns, true, true);
    return mesh;
}

} // namespace

PrimitiveMesh PrimitiveMesh::box() {
    PrimitiveMesh mesh;
    addFace(mesh, {0, 0, -1}, {0, 1, 0});
    addFace(mesh, {0, 0, 1}, {0, 1, 0});
    addFace(mesh, {-1, 0, 0}, {0, 1, 0});
    addFace(mesh, {1, 0, 0}, {0, 1, 0});
    addFace(mesh, {0, 1, 0}, {0, 0, 1});
    addFace(mesh, {0, -1, 0}, {0, 0, -1});
    return mesh;
}

PrimitiveMesh PrimitiveMesh::plane() {
    PrimitiveMesh mesh;
    // Both sides, so that a floor or a sign reads from either side with culling on.
    addFace(mesh, {0, 1, 0}, {0, 0, 1});
    addFace(mesh, {0, -1, 0}, {0, 0, -1});
    for (auto& v : mesh.vertices) v.position.y = 0;
    return mesh;
}

PrimitiveMesh PrimitiveMesh::cylinder(int segments) {
    segments = std::max(segments, 3);
    PrimitiveMesh mesh;
    const int columns = segments + 1;
    for (float y : {0.5f, -0.5f})
        for (int c = 0; c < columns; ++c) {
            const float t = static_cast<float>(c) / static_cast<float>(segments);
            const Vec3 n{std::cos(2 * pi * t), 0, std::sin(2 * pi * t)};
            mesh.vertices.push_back({n * 0.5f + Vec3{0, y, 0}, n, t, y + 0.5f});
        }
    stitchGrid(mesh, 0, 2, columns, false, false);
    for (float y : {0.5f, -0.5f}) {
        const Vec3 n{0, y * 2, 0};
        const auto centre = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({{0, y, 0}, n, 0.5f, 0.5f});
        for (int c = 0; c < segments; ++c) {
            const float a = 2 * pi * static_cast<float>(c) / static_cast<float>(segments);
            mesh.vertices.push_back({{0.5f * std::cos(a), y, 0.5f * std::sin(a)}, n, 0.5f + 0.5f * std::cos(a),
                                     0.5f + 0.5f * std::sin(a)});
        }
        for (int c = 0; c < segments; ++c) {
            const auto p = centre + 1 + static_cast<std::uint32_t>(c);
            const auto q = centre + 1 + static_cast<std::uint32_t>((c + 1) % segments);
            // Seen from above the angle runs counter-clockwise, so the top fan goes centre, p, q.
            if (y > 0) mesh.indices.insert(mesh.indices.end(), {centre, p, q});
            else mesh.indices.insert(mesh.indices.end(), {centre, q, p});
        }
    }
    return mesh;
}

PrimitiveMesh PrimitiveMesh::sphere(int rings, int segments) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    std::vector<std::pair<float, float>> grid;
    for (int r = 0; r <= rings; ++r) grid.push_back({pi * static_cast<float>(r) / static_cast<float>(rings), 0.0f});
    return roundShape(0.5f, grid, segments);
}

PrimitiveMesh PrimitiveMesh::capsule(float radius, float height, int rings, int segments) {
    rings = std::max(rings / 2 * 2, 2);
    segments = std::max(segments, 3);
    const float half = height / 2 - radius; // half the straight part
    std::vector<std::pair<float, float>> grid;
    if (half <= 0) { // too short for its radius: a ball
        for (int r = 0; r <= rings; ++r) grid.push_back({pi * static_cast<float>(r) / static_cast<float>(rings), 0.0f});
        return roundShape(radius, grid, segments);
    }
    // The equator appears twice, once per cap, so the band between the copies is the straight side.
    for (int r = 0; r <= rings / 2; ++r) grid.push_back({pi * static_cast<float>(r) / static_cast<float>(rings), half});
    for (int r = rings / 2; r <= rings; ++r)
        grid.push_back({pi * static_cast<float>(r) / static_cast<float>(rings), -half});
    return roundShape(radius, grid, segments);
}

PrimitiveMesh PrimitiveMesh::triangles(const std::vector<Vec3>& points, const std::vector<int>& indices) {
    PrimitiveMesh mesh;
    const std::size_t count = indices.empty() ? points.size() / 3 * 3 : indices.size() / 3 * 3;
    auto corner = [&](std::size_t i) -> const Vec3* {
        if (indices.empty()) return &points[i];
        const int k = indices[i];
        return k >= 0 && static_cast<std::size_t>(k) < points.size() ? &points[static_cast<std::size_t>(k)] : nullptr;
    };
    for (std::size_t i = 0; i < count; i += 3) {
        const Vec3 *a = corner(i), *b = corner(i + 1), *c = corner(i + 2);
        if (!a || !b || !c) continue;
        const Vec3 n = Vec3::cross(*c - *a, *b - *a).normalized();
        const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({*a, n, 0, 0});
        mesh.vertices.push_back({*b, n, 1, 0});
        mesh.vertices.push_back({*c, n, 0, 1});
        mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
    }
    return mesh;
}

PrimitiveMesh::Bounds PrimitiveMesh::bounds() const {
    if (vertices.empty()) return {};
    Bounds b{vertices[0].position, vertices[0].position};
    for (const auto& v : vertices) {
        b.min = {std::min(b.min.x, v.position.x), std::min(b.min.y, v.position.y), std::min(b.min.z, v.position.z)};
        b.max = {std::max(b.max.x, v.position.x), std::max(b.max.y, v.position.y), std::max(b.max.z, v.position.z)};
    }
    return b;
}

} // namespace bl
