/*
 * Turns a component's settings into events for the audio service and works out from the clock, not
 * from the device, whether its sound still runs. play takes a snapshot of clip, loop flag and
 * start; isPlaying and stop rely on that snapshot, so later edits to the fields leave the running
 * sound alone. Enabling and disabling the component drive play and stop.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/Audio.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(AudioSource)

void AudioSource::describe(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip);
    t.field("volume", &AudioSource::volume);
    t.field("loop", &AudioSource::loop);
    t.field("playOnAwake", &AudioSource::playOnAwake);
    t.field("mute", &AudioSource::mute);
    t.operation("play", &AudioSource::play);
    t.operation("stop", &AudioSource::stop);
    t.operation("playOneShot", &AudioSource::playOneShot);
}

PlayEvent AudioSource::event(PlayEvent::Kind kind, const AudioClip& what, float scale) const {
    PlayEvent e;
    e.kind = kind;
    e.clip = what.name;
    // Only the source volume is clamped: 0.5 with a one-shot scale of 3 gives 1.5.
    e.volume = mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f) * scale;
    e.source = gameObject().path();
    return e;
}

void AudioSource::play() {
    if (!isActiveAndEnabled() || clip.empty()) return;
    Audio& audio = engine().audio();
    playingClip_ = audio.resolve(clip);
    playingLoop_ = loop;
    playing_ = true;
    startTime_ = audio.time().unscaledTime;
    startFrame_ = audio.time().frameCount;
    PlayEvent e = event(PlayEvent::Play, playingClip_, 1.0f);
    e.loop = loop;
    audio.emit(std::move(e));
}

void AudioSource::stop() {
    // Asked before playing_ is cleared, since isPlaying would then return false and no Stop would
    // be sent.
    bool wasPlaying = isPlaying();
    playing_ = false;
    if (wasPlaying) engine().audio().emit(event(PlayEvent::Stop, playingClip_, 0.0f));
}

void AudioSource::playOneShot(const AudioClip& oneShot, float volumeScale) {
    if (!isActiveAndEnabled() || oneShot.empty()) return;
    Audio& audio = engine().audio();
    audio.emit(event(PlayEvent::OneShot, audio.resolve(oneShot), volumeScale));
}

bool AudioSource::isPlaying() const {
    if (!playing_) return false;
    if (playingLoop_) return true;
    const Time& time = engine().audio().time();
    // With no length to measure, the frame number decides.
    if (playingClip_.length <= 0) return time.frameCount == startFrame_;
    return time.unscaledTime - startTime_ < playingClip_.length;
}

void AudioSource::onEnable() {
    if (playOnAwake) play();
}

void AudioSource::onDisable() { stop(); }

} // namespace bl
