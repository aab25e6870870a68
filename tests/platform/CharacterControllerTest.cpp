// The character controller walking about small scenes built in code.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"
#include "platform/physics/SphereCollider.h"

namespace bl {
namespace {

struct CharacterControllerTest : ::testing::Test {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    GameObject* player = nullptr;
    CharacterController* cc = nullptr;

    // A floor whose top is at y = 0 and a player standing at the origin, set up as the game's
    // movement does: the capsule's bottom a skin width above the object's position.
    void SetUp() override {
        box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        player = &scene.createObject("Player");
        cc = &player->addComponent<CharacterController>();
        cc->setCenter({0, 1.0f + cc->skinWidth, 0});
        scene.activate(*player);
    }

    GameObject& box(const std::string& name, Vec3 at, Vec3 size, Vec3 euler = {}) {
        auto& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.transform().setEulerAngles(euler);
        o.addComponent<BoxCollider>().setSize(size);
        scene.activate(o);
        return o;
    }
    Vec3 at() const { return player->transform().position(); }
    // Walks `frames` times by `step` a frame, pressed down as the game presses a walker to the ground.
    int walk(Vec3 step, int frames) {
        int flags = 0;
        for (int i = 0; i < frames; ++i) flags = cc->move({step.x, -0.05f, step.z});
        return flags;
    }
};

TEST_F(CharacterControllerTest, FallsOntoTheFloorAndStandsThere) {
    player->transform().setPosition({0, 0.5f, 0});
    cc->move({0, -0.2f, 0});
    EXPECT_FALSE(cc->isGrounded());
    EXPECT_NEAR(at().y, 0.3f, 1e-4f) << "free fall is not held back";
    for (int i = 0; i < 5; ++i) cc->move({0, -0.2f, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_EQ(cc->collisionFlags(), CharacterController::Below);
    EXPECT_NEAR(at().y, 0, 0.01f);
    cc->move({0, 0.5f, 0});
    EXPECT_FALSE(cc->isGrounded()) << "a jump leaves the ground";
    EXPECT_NEAR(at().y, 0.5f, 0.01f);
}

TEST_F(CharacterControllerTest, WalksUpToAWallAndStopsThenWalksAwayFreely) {
    box("Wall", {0, 1.5f, 3}, {20, 3, 1}); // its face at z = 2.5
    int flags = walk({0, 0, 0.05f}, 80);
    const float stop = 2.5f - 0.5f - cc->skinWidth;
    EXPECT_NEAR(at().z, stop, 0.01f);
    EXPECT_NEAR(at().y, 0, 0.01f);
    EXPECT_TRUE(flags & CharacterController::Sides);
    EXPECT_TRUE(cc->isGrounded());
    // Touching the wall does not hold it.
    walk({0, 0, -0.05f}, 10);
    EXPECT_NEAR(at().z, stop - 0.5f, 0.01f);
}

TEST_F(CharacterControllerTest, SlidesAlongAWallMetAtAnAngle) {
    box("Wall", {0, 1.5f, 3}, {20, 3, 1});
    const float d = 0.05f / std::sqrt(2.0f);
    walk({d, 0, d}, 100);
    EXPECT_NEAR(at().z, 2.5f - 0.5f - cc->skinWidth, 0.01f);
    EXPECT_NEAR(at().x, 100 * d, 0.02f) << "the part of the motion along the wall is kept";
}

TEST_F(CharacterControllerTest, ClimbsStepsUpToTheStepOffset) {
    struct Case {
        float height;
        bool climbs;
    };
    const Case cases[] = {{0.1f, true}, {0.25f, true}, {0.4f, false}, {0.6f, false}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.height);
        box("Step", {x, c.height / 2, 3}, {2, c.height, 4}); // its riser at z = 1
        player->transform().setPosition({x, 0, 0});
        cc->move({0, -0.05f, 0});
        walk({0, 0, 0.04f}, 75);
        if (c.climbs) {
            EXPECT_NEAR(at().y, c.height, 0.01f);
            EXPECT_NEAR(at().z, 3, 0.01f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            // Held back at the riser, where the capsule (and its skin) meets the step's edge.
            EXPECT_NEAR(at().y, 0, 0.01f);
            EXPECT_GT(at().z, 1 - 0.5f - cc->skinWidth - 0.01f);
            EXPECT_LT(at().z, 0.5f);
        }
        x += 6; // the floor is 40 wide
    }
}

TEST_F(CharacterControllerTest, ClimbsSlopesUpToTheSlopeLimit) {
    struct Case {
        float degrees;
        bool climbs;
    };
    const Case cases[] = {{20, true}, {40, true}, {50, false}, {65, false}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        // A long ramp rising along +z whose surface leaves the floor at z = 2.
        const float a = c.degrees * 3.14159265f / 180;
        const Vec3 along{0, std::sin(a), std::cos(a)}, normal{0, std::cos(a), -std::sin(a)};
        box("Ramp", Vec3{x, 0, 2} + along * 9 - normal * 0.5f, {3, 1, 20}, {-c.degrees, 0, 0});
        player->transform().setPosition({x, 0, 0});
        cc->move({0, -0.05f, 0});
        walk({0, 0, 0.03f}, 100);
        if (c.climbs) {
            // Well up the ramp. The cap rests on the slope beside its lowest point, which floats
            // r (1 / cos a - 1) above the surface.
            const float r = 0.5f + cc->skinWidth;
            EXPECT_GT(at().z, 2.5f);
            EXPECT_NEAR(at().y, (at().z - 2) * std::tan(a) + r * (1 / std::cos(a) - 1), 0.02f);
            EXPECT_TRUE(cc->isGrounded());
        } else {
            EXPECT_LT(at().y, 0.05f);
            EXPECT_LT(at().z, 2.0f);
        }
        x += 5;
    }
}

// A doorway's lintel above the head: one that the capsule clears standing does not stop it even
// where lifting it by the step offset would catch the head; one lower than the head does.
TEST_F(CharacterControllerTest, WalksUnderALintelItClearsAndStopsAtOneLowerThanItsHead) {
    const float head = 2 + 2 * cc->skinWidth; // the top of the capsule and its skin
    struct Case {
        float underside;
        bool passes;
    };
    const Case cases[] = {{head + 0.05f, true}, {head + cc->stepOffset - 0.05f, true}, {head - 0.1f, false}};
    float x = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.underside);
        box("Lintel", {x, c.underside + 0.25f, 3}, {3, 0.5f, 0.2f}); // its face at z = 2.9
        player->transform().setPosition({x, 0, 0});
        cc->move({0, -0.05f, 0});
        walk({0, 0, 0.05f}, 100);
        if (c.passes) {
            EXPECT_NEAR(at().z, 5, 0.01f);
            EXPECT_NEAR(at().y, 0, 0.01f);
        } else {
            EXPECT_LT(at().z, 2.9f);
        }
        x += 6;
    }
}

TEST_F(CharacterControllerTest, JumpStopsUnderACeiling) {
    box("Ceiling", {0, 2.5f, 0}, {4, 0.2f, 4}); // underside at y = 2.4
    const int flags = cc->move({0, 1, 0});
    EXPECT_TRUE(flags & CharacterController::Above);
    EXPECT_NEAR(at().y, 2.4f - 2 - 2 * cc->skinWidth, 0.01f);
}

TEST_F(CharacterControllerTest, PassesThroughWhatItCarriesAndIsPushedOutOfWhatMovesIntoIt) {
    // A crate held in front of the player (its own child) does not block the walk.
    auto& held = scene.createObject("Held", player);
    held.transform().setLocalPosition({0, 1, 0.9f});
    held.addComponent<BoxCollider>().setSize({0.6f, 0.6f, 0.6f});
    held.addComponent<Rigidbody>().setKinematic(true);
    scene.activate(held);
    walk({0, 0, 0.05f}, 20);
    EXPECT_NEAR(at().z, 1, 0.01f);

    // A crate moved into the capsule pushes it out at the next move.
    box("Pusher", {0, 1, 1.8f}, {1, 2, 1});
    cc->move({0, -0.05f, 0});
    EXPECT_NEAR(at().z, 1.3f - 0.5f - cc->skinWidth, 0.01f);
    EXPECT_NEAR(at().y, 0, 0.01f);
}

TEST_F(CharacterControllerTest, IsASolidColliderToRaysAndBodies) {
    player->setTag("Player");
    auto hit = PhysicsWorld::of(scene).raycast({0, 1, -5}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object, player);
    EXPECT_NEAR(hit->distance, 4.5f, 0.01f);
    // The player's own view starts inside the capsule and looks out of it.
    box("Counter", {0, 1.5f, 3}, {2, 1, 1});
    hit = PhysicsWorld::of(scene).raycast({0, 1.6f, 0}, {0, 0, 1}, 10);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Counter");
    hit = PhysicsWorld::of(scene).sphereCast({0, 1.6f, 0}, 0.2f, {0, -1, 0}, 3);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->object->name(), "Floor");

    auto& ball = scene.createObject("Ball");
    ball.transform().setPosition({0, 4, 0});
    ball.addComponent<SphereCollider>().setRadius(0.25f);
    ball.addComponent<Rigidbody>();
    scene.activate(ball);
    engine.time().fixedDeltaTime = 1.0 / 64;
    for (int i = 0; i < 64; ++i) engine.step(1.0 / 64);
    // It came to rest on the capsule's top (2.08) or rolled off it: not through it.
    const Vec3 b = ball.transform().position();
    EXPECT_TRUE(b.y > 2.2f || std::hypot(b.x, b.z) > 0.6f) << b.x << " " << b.y << " " << b.z;
    EXPECT_EQ(at(), (Vec3{0, 0, 0})) << "a body does not move the character";
}

} // namespace
} // namespace bl
