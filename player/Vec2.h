/*
 * A small two-float vector with its arithmetic, and the conversion that stores it as a list of two
 * numbers.
 */
#pragma once
#include <cmath>
#include <string>

#include "platform/scene/ValueTraits.h"

namespace bl {

// Two floats: a stick's input, a pair of sensitivities, a pair of limits.
struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    Vec2 normalized() const {
        float l = length();
        // Vectors of almost no length become zero instead of being divided by a tiny number; {3,
        // 4} becomes {0.6, 0.8}.
        return l > 1e-5f ? Vec2{x / l, y / l} : Vec2{};
    }
    // t is not clamped: from 0 to 2, a t of 1.5 gives 3.
    static constexpr Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
};

// Written as [x, y].
template <> struct ValueTraits<Vec2> {
    static constexpr FieldKind kind = FieldKind::Struct;
    static Value to(Vec2 v) { return ValueList{v.x, v.y}; }
    static std::string from(const Value& v, Vec2& out) {
        float f[2];
        // A failed read returns before out is assigned, so the caller's value survives.
        if (!detail::readVec(v, 2, f)) return detail::expected("[x, y]", v);
        out = {f[0], f[1]};
        return {};
    }
};

} // namespace bl
