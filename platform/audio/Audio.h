#pragma once
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"

namespace bl {

struct Time;
class Log;
class RecordingAudioBackend;

// The sound service: the mixer, the table of known clips and the backend that sources play through.
class Audio {
public:
    // A null backend gets the recording one.
    Audio(std::unique_ptr<AudioBackend> backend, const Time& time, Log& log);
    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

    AudioMixer& mixer() { return mixer_; }
    AudioBackend& backend() { return *backend_; }
    // The backend when it is the recording one, else null.
    RecordingAudioBackend* recorder() { return recorder_; }
    const Time& time() const { return time_; }
    Log& log() { return log_; }

    // Clips whose sound files are known, with their lengths. A clip played by a name not in the table
    // plays with the length it carries (0 for one read from a scene file).
    void defineClip(AudioClip clip);
    AudioClip resolve(const AudioClip& clip) const;

    // Sends an event to the backend, stamped with the unscaled time and with its volume scaled by the
    // mixer's "volume" (never below 0).
    void emit(PlayEvent event);

private:
    const Time& time_;
    Log& log_;
    AudioMixer mixer_;
    std::unique_ptr<AudioBackend> backend_;
    RecordingAudioBackend* recorder_ = nullptr;
    std::map<std::string, AudioClip, std::less<>> clips_;
};

} // namespace bl
