#pragma once
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class ConsoleController;

// The console corners: every one named in this scene, and those standing ready for customers.
class GameConsoleNameSetter : public Component {
    BL_COMPONENT(GameConsoleNameSetter)
public:
    static inline GameConsoleNameSetter* Instance = nullptr;

    int tableCounter = 0; // from 0 whenever the scene starts
    std::vector<Ref<ConsoleController>> tables;
    std::vector<Ref<ConsoleController>> readyTables;

    // Base name + the counter; counts the corner among the named ones and gives it its row on the
    // cafe computer.
    std::string GiveTableName(std::string baseName, ConsoleController* corner);
    void AddReadyTable(ConsoleController* corner);   // unless listed already
    void DeleteReadyTable(ConsoleController* corner);
    void DeleteAllTable(ConsoleController* corner);  // off both lists

    void awake() override;
    ~GameConsoleNameSetter() override;
};

} // namespace bl
