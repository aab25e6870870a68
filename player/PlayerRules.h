#pragma once

namespace bl {

class Engine;

// Fills what player answers in the registries of core and of player itself: the ray's own tags and
// the spawner of saved items.
void registerPlayerRules(Engine& engine);

} // namespace bl
