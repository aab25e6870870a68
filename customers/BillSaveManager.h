#pragma once
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class Bill;
class BillSaver;

// The save slots of open bills. Slots are handed out in order and never reused within a game, so a
// game can create at most as many bills as there are slots; later bills are paid like any other but
// are not saved.
class BillSaveManager : public Component {
    BL_COMPONENT(BillSaveManager)
public:
    static inline BillSaveManager* Instance = nullptr;

    std::vector<Ref<BillSaver>> billsavers;
    int saveItemCount = 0; // slots handed out so far
    Ref<Bill> bill;

    // The next free slot, now holding the bill; null once every slot has been handed out.
    BillSaver* SaveMyItem(std::string name, int amount, int waitingTime);
    // The daily save: the days waited are copied from the window's entries, then every slot writes.
    void SaveAllItem();
    // The load: the slot counter, then every saved bill back in the window.
    void LoadAllItem();

    void awake() override;
    ~BillSaveManager() override;
};

} // namespace bl
