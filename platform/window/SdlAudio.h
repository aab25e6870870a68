#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace bl {

class Log;
class Scene;

// Plays the audio service's events through the sound device: every sound is a voice mixed into one
// stereo float stream, each source's own sound replaced by its next Play and ended by Stop, one-shots
// left to play out. Clips are the WAV files of a folder, read on first use and converted to the
// device's rate. With no sound device it plays nothing.
class SdlAudio : public AudioBackend {
public:
    enum class Device { Default, None };

    // `Device::None` opens no device (tests drive mix() themselves).
    explicit SdlAudio(std::filesystem::path soundFolder, Device device = Device::Default);
    // Keeps the sound library under SDL (ALSA) from printing its own lines to standard error when it
    // finds no card; why there is no device still reaches the log. Call before the first SdlAudio.
    static void silenceDeviceLibrary();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    void play(const PlayEvent& event) override;
    void mixerChanged(std::string_view name, float value) override;

    // Where problems go: says once that the game plays silently when there is no device, and names a
    // clip whose file is missing or unreadable, once per clip.
    void reportTo(Log& log);
    // A looping source's volume or mute may change while it plays: takes each looping sound's volume
    // from its source in the scene. Called once a frame.
    void follow(Scene& scene);

    bool silent() const { return device_ == 0; }
    int sampleRate() const { return rate_; }
    // Sounds playing now.
    std::size_t voices() const;
    // Adds the next `frames` stereo frames of every voice into `out` (2 floats a frame, zeroed first)
    // and moves the voices on. The device's thread calls this.
    void mix(float* out, int frames);

private:
    struct Voice {
        std::shared_ptr<const std::vector<float>> samples; // stereo, interleaved
        std::size_t at = 0;                                 // next frame
        float volume = 1;                                   // as heard when the mixer is `mixerAtStart`
        float mixerAtStart = 1;
        bool loop = false;
        bool own = false;                                   // the source's own sound, not a one-shot
        std::string source;
    };
    std::shared_ptr<const std::vector<float>> clip(const std::string& name);
    void warn(const std::string& text);

    std::filesystem::path folder_;
    unsigned device_ = 0;
    bool mixing_ = false; // a device, or a caller of mix()
    int rate_ = 48000;
    std::string whyNoDevice_;
    Log* log_ = nullptr;
    bool toldSilent_ = false;
    std::set<std::string> toldMissing_;
    std::map<std::string, std::shared_ptr<const std::vector<float>>> clips_;
    mutable std::mutex mutex_; // voices and mixer, shared with the device's thread
    std::vector<Voice> voices_;
    float mixerVolume_ = 1;
};

} // namespace bl
