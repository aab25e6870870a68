#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class GameObject;
class Template;

// Drops delivery boxes: bought items at the four delivery spots in turn, a thief's loot at its own
// spot, stand purchases at the stand's spot.
class ItemSpawnerManager : public Component {
    BL_COMPONENT(ItemSpawnerManager)
public:
    static inline ItemSpawnerManager* Instance = nullptr;

    Ref<GameObject> orderSpawnPosition1;
    Ref<GameObject> orderSpawnPosition2;
    Ref<GameObject> orderSpawnPosition3;
    Ref<GameObject> orderSpawnPosition4;
    Ref<GameObject> thiefBoxSpawnPositions;
    const Template* cardboardBox = nullptr; // the delivery box
    Ref<GameObject> orderSpawnPosition; // the spot chosen last
    int orderSpawnCount = 0;                  // index of the next delivery spot

    // Each returns the delivery box, or null when the spot or the box template is missing.
    GameObject* SpawnItem(std::string itemName, std::string itemID, float starValue);
    GameObject* SpawnPoster(std::string itemName, std::string itemID, int posterNumber);
    GameObject* ThiefStealSpawnItem(std::string itemName, std::string itemID, float starValue);
    GameObject* MySpawnPointSpawnItem(std::string itemName, std::string itemID, float price, GameObject* spot);
    GameObject* MySpawnCheapSpawnItem(std::string itemName, std::string itemID, float price, GameObject* spot);

    void awake() override;
    ~ItemSpawnerManager() override;

private:
    // The next delivery spot in turn: 1, 2, 3, 4, then 1 again.
    GameObject* nextOrderSpot();
    GameObject* dropBox(GameObject* spot, const std::string& itemName, const std::string& itemID);
};

} // namespace bl
