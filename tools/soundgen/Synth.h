#pragma once
#include <cstdint>
#include <vector>

namespace bl::soundgen {

// A mono sound being built from a few primitives (tones with pitch glides, filtered noise, bells,
// clicks), each mixed into the buffer at a start time. Everything random comes from the synth's own
// seeded generator, so the same recipe always gives the same samples.
class Synth {
public:
    static constexpr int kRate = 22050;

    enum class Wave { Sine, Square, Saw, Triangle };

    // Attack: seconds of linear rise. Decay: the time constant of the exponential fall after it (0:
    // none, the sound holds its level). Release: seconds of linear fade at the end of the event.
    struct Envelope {
        double attack = 0.002;
        double decay = 0;
        double release = 0.005;
    };

    Synth(double seconds, std::uint32_t seed);

    int size() const { return static_cast<int>(samples_.size()); }
    double seconds() const { return static_cast<double>(samples_.size()) / kRate; }

    // A tone gliding exponentially from f0 to f1 Hz over `dur` seconds. `vibrato` wobbles the pitch by
    // that fraction at `vibratoHz`.
    void tone(double at, double dur, double f0, double f1, double amp, Wave wave, Envelope env,
              double vibrato = 0, double vibratoHz = 0);
    // White noise through a band of lo..hi Hz (two-pole high- and low-pass; 0 leaves that side open).
    void noise(double at, double dur, double amp, double lo, double hi, Envelope env);
    // Noise whose loudness rises and falls smoothly over `dur` (sin^power), for whooshes and strokes.
    void swell(double at, double dur, double amp, double lo, double hi, double power = 2);
    // A struck bell or metal: inharmonic partials of `f`, the higher ones dying faster.
    void bell(double at, double f, double amp, double decay);
    // A short bright tick.
    void click(double at, double amp, double brightness = 3000);
    // A low thump: a sine falling from f0 to f1 with a burst of dark noise.
    void thud(double at, double f0, double f1, double amp, double decay);
    // Noise whose low-pass corner wanders between lo and hi Hz, made of whole cycles of the buffer's
    // length so that a loop of it joins without a seam.
    void wind(double amp, double lo, double hi);

    // Whole-buffer passes.
    void lowpass(double hz);
    void highpass(double hz);
    // Scales the loudest sample to `peak` (0..1).
    void normalize(double peak);
    // Short fades at both ends, so that a one-shot starts and stops without a click.
    void fadeEdges(double seconds);
    // Makes the buffer loop: its last `overlap` seconds are crossfaded into its start and cut off.
    void makeLoop(double overlap);

    // Uniform in [0, 1) and in [lo, hi), from the synth's generator.
    double random();
    double random(double lo, double hi) { return lo + (hi - lo) * random(); }

    std::vector<std::int16_t> pcm() const;
    const std::vector<double>& samples() const { return samples_; }

private:
    int index(double seconds) const;
    double envelope(const Envelope& env, double t, double dur) const;

    std::vector<double> samples_;
    std::uint32_t state_;
};

} // namespace bl::soundgen
