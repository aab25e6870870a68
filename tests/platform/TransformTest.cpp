// Rotations as the game's angles read them, and parent/child transforms.
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/Quat.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

// Compares component by component; the tolerance absorbs float error from the trigonometry and can
// be widened by the caller, as the angle checks do.
void expectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(QuatTest, AxisConventions) {
    expectNear(Quat::euler(0, 90, 0) * Vec3::forward(), Vec3::right()); // yaw right
    expectNear(Quat::euler(90, 0, 0) * Vec3::forward(), -Vec3::up());   // positive pitch looks down
    expectNear(Quat::euler(0, 0, 90) * Vec3::right(), Vec3::up());      // roll
}

TEST(QuatTest, EulerRoundTripTable) {
    const Vec3 cases[] = {{0, 0, 0}, {10, 20, 30}, {0, 270, 0}, {45, 180, 0}, {350, 5, 0}, {30, 120, 250}, {89, 10, 0}};
    for (Vec3 e : cases) {
        Vec3 back = Quat::euler(e).eulerAngles();
        // Compare rotations, not numbers: several angle triples name one rotation.
        EXPECT_LT(Quat::angle(Quat::euler(back), Quat::euler(e)), 0.01f) << e.x << "," << e.y << "," << e.z;
        // Guards the range of the angles: negative input must come back wrapped into 0 up to 360.
        EXPECT_GE(back.x, 0);
        EXPECT_LT(back.y, 360);
    }
    expectNear(Quat::euler(10, 20, 30).eulerAngles(), {10, 20, 30}, 1e-3f);
    // -10 wraps to 350 and -20 to 340, so the numbers differ from the input while the rotation is
    // the same.
    expectNear(Quat::euler(-10, -20, 0).eulerAngles(), {350, 340, 0}, 1e-3f);
}

TEST(QuatTest, LookRotationFacesTheTarget) {
    Vec3 dir = Vec3{1, 0, 1}.normalized();
    expectNear(Quat::lookRotation(dir) * Vec3::forward(), dir);
    // Equal x and z parts lie halfway between forward and right, which is a yaw of 45.
    EXPECT_NEAR(Quat::lookRotation(dir).eulerAngles().y, 45, 1e-3);
}

TEST(TransformTest, ChildFollowsParentAndKeepsWorldPlaceWhenReparented) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    auto& parent = scene.createObject("parent");
    auto& child = scene.createObject("child", &parent);
    parent.transform().setPosition({10, 0, 0});
    parent.transform().setEulerAngles({0, 90, 0});
    parent.transform().setLocalScale({2, 2, 2});
    child.transform().setLocalPosition({0, 0, 1});
    // Scale, then rotate, then move: (0,0,1) doubles to (0,0,2), the yaw of 90 turns it to
    // (2,0,0), and the parent's place adds 10.
    expectNear(child.transform().position(), {12, 0, 0});
    expectNear(child.transform().forward(), Vec3::right());

    child.transform().setParent(nullptr);
    expectNear(child.transform().position(), {12, 0, 0});
    // With no parent left, the inherited scale of 2 must have moved into the child's own scale.
    expectNear(child.transform().lossyScale(), {2, 2, 2});
    child.transform().setParent(&parent.transform());
    // The same steps backwards: 12 - 10 = 2 to the right, turned back to 2 forward, halved to 1.
    expectNear(child.transform().localPosition(), {0, 0, 1});

    // Setting a world position under a turned and scaled parent has to go through the parent's
    // inverse to read back unchanged.
    child.transform().setPosition({10, 5, 0});
    expectNear(child.transform().position(), {10, 5, 0});
}

TEST(TransformTest, SiblingOrder) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    auto& root = scene.createObject("root");
    auto& a = scene.createObject("a", &root);
    auto& b = scene.createObject("b", &root);
    auto& c = scene.createObject("c", &root);
    // The order runs a,b,c, then b,c,a after this call, then c,b,a once c is moved to the front.
    a.transform().setAsLastSibling();
    EXPECT_EQ(a.transform().siblingIndex(), 2);
    EXPECT_EQ(b.transform().siblingIndex(), 0);
    c.transform().setAsFirstSibling();
    EXPECT_EQ(root.transform().child(0), &c.transform());
    EXPECT_EQ(root.transform().child(1), &b.transform());
}

} // namespace
} // namespace bl
