// Footsteps: the pace of walking and running, the sound of the surface underfoot, the hands' running
// pose, and silence while frozen.
#include <gtest/gtest.h>

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "player/ItemMove.h"
#include "tests/player/PlayerRig.h"

namespace bl::test {
namespace {

// Walks a player across two surfaces with simulated input and judges the footsteps by the one-shot
// sounds that the audio recorder kept. World builds the ground, the player and the footstep
// component with short, known pauses, then steps the engine once so that everything has started.
// Each test sets the forward axis, steps the engine for some seconds and reads the recorded clips,
// volumes and times through steps(). The two clip lists share no name, so a clip tells which
// surface was chosen.
const std::vector<AudioClip> kOutdoor{{"step1", 0}, {"step2", 0}};
const std::vector<AudioClip> kWood{{"step3", 0}, {"step4", 0}};

// One complete setup per test, so recorded sounds and animator flags do not carry over. The raw
// pointers refer to objects living in the engine's scene.
struct World {
    Engine engine{EngineConfig{}};
    Scene* scene = nullptr;
    PlayerRig p;
    Animator* hands = nullptr;
    ItemMove* itemMove = nullptr;

    // A wooden floor up to z = 7, outdoor ground beyond it; the player at the origin facing +z.
    explicit World(float runSpeed = 3) {
        scene = &engine.emptyScene();
        // Centred on z = 0 with a length of 14, the floor covers -7 to 7; the street, centred on
        // 17 and 20 long, covers 7 to 27. They meet without a gap, and both tops lie at height 0.
        addBox(*scene, "Floor", {0, -0.1f, 0}, {10, 0.2f, 14}, "floor");
        addBox(*scene, "Street", {0, -0.1f, 17}, {10, 0.2f, 20}, "asphalt");
        auto& managers = scene->createObject("Managers");
        itemMove = &managers.addComponent<ItemMove>();
        scene->activate(managers);
        // The callback must work through r, because p is assigned only when buildPlayer returns.
        p = buildPlayer(*scene, {0, 0, 0}, [&](PlayerRig& r) {
            r.motor->runSpeed = runSpeed;
            auto& feet = scene->createObject("Feet", r.body);
            feet.transform().setLocalPosition({0, 0.5f, 0});
            auto& handsObject = scene->createObject("Hands", r.cameraObject);
            hands = &handsObject.addComponent<Animator>();
            auto& source = r.body->addComponent<AudioSource>();
            r.steps = &r.body->addComponent<PlayerFootstepsSfx>();
            r.steps->footStepsClip = kOutdoor;
            r.steps->woodfootStepsClip = kWood;
            r.steps->mySource = &source;
            r.steps->playerMotor = r.motor;
            r.steps->handAnim = hands;
            r.steps->itemMove = itemMove;
            r.steps->footRayPos = &feet;
            r.steps->rayLayer = kWorldMask;
            // The running pause is half the walking one, so the gap between two steps shows which
            // pace was used.
            r.steps->walkDelay = 0.5f;
            r.steps->runDelay = 0.25f;
        });
        engine.step(kFrame);
    }

    // Copies the one-shot events recorded so far, from the beginning. Callers compare counts
    // between calls to see whether new steps were made.
    std::vector<PlayEvent> steps() {
        std::vector<PlayEvent> out;
        for (const auto& e : engine.audio().recorder()->events())
            if (e.kind == PlayEvent::OneShot) out.push_back(e);
        return out;
    }
};

// A surface has two clips and the tests do not fix which is played, so either is accepted.
bool isOneOf(const std::string& clip, const std::vector<AudioClip>& list) {
    for (const auto& c : list)
        if (c.name == clip) return true;
    return false;
}

TEST(PlayerFootstepsSfx, WalkingStepsOnAWoodenFloorAtTheWalkingPace) {
    World w;
    w.engine.input().setAxis(InputNames::vertical, 0.5f);
    stepFor(w.engine, 3);
    const auto steps = w.steps();
    // A step each half second; the next starts on the frame after the pause ends.
    ASSERT_EQ(steps.size(), 6u);
    // Wood is expected at volume 0.7, while the outdoor test expects 1. The small 1e-9 margins
    // only absorb rounding in the times.
    for (std::size_t i = 0; i < steps.size(); ++i) {
        EXPECT_TRUE(isOneOf(steps[i].clip, kWood)) << steps[i].clip;
        EXPECT_FLOAT_EQ(steps[i].volume, 0.7f);
        if (i > 0) {
            // The pause ends within the frame after half a second, the next step the frame after.
            EXPECT_GE(steps[i].time - steps[i - 1].time, 0.5 - 1e-9);
            EXPECT_LE(steps[i].time - steps[i - 1].time, 0.5 + 2 * kFrame + 1e-9);
        }
    }
    // The floor is tagged "floor" but its foot type is "wood"; on the street the type equals the
    // tag, "asphalt".
    EXPECT_EQ(w.p.steps->footType, "wood");
    EXPECT_FALSE(w.hands->getBool("run"));

    w.engine.input().setAxis(InputNames::vertical, 0);
    // The first second lets the player come to rest, and only the second one is compared.
    stepFor(w.engine, 1);
    const std::size_t stopped = w.steps().size();
    stepFor(w.engine, 1);
    EXPECT_EQ(w.steps().size(), stopped) << "standing still makes no steps";
}

TEST(PlayerFootstepsSfx, LeavingTheWoodenFloorSwitchesToOutdoorSteps) {
    World w;
    w.engine.input().setAxis(InputNames::vertical, 0.5f);
    stepFor(w.engine, 5);
    // More than 8 means at least one unit past the floor's edge at z = 7, so the latest steps
    // belong to the street.
    ASSERT_GT(w.p.position().z, 8) << "the player is out on the street";
    const auto steps = w.steps();
    ASSERT_FALSE(steps.empty());
    EXPECT_TRUE(isOneOf(steps.front().clip, kWood));
    EXPECT_TRUE(isOneOf(steps.back().clip, kOutdoor)) << "the last steps are outdoors";
    EXPECT_FLOAT_EQ(steps.back().volume, 1.0f);
    EXPECT_EQ(w.p.steps->footType, "asphalt");
}

TEST(PlayerFootstepsSfx, RunningAtSixStepsAtTheRunningPaceAndShowsTheRunningHands) {
    World w(6);
    w.engine.input().setAxis(InputNames::vertical, 1);
    stepFor(w.engine, 1.1);
    ASSERT_EQ(w.p.motor->m_currentSpeed, 6.0f);
    const auto steps = w.steps();
    ASSERT_GE(steps.size(), 4u);
    // Only the last gap is measured, because earlier ones may fall in the time before full running
    // speed was reached.
    EXPECT_GE(steps.back().time - steps[steps.size() - 2].time, 0.25 - 1e-9);
    EXPECT_LE(steps.back().time - steps[steps.size() - 2].time, 0.25 + 2 * kFrame + 1e-9);
    EXPECT_TRUE(w.hands->getBool("run"));

    // With something in the hands the running pose stays off.
    w.hands->setBool("run", false);
    w.itemMove->itemMoved = true;
    stepFor(w.engine, 1);
    EXPECT_FALSE(w.hands->getBool("run"));
}

TEST(PlayerFootstepsSfx, AFrozenPlayerMakesNoSteps) {
    World w;
    w.p.freeze->Freeze();
    w.engine.input().setAxis(InputNames::vertical, 0.5f);
    stepFor(w.engine, 2);
    EXPECT_TRUE(w.steps().empty());
}

} // namespace
} // namespace bl::test
