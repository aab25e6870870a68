/*
 * Moves a sampling position through Perlin noise, by frequency units a second, and turns the
 * samples into an offset vector. Without data, UpdateNoise leaves the last noise unchanged.
 */
#include "player/PerlinNoiseScroller.h"

#include "platform/time/PerlinNoise.h"
#include "platform/time/Random.h"
#include "player/PerlinNoiseData.h"

namespace bl {

PerlinNoiseScroller::PerlinNoiseScroller(const PerlinNoiseData* data, Random& random) : m_data(data) {
    m_noiseOffset.x = random.range(0.0f, 32.0f);
    m_noiseOffset.y = random.range(0.0f, 32.0f);
    m_noiseOffset.z = random.range(0.0f, 32.0f);
}

void PerlinNoiseScroller::UpdateNoise(float dt) {
    if (!m_data) return;
    const float step = dt * m_data->frequency;
    m_noiseOffset += Vec3{step, step, step};
    // Three rows of the noise at one scroll position: one value per axis.
    m_noise.x = PerlinNoise::sample(m_noiseOffset.x, 0.0f);
    m_noise.y = PerlinNoise::sample(m_noiseOffset.x, 1.0f);
    m_noise.z = PerlinNoise::sample(m_noiseOffset.x, 2.0f);
    // Centres the samples on zero before scaling: with amplitude 2, a sample of 0.75 becomes 0.5.
    m_noise = (m_noise - Vec3{0.5f, 0.5f, 0.5f}) * m_data->amplitude;
}

} // namespace bl
