#include "equipment/KitchenLockerOpener.h"

#include "desktop/DangerLock.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(KitchenLockerOpener)

void KitchenLockerOpener::describe(TypeBuilder<KitchenLockerOpener>& t) {
    t.field("chef", &KitchenLockerOpener::chef);
    t.field("dangerLock", &KitchenLockerOpener::dangerLock);
    t.field("lock1", &KitchenLockerOpener::lock1);
    t.field("lock3", &KitchenLockerOpener::lock3);
}

// The kitchen's lock deactivates itself once open, so its component is read, not its activity.
void KitchenLockerOpener::update() {
    GameObject* cook = chef;
    DangerLock* kitchen = dangerLock;
    if (!cook || !cook->activeSelf() || !kitchen || !kitchen->lockOpen) return;
    if (GameObject* l = lock1) l->setActive(false);
    if (GameObject* l = lock3) l->setActive(false);
}

} // namespace bl
