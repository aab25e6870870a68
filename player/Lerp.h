#pragma once
#include <algorithm>

#include "platform/scene/Vec3.h"

// The smoothing steps of the player's motion: interpolations whose factor is clamped to 0..1, so that a
// long frame lands on the target instead of overshooting it.
namespace bl::lerp {

inline float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
inline float towards(float from, float to, float t) { return from + (to - from) * clamp01(t); }
inline Vec3 towards(Vec3 from, Vec3 to, float t) { return Vec3::lerp(from, to, clamp01(t)); }
// Where `value` lies between a and b, 0..1.
inline float inverse(float a, float b, float value) { return a != b ? clamp01((value - a) / (b - a)) : 0.0f; }

} // namespace bl::lerp
