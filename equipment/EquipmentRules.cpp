/*
 * Connects item events to the arcade list and to room cooling. Placing or restoring an item adds
 * its arcade machine to the ready list or starts its cooler; picking it up undoes this, and a sale
 * takes an arcade machine off the list.
 */
#include "equipment/EquipmentRules.h"

#include "equipment/ArcadeMachine.h"
#include "equipment/ArcadeNameSetter.h"
#include "equipment/Cooler.h"
#include "equipment/CoolingSystem.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "player/ItemHooks.h"
#include "player/ItemName.h"

namespace bl {
namespace {

using Event = ItemHooks::Event;

// The name is tested first because an event may come without one.
bool coolingDevice(const Event& e) { return e.name && (e.name->itemGroup == "ac" || e.name->itemGroup == "cfan"); }

void addArcade(const Event& e) {
    // The hook runs for other items too; one without an ArcadeMachine passes through untouched.
    if (auto* arcade = e.item.getComponent<ArcadeMachine>(); arcade && ArcadeNameSetter::Instance)
        ArcadeNameSetter::Instance->AddReadyArcadeMachine(arcade);
}

void removeArcade(const Event& e) {
    if (auto* arcade = e.item.getComponent<ArcadeMachine>(); arcade && ArcadeNameSetter::Instance)
        ArcadeNameSetter::Instance->DeleteReadyTable(arcade);
}

// A cooling device switches itself on in the room it stands in.
void startCooling(const Event& e) {
    if (!coolingDevice(e)) return;
    if (auto* cooler = e.item.getComponentInChildren<Cooler>(true)) {
        // The room must be stored before Cool runs, since Cool finds the power to raise by that
        // name.
        if (CoolingSystem::Instance)
            cooler->MontagedRoomName = CoolingSystem::Instance->WhatMyCoolingSystem(e.item.transform().position());
        cooler->Cool();
    }
}

} // namespace

void registerEquipmentRules(Engine& engine) {
    auto& hooks = engine.service<ItemHooks>();
    hooks.placed.fill("arcade", addArcade);
    hooks.placed.fill("cooling", startCooling);
    hooks.pickedUp.fill("arcade", removeArcade);
    hooks.pickedUp.fill("cooling", [](const Event& e) {
        if (coolingDevice(e))
            if (auto* cooler = e.item.getComponentInChildren<Cooler>(true)) cooler->NoCool();
    });
    hooks.restored.fill("cooling", startCooling);
    // Unlike on placing, the item's group is checked here before its arcade component is looked
    // for.
    hooks.restored.fill("arcade", [](const Event& e) {
        if (e.name && e.name->itemGroup == "arcademachines") addArcade(e);
    });
    hooks.sold.fill("arcade", removeArcade);
}

} // namespace bl
