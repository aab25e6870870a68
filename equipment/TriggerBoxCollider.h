#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class ItemName;
class SaveManager;
class TableController;

// The volume in front of a table where its chair stands. Setting the table down moves all its parts
// to the chairs' layer; the volume goes back to the layer the view rays ignore.
class TriggerBoxCollider : public Component {
    BL_COMPONENT(TriggerBoxCollider)
public:
    Ref<TableController> tableController;
    Ref<SaveManager> saveManager;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

private:
    void take(ItemName& chair);

    // Chairs inside the volume. A chair carried into it is inside before it is set down, so the
    // moment it is set down is caught here rather than at its entry.
    std::vector<Ref<ItemName>> inside_;
};

} // namespace bl
