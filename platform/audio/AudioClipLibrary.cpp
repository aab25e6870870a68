/*
 * Works out how long each WAV file lasts from its chunk headers and enters the result in the audio
 * service's clip table. readWav walks the RIFF chunks in file order, hands the format chunk to
 * readFormat and stops at the sample data, whose size divided by frame size and rate gives the
 * seconds. Its running offset is checked against the file size as it goes, so a length field in
 * the file cannot send it past the end. loadFolder reads every file first and only then defines
 * clips.
 */
#include "platform/audio/AudioClipLibrary.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <string>
#include <system_error>

#include "platform/audio/Audio.h"
#include "platform/audio/SoundFileError.h"

namespace bl {
namespace {

constexpr int kPcm = 1;
constexpr int kFloat = 3;
constexpr int kExtensible = 0xFFFE;

// Each byte is widened to unsigned before the shift, as a top byte of 0x80 or more shifted by 24
// would not fit a signed int.
std::uint32_t le32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
// Low byte first: 0x44, 0xAC gives 0xAC44, or 44100.
int le16(const unsigned char* p) { return p[0] | p[1] << 8; }

// Unprintable bytes become '?', so that an id from a damaged file can go into an error message.
std::string fourcc(const unsigned char* p) {
    std::string id(reinterpret_cast<const char*>(p), 4);
    for (char& c : id)
        if (c < 0x20 || c > 0x7e) c = '?';
    return id;
}

// Reads the "fmt " chunk's body into `info`; returns what is wrong with it, or an empty string.
std::string readFormat(const std::vector<unsigned char>& body, AudioClipLibrary::WavInfo& info) {
    if (body.size() < 16) return "the format chunk is too short (" + std::to_string(body.size()) + " bytes, 16 needed)";
    int encoding = le16(body.data());
    if (encoding == kExtensible) {
        if (body.size() < 40) return "the extensible format chunk is too short";
        encoding = le16(body.data() + 24); // the sub-format GUID starts with the plain code
    }
    info.encoding = encoding;
    info.channels = le16(body.data() + 2);
    info.sampleRate = static_cast<int>(le32(body.data() + 4));
    const int blockAlign = le16(body.data() + 12);
    info.bitsPerSample = le16(body.data() + 14);
    if (encoding != kPcm && encoding != kFloat)
        return "unsupported encoding " + std::to_string(encoding) + " (integer PCM or float samples only)";
    if (info.channels <= 0) return "the format gives no channels";
    // A rate too large for int has turned negative in the cast and is refused here as well.
    if (info.sampleRate <= 0) return "the format gives a sample rate of 0";
    if (info.bitsPerSample <= 0 || info.bitsPerSample % 8 != 0 || info.bitsPerSample > 64)
        return "unsupported sample size of " + std::to_string(info.bitsPerSample) + " bits";
    // Stereo at 16 bits must state 2 * 16 / 8 = 4 bytes. The earlier checks leave frameBytes at 1
    // or more, which lets readWav divide by it.
    if (blockAlign != info.frameBytes())
        return "the format's frame size (" + std::to_string(blockAlign) + " bytes) does not match " +
               std::to_string(info.channels) + " channels of " + std::to_string(info.bitsPerSample) + " bits";
    return {};
}

} // namespace

AudioClipLibrary::WavInfo AudioClipLibrary::readWav(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    if (!in || ec) throw SoundFileError(file, "cannot be read");

    std::array<unsigned char, 12> riff{};
    if (size < riff.size() || !in.read(reinterpret_cast<char*>(riff.data()), riff.size()))
        throw SoundFileError(file, "not a WAV file (too short for a RIFF header)");
    if (fourcc(riff.data()) != "RIFF" || fourcc(riff.data() + 8) != "WAVE")
        throw SoundFileError(file, "not a WAV file (no RIFF/WAVE header)");

    WavInfo info;
    bool haveFormat = false;
    std::uintmax_t at = riff.size();
    for (;;) {
        std::array<unsigned char, 8> head{};
        // at never exceeds size, so this unsigned subtraction cannot wrap.
        if (size - at < head.size() || !in.read(reinterpret_cast<char*>(head.data()), head.size()))
            throw SoundFileError(file, haveFormat ? "truncated: the file ends before its sample data"
                                                  : "truncated: the file ends before its format chunk");
        at += head.size();
        const std::string id = fourcc(head.data());
        const std::uint32_t length = le32(head.data() + 4);
        // Checked before the body is allocated, so a false length cannot ask for more memory than
        // the file has bytes.
        if (length > size - at)
            throw SoundFileError(file, "truncated: the '" + id + "' chunk needs " + std::to_string(length) +
                                           " bytes, " + std::to_string(size - at) + " are left");
        if (id == "fmt ") {
            std::vector<unsigned char> body(length);
            if (!in.read(reinterpret_cast<char*>(body.data()), static_cast<std::streamsize>(length)))
                throw SoundFileError(file, "cannot be read");
            if (std::string fault = readFormat(body, info); !fault.empty()) throw SoundFileError(file, fault);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) throw SoundFileError(file, "the sample data comes before the format chunk");
            if (length % static_cast<std::uint32_t>(info.frameBytes()) != 0)
                throw SoundFileError(file, "truncated: the sample data ends inside a frame");
            info.dataBytes = length;
            return info;
        } else {
            in.seekg(static_cast<std::streamoff>(length), std::ios::cur);
        }
        at += length;
        // Chunks are padded to an even length.
        if (length % 2 != 0 && at < size) {
            // A 5-byte chunk takes 6 bytes in the file. The stream and at move together, as the
            // size checks depend on it.
            in.seekg(1, std::ios::cur);
            ++at;
        }
    }
}

std::vector<AudioClip> AudioClipLibrary::loadFolder(Audio& audio, const std::filesystem::path& folder) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return {};
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".wav") files.push_back(it->path());
    // A failed open or step ends the loop with ec set, so a partial listing is not taken for the
    // whole folder.
    if (ec) throw SoundFileError(folder, "cannot list the folder: " + ec.message());
    // Directory order is unspecified, so sorting makes the returned order repeatable.
    std::sort(files.begin(), files.end());

    std::vector<AudioClip> clips;
    clips.reserve(files.size());
    for (const auto& file : files) clips.push_back(AudioClip{file.stem().string(), readWav(file).seconds()});
    for (const auto& clip : clips) audio.defineClip(clip);
    return clips;
}

} // namespace bl
