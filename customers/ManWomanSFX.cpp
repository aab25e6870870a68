/*
 * Picks a clip list by the gender text and plays one random clip from it on the caller's source.
 */
#include "customers/ManWomanSFX.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/time/Random.h"

namespace bl {

namespace {
constexpr float kVoiceVolume = 0.61f;
}

BL_DEFINE_TYPE(ManWomanSFX)

void ManWomanSFX::describe(TypeBuilder<ManWomanSFX>& t) {
    t.field("maleSfx", &ManWomanSFX::maleSfx);
    t.field("femaleSfx", &ManWomanSFX::femaleSfx);
}

void ManWomanSFX::awake() { Instance = this; }

ManWomanSFX::~ManWomanSFX() {
    if (Instance == this) Instance = nullptr;
}

void ManWomanSFX::CivilSfxTime(AudioSource& source, const std::string& gender) {
    const std::vector<AudioClip>* clips = gender == "man" ? &maleSfx : gender == "woman" ? &femaleSfx : nullptr;
    if (!clips || clips->empty()) return;
    // The upper bound is left out of the draw: three clips give 0, 1 or 2. Using the cosmetic
    // stream keeps voices from shifting the draws on the game's own stream.
    const int pick = engine().cosmeticRandom().range(0, static_cast<int>(clips->size()));
    source.playOneShot((*clips)[static_cast<std::size_t>(pick)], kVoiceVolume);
}

} // namespace bl
