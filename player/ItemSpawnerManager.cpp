/*
 * Spawns delivery boxes and writes onto each one's ItemName what it contains. Every spawn
 * operation goes through dropBox, which sets the name, the identifier and a cleared second-hand
 * flag; the operation then adds its own value, such as stars, poster number or price. A box
 * without an ItemName is still returned, just unlabelled.
 */
#include "player/ItemSpawnerManager.h"

#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeBuilder.h"
#include "player/ItemName.h"

namespace bl {

BL_DEFINE_TYPE(ItemSpawnerManager)

void ItemSpawnerManager::describe(TypeBuilder<ItemSpawnerManager>& t) {
    t.field("orderSpawnPosition1", &ItemSpawnerManager::orderSpawnPosition1);
    t.field("orderSpawnPosition2", &ItemSpawnerManager::orderSpawnPosition2);
    t.field("orderSpawnPosition3", &ItemSpawnerManager::orderSpawnPosition3);
    t.field("orderSpawnPosition4", &ItemSpawnerManager::orderSpawnPosition4);
    t.field("thiefBoxSpawnPositions", &ItemSpawnerManager::thiefBoxSpawnPositions);
    t.field("cardboardBox", &ItemSpawnerManager::cardboardBox);
    t.field("orderSpawnPosition", &ItemSpawnerManager::orderSpawnPosition);
    t.field("orderSpawnCount", &ItemSpawnerManager::orderSpawnCount);
    t.operation("SpawnItem", &ItemSpawnerManager::SpawnItem);
    t.operation("SpawnPoster", &ItemSpawnerManager::SpawnPoster);
    t.operation("ThiefStealSpawnItem", &ItemSpawnerManager::ThiefStealSpawnItem);
    t.operation("MySpawnPointSpawnItem", &ItemSpawnerManager::MySpawnPointSpawnItem);
    t.operation("MySpawnCheapSpawnItem", &ItemSpawnerManager::MySpawnCheapSpawnItem);
}

void ItemSpawnerManager::awake() { Instance = this; }

// Leaves the pointer alone when another instance has since replaced this one.
ItemSpawnerManager::~ItemSpawnerManager() {
    if (Instance == this) Instance = nullptr;
}

GameObject* ItemSpawnerManager::nextOrderSpot() {
    GameObject* const spots[] = {orderSpawnPosition1, orderSpawnPosition2, orderSpawnPosition3, orderSpawnPosition4};
    // The count is a registered field that can be set from outside, so an index outside 0 to 3
    // falls back to the first spot instead of reading past the array.
    orderSpawnPosition = spots[orderSpawnCount >= 0 && orderSpawnCount < 4 ? orderSpawnCount : 0];
    // Count 3 picks the fourth spot and wraps to 0; count 1 picks the second and moves on to 2.
    orderSpawnCount = orderSpawnCount >= 3 ? 0 : orderSpawnCount + 1;
    return orderSpawnPosition;
}

// Needs both a spot and the box template, otherwise it warns and spawns nothing. The box takes the
// spot's position but not its rotation.
GameObject* ItemSpawnerManager::dropBox(GameObject* spot, const std::string& itemName, const std::string& itemID) {
    if (!spot || !cardboardBox) {
        engine().log().warning("no delivery spot or box for '" + itemID + "'");
        return nullptr;
    }
    GameObject& box = engine().templates().spawn(scene(), *cardboardBox, spot->transform().position(), Quat::identity());
    if (auto* name = box.getComponent<ItemName>()) {
        name->itemName = itemName;
        name->itemID = itemID;
        name->_secondHand = false;
    }
    return &box;
}

// The turn advances before the box is dropped, so a missing spot uses up its turn and the next
// order goes to the following one.
GameObject* ItemSpawnerManager::SpawnItem(std::string itemName, std::string itemID, float starValue) {
    GameObject* box = dropBox(nextOrderSpot(), itemName, itemID);
    if (box)
        if (auto* name = box->getComponent<ItemName>()) name->starPoint = starValue;
    return box;
}

GameObject* ItemSpawnerManager::SpawnPoster(std::string itemName, std::string itemID, int posterNumber) {
    GameObject* box = dropBox(nextOrderSpot(), itemName, itemID);
    if (box)
        if (auto* name = box->getComponent<ItemName>()) name->posterCount = posterNumber;
    return box;
}

// Uses the fixed thief spot and leaves the delivery rotation untouched.
GameObject* ItemSpawnerManager::ThiefStealSpawnItem(std::string itemName, std::string itemID, float starValue) {
    GameObject* box = dropBox(thiefBoxSpawnPositions, itemName, itemID);
    if (box)
        if (auto* name = box->getComponent<ItemName>()) name->starPoint = starValue;
    return box;
}

// The caller chooses the spot; a null one gives the warning and a null result from dropBox.
GameObject* ItemSpawnerManager::MySpawnPointSpawnItem(std::string itemName, std::string itemID, float price,
                                                       GameObject* spot) {
    GameObject* box = dropBox(spot, itemName, itemID);
    if (box)
        if (auto* name = box->getComponent<ItemName>()) name->itemPrices = price;
    return box;
}

GameObject* ItemSpawnerManager::MySpawnCheapSpawnItem(std::string itemName, std::string itemID, float price,
                                                       GameObject* spot) {
    GameObject* box = MySpawnPointSpawnItem(std::move(itemName), std::move(itemID), price, spot);
    // Must come after the spawn, because dropBox resets the flag to false on every box.
    if (box)
        if (auto* name = box->getComponent<ItemName>()) name->_secondHand = true;
    return box;
}

} // namespace bl
