#pragma once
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

    void awake() override;
    ~GameConsoleNameSetter() override;
};

} // namespace bl
