// Walking, running, gravity and the view's bob, dip and field of view, on a player built as the game
// builds it, in a small room of real colliders.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/player/PlayerRig.h"

namespace bl::test {
namespace {

// The axes keep their values until they are set again, so one call holds the stick through all the
// steps that follow.
void setStick(Engine& engine, float x, float y) {
    engine.input().setAxis(InputNames::horizontal, x);
    engine.input().setAxis(InputNames::vertical, y);
}

// Leaves out height, so settling on the floor or falling does not count as walking.
float flatDistance(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, 0, a.z - b.z}.length(); }

TEST(FirstPersonController, WalkingForwardMovesThePlayerUntilAWallStopsIt) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    addFloor(scene);
    // The wall's face is 4 units in front of the player.
    addBox(scene, "Wall", {0, 1.5f, 4.1f}, {20, 3, 0.2f});
    PlayerRig p = buildPlayer(scene, {0, 0, 0});
    // The first frame lets the player start up before input arrives.
    engine.step(kFrame);

    setStick(engine, 0, 1);
    stepFor(engine, 1);
    const Vec3 afterOne = p.position();
    // A full push runs at 3 units per second. Asking for half of that leaves room for the movement
    // to build up.
    EXPECT_GT(afterOne.z, 1.5f) << "a second of walking covers ground";
    EXPECT_NEAR(afterOne.x, 0, 1e-3);
    EXPECT_NEAR(afterOne.y, 0, 0.02) << "it walks on the floor";
    EXPECT_TRUE(p.motor->m_isGrounded);

    stepFor(engine, 2);
    const Vec3 atWall = p.position();
    // The wall is 0.2 thick and centred at 4.1, so its face is at z = 4. The capsule's centre can
    // come no nearer than its radius plus the skin kept around it.
    const float closest = 4 - p.controller->radius() - p.controller->skinWidth;
    EXPECT_LE(atWall.z, closest + 0.01f) << "the capsule does not enter the wall";
    EXPECT_GT(atWall.z, closest - 0.1f) << "it walks right up to it";
    EXPECT_TRUE(p.motor->m_hitWall);

    stepFor(engine, 1);
    EXPECT_NEAR(p.position().z, atWall.z, 0.005f) << "pushing on does not get it through";
}

// One row of the speed table. The speed is the target the motor settles on, and runs tells whether
// the running conditions hold together.
struct SpeedCase {
    const char* name;
    float x, y;        // the stick
    float speed;       // the target speed the movement settles on
    bool runs;
};

TEST(FirstPersonController, SpeedFollowsTheDirectionOfTheStick) {
    // Walk 2, run 3; backwards at half the walk, sideways at three quarters; running only while the
    // stick is pushed past 0.8 and the movement stays within about 37 degrees of the facing.
    const SpeedCase cases[] = {
        {"fully forward runs", 0, 1, 3, true},
        {"half forward walks", 0, 0.5f, 2, false},
        {"straight back", 0, -1, 1, false},
        {"straight right", 1, 0, 1.5f, false},
        {"straight left", -1, 0, 1.5f, false},
        {"forward past 0.8 but 38 degrees aside", 0.7f, 0.9f, 2, false},
        {"forward past 0.8 and 20 degrees aside", 0.33f, 0.9f, 3, true},
    };
    for (const auto& c : cases) {
        // Each row gets its own engine and player, so no speed or smoothing carries over from the
        // row before.
        Engine engine{EngineConfig{}};
        Scene& scene = engine.emptyScene();
        addFloor(scene);
        PlayerRig p = buildPlayer(scene, {0, 0, 0});
        engine.step(kFrame);
        setStick(engine, c.x, c.y);
        // Gives the smoothed movement time to reach its target; the distance is measured only
        // after that.
        stepFor(engine, 1.5);
        // The target depends on direction and running, not on how far the stick is pushed: half
        // forward still gives the full walking speed of 2.
        EXPECT_FLOAT_EQ(p.motor->m_currentSpeed, c.speed) << c.name;
        EXPECT_EQ(p.motor->m_isGrounded && p.move->m_isRunning && p.motor->CanRun(), c.runs) << c.name;

        const Vec3 before = p.position();
        stepFor(engine, 0.5);
        // At a target of 3 the body should cover 1.5 units in this half second. The tolerance
        // below is five percent, here 0.15 units per second.
        const float measured = flatDistance(p.position(), before) / 0.5f;
        EXPECT_NEAR(measured, c.speed, 0.05f * c.speed) << c.name << ": the body moves at that speed";
        // It moves the way the stick points, relative to the facing (+z).
        const Vec3 along = (p.position() - before).normalized();
        const Vec3 expected = Vec3{c.x, 0, c.y}.normalized();
        // A cosine above 0.999 allows about 2.5 degrees between the path and the stick.
        EXPECT_GT(Vec3::dot(along, expected), 0.999f) << c.name;
    }
}

