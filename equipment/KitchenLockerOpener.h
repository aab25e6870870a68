#pragma once
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class DangerLock;
class GameObject;

// Takes the two covers off the kitchen-order controls once a chef is hired and the kitchen rented;
// nothing puts them back while the scene lasts.
class KitchenLockerOpener : public Component {
    BL_COMPONENT(KitchenLockerOpener)
public:
    Ref<GameObject> chef;
    Ref<DangerLock> dangerLock;
    Ref<GameObject> lock1;
    Ref<GameObject> lock3;

    void update() override;
};

} // namespace bl
