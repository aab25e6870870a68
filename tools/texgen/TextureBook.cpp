#include "tools/texgen/TextureBook.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/texgen/Pattern.h"

namespace bl::texgen {
namespace {

using Rgb = Image::Rgb;
using Shade = std::function<Rgb(float, float)>;
constexpr float pi = std::numbers::pi_v<float>;

Rgb rgb(int hex) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f};
}
float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
// 0 inside a line of half width w around an edge at distance d, rising to 1 over a pixel or so.
float line(float d, float w) { return clamp01((d - w) * 128.0f); }

// Trowelled plaster or paint: soft blotches and a fine grain.
Shade plaster(Rgb base, float strength, std::uint32_t seed) {
    return [=](float u, float v) {
        const float blotch = Pattern::fbm(u, v, 4, 4, seed) - 0.5f;
        const float grain = Pattern::noise(u, v, 64, 64, seed + 3) - 0.5f;
        return Image::scale(base, 1 + strength * blotch + 0.35f * strength * grain);
    };
}

// Courses of bricks in mortar, each brick a little different in colour.
Shade brickwork(Rgb brick, Rgb mortar, int rows, int columns, float variation, std::uint32_t seed) {
    return [=](float u, float v) {
        const auto b = Pattern::bricks(u, v, rows, columns);
        const float mortarWidth = 0.32f / static_cast<float>(rows * 4);
        const float tone = 1 + variation * (Pattern::hash(b.column, b.row, seed) - 0.5f);
        const float speck = 1 + 0.18f * (Pattern::fbm(u, v, 16, 3, seed + 5) - 0.5f);
        const Rgb face = Image::scale(brick, tone * speck);
        const Rgb joint = Image::scale(mortar, 1 + 0.2f * (Pattern::noise(u, v, 64, 64, seed + 9) - 0.5f));
        return Image::mix(joint, face, line(b.edge, mortarWidth));
    };
}

// Boards side by side, running along u (or along v when upright), with grain and dark joints of
// half width `gap` (none when it is 0: one solid piece of wood).
Shade planks(Rgb wood, int boards, bool upright, float gap, std::uint32_t seed) {
    return [=](float u0, float v0) {
        const float u = upright ? v0 : u0, v = upright ? u0 : v0;
        const auto b = Pattern::bricks(u, v, boards, 1, 0.0f);
        const float shift = Pattern::hash(b.row, 0, seed);
        const float uu = u + shift - std::floor(u + shift);
        const float end = std::min(uu, 1 - uu); // one butt joint per board, at a random place
        const float tone = 1 + 0.25f * (Pattern::hash(b.row, 1, seed) - 0.5f);
        const float grain = Pattern::noise(uu, v, 2, boards * 12, seed + static_cast<std::uint32_t>(b.row));
        const float rings = 0.5f + 0.5f * std::sin((v * static_cast<float>(boards) * 6 + grain * 5) * pi);
        const Rgb face = Image::scale(wood, tone * (0.82f + 0.22f * rings));
        const float joint = gap > 0 ? std::min(line(b.edge, gap), line(end, gap)) : 1.0f; // 0: grain only
        return Image::mix(Image::scale(wood, 0.35f), face, joint);
    };
}

// Square tiles in grout, either one colour with slight differences or a checkerboard of two.
Shade tiles(Rgb a, Rgb b, Rgb grout, int n, bool checker, std::uint32_t seed) {
    return [=](float u, float v) {
        const auto t = Pattern::bricks(u, v, n, n, 0.0f);
        const bool second = checker && (t.row + t.column) % 2;
        const float tone = 1 + 0.08f * (Pattern::hash(t.column, t.row, seed) - 0.5f);
        const float cloud = 1 + 0.12f * (Pattern::fbm(u, v, 8, 3, seed + 2) - 0.5f);
        const Rgb face = Image::scale(second ? b : a, tone * cloud);
        return Image::mix(grout, face, line(t.edge, 0.3f / static_cast<float>(n * 8)));
    };
}

// Ceiling panels in a metal grid, with a speckle of holes.
Shade panels(Rgb board, Rgb frame, int n, float speckle, std::uint32_t seed) {
    return [=](float u, float v) {
        const auto t = Pattern::bricks(u, v, n, n, 0.0f);
        const float holes = Pattern::noise(u, v, 64, 64, seed) > 1 - speckle ? 0.8f : 1.0f;
        const float shade = 1 + 0.06f * (Pattern::fbm(u, v, 4, 3, seed + 1) - 0.5f);
        const Rgb face = Image::scale(board, holes * shade);
        const float w = 0.5f / static_cast<float>(n * 8);
        const Rgb rim = Image::scale(frame, t.edge < w * 0.5f ? 0.8f : 1.0f);
        return Image::mix(rim, face, line(t.edge, w));
    };
}

