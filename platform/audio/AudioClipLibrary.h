#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace bl {

class Audio;

// Makes the clips in a folder of WAV files known to the audio service, so that a clip named in a scene
// carries its real length (which AudioSource::isPlaying relies on). Only the headers are read: the
// samples stay on disk until a device plays them.
class AudioClipLibrary {
public:
    // What a WAV file's header says about its samples.
    struct WavInfo {
        int encoding = 0;      // 1 integer PCM, 3 float (an extensible header reports its sub-format)
        int channels = 0;
        int sampleRate = 0;    // frames per second
        int bitsPerSample = 0;
        std::uint32_t dataBytes = 0;

        int frameBytes() const { return channels * bitsPerSample / 8; }
        std::uint32_t frames() const { return frameBytes() > 0 ? dataBytes / static_cast<std::uint32_t>(frameBytes()) : 0; }
        float seconds() const { return sampleRate > 0 ? static_cast<float>(frames()) / static_cast<float>(sampleRate) : 0; }
    };

    // Reads the header of a RIFF/WAVE file up to its sample data and checks that the data is all
    // there. Throws SoundFileError naming the file for a file that cannot be read, is not a WAV file,
    // is cut short, or holds anything but integer PCM or float samples.
    static WavInfo readWav(const std::filesystem::path& file);

    // Defines a clip for every *.wav directly in `folder`, named after the file without its extension,
    // with the length its header gives; returns them in file-name order. A missing folder defines
    // nothing. Every file is checked before any clip is defined, so a folder with a broken file
    // throws (SoundFileError) and leaves the clip table as it was.
    static std::vector<AudioClip> loadFolder(Audio& audio, const std::filesystem::path& folder);
};

} // namespace bl
