/*
 * Resolves catalogue identifiers to templates, either to fill a box with what it will unpack into
 * or to spawn a saved item at once. The catalogue is copied on waking, so lookups before that find
 * nothing. An unknown identifier logs a warning: a box is then left without a template, and a
 * restore returns null.
 */
#include "player/ItemMove.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"
#include "player/Cardboard.h"
#include "player/ItemCatalogue.h"
#include "player/ItemHooks.h"
#include "player/ItemName.h"
#include "player/PlayerRaycast.h"

namespace bl {

BL_DEFINE_TYPE(ItemMove)

void ItemMove::describe(TypeBuilder<ItemMove>& t) {
    t.field("smokeFx", &ItemMove::smokeFx);
    t.field("itemMoved", &ItemMove::itemMoved);
    t.field("playerRay", &ItemMove::playerRay);
    t.field("savedSpawnItem", &ItemMove::savedSpawnItem);
    t.operation("SendItemTrueCardboard", &ItemMove::SendItemTrueCardboard);
    t.operation("SpawnSavedItem", &ItemMove::SpawnSavedItem);
}

void ItemMove::awake() {
    Instance = this;
    catalogue_ = ItemCatalogue::ofAssets(engine());
}

// A later instance may have taken over the static pointer on waking, so only the current holder
// clears it.
ItemMove::~ItemMove() {
    if (Instance == this) Instance = nullptr;
}

// Two lookups in a row, identifier to template name and then name to template; either can end in
// null.
const Template* ItemMove::templateOf(std::string_view itemID) const {
    const ItemCatalogue::Entry* entry = catalogue_.find(itemID);
    return entry ? engine().templates().find(entry->templateName) : nullptr;
}

void ItemMove::SendItemTrueCardboard(std::string itemID, Cardboard* box, float starValue, int posterCount,
                                     bool secondHand) {
    if (!box) return;
    box->Spawnitem = templateOf(itemID);
    if (!box->Spawnitem) engine().log().warning("no item template for '" + itemID + "': the box unpacks empty");
    box->posterCount = itemID == "poster" ? posterCount : 0;
    box->starValue = starValue;
    box->secondHand = secondHand;
}

GameObject* ItemMove::SpawnSavedItem(std::string itemID, float x, float y, float z, float eulerX, float eulerY,
                                     float eulerZ, int posterNumber) {
    // Overwritten on failure too, so it is null after an unknown identifier.
    savedSpawnItem = templateOf(itemID);
    if (!savedSpawnItem) {
        engine().log().warning("no item template for saved item '" + itemID + "'");
        return nullptr;
    }
    GameObject& item = engine().templates().spawn(scene(), *savedSpawnItem, Vec3{x, y, z}, Quat::identity());
    // The pose is complete before the restored hooks run, so their handlers see the item where it
    // was saved.
    item.transform().setEulerAngles(Vec3{eulerX, eulerY, eulerZ});

    // The devices, screens and posters of other folders come back to life through the item hooks.
    engine().service<ItemHooks>().restored.run(ItemHooks::Event{item, item.getComponent<ItemName>(), posterNumber});
    return &item;
}

} // namespace bl
