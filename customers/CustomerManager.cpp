/*
 * Takes a census of the scene's Civil components and picks out those whose state makes them
 * customers. The lists and the count are a snapshot: a state that changes after CheckCustomers
 * shows up at its next call.
 */
#include "customers/CustomerManager.h"

#include "customers/Civil.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(CustomerManager)

void CustomerManager::describe(TypeBuilder<CustomerManager>& t) {
    t.field("customerList", &CustomerManager::customerList);
    t.field("customerCount", &CustomerManager::customerCount);
    t.operation("CheckCustomers", &CustomerManager::CheckCustomers);
}

void CustomerManager::awake() { Instance = this; }

CustomerManager::~CustomerManager() {
    if (Instance == this) Instance = nullptr;
}

void CustomerManager::CheckCustomers() {
    // Both lists are emptied first, or a repeated call would enter everyone twice.
    civils.clear();
    customerList.clear();
    for (Civil* c : scene().findComponents<Civil>()) {
        civils.emplace_back(c);
        const CivilEnum s = c->civilEnum;
        if (s == CivilEnum::Customer || s == CivilEnum::CustomerArcade || s == CivilEnum::CustomerConsole)
            customerList.emplace_back(c);
    }
    customerCount = static_cast<int>(customerList.size());
}

} // namespace bl
