/*
 * Pins down Random and PerlinNoise by exact outputs, by repeatability and by statistics over many
 * draws. The generators are built from fixed seeds, so a statistical limit that holds in one run
 * of a build holds in the next. Each draw advances its generator, so adding or reordering draws
 * inside a test changes the numbers that follow. The noise tests need no generator: they call a
 * static function and probe its lattice points, bounds, continuity and answer to non-finite input.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <vector>

#include "platform/time/PerlinNoise.h"
#include "platform/time/Random.h"

namespace bl {
namespace {

// The generator's published outputs for this seed and stream: any change to the generator, the
// seeding or the stream shows here, and a platform that computed differently would too.
TEST(RandomTest, MatchesTheGeneratorsReferenceOutputs) {
    Random r(42);
    const std::array<std::uint32_t, 6> expected{0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (auto e : expected) EXPECT_EQ(r.next(), e);
}

TEST(RandomTest, SameSeedGivesTheSameMixedSequenceAndReseedRestartsIt) {
    // Interleaves five kinds of draw, so a method that took a varying number of raw outputs would
    // shift what comes after it. A double holds each int, float and bool result exactly, which
    // lets the vectors be compared for equality.
    auto draw = [](Random& r) {
        std::vector<double> out;
        for (int i = 0; i < 200; ++i) {
            out.push_back(r.range(0, 100));
            out.push_back(r.rangeInclusive(-7, 7));
            out.push_back(r.range(-1.5f, 2.5f));
            out.push_back(r.value());
            out.push_back(r.chance(0.4f));
        }
        return out;
    };
    Random a(7), b(7), c(8);
    auto first = draw(a);
    EXPECT_EQ(first, draw(b));
    EXPECT_NE(first, draw(c));
    // By now a has given 1000 results. Reseeding must drop that state and leave it as if newly
    // built with 7.
    a.reseed(7);
    EXPECT_EQ(first, draw(a));
}

// The cosmetic stream is the game's seed on another stream: repeatable, yet unlike the game's numbers,
// and drawing from it leaves the game's stream where it was.
TEST(RandomTest, CosmeticStreamIsSeededButSeparate) {
    Random game(7), cosmetic(7, Random::kCosmeticStream), again(7, Random::kCosmeticStream);
    std::vector<std::uint32_t> g, c, c2;
    for (int i = 0; i < 16; ++i) {
        g.push_back(game.next());
        c.push_back(cosmetic.next());
        c2.push_back(again.next());
    }
    EXPECT_EQ(c, c2);
    EXPECT_NE(c, g);
    // Drawn with nothing in between, this generator must repeat g. Had the two cosmetic generators
    // shared state with game, the interleaved draws above would have disturbed it.
    Random plain(7);
    for (int i = 0; i < 16; ++i) EXPECT_EQ(plain.next(), g[static_cast<std::size_t>(i)]);
    // reseed() is given just a seed and must keep the stream chosen at construction. Falling back
    // to the default stream would restart the game's sequence instead.
    cosmetic.reseed(7);
    EXPECT_EQ(cosmetic.next(), c[0]);
}

struct IntCase {
    int a, b;     // arguments
    int lo, hi;   // the smallest and largest results there must be
};

TEST(RandomTest, ExclusiveIntRangeReachesBothEndsAndNeverPassesThem) {
    // {-10, -7} must give -10, -9 and -8. Scaling a fraction and truncating towards zero would go
    // wrong on such negative ranges, giving -7 and losing -10.
    const IntCase cases[] = {
        {0, 10, 0, 9}, {-5, 5, -5, 4}, {-10, -7, -10, -8}, {3, 4, 3, 3},
        {5, 5, 5, 5},  // empty range: the minimum
        {7, 3, 7, 7},  // reversed: the minimum argument
    };
    Random r(1);
    for (const auto& c : cases) {
        // Starting from the opposite extremes lets the first draw replace both. The widest case
        // has ten values, so 2000 draws miss a given end with a chance of 0.9^2000, which is
        // practically nil.
        int lo = INT_MAX, hi = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            int v = r.range(c.a, c.b);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, c.lo) << "range(" << c.a << ", " << c.b << ")";
        EXPECT_EQ(hi, c.hi) << "range(" << c.a << ", " << c.b << ")";
    }
}

TEST(RandomTest, InclusiveIntRangeReachesBothEndsInEitherOrder) {
    // Reversed arguments are swapped in this form, {6, 1} giving 1 to 6, while the exclusive form
    // answers {7, 3} with 7.
    const IntCase cases[] = {
        {1, 6, 1, 6}, {-3, -1, -3, -1}, {-2, 2, -2, 2}, {4, 4, 4, 4}, {6, 1, 1, 6}, {0, 1, 0, 1},
    };
    Random r(2);
    for (const auto& c : cases) {
        int lo = INT_MAX, hi = INT_MIN;
        for (int i = 0; i < 2000; ++i) {
            int v = r.rangeInclusive(c.a, c.b);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
        EXPECT_EQ(lo, c.lo) << "rangeInclusive(" << c.a << ", " << c.b << ")";
        EXPECT_EQ(hi, c.hi) << "rangeInclusive(" << c.a << ", " << c.b << ")";
    }
}

TEST(RandomTest, WidestIntRangesStayInsideWithoutOverflow) {
    Random r(3);
    bool negative = false, positive = false;
    for (int i = 0; i < 1000; ++i) {
        // This range holds 2^32 values, one more than a 32-bit unsigned count can express, so a
        // count computed as high - low + 1 would wrap to 0.
        int v = r.rangeInclusive(INT_MIN, INT_MAX);
        negative |= v < 0;
        positive |= v > 0;
        int w = r.range(INT_MIN, INT_MAX);
        EXPECT_LT(w, INT_MAX);
        // The distance from INT_MIN + 1 to 0 is 2147483647, the largest that still fits an int.
        // The range above it is wider and would overflow a signed subtraction.
        int x = r.range(INT_MIN + 1, 0);
        EXPECT_GE(x, INT_MIN + 1);
        EXPECT_LT(x, 0);
    }
    EXPECT_TRUE(negative);
    EXPECT_TRUE(positive);
}

// 0xFFFFFEFF lacks bit 8 alone and must fall short of 1, while 0x100 is that bit alone and must
// rise above 0. So the upper 24 bits count, as many as a float's significand holds. Dividing them
// by 2^24 would leave all ones just under 1, which the second check forbids.
TEST(RandomTest, UnitMapsTheExtremeBitPatternsToExactlyZeroAndOne) {
    EXPECT_EQ(Random::unit(0), 0.0f);
    EXPECT_EQ(Random::unit(0xFFFFFFFFu), 1.0f);
    EXPECT_EQ(Random::unit(0xFFu), 0.0f); // the low bits do not count
    EXPECT_LT(Random::unit(0xFFFFFEFFu), 1.0f);
    EXPECT_GT(Random::unit(0x100u), 0.0f);
}

TEST(RandomTest, FloatRangeStaysWithinItsEndsAndCoversTheSpan) {
    struct Case { float a, b; };
    const Case cases[] = {{0, 1}, {-2, 3}, {0.1f, 0.3f}, {3, -1}, {5, 5}, {-1e6f, 1e6f}};
    Random r(4);
    for (const auto& c : cases) {
        const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
        float seenLo = hi, seenHi = lo;
        for (int i = 0; i < 5000; ++i) {
            float v = r.range(c.a, c.b);
            ASSERT_GE(v, lo) << c.a << ".." << c.b;
            ASSERT_LE(v, hi) << c.a << ".." << c.b;
            seenLo = std::min(seenLo, v);
            seenHi = std::max(seenHi, v);
        }
        // One hundredth of the span: for {-2, 3}, the lowest of 5000 draws must be at most -1.95
        // and the highest at least 2.95. For {5, 5} the slack is 0.
        const float slack = (hi - lo) * 0.01f;
        EXPECT_LE(seenLo, lo + slack) << c.a << ".." << c.b;
        EXPECT_GE(seenHi, hi - slack) << c.a << ".." << c.b;
    }
}

TEST(RandomTest, ChanceIsTrueAboveTheThreshold) {
    Random r(5);
    int hits = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) hits += r.chance(0.4f);
    // The argument is the share of false results, so 0.4 gives about 60 percent true. Over 20000
    // draws the share has a standard deviation of about 0.0035, which leaves more than five of
    // them inside the limit.
    EXPECT_NEAR(hits / double(n), 0.6, 0.02);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_FALSE(r.chance(1.0f)); // nothing lies above 1
        // A threshold of 0 would not do here, because a draw of exactly 0 does not lie above it.
        EXPECT_TRUE(r.chance(-0.01f));
    }
}

TEST(RandomTest, DrawsAreRoughlyUniform) {
    Random r(6);
    const int n = 100000;
    std::array<int, 10> exclusive{};
    std::array<int, 6> inclusive{};
    std::array<int, 10> unit{};
    for (int i = 0; i < n; ++i) {
        ++exclusive[static_cast<std::size_t>(r.range(0, 10))];
        ++inclusive[static_cast<std::size_t>(r.rangeInclusive(1, 6) - 1)];
        // If value() gives exactly 1, the product is 10, one past the last bucket. The min puts
        // that draw in bucket 9 instead of writing outside the array.
        ++unit[std::min<std::size_t>(9, static_cast<std::size_t>(r.value() * 10))];
    }
    // Each limit is a tenth of the expected count, for instance 10000 give or take 1000. The
    // standard deviation is about 95 for ten buckets and 118 for six, so an even generator stays
    // far inside.
    for (int count : exclusive) EXPECT_NEAR(count, n / 10, n / 100);
    for (int count : inclusive) EXPECT_NEAR(count, n / 6, n / 60);
    for (int count : unit) EXPECT_NEAR(count, n / 10, n / 100);
}

// Gradient noise vanishes at its lattice points, where the offset to the corner is zero, and the
// scale used here puts that zero at 0.5.
TEST(PerlinNoiseTest, IsOneHalfOnWholeNumberCoordinates) {
    const std::pair<float, float> points[] = {{0, 0}, {1, 0}, {3, 4}, {-1, -1}, {-17, 250}, {1000, -3}};
    for (auto [x, y] : points) EXPECT_FLOAT_EQ(PerlinNoise::sample(x, y), 0.5f) << x << ", " << y;
}

TEST(PerlinNoiseTest, StaysAboutZeroToOneAndVaries) {
    float lo = 1, hi = 0;
    for (int i = -200; i < 200; ++i)
        for (int j = -200; j < 200; ++j) {
            // The fractional steps make the samples fall at changing places inside the cells, over
            // roughly -34.6 to 34.4 in x and -23.4 to 23.3 in y.
            float v = PerlinNoise::sample(i * 0.173f, j * 0.117f);
            lo = std::min(lo, v);
            hi = std::max(hi, v);
        }
    EXPECT_GE(lo, -0.05f);
    EXPECT_LE(hi, 1.05f);
    // Real noise swings well away from the middle both ways.
    EXPECT_LT(lo, 0.25f);
    EXPECT_GT(hi, 0.75f);
}

TEST(PerlinNoiseTest, SmallStepsGiveSmallChangesAcrossCellBorders) {
    const float step = 0.001f;
    for (float y : {0.0f, 0.37f, -2.5f, 9.99f}) {
        float prev = PerlinNoise::sample(-3.0f, y);
        // Crosses the cell borders at -2, -1, 0, 1 and 2. A jump there, such as truncating
        // negative coordinates instead of flooring them could cause, would break the limit of 0.01
        // per step of 0.001.
        for (float x = -3.0f + step; x < 3.0f; x += step) {
            float v = PerlinNoise::sample(x, y);
            ASSERT_LT(std::fabs(v - prev), 0.01f) << "at " << x << ", " << y;
            prev = v;
        }
    }
}

// NaN and infinity lie in no cell, and converting them to an integer is undefined in C++, so they
// need an answer before any lookup. It must be exactly 0.5, whichever argument is at fault.
TEST(PerlinNoiseTest, NonFiniteInputGivesTheMiddle) {
    EXPECT_EQ(PerlinNoise::sample(NAN, 1), 0.5f);
    EXPECT_EQ(PerlinNoise::sample(1, INFINITY), 0.5f);
}

} // namespace
} // namespace bl
