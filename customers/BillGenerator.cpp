#include "customers/BillGenerator.h"

#include "customers/PayBill.h"
#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(BillGenerator)

void BillGenerator::describe(TypeBuilder<BillGenerator>& t) {
    t.field("bill", &BillGenerator::bill);
    t.field("spawnPos", &BillGenerator::spawnPos);
    t.field("notification", &BillGenerator::notification);
    t.field("notificationSource", &BillGenerator::notificationSource);
    t.operation("Generate", &BillGenerator::Generate);
}

void BillGenerator::awake() { Instance = this; }

BillGenerator::~BillGenerator() {
    if (Instance == this) Instance = nullptr;
}

void BillGenerator::Generate(int amount, std::string name) {
    PayBill* entry = nullptr;
    if (bill && spawnPos) {
        GameObject& o = engine().templates().spawn(scene(), *bill, spawnPos->transform().position(), Quat{}, spawnPos);
        entry = o.getComponent<PayBill>();
        if (entry) {
            entry->billPrice = amount;
            entry->billName = std::move(name);
            entry->showBill();
        }
    }
    if (notification) notification->setActive(true);
    if (notificationSource && AudioManager::Instance)
        notificationSource->playOneShot(AudioManager::Instance->notification, 1);
}

} // namespace bl
