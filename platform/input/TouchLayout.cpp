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
    const float cy = (1 - anchor.y) * static_cast<float>(height) - offset.y * s;
    return {cx - size.x * s * 0.5f, cy - size.y * s * 0.5f, size.x * s, size.y * s};
}

std::vector<TouchLayout::Area> TouchLayout::areas(const InputBindings& bindings, int width, int height) {
    std::vector<Area> out;
    for (const auto& a : bindings.touchAxes()) out.push_back(area(a.anchor, a.offset, a.size, width, height));
    for (const auto& b : bindings.touchButtons()) out.push_back(area(b.anchor, b.offset, b.size, width, height));
    return out;
}

} // namespace bl
