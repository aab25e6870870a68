/*
 * Computes repeatable patterns from an integer hash, with no stored state. Noise, bricks and cells
 * wrap their lattice numbers before hashing or returning them, which is what makes opposite edges
 * of the square match; fbm inherits this from noise.
 */
#include "tools/texgen/Pattern.h"

#include <algorithm>
#include <cmath>

namespace bl::texgen {
namespace {

// The second modulo handles negatives: wrap(-1, 4) is 3, where plain % gives -1.
int wrap(int i, int n) { return ((i % n) + n) % n; }
// The slope is 0 at both ends, so neighbouring noise cells meet without a visible crease.
float smooth(float t) { return t * t * (3 - 2 * t); }

} // namespace

float Pattern::hash(int x, int y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9e3779b9u ^ static_cast<std::uint32_t>(x) * 0x85ebca6bu ^
                      static_cast<std::uint32_t>(y) * 0xc2b2ae35u;
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    // The top 24 bits fit a float exactly, so rounding cannot push the result up to 1.
    return static_cast<float>(h >> 8) / 16777216.0f;
}

float Pattern::noise(float u, float v, int px, int py, std::uint32_t seed) {
    const float x = u * static_cast<float>(px), y = v * static_cast<float>(py);
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = smooth(x - static_cast<float>(x0)), fy = smooth(y - static_cast<float>(y0));
    auto at = [&](int i, int j) { return hash(wrap(i, px), wrap(j, py), seed); };
    const float top = at(x0, y0) + (at(x0 + 1, y0) - at(x0, y0)) * fx;
    const float bottom = at(x0, y0 + 1) + (at(x0 + 1, y0 + 1) - at(x0, y0 + 1)) * fx;
    return top + (bottom - top) * fy;
}

float Pattern::fbm(float u, float v, int period, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 0, amplitude = 1;
    for (int o = 0; o < octaves; ++o) {
        // Doubling a whole period keeps each octave tiling, and the changed seed keeps octaves
        // from repeating one another's values.
        sum += amplitude * noise(u, v, period << o, period << o, seed + static_cast<std::uint32_t>(o) * 101u);
        weight += amplitude;
        amplitude *= 0.5f;
    }
    // Three octaves weigh 1 + 0.5 + 0.25 = 1.75; dividing brings the sum back to 0..1. At least
    // one octave is needed.
    return sum / weight;
}

Pattern::Brick Pattern::bricks(float u, float v, int rows, int columns, float shift) {
    const float y = v * static_cast<float>(rows);
    // Keeps the row valid should v reach 1.
    const int row = std::min(static_cast<int>(y), rows - 1);
    const float x = u * static_cast<float>(columns) + (row % 2 ? shift : 0.0f);
    const float fx = x - std::floor(x), fy = y - std::floor(y);
    Brick b;
    b.row = row;
    // A shifted row runs past the last column; its final half brick takes number 0 and so matches
    // the half at the left edge.
    b.column = wrap(static_cast<int>(std::floor(x)), columns);
    // Dividing by the counts turns brick fractions into units of the square, so joints are equally
    // wide in both directions.
    b.edge = std::min(std::min(fx, 1 - fx) / static_cast<float>(columns), std::min(fy, 1 - fy) / static_cast<float>(rows));
    return b;
}

Pattern::Cell Pattern::cells(float u, float v, int grid, std::uint32_t seed) {
    const float x = u * static_cast<float>(grid), y = v * static_cast<float>(grid);
    const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
    Cell c{1e9f, 1e9f, 0};
    for (int j = cy - 1; j <= cy + 1; ++j)
        for (int i = cx - 1; i <= cx + 1; ++i) {
            const int wi = wrap(i, grid), wj = wrap(j, grid);
            // The hash uses the wrapped square but the position uses the unwrapped one, so a point
            // across the seam lies at its true distance.
            const float px = static_cast<float>(i) + hash(wi, wj, seed), py = static_cast<float>(j) + hash(wi, wj, seed + 7);
            const float d = std::hypot(px - x, py - y) / static_cast<float>(grid);
            if (d < c.nearest) {
                c.second = c.nearest;
                c.nearest = d;
                c.id = wj * grid + wi;
            } else if (d < c.second) {
                c.second = d;
            }
        }
    return c;
}

} // namespace bl::texgen
