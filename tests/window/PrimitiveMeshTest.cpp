// The shapes the renderer draws: sizes, normals and winding.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/window/PrimitiveMesh.h"

namespace bl {
namespace {

struct ShapeCase {
    std::string name;
    std::function<PrimitiveMesh()> make;
    std::size_t vertices, indices;
    Vec3 min, max;
    bool closed; // every normal points away from the centre
};

class PrimitiveShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(PrimitiveShapes, HaveTheirSizeAndOutwardNormalsThatAgreeWithTheWinding) {
    const ShapeCase& c = GetParam();
    const PrimitiveMesh mesh = c.make();
    EXPECT_EQ(mesh.vertices.size(), c.vertices);
    EXPECT_EQ(mesh.indices.size(), c.indices);
    ASSERT_EQ(mesh.indices.size() % 3, 0u);

    const auto b = mesh.bounds();
    for (auto [got, want] : {std::pair{b.min, c.min}, std::pair{b.max, c.max}}) {
        EXPECT_NEAR(got.x, want.x, 1e-5);
        EXPECT_NEAR(got.y, want.y, 1e-5);
        EXPECT_NEAR(got.z, want.z, 1e-5);
    }
    for (const auto& v : mesh.vertices) {
        EXPECT_NEAR(v.normal.length(), 1, 1e-5);
        if (c.closed) {
            EXPECT_GT(Vec3::dot(v.normal, v.position), 0) << "normal points inwards";
        }
    }
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        ASSERT_LT(mesh.indices[i + 2], mesh.vertices.size());
        const auto& a = mesh.vertices[mesh.indices[i]];
        const auto& bb = mesh.vertices[mesh.indices[i + 1]];
        const auto& cc = mesh.vertices[mesh.indices[i + 2]];
        const Vec3 face = Vec3::cross(cc.position - a.position, bb.position - a.position);
        ASSERT_GT(face.length(), 1e-8) << "degenerate triangle " << i / 3;
        // The winding decides which side is culled: it must face the same way as the normals.
        EXPECT_GT(Vec3::dot(face, a.normal + bb.normal + cc.normal), 0) << "triangle " << i / 3 << " winds backwards";
    }
}

const Vec3 lo{-0.5f, -0.5f, -0.5f}, hi{0.5f, 0.5f, 0.5f};

INSTANTIATE_TEST_SUITE_P(
    Shapes, PrimitiveShapes,
    ::testing::Values(
        ShapeCase{"box", [] { return PrimitiveMesh::box(); }, 24, 36, lo, hi, true},
        ShapeCase{"plane", [] { return PrimitiveMesh::plane(); }, 8, 12, {-0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}, false},
        // Side: two rings of 17 (the seam twice); caps: a centre and 16 around, each.
        ShapeCase{"cylinder", [] { return PrimitiveMesh::cylinder(16); }, 34 + 34, 16 * 6 + 16 * 3 * 2, lo, hi, true},
        // 9 rings of 17; the polar bands have one triangle per segment.
        ShapeCase{"sphere", [] { return PrimitiveMesh::sphere(8, 16); }, 9 * 17, 16 * 7 * 6, lo, hi, true},
        // Two hemispheres of radius 0.25 on a straight part of 1.5: the equator twice.
        ShapeCase{"capsule", [] { return PrimitiveMesh::capsule(0.25f, 2, 8, 16); }, 10 * 17, 16 * 8 * 6,
                  {-0.25f, -1, -0.25f}, {0.25f, 1, 0.25f}, true},
        // Too short for its radius: a sphere.
        ShapeCase{"squat capsule", [] { return PrimitiveMesh::capsule(0.5f, 0.2f, 8, 16); }, 9 * 17, 16 * 7 * 6,
                  lo, hi, true}),
    [](const auto& info) {
        std::string n = info.param.name;
        std::erase(n, ' ');
        return n;
    });

TEST(PrimitiveMeshTriangles, TakeCornersByIndexOrInTurnAndSkipBadIndices) {
    const std::vector<Vec3> quad = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}, {0, 0, 1}};
    const PrimitiveMesh indexed = PrimitiveMesh::triangles(quad, {0, 1, 2, 0, 2, 3, 0, 9, 1});
    ASSERT_EQ(indexed.indices.size(), 6u) << "the triangle with index 9 is left out";
    for (const auto& v : indexed.vertices) {
        EXPECT_NEAR(v.normal.y, 1, 1e-6) << "counter-clockwise seen from above faces up";
    }
    const PrimitiveMesh inTurn = PrimitiveMesh::triangles({{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {5, 5, 5}}, {});
    EXPECT_EQ(inTurn.indices.size(), 3u) << "a trailing corner that makes no triangle is ignored";
}

} // namespace
} // namespace bl
