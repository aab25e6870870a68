/*
 * Hands out save slots to bills and runs the saving and loading of all of them. `saveItemCount` is
 * the index of the next slot to try; it is stored with the slots and read back before they load,
 * so that handing out continues where it stopped.
 */
#include "customers/BillSaveManager.h"

#include "core/PrefKeys.h"
#include "customers/Bill.h"
#include "customers/BillSaver.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PrefStore.h"

namespace bl {

BL_DEFINE_TYPE(BillSaveManager)

void BillSaveManager::describe(TypeBuilder<BillSaveManager>& t) {
    t.field("billsavers", &BillSaveManager::billsavers);
    t.field("saveItemCount", &BillSaveManager::saveItemCount);
    t.field("bill", &BillSaveManager::bill);
    t.operation("SaveMyItem", &BillSaveManager::SaveMyItem);
    t.operation("SaveAllItem", &BillSaveManager::SaveAllItem);
    t.operation("LoadAllItem", &BillSaveManager::LoadAllItem);
}

void BillSaveManager::awake() { Instance = this; }

BillSaveManager::~BillSaveManager() {
    if (Instance == this) Instance = nullptr;
}

BillSaver* BillSaveManager::SaveMyItem(std::string name, int amount, int waitingTime) {
    // A slot that still holds a bill (a counter behind its records) is passed over, not shared.
    while (saveItemCount >= 0 && saveItemCount < static_cast<int>(billsavers.size())) {
        BillSaver* slot = billsavers[static_cast<std::size_t>(saveItemCount)];
        // Advanced before the slot is examined, so skipped and used slots are both left behind.
        // With the counter at 2, slot 2 taken and slot 3 free, the bill gets slot 3 and the
        // counter ends at 4.
        ++saveItemCount;
        if (!slot || slot->billsaved) continue;
        slot->Hold(std::move(name), amount, waitingTime);
        return slot;
    }
    engine().log().warning("every bill save slot is taken: this bill will not be saved");
    return nullptr;
}

void BillSaveManager::SaveAllItem() {
    // Must come before the slots are saved: it copies each entry's current days waited into its
    // slot, which would otherwise store an older count.
    if (Bill* b = bill ? bill.get() : Bill::Instance) b->AllBillsaverUpdate();
    engine().prefs().setInt(PrefKeys::savebillNumber, saveItemCount);
    for (BillSaver* slot : billsavers)
        if (slot) slot->Save();
}

void BillSaveManager::LoadAllItem() {
    saveItemCount = engine().prefs().getInt(PrefKeys::savebillNumber);
    for (BillSaver* slot : billsavers)
        if (slot) slot->Load();
}

} // namespace bl
