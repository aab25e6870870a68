#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Vec3.h"

namespace bl {

class PerlinNoiseData;
class Random;

// Scrolls through 2D Perlin noise to give a slowly wandering vector, centred on zero.
class PerlinNoiseScroller {
public:
    PerlinNoiseScroller() = default;
    // Each offset starts at a random place in 0..32, so that two scrollers wander differently.
    PerlinNoiseScroller(const PerlinNoiseData* data, Random& random);

    // Advances by `dt` seconds and recomputes the noise.
    void UpdateNoise(float dt);

    Ref<const PerlinNoiseData> m_data;
    Vec3 m_noiseOffset{};
    Vec3 m_noise{};
};

} // namespace bl
