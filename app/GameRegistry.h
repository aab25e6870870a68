#pragma once
#include <memory>

#include "platform/scene/Engine.h"

namespace bl {

class ComponentRegistry;

// Adds every component class of the game's subsystems, so that scene files may name them.
void registerGameComponents(ComponentRegistry& registry);

// Each folder fills the registries of the folders below it, bottom to top.
void registerGameRules(Engine& engine);

// An engine that knows the game's classes and rules: what the executable, the tests and the benchmarks play on.
// Throws SceneError when the asset folder's item catalogue is broken.
std::unique_ptr<Engine> makeGameEngine(EngineConfig config);

} // namespace bl
