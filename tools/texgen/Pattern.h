#pragma once
#include <cstdint>

namespace bl::texgen {

// Building blocks of the recipes, all on the unit square and periodic over it, so that every
// picture made from them tiles without a seam. Coordinates u, v are in [0, 1).
class Pattern {
public:
    // A steady pseudo-random value in [0, 1) for whole-number coordinates and a seed.
    static float hash(int x, int y, std::uint32_t seed);
    // Smooth value noise in [0, 1] on a lattice of px x py cells.
    static float noise(float u, float v, int px, int py, std::uint32_t seed);
    // Octaves of noise from a period of `period` cells, each twice as fine and half as strong.
    static float fbm(float u, float v, int period, int octaves, std::uint32_t seed);

    // Where a point falls in courses of bricks, every other course shifted by half a brick.
    struct Brick {
        int row = 0, column = 0; // which brick
        float edge = 0;          // distance to its nearest edge, in units of the square
    };
    static Brick bricks(float u, float v, int rows, int columns, float shift = 0.5f);

    // Cells around points scattered one per grid square (grid x grid): the distances to the nearest
    // and second nearest point and the nearest one's number.
    struct Cell {
        float nearest = 0, second = 0;
        int id = 0;
    };
    static Cell cells(float u, float v, int grid, std::uint32_t seed);
};

} // namespace bl::texgen
