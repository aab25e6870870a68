/*
 * Hooks the dancer, the chair and the recovery point into the ray's and the visitors' services by
 * filling named entries. The callbacks look up Instance when they run, so registering doesn't need
 * those components to exist yet.
 */
#include "incidents/IncidentRules.h"

#include "customers/VisitorHooks.h"
#include "frontend/AudioManager.h"
#include "incidents/DeadPeopleSpawnPositions.h"
#include "incidents/Stripper.h"
#include "incidents/StripperManager.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "player/PlayerRaycast.h"
#include "player/RayTagRegistry.h"

namespace bl {
namespace {

using Ctx = RayTagRegistry::Context;

void useStripper(const Ctx& c) {
    StripperManager* club = StripperManager::Instance;
    if (!club) return;
    if (club->stripTime) {
        c.ray.hint(PlayerRaycast::FollowStripper);
        c.ray.hideMoney();
        return;
    }
    c.ray.hint(PlayerRaycast::SpecialShow);
    c.ray.showMoney(100);
    // The hand is tested first, so merely looking never reaches pay; if pay fails, stripTime stays
    // false and the offer stands.
    if (!c.hand || !c.ray.pay(100)) return;
    c.ray.play(&AudioManager::cashRegister, 0.25f);
    club->stripTime = true;
    if (auto* stripper = c.target.getComponent<Stripper>()) stripper->SpecialStripTime();
}

void useStripChair(const Ctx& c) {
    c.ray.hint(PlayerRaycast::Sit);
    StripperManager* club = StripperManager::Instance;
    if (c.hand && club && !club->sitChair) club->SitChair();
}

} // namespace

void registerIncidentRules(Engine& engine) {
    auto& ray = engine.service<RayTagRegistry>();
    ray.tags.fill("stripper", useStripper);
    ray.tags.fill("stripchair", useStripChair);
    ray.toolLocks.fill("club chair", [](const PlayerRaycast&, bool& locked) {
        // Only ever sets the flag to true, so a lock from another rule is kept.
        if (StripperManager::Instance && StripperManager::Instance->sitChair) locked = true;
    });
    engine.service<VisitorHooks>().recovery.fill("recovery point", [](Vec3& at) {
        // The current point goes in as the fallback, so an empty list leaves it unchanged.
        if (DeadPeopleSpawnPositions::Instance) at = DeadPeopleSpawnPositions::Instance->SendMeDeadSpawnPoint(at);
    });
}

} // namespace bl
