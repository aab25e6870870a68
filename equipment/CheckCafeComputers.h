#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class ArcadeNameSetter;
class GameConsoleNameSetter;
class TableNameSetter;

// Answers, for a customer about to choose, which kinds of seat have one free, and how many seats are
// ready in all. The answers are fresh only right after CHECKCAFESTATUS.
class CheckCafeComputers : public Component {
    BL_COMPONENT(CheckCafeComputers)
public:
    static inline CheckCafeComputers* Instance = nullptr;

    Ref<TableNameSetter> pc;
    Ref<ArcadeNameSetter> arcadeMachine;
    Ref<GameConsoleNameSetter> gameConsole;
    int totalReadyCount = 0; // ready seats of every kind, taken or not
    bool pcOpen = false;
    bool arcadeMachineOpen = false;
    bool gameConsoleOpen = false;

    void CHECKCAFESTATUS();

    void awake() override;
    void start() override;
    ~CheckCafeComputers() override;
};

} // namespace bl
