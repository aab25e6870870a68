/*
 * Builds sound effects from code: recipes() lists named sounds, each with a length and a function
 * that draws it on a Synth, and render() turns one recipe into 16-bit samples. The helpers at the
 * top hold gestures that several recipes share, such as knocks and creaks. The final level is set
 * in render(), so amplitudes inside a recipe matter relative to each other. The random seed comes
 * from the recipe's name: renaming a sound changes its random details, while moving it in the list
 * does not.
 */
#include "tools/soundgen/SoundBook.h"

#include <cstdint>
#include <string_view>

namespace bl::soundgen {
namespace {

using W = Synth::Wave;
using E = Synth::Envelope;

constexpr double kPeak = 0.85;    // one-shots: loud, the game sets each play's volume
constexpr double kLoopPeak = 0.6; // loops sit under everything else

// Gives each name a fixed seed, so rendering a sound again starts from the same random state.
// std::hash would not promise equal values across libraries.
std::uint32_t seedOf(std::string_view name) {
    std::uint32_t h = 2166136261u; // FNV-1a
    // The cast keeps bytes above 127 from being sign-extended where char is signed. The product
    // wraps modulo 2^32, which unsigned arithmetic defines.
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

// A knock on wood: a short resonant tone over a dry tick.
void knock(Synth& s, double at, double f, double amp) {
    // The pitch sags by 5 percent: a knock at 320 ends at 304.
    s.tone(at, 0.12, f, f * 0.95, amp, W::Sine, E{0.0005, 0.025, 0.01});
    // An overtone at 2.7 times the pitch, not a whole multiple, keeps the knock from sounding like
    // a musical note; for 320 it starts at 864.
    s.tone(at, 0.05, f * 2.7, f * 2.6, amp * 0.3, W::Sine, E{0.0005, 0.01, 0.01});
    s.noise(at, 0.03, amp * 0.5, 300, 4000, E{0.0005, 0.006, 0.005});
}

// A door on its hinges: a buzzy tone bending upwards, wobbling as the hinge sticks.
void creak(Synth& s, double at, double dur, double f0, double f1, double amp) {
    s.tone(at, dur, f0, f1, amp, W::Saw, E{0.06, 0, 0.12}, 0.05, 9);
    // A second voice a fifth higher: when the first glides from 220 to 330, this one goes from 330
    // to 495. Its last two arguments differ from the first voice's, so the two do not wobble in
    // step.
    s.tone(at, dur, f0 * 1.5, f1 * 1.5, amp * 0.3, W::Square, E{0.08, 0, 0.12}, 0.07, 13);
    s.noise(at, dur, amp * 0.15, 300, 1500, E{0.05, 0, 0.1});
}

// A broom stroke: a bristly hiss swelling and fading, with a few stiff bristles ticking on the floor.
void sweep(Synth& s, double lo, double hi, double power, int ticks) {
    s.swell(0, s.seconds(), 0.9, lo, hi, power);
    // The ticks keep 0.05 s away from both ends, so in a 0.35 s stroke they start between 0.05 and
    // 0.30. The sound must therefore be longer than 0.1 s.
    for (int i = 0; i < ticks; ++i)
        s.noise(s.random(0.05, s.seconds() - 0.05), 0.008, s.random(0.1, 0.3), 3000, 9000, E{0.0005, 0.002, 0.002});
    s.lowpass(9000);
}

// A footstep: the heel's dull thump and the sole's grit.
void step(Synth& s, double pitch, double grit) {
    s.thud(0, pitch, pitch * 0.6, 0.9, 0.03);
    s.noise(0, 0.06, 0.5, grit, 3000, E{0.001, 0.015, 0.01});
    // The sole lands 45 ms after the heel at half its noise level, with the lower bound raised by
    // 1.3: a grit of 300 gives 390.
    s.noise(0.045, 0.05, 0.25, grit * 1.3, 3500, E{0.001, 0.012, 0.01});
}

// Babble: a run of syllables, each a voiced buzz gliding in pitch around `pitch`, with a breath of
// noise at its start standing in for a consonant; the pitch drifts as a phrase does.
void babble(Synth& s, double pitch, int syllables, double brightness) {
    double at = 0.04;
    // Of the total length 0.12 s is kept back: 0.04 before the first syllable and the rest for the
    // last one to die away. With 0.9 s and 4 syllables a slot is 0.195 s, the last one starts at
    // 0.625 and its slot ends at 0.82.
    const double span = (s.seconds() - 0.12) / syllables;
    for (int i = 0; i < syllables; ++i) {
        // Filling only part of the slot leaves a gap between syllables: of 0.195 s, about 0.107 to
        // 0.166 s is voiced.
        const double dur = span * s.random(0.55, 0.85);
        // The last factor is the falling phrase: with 4 syllables it goes 1, 0.97, 0.94, 0.91. The
        // product with 0.12 is formed first, so the division by the integer count is done in
        // double.
        const double f0 = pitch * s.random(0.9, 1.2) * (1.0 - 0.12 * i / syllables);
        const double f1 = f0 * s.random(0.85, 1.1);
        s.noise(at, 0.03, 0.25, brightness, brightness * 3, E{0.002, 0.01, 0.01});
        // The voice enters 15 ms after the breath, so the consonant is heard first; the next tone
        // doubles it an octave up along the same glide.
        s.tone(at + 0.015, dur, f0, f1, 0.7, W::Saw, E{0.02, 0.02, 0.05}, 0.01, 5);
        s.tone(at + 0.015, dur, f0 * 2, f1 * 2, 0.25, W::Sine, E{0.02, 0.02, 0.05});
        at += span;
    }
    // Trims the top of the breath noise: a brightness of 900 puts the filter at 1440, while the
    // noise band reaches up to 2700.
    s.lowpass(brightness * 1.6);
}

} // namespace

// The list is built afresh on each call. The build functions capture nothing and work only on the
// Synth they are given, so a recipe can be rendered more than once.
std::vector<SoundBook::Recipe> SoundBook::recipes() {
    std::vector<Recipe> r;
    auto add = [&r](std::string name, double seconds, std::function<void(Synth&)> build) {
        r.push_back({std::move(name), seconds, false, 0, std::move(build)});
    };
    // `seconds` is the length of the finished loop; `overlap` is extra material that render() adds
    // for the crossfade, and 0 asks for no crossfade.
    auto loop = [&r](std::string name, double seconds, double overlap, std::function<void(Synth&)> build) {
        r.push_back({std::move(name), seconds, true, overlap, std::move(build)});
    };

    // Doors.
    add("doorOpen", 0.6, [](Synth& s) {
        s.click(0, 0.6, 2500);
        creak(s, 0.04, 0.5, 220, 330, 0.4);
        s.lowpass(3000);
    });
    add("doorClose", 0.45, [](Synth& s) {
        s.thud(0.02, 110, 55, 1, 0.06);
        s.click(0.05, 0.5, 3000);
        s.noise(0.05, 0.1, 0.2, 800, 4000, E{0.001, 0.02, 0.02});
        s.lowpass(4000);
    });
    add("w_doorOpen", 0.7, [](Synth& s) {
        s.click(0, 0.4, 1800);
        creak(s, 0.05, 0.6, 140, 210, 0.45);
        s.lowpass(2200);
    });
    add("w_doorClose", 0.45, [](Synth& s) {
        s.thud(0.01, 90, 45, 1, 0.08);
        knock(s, 0.01, 180, 0.6);
        s.lowpass(3000);
    });
    add("lockedDoorSfx", 0.4, [](Synth& s) {
        // The gaps are uneven, 0.07, 0.06, 0.08 and 0.06 s, so the rattle does not sound like a
        // machine.
        for (double t : {0.0, 0.07, 0.13, 0.21, 0.27}) {
            s.click(t, 0.8, 2200);
            s.tone(t, 0.06, 1800, 1750, 0.25, W::Sine, E{0.0005, 0.01, 0.01});
            s.thud(t, 160, 120, 0.25, 0.015);
        }
    });

    // Boxes, items and building.
    add("dropbox", 0.4, [](Synth& s) {
        s.thud(0, 130, 60, 1, 0.05);
        s.noise(0, 0.12, 0.5, 100, 1200, E{0.001, 0.03, 0.02});
        s.thud(0.16, 150, 80, 0.35, 0.03);
    });
    add("buildSfx", 0.5, [](Synth& s) {
        // Six ratchet clicks from 0.02 to 0.22 s, alternating between strong and bright (0.8 at
        // 3200) and weak and dull (0.5 at 2000); the thud at 0.3 closes the run.
        for (int i = 0; i < 6; ++i) s.click(0.02 + 0.04 * i, i % 2 ? 0.5 : 0.8, i % 2 ? 2000 : 3200);
        s.tone(0.02, 0.24, 900, 1000, 0.08, W::Square, E{0.01, 0, 0.02});
        s.thud(0.3, 200, 100, 0.7, 0.04);
        s.lowpass(6000);
    });
    add("bDrop1", 0.25, [](Synth& s) {
        double amp = 0.9;
        // Each click has 70 percent of the strength before it: 0.9, 0.63, 0.441, down to about
        // 0.106 for the seventh. The random delay stays at or below 0.008, half the step, so the
        // clicks keep their order.
        for (int i = 0; i < 7; ++i, amp *= 0.7) s.click(i * 0.016 + s.random(0, 0.008), amp, s.random(2000, 4000));
        s.thud(0, 300, 180, 0.4, 0.02);
    });
    add("bDrop2", 0.3, [](Synth& s) {
        s.thud(0, 140, 70, 1, 0.05);
        s.noise(0, 0.06, 0.4, 200, 2500, E{0.001, 0.015, 0.01});
        s.thud(0.12, 160, 90, 0.3, 0.025);
    });
    add("tableHammer", 0.35, [](Synth& s) {
        knock(s, 0, 320, 0.9);
        knock(s, 0.16, 330, 0.8);
    });
    add("tableHammer2", 0.5, [](Synth& s) {
        knock(s, 0, 300, 0.8);
        knock(s, 0.14, 310, 0.9);
        knock(s, 0.28, 290, 1.0);
    });
    add("takeItem", 0.2, [](Synth& s) {
        s.swell(0, 0.12, 0.5, 800, 5000, 2);
        s.click(0.1, 0.4, 1800);
    });
    add("caseSfx", 0.6, [](Synth& s) {
        s.click(0, 0.8, 2500);
        s.swell(0.03, 0.3, 0.4, 1000, 5000, 2);
        // Thud and bell share their start at 0.35, just after the swell ends at 0.33, so they land
        // as one event.
        s.thud(0.35, 180, 100, 0.6, 0.04);
        s.bell(0.35, 600, 0.25, 0.08);
    });
    add("casEndSfx", 0.5, [](Synth& s) {
        s.swell(0, 0.2, 0.4, 900, 4000, 2);
        s.thud(0.2, 160, 90, 0.9, 0.05);
        s.click(0.22, 0.6, 3000);
        s.bell(0.2, 540, 0.2, 0.06);
    });

    // The door sign and the light switch.
    add("sign", 0.3, [](Synth& s) {
        s.swell(0, 0.12, 0.4, 600, 4000, 2);
        knock(s, 0.12, 500, 0.8);
        s.click(0.12, 0.4, 2500);
    });
    add("switchLight", 0.08, [](Synth& s) {
        s.click(0.003, 1, 2500);
        s.click(0.02, 0.5, 1500);
        s.tone(0.003, 0.04, 600, 550, 0.3, W::Sine, E{0.0005, 0.01, 0.005});
    });

    // Interface.
    add("buttonClick", 0.06, [](Synth& s) {
        s.click(0.002, 1, 3500);
        s.tone(0, 0.03, 1800, 1500, 0.3, W::Sine, E{0.0005, 0.006, 0.005});
    });
    add("click3", 0.05, [](Synth& s) {
        s.click(0.002, 1, 1800);
        s.tone(0, 0.025, 1000, 800, 0.3, W::Sine, E{0.0005, 0.006, 0.005});
    });
    add("popup1", 0.15, [](Synth& s) { s.tone(0, 0.14, 600, 1200, 0.6, W::Sine, E{0.002, 0.05, 0.02}); });
    add("popup2", 0.15, [](Synth& s) { s.tone(0, 0.14, 1200, 700, 0.6, W::Sine, E{0.002, 0.05, 0.02}); });
    add("notification", 0.5, [](Synth& s) {
        s.tone(0, 0.2, 880, 880, 0.6, W::Sine, E{0.003, 0.08, 0.03});
        // Starts at 0.12 while the first note lasts until 0.2, so the two ring together, about a
        // fifth apart. The quiet tone after it is the octave of this one.
        s.tone(0.12, 0.38, 1318.5, 1318.5, 0.6, W::Sine, E{0.003, 0.12, 0.05});
        s.tone(0.12, 0.38, 2637, 2637, 0.08, W::Triangle, E{0.003, 0.06, 0.05});
    });
    add("errorSfx", 0.35, [](Synth& s) {
        s.tone(0, 0.12, 180, 180, 0.5, W::Square, E{0.003, 0, 0.01});
        s.tone(0.16, 0.14, 180, 180, 0.5, W::Square, E{0.003, 0, 0.02});
        s.lowpass(3000);
    });
    add("negativeErrorSfx", 0.55, [](Synth& s) {
        s.tone(0, 0.22, 440, 440, 0.5, W::Square, E{0.003, 0, 0.02});
        s.tone(0.24, 0.3, 311, 294, 0.5, W::Square, E{0.003, 0.2, 0.05});
        s.lowpass(2500);
    });
    add("token", 0.35, [](Synth& s) {
        s.bell(0, 2637, 0.7, 0.12);
        s.tone(0, 0.3, 3950, 3950, 0.3, W::Sine, E{0.0005, 0.05, 0.02});
        s.bell(0.08, 2793, 0.4, 0.1);
    });

    // Money, food, bells and alarms.
    add("cashRegister", 0.8, [](Synth& s) {
        s.noise(0, 0.05, 0.7, 500, 5000, E{0.0005, 0.01, 0.01});
        s.thud(0.01, 200, 120, 0.4, 0.02);
        s.swell(0.05, 0.15, 0.3, 800, 4000, 2);
        s.bell(0.12, 1318.5, 0.6, 0.25);
        s.bell(0.12, 1760, 0.45, 0.25);
    });
    add("dinnerBell", 0.9, [](Synth& s) {
        s.bell(0, 1046.5, 0.8, 0.35);
        s.bell(0.3, 1046.5, 0.6, 0.3);
    });
    add("shutAlarm", 0.25, [](Synth& s) {
        s.click(0, 0.8, 2500);
        s.tone(0.02, 0.15, 2000, 1200, 0.4, W::Square, E{0.001, 0.04, 0.02});
        s.lowpass(5000);
    });
    add("fridgeOpen", 0.5, [](Synth& s) {
        s.noise(0, 0.08, 0.6, 100, 800, E{0.002, 0.02, 0.02});
        s.swell(0.03, 0.25, 0.3, 300, 2500, 2);
        s.tone(0.1, 0.4, 120, 120, 0.1, W::Saw, E{0.1, 0, 0.1});
        s.lowpass(4000);
    });
    add("fridgeClose", 0.4, [](Synth& s) {
        s.swell(0, 0.12, 0.3, 300, 2000, 2);
        s.thud(0.1, 110, 60, 1, 0.05);
        s.click(0.12, 0.3, 1500);
    });
    add("eat", 0.45, [](Synth& s) {
        for (double t : {0.0, 0.12, 0.24, 0.33}) {
            s.noise(t, 0.07, s.random(0.6, 1.0), 400, 5000, E{0.001, 0.02, 0.01});
            // Four small crunches scattered over the first 0.05 s of each bite, with random
            // strength and pitch, so the four bites differ.
            for (int i = 0; i < 4; ++i) s.click(t + s.random(0, 0.05), s.random(0.1, 0.3), s.random(1500, 3500));
        }
        s.lowpass(6000);
    });

    // The bat and the other tools.
    add("dropBat", 0.45, [](Synth& s) {
        s.tone(0, 0.3, 420, 410, 0.6, W::Sine, E{0.001, 0.05, 0.02});
        s.tone(0, 0.2, 1130, 1120, 0.3, W::Sine, E{0.001, 0.03, 0.02});
        s.thud(0, 150, 80, 0.6, 0.03);
        // The bounces get closer and weaker: the first comes 0.18 s after the fall, the second
        // 0.12 s later at half the strength.
        knock(s, 0.18, 410, 0.5);
        knock(s, 0.3, 400, 0.25);
    });
    add("hitBodyBat", 0.25, [](Synth& s) {
        s.thud(0, 95, 55, 1, 0.05);
        s.noise(0, 0.08, 0.7, 60, 700, E{0.001, 0.025, 0.02});
        s.click(0, 0.3, 1200);
        s.lowpass(2500);
    });
    add("swingBat", 0.3, [](Synth& s) { s.swell(0, 0.28, 1, 300, 2500, 3); });
    add("takeBat", 0.2, [](Synth& s) {
        s.swell(0, 0.1, 0.4, 1000, 6000, 2);
        knock(s, 0.08, 380, 0.6);
    });
    // The five strokes differ in length, noise band, swell and tick count, so that sweeping need
    // not repeat one sound.
    add("broomSweeting", 0.4, [](Synth& s) { sweep(s, 1500, 6000, 2, 10); });
    add("broomSweeting2", 0.35, [](Synth& s) { sweep(s, 1800, 7000, 1.5, 8); });
    add("broomSweeting3", 0.45, [](Synth& s) { sweep(s, 1200, 5500, 2.5, 12); });
    add("broomSweeting4", 0.38, [](Synth& s) { sweep(s, 2000, 8000, 3, 9); });
    add("broomSweeting5", 0.42, [](Synth& s) { sweep(s, 1600, 6500, 1.8, 11); });

    // People.
    add("burp", 0.5, [](Synth& s) {
        s.tone(0, 0.45, 95, 75, 0.7, W::Saw, E{0.03, 0, 0.1}, 0.08, 23);
        s.noise(0, 0.45, 0.15, 80, 600, E{0.03, 0.2, 0.1});
        s.lowpass(700);
    });
    add("cough", 0.5, [](Synth& s) {
        s.noise(0, 0.14, 1, 300, 3000, E{0.005, 0.05, 0.03});
        s.tone(0, 0.12, 180, 150, 0.2, W::Saw, E{0.005, 0.04, 0.03});
        s.noise(0.22, 0.12, 0.7, 300, 2800, E{0.005, 0.04, 0.03});
        s.tone(0.22, 0.1, 170, 140, 0.15, W::Saw, E{0.005, 0.03, 0.03});
        s.lowpass(3500);
    });
    add("jumpscareSfx", 0.8, [](Synth& s) {
        // Two pairs a semitone apart, 220 with 233.1 and 311.1 with 329.6, clash on purpose; each
        // tone sinks by 4 percent over its length.
        for (double f : {220.0, 233.1, 311.1, 329.6})
            s.tone(0, 0.8, f, f * 0.96, 0.3, W::Saw, E{0.005, 0.4, 0.1});
        s.noise(0, 0.6, 0.5, 800, 6000, E{0.002, 0.2, 0.1});
        s.thud(0, 70, 40, 0.8, 0.15);
    });

    // Games, hacking and mining on the computers.
    add("gameKeyboardSfx", 0.35, [](Synth& s) {
        for (double t : {0.0, 0.07, 0.13, 0.21, 0.28}) {
            s.click(t, 0.8, s.random(2500, 4000));
            s.thud(t, 400, 250, 0.2, 0.01);
        }
    });
    add("gameMouseSfx", 0.2, [](Synth& s) {
        s.click(0, 1, 4000);
        s.click(0.06, 0.7, 3000);
    });
    add("gameController", 0.3, [](Synth& s) {
        for (double t : {0.0, 0.05, 0.1, 0.18, 0.22}) {
            s.click(t, 0.7, s.random(1200, 1800));
            s.thud(t, 250, 200, 0.2, 0.01);
        }
    });
    add("newscratch", 0.4, [](Synth& s) {
        // A grain of 0.01 s starts every 0.012 s, so a short gap stays between grains and the
        // scratch sounds rough, not like a steady hiss.
        for (double t = 0; t < 0.36; t += 0.012)
            s.noise(t, 0.01, s.random(0.4, 1), 1500, 7000, E{0.0005, 0.004, 0.003});
    });
    add("impact5", 0.45, [](Synth& s) {
        s.noise(0, 0.3, 1, 40, 3000, E{0.0005, 0.06, 0.05});
        s.thud(0, 80, 40, 1, 0.1);
    });
    add("shoot1", 0.4, [](Synth& s) {
        s.noise(0, 0.25, 1, 100, 8000, E{0.0002, 0.025, 0.02});
        s.thud(0, 150, 50, 0.9, 0.06);
        s.noise(0.02, 0.35, 0.25, 200, 1500, E{0.01, 0.1, 0.05});
    });
    add("bitcoinStart", 0.7, [](Synth& s) {
        s.tone(0, 0.6, 150, 600, 0.4, W::Saw, E{0.05, 0, 0.1});
        // Called before the swell and the closing tone are drawn, when only the rising saw tone is
        // there to be dulled.
        s.lowpass(2000);
        s.swell(0.1, 0.6, 0.3, 200, 3000, 1);
        s.tone(0.55, 0.12, 1200, 1200, 0.4, W::Sine, E{0.002, 0.04, 0.02});
    });
    add("hackSfx", 0.5, [](Synth& s) {
        constexpr double notes[] = {660, 880, 990, 1320, 1760};
        // Notes start 0.06 s apart and last 0.045, which leaves short gaps; the eighth ends at
        // 0.465, inside the half second.
        for (int i = 0; i < 8; ++i) {
            // Relies on random() staying below 1: 0.99 gives index 4, the last note, while 1 would
            // read past the array.
            const double f = notes[static_cast<int>(s.random() * 5)];
            s.tone(i * 0.06, 0.045, f, f, 0.4, W::Square, E{0.001, 0, 0.005});
        }
        s.lowpass(5000);
    });

    // Customers' voices: short babbled phrases, lower for men, higher for women.
    add("voiceMan1", 0.9, [](Synth& s) { babble(s, 115, 4, 900); });
    add("voiceMan2", 1.1, [](Synth& s) { babble(s, 100, 5, 800); });
    add("voiceMan3", 0.7, [](Synth& s) { babble(s, 130, 3, 1000); });
    add("voiceWoman1", 0.9, [](Synth& s) { babble(s, 215, 4, 1400); });
    add("voiceWoman2", 1.1, [](Synth& s) { babble(s, 240, 5, 1500); });
    add("voiceWoman3", 0.7, [](Synth& s) { babble(s, 195, 3, 1300); });
    // Footsteps.
    add("step1", 0.2, [](Synth& s) { step(s, 100, 300); });
    add("step2", 0.2, [](Synth& s) { step(s, 108, 400); });
    add("step3", 0.2, [](Synth& s) { step(s, 95, 350); });
    add("step4", 0.2, [](Synth& s) { step(s, 115, 450); });

    // Loops. Tones are whole numbers of cycles over the loop; noise loops are crossfaded.
    loop("neonHum", 1.0, 0, [](Synth& s) {
        // No attack or release: a fade at either end would be heard as a dip at each repeat.
        const E flat{0, 0, 0};
        s.tone(0, 1, 100, 100, 0.5, W::Sine, flat);
        s.tone(0, 1, 200, 200, 0.25, W::Sine, flat);
        s.tone(0, 1, 300, 300, 0.12, W::Triangle, flat);
        // Odd multiples of 100 from 500 to 2500, eleven faint tones, each with a whole number of
        // cycles in the one-second loop.
        for (int k = 5; k <= 25; k += 2) s.tone(0, 1, 100.0 * k, 100.0 * k, 0.02, W::Sine, flat); // the buzz
    });
    loop("club", 1.0, 0, [](Synth& s) {
        const E flat{0, 0, 0};
        // Two beats a second, with the hats and bass notes halfway between the kicks. The last
        // events start at 0.75 and last at most 0.2 s, so they end before the seam.
        for (double t : {0.0, 0.5}) s.tone(t, 0.45, 110, 45, 0.9, W::Sine, E{0.001, 0.09, 0.05}); // kick
        for (double t : {0.25, 0.75}) s.noise(t, 0.05, 0.25, 6000, 0, E{0.0005, 0.012, 0.01}); // hat
        s.tone(0.25, 0.2, 55, 55, 0.5, W::Triangle, E{0.005, 0.08, 0.03});                       // bass
        s.tone(0.75, 0.2, 82, 82, 0.5, W::Triangle, E{0.005, 0.08, 0.03});
        // Whole-number frequencies are needed here: 277 completes its cycles in one second, while
        // 277.2 would jump at the seam.
        for (double f : {220.0, 277.0, 330.0}) s.tone(0, 1, f, f, 0.07, W::Sine, flat); // pad
    });
    loop("crowd", 1.5, 0.25, [](Synth& s) {
        // A steady murmur lies under the random bursts, so the crowd does not fall silent between
        // them.
        s.noise(0, s.seconds(), 0.25, 150, 900, E{0, 0, 0});
        for (int i = 0; i < 28; ++i) {
            // Bursts start at least 0.25 s before the end and last at most 0.2 s, so none is cut
            // off.
            const double t = s.random(0, s.seconds() - 0.25), dur = s.random(0.08, 0.2), f = s.random(300, 2000);
            // The noise band follows f: 1000 gives 700 to 1300.
            s.noise(t, dur, s.random(0.3, 0.7), f * 0.7, f * 1.3, E{0.02, 0, 0.04});
            const double voice = s.random(110, 230);
            s.tone(t, dur, voice, voice * s.random(0.85, 1.15), 0.12, W::Triangle, E{0.02, 0, 0.04}, 0.03, 6);
        }
        s.lowpass(2500);
    });
    loop("wind", 1.5, 0.25, [](Synth& s) {
        s.wind(1, 200, 1200);
        s.lowpass(3000);
    });
    return r;
}

std::vector<std::int16_t> SoundBook::render(const Recipe& recipe) {
    // The overlap is drawn as part of the sound: a 1.5 s loop with 0.25 s overlap is built 1.75 s
    // long, which gives the crossfade its material.
    Synth s(recipe.seconds + recipe.overlap, seedOf(recipe.name));
    recipe.build(s);
    if (recipe.loop) {
        // With zero overlap the recipe itself has to meet at the seam, as the hum and the club
        // beat do. The crossfade comes before normalizing because mixing the ends can change the
        // peak.
        if (recipe.overlap > 0) s.makeLoop(recipe.overlap);
        s.normalize(kLoopPeak);
    } else {
        s.normalize(kPeak);
        // Three milliseconds at the ends prevent a click where a one-shot starts or stops. Loops
        // skip this, since the fade would return at each repeat.
        s.fadeEdges(0.003);
    }
    return s.pcm();
}

} // namespace bl::soundgen
