/*
 * Links two engine services to gameplay code: tags of looked-at objects to PlayerRaycast actions,
 * and saved-item spawning to ItemMove. The handlers capture nothing; each call brings its own ray,
 * target and key state.
 */
#include "player/PlayerRules.h"

#include "core/SaveSequence.h"
#include "platform/scene/Engine.h"
#include "player/ItemMove.h"
#include "player/PlayerRaycast.h"
#include "player/RayTagRegistry.h"

namespace bl {

void registerPlayerRules(Engine& engine) {
    using Ctx = RayTagRegistry::Context;
    auto& tags = engine.service<RayTagRegistry>().tags;
    tags.fill("door", [](const Ctx& c) { c.ray.useDoor(c.target, c.hand); });
    tags.fill("doorlock", [](const Ctx& c) { c.ray.useLockedDoor(c.target, c.hand); });
    tags.fill("fridgedoor", [](const Ctx& c) { c.ray.useFridgeDoor(c.target, c.hand); });
    // One handler serves all four, since useTool goes by the target's tag. These are world tags,
    // not held IDs: "bat" is held as "baseballbat".
    for (const char* tool : {"bat", "sellgun", "broom", "tempature"})
        tags.fill(tool, [](const Ctx& c) { c.ray.useTool(c.target, c.hand); });
    tags.fill("alarm", [](const Ctx& c) { c.ray.useAlarm(c.target, c.hand); });
    tags.fill("box", [](const Ctx& c) { c.ray.useBox(c.target, c.hand); });
    tags.fill("obj", [](const Ctx& c) { c.ray.useItem(c.target, c.hand); });
    tags.fill("computer", [](const Ctx& c) { c.ray.useComputer(c.hand); });

    engine.service<SaveSequence>().spawnItem = [](const std::string& id, float x, float y, float z, float ex,
                                                   float ey, float ez, int poster) -> GameObject* {
        // Instance is read at each call, not at registration; while it is null, the spawn yields
        // nullptr.
        return ItemMove::Instance ? ItemMove::Instance->SpawnSavedItem(id, x, y, z, ex, ey, ez, poster) : nullptr;
    };
}

} // namespace bl
