/*
 * Lays out a mono 16-bit WAV file in memory, then writes it to disk in one go. The put helpers
 * append to the same byte vector, so the order of the calls is the file layout.
 */
#include "tools/soundgen/WavWriter.h"

#include <fstream>
#include <string_view>

namespace bl::soundgen {
namespace {

void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    // Lowest byte first, as RIFF requires: 22050 (0x5622) becomes 22 56 00 00.
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void putId(std::vector<std::uint8_t>& out, std::string_view id) { out.insert(out.end(), id.begin(), id.end()); }

} // namespace

std::vector<std::uint8_t> WavWriter::encode(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    putId(out, "RIFF");
    // The RIFF size leaves out its own 8-byte tag and length, hence 44 - 8 = 36 plus the data.
    put32(out, 36 + dataBytes);
    putId(out, "WAVE");
    putId(out, "fmt ");
    // Length of the format fields that follow, up to the data tag.
    put32(out, 16);
    put16(out, 1); // integer PCM
    put16(out, 1); // mono
    put32(out, static_cast<std::uint32_t>(sampleRate));
    put32(out, static_cast<std::uint32_t>(sampleRate) * 2); // bytes per second
    put16(out, 2);                                          // bytes per frame
    put16(out, 16);                                         // bits per sample
    putId(out, "data");
    put32(out, dataBytes);
    for (std::int16_t s : samples) put16(out, static_cast<std::uint16_t>(s));
    return out;
}

bool WavWriter::write(const std::filesystem::path& file, const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto bytes = encode(samples, sampleRate);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // If the file did not open, the write does nothing and the stream tests false.
    return static_cast<bool>(out);
}

} // namespace bl::soundgen
