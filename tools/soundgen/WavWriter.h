#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

namespace bl::soundgen {

// Writes 16-bit mono PCM as a plain RIFF/WAVE file (a 44-byte header, then the samples).
class WavWriter {
public:
    // The whole file, header and samples.
    static std::vector<std::uint8_t> encode(const std::vector<std::int16_t>& samples, int sampleRate);
    // Writes encode()'s bytes to `file`; false when the file cannot be written.
    static bool write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate);
};

} // namespace bl::soundgen
