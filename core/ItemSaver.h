#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;

// One save slot for a placed item. Its object's name, followed by a suffix, keys the slot's record
// in the preference store.
class ItemSaver : public Component {
    BL_COMPONENT(ItemSaver)
public:
    bool itemSaved = false; // the slot holds an item
    Ref<GameObject> item;
    std::string itemID;
    float itemPosX = 0, itemPosY = 0, itemPosZ = 0;
    float itemRotX = 0, itemRotY = 0, itemRotZ = 0;
    int posterCount = 0;

    // Fills the slot with an item (a slot handed out by ItemSaverManager).
    void Hold(GameObject* object, std::string id);
    // The item left the world for good: the slot is emptied and its stored marker cleared at once,
    // so that the item does not come back even if the day is never saved.
    void DeletedObject();

};

} // namespace bl
