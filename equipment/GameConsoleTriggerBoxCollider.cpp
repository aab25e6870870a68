#include "equipment/GameConsoleTriggerBoxCollider.h"

#include <algorithm>

#include "core/Layers.h"
#include "core/SaveManager.h"
#include "equipment/ConsoleController.h"
#include "platform/physics/Collider.h"
#include "platform/scene/TypeBuilder.h"
#include "player/ItemName.h"

namespace bl {

BL_DEFINE_TYPE(GameConsoleTriggerBoxCollider)

void GameConsoleTriggerBoxCollider::describe(TypeBuilder<GameConsoleTriggerBoxCollider>& t) {
    t.field("consoleController", &GameConsoleTriggerBoxCollider::consoleController);
    t.field("saveManager", &GameConsoleTriggerBoxCollider::saveManager);
    // Listed so that an item removed from the scene leaves the list even if its exit went unheard.
    t.field("_inside", &GameConsoleTriggerBoxCollider::inside_);
}

namespace {

// A chair or a television: the two parts the volume recognises.
ItemName* partOf(Collider& other) {
    GameObject& o = other.gameObject();
    if (!o.compareTag("obj")) return nullptr;
    auto* name = o.getComponent<ItemName>();
    return name && (name->itemGroup == "chair" || name->itemGroup == "tv") ? name : nullptr;
}

} // namespace

void GameConsoleTriggerBoxCollider::start() {
    if (!consoleController) consoleController = gameObject().getComponentInParent<ConsoleController>();
    if (!saveManager) saveManager = SaveManager::Instance;
}

void GameConsoleTriggerBoxCollider::fixedUpdate() {
    // The layer only matters to physics queries, so it is put right before the next physics step.
    const int layer = gameObject().layer();
    if (layer == Layers::Default || layer == Layers::Chair) gameObject().setLayer(Layers::ComputerCantSee);
    const std::vector<Ref<ItemName>> inside = inside_;
    for (ItemName* item : inside)
        if (item && item->moveable2) take(*item);
}

void GameConsoleTriggerBoxCollider::take(ItemName& item) {
    if (!consoleController) return;
    const SaveManager* s = saveManager ? saveManager.get() : SaveManager::Instance;
    if (item.moveable2 || (s && s->loadPermit)) consoleController->takeFromVolume(item);
}

void GameConsoleTriggerBoxCollider::onTriggerEnter(Collider& other) {
    ItemName* item = partOf(other);
    if (!item) return;
    dropExpired(inside_);
    if (std::find(inside_.begin(), inside_.end(), item) == inside_.end()) inside_.push_back(item);
    take(*item);
}

void GameConsoleTriggerBoxCollider::onTriggerExit(Collider& other) {
    ItemName* item = partOf(other);
    if (!item) return;
    std::erase(inside_, item);
    if (consoleController) consoleController->leftVolume(*item);
}

} // namespace bl
