/*
 * Builds a sound by adding events into one buffer of doubles that starts silent and keeps its
 * length until makeLoop cuts it. Bells, clicks and thuds are made of tone and noise calls, while
 * swell and wind run their own loops over the same filters. The noise events share one generator
 * state, so adding or reordering them changes the noise of those that follow. Sums may pass 1
 * while mixing; pcm clips them, so levelling has to come before it.
 */
#include "tools/soundgen/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace bl::soundgen {
namespace {

constexpr double kTau = 2 * std::numbers::pi;

// One-pole smoothing coefficient for a corner frequency.
double coefficient(double hz) { return 1 - std::exp(-kTau * hz / Synth::kRate); }

// Two cascaded one-pole low-passes: a gentle 12 dB per octave.
struct LowPass {
    // With a = 1 both stages copy their input, which is how an open filter passes sound unchanged.
    // The y values carry over between samples, so a may change mid-stream without a jump in the
    // state.
    double a = 1, y1 = 0, y2 = 0;
    explicit LowPass(double hz) : a(hz > 0 ? coefficient(hz) : 1) {}
    double operator()(double x) {
        y1 += a * (x - y1);
        y2 += a * (y1 - y2);
        return y2;
    }
};

// Subtracts the low-passed signal from the input. The open flag is needed because LowPass turns a
// corner of 0 into a pass-through, and x - x would be silence.
struct HighPass {
    LowPass low;
    bool open;
    explicit HighPass(double hz) : low(hz), open(hz <= 0) {}
    double operator()(double x) { return open ? x : x - low(x); }
};

double wave(Synth::Wave w, double phase) {
    // Only the fraction of the phase counts, so callers may let it grow: 3.25 is a quarter of the
    // way through a cycle.
    const double p = phase - std::floor(phase);
    switch (w) {
    case Synth::Wave::Sine: return std::sin(kTau * p);
    case Synth::Wave::Square: return p < 0.5 ? 1.0 : -1.0;
    case Synth::Wave::Saw: return 2 * p - 1;
    case Synth::Wave::Triangle: return p < 0.5 ? 4 * p - 1 : 3 - 4 * p;
    }
    return 0;
}

} // namespace

// A zero state would stay zero under xorshift and give no noise, so a seed of 0 is replaced by a
// fixed nonzero one.
Synth::Synth(double seconds, std::uint32_t seed)
    : samples_(static_cast<std::size_t>(std::lround(seconds * kRate)), 0.0), state_(seed ? seed : 0x9e3779b9u) {}

double Synth::random() {
    // xorshift32: tiny, and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // Dividing by 2^32 keeps the result below 1.
    return static_cast<double>(state_) / 4294967296.0;
}

// The upper limit is size(), not size() - 1, because the result also serves as an exclusive end.
// An event running past the buffer is therefore cut short.
int Synth::index(double seconds) const {
    return std::clamp(static_cast<int>(std::lround(seconds * kRate)), 0, size());
}

double Synth::envelope(const Envelope& env, double t, double dur) const {
    double level = env.attack > 0 && t < env.attack ? t / env.attack : 1.0;
    // The fall starts where the attack ends: one decay time later the level is about 0.37, two
    // later about 0.14.
    if (env.decay > 0 && t > env.attack) level *= std::exp(-(t - env.attack) / env.decay);
    // The release multiplies whatever level is left, so it also works on a sound still rising or
    // decaying.
    if (env.release > 0 && dur - t < env.release) level *= std::max(0.0, (dur - t) / env.release);
    return level;
}

void Synth::tone(double at, double dur, double f0, double f1, double amp, Wave w, Envelope env, double vibrato,
                 double vibratoHz) {
    const int begin = index(at), end = index(at + dur);
    double phase = 0;
    for (int i = begin; i < end; ++i) {
        const double t = static_cast<double>(i - begin) / kRate;
        // Equal times give equal pitch ratios: from 400 to 100 Hz the halfway point is 200, not
        // 250. Both frequencies must be above zero.
        double f = f0 * std::pow(f1 / f0, t / dur);
        if (vibrato > 0) f *= 1 + vibrato * std::sin(kTau * vibratoHz * t);
        // Summing the phase step by step keeps the wave continuous while f changes; computing it
        // as f * t would bend the pitch of a glide.
        phase += f / kRate;
        samples_[static_cast<std::size_t>(i)] += amp * envelope(env, t, dur) * wave(w, phase);
    }
}

void Synth::noise(double at, double dur, double amp, double lo, double hi, Envelope env) {
    const int begin = index(at), end = index(at + dur);
    HighPass high(lo);
    LowPass low(hi);
    for (int i = begin; i < end; ++i) {
        const double t = static_cast<double>(i - begin) / kRate;
        const double x = low(high(random() * 2 - 1));
        samples_[static_cast<std::size_t>(i)] += amp * envelope(env, t, dur) * x;
    }
}

void Synth::swell(double at, double dur, double amp, double lo, double hi, double power) {
    const int begin = index(at), end = index(at + dur);
    HighPass high(lo);
    LowPass low(hi);
    for (int i = begin; i < end; ++i) {
        const double t = static_cast<double>(i - begin) / kRate;
        // The half sine is 0 at the start and 1 in the middle; a higher power narrows the peak.
        const double shape = std::pow(std::sin(std::numbers::pi * t / dur), power);
        samples_[static_cast<std::size_t>(i)] += amp * shape * low(high(random() * 2 - 1));
    }
}

