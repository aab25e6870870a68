#pragma once
// An engine configuration that reads the game's own assets (scenes, templates, texts).
#include "platform/scene/Engine.h"

namespace bl::test {

inline EngineConfig withAssets() {
    EngineConfig config;
    config.assetDir = BL_ASSET_DIR;
    return config;
}

} // namespace bl::test
