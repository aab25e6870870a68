// The view: mouse look with its pitch limits and sensitivity setting, the sideways lean, the idle
// breathing and the hands' lag.
#include <gtest/gtest.h>

#include <cmath>

#include "frontend/GameTipsManager.h"
#include "platform/ui/Slider.h"
#include "player/CameraBreathing.h"
#include "player/PerlinNoiseData.h"
#include "player/Sway.h"
#include "tests/player/PlayerRig.h"

namespace bl::test {
namespace {

// Drives simulated look, strafe and mouse axes through an engine and compares the resulting
// transforms with hand-worked values. The camera tests build a player rig on a floor, hold an axis
// for a time, then release it and wait, because the view eases toward its target and exact numbers
// hold only once it has settled. The breathing and hands tests use one bare object instead. Euler
// angles are read back through signedDegrees, which maps 180 and above to negative values, so a
// lean read as 356 compares as -4.
float signedDegrees(float d) { return d >= 180 ? d - 360 : d; }

TEST(CameraController, MouseLookTurnsTheViewAndTheBodyFollows) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    addFloor(scene);
    PlayerRig p = buildPlayer(scene, {0, 0, 0});
    engine.step(kFrame);

    // Each frame the wanted heading grows by MX x frame time x 3 x sensitivity x frame time.
    engine.input().setAxis(InputNames::lookX, 1);
    stepFor(engine, 1);
    // The frame time enters twice, so the turn per second depends on the frame length. The factor
    // 60 below is the number of frames in the one second just stepped.
    const float perFrame = static_cast<float>(kFrame * 3 * p.view->sensitivity.x * kFrame);
    EXPECT_NEAR(p.view->m_desiredYaw, 60 * perFrame, 1e-3);
    EXPECT_LT(p.view->m_yaw, p.view->m_desiredYaw) << "the view follows smoothly, behind the wanted heading";

    engine.input().setAxis(InputNames::lookX, 0);
    // With the axis at zero the wanted heading stands still, and three seconds let the view and
    // the body catch up with it. Comparing them earlier would measure the smoothing lag.
    stepFor(engine, 3);
    const float yaw = p.view->m_desiredYaw;
    EXPECT_NEAR(p.view->m_yaw, yaw, 0.01f);
    EXPECT_NEAR(signedDegrees(p.cameraRoot->transform().eulerAngles().y), yaw, 0.01f);
    EXPECT_NEAR(signedDegrees(p.body->transform().eulerAngles().y), yaw, 0.1f) << "the body turns to the view";
}

TEST(CameraController, PitchStopsAtItsLimits) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    addFloor(scene);
    // The two limits differ in size, so mixing them up would fail the test. Negative pitch looks
    // up: -70 is the upper limit and 60 the lower one.
    PlayerRig p = buildPlayer(scene, {0, 0, 0}, [](PlayerRig& r) { r.view->lookAngleMinMax = {-70, 60}; });
    engine.step(kFrame);

    // Pushing the look up far past the limit.
    engine.input().setAxis(InputNames::lookY, 5);
    stepFor(engine, 3);
    // The wanted pitch is clamped and must equal the limit exactly, while the shown pitch only
    // approaches it and gets a tolerance.
    EXPECT_FLOAT_EQ(p.view->m_desiredPitch, -70);
    EXPECT_NEAR(p.view->m_pitch, -70, 0.01f);
    EXPECT_NEAR(p.camera->transform().forward().y, std::sin(70 * 3.14159265f / 180), 1e-3) << "looking up";

    // And down: the limit holds at once, with no wind-up to undo from above.
    engine.input().setAxis(InputNames::lookY, -5);
    // One frame is enough to tell. Had the wanted pitch gone on growing past -70 during the three
    // seconds, a single step back would still leave it at the limit.
    engine.step(kFrame);
    EXPECT_GT(p.view->m_desiredPitch, -70);
    stepFor(engine, 3);
    EXPECT_FLOAT_EQ(p.view->m_desiredPitch, 60);
    EXPECT_NEAR(p.camera->transform().forward().y, -std::sin(60 * 3.14159265f / 180), 1e-3) << "looking down";
    EXPECT_NEAR(p.body->transform().forward().y, 0, 1e-4) << "the body never tilts";
}

TEST(CameraController, TheSensitivitySettingScalesTheTurn) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    addFloor(scene);
    auto& settings = scene.createObject("Settings");
    auto& slider = settings.addComponent<Slider>();
    slider.maxValue = 2;
    // The raw slider value is the factor, not its share of the maximum: the turn expected below is
    // 0.5 times the full one, not 0.5 / 2 = 0.25 times.
    slider.setValue(0.5f);
    auto& tips = settings.addComponent<GameTipsManager>();
    tips.mySensivitySlider = &slider;
    scene.activate(settings);
    PlayerRig p = buildPlayer(scene, {0, 0, 0}, [&](PlayerRig& r) { r.view->myGameTips = &tips; });
    engine.step(kFrame);

    engine.input().setAxis(InputNames::lookX, 1);
    stepFor(engine, 1);
    const float fullSetting = static_cast<float>(60 * kFrame * 3 * p.view->sensitivity.x * kFrame);
    EXPECT_NEAR(p.view->m_desiredYaw, 0.5f * fullSetting, 1e-3);
}

