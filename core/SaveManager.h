#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;

// Runs the game scene's start-up load. While `loadPermit` is set, tables and their chair volumes
// take items that touch them even when the player did not just set them down, so that restored items
// register with the table they were saved on.
class SaveManager : public Component {
    BL_COMPONENT(SaveManager)
public:
    static inline SaveManager* Instance = nullptr;

    Ref<GameObject> myPoster; // hidden when a saved game is continued
    bool loadPermit = true;

    // One second after creation: a continued game loads, a new one closes the permit at once.
    void Init();
    // Ends the settling time of restored items.
    void closeloadpermit();

    static constexpr double initDelay = 1.0;
    static constexpr double settleTime = 2.0; // after the load, before the permit closes

    void awake() override;
    ~SaveManager() override;
};

} // namespace bl
