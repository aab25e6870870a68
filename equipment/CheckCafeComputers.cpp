/*
 * Takes stock of the cafe's seats on demand: CHECKCAFESTATUS first drops destroyed seats from the
 * three managers' lists, then derives an open flag for each kind and one common total. The lists
 * belong to the managers and are pruned in place, so their other users see the shortened lists
 * too.
 */
#include "equipment/CheckCafeComputers.h"

#include <algorithm>

#include "equipment/ArcadeMachine.h"
#include "equipment/ArcadeNameSetter.h"
#include "equipment/ConsoleController.h"
#include "equipment/GameConsoleNameSetter.h"
#include "equipment/TableController.h"
#include "equipment/TableNameSetter.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(CheckCafeComputers)

void CheckCafeComputers::describe(TypeBuilder<CheckCafeComputers>& t) {
    t.field("pc", &CheckCafeComputers::pc);
    t.field("arcadeMachine", &CheckCafeComputers::arcadeMachine);
    t.field("gameConsole", &CheckCafeComputers::gameConsole);
    t.field("totalReadyCount", &CheckCafeComputers::totalReadyCount);
    t.field("pcOpen", &CheckCafeComputers::pcOpen);
    t.field("arcadeMachineOpen", &CheckCafeComputers::arcadeMachineOpen);
    t.field("gameConsoleOpen", &CheckCafeComputers::gameConsoleOpen);
    t.operation("CHECKCAFESTATUS", &CheckCafeComputers::CHECKCAFESTATUS);
}

void CheckCafeComputers::awake() { Instance = this; }

void CheckCafeComputers::start() {
    // The scene normally wires the three lists; the managers' instances stand in where it did not.
    if (!pc) pc = TableNameSetter::Instance;
    // Stays null if the manager has not set its Instance by now; CHECKCAFESTATUS then treats that
    // kind as closed and counts no seats for it.
    if (!arcadeMachine) arcadeMachine = ArcadeNameSetter::Instance;
    if (!gameConsole) gameConsole = GameConsoleNameSetter::Instance;
}

CheckCafeComputers::~CheckCafeComputers() {
    if (Instance == this) Instance = nullptr;
}

void CheckCafeComputers::CHECKCAFESTATUS() {
    // A seat destroyed since (sold, stolen) no longer counts.
    if (pc) dropExpired(pc->readyTables);
    if (arcadeMachine) dropExpired(arcadeMachine->readyArcades);
    if (gameConsole) dropExpired(gameConsole->readyTables);
    // A table is free when it is ready and not reserved; an empty list gives false.
    pcOpen = pc && std::any_of(pc->readyTables.begin(), pc->readyTables.end(), [](const TableController* t) {
        return t && t->readyForUse && !t->reserved;
    });
    // Arcade machines are tested by useable where the other kinds use reserved, with the opposite
    // sense: true means free.
    arcadeMachineOpen = arcadeMachine &&
                        std::any_of(arcadeMachine->readyArcades.begin(), arcadeMachine->readyArcades.end(),
                                    [](const ArcadeMachine* a) { return a && a->readyToUse && a->useable; });
    gameConsoleOpen = gameConsole && std::any_of(gameConsole->readyTables.begin(), gameConsole->readyTables.end(),
                                                 [](const ConsoleController* c) { return c && c->readyForUse && !c->reserved; });
    // Counts the listed seats without looking at their flags: two tables, one of them reserved,
    // and one arcade machine give 3.
    totalReadyCount = 0;
    if (gameConsole) totalReadyCount += static_cast<int>(gameConsole->readyTables.size());
    if (arcadeMachine) totalReadyCount += static_cast<int>(arcadeMachine->readyArcades.size());
    if (pc) totalReadyCount += static_cast<int>(pc->readyTables.size());
}

} // namespace bl
