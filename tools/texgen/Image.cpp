/*
 * Keeps a square picture as interleaved RGB bytes, so a colour read back is rounded to a step of
 * 1/255.
 */
#include "tools/texgen/Image.h"

#include <algorithm>
#include <cmath>

namespace bl::texgen {
namespace {

// Clamping first keeps overbright colours from wrapping round: 1.2 gives 255, and 0.5 gives 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255)); }

} // namespace

Image::Image(int size) : size_(size), rgb_(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 3) {}

void Image::set(int x, int y, Rgb c) {
    // x and y must be in 0..size - 1. At size 64, pixel (2, 1) starts at byte (64 + 2) * 3 = 198.
    auto* p = &rgb_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)) * 3];
    p[0] = toByte(c.r);
    p[1] = toByte(c.g);
    p[2] = toByte(c.b);
}

Image::Rgb Image::at(int x, int y) const {
    const auto* p = &rgb_[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size_) + static_cast<std::size_t>(x)) * 3];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
}

Image::Rgb Image::mix(Rgb a, Rgb b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

Image::Rgb Image::scale(Rgb c, float k) { return {c.r * k, c.g * k, c.b * k}; }

} // namespace bl::texgen
