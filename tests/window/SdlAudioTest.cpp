// The window's sound mixer: voices start, replace, stop, loop and follow the volumes they are given.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"
#include "platform/window/SdlAudio.h"
#include "../platform/TempAssetDir.h"

namespace bl {
namespace {

// A 48 kHz stereo 16-bit WAV of `frames` frames, every sample `level` of full scale.
std::string constantWav(int frames, float level) {
    // WAV numbers are little-endian, so the lowest byte goes first: 48000 is 0xBB80 and is written
    // as 80 BB 00 00.
    auto u32 = [](std::uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto u16 = [](std::uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    // A frame is two channels of two bytes, so 100 frames take 400 bytes.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(frames) * 4;
    // The RIFF size leaves out its own tag and size field, 8 bytes, so it counts the other 36
    // header bytes plus the samples: 436 for 100 frames. The format chunk says PCM, two channels,
    // the rate, bytes per second, bytes per frame and bits per sample; these must agree with the
    // data written below.
    std::string w = "RIFF" + u32(36 + dataBytes) + "WAVEfmt " + u32(16) + u16(1) + u16(2) + u32(48000) +
                    u32(48000 * 4) + u16(4) + u16(16) + "data" + u32(dataBytes);
    // The value goes through the signed type first so that a negative level would keep its bit
    // pattern. A level of 0.5 becomes 16383, slightly under half of full scale, which is why the
    // tests compare with a tolerance.
    const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(level * 32767));
    for (int i = 0; i < frames * 2; ++i) w += u16(sample);
    return w;
}

class SdlAudioMix : public ::testing::Test {
protected:
    TempAssetDir dir;
    std::unique_ptr<SdlAudio> audio;

    void SetUp() override {
        // The two clips differ in level and length, so a mixed sample tells which of them are
        // sounding: hum adds 0.5 for 100 frames, click 0.25 for 10.
        dir.write("sounds/hum.wav", constantWav(100, 0.5f));
        dir.write("sounds/click.wav", constantWav(10, 0.25f));
        audio = std::make_unique<SdlAudio>(dir.path() / "sounds", SdlAudio::Device::None);
        ASSERT_EQ(audio->sampleRate(), 48000);
    }

    // The left channel of the next `frames` frames.
    std::vector<float> left(int frames) {
        // The mixer writes interleaved stereo, two floats a frame, so the left channel sits at the
        // even indices.
        std::vector<float> out(static_cast<std::size_t>(frames) * 2);
        // Mixing moves the voices on: each call hears the frames after those of the last call, so
        // the order and length of calls matter in a test.
        audio->mix(out.data(), frames);
        std::vector<float> l;
        for (int i = 0; i < frames; ++i) l.push_back(out[2 * i]);
        return l;
    }

    // Events made without a source all come from "Speaker", so a second Play among them replaces
    // the first.
    static PlayEvent event(PlayEvent::Kind kind, const char* clip, float volume, bool loop = false,
                           const char* source = "Speaker") {
        PlayEvent e;
        e.kind = kind;
        e.clip = clip;
        e.volume = volume;
        e.loop = loop;
        e.source = source;
        return e;
    }
};

TEST_F(SdlAudioMix, OneShotsAddUpAndEnd) {
    audio->play(event(PlayEvent::OneShot, "click", 1.0f));
    audio->play(event(PlayEvent::OneShot, "click", 0.5f));
    // Two frames more than the clip holds, so both voices reach their end within this one call and
    // are gone when they are counted.
    auto l = left(12);
    EXPECT_NEAR(l[0], 0.25f + 0.125f, 1e-3);
    EXPECT_NEAR(l[9], 0.375f, 1e-3);
    EXPECT_EQ(l[10], 0.0f) << "a 10-frame clip ends after 10 frames";
    EXPECT_EQ(audio->voices(), 0u);
}

TEST_F(SdlAudioMix, PlayReplacesTheSourcesOwnSoundAndStopEndsIt) {
    audio->play(event(PlayEvent::Play, "hum", 1.0f, true));
    audio->play(event(PlayEvent::OneShot, "click", 1.0f));
    // The half volume shows which hum is left: 0.5 * 0.5 plus the click's 0.25 makes 0.5, while
    // two hums with the click would make 1.0.
    audio->play(event(PlayEvent::Play, "hum", 0.5f, true));
    EXPECT_EQ(audio->voices(), 2u) << "the second Play replaced the first; the one-shot stays";
    EXPECT_NEAR(left(1)[0], 0.25f + 0.25f, 1e-3);
    audio->play(event(PlayEvent::Play, "hum", 1.0f, true, "Other"));
    // What is left is the other source's hum at 0.5 and the click's second frame at 0.25. The
    // click has used only one of its ten frames so far.
    audio->play(event(PlayEvent::Stop, "hum", 0.0f));
    EXPECT_EQ(audio->voices(), 2u) << "Stop ends the source's own sound only, not the one-shot or another source's";
    EXPECT_NEAR(left(1)[0], 0.5f + 0.25f, 1e-3);
}

TEST_F(SdlAudioMix, LoopsWrapAround) {
    audio->play(event(PlayEvent::Play, "hum", 1.0f, true));
    // In 250 frames the 100-frame clip wraps twice, and frame 249 is frame 49 of its third pass. A
    // gap or an early end would show as 0 there.
    auto l = left(250);
    EXPECT_NEAR(l[99], 0.5f, 1e-3);
    EXPECT_NEAR(l[100], 0.5f, 1e-3);
    EXPECT_NEAR(l[249], 0.5f, 1e-3);
    EXPECT_EQ(audio->voices(), 1u);
}

TEST_F(SdlAudioMix, TheMixerVolumeRescalesWhatPlays) {
    // The event was sent at mixer 1; the mixer then drops to 0.5 and rises to 2.
    audio->play(event(PlayEvent::Play, "hum", 0.8f, true));
    // The change must reach a voice that already plays: 0.5 from the clip, 0.8 from the event and
    // 0.5 from the mixer make 0.2.
    audio->mixerChanged("volume", 0.5f);
    EXPECT_NEAR(left(1)[0], 0.5f * 0.8f * 0.5f, 1e-3);
    audio->mixerChanged("pitch", 3.0f);
    EXPECT_NEAR(left(1)[0], 0.5f * 0.8f * 0.5f, 1e-3) << "only the mixer's volume scales";
    // A sound started now carries the mixer's 0.5 in its volume already.
    audio->play(event(PlayEvent::OneShot, "click", 0.5f));
    // The hum still gives 0.2 and the click 0.25 * 0.5 = 0.125. Scaling the new voice by the mixer
    // a second time would give 0.0625 for the click.
    EXPECT_NEAR(left(1)[0], 0.2f + 0.125f, 1e-3);
}

TEST_F(SdlAudioMix, AMissingClipPlaysNothingAndIsToldOnce) {
    Log log;
    audio->reportTo(log);
    audio->play(event(PlayEvent::OneShot, "nothere", 1.0f));
    audio->play(event(PlayEvent::OneShot, "nothere", 1.0f));
    EXPECT_EQ(audio->voices(), 0u);
    int told = 0;
    // Each line naming the clip adds 1, so two reports for the two plays would give 2.
    for (const auto& line : log.lines()) told += line.text.find("'nothere'") != std::string::npos;
    EXPECT_EQ(told, 1);
}

TEST_F(SdlAudioMix, LoopingSoundsFollowTheirSourcesVolume) {
    Engine engine(EngineConfig{});
    auto& scene = engine.emptyScene();
    auto& speaker = scene.createObject("Speaker");
    auto& source = speaker.addComponent<AudioSource>();
    scene.activate(speaker);
    // The event carries the object's scene path as its source, which ties the voice to the
    // AudioSource that follow() reads.
    audio->play(event(PlayEvent::Play, "hum", 1.0f, true, speaker.path().c_str()));
    audio->play(event(PlayEvent::OneShot, "click", 1.0f, false, speaker.path().c_str()));
    // Setting the field does nothing to the voice by itself; follow() carries it over. The loop
    // then gives 0.5 * 0.5 = 0.25.
    source.volume = 0.5f;
    audio->follow(scene);
    EXPECT_NEAR(left(1)[0], 0.25f + 0.25f, 1e-3) << "the loop follows; the one-shot keeps its volume";
    source.mute = true;
    // Muting takes the loop to nothing while the volume field stays 0.5, so just the click's 0.25
    // is heard.
    audio->follow(scene);
    EXPECT_NEAR(left(1)[0], 0.25f, 1e-3);
}

TEST(SdlAudio, WithoutADeviceItSaysSoOnceAndPlaysNothing) {
    // The dummy name picks no real driver, as on a machine without sound.
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    SdlAudio audio("/nonexistent");
    // The name is needed only while the mixer is constructed; it is taken out of the environment
    // at once so that later tests in this process don't inherit it.
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_TRUE(audio.silent());
    Log log;
    audio.reportTo(log);
    // The second call must not repeat the message. The log is checked for exactly one line after
    // the play as well, so a sound asked of a silent mixer adds no line either.
    audio.reportTo(log);
    PlayEvent e;
    e.clip = "hum";
    e.loop = true;
    audio.play(e);
    EXPECT_EQ(audio.voices(), 0u);
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].text.find("playing silently"), std::string::npos);
}

} // namespace
} // namespace bl
