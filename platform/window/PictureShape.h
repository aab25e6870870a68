#pragma once
#include <string_view>

struct ImDrawList;
struct ImVec2;

namespace bl {

struct Color;

// Generic pictures drawn as vector shapes instead of from a texture: stars for ratings, the
// aiming mark, and tick and cross marks. Shapes are known by generic names; the game maps its sprite names onto them.
class PictureShape {
public:
    enum class Kind { None, StarFull, StarHalf, StarEmpty, Crosshair, CrosshairOn, Tick, Cross };

    // "star-full", "star-half", "star-empty", "crosshair", "crosshair-on", "tick", "cross"; None for
    // any other name.
    static Kind named(std::string_view generic);
    // Draws the shape centred in the square that fits (min, max). The tint colours the shape's
    // bright part (a star's gold, the aiming mark's light core, a tick's or cross's
    // stroke, which has a dark edge); its alpha fades the whole shape.
    static void draw(ImDrawList& dl, Kind kind, const ImVec2& min, const ImVec2& max, const Color& tint);
};

} // namespace bl
