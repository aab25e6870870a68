#pragma once
#include <cstdint>

namespace bl {

// Layer masks: bit n stands for GameObject::layer n (0..31). Layers outside that range are in no mask.
struct LayerMask {
    static constexpr std::uint32_t all = 0xFFFFFFFFu;
    static constexpr std::uint32_t none = 0;

    static constexpr std::uint32_t bit(int layer) {
        return layer >= 0 && layer < 32 ? std::uint32_t{1} << layer : 0;
    }
    static constexpr bool contains(std::uint32_t mask, int layer) { return (mask & bit(layer)) != 0; }
};

} // namespace bl