// Cloth: threads over and under in a plain weave.
Shade weave(Rgb warp, Rgb weft, int threads, std::uint32_t seed) {
    return [=](float u, float v) {
        const float x = u * static_cast<float>(threads), y = v * static_cast<float>(threads);
        const int i = static_cast<int>(x), j = static_cast<int>(y);
        const bool over = (i + j) % 2 == 0;
        const float across = over ? y - std::floor(y) : x - std::floor(x);
        const float round = std::sin(across * pi); // thread bulge
        const float fuzz = 1 + 0.15f * (Pattern::noise(u, v, 64, 64, seed) - 0.5f);
        return Image::scale(over ? warp : weft, (0.6f + 0.45f * round) * fuzz);
    };
}

// Brushed metal: fine streaks along u.
Shade brushed(Rgb metal, std::uint32_t seed) {
    return [=](float u, float v) {
        const float streak = Pattern::noise(u, v, 2, 128, seed) * 0.6f + Pattern::noise(u, v, 4, 64, seed + 1) * 0.4f;
        const float sheen = 0.5f + 0.5f * std::cos(2 * pi * (u + v));
        return Image::scale(metal, 0.85f + 0.2f * streak + 0.06f * sheen);
    };
}

// Smooth moulded plastic: almost flat with a faint mottle.
Shade plastic(Rgb color, std::uint32_t seed) {
    return [=](float u, float v) { return Image::scale(color, 0.96f + 0.08f * Pattern::fbm(u, v, 8, 2, seed)); };
}

// Road surface: dark grit with light stones.
Shade asphalt(Rgb tar, std::uint32_t seed) {
    return [=](float u, float v) {
        const float grit = Pattern::noise(u, v, 64, 64, seed);
        const float patch = Pattern::fbm(u, v, 4, 3, seed + 1);
        const float stone = Pattern::noise(u, v, 32, 32, seed + 2) > 0.78f ? 1.6f : 1.0f;
        return Image::scale(tar, (0.75f + 0.5f * grit) * (0.85f + 0.3f * patch) * stone);
    };
}

// Corrugated sheet: ridges along v, lit from one side.
Shade corrugated(Rgb sheet, int ridges, std::uint32_t seed) {
    return [=](float u, float v) {
        const float ridge = 0.5f + 0.5f * std::sin(2 * pi * u * static_cast<float>(ridges));
        const float rust = Pattern::fbm(u, v, 4, 4, seed);
        const Rgb base = Image::mix(sheet, rgb(0x8a5a3a), clamp01((rust - 0.62f) * 4));
        return Image::scale(base, 0.7f + 0.45f * ridge);
    };
}

// Irregular stones in mortar.
Shade stones(Rgb stone, Rgb mortar, int grid, float variation, std::uint32_t seed) {
    return [=](float u, float v) {
        const auto c = Pattern::cells(u, v, grid, seed);
        const float tone = 1 + variation * (Pattern::hash(c.id, 0, seed + 4) - 0.5f);
        const float rough = 1 + 0.25f * (Pattern::fbm(u, v, 16, 3, seed + 5) - 0.5f);
        const float gap = (c.second - c.nearest) * 0.5f;
        return Image::mix(mortar, Image::scale(stone, tone * rough), line(gap, 0.012f));
    };
}

// Tread plate: raised lozenges in alternating directions on brushed steel.
Shade treadPlate(Rgb steel, int n, std::uint32_t seed) {
    const Shade base = brushed(steel, seed);
    return [=](float u, float v) {
        const float x = u * static_cast<float>(n), y = v * static_cast<float>(n);
        const int i = static_cast<int>(x), j = static_cast<int>(y);
        const float fx = x - std::floor(x) - 0.5f, fy = y - std::floor(y) - 0.5f;
        const float a = (i + j) % 2 ? 1.0f : -1.0f;
        // A thin ellipse along one diagonal or the other.
        const float along = (fx + a * fy) * 0.7071f, across = (fx - a * fy) * 0.7071f;
        const float r = along * along / 0.12f + across * across / 0.008f;
        const float lit = r < 1 ? 1.25f - 0.4f * (across * 4 + 0.5f) : 1.0f;
        return Image::scale(base(u, v), lit);
    };
}

