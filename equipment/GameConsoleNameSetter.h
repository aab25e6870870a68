#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;

// The console corners standing ready for customers, by their objects.
class GameConsoleNameSetter : public Component {
    BL_COMPONENT(GameConsoleNameSetter)
public:
    static inline GameConsoleNameSetter* Instance = nullptr;

    std::vector<Ref<GameObject>> readyTables;

    void awake() override;
    ~GameConsoleNameSetter() override;
};

} // namespace bl
