// Which shapes the view keeps: none whose bounds reach into the picture may be thrown away.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "platform/window/DrawList.h"
#include "platform/window/Frustum.h"
#include "platform/window/Matrix4.h"

namespace bl {
namespace {

// A camera at the origin looking along +z: 60 degrees high, 16:9, from 0.1 to 50 m.
constexpr float fov = 60, aspect = 16.0f / 9.0f, nearClip = 0.1f, farClip = 50;
const float tanHalf = std::tan(fov * 3.14159265f / 360.0f);

Frustum ahead() { return Frustum(Matrix4::perspective(fov, aspect, nearClip, farClip)); }

struct BoxCase {
    const char* what;
    Vec3 centre, half;
    bool kept;
};

TEST(Frustum, KeepsEveryBoxThatReachesIntoTheViewAndDropsThoseWhollyOutside) {
    const float z = 10;
    const float edgeX = z * tanHalf * aspect; // the left and right edges of the view at 10 m
    const float edgeY = z * tanHalf;
    const BoxCase cases[] = {
        {"inside, in the middle", {0, 0, z}, {0.5f, 0.5f, 0.5f}, true},
        {"straddling the right edge", {edgeX + 0.4f, 0, z}, {0.5f, 0.5f, 0.5f}, true},
        {"straddling the left edge", {-edgeX - 0.4f, 0, z}, {0.5f, 0.5f, 0.5f}, true},
        {"straddling the top edge", {0, edgeY + 0.4f, z}, {0.5f, 0.5f, 0.5f}, true},
        {"just beyond the right edge", {edgeX + 1.2f, 0, z}, {0.5f, 0.5f, 0.5f}, false},
        {"just below the bottom edge", {0, -edgeY - 1.2f, z}, {0.5f, 0.5f, 0.5f}, false},
        {"behind the camera", {0, 0, -3}, {0.5f, 0.5f, 0.5f}, false},
        {"behind but reaching past the near plane", {0, 0, -0.3f}, {0.5f, 0.5f, 0.5f}, true},
        {"around the camera", {0, 0, 0}, {3, 3, 3}, true},
        {"straddling the far plane", {0, 0, farClip + 0.3f}, {0.5f, 0.5f, 0.5f}, true},
        {"far beyond the far plane", {0, 0, farClip + 100}, {0.5f, 0.5f, 0.5f}, false},
        {"a thin wall across the whole view", {0, 0, z}, {100, 100, 0.01f}, true},
        {"a long beam outside every corner but crossing the view", {0, edgeY + 2, z}, {0.1f, 0.1f, 20}, true},
    };
    const Frustum f = ahead();
    for (const BoxCase& c : cases)
        EXPECT_EQ(f.intersectsBox(c.centre - c.half, c.centre + c.half), c.kept) << c.what;
}

TEST(Frustum, KeepsSpheresThatTouchTheViewAndDropsThoseOutside) {
    const float z = 10, edgeX = z * tanHalf * aspect;
    // The side plane is slanted: a sphere whose centre is 0.4 m past the edge across is nearer than 0.4 m to it.
    const Frustum f = ahead();
    EXPECT_TRUE(f.intersectsSphere({0, 0, z}, 0.1f));
    EXPECT_TRUE(f.intersectsSphere({edgeX + 0.4f, 0, z}, 0.5f));
    EXPECT_FALSE(f.intersectsSphere({edgeX + 2, 0, z}, 0.5f));
    EXPECT_FALSE(f.intersectsSphere({0, 0, -2}, 0.5f));
    EXPECT_FALSE(f.intersectsSphere({0, 0, farClip + 2}, 0.5f));
    EXPECT_TRUE(f.intersectsSphere({0, 0, farClip + 0.2f}, 0.5f));
}

// Any box with a point inside the view is kept, wherever the camera stands and looks: tiny boxes
// around random points of the view, seen through turned and moved cameras.
TEST(Frustum, NoBoxAroundAPointInTheViewIsEverDropped) {
    std::mt19937 random(7);
    std::uniform_real_distribution<float> unit(-1, 1), depth(nearClip, farClip), angle(-180, 180);
    for (int camera = 0; camera < 20; ++camera) {
        const Quat turn = Quat::euler(angle(random) / 2, angle(random), 0);
        const Vec3 at{unit(random) * 20, unit(random) * 5, unit(random) * 20};
        const Matrix4 cameraWorld = Matrix4::fromAxes(turn * Vec3{1, 0, 0}, turn * Vec3{0, 1, 0}, turn * Vec3{0, 0, 1}, at);
        const Frustum f(Matrix4::perspective(fov, aspect, nearClip, farClip) * cameraWorld.affineInverse());
        for (int i = 0; i < 200; ++i) {
            const float d = depth(random);
            const Vec3 local{unit(random) * d * tanHalf * aspect, unit(random) * d * tanHalf, d};
            const Vec3 p = cameraWorld.transformPoint(local);
            const Vec3 half{0.001f, 0.001f, 0.001f};
            ASSERT_TRUE(f.intersectsBox(p - half, p + half)) << "camera " << camera << " point " << i;
        }
        // And the same points pushed out behind the camera are dropped.
        const Vec3 behind = cameraWorld.transformPoint({0, 0, -1});
        EXPECT_FALSE(f.intersectsBox(behind - Vec3{0.1f, 0.1f, 0.1f}, behind + Vec3{0.1f, 0.1f, 0.1f}));
    }
}

TEST(Frustum, AnUnbuiltFrustumKeepsEverything) {
    const Frustum f;
    EXPECT_TRUE(f.intersectsBox({1e6f, 1e6f, 1e6f}, {1e6f + 1, 1e6f + 1, 1e6f + 1}));
}

// The box gathered for a shape holds every corner of it, however it is turned and stretched.
TEST(Frustum, AShapesBoxHoldsAllItsCorners) {
    const Matrix4 model = Matrix4::translation({1, 2, 3}) * Matrix4::rotation(Quat::euler(30, 45, 10)) *
                          Matrix4::scaling({2, 0.5f, 1});
    Vec3 lo, hi;
    DrawList::unitBounds(model, lo, hi);
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) {
                const Vec3 p = model.transformPoint({x, y, z});
                EXPECT_GE(p.x, lo.x - 1e-5f);
                EXPECT_LE(p.x, hi.x + 1e-5f);
                EXPECT_GE(p.y, lo.y - 1e-5f);
                EXPECT_LE(p.y, hi.y + 1e-5f);
                EXPECT_GE(p.z, lo.z - 1e-5f);
                EXPECT_LE(p.z, hi.z + 1e-5f);
            }
    // And no larger than the shape: some corner reaches each side.
    float top = -1e9f;
    for (float x : {-0.5f, 0.5f})
        for (float y : {-0.5f, 0.5f})
            for (float z : {-0.5f, 0.5f}) top = std::max(top, model.transformPoint({x, y, z}).y);
    EXPECT_NEAR(top, hi.y, 1e-4f);
}

} // namespace
} // namespace bl
