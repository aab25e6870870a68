/*
 * Checks what reaches the audio backend when sources are played, stopped, muted, disabled or
 * destroyed. A source on a live object turns a play call into a PlayEvent carrying its clip,
 * effective volume, unscaled time and object path, and the engine's audio service hands that to
 * the backend. With the default configuration the backend is a recorder, whose list the tests read
 * back. Objects must be activated before a source can play, and engine.step moves the clock that
 * decides both event times and when a clip is over. The last test installs its own backend to show
 * that events and mixer changes reach it too.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace bl {
namespace {

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : engine(EngineConfig{}), scene(engine.emptyScene()) {}

    // A source on "Room/Speaker", live in the scene.
    AudioSource& makeSource(const std::string& clipName = "beep", bool loop = false) {
        auto& room = scene.createObject("Room");
        auto& speaker = scene.createObject("Speaker", &room);
        auto& s = speaker.addComponent<AudioSource>();
        // The length of 0 means unknown here; a test that needs a real one defines the clip with
        // the audio service, which finds it by name.
        s.clip = AudioClip{clipName, 0};
        s.loop = loop;
        // Activating the parent makes Speaker live as well. The clip and loop flag are already set
        // by then.
        scene.activate(room);
        return s;
    }

    // Works only with the default backend: recorder() is null when another one is installed.
    const std::vector<PlayEvent>& events() { return engine.audio().recorder()->events(); }

    // Must stay declared before scene: members are initialized in declaration order, and scene is
    // bound by a call on engine.
    Engine engine;
    Scene& scene;
};

TEST_F(AudioTest, OneShotRecordsClipVolumeTimeAndSource) {
    auto& s = makeSource();
    s.volume = 0.8f;
    for (int i = 0; i < 3; ++i) engine.step(0.25);
    // The event carries the clip passed here, not the source's own "beep", and the two volumes
    // multiply: 0.8 * 0.5 = 0.4.
    s.playOneShot(AudioClip{"ding", 0}, 0.5f);
    ASSERT_EQ(events().size(), 1u);
    const PlayEvent& e = events()[0];
    EXPECT_EQ(e.kind, PlayEvent::OneShot);
    EXPECT_EQ(e.clip, "ding");
    EXPECT_FLOAT_EQ(e.volume, 0.4f);
    EXPECT_DOUBLE_EQ(e.time, 0.75);
    EXPECT_EQ(e.source, "Room/Speaker");
    EXPECT_FALSE(e.loop);
}

TEST_F(AudioTest, EventTimeIsUnscaled) {
    auto& s = makeSource();
    // Game time stands still from here, yet the two half-second steps must still add up to an
    // event time of 1.0.
    engine.time().timeScale = 0;
    engine.step(0.5);
    engine.step(0.5);
    s.play();
    ASSERT_EQ(events().size(), 1u);
    EXPECT_DOUBLE_EQ(events()[0].time, 1.0);
}

TEST_F(AudioTest, MixerVolumeScalesEveryEffectiveVolume) {
    auto& s = makeSource();
    s.volume = 0.5f;
    float v = 0;
    ASSERT_TRUE(engine.audio().mixer().getFloat("volume", v));
    EXPECT_EQ(v, 1.0f);
    ASSERT_TRUE(engine.audio().mixer().setFloat("volume", 0.5f));
    s.play();
    // The one-shot scale is not capped at 1: 0.5 * 2.0 * 0.5 (source, scale, mixer) gives 0.5,
    // where a cap would give 0.25.
    s.playOneShot(AudioClip{"ding", 0}, 2.0f);
    ASSERT_EQ(events().size(), 2u);
    EXPECT_FLOAT_EQ(events()[0].volume, 0.25f);
    EXPECT_FLOAT_EQ(events()[1].volume, 0.5f);
}

TEST_F(AudioTest, MixerRefusesNamesItDoesNotExpose) {
    AudioMixer& mixer = engine.audio().mixer();
    // An arbitrary start value, to show that a refused getFloat leaves its output argument
    // untouched.
    float v = 7;
    EXPECT_FALSE(mixer.setFloat("music", 0.1f));
    EXPECT_FALSE(mixer.getFloat("music", v));
    EXPECT_EQ(v, 7.0f);
}

TEST_F(AudioTest, MutedSourcePlaysSilently) {
    auto& s = makeSource();
    s.mute = true;
    s.play();
    // Muting sets the volume to 0 but does not suppress the event, and the source still counts as
    // playing.
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].volume, 0.0f);
    EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioTest, DisabledOrInactiveSourcePlaysNothing) {
    auto& s = makeSource();
    s.setEnabled(false);
    s.play();
    s.playOneShot(AudioClip{"ding", 0}, 1);
    EXPECT_FALSE(s.isPlaying());
    // Enabled again so that the inactive parent is the only thing blocking the second round. The
    // calls refused above are dropped, not held back until now, as the empty event list at the end
    // shows.
    s.setEnabled(true);
    s.gameObject().parent()->setActive(false);
    s.play();
    s.playOneShot(AudioClip{"ding", 0}, 1);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(events().empty());
}

TEST_F(AudioTest, SourceWithoutClipPlaysNothing) {
    auto& s = makeSource("");
    s.play();
    s.playOneShot(AudioClip{}, 1);
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, DisablingOrDeactivatingStopsALoop) {
    struct Case {
        const char* how;
        void (*off)(AudioSource&);
    };
    const Case cases[] = {
        {"disable the source", [](AudioSource& s) { s.setEnabled(false); }},
        {"deactivate its object", [](AudioSource& s) { s.gameObject().setActive(false); }},
        {"deactivate a parent", [](AudioSource& s) { s.gameObject().parent()->setActive(false); }},
        {"destroy its object", [](AudioSource& s) { s.scene().destroy(s.gameObject()); }},
    };
    for (const auto& c : cases) {
        // Each case builds a new source on the same path, so the list is emptied to leave just
        // this case's Play and Stop.
        engine.audio().recorder()->clear();
        auto& s = makeSource("music", true);
        s.play();
        // Far longer than the single frame a clip of unknown length lasts when it does not loop.
        engine.step(5.0);
        EXPECT_TRUE(s.isPlaying()) << c.how;
        // The Stop must be recorded at once, without another step. The checks that follow read
        // only the recorded events, because the last case destroys the object that owns s.
        c.off(s);
        ASSERT_EQ(events().size(), 2u) << c.how;
        EXPECT_EQ(events()[1].kind, PlayEvent::Stop) << c.how;
        EXPECT_EQ(events()[1].clip, "music") << c.how;
        EXPECT_EQ(events()[1].source, "Room/Speaker") << c.how;
    }
}

TEST_F(AudioTest, StopEndsTheLoopOnceAndAFinishedClipNeedsNoStop) {
    auto& loop = makeSource("music", true);
    loop.play();
    loop.stop();
    // A second stop on a source that is already silent adds no event.
    loop.stop();
    EXPECT_FALSE(loop.isPlaying());
    ASSERT_EQ(events().size(), 2u);
    EXPECT_EQ(events()[0].kind, PlayEvent::Play);
    EXPECT_TRUE(events()[0].loop);
    EXPECT_EQ(events()[1].kind, PlayEvent::Stop);

    engine.audio().recorder()->clear();
    auto& once = makeSource("beep", false);
    once.play();
    // Lets the clip of unknown length run out, so that disabling the source has nothing left to
    // stop.
    engine.step(1.0 / 60);
    once.setEnabled(false);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].kind, PlayEvent::Play);
}

TEST_F(AudioTest, PlayOnAwakePlaysEachTimeTheSourceIsEnabled) {
    auto& o = scene.createObject("Radio");
    auto& s = o.addComponent<AudioSource>();
    s.clip = AudioClip{"tune", 0};
    s.playOnAwake = true;
    EXPECT_TRUE(events().empty()); // not live yet
    scene.activate(o);
    ASSERT_EQ(events().size(), 1u);
    EXPECT_EQ(events()[0].kind, PlayEvent::Play);
    EXPECT_EQ(events()[0].source, "Radio");
    engine.step(1.0 / 60); // the clip's one frame is over
    s.setEnabled(false);
    // Enabling counts as a new start: playOnAwake plays again, not just on the first activation.
    s.setEnabled(true);
    EXPECT_EQ(events().back().kind, PlayEvent::Play);
    EXPECT_EQ(events().size(), 2u); // the clip had finished: no Stop on disable
}

TEST_F(AudioTest, IsPlayingFollowsTheKnownLengthOnUnscaledTime) {
    // makeSource names the clip with length 0, so the 1.0 s can only come from this definition.
    engine.audio().defineClip(AudioClip{"door", 1.0f});
    auto& s = makeSource("door");
    engine.time().timeScale = 0; // sound is not paused by the game's time scale
    s.play();
    engine.step(0.5);
    EXPECT_TRUE(s.isPlaying());
    engine.step(0.25);
    EXPECT_TRUE(s.isPlaying());
    // The steps now total exactly 1.0 s, which these binary fractions add up to without rounding.
    // A clip is over at its end time, not just after it.
    engine.step(0.25);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ClipOfUnknownLengthPlaysForTheFrameItStarted) {
    auto& s = makeSource("unlisted");
    engine.step(1.0 / 60);
    s.play();
    EXPECT_TRUE(s.isPlaying());
    engine.step(1.0 / 60);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioTest, ClipFieldReadsANameOrNull) {
    auto& s = makeSource();
    const FieldInfo* f = AudioSource::staticType().field("clip");
    ASSERT_NE(f, nullptr);
    // set returns an error text, empty on success. A None value clears the clip, and an empty clip
    // reads back as None; a number is refused with a message.
    EXPECT_EQ(f->set(s, Value("click")), "");
    EXPECT_EQ(s.clip.name, "click");
    EXPECT_EQ(f->get(s), Value("click"));
    EXPECT_EQ(f->set(s, Value{}), "");
    EXPECT_TRUE(s.clip.empty());
    EXPECT_TRUE(f->get(s).isNone());
    EXPECT_NE(f->set(s, Value(3)), "");
}

// A backend of the window's kind: it is not the recorder, and hears mixer changes.
class CountingBackend : public AudioBackend {
public:
    void play(const PlayEvent& e) override { played.push_back(e.clip); }
    // The name arrives as a view, so it is copied into a string that stays valid after the call.
    void mixerChanged(std::string_view name, float value) override { changes.emplace_back(std::string(name), value); }
    std::vector<std::string> played;
    std::vector<std::pair<std::string, float>> changes;
};

TEST(AudioServiceTest, AnotherBackendGetsTheEventsAndMixerChanges) {
    auto backend = std::make_unique<CountingBackend>();
    // Taken before the move below, which leaves backend null. The engine's side owns the object
    // afterwards, so this pointer is good only while engine lives.
    CountingBackend* seen = backend.get();
    EngineConfig config;
    config.audio = std::move(backend);
    Engine engine(std::move(config));
    EXPECT_EQ(engine.audio().recorder(), nullptr);
    EXPECT_EQ(&engine.audio().backend(), seen);

    auto& o = engine.emptyScene().createObject("Speaker");
    auto& s = o.addComponent<AudioSource>();
    s.clip = AudioClip{"beep", 0};
    engine.scene()->activate(o);
    s.play();
    engine.audio().mixer().setFloat("volume", 0.3f);
    EXPECT_EQ(seen->played, std::vector<std::string>{"beep"});
    ASSERT_EQ(seen->changes.size(), 1u);
    EXPECT_EQ(seen->changes[0].first, "volume");
    EXPECT_FLOAT_EQ(seen->changes[0].second, 0.3f);
}

} // namespace
} // namespace bl
