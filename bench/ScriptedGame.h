#pragma once
// A game engine for the benchmarks, brought to where they measure by a few scenario lines (a new game,
// by default), the way a player would reach it.
#include <memory>
#include <sstream>
#include <string_view>

#include "app/GameRegistry.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "platform/scene/Engine.h"

namespace bl::bench {

inline std::unique_ptr<Engine> scriptedGame(std::string_view script = "newgame startup\n") {
    EngineConfig config;
    config.assetDir = BL_ASSET_DIR;
    auto engine = makeGameEngine(std::move(config));
    std::ostringstream out;
    ScenarioRunner(*engine, out).run(ScenarioScript::parse(std::string(script), "(bench)"));
    return engine;
}

} // namespace bl::bench
