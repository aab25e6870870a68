/*
 * Builds each table's name from a running counter and keeps the lists of named and of ready
 * tables. Naming comes first: it enters the table in one list and passes the name to
 * ComputerGenerator. Readiness then adds and removes it in the other list, and a final delete
 * takes it out of both.
 */
#include "equipment/TableNameSetter.h"

#include <algorithm>

#include "equipment/ComputerGenerator.h"
#include "equipment/TableController.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(TableNameSetter)

void TableNameSetter::describe(TypeBuilder<TableNameSetter>& t) {
    t.field("tableCounter", &TableNameSetter::tableCounter);
    t.field("tables", &TableNameSetter::tables);
    t.field("readyTables", &TableNameSetter::readyTables);
    t.operation("GiveTableName", &TableNameSetter::GiveTableName);
    t.operation("AddReadyTable", &TableNameSetter::AddReadyTable);
    t.operation("DeleteReadyTable", &TableNameSetter::DeleteReadyTable);
    t.operation("DeleteAllTable", &TableNameSetter::DeleteAllTable);
}

void TableNameSetter::awake() { Instance = this; }

TableNameSetter::~TableNameSetter() {
    // A later awake replaces Instance, so an older setter being destroyed must not clear the newer
    // one.
    if (Instance == this) Instance = nullptr;
}

std::string TableNameSetter::GiveTableName(std::string baseName, TableController* table) {
    // The counter is used before it advances: at 3, a base of "Table" gives "Table3" and the next
    // call "Table4". A null table still uses up a number.
    std::string name = baseName + std::to_string(tableCounter);
    ++tableCounter;
    if (table) {
        dropExpired(tables);
        tables.push_back(table);
        if (ComputerGenerator::Instance) ComputerGenerator::Instance->Generate(name, table);
    }
    return name;
}

void TableNameSetter::AddReadyTable(TableController* table) {
    dropExpired(readyTables);
    if (table && std::find(readyTables.begin(), readyTables.end(), table) == readyTables.end())
        readyTables.push_back(table);
}

void TableNameSetter::DeleteReadyTable(TableController* table) { std::erase(readyTables, table); }

void TableNameSetter::DeleteAllTable(TableController* table) {
    std::erase(readyTables, table);
    std::erase(tables, table);
}

} // namespace bl