TEST(FirstPersonController, LettingGoOfAFullPushEndsTheRun) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    addFloor(scene);
    PlayerRig p = buildPlayer(scene, {0, 0, 0});
    engine.step(kFrame);
    setStick(engine, 0, 1);
    stepFor(engine, 1);
    ASSERT_EQ(p.motor->m_currentSpeed, 3.0f);
    // 0.6 is below the 0.8 needed for running but still a walk. A single frame follows, so the
    // target speed has to drop at once, without easing.
    setStick(engine, 0, 0.6f);
    engine.step(kFrame);
    EXPECT_FALSE(p.move->m_isRunning);
    EXPECT_EQ(p.motor->m_currentSpeed, 2.0f);
}

TEST(FirstPersonController, FrozenPlayerNeitherMovesNorTurnsAndResumesWithItsView) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    addFloor(scene);
    PlayerRig p = buildPlayer(scene, {0, 0, 0});
    engine.step(kFrame);

    engine.input().setAxis(InputNames::lookX, 1);
    stepFor(engine, 0.5);
    engine.input().setAxis(InputNames::lookX, 0);
    // The view follows the wanted yaw with a delay. Waiting until it has caught up means that any
    // turn seen later comes from the freeze or the defrost.
    stepFor(engine, 2);
    const float yaw = p.view->m_yaw;
    const float desiredYaw = p.view->m_desiredYaw;
    ASSERT_GT(yaw, 30) << "the view turned before freezing";
    const Vec3 at = p.position();

    p.freeze->Freeze();
    EXPECT_TRUE(p.freeze->freezed);
    setStick(engine, 0, 1);
    // The look axes are held for the whole freeze, so input gathered in secret would appear in
    // m_desiredYaw or swing the view afterwards.
    engine.input().setAxis(InputNames::lookX, 1);
    engine.input().setAxis(InputNames::lookY, 1);
    stepFor(engine, 1);
    // Compared exactly: a frozen player may not even drift.
    EXPECT_EQ(p.position(), at) << "a frozen player does not move";
    EXPECT_EQ(p.view->m_yaw, yaw) << "nor turn";
    EXPECT_EQ(p.view->m_desiredYaw, desiredYaw) << "and the look input is not stored up";

    // The look input ends before the defrost while the stick stays forward, so afterwards the
    // player should walk but not turn.
    engine.input().setAxis(InputNames::lookX, 0);
    engine.input().setAxis(InputNames::lookY, 0);
    p.freeze->Defrost();
    EXPECT_FALSE(p.freeze->freezed);
    stepFor(engine, 1);
    EXPECT_NEAR(p.view->m_yaw, yaw, 1e-3) << "the view resumes where it was";
    EXPECT_GT(flatDistance(p.position(), at), 1) << "and the player walks again";
    // It walks the way the view faces.
    const Vec3 dir = (p.position() - at).normalized();
    // Yaw 0 faces +z and yaw 90 faces +x, so the heading is (sin, 0, cos) of the yaw in radians.
    const float rad = yaw * 3.14159265f / 180;
    EXPECT_GT(Vec3::dot(dir, {std::sin(rad), 0, std::cos(rad)}), 0.99f);
}

// A bob that rises and falls twice a second by 0.1 at most.
void bobbing(PlayerRig& r) {
    // The curve ends at the value it starts with, so the loop repeats without a jump, and it
    // reaches 1 and -1 so that the amplitude alone sets the height.
    r.bob->xCurve = AnimationCurve({{0, 0}, {0.25f, 1}, {0.5f, 0}, {0.75f, -1}, {1, 0}}, AnimationCurve::Wrap::Loop);
    r.bob->yCurve = r.bob->xCurve;
    r.bob->xAmplitude = 0.05f;
    r.bob->yAmplitude = 0.1f;
    r.bob->xFrequency = 1;
    r.bob->yFrequency = 2;
    r.motor->smoothHeadBobSpeed = 30;
}

// Collects the lowest and highest value seen. The bounds start crossed over, so the first value
// sets both; before that the span is negative.
struct Range {
    float lo = 1e9f, hi = -1e9f;
    void add(float v) { lo = std::min(lo, v); hi = std::max(hi, v); }
    float span() const { return hi - lo; }
};

// Advances the engine itself and samples the camera root after each frame, so the caller's time
// moves on by this much. The height is local to the player and leaves out movement of the body.
Range viewHeightOver(Engine& engine, const PlayerRig& p, double seconds) {
    Range r;
    for (int i = 0; i < static_cast<int>(seconds / kFrame); ++i) {
        engine.step(kFrame);
        r.add(p.cameraRoot->transform().localPosition().y);
    }
    return r;
}

