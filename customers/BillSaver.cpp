/*
 * Keeps one open bill in the preference store between a save and a load. Hold fills the fields,
 * Save copies them to the record under the slot's keys, and Load reads the record back through
 * Hold before handing the bill to the generator. DeleteSavedObject ends the cycle: it clears the
 * record and billsaved, after which Save writes nothing until Hold runs again.
 */
#include "customers/BillSaver.h"

#include "core/PrefFlags.h"
#include "core/PrefKeys.h"
#include "customers/BillGenerator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PrefStore.h"

namespace bl {

BL_DEFINE_TYPE(BillSaver)

void BillSaver::describe(TypeBuilder<BillSaver>& t) {
    t.field("billsaved", &BillSaver::billsaved);
    t.field("billName", &BillSaver::billName);
    t.field("billPrice", &BillSaver::billPrice);
    t.field("billWaitingTime", &BillSaver::billWaitingTime);
    t.field("billGenerator", &BillSaver::billGenerator);
    t.operation("DeleteSavedObject", &BillSaver::DeleteSavedObject);
    t.operation("Save", &BillSaver::Save);
    t.operation("Load", &BillSaver::Load);
}

std::string BillSaver::key(std::string_view suffix) const { return PrefKeys::slotKey(gameObject().name(), suffix); }

void BillSaver::Hold(std::string name, int price, int waitingTime) {
    billsaved = true;
    billName = std::move(name);
    billPrice = price;
    billWaitingTime = waitingTime;
}

void BillSaver::DeleteSavedObject() {
    PrefStore& prefs = engine().prefs();
    // The record is overwritten right here because Save returns early for an empty slot and would
    // leave the old bill in place.
    prefs.setInt(key(PrefKeys::slotBool), PrefFlags::slotFreed);
    prefs.setString(key(PrefKeys::slotBillname), "");
    prefs.setInt(key(PrefKeys::slotBillprice), 0);
    prefs.setInt(key(PrefKeys::slotBillwaitingtime), 0);
    billsaved = false;
}

void BillSaver::Save() {
    if (!billsaved) return;
    PrefStore& prefs = engine().prefs();
    prefs.setInt(key(PrefKeys::slotBool), PrefFlags::slotSaved);
    prefs.setString(key(PrefKeys::slotBillname), billName);
    prefs.setInt(key(PrefKeys::slotBillprice), billPrice);
    prefs.setInt(key(PrefKeys::slotBillwaitingtime), billWaitingTime);
}

void BillSaver::Load() {
    PrefStore& prefs = engine().prefs();
    if (!PrefFlags::isSlotSaved(prefs.getInt(key(PrefKeys::slotBool)))) return;
    Hold(prefs.getString(key(PrefKeys::slotBillname)), prefs.getInt(key(PrefKeys::slotBillprice)),
         prefs.getInt(key(PrefKeys::slotBillwaitingtime)));
    // The wired generator is preferred to the Instance. With neither, the slot stays filled but no
    // bill is generated.
    if (BillGenerator* generator = billGenerator ? billGenerator.get() : BillGenerator::Instance)
        generator->GenerateSavedBill(billPrice, billName, billWaitingTime, this);
}

} // namespace bl