// Tactile paving: domes in a grid, or bars along v.
Shade tactile(Rgb slab, int n, bool bars, std::uint32_t seed) {
    return [=](float u, float v) {
        const float x = u * static_cast<float>(n), y = v * static_cast<float>(n);
        const float fx = x - std::floor(x) - 0.5f, fy = y - std::floor(y) - 0.5f;
        const float d = bars ? std::abs(fx) * 2.5f : std::hypot(fx, fy) * 2.8f;
        const float grit = 1 + 0.15f * (Pattern::noise(u, v, 64, 64, seed) - 0.5f);
        const float slabs = Pattern::bricks(u, v, 2, 2, 0.0f).edge;
        // Lit from the top left; a bar runs on through its cell's edge, so it shades across only.
        const float shade = d < 1 ? 1.15f - 0.3f * (bars ? fx : fx + fy) : 0.92f;
        return Image::scale(slab, shade * grit * (slabs < 0.006f ? 0.6f : 1.0f));
    };
}

// Grating of slots: metal bars with dark gaps.
Shade grating(Rgb metal, int n, std::uint32_t seed) {
    const Shade base = brushed(metal, seed);
    return [=](float u, float v) {
        const auto t = Pattern::bricks(u, v, n, n / 2, 0.5f);
        const float inset = 0.28f / static_cast<float>(n);
        return t.edge > inset ? Image::scale(metal, 0.18f) : base(u, v);
    };
}

// Poured or cast concrete: an even grey with a soft cloud, fine grit and scattered air holes.
Shade concrete(Rgb grey, std::uint32_t seed) {
    return [=](float u, float v) {
        const float cloud = Pattern::fbm(u, v, 4, 4, seed) - 0.5f;
        const float grit = Pattern::noise(u, v, 64, 64, seed + 1) - 0.5f;
        const float pore = Pattern::noise(u, v, 32, 32, seed + 2) > 0.86f ? 0.72f : 1.0f;
        return Image::scale(grey, (1 + 0.16f * cloud + 0.1f * grit) * pore);
    };
}

// Pavement slabs in wide joints, each slab a little darker or lighter and worn at random.
Shade slabs(Rgb slab, Rgb joint, int n, std::uint32_t seed) {
    return [=](float u, float v) {
        const auto t = Pattern::bricks(u, v, n, n, 0.0f);
        const float tone = 1 + 0.14f * (Pattern::hash(t.column, t.row, seed) - 0.5f);
        const float wear = 1 + 0.18f * (Pattern::fbm(u, v, 8, 3, seed + 1) - 0.5f);
        const float grit = 1 + 0.1f * (Pattern::noise(u, v, 64, 64, seed + 2) - 0.5f);
        const Rgb face = Image::scale(slab, tone * wear * grit);
        return Image::mix(Image::scale(joint, grit), face, line(t.edge, 0.5f / static_cast<float>(n * 8)));
    };
}

// Moulded dark plastic with a matte stipple: dark colours need a stronger grain to read at all.
Shade matte(Rgb color, float strength, std::uint32_t seed) {
    return [=](float u, float v) {
        const float stipple = Pattern::noise(u, v, 64, 64, seed) - 0.5f;
        const float cloud = Pattern::fbm(u, v, 4, 2, seed + 1) - 0.5f;
        return Image::scale(color, 1 + strength * stipple + 0.3f * strength * cloud);
    };
}

// Leather: a dark hide with a net of fine creases and a soft sheen.
Shade leather(Rgb hide, std::uint32_t seed) {
    return [=](float u, float v) {
        const auto c = Pattern::cells(u, v, 16, seed);
        const float crease = clamp01((c.second - c.nearest) * 40.0f);
        const float sheen = Pattern::fbm(u, v, 4, 3, seed + 1) - 0.5f;
        return Image::scale(hide, (0.78f + 0.22f * crease) * (1 + 0.2f * sheen));
    };
}

} // namespace

