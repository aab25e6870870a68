// The sound player: delayed effects, and which instance holds the role.
#include <gtest/gtest.h>

#include <vector>

#include "frontend/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

// Drives the sound player through its engine and reads what was played from the recording audio
// backend, which notes clip, volume, kind and time. A sound with a delay waits in scaled game time
// and is played by a later engine step, while one without is played inside the call. The role of
// current player is a static pointer, so the last test follows it across the end of a scene.
constexpr double kFrame = 1.0 / 60;

AudioManager& addPlayer(Scene& scene, const char* name) {
    auto& o = scene.createObject(name);
    auto& source = o.addComponent<AudioSource>();
    auto& player = o.addComponent<AudioManager>();
    // The source is set before the object is activated, so the player has it from its first frame.
    player.mySource = &source;
    scene.activate(o);
    return player;
}

TEST(AudioManager, DelayedSoundsPlayOnTimeEvenWhenRequestedTogether) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    AudioManager& player = addPlayer(scene, "Sounds");
    engine.step(kFrame);
    const double at = engine.time().unscaledTime;
    player.PlaySound(AudioClip{"sign", 0}, 0.5f, 0.2f);
    player.PlaySound(AudioClip{"cough", 0}, 1.0f, 0.2f);
    player.PlaySound(AudioClip{"eat", 0}, 0.25f, 0.0f);

    // The reference stays on the recorder's own list, so the sounds played by later steps appear
    // in it without asking again.
    const auto& events = engine.audio().recorder()->events();
    ASSERT_EQ(events.size(), 1u) << "no delay: at once";
    EXPECT_EQ(events[0].clip, "eat");
    EXPECT_FLOAT_EQ(events[0].volume, 0.25f);

    // 30 frames are 0.5 s, well past the 0.2 s delay of both waiting sounds.
    for (int i = 0; i < 30; ++i) engine.step(kFrame);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].clip, "sign");
    EXPECT_FLOAT_EQ(events[1].volume, 0.5f);
    EXPECT_EQ(events[2].clip, "cough");
    EXPECT_FLOAT_EQ(events[2].volume, 1.0f);
    for (std::size_t i = 1; i < 3; ++i) {
        EXPECT_EQ(events[i].kind, PlayEvent::OneShot) << "effects overlap, none cuts another";
        // A delay can only end on a frame, so a sound may be up to one frame late but never early;
        // 1e-9 absorbs rounding.
        EXPECT_GE(events[i].time - at, 0.2 - 1e-9);
        EXPECT_LE(events[i].time - at, 0.2 + kFrame + 1e-9);
    }
}

TEST(AudioManager, PausedTimeHoldsADelayedSound) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    AudioManager& player = addPlayer(scene, "Sounds");
    player.PlaySound(AudioClip{"sign", 0}, 0.5f, 0.2f);
    // With a time scale of 0 a full second of frames adds nothing to the delay; afterwards 15
    // frames, 0.25 s, are enough for the 0.2 s.
    engine.time().timeScale = 0;
    for (int i = 0; i < 60; ++i) engine.step(kFrame);
    EXPECT_TRUE(engine.audio().recorder()->events().empty());
    engine.time().timeScale = 1;
    for (int i = 0; i < 15; ++i) engine.step(kFrame);
    EXPECT_EQ(engine.audio().recorder()->events().size(), 1u);
}

TEST(AudioManager, TheFirstPlayerKeepsTheRoleUntilItsSceneEnds) {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    AudioManager& first = addPlayer(scene, "First");
    addPlayer(scene, "Second");
    EXPECT_EQ(AudioManager::Instance, &first);

    engine.emptyScene(); // the old scene and its players are gone
    EXPECT_EQ(AudioManager::Instance, nullptr) << "no pointer outlives its scene";
    // The earlier scene reference and `first` are dead by now, so the new scene is fetched from
    // the engine.
    AudioManager& next = addPlayer(*engine.scene(), "Next");
    EXPECT_EQ(AudioManager::Instance, &next);
}

} // namespace
} // namespace bl
