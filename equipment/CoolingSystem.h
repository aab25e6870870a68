#pragma once
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"

namespace bl {

// The building's nine rooms as cooling devices see them: each room's anchor point and the total
// cooling level of the devices switched on in it. Rooms are named "ROOM1" to "ROOM9".
class CoolingSystem : public Component {
    BL_COMPONENT(CoolingSystem)
public:
    static inline CoolingSystem* Instance = nullptr;

    Vec3 room1Pos{}, room2Pos{}, room3Pos{}, room4Pos{}, room5Pos{}, room6Pos{}, room7Pos{}, room8Pos{}, room9Pos{};
    float room1Power = 0, room2Power = 0, room3Power = 0, room4Power = 0, room5Power = 0, room6Power = 0,
          room7Power = 0, room8Power = 0, room9Power = 0;
    std::string roomName; // the room found last
    // Each room's resting temperature: the day's outside temperature.
    float baseRoom1Temp = 25, baseRoom2Temp = 25, baseRoom3Temp = 25, baseRoom4Temp = 25, baseRoom5Temp = 25,
          baseRoom6Temp = 25, baseRoom7Temp = 25, baseRoom8Temp = 25, baseRoom9Temp = 25;

    // The room whose anchor is nearest to `position` (ties keep the lower room number).
    std::string WhatMyCoolingSystem(Vec3 position);
    // The total cooling level of a room by name; null for a name that is no room.
    float* powerOf(const std::string& room);
    // The temperature of the room nearest to `position`: for now its resting temperature, as the
    // rooms do not yet warm or cool.
    float WhatMyRoomTempature(Vec3 position);

    void awake() override;
    ~CoolingSystem() override;
};

} // namespace bl
