#include "platform/time/Random.h"

#include <algorithm>

namespace bl {

namespace {
constexpr std::uint64_t kMultiplier = 6364136223846793005ULL;
} // namespace

// The game's stream selector is that of the generator's published reference outputs, so they can be
// checked in tests.
Random::Random(std::uint32_t seed, std::uint64_t stream) : stream_(stream) { reseed(seed); }

void Random::reseed(std::uint32_t seed) {
    state_ = 0;
    inc_ = (stream_ << 1u) | 1u;
    next();
    state_ += seed;
    next();
}

std::uint32_t Random::next() {
    std::uint64_t old = state_;
    state_ = old * kMultiplier + inc_;
    auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    auto rot = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

std::uint32_t Random::below(std::uint32_t bound) {
    // 2^32 mod bound: draws below it would make the low results slightly more likely.
    std::uint32_t threshold = (0u - bound) % bound;
    for (;;) {
        std::uint32_t r = next();
        if (r >= threshold) return r % bound;
    }
}

int Random::range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + below(span));
}

int Random::rangeInclusive(int a, int b) {
    if (a > b) std::swap(a, b);
    std::int64_t span = static_cast<std::int64_t>(b) - a + 1;
    // The whole int range: every 32-bit pattern is a valid answer.
    std::uint32_t offset = span > 0xFFFFFFFFLL ? next() : below(static_cast<std::uint32_t>(span));
    return static_cast<int>(static_cast<std::int64_t>(a) + offset);
}

float Random::unit(std::uint32_t bits) { return static_cast<float>(bits >> 8) / 16777215.0f; }

float Random::value() { return unit(next()); }

float Random::range(float a, float b) {
    float t = value();
    if (t >= 1.0f) return b;
    float r = a + (b - a) * t;
    // Rounding of (b - a) may step just past an end.
    return std::clamp(r, std::min(a, b), std::max(a, b));
}

bool Random::chance(float threshold) { return value() > threshold; }

} // namespace bl
