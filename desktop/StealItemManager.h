#pragma once
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class AudioSource;
class GameObject;

// The auction house on the computer: items the player sells go up for auction here. Each auction is
// kept as one entry of the four lists (name, identifier, stars, value).
class StealItemManager : public Component {
    BL_COMPONENT(StealItemManager)
public:
    static inline StealItemManager* Instance = nullptr;

    Ref<GameObject> notification; // the auction window's badge
    Ref<AudioSource> notificationSource;
    std::vector<std::string> auctionItemNames;
    std::vector<std::string> auctionItemIDs;
    std::vector<float> auctionItemStars;
    std::vector<float> auctionItemPrices; // the item's value (already halved for second-hand items)

    void GenerateAuction(std::string itemName, std::string itemID, float stars, float value);

    void awake() override;
    ~StealItemManager() override;
};

} // namespace bl
