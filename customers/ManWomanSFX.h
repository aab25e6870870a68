#pragma once
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace bl {

class AudioSource;

// The customers' voices: one of the men's or the women's clips, drawn from the cosmetic stream.
class ManWomanSFX : public Component {
    BL_COMPONENT(ManWomanSFX)
public:
    static inline ManWomanSFX* Instance = nullptr;
    ~ManWomanSFX() override;

    std::vector<AudioClip> maleSfx;
    std::vector<AudioClip> femaleSfx;

    // Plays a random voice on `source` at 0.61: a man's for "man", a woman's for "woman"; any other
    // text plays nothing.
    void CivilSfxTime(AudioSource& source, const std::string& gender);

    void awake() override;
};

} // namespace bl
