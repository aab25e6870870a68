#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Vec3.h"

namespace bl {

class GameObject;
class PlayerRaycast;

// The sell gun: while its beam rests on a placed item, the item shrinks; once it is small enough it
// leaves the cafe and goes up for auction. Taking the beam off restores the item's size.
class SellGunController : public Component {
    BL_COMPONENT(SellGunController)
public:
    Ref<GameObject> sellGun;       // the held model
    Ref<GameObject> gunParticleFx; // the beam
    Ref<PlayerRaycast> playerRay;  // its placement ray says what the gun points at
    Ref<GameObject> myItem;        // the item being sold
    Ref<GameObject> placeholderMyItem; // the item aimed at this frame
    std::string myItemName;              // object name of myItem
    Vec3 myItemLocalScale{1, 1, 1};      // its size before shrinking

    void update() override;

private:
    void shrink();
    void sell();
    void restore();
};

} // namespace bl
