#pragma once
#include <string>
#include <vector>

#include "platform/scene/ValueTraits.h"

namespace bl {

// One key of a curve: its value at a time, with the slopes leaving it to the left and right.
struct CurveKey {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
    bool operator==(const CurveKey&) const = default;
};

// A curve through keys, smooth between them (cubic Hermite with the keys' tangents). Outside its keys
// it holds the end values (Clamp), starts over (Loop) or runs back and forth (PingPong); the looping
// forms serve curves read with an ever-growing time, like the head bob's.
class AnimationCurve {
public:
    enum class Wrap { Clamp, Loop, PingPong };

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<CurveKey> keys, Wrap wrap = Wrap::Clamp);

    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve easeInOut(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);
    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0 = 0, float v0 = 0, float t1 = 1, float v1 = 1);

    // 0 for a curve without keys.
    float evaluate(float time) const;

    const std::vector<CurveKey>& keys() const { return keys_; }
    Wrap wrap() const { return wrap_; }
    bool operator==(const AnimationCurve&) const = default;

private:
    std::vector<CurveKey> keys_; // in time order
    Wrap wrap_ = Wrap::Clamp;
};

// Scene files write a curve as one of
//   "easeInOut" or "linear"                          from (0, 0) to (1, 1)
//   {"keys": [[t, v], [t, v, inTangent, outTangent], ...], "wrap": "clamp" | "loop" | "pingpong"}
// Keys given as [t, v] get the slopes of a smooth line through their neighbours.
template <> struct ValueTraits<AnimationCurve> {
    static constexpr FieldKind kind = FieldKind::Struct;
    static Value to(const AnimationCurve& c);
    static std::string from(const Value& v, AnimationCurve& out);
};

} // namespace bl
