#pragma once
#include <string>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace bl {

// Plays clips from an object. A disabled or inactive source plays nothing; disabling it, or
// deactivating its object, stops its own sound (a Stop event when one was still playing). Volume
// and mute are read when a sound starts: a muted source plays at volume 0.
class AudioSource : public Component {
    BL_COMPONENT(AudioSource)
public:
    AudioClip clip;
    float volume = 1;      // 0..1
    bool loop = false;
    bool playOnAwake = false; // plays `clip` each time the source becomes enabled
    bool mute = false;

    // Starts `clip` as the source's own sound, replacing what it played.
    void play();
    // Stops the source's own sound; one-shots play out.
    void stop();
    // An extra sound that does not replace the source's own, at volume x volumeScale.
    void playOneShot(const AudioClip& oneShot, float volumeScale = 1);
    // True from play() while the unscaled time since then is below the clip's length, or while it
    // loops. A clip of length 0 (one not in the audio service's table) plays for the frame it was
    // started in only.
    bool isPlaying() const;

    void onEnable() override;
    void onDisable() override;

private:
    PlayEvent event(PlayEvent::Kind kind, const AudioClip& what, float scale) const;

    bool playing_ = false;
    bool playingLoop_ = false;
    AudioClip playingClip_;
    double startTime_ = 0;
    unsigned long long startFrame_ = 0;
};

} // namespace bl
