/*
 * Keeps a list of points and hands out a random one; awake makes the component reachable through
 * Instance.
 */
#include "incidents/DeadPeopleSpawnPositions.h"

#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/time/Random.h"

namespace bl {

BL_DEFINE_TYPE(DeadPeopleSpawnPositions)

void DeadPeopleSpawnPositions::describe(TypeBuilder<DeadPeopleSpawnPositions>& t) {
    t.field("deadPeopleSpawnPos", &DeadPeopleSpawnPositions::deadPeopleSpawnPos);
}

void DeadPeopleSpawnPositions::awake() { Instance = this; }

DeadPeopleSpawnPositions::~DeadPeopleSpawnPositions() {
    if (Instance == this) Instance = nullptr;
}

Vec3 DeadPeopleSpawnPositions::SendMeDeadSpawnPoint(Vec3 fallback) {
    if (deadPeopleSpawnPos.empty()) return fallback;
    // The number is used as an index as it is, so the upper bound must be exclusive: three points
    // allow 0, 1 or 2.
    const int i = engine().random().range(0, static_cast<int>(deadPeopleSpawnPos.size()));
    return deadPeopleSpawnPos[static_cast<std::size_t>(i)];
}

} // namespace bl