void Synth::bell(double at, double f, double amp, double decay) {
    // Partial ratios of a small struck bell, each quieter and shorter than the one below.
    constexpr double ratios[] = {1.0, 2.0, 2.76, 5.40, 8.93};
    constexpr double levels[] = {1.0, 0.6, 0.45, 0.25, 0.12};
    for (std::size_t k = 0; k < std::size(ratios); ++k) {
        // With a decay of 1 s the partials get 1, 0.5, 0.33, 0.25 and 0.2 s.
        const double d = decay / (1 + static_cast<double>(k));
        // After six decay times about 0.25% of the level is left. Limiting the length to the rest
        // of the buffer lets the release finish inside it instead of being cut off.
        tone(at, std::min(seconds() - at, d * 6), f * ratios[k], f * ratios[k], amp * levels[k], Wave::Sine,
             Envelope{0.001, d, 0.01});
    }
}

void Synth::click(double at, double amp, double brightness) {
    // A brightness of 3000 gives noise between 1500 and 9000 Hz over a sine falling from 3000 to
    // 2400 Hz.
    noise(at, 0.012, amp, brightness * 0.5, brightness * 3, Envelope{0.0005, 0.002, 0.002});
    tone(at, 0.01, brightness, brightness * 0.8, amp * 0.5, Wave::Sine, Envelope{0.0005, 0.002, 0.002});
}

void Synth::thud(double at, double f0, double f1, double amp, double decay) {
    const double dur = std::min(seconds() - at, decay * 6);
    tone(at, dur, f0, f1, amp, Wave::Sine, Envelope{0.002, decay, 0.01});
    // The noise decays 2.5 times faster than the sine, so it colours only the strike.
    noise(at, std::min(dur, decay * 2), amp * 0.5, 40, 600, Envelope{0.001, decay * 0.4, 0.01});
}

void Synth::wind(double amp, double lo, double hi) {
    const double len = seconds();
    LowPass low(lo);
    HighPass high(60);
    // Three slow gusts, each a whole number of cycles over the buffer.
    const double p1 = random(), p2 = random(), p3 = random();
    for (int i = 0; i < size(); ++i) {
        const double u = static_cast<double>(i) / kRate / len;
        // The three weights add up to 0.5, so gust stays within 0..1 and the corner below within
        // lo..hi.
        const double gust = 0.5 + 0.25 * std::sin(kTau * (u + p1)) + 0.15 * std::sin(kTau * (2 * u + p2)) +
                            0.1 * std::sin(kTau * (3 * u + p3));
        low.a = coefficient(lo + (hi - lo) * gust);
        samples_[static_cast<std::size_t>(i)] += amp * (0.4 + 0.6 * gust) * low(high(random() * 2 - 1));
    }
}

void Synth::lowpass(double hz) {
    LowPass low(hz);
    for (double& s : samples_) s = low(s);
}

void Synth::highpass(double hz) {
    HighPass high(hz);
    for (double& s : samples_) s = high(s);
}

void Synth::normalize(double peak) {
    double top = 0;
    for (double s : samples_) top = std::max(top, std::abs(s));
    // A silent buffer has no peak to scale from and is left alone, which avoids dividing by zero.
    if (top <= 0) return;
    for (double& s : samples_) s *= peak / top;
}

void Synth::fadeEdges(double seconds) {
    // At most half the buffer, so that the two ramps never overlap. The first and last samples get
    // a gain of exactly 0.
    const int n = std::min(index(seconds), size() / 2);
    for (int i = 0; i < n; ++i) {
        const double g = static_cast<double>(i) / n;
        samples_[static_cast<std::size_t>(i)] *= g;
        samples_[static_cast<std::size_t>(size() - 1 - i)] *= g;
    }
}

void Synth::makeLoop(double overlap) {
    // The limit of half the buffer keeps the blended head clear of the tail it reads from.
    const int n = std::min(index(overlap), size() / 2);
    const int keep = size() - n;
    for (int i = 0; i < n; ++i) {
        // Equal-power crossfade: the tail fades out as the head fades in.
        const double u = (static_cast<double>(i) + 0.5) / n;
        const double in = std::sin(u * std::numbers::pi / 2), out = std::cos(u * std::numbers::pi / 2);
        auto& head = samples_[static_cast<std::size_t>(i)];
        // The new first sample is almost wholly the one at keep, which used to follow the last
        // sample kept, so playback runs on across the join. A 3 s buffer with 1 s of overlap ends
        // up 2 s long.
        head = head * in + samples_[static_cast<std::size_t>(keep + i)] * out;
    }
    samples_.resize(static_cast<std::size_t>(keep));
}

std::vector<std::int16_t> Synth::pcm() const {
    std::vector<std::int16_t> out;
    out.reserve(samples_.size());
    // Clipping first keeps loud sums from wrapping round in 16 bits; full scale is 32767 either
    // way.
    for (double s : samples_)
        out.push_back(static_cast<std::int16_t>(std::lround(std::clamp(s, -1.0, 1.0) * 32767)));
    return out;
}

} // namespace bl::soundgen
