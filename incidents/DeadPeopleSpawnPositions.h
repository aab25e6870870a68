#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"

namespace bl {

// The points where knocked-down characters get up again.
class DeadPeopleSpawnPositions : public Component {
    BL_COMPONENT(DeadPeopleSpawnPositions)
public:
    static inline DeadPeopleSpawnPositions* Instance = nullptr;

    std::vector<Vec3> deadPeopleSpawnPos;

    // One of the points at random; `fallback` when there are none.
    Vec3 SendMeDeadSpawnPoint(Vec3 fallback = {});

    void awake() override;
    ~DeadPeopleSpawnPositions() override;
};

} // namespace bl
