#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;
class ItemIdentity;
class ItemSaver;

// The save slots of placed items. Slots are handed out in order and never reused within a game, so a
// game can place at most as many items as there are slots.
class ItemSaverManager : public Component {
    BL_COMPONENT(ItemSaverManager)
public:
    static inline ItemSaverManager* Instance = nullptr;

    std::vector<Ref<ItemSaver>> itemSavers;
    int saveItemCount = 0; // how many slots have been handed out

    // The next slot, now holding `object`; null once every slot has been handed out.
    ItemSaver* SaveMyItem(ItemIdentity* item, GameObject* object);

    void awake() override;
    ~ItemSaverManager() override;
};

} // namespace bl
