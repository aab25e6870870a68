/*
 * Puts bill entries into the window's list from a template, for new bills and for saved ones. Both
 * ways share one spawning step, which fills in the price and name, writes the labels and alerts
 * the player. They differ in the save slot: a new bill asks BillSaveManager for one, while a saved
 * bill is handed the slot it already has.
 */
#include "customers/BillGenerator.h"

#include "customers/BillSaveManager.h"
#include "customers/BillSaver.h"
#include "customers/PayBill.h"
#include "desktop/NotificationBadge.h"
#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(BillGenerator)

void BillGenerator::describe(TypeBuilder<BillGenerator>& t) {
    t.field("bill", &BillGenerator::bill);
    t.field("spawnPos", &BillGenerator::spawnPos);
    t.field("notification", &BillGenerator::notification);
    t.field("notificationSource", &BillGenerator::notificationSource);
    t.field("billsaveManager", &BillGenerator::billsaveManager);
    t.operation("Generate", &BillGenerator::Generate);
}

void BillGenerator::awake() { Instance = this; }

BillGenerator::~BillGenerator() {
    if (Instance == this) Instance = nullptr;
}

PayBill* BillGenerator::spawnEntry(int amount, std::string name) {
    PayBill* entry = nullptr;
    if (bill && spawnPos) {
        GameObject& o = engine().templates().spawn(scene(), *bill, spawnPos->transform().position(), Quat{}, spawnPos);
        entry = o.getComponent<PayBill>();
        if (entry) {
            entry->billPrice = amount;
            entry->billName = std::move(name);
            entry->showBill(); // its labels read right also while the window is closed
        } else {
            engine().log().error("BillGenerator: the bill template has no PayBill");
        }
    } else {
        engine().log().error("BillGenerator: no bill template or list to add the bill to");
    }
    // Reached on every path, so a restored bill lights the badge and plays the sound just as a new
    // one does.
    NotificationBadge::light(notification);
    if (notificationSource && AudioManager::Instance)
        notificationSource->playOneShot(AudioManager::Instance->notification, 1);
    return entry;
}

void BillGenerator::Generate(int amount, std::string name) {
    // The name is copied here because it is moved into the save slot further down.
    PayBill* entry = spawnEntry(amount, name);
    BillSaveManager* saves = billsaveManager ? billsaveManager.get() : BillSaveManager::Instance;
    // The slot starts with the days the entry shows, so a bill saved before the window was next
    // opened comes back exactly as old as it was.
    const int waited = entry ? entry->waitingTime : 0;
    // The slot is asked for even when no entry could be spawned, then with 0 days waited. It is
    // null when there is no manager or no free slot, and the entry then stays in the list unsaved.
    BillSaver* slot = saves ? saves->SaveMyItem(std::move(name), amount, waited) : nullptr;
    if (entry) entry->mysaver = slot;
}

PayBill* BillGenerator::GenerateSavedBill(int amount, std::string name, int waitingTime, BillSaver* slot) {
    PayBill* entry = spawnEntry(amount, std::move(name));
    if (entry) {
        entry->waitingTime = waitingTime;
        entry->mysaver = slot;
        // The labels were first written before the days waited were set, so they are written
        // again.
        entry->showBill();
    }
    return entry;
}

} // namespace bl
