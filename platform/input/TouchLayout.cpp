/*
 * Turns control anchors, offsets and sizes into window pixel rectangles. No state is kept, so
 * rectangles must be computed again when the window size changes. areas() gathers them through the
 * area() overloads, and bands() reduces such a list to edge heights.
 */
#include "platform/input/TouchLayout.h"

#include <algorithm>

#include "platform/input/InputBindings.h"

namespace bl {

float TouchLayout::scale(int width, int height) {
    return std::min(static_cast<float>(width) / kReferenceWidth, static_cast<float>(height) / kReferenceHeight);
}

TouchLayout::Area TouchLayout::area(Vec3 anchor, Vec3 offset, Vec3 size, int width, int height) {
    const float s = scale(width, height);
    const float cx = anchor.x * static_cast<float>(width) + offset.x * s;
    // Anchor and offset count upward but the result counts downward: at 2560x1080 the scale is
    // 1.5, so anchor y 0 with offset 300 gives 1080 - 450 = 630.
    const float cy = (1 - anchor.y) * static_cast<float>(height) - offset.y * s;
    return {cx - size.x * s * 0.5f, cy - size.y * s * 0.5f, size.x * s, size.y * s};
}

TouchLayout::Area TouchLayout::area(const InputBindings::TouchAxes& a, int width, int height) {
    if (a.control == InputBindings::TouchControl::LookArea)
        return {0, 0, static_cast<float>(width), static_cast<float>(height)};
    return area(a.anchor, a.offset, a.size, width, height);
}

TouchLayout::Bands TouchLayout::bands(const std::vector<Area>& areas, int height) {
    const float h = static_cast<float>(height);
    Bands b;
    for (const Area& a : areas) {
        // A centre exactly halfway counts to the bottom, so a full-window look area makes that
        // band the whole height.
        if (a.centreY() < h / 2) b.top = std::max(b.top, a.y + a.h);
        else b.bottom = std::max(b.bottom, h - a.y);
    }
    return b;
}

std::vector<TouchLayout::Area> TouchLayout::areas(const InputBindings& bindings, int width, int height) {
    std::vector<Area> out;
    for (const auto& a : bindings.touchAxes()) out.push_back(area(a, width, height));
    for (const auto& b : bindings.touchButtons()) out.push_back(area(b, width, height));
    return out;
}

} // namespace bl
