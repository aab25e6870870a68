#pragma once
#include "platform/Component.h"

namespace bl {

class SaveManager;
class TableController;

// The volume in front of a table where its chair stands. Setting the table down moves all its parts
// to the chairs' layer; the volume goes back to the layer the view rays ignore.
class TriggerBoxCollider : public Component {
    BL_COMPONENT(TriggerBoxCollider)
public:
    TableController* tableController = nullptr;
    SaveManager* saveManager = nullptr;

    void start() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
};

} // namespace bl
