#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Computers;
class ConsoleController;
class GameObject;
class TableController;
class Template;

// Creates each seat's row in the cafe computer's list of seats.
class ComputerGenerator : public Component {
    BL_COMPONENT(ComputerGenerator)
public:
    static inline ComputerGenerator* Instance = nullptr;

    const Template* computerEntry = nullptr; // one row
    Ref<GameObject> spawnPos;          // the list's container; its layout arranges the rows

    // A row named `name` for the table, which keeps it as its myComputer.
    void Generate(std::string name, TableController* table);
    // The same for a console corner.
    void GenerateGameConsole(std::string name, ConsoleController* console);

    void awake() override;
    ~ComputerGenerator() override;

private:
    Computers* spawnEntry(const std::string& name);
};

} // namespace bl
