/*
 * Switching a cooler on or off changes one shared number, the power of its room in CoolingSystem,
 * by coolerLevel, and its sound source follows the same switch.
 */
#include "equipment/Cooler.h"

#include "equipment/CoolingSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(Cooler)

void Cooler::describe(TypeBuilder<Cooler>& t) {
    t.field("MontagedRoomName", &Cooler::MontagedRoomName);
    t.field("isCooling", &Cooler::isCooling);
    t.field("coolerLevel", &Cooler::coolerLevel);
    t.field("mySource", &Cooler::mySource);
    t.field("ceilingFan", &Cooler::ceilingFan);
    t.operation("Cool", &Cooler::Cool);
    t.operation("NoCool", &Cooler::NoCool);
}

void Cooler::Cool() {
    isCooling = true;
    if (CoolingSystem::Instance)
        if (float* power = CoolingSystem::Instance->powerOf(MontagedRoomName)) *power += coolerLevel;
    if (mySource) mySource->setEnabled(true);
}

void Cooler::NoCool() {
    isCooling = false;
    // A cooler that is already off has an empty room name, so powerOf returns null and nothing is
    // subtracted.
    if (CoolingSystem::Instance)
        if (float* power = CoolingSystem::Instance->powerOf(MontagedRoomName)) *power -= coolerLevel;
    // Cleared after the subtraction, which still needs the name to find the right room.
    MontagedRoomName.clear();
    if (mySource) mySource->setEnabled(false);
}

} // namespace bl
