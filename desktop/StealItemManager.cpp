/*
 * Records an auction, then lights the badge and plays a sound to tell the player. The instance
 * registers itself on waking and lets go only if it is still the registered one.
 */
#include "desktop/StealItemManager.h"

#include "desktop/NotificationBadge.h"
#include "frontend/AudioManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

BL_DEFINE_TYPE(StealItemManager)

void StealItemManager::describe(TypeBuilder<StealItemManager>& t) {
    t.field("notification", &StealItemManager::notification);
    t.field("notificationSource", &StealItemManager::notificationSource);
    t.field("auctionItemNames", &StealItemManager::auctionItemNames);
    t.field("auctionItemIDs", &StealItemManager::auctionItemIDs);
    t.field("auctionItemStars", &StealItemManager::auctionItemStars);
    t.field("auctionItemPrices", &StealItemManager::auctionItemPrices);
    t.operation("GenerateAuction", &StealItemManager::GenerateAuction);
}

void StealItemManager::awake() { Instance = this; }

StealItemManager::~StealItemManager() {
    if (Instance == this) Instance = nullptr;
}

// The four lists are parallel: index i in each describes the same auction, so entries must be
// added to or removed from all four together.
void StealItemManager::GenerateAuction(std::string itemName, std::string itemID, float stars, float value) {
    auctionItemNames.push_back(std::move(itemName));
    auctionItemIDs.push_back(std::move(itemID));
    auctionItemStars.push_back(stars);
    auctionItemPrices.push_back(value);
    NotificationBadge::light(notification);
    // The clip belongs to AudioManager, so both objects are needed; without them the auction is
    // still stored, silently.
    if (notificationSource && AudioManager::Instance)
        notificationSource->playOneShot(AudioManager::Instance->notification, 1.0f);
}

} // namespace bl
