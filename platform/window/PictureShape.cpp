#include "platform/window/PictureShape.h"

#include <imgui.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "platform/scene/Color.h"

namespace bl {
namespace {

ImU32 col(float r, float g, float b, float a) {
    auto c = [](float v) { return static_cast<int>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    return IM_COL32(c(r), c(g), c(b), c(a));
}

// The ten corners of a five-pointed star, point up, outer and inner in turn.
std::array<ImVec2, 10> starCorners(ImVec2 centre, float radius) {
    std::array<ImVec2, 10> p{};
    const float inner = radius * 0.45f;
    for (int i = 0; i < 10; ++i) {
        const float angle = -1.5707963f + static_cast<float>(i) * 0.62831853f;
        const float r = i % 2 == 0 ? radius : inner;
        p[static_cast<std::size_t>(i)] = {centre.x + std::cos(angle) * r, centre.y + std::sin(angle) * r};
    }
    return p;
}

// A star is star-shaped around its centre, so a fan of triangles fills it. Without anti-aliased
// fill the triangles meet without seams; the outline drawn after smooths the edge.
void fillStar(ImDrawList& dl, ImVec2 centre, const std::array<ImVec2, 10>& p, ImU32 c) {
    const ImDrawListFlags kept = dl.Flags;
    dl.Flags &= ~ImDrawListFlags_AntiAliasedFill;
    for (std::size_t i = 0; i < p.size(); ++i) dl.AddTriangleFilled(centre, p[i], p[(i + 1) % p.size()], c);
    dl.Flags = kept;
}

void outlineStar(ImDrawList& dl, const std::array<ImVec2, 10>& p, ImU32 c, float thickness) {
    dl.AddPolyline(p.data(), static_cast<int>(p.size()), c, ImDrawFlags_Closed, thickness);
}

// A bold stroke through `points`: a dark edge first, the tint over it, so the mark reads on light
// and dark grounds. The joins are mitred by the polyline; the ends get a cap only when the mark is
// big enough on screen for a square end to show (tables' panels draw dozens of small marks).
void boldStroke(ImDrawList& dl, const ImVec2* points, int count, float line, float edge, ImU32 dark, ImU32 ink) {
    for (const auto& [width, c] : {std::pair{line + edge * 2, dark}, std::pair{line, ink}}) {
        dl.AddPolyline(points, count, c, ImDrawFlags_None, width);
        if (width >= 6)
            for (int i : {0, count - 1}) dl.AddCircleFilled(points[i], width * 0.5f, c);
    }
}

} // namespace

PictureShape::Kind PictureShape::named(std::string_view generic) {
    if (generic == "star-full") return Kind::StarFull;
    if (generic == "star-half") return Kind::StarHalf;
    if (generic == "star-empty") return Kind::StarEmpty;
    if (generic == "crosshair") return Kind::Crosshair;
    if (generic == "crosshair-on") return Kind::CrosshairOn;
    if (generic == "tick") return Kind::Tick;
    if (generic == "cross") return Kind::Cross;
    return Kind::None;
}

void PictureShape::draw(ImDrawList& dl, Kind kind, const ImVec2& min, const ImVec2& max, const Color& tint) {
    if (kind == Kind::None || tint.a <= 0) return;
    const float side = std::min(max.x - min.x, max.y - min.y);
    const ImVec2 centre{(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f};
    const float a = tint.a;
    const ImU32 gold = col(tint.r, tint.g, tint.b, a);
    const ImU32 grey = col(0.74f, 0.74f, 0.77f, a);
    const ImU32 dark = col(0.1f, 0.1f, 0.12f, a * 0.9f);

    switch (kind) {
    case Kind::StarFull:
    case Kind::StarHalf:
    case Kind::StarEmpty: {
        const float radius = side * 0.5f;
        const float line = std::max(1.0f, side * 0.07f);
        const auto p = starCorners({centre.x, centre.y + radius * 0.06f}, radius - line * 0.5f);
        if (kind == Kind::StarFull) {
            fillStar(dl, centre, p, gold);
            outlineStar(dl, p, col(tint.r * 0.6f, tint.g * 0.45f, tint.b * 0.2f, a), line);
        } else if (kind == Kind::StarHalf) {
            dl.PushClipRect(min, {centre.x, max.y}, true);
            fillStar(dl, centre, p, gold);
            dl.PopClipRect();
            dl.PushClipRect({centre.x, min.y}, max, true);
            fillStar(dl, centre, p, grey);
            dl.PopClipRect();
            outlineStar(dl, p, col(0.45f, 0.4f, 0.3f, a), line);
        } else {
            outlineStar(dl, p, col(0.55f, 0.55f, 0.58f, a), line * 1.4f);
        }
        break;
    }
    case Kind::Crosshair: {
        // A light dot in a dark ring: it reads on a white wall and on a dark floor alike.
        const float r = std::max(2.0f, side * 0.13f);
        dl.AddCircleFilled(centre, r + std::max(1.5f, side * 0.08f), dark, 20);
        dl.AddCircleFilled(centre, r, col(tint.r, tint.g, tint.b, a), 20);
        break;
    }
    case Kind::CrosshairOn: {
        // Aiming at something: the dot grows a ring around it, light with dark edges.
        const float r = std::max(2.0f, side * 0.13f), ring = side * 0.4f, line = std::max(2.0f, side * 0.1f);
        const float edge = std::max(1.0f, side * 0.06f);
        dl.AddCircle(centre, ring, dark, 32, line + edge * 2);
        dl.AddCircle(centre, ring, col(tint.r, tint.g, tint.b, a), 32, line);
        dl.AddCircleFilled(centre, r + std::max(1.5f, side * 0.08f), dark, 20);
        dl.AddCircleFilled(centre, r, col(tint.r, tint.g, tint.b, a), 20);
        break;
    }
    case Kind::Tick:
    case Kind::Cross: {
        const float line = std::max(2.0f, side * 0.16f), edge = std::max(1.0f, side * 0.05f);
        const ImU32 ink = col(tint.r, tint.g, tint.b, a);
        auto p = [&](float x, float y) { return ImVec2{centre.x + (x - 0.5f) * side, centre.y + (y - 0.5f) * side}; };
        if (kind == Kind::Tick) {
            const ImVec2 stroke[] = {p(0.18f, 0.52f), p(0.4f, 0.74f), p(0.82f, 0.26f)};
            boldStroke(dl, stroke, 3, line, edge, dark, ink);
        } else {
            // Both dark edges go under both strokes, so the crossing shows no dark seam.
            const ImVec2 a1[] = {p(0.24f, 0.24f), p(0.76f, 0.76f)}, a2[] = {p(0.76f, 0.24f), p(0.24f, 0.76f)};
            boldStroke(dl, a1, 2, line + edge * 2, 0, dark, dark);
            boldStroke(dl, a2, 2, line + edge * 2, 0, dark, dark);
            boldStroke(dl, a1, 2, line, 0, ink, ink);
            boldStroke(dl, a2, 2, line, 0, ink, ink);
        }
        break;
    }
    case Kind::None: break;
    }
}

} // namespace bl
