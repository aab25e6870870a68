#include "equipment/GameConsoleNameSetter.h"

#include "equipment/ConsoleController.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(GameConsoleNameSetter)

void GameConsoleNameSetter::describe(TypeBuilder<GameConsoleNameSetter>& t) {
    t.field("tableCounter", &GameConsoleNameSetter::tableCounter);
    t.field("tables", &GameConsoleNameSetter::tables);
    t.field("readyTables", &GameConsoleNameSetter::readyTables);
}

void GameConsoleNameSetter::awake() { Instance = this; }

GameConsoleNameSetter::~GameConsoleNameSetter() {
    if (Instance == this) Instance = nullptr;
}

} // namespace bl