TEST(FirstPersonController, HeadBobsOnlyWhileWalkingFreely) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    addFloor(scene);
    addBox(scene, "Wall", {0, 1.5f, 3.1f}, {20, 3, 0.2f});
    PlayerRig p = buildPlayer(scene, {0, 0, 0}, bobbing);
    engine.step(kFrame);

    Range still = viewHeightOver(engine, p, 1);
    EXPECT_NEAR(still.lo, 1.6f, 1e-4) << "standing still, the view rests";
    EXPECT_NEAR(still.hi, 1.6f, 1e-4);

    // Half a push walks at 2 units per second. The wall's face is 3 units ahead, so this second of
    // sampling ends before the player touches it.
    setStick(engine, 0, 0.5f);
    Range walking = viewHeightOver(engine, p, 1);
    // The bob goes 0.1 above and below rest, a full span of 0.2. Half of that is enough to show it
    // without demanding that smoothing reaches the peaks.
    EXPECT_GT(walking.span(), 0.1f) << "walking, it bobs";
    EXPECT_FALSE(p.motor->headBob().m_resetted);

    // On at the wall: pushed against it the bob stops and the view settles at rest.
    stepFor(engine, 2);
    ASSERT_TRUE(p.motor->m_hitWall);
    Range atWall = viewHeightOver(engine, p, 0.5);
    EXPECT_NEAR(atWall.lo, 1.6f, 1e-3);
    EXPECT_NEAR(atWall.hi, 1.6f, 1e-3);
    EXPECT_TRUE(p.motor->headBob().m_resetted);
    // The scroll is back at the curve's beginning, so the next walk starts its bob from rest and
    // not from the middle of a swing.
    EXPECT_EQ(p.motor->headBob().m_xScroll, 0);
}

TEST(FirstPersonController, RunningWidensTheViewAndAWallNarrowsItAgain) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    addFloor(scene);
    // The wall's face is at z = 6. One second at 3 units per second stays clear of it, and the two
    // seconds that follow are enough to arrive.
    addBox(scene, "Wall", {0, 1.5f, 6.1f}, {20, 3, 0.2f});
    PlayerRig p = buildPlayer(scene, {0, 0, 0}, [](PlayerRig& r) {
        r.zoom->runFOV = 75;
        // Both transitions are shorter than the stretches stepped below, so the field of view has
        // reached its end value when it is checked.
        r.zoom->runTransitionDuration = 0.5f;
        r.zoom->runReturnTransitionDuration = 0.25f;
    });
    engine.step(kFrame);

    setStick(engine, 0, 1);
    stepFor(engine, 1);
    // The flag stays set for as long as the view is widened, not just during the change.
    EXPECT_TRUE(p.motor->m_duringRunAnimation);
    EXPECT_NEAR(p.camera->fieldOfView, 75, 1e-3) << "running widens the view";

    stepFor(engine, 2);
    ASSERT_TRUE(p.motor->m_hitWall);
    EXPECT_FALSE(p.motor->m_duringRunAnimation);
    EXPECT_NEAR(p.camera->fieldOfView, 60, 1e-3) << "at the wall it returns to the start-up view";
}

// One fall: the height it starts from and how far the view should sink on landing. The longer fall
// expects the deeper dip.
struct LandingCase {
    const char* name;
    float dropFrom; // feet above the floor
    float dip;
};

TEST(FirstPersonController, LandingDipsTheViewByTheFallsLength) {
    const LandingCase cases[] = {
        {"a long fall", 5, 0.6f},
        {"a short hop", 0.6f, 0.1f},
    };
    for (const auto& c : cases) {
        Engine engine{EngineConfig{}};
        Scene& scene = engine.emptyScene();
        addFloor(scene);
        PlayerRig p = buildPlayer(scene, {0, c.dropFrom, 0}, [](PlayerRig& r) {
            // The curve goes down to -1 and back to 0, so the deepest point of the view shows the
            // landing amount itself.
            r.motor->landCurve = AnimationCurve({{0, 0}, {0.5f, -1}, {1, 0}});
        });
        engine.step(kFrame);
        Range height;
        bool landed = false;
        for (int i = 0; i < 240; ++i) {
            const bool wasGrounded = p.motor->m_isGrounded;
            engine.step(kFrame);
            // Landing is the change from airborne to grounded. Heights are collected from that
            // frame on, which keeps the fall itself out of the range.
            if (!wasGrounded && p.motor->m_isGrounded) landed = true;
            if (landed) height.add(p.cameraRoot->transform().localPosition().y);
        }
        ASSERT_TRUE(landed) << c.name;
        EXPECT_NEAR(p.position().y, 0, 0.02f) << c.name << ": it stands on the floor again";
        // 1.6 is the view's resting height, so the lowest sample below it gives the depth of the
        // dip.
        EXPECT_NEAR(1.6f - height.lo, c.dip, 0.01f) << c.name;
        EXPECT_NEAR(height.hi, 1.6f, 0.01f) << c.name << ": the dip only goes down";
    }
}

