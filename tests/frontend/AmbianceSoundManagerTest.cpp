// The background loops fade towards full volume or silence, each at its own speed, as the player
// goes outdoors, indoors, or into the club.
#include <gtest/gtest.h>

#include "frontend/AmbianceSoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

// Runs the ambiance manager in a bare engine with three silent looping sources and steps it in
// fixed frames of 1/60 s. A table of cases sets the starting volumes and the two switches, then
// compares the volumes after some seconds. The fades are linear, so the expected value is the
// start plus or minus speed times seconds, held at the loop's maximum or at zero. One set of
// objects serves all the cases, so each case must set all three volumes and both switches.
constexpr double kFrame = 1.0 / 60;

class AmbianceTest : public ::testing::Test {
protected:
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    AmbianceSoundManager* ambiance = nullptr;
    AudioSource* crowd = nullptr;
    AudioSource* wind = nullptr;
    AudioSource* club = nullptr;

    void SetUp() override {
        auto& o = scene.createObject("Ambiance");
        crowd = &loop(o, "Crowd");
        wind = &loop(o, "Wind");
        club = &loop(o, "Club");
        ambiance = &o.addComponent<AmbianceSoundManager>();
        ambiance->crowdSource = crowd;
        ambiance->windSource = wind;
        ambiance->clubSource = club;
        // Maximum and speed differ from loop to loop, so a value taken from the wrong loop shows
        // up. Crowd and wind both need 2 s for the whole way (0.8 / 0.4 and 0.5 / 0.25), the club
        // 0.5 s.
        ambiance->crowdMax = 0.8f;
        ambiance->windMax = 0.5f;
        ambiance->clubMax = 0.6f;
        ambiance->_speedCrowd = 0.4f;
        ambiance->_speedWind = 0.25f;
        ambiance->_speedClub = 1.2f;
        scene.activate(o);
    }

    AudioSource& loop(GameObject& parent, const char* name) {
        auto& s = scene.createObject(name, &parent).addComponent<AudioSource>();
        s.loop = true;
        s.volume = 0;
        return s;
    }

    // Adding 0.5 rounds to the nearest frame, so 0.25 s gives 15 steps even if the product falls
    // just below 15.
    void run(double seconds) {
        for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5); i < n; ++i) engine.step(kFrame);
    }
};

TEST_F(AmbianceTest, EachLoopFadesAtItsOwnSpeedAndStopsAtItsTarget) {
    struct Case {
        const char* what;
        bool outdoors, inClub;
        float startCrowd, startWind, startClub;
        double seconds;
        float crowdAfter, windAfter, clubAfter;
    };
    // In the last case the crowd starts above its maximum and comes down at its normal speed: 1.0
    // - 0.4 * 0.5 = 0.8.
    const Case cases[] = {
        {"leaving the cafe: halfway", true, false, 0, 0, 0, 1.0, 0.4f, 0.25f, 0},
        {"leaving the cafe: both at full, neither beyond", true, false, 0, 0, 0, 3.0, 0.8f, 0.5f, 0},
        {"entering the cafe: halfway down", false, false, 0.8f, 0.5f, 0, 1.0, 0.4f, 0.25f, 0},
        {"entering the cafe: silent, never below", false, false, 0.8f, 0.5f, 0, 3.0, 0, 0, 0},
        {"entering the club: the music rises alone", false, true, 0, 0, 0, 0.25, 0, 0, 0.3f},
        {"in the club: the music holds at full", false, true, 0, 0, 0, 1.0, 0, 0, 0.6f},
        {"leaving the club", false, false, 0, 0, 0.6f, 0.25, 0, 0, 0.3f},
        {"a full volume lowered: the loop comes down to it", true, false, 1.0f, 0.5f, 0, 0.5, 0.8f, 0.5f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        crowd->volume = c.startCrowd;
        wind->volume = c.startWind;
        club->volume = c.startClub;
        ambiance->sfxON = c.outdoors;
        ambiance->ClubOn = c.inClub;
        run(c.seconds);
        EXPECT_NEAR(crowd->volume, c.crowdAfter, 1e-4);
        EXPECT_NEAR(wind->volume, c.windAfter, 1e-4);
        EXPECT_NEAR(club->volume, c.clubAfter, 1e-4);
    }
}

} // namespace
} // namespace bl
