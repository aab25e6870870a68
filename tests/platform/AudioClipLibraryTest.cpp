// Reading the lengths of the sound files: good headers of several shapes, and every way a file can be
// unusable, each reported with the file's name.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioClipLibrary.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/audio/SoundFileError.h"
#include "tests/platform/TempAssetDir.h"

namespace bl {
namespace {

using Bytes = std::string;
using namespace std::string_literals;

// Appends the low byte first, the order in which RIFF files hold integers: 22050 is 0x5622, so it
// goes out as 0x22, 0x56. Bits above the lowest 16 are dropped.
void put16(Bytes& b, unsigned v) {
    b += static_cast<char>(v & 0xff);
    b += static_cast<char>((v >> 8) & 0xff);
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}
// The size field counts the body alone. An odd body is followed by a zero byte that the size
// leaves out, so that the next chunk starts at an even offset: a 7-byte body is announced as 7 but
// takes up 8.
Bytes chunk(const char* id, const Bytes& body) {
    Bytes b(id, 4);
    put32(b, static_cast<std::uint32_t>(body.size()));
    b += body;
    if (body.size() % 2) b += '\0';
    return b;
}

struct Format {
    unsigned encoding = 1, channels = 1, rate = 22050, bits = 16;
    int blockAlign = -1; // -1: the right one
};
Bytes fmtBody(const Format& f) {
    Bytes b;
    // Bytes per frame: 2 channels of 16 bits give 4. A blockAlign of zero or more replaces this,
    // and the byte rate below is then worked out from the replacement.
    const unsigned align = f.blockAlign >= 0 ? static_cast<unsigned>(f.blockAlign) : f.channels * f.bits / 8;
    put16(b, f.encoding);
    put16(b, f.channels);
    put32(b, f.rate);
    put32(b, f.rate * align);
    put16(b, align);
    put16(b, f.bits);
    return b;
}
Bytes riff(const Bytes& chunks) {
    Bytes b = "RIFF";
    // The size counts "WAVE" and the chunks, but not the 8 bytes of "RIFF" and the size field
    // itself.
    put32(b, static_cast<std::uint32_t>(4 + chunks.size()));
    return b + "WAVE" + chunks;
}
// A complete file of `frames` frames of silence.
Bytes wav(const Format& f, std::uint32_t frames, const Bytes& before = {}) {
    return riff(chunk("fmt ", fmtBody(f)) + before + chunk("data", Bytes(frames * f.channels * f.bits / 8, '\0')));
}

TEST(AudioClipLibrary, GoodHeadersGiveTheLength) {
    struct Case {
        const char* what;
        Bytes file;
        float seconds;
        int channels, rate, bits;
    };
    // Starts as the plain 16-byte body and grows to 40 bytes with the fields below. The encoding
    // written here is overwritten once the whole file is built.
    Bytes extensible = fmtBody({1, 2, 48000, 24});
    put16(extensible, 22); // extension size
    put16(extensible, 24); // valid bits
    put32(extensible, 3);  // channel mask
    put16(extensible, 1);  // sub-format: PCM, then the rest of the GUID
    extensible += Bytes(14, '\x01');
    // 12000 frames of 6 bytes (2 channels of 24 bits) at 48000 Hz last the 0.25 s the table
    // expects.
    Bytes extensibleFile =
        riff(chunk("fmt ", extensible) + chunk("data", Bytes(48000 / 4 * 6, '\0')));
    // The RIFF header takes 12 bytes and the chunk header 8, so the encoding field starts at
    // offset 20, low byte first.
    extensibleFile[20] = static_cast<char>(0xFE); // the extensible tag 0xFFFE
    extensibleFile[21] = static_cast<char>(0xFF);
    const Case cases[] = {
        {"16-bit mono, the game's own kind", wav({}, 11025), 0.5f, 1, 22050, 16},
        {"stereo 44.1 kHz", wav({1, 2, 44100, 16}, 4410), 0.1f, 2, 44100, 16},
        {"float samples", wav({3, 1, 8000, 32}, 2000), 0.25f, 1, 8000, 32},
        {"other chunks before the data, one of odd length", wav({}, 2205, chunk("LIST", Bytes(7, 'x')) + chunk("fact", "abcd")), 0.1f, 1, 22050, 16},
        {"extensible header", extensibleFile, 0.25f, 2, 48000, 24},
        {"no samples at all", wav({}, 0), 0.0f, 1, 22050, 16},
    };
    TempAssetDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto info = AudioClipLibrary::readWav(dir.write("sounds/clip.wav", c.file));
        EXPECT_NEAR(info.seconds(), c.seconds, 1e-6);
        EXPECT_EQ(info.channels, c.channels);
        EXPECT_EQ(info.sampleRate, c.rate);
        EXPECT_EQ(info.bitsPerSample, c.bits);
    }
}

TEST(AudioClipLibrary, UnusableFilesAreReportedWithTheirName) {
    // 44 bytes of headers and 200 of samples; the cuts below are counted against this layout.
    const Bytes good = wav({}, 100);
    struct Case {
        const char* what;
        Bytes file;
        const char* says;
    };
    // The data chunk still announces 200 bytes while only 190 are left.
    Bytes shortData = good.substr(0, good.size() - 10);
    // Cutting at 20 keeps the format chunk's header without its body; cutting at 36 keeps that
    // chunk whole but leaves no data chunk. The s suffix preserves the zero bytes in the RIFF
    // literal, which would otherwise end at the first one. 0x55 is 85 in decimal, and the frame
    // size of 3 contradicts the 4 that 2 channels of 16 bits need.
    const Case cases[] = {
        {"empty", "", "not a WAV file"},
        {"text", "this is not a sound at all", "not a WAV file"},
        {"another RIFF kind", "RIFF\x0c\0\0\0AVI LIST\0\0\0\0"s, "no RIFF/WAVE header"},
        {"cut inside the format chunk", good.substr(0, 20), "truncated"},
        {"cut after the format chunk", good.substr(0, 36), "truncated"},
        {"cut inside the sample data", shortData, "truncated"},
        {"a data chunk before the format", riff(chunk("data", Bytes(4, '\0')) + chunk("fmt ", fmtBody({}))), "before the format"},
        {"a compressed encoding", wav({0x55, 1, 22050, 16}, 10), "unsupported encoding 85"},
        {"no channels", wav({1, 0, 22050, 16}, 0), "no channels"},
        {"a frame size that does not fit", wav({1, 2, 22050, 16, 3}, 0), "frame size"},
        {"a format chunk too short", riff(chunk("fmt ", Bytes(8, '\x01')) + chunk("data", "")), "too short"},
    };
    TempAssetDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto file = dir.write("sounds/broken.wav", c.file);
        try {
            AudioClipLibrary::readWav(file);
            // Records the failure without leaving the loop, so the remaining cases still run.
            ADD_FAILURE() << "accepted";
        } catch (const SoundFileError& e) {
            EXPECT_EQ(e.file(), file);
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << e.what();
        }
    }
    // A file that cannot be opened is reported with the same exception type as one with bad
    // content.
    EXPECT_THROW(AudioClipLibrary::readWav(dir.path() / "sounds/missing.wav"), SoundFileError);
}

