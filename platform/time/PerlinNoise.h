#pragma once

namespace bl {

// Smooth 2D gradient noise (the improved form: quintic fade, gradients from a fixed permutation),
// mapped to about 0..1: exactly 0.5 on whole-number coordinates. No state: the same point always gives
// the same value, on every platform.
class PerlinNoise {
public:
    static float sample(float x, float y);
};

} // namespace bl