TEST(CameraSwaying, TheViewLeansIntoSidewaysMovementAndEasesBack) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    addFloor(scene);
    PlayerRig p = buildPlayer(scene, {0, 0, 0}, [](PlayerRig& r) {
        r.sway->swayAmount = 4;
        r.sway->swaySpeed = 2;
        r.view->lookAngleMinMax = {-80, 80};
    });
    engine.step(kFrame);
    engine.input().setAxis(InputNames::lookY, -1);
    // Half a second of looking down gives the camera a pitch, and the idle second after it lets
    // the smoothing finish, so the value read next no longer drifts.
    stepFor(engine, 0.5);
    engine.input().setAxis(InputNames::lookY, 0);
    stepFor(engine, 1);
    const float pitch = p.view->m_pitch;
    // A pitch near zero would hide a lean that overwrites the other angles, so the test needs a
    // clearly tilted view first.
    ASSERT_GT(pitch, 5);

    // The lean is the camera's local roll. Its sign is opposite to the input: with swayAmount 4,
    // input 1 settles at -4 and input -1 at 4.
    auto roll = [&] { return signedDegrees(p.camera->transform().localEulerAngles().z); };
    engine.input().setAxis(InputNames::horizontal, 1);
    stepFor(engine, 1.5);
    EXPECT_NEAR(roll(), -4, 0.05f) << "moving right leans fully to the right";
    EXPECT_NEAR(signedDegrees(p.camera->transform().localEulerAngles().x), pitch, 0.01f) << "the lean keeps the pitch";

    engine.input().setAxis(InputNames::horizontal, -1);
    // The input flips from 1 to -1 with no pause at zero, and one frame later the change of
    // direction must already be flagged.
    engine.step(kFrame);
    EXPECT_TRUE(p.sway->m_diffrentDirection);
    stepFor(engine, 1.5);
    EXPECT_NEAR(roll(), 4, 0.05f) << "moving left leans the other way";

    engine.input().setAxis(InputNames::horizontal, 0);
    engine.step(kFrame);
    engine.step(kFrame);
    EXPECT_FALSE(p.sway->m_diffrentDirection);
    stepFor(engine, 3);
    EXPECT_NEAR(roll(), 0, 0.01f) << "without sideways input it stands upright again";
}

TEST(CameraBreathing, NoiseMovesOnlyTheFlaggedAxesWithinItsAmplitude) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    auto& o = scene.createObject("Camera");
    o.transform().setLocalPosition({1, 2, 3});
    auto& data = o.addComponent<PerlinNoiseData>();
    data.amplitude = 0.2f;
    data.frequency = 2;
    data.transformTarget = PerlinNoiseData::TransformTarget::Position;
    auto& breathing = o.addComponent<CameraBreathing>();
    breathing.data = &data;
    breathing.y = false;
    scene.activate(o);

    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < 300; ++i) {
        engine.step(kFrame);
        const Vec3 at = o.transform().localPosition();
        EXPECT_EQ(at.y, 2) << "an axis without its flag is left alone";
        // The bound is half the amplitude, 0.2 / 2 = 0.1, because the noise swings to both sides
        // of zero.
        EXPECT_LE(std::abs(at.x), 0.1f);
        EXPECT_LE(std::abs(at.z), 0.1f);
        // The noise replaces the coordinate and is not added to it: x started at 1 but now equals
        // the noise value itself.
        EXPECT_FLOAT_EQ(at.x, breathing.scroller().m_noise.x);
        lo = std::min(lo, at.x);
        hi = std::max(hi, at.x);
    }
    // A noise stuck at zero would pass the bounds above, so the spread between the lowest and
    // highest x must show real movement.
    EXPECT_GT(hi - lo, 0.02f) << "it wanders";

    // Turned to rotation, the same noise drives the Euler angles instead.
    data.transformTarget = PerlinNoiseData::TransformTarget::Rotation;
    // Taken after the last frame in position mode. The switch of target on the live data must take
    // effect in the very next step and leave this position alone.
    const Vec3 before = o.transform().localPosition();
    engine.step(kFrame);
    EXPECT_EQ(o.transform().localPosition(), before);
    const Vec3 e = o.transform().localEulerAngles();
    // A small negative angle may read back just under 360, for instance 359.95 for -0.05, so it is
    // made signed before the comparison.
    EXPECT_NEAR(signedDegrees(e.x), breathing.scroller().m_noise.x, 1e-3);
    EXPECT_NEAR(signedDegrees(e.z), breathing.scroller().m_noise.z, 1e-3);
}

TEST(Sway, HandsLagAgainstTheMouseWithinALimitAndReturn) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    auto& hands = scene.createObject("Hands");
    hands.transform().setLocalPosition({0.2f, -0.3f, 0.5f});
    hands.addComponent<Sway>();
    scene.activate(hands);
    engine.step(kFrame);

    engine.input().setAxis(InputNames::mouseX, 0.5f); // -0.5 x 0.055, within the limit
    engine.input().setAxis(InputNames::mouseY, -10);  // pushed past the limit
    stepFor(engine, 4);
    const Vec3 at = hands.transform().localPosition();
    // The hands move against the mouse, measured from their rest position: 0.2 - 0.0275 = 0.1725.
    EXPECT_NEAR(at.x, 0.2f - 0.5f * 0.055f, 1e-4);
    // Unlimited, the offset would be 10 x 0.055 = 0.55. The limit holds it at 0.09, so y settles
    // at -0.3 + 0.09 = -0.21.
    EXPECT_NEAR(at.y, -0.3f + 0.09f, 1e-4);
    EXPECT_FLOAT_EQ(at.z, 0.5f);

    engine.input().setAxis(InputNames::mouseX, 0);
    engine.input().setAxis(InputNames::mouseY, 0);
    stepFor(engine, 4);
    EXPECT_NEAR(hands.transform().localPosition().x, 0.2f, 1e-4);
    EXPECT_NEAR(hands.transform().localPosition().y, -0.3f, 1e-4);
}

} // namespace
} // namespace bl::test
