/*
 * Spawns a row of the cafe computer's list from the entry template, gives it the seat's name and
 * hands it to the seat. Both operations go through spawnEntry and differ only in the kind of seat
 * that receives the row.
 */
#include "equipment/ComputerGenerator.h"

#include "equipment/Computers.h"
#include "equipment/ConsoleController.h"
#include "equipment/TableController.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/Widget.h"

namespace bl {

BL_DEFINE_TYPE(ComputerGenerator)

void ComputerGenerator::describe(TypeBuilder<ComputerGenerator>& t) {
    t.field("computerEntry", &ComputerGenerator::computerEntry);
    t.field("spawnPos", &ComputerGenerator::spawnPos);
    t.operation("Generate", &ComputerGenerator::Generate);
    t.operation("GenerateGameConsole", &ComputerGenerator::GenerateGameConsole);
}

void ComputerGenerator::awake() { Instance = this; }

ComputerGenerator::~ComputerGenerator() {
    if (Instance == this) Instance = nullptr;
}

// Returns null, after a warning, when the template, the container or the entry's Computers is
// missing.
Computers* ComputerGenerator::spawnEntry(const std::string& name) {
    if (!computerEntry || !spawnPos) {
        engine().log().warning("ComputerGenerator has no entry template or list container");
        return nullptr;
    }
    GameObject& entry = engine().templates().spawn(scene(), *computerEntry, spawnPos->transform().position(),
                                                   Quat::identity(), spawnPos);
    auto* row = entry.getComponent<Computers>();
    if (!row) {
        engine().log().warning("the computer entry template has no Computers");
        return nullptr;
    }
    // The row's own update reads this name, both for its label and to tell a computer from a
    // console.
    row->computerName = name;
    // The row starts where the container is; the container's layout moves it into its place.
    if (auto* rect = entry.getComponent<Widget>()) rect->offsetPosition = Vec3{};
    return row;
}

void ComputerGenerator::Generate(std::string name, TableController* table) {
    Computers* row = spawnEntry(name);
    // A failed spawn is stored too, as null, so users of myComputer must check it. Without a table
    // the row still joins the list.
    if (table) table->myComputer = row;
}

void ComputerGenerator::GenerateGameConsole(std::string name, ConsoleController* console) {
    Computers* row = spawnEntry(name);
    if (console) console->myComputer = row;
}

} // namespace bl
