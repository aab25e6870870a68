/*
 * Turns a position into the name of the nearest room, and a room name into that room's cooling
 * power or resting temperature. Index i in each table below stands for "ROOM" plus i + 1, and the
 * lookups rely on that shared order. Cooling devices first ask for their room by position, then
 * change its power through the pointer that powerOf returns.
 */
#include "equipment/CoolingSystem.h"

#include <array>

#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(CoolingSystem)

namespace {

using C = CoolingSystem;
// Pointers to members let one loop walk nine separate fields. The name tables further down must
// keep the same order, as describe pairs them by index.
constexpr std::array<Vec3 C::*, 9> kAnchors{&C::room1Pos, &C::room2Pos, &C::room3Pos, &C::room4Pos, &C::room5Pos,
                                            &C::room6Pos, &C::room7Pos, &C::room8Pos, &C::room9Pos};
constexpr std::array<float C::*, 9> kPowers{&C::room1Power, &C::room2Power, &C::room3Power,
                                            &C::room4Power, &C::room5Power, &C::room6Power,
                                            &C::room7Power, &C::room8Power, &C::room9Power};
constexpr std::array<float C::*, 9> kBaseTemps{&C::baseRoom1Temp, &C::baseRoom2Temp, &C::baseRoom3Temp,
                                               &C::baseRoom4Temp, &C::baseRoom5Temp, &C::baseRoom6Temp,
                                               &C::baseRoom7Temp, &C::baseRoom8Temp, &C::baseRoom9Temp};
constexpr std::array<const char*, 9> kBaseTempNames{"baseRoom1Temp", "baseRoom2Temp", "baseRoom3Temp",
                                                    "baseRoom4Temp", "baseRoom5Temp", "baseRoom6Temp",
                                                    "baseRoom7Temp", "baseRoom8Temp", "baseRoom9Temp"};
constexpr std::array<const char*, 9> kAnchorNames{"room1Pos", "room2Pos", "room3Pos", "room4Pos", "room5Pos",
                                                  "room6Pos", "room7Pos", "room8Pos", "room9Pos"};
constexpr std::array<const char*, 9> kPowerNames{"room1Power", "room2Power", "room3Power",
                                                 "room4Power", "room5Power", "room6Power",
                                                 "room7Power", "room8Power", "room9Power"};

} // namespace

void CoolingSystem::describe(TypeBuilder<CoolingSystem>& t) {
    for (std::size_t i = 0; i < kAnchors.size(); ++i) t.field(kAnchorNames[i], kAnchors[i]);
    for (std::size_t i = 0; i < kPowers.size(); ++i) t.field(kPowerNames[i], kPowers[i]);
    for (std::size_t i = 0; i < kBaseTemps.size(); ++i) t.field(kBaseTempNames[i], kBaseTemps[i]);
    t.field("roomName", &CoolingSystem::roomName);
    t.operation("WhatMyCoolingSystem", &CoolingSystem::WhatMyCoolingSystem);
    t.operation("WhatMyRoomTempature", &CoolingSystem::WhatMyRoomTempature);
}

void CoolingSystem::awake() { Instance = this; }

CoolingSystem::~CoolingSystem() {
    // A newer instance may have taken over in awake, and it must stay reachable when the older one
    // is destroyed.
    if (Instance == this) Instance = nullptr;
}

std::string CoolingSystem::WhatMyCoolingSystem(Vec3 position) {
    // A position right on ROOM1's anchor measures 0 and keeps the room found before.
    float best = Vec3::distance(position, this->*kAnchors[0]);
    if (best > 0) roomName = "ROOM1";
    else best = 0;
    for (std::size_t i = 1; i < kAnchors.size(); ++i) {
        const float d = Vec3::distance(position, this->*kAnchors[i]);
        // Strictly smaller, so a tie keeps the earlier room: distances 5, 3, 3 for the first three
        // anchors give ROOM2 unless a later one is below 3.
        if (d < best) {
            best = d;
            roomName = "ROOM" + std::to_string(i + 1);
        }
    }
    return roomName;
}

// The pointer leads to the field itself, so a caller's += or -= changes the room's total. Names
// are compared whole: "ROOM3" gives room3Power, while "ROOM10" or an empty name gives null, which
// callers must test.
float* CoolingSystem::powerOf(const std::string& room) {
    for (std::size_t i = 0; i < kPowers.size(); ++i)
        if (room == "ROOM" + std::to_string(i + 1)) return &(this->*kPowers[i]);
    return nullptr;
}

float CoolingSystem::WhatMyRoomTempature(Vec3 position) {
    // This also overwrites roomName, the same as a direct search does.
    const std::string room = WhatMyCoolingSystem(position);
    for (std::size_t i = 0; i < kBaseTemps.size(); ++i)
        if (room == "ROOM" + std::to_string(i + 1)) return this->*kBaseTemps[i];
    return 0;
}

} // namespace bl
