#pragma once
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class ConsoleController;
class ItemName;
class SaveManager;

// The volume around a console corner: the chair in front of it and a television standing on it or
// hung on the wall behind it. Setting the corner down moves all its parts to the chairs' layer; the
// volume goes back to the layer the view rays ignore.
class GameConsoleTriggerBoxCollider : public Component {
    BL_COMPONENT(GameConsoleTriggerBoxCollider)
public:
    Ref<ConsoleController> consoleController;
    Ref<SaveManager> saveManager;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void take(ItemName& item);

    // Chairs and televisions inside. One carried in is inside before it is set down, so the moment it
    // is set down is caught here rather than at its entry.
    std::vector<Ref<ItemName>> inside_;
};

} // namespace bl
