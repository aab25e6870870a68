#pragma once
#include "platform/Component.h"

namespace bl {

// The item catalogue's templates and the state of the player's hands.
class ItemMove : public Component {
    BL_COMPONENT(ItemMove)
public:
    static inline ItemMove* Instance = nullptr;

    // The player has an item or a box in the hands.
    bool itemMoved = false;

    void awake() override;
    ~ItemMove() override;
};

} // namespace bl
