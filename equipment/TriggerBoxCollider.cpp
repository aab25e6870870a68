/*
 * Assigns a chair inside the trigger volume to the table's chair slot and clears the slot when
 * that chair leaves. Entering chairs are remembered in inside_, and each physics step offers those
 * already set down to the table again, so one that was still carried on entry is taken later.
 */
#include "equipment/TriggerBoxCollider.h"

#include <algorithm>

#include "core/Layers.h"
#include "core/SaveManager.h"
#include "equipment/TableController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeBuilder.h"
#include "player/ItemName.h"

namespace bl {

BL_DEFINE_TYPE(TriggerBoxCollider)

void TriggerBoxCollider::describe(TypeBuilder<TriggerBoxCollider>& t) {
    t.field("tableController", &TriggerBoxCollider::tableController);
    t.field("saveManager", &TriggerBoxCollider::saveManager);
    // Listed so that a chair removed from the scene leaves the list even if its exit went unheard.
    t.field("_inside", &TriggerBoxCollider::inside_);
}

namespace {

ItemName* chairOf(Collider& other) {
    GameObject& o = other.gameObject();
    if (!o.compareTag("obj")) return nullptr;
    auto* name = o.getComponent<ItemName>();
    return name && name->itemGroup == "chair" ? name : nullptr;
}

} // namespace

void TriggerBoxCollider::start() {
    if (!tableController) tableController = gameObject().getComponentInParent<TableController>();
    if (!saveManager) saveManager = SaveManager::Instance;
}

void TriggerBoxCollider::fixedUpdate() {
    // The layer only matters to physics queries, so it is put right before the next physics step.
    const int layer = gameObject().layer();
    if (layer == Layers::Default || layer == Layers::Chair) gameObject().setLayer(Layers::ComputerCantSee);
    // The loop walks a copy, so a change to inside_ meanwhile cannot invalidate it.
    const std::vector<Ref<ItemName>> inside = inside_;
    for (ItemName* chair : inside)
        if (chair && chair->moveable2) take(*chair);
}

void TriggerBoxCollider::take(ItemName& chair) {
    // An occupied slot is left alone. A second chair stays in inside_ and is taken by a later step
    // once the slot is free.
    if (!tableController || tableController->chair) return;
    const bool loading = saveManager ? saveManager->loadPermit : SaveManager::Instance && SaveManager::Instance->loadPermit;
    // A chair not yet set down is accepted only while a save is loading.
    if (!chair.moveable2 && !loading) return;
    tableController->chair = &chair;
    tableController->chairName = chair.itemName;
}

void TriggerBoxCollider::onTriggerEnter(Collider& other) {
    ItemName* chair = chairOf(other);
    if (!chair) return;
    dropExpired(inside_);
    if (std::find(inside_.begin(), inside_.end(), chair) == inside_.end()) inside_.push_back(chair);
    take(*chair);
}

void TriggerBoxCollider::onTriggerExit(Collider& other) {
    ItemName* chair = chairOf(other);
    if (!chair) return;
    std::erase(inside_, chair);
    // The slot is matched by name, so a spare chair with another name can leave without unseating
    // the table's own.
    if (!tableController || chair->itemName != tableController->chairName) return;
    tableController->chair = nullptr;
    tableController->chairName.clear();
}

} // namespace bl
