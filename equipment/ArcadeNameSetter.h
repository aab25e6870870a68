#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class ArcadeMachine;

// The arcade machines standing ready for customers.
class ArcadeNameSetter : public Component {
    BL_COMPONENT(ArcadeNameSetter)
public:
    static inline ArcadeNameSetter* Instance = nullptr;

    std::vector<Ref<ArcadeMachine>> readyArcades;

    // Marks the machine ready and free and lists it, once.
    void AddReadyArcadeMachine(ArcadeMachine* arcade);
    // Marks it not ready and takes it off the list.
    void DeleteReadyTable(ArcadeMachine* arcade);

    void awake() override;
    ~ArcadeNameSetter() override;
};

} // namespace bl