class ClipFolderTest : public ::testing::Test {
protected:
    TempAssetDir dir;
    Engine engine{EngineConfig{}};
};

TEST_F(ClipFolderTest, EveryWavBecomesAClipWhoseLengthSourcesUse) {
    // Written in the order door, bell, yet expected back as bell, door: the result is ordered by
    // name. The clip name is the file name without its extension, and the text file is passed over
    // rather than reported as broken.
    dir.write("sounds/door.wav", wav({}, 11025)); // 0.5 s
    dir.write("sounds/bell.wav", wav({}, 2205));  // 0.1 s
    dir.write("sounds/notes.txt", "not a sound");
    auto clips = AudioClipLibrary::loadFolder(engine.audio(), dir.path() / "sounds");
    ASSERT_EQ(clips.size(), 2u);
    EXPECT_EQ(clips[0].name, "bell");
    EXPECT_EQ(clips[1].name, "door");
    EXPECT_NEAR(engine.audio().resolve(AudioClip{"door", 0}).length, 0.5f, 1e-6);

    // A scene names the clip without a length; the source plays it for as long as the file lasts.
    Scene& scene = engine.emptyScene();
    auto& o = scene.createObject("Door");
    auto& source = o.addComponent<AudioSource>();
    source.clip = AudioClip{"door", 0};
    scene.activate(o);
    source.play();
    // 27 steps stay short of the 0.5 s length and the 6 after them reach 0.55 s, so neither check
    // depends on rounding at the exact end.
    for (int i = 0; i < 27; ++i) engine.step(1.0 / 60); // 0.45 s
    EXPECT_TRUE(source.isPlaying());
    for (int i = 0; i < 6; ++i) engine.step(1.0 / 60);
    EXPECT_FALSE(source.isPlaying());
}

TEST_F(ClipFolderTest, OneBrokenFileDefinesNothingOfTheFolder) {
    dir.write("sounds/a_good.wav", wav({}, 11025));
    // 30 bytes end inside the format chunk's body. The name sorts after a_good, so a valid file
    // comes first in name order.
    auto broken = dir.write("sounds/b_broken.wav", wav({}, 100).substr(0, 30));
    try {
        AudioClipLibrary::loadFolder(engine.audio(), dir.path() / "sounds");
        ADD_FAILURE() << "a broken file was accepted";
    } catch (const SoundFileError& e) {
        EXPECT_EQ(e.file(), broken);
    }
    // A length of 0 is what resolve gives for a name nobody defined, so the good file was not
    // registered either: the folder is taken whole or not at all.
    EXPECT_EQ(engine.audio().resolve(AudioClip{"a_good", 0}).length, 0.0f);
}

// Unlike a missing file given to readWav, a missing folder is no error and yields an empty list.
TEST_F(ClipFolderTest, AMissingFolderDefinesNothing) {
    EXPECT_TRUE(AudioClipLibrary::loadFolder(engine.audio(), dir.path() / "no-sounds-here").empty());
}

} // namespace
} // namespace bl