std::vector<TextureBook::Recipe> TextureBook::recipes() {
    return {
        // The room's and the street's own surfaces.
        {"wallPlaster", 128, plaster(rgb(0xd8d0c0), 0.12f, 1)},
        {"floorTiles", 128, tiles(rgb(0xc9c3b6), rgb(0x7e786e), rgb(0x8c877e), 4, true, 2)},
        {"woodFloor", 128, planks(rgb(0x9a6a3e), 6, false, 0.003f, 3)},
        {"ceilingPanels", 128, panels(rgb(0xe6e4de), rgb(0xb8b8b4), 2, 0.1f, 4)},
        {"wood", 128, planks(rgb(0x8b5a2b), 4, false, 0.0f, 5)},
        {"metal", 128, brushed(rgb(0xa4a8ad), 6)},
        {"plastic", 64, plastic(rgb(0xe8e8e4), 7)},
        {"fabric", 64, weave(rgb(0x4a5d7a), rgb(0x3a4a63), 32, 8)},
        {"asphalt", 128, asphalt(rgb(0x3c3c3e), 9)},
        {"brickFront", 128, brickwork(rgb(0x9c4a32), rgb(0xb8b0a2), 8, 4, 0.3f, 10)},
        {"pavement", 128, slabs(rgb(0xa8a49c), rgb(0x6a6660), 4, 36)},
        {"concrete", 128, concrete(rgb(0x9a9894), 37)},
        {"leather", 64, leather(rgb(0x3a2a22), 38)},
        {"woodDark", 128, planks(rgb(0x4e3422), 4, false, 0.0f, 39)},
        {"plasticDark", 64, matte(rgb(0x34363c), 0.4f, 40)},
        // Walls the decoration window sells.
        {"BrickWhite", 64, brickwork(rgb(0xe8e6e0), rgb(0xc8c4bc), 8, 4, 0.08f, 11)},
        {"BrickWall", 64, brickwork(rgb(0xa0523a), rgb(0x9e968a), 8, 4, 0.35f, 12)},
        {"MetalCorrugated", 64, corrugated(rgb(0x9aa2a8), 8, 13)},
        {"StoneWalls", 64, stones(rgb(0x8c8478), rgb(0x5c564e), 5, 0.4f, 14)},
        {"Wall_a", 64, plaster(rgb(0x9fb7a0), 0.18f, 15)},
        {"WallTexture1", 64, plaster(rgb(0xcfb690), 0.3f, 16)},
        {"wallTexture2", 64, tiles(rgb(0x8fa8c4), rgb(0x8fa8c4), rgb(0x5a6a80), 8, false, 17)},
        {"WoodSiding", 64, planks(rgb(0xa87a4a), 4, false, 0.004f, 18)},
        {"WoodSiding2", 64, planks(rgb(0x6e4a2e), 4, true, 0.004f, 19)},
        // Floors.
        {"woodDecking", 64, planks(rgb(0xa06a3a), 4, false, 0.005f, 20)},
        {"woodDeckingB", 64, planks(rgb(0x7a5030), 4, false, 0.005f, 21)},
        {"woodDeckingC", 64, planks(rgb(0xc09868), 4, true, 0.005f, 22)},
        {"stoneDecking", 64, tiles(rgb(0x9a968c), rgb(0x86827a), rgb(0x5e5a54), 2, true, 23)},
        {"metalDecking", 64, grating(rgb(0x8a9096), 8, 24)},
        {"MetalTreadPlate", 64, treadPlate(rgb(0xa0a6ac), 4, 25)},
        {"PavementTactile", 64, tactile(rgb(0xd8b030), 4, false, 26)},
        {"pavementTactileC", 64, tactile(rgb(0xb8b4ac), 4, true, 27)},
        // Ceilings.
        {"blackCeiling", 64, panels(rgb(0x2a2a2c), rgb(0x141416), 2, 0.1f, 28)},
        {"grayPatternedCeiling", 64, tiles(rgb(0x9c9c9c), rgb(0x7c7c7c), rgb(0x5c5c5c), 4, true, 29)},
        {"plasterCeiling", 64, plaster(rgb(0xeeeae2), 0.1f, 30)},
        {"squareCeiling", 64, panels(rgb(0xe2e0da), rgb(0xa8a8a4), 2, 0.15f, 31)},
        {"weatheredCeiling", 64, plaster(rgb(0xb8ae98), 0.45f, 32)},
        {"whiteWoodenCeiling", 64, planks(rgb(0xe8e2d6), 4, false, 0.003f, 33)},
        {"whiteGrayCeiling", 64, panels(rgb(0xdcdcdc), rgb(0x8a8a8a), 4, 0.05f, 34)},
        {"orangeWoodCeiling", 64, planks(rgb(0xc87a38), 4, true, 0.003f, 35)},
    };
}

Image TextureBook::render(const Recipe& recipe) {
    Image image(recipe.size);
    const auto n = static_cast<float>(recipe.size);
    for (int y = 0; y < recipe.size; ++y)
        for (int x = 0; x < recipe.size; ++x)
            image.set(x, y, recipe.color((static_cast<float>(x) + 0.5f) / n, (static_cast<float>(y) + 0.5f) / n));
    return image;
}

} // namespace bl::texgen
