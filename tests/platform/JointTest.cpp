// Hinge and cone-twist joints between bodies, on small scenes built in code.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/ConeTwistJoint.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

struct JointTest : ::testing::Test {
    static constexpr double kDt = 1.0 / 64;
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();

    void SetUp() override { engine.time().fixedDeltaTime = kDt; }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.step(kDt);
    }

    GameObject& floor() {
        auto& f = scene.createObject("Floor");
        f.transform().setPosition({0, -0.5f, 0});
        f.addComponent<BoxCollider>().setSize({40, 1, 40});
        scene.activate(f);
        return f;
    }
    // A 1-unit upright link centred at `at`, not yet active.
    GameObject& link(const char* name, Vec3 at, GameObject* parent = nullptr) {
        auto& o = scene.createObject(name, parent);
        o.transform().setPosition(at);
        o.addComponent<BoxCollider>().setSize({0.2f, 1, 0.2f});
        o.addComponent<Rigidbody>();
        return o;
    }
    static Vec3 top(const GameObject& o) { return o.transform().transformPoint({0, 0.5f, 0}); }
    static Vec3 bottom(const GameObject& o) { return o.transform().transformPoint({0, -0.5f, 0}); }
    // How far the lower link is turned about the hinge's x axis from the upper, and how far off it.
    static void bend(const GameObject& upper, const GameObject& lower, float& aboutX, float& sideways) {
        const Vec3 v = upper.transform().rotation().inverse() * lower.transform().up();
        aboutX = std::atan2(v.z, v.y) * 57.29578f;
        sideways = std::fabs(v.x);
    }
};

TEST_F(JointTest, DroppedChainKeepsItsJointsTogetherAndTheHingeWithinItsLimit) {
    floor();
    auto& upper = link("Upper", {0, 3, 0});
    auto& lower = link("Lower", {0, 2, 0}, &upper);
    auto& hinge = lower.addComponent<HingeJoint>();
    hinge.connectedBody = upper.getComponent<Rigidbody>();
    hinge.anchor = {0, 0.5f, 0};
    hinge.axis = {1, 0, 0};
    hinge.minAngle = -20;
    hinge.maxAngle = 20;
    scene.activate(upper);
    // Kick the lower link hard about the hinge so that it runs into the limit.
    lower.getComponent<Rigidbody>()->setAngularVelocity({12, 0, 0});
    upper.getComponent<Rigidbody>()->setAngularVelocity({0, 0, 3});

    float largest = 0;
    for (int i = 0; i < 192; ++i) {
        frames(1);
        const float gap = (top(lower) - bottom(upper)).length();
        ASSERT_LT(gap, 0.03f) << "the hinge came apart at frame " << i;
        float aboutX = 0, sideways = 0;
        bend(upper, lower, aboutX, sideways);
        // Bullet's limits are stiff springs: a hard kick may carry a few degrees past for a step.
        EXPECT_LE(std::fabs(aboutX), 25.0f) << "past the limit at frame " << i;
        if (i > 96) {
            EXPECT_LE(std::fabs(aboutX), 21.0f) << "settled past the limit at frame " << i;
        }
        EXPECT_LT(sideways, 0.05f) << "the hinge turned about another axis at frame " << i;
        largest = std::max(largest, std::fabs(aboutX));
    }
    EXPECT_GT(largest, 15.0f) << "the kick should have reached the limit";
    // The chain fell: it lies on the floor now.
    EXPECT_LT(upper.transform().position().y, 1.0f);
}

TEST_F(JointTest, ConeTwistHoldsTheHangingLinkToItsAnchorAndWithinTheCone) {
    auto& upper = link("Upper", {0, 3, 0});
    auto& lower = link("Lower", {0, 2, 0}, &upper);
    upper.getComponent<Rigidbody>()->setKinematic(true);
    auto& joint = lower.addComponent<ConeTwistJoint>();
    joint.connectedBody = upper.getComponent<Rigidbody>();
    joint.anchor = {0, 0.5f, 0};
    joint.axis = {0, 1, 0};
    joint.swingLimit = 30;
    joint.twistLimit = 10;
    scene.activate(upper);
    lower.getComponent<Rigidbody>()->setVelocity({0, 0, 6});

    float widest = 0;
    for (int i = 0; i < 128; ++i) {
        frames(1);
        ASSERT_LT((top(lower) - bottom(upper)).length(), 0.03f) << "frame " << i;
        const float swing = std::acos(std::clamp(Vec3::dot(lower.transform().up(), Vec3::up()), -1.0f, 1.0f)) * 57.29578f;
        EXPECT_LE(swing, 33.0f) << "out of the cone at frame " << i;
        widest = std::max(widest, swing);
    }
    EXPECT_GT(widest, 20.0f) << "the push should have swung it to the cone's edge";
    // The kinematic side held still throughout.
    EXPECT_EQ(upper.transform().position(), (Vec3{0, 3, 0}));
}

TEST_F(JointTest, KinematicChainHoldsStillAndFallsTogetherOnceMadeDynamic) {
    floor();
    auto& upper = link("Upper", {0, 3, 0});
    auto& lower = link("Lower", {0, 2, 0}, &upper);
    // Bent at the joint when it is made: that bend is its rest pose.
    lower.transform().setLocalEulerAngles({10, 0, 0});
    lower.transform().setPosition(bottom(upper) - lower.transform().up() * 0.5f);
    for (auto* o : {&upper, &lower}) o->getComponent<Rigidbody>()->setKinematic(true);
    auto& joint = lower.addComponent<ConeTwistJoint>();
    joint.connectedBody = upper.getComponent<Rigidbody>();
    joint.anchor = {0, 0.5f, 0};
    joint.axis = {0, 1, 0};
    scene.activate(upper);
    const Vec3 lowerAt = lower.transform().position();
    frames(64);
    EXPECT_EQ(upper.transform().position(), (Vec3{0, 3, 0}));
    EXPECT_EQ(lower.transform().position(), lowerAt);

    // The ragdoll's switch: both bodies turn dynamic and fall, still joined where they were.
    for (auto* o : {&upper, &lower}) o->getComponent<Rigidbody>()->setKinematic(false);
    for (int i = 0; i < 160; ++i) {
        frames(1);
        ASSERT_LT((top(lower) - bottom(upper)).length(), 0.03f) << "frame " << i;
    }
    EXPECT_LT(upper.transform().position().y, 1.0f);
}

TEST_F(JointTest, JointWithoutAConnectedBodyHangsItsBodyFromTheWorld) {
    auto& bob = link("Bob", {0, 2, 0});
    auto& hinge = bob.addComponent<HingeJoint>();
    hinge.anchor = {0, 0.5f, 0};
    hinge.axis = {0, 0, 1};
    scene.activate(bob);
    bob.getComponent<Rigidbody>()->setVelocity({3, 0, 0});
    for (int i = 0; i < 128; ++i) {
        frames(1);
        ASSERT_LT((top(bob) - Vec3{0, 2.5f, 0}).length(), 0.03f) << "frame " << i;
    }
    // Disabled, the joint lets go.
    hinge.setEnabled(false);
    frames(64);
    EXPECT_LT(top(bob).y, 1.0f);
}

} // namespace
} // namespace bl
