#pragma once
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class TableController;

// Names the tables in the order they appear and keeps the lists of all tables and of ready ones,
// from which customers are sent to a seat.
class TableNameSetter : public Component {
    BL_COMPONENT(TableNameSetter)
public:
    static inline TableNameSetter* Instance = nullptr;

    int tableCounter = 0; // counts from 0 each time the game scene starts; not saved
    std::vector<Ref<TableController>> tables;
    std::vector<Ref<TableController>> readyTables;

    // baseName + the counter; lists the table and has its computer entry created.
    std::string GiveTableName(std::string baseName, TableController* table);
    void AddReadyTable(TableController* table);
    void DeleteReadyTable(TableController* table);
    void DeleteAllTable(TableController* table);

    void awake() override;
    ~TableNameSetter() override;
};

} // namespace bl
