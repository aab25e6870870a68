// The controls read into the shared input records.
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "player/CameraInputData.h"
#include "player/InputHandler.h"
#include "player/InputNames.h"
#include "player/MovementInputData.h"

namespace bl {
namespace {

// Feeds axis and button values into the engine's input, steps one frame and reads what
// InputHandler wrote into the movement and camera records. Rig puts the handler and both records
// on one object and activates it last, so the handler's start sees them already wired. The
// one-frame flags can be checked only by looking after each single step.
constexpr double kFrame = 1.0 / 60;

struct Rig {
    Engine engine{EngineConfig{}};
    MovementInputData* move = nullptr;
    CameraInputData* look = nullptr;

    // The two flags are set before activation; the first step must find them true for the clearing
    // test to mean anything.
    Rig() {
        Scene& scene = engine.emptyScene();
        auto& o = scene.createObject("Player");
        move = &o.addComponent<MovementInputData>();
        look = &o.addComponent<CameraInputData>();
        auto& handler = o.addComponent<InputHandler>();
        handler.movementInputData = move;
        handler.cameraInputData = look;
        // Left over from an earlier session: the start clears it.
        move->m_isRunning = true;
        look->m_isZooming = true;
        scene.activate(o);
    }
};

TEST(InputHandler, StartClearsBothRecords) {
    Rig r;
    r.engine.step(kFrame);
    EXPECT_FALSE(r.move->m_isRunning);
    EXPECT_FALSE(r.look->m_isZooming);
}

TEST(InputHandler, ViewInputIsTheLookAxesScaledByFrameTime) {
    Rig r;
    r.engine.input().setAxis(InputNames::lookX, 2);
    r.engine.input().setAxis(InputNames::lookY, -1);
    r.engine.step(kFrame);
    // Axis value times frame time times 3: 2 / 60 * 3 = 0.1 for x, and -1 / 60 * 3 = -0.05 for y.
    EXPECT_FLOAT_EQ(r.look->m_inputVector.x, static_cast<float>(2 * kFrame * 3));
    EXPECT_FLOAT_EQ(r.look->m_inputVector.y, static_cast<float>(-1 * kFrame * 3));
    // The raw mouse axes are the hands' business, not the view's.
    r.engine.input().setAxis(InputNames::lookX, 0);
    // With both look axes back at zero, a non-zero view vector could only come from mouseX.
    r.engine.input().setAxis(InputNames::lookY, 0);
    r.engine.input().setAxis(InputNames::mouseX, 5);
    r.engine.step(kFrame);
    EXPECT_EQ(r.look->m_inputVector, Vec2{});
}

TEST(InputHandler, RunStartsPastEightTenthsForwardAndEndsWhenTheStickComesBack) {
    Rig r;
    struct Frame {
        float forward;
        bool clicked, released, running;
    };
    const Frame frames[] = {
        {0.5f, false, false, false}, {0.8f, false, false, false}, // 0.8 itself is not past it
        {0.81f, true, false, true},  {1.0f, false, false, true},  // the click is one frame's event
        {0.9f, false, false, true},  {0.3f, false, true, false},  // back to 0.8 or less releases
        {0.0f, false, false, false}, {1.0f, true, false, true},
    };
    // The rows are consecutive frames on one rig, so each depends on the one before. Going from
    // 0.8 to 0.81 gives a click, 1.0 and 0.9 keep running, 0.3 gives the release, 0.0 gives
    // nothing more, and 1.0 clicks again.
    for (std::size_t i = 0; i < std::size(frames); ++i) {
        r.engine.input().setAxis(InputNames::vertical, frames[i].forward);
        r.engine.step(kFrame);
        EXPECT_FLOAT_EQ(r.move->m_inputVector.y, frames[i].forward) << "frame " << i;
        EXPECT_EQ(r.move->m_runClicked, frames[i].clicked) << "frame " << i;
        EXPECT_EQ(r.move->m_runReleased, frames[i].released) << "frame " << i;
        EXPECT_EQ(r.move->m_isRunning, frames[i].running) << "frame " << i;
    }
}

TEST(InputHandler, JumpAndCrouchAreTheFramesTheirKeysWentDown) {
    Rig r;
    r.engine.input().setAxis(InputNames::horizontal, -0.5f);
    // The button stays down until it is set to false, so jump is still held in the second frame,
    // where it must no longer count as clicked.
    r.engine.input().setButton(InputNames::jump, true);
    r.engine.step(kFrame);
    EXPECT_TRUE(r.move->m_jumpClicked);
    EXPECT_FALSE(r.move->m_crouchClicked);
    EXPECT_FLOAT_EQ(r.move->m_inputVector.x, -0.5f);
    r.engine.input().setButton(InputNames::crouch, true);
    r.engine.step(kFrame);
    EXPECT_FALSE(r.move->m_jumpClicked) << "held is not down again";
    EXPECT_TRUE(r.move->m_crouchClicked);
    EXPECT_FALSE(r.move->m_isCrouching) << "nothing crouches";
}

} // namespace
} // namespace bl
