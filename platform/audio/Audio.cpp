/*
 * Gives sources one way out to the sound device: each event passes through emit, which stamps and
 * scales it before the backend sees it. Mixer changes reach the same backend through a listener.
 */
#include "platform/audio/Audio.h"

#include <algorithm>

#include "platform/scene/Log.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/time/Time.h"

namespace bl {

Audio::Audio(std::unique_ptr<AudioBackend> backend, const Time& time, Log& log)
    : time_(time), log_(log), backend_(std::move(backend)) {
    if (!backend_) {
        auto rec = std::make_unique<RecordingAudioBackend>();
        recorder_ = rec.get();
        backend_ = std::move(rec);
    } else {
        recorder_ = dynamic_cast<RecordingAudioBackend*>(backend_.get());
    }
    // Set after both branches, so that backend_ is never null when the listener runs.
    mixer_.onChange([this](std::string_view name, float value) { backend_->mixerChanged(name, value); });
}

void Audio::defineClip(AudioClip clip) {
    // Copied first, as the clip itself is moved from in the next statement.
    std::string name = clip.name;
    clips_[std::move(name)] = std::move(clip);
}

AudioClip Audio::resolve(const AudioClip& clip) const {
    auto it = clips_.find(clip.name);
    return it == clips_.end() ? clip : it->second;
}

void Audio::emit(PlayEvent event) {
    event.time = time_.unscaledTime;
    if (event.kind == PlayEvent::Stop)
        event.volume = 0;
    else
        event.volume = std::max(0.0f, event.volume * mixer_.value("volume", 1.0f));
    backend_->play(event);
}

} // namespace bl
