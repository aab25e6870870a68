#pragma once
#include <cstdint>

namespace bl {

// A seeded random stream. The generator (PCG32) and every distribution are our own, so the same seed
// gives the same numbers with every compiler and standard library. The game draws from the default
// stream; the engine's cosmetic stream (footsteps, camera noise) is the same seed on another stream
// selector, so a cosmetic draw never shifts the game's numbers.
class Random {
public:
    static constexpr std::uint64_t kGameStream = 54;
    static constexpr std::uint64_t kCosmeticStream = 55;

    explicit Random(std::uint32_t seed, std::uint64_t stream = kGameStream);
    void reseed(std::uint32_t seed);

    // 32 raw random bits; every other draw is built on these.
    std::uint32_t next();

    // minInclusive .. maxExclusive-1; returns minInclusive when maxExclusive <= minInclusive.
    int range(int minInclusive, int maxExclusive);
    // a .. b with both ends included; the ends may come in either order.
    int rangeInclusive(int a, int b);
    // a .. b with both ends included; the ends may come in either order.
    float range(float a, float b);
    // 0 .. 1 with both ends included.
    float value();
    // True when a fresh value() lies above `threshold` (0.4 -> true about 60% of the time).
    bool chance(float threshold);

    // How value() turns 32 random bits into 0..1: the top 24 bits over 2^24-1, so 0 and 1 both occur
    // and every step is exact in a float.
    static float unit(std::uint32_t bits);

private:
    // Unbiased draw in 0..bound-1 (bound > 0), by rejecting the short last stretch of the 32-bit range.
    std::uint32_t below(std::uint32_t bound);

    std::uint64_t stream_ = kGameStream;
    std::uint64_t state_ = 0;
    std::uint64_t inc_ = 0;
};

} // namespace bl
