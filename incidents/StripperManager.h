#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;
class PlayerRaycast;

// The club's private dance: whether one has been bought, and the player's seat on the dance chair.
class StripperManager : public Component {
    BL_COMPONENT(StripperManager)
public:
    static inline StripperManager* Instance = nullptr;

    Ref<GameObject> stripCamera; // the dance chair's view
    Ref<GameObject> mainCamera;  // the player's own view
    Ref<GameObject> getupTips;   // the hint to stand up
    Ref<PlayerRaycast> playerRay;
    bool stripTime = false; // a dance is bought and not over
    bool sitChair = false;  // the player sits on the dance chair

    // Sits the player down: the chair's view, the player held still.
    void SitChair();
    // Stands the player up again, with the held tool back in the hands.
    void GetUpChair();

    void awake() override;
    // While seated, the stand-up button gets the player up.
    void update() override;
    ~StripperManager() override;
};

} // namespace bl
