/*
 * Numbers the console corners and keeps the lists of named and ready ones. A corner gets its name
 * and its cafe computer row in one call, then enters or leaves the ready list as its state
 * changes, and finally comes off both lists.
 */
#include "equipment/GameConsoleNameSetter.h"

#include <algorithm>

#include "equipment/ComputerGenerator.h"
#include "equipment/ConsoleController.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(GameConsoleNameSetter)

void GameConsoleNameSetter::describe(TypeBuilder<GameConsoleNameSetter>& t) {
    t.field("tableCounter", &GameConsoleNameSetter::tableCounter);
    t.field("tables", &GameConsoleNameSetter::tables);
    t.field("readyTables", &GameConsoleNameSetter::readyTables);
    t.operation("GiveTableName", &GameConsoleNameSetter::GiveTableName);
    t.operation("AddReadyTable", &GameConsoleNameSetter::AddReadyTable);
    t.operation("DeleteReadyTable", &GameConsoleNameSetter::DeleteReadyTable);
    t.operation("DeleteAllTable", &GameConsoleNameSetter::DeleteAllTable);
}

void GameConsoleNameSetter::awake() { Instance = this; }

GameConsoleNameSetter::~GameConsoleNameSetter() {
    if (Instance == this) Instance = nullptr;
}

std::string GameConsoleNameSetter::GiveTableName(std::string baseName, ConsoleController* corner) {
    // The counter is read before it is raised: base "TV" at 4 gives "TV4", and the next call gets
    // 5. A number is used up even when the corner is null.
    std::string name = baseName + std::to_string(tableCounter);
    ++tableCounter;
    if (corner) {
        dropExpired(tables);
        tables.push_back(corner);
        if (ComputerGenerator::Instance) ComputerGenerator::Instance->GenerateGameConsole(name, corner);
    }
    return name;
}

void GameConsoleNameSetter::AddReadyTable(ConsoleController* corner) {
    dropExpired(readyTables);
    // A corner may report itself ready repeatedly, so it is searched for first and stays listed
    // once.
    if (corner && std::find(readyTables.begin(), readyTables.end(), corner) == readyTables.end())
        readyTables.push_back(corner);
}

void GameConsoleNameSetter::DeleteReadyTable(ConsoleController* corner) { std::erase(readyTables, corner); }

void GameConsoleNameSetter::DeleteAllTable(ConsoleController* corner) {
    // The ready list is cleared too, so no customer is offered a corner that is gone.
    std::erase(readyTables, corner);
    std::erase(tables, corner);
}

} // namespace bl
