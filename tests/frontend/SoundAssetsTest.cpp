// The shipped sounds: every file is of the game's one kind and small, and every clip the scenes name
// has a file, so that no effect plays silently with a length of 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "frontend/AudioManager.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeInfo.h"
#include "player/PlayerFootstepsSfx.h"
#include "tests/app/ScenarioFixture.h"

namespace bl {
namespace {

// Reads the header of each shipped sound and checks its format and length, then loads the game's
// scenes and checks that the clips named there resolve to a length above 0. The scene tests share
// one game engine per test and look at whichever scene was loaded last, so a scene must be loaded
// before its sources or its sound player are looked up.
const std::filesystem::path kSounds = std::filesystem::path(BL_ASSET_DIR) / "sounds";

TEST(SoundAssets, EveryFileIsAShortMono16BitClipAndAllFitInTwoMegabytes) {
    std::uintmax_t total = 0;
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kSounds)) {
        const auto& file = entry.path();
        ASSERT_EQ(file.extension(), ".wav") << file;
        SCOPED_TRACE(file.filename().string());
        const auto info = AudioClipLibrary::readWav(file);
        EXPECT_EQ(info.encoding, 1);
        EXPECT_EQ(info.channels, 1);
        EXPECT_EQ(info.sampleRate, 22050);
        EXPECT_EQ(info.bitsPerSample, 16);
        EXPECT_GT(info.seconds(), 0.03f);
        // At 22050 samples of two bytes a second, 1.5 s takes about 66 KB, so some 31 clips of
        // full length would fill the two megabytes below.
        EXPECT_LE(info.seconds(), 1.5f);
        total += std::filesystem::file_size(file);
        ++files;
    }
    // An empty folder would otherwise pass without a single check.
    EXPECT_GT(files, 0);
    EXPECT_LT(total, 2u * 1024 * 1024);
}

class SceneClipsTest : public ::testing::Test {
protected:
    // The engine loads the shipped sounds at start: nothing here loads them again.
    std::unique_ptr<Engine> engine = test::gameEngine();

    // The length comes from resolving the clip, not from the clip's own field, and 0 means that no
    // sound was found for the name.
    float lengthOf(const AudioClip& clip) const { return engine->audio().resolve(clip).length; }

    void expectEverySourceClipKnown() {
        for (AudioSource* s : engine->scene()->findComponents<AudioSource>(true)) {
            // A source without a clip has nothing to play and is no mistake.
            if (s->clip.empty()) continue;
            EXPECT_GT(lengthOf(s->clip), 0) << s->gameObject().path() << " plays '" << s->clip.name << "'";
        }
    }
};

TEST_F(SceneClipsTest, TheSoundPlayerNamesEveryEffectAndEachHasAFile) {
    engine->scenes().loadNow(1);
    const AudioManager* player = AudioManager::Instance;
    ASSERT_NE(player, nullptr);
    int clips = 0;
    // Walking the type's field table brings a newly listed effect under these checks without a
    // change to the loop.
    for (const FieldInfo& f : AudioManager::staticType().fields) {
        if (f.kind != FieldKind::String) continue;
        ++clips;
        const Value v = f.get(*player);
        ASSERT_TRUE(v.isString()) << f.name << " has no clip";
        EXPECT_EQ(v.asString(), f.name) << "each effect's clip carries its own name";
        // The clip is built with length 0, so a positive length can come only from the loaded
        // sound.
        EXPECT_GT(lengthOf(AudioClip{v.asString(), 0}), 0) << f.name << " has no sound file";
    }
    // Change this number together with the effects; it also catches a clip field that is missing
    // from the table.
    EXPECT_EQ(clips, 50);
}

TEST_F(SceneClipsTest, EveryLoopAndStepTheScenesPlayHasAFile) {
    engine->scenes().loadNow(1);
    expectEverySourceClipKnown();
    const auto* steps = engine->scene()->findComponent<PlayerFootstepsSfx>(true);
    ASSERT_NE(steps, nullptr);
    for (const auto* list : {&steps->footStepsClip, &steps->woodfootStepsClip}) {
        EXPECT_FALSE(list->empty());
        for (const AudioClip& c : *list) EXPECT_GT(lengthOf(c), 0) << "footstep '" << c.name << "'";
    }
    // This comes last because steps points into the scene loaded before.
    engine->scenes().loadNow(0);
    expectEverySourceClipKnown();
}

} // namespace
} // namespace bl