TEST(FirstPersonController, AJumpLeavesTheFloorAndComesBack) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    addFloor(scene);
    PlayerRig p = buildPlayer(scene, {0, 0, 0});
    // The player settles on the floor first, so the jump starts from a standing position.
    stepFor(engine, 0.5);
    engine.input().pressOnce(InputNames::jump);
    Range feet;
    for (int i = 0; i < 60; ++i) {
        engine.step(kFrame);
        feet.add(p.position().y);
    }
    // Up at 5 units per second against two and a half times the world's gravity: about half a unit.
    EXPECT_NEAR(feet.hi, 5.0f * 5.0f / (2 * 9.81f * 2.5f), 0.08f);
    EXPECT_NEAR(p.position().y, 0, 0.02f);
    EXPECT_TRUE(p.motor->m_isGrounded);
}

TEST(FirstPersonController, AScriptedTurnOfTheBodyBecomesTheView) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    addFloor(scene);
    PlayerRig p = buildPlayer(scene, {0, 0, 0});
    engine.step(kFrame);

    // Level, as placing the player facing something does.
    p.body->transform().setRotation(Quat::euler(0, 90, 0));
    // A full second passes, so a view that pulled the body back to its old heading would be
    // noticed.
    stepFor(engine, 1);
    EXPECT_NEAR(p.view->m_yaw, 90, 1e-3);
    EXPECT_NEAR(p.body->transform().forward().x, 1, 1e-4) << "the body keeps the heading it was given";

    // Tilted: the tilt becomes the view's pitch and the body stands level.
    p.body->transform().setRotation(Quat::lookRotation({0, -1, -1}));
    engine.step(kFrame);
    // The direction (0, -1, -1) points backwards and down. The half turn is read as -180, not 180,
    // and a positive pitch means looking down.
    EXPECT_NEAR(p.view->m_yaw, -180, 1e-3);
    EXPECT_NEAR(p.view->m_pitch, 45, 1e-3);
    stepFor(engine, 1);
    // The tilt has moved from the body to the camera: the body's forward is level, while the
    // camera still looks along the full direction.
    EXPECT_NEAR(p.body->transform().forward().y, 0, 1e-5);
    EXPECT_NEAR(p.body->transform().forward().z, -1, 1e-4);
    const Vec3 look = p.camera->transform().forward();
    // Normalising (0, -1, -1) gives -√½, about -0.707, on both axes.
    EXPECT_NEAR(look.y, -std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(look.z, -std::sqrt(0.5f), 1e-4);
}

TEST(FirstPersonController, AStillPlayerNoticesItsFloorDroppingAwayAndWalksOffAtOnce) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    auto& floor = addFloor(scene);
    PlayerRig p = buildPlayer(scene, {0, 0, 0});
    stepFor(engine, 2);
    const Vec3 rest = p.position();
    EXPECT_NEAR(rest.y, 0, 0.02);
    stepFor(engine, 2);
    // Exact equality: two seconds of standing may not creep by even a rounding step.
    EXPECT_EQ(p.position(), rest) << "standing still stays put";
    EXPECT_TRUE(p.motor->m_isGrounded);

    // The floor sinks a unit (a lift going down): the player falls after it and lands.
    floor.transform().setPosition(floor.transform().position() + Vec3{0, -1, 0});
    stepFor(engine, 0.5);
    // Checked soon after the floor moves, because a still player has to notice without any input
    // that nothing holds it any more.
    EXPECT_LT(p.position().y, rest.y - 0.2f);
    stepFor(engine, 1.5);
    // The floor's surface went from 0 to -1, so the feet end there.
    EXPECT_NEAR(p.position().y, -1, 0.02);
    EXPECT_TRUE(p.motor->m_isGrounded);

    // Pushing the stick after standing still moves it in the same time as from a fresh start.
    stepFor(engine, 2);
    const Vec3 before = p.position();
    setStick(engine, 0, 1);
    stepFor(engine, 0.5);
    // A motor that was slow to wake after standing still would cover less than this in half a
    // second; the full running speed would allow 1.5.
    EXPECT_GT(flatDistance(p.position(), before), 0.4f);
}

} // namespace
} // namespace bl::test
