#pragma once
#include <string>
#include <string_view>

namespace bl {

// One thing a source asks of the sound device.
struct PlayEvent {
    enum Kind { Play, OneShot, Stop };
    double time = 0;      // unscaled seconds since the engine started
    std::string clip;     // the clip's name (that of the stopped sound for Stop)
    // What the listener hears: source volume x one-shot scale x the mixer's "volume" at the time of
    // the event, 0 for a muted source and for Stop.
    float volume = 1;
    bool loop = false;
    std::string source;   // path of the source's object
    Kind kind = Play;
};

// Where sound goes: the window's device, or a recorder headless.
//   Play     starts the source's own sound, replacing what it played before
//   OneShot  starts an extra sound on the source that nothing replaces or stops
//   Stop     stops the source's own sound
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual void play(const PlayEvent& event) = 0;
    // A mixer parameter changed. Sounds already playing carry the old "volume" in their event's
    // volume; a device that keeps them going rescales them by the new factor over the old one.
    virtual void mixerChanged(std::string_view /*name*/, float /*value*/) {}
};

} // namespace bl
