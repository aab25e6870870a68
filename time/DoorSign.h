#pragma once
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Animator;
class AudioSource;
class GameObject;
class ItemName;
class SignController;

// The open/closed sign at the cafe's door. Customers take no seat, and no thief or beggar comes,
// while the cafe is closed.
class DoorSign : public Component {
    BL_COMPONENT(DoorSign)
public:
    bool cafeIsOpen = false;
    Ref<Animator> anim;     // bool "open"
    Ref<ItemName> itemName; // its display name is the action the crosshair offers
    Ref<GameObject> opened;
    Ref<GameObject> closed;
    Ref<SignController> signController;
    Ref<AudioSource> neonSource; // hums while the cafe is open

    void OpenCafe();
    void CloseCafe();

    // Names the sign's next action in the player's language from the first frame on.
    void start() override;

private:
    // `nextAction` is the text key of what using the sign will do next.
    void setOpen(bool open, std::string_view nextAction);
    void nameNextAction(std::string_view nextAction);
};

} // namespace bl
