/*
 * Connects the desktop to the engine's shared services by filling named slots for messages, ray
 * tags, item events, saving, loading and the new day. The ray handlers show a hint or a price
 * first and act only on the player's input; where something is bought, payment comes before any
 * change to the scene. Handlers look up their components and Instance objects at the moment they
 * are called and give up when one is absent, so registration itself touches no scene.
 */
#include "desktop/DesktopRules.h"

#include "core/MessagePort.h"
#include "desktop/CheapItems.h"
#include "desktop/ErrorManager.h"
#include "desktop/FridgeManager.h"
#include "desktop/Hungry.h"
#include "desktop/MailManager.h"
#include "desktop/Miner.h"
#include "desktop/MinerButton.h"
#include "desktop/Poster.h"
#include "desktop/icstore.h"
#include "core/SaveSequence.h"
#include "desktop/SalemanManager.h"
#include "desktop/StealItemManager.h"
#include "desktop/VideoManager.h"
#include "desktop/WarningPanel.h"
#include "frontend/AudioManager.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "player/InputNames.h"
#include "player/ItemHooks.h"
#include "player/ItemName.h"
#include "player/ItemSpawnerManager.h"
#include "player/PlayerRaycast.h"
#include "player/RayTagRegistry.h"
#include "time/NewDaySteps.h"
#include "time/PlayerStats.h"

namespace bl {
namespace {

using Ctx = RayTagRegistry::Context;
using Event = ItemHooks::Event;

// An event without a name belongs to no group, so callers can test the group without a null check
// of their own.
bool inGroup(const Event& e, std::string_view group) { return e.name && e.name->itemGroup == group; }

// Sells the single item on a second-hand stand. The hint and the price appear on every call, while
// the purchase itself needs c.hand.
void buyCheapItem(const Ctx& c) {
    ItemName* name = c.target.getComponent<ItemName>();
    const CheapItems* offer = c.target.getComponent<CheapItems>();
    if (!name || !offer) return;
    c.ray.hint(PlayerRaycast::Buy, false, name->itemName);
    c.ray.showMoney(offer->_discountedPrice);
    if (!c.hand) return;
    GameObject* const spots[] = {c.ray.cheapItemSpawn1, c.ray.cheapItemSpawn2, c.ray.cheapItemSpawn3,
                                 c.ray.cheapItemSpawn4};
    // itemNumber counts from 1 and the array from 0: 3 picks cheapItemSpawn3, while 0 or 5 gives
    // no spot.
    GameObject* spot = offer->itemNumber >= 1 && offer->itemNumber <= 4 ? spots[offer->itemNumber - 1] : nullptr;
    // Tested before paying, because money taken without a delivery spot would buy nothing.
    if (!spot || !ItemSpawnerManager::Instance) {
        c.ray.engine().log().warning("stand offer '" + offer->_itemID + "' has no delivery spot");
        return;
    }
    // A refused payment leaves the offer on its stand; after a successful one the stand's object
    // is hidden and the bought item is spawned at the spot.
    if (!c.ray.pay(offer->_discountedPrice)) return;
    c.target.setActive(false);
    name->_secondHand = true;
    c.ray.play(&AudioManager::cashRegister, 0.25f);
    ItemSpawnerManager::Instance->MySpawnCheapSpawnItem(offer->_itemName, offer->_itemID, offer->_discountedPrice, spot);
}

// Serves two inputs at one counter: buy puts a portion into the fridge, eat feeds the player at
// once. The two are independent, and each makes its own payment.
void useFoodCounter(const Ctx& c) {
    const CheapItems* offer = c.target.getComponent<CheapItems>();
    c.ray.showFoodButtons(true);
    if (!offer) return;
    c.ray.showMoney(offer->_discountedPrice);
    const Input& input = c.ray.engine().input();
    // The scene is searched only in the frame of the press, not for as long as the player looks at
    // the counter.
    FridgeManager* fridge = input.buttonDown(InputNames::buy) ? c.ray.scene().findComponent<FridgeManager>() : nullptr;
    if (fridge) {
        // The fridge holds only so much of each kind.
        FridgeManager& f = *fridge;
        const std::string& food = offer->_itemName;
        // The limits are tested before the portion is added: with pizzaCount 2 there is still room
        // and it becomes 3. So pizza, donuts and bread stop at 3 here, soup and canned food at 4.
        // Any other food name has no room and is not charged.
        const bool room = (food == "Pizza" && f.pizzaCount <= 2) || (food == "Donut" && f.donutCount <= 2) ||
                          (food == "Soup" && f.soupCount <= 3) || (food == "Can Food" && f.foodCount <= 3) ||
                          (food == "Bread" && f.breadCount <= 2);
        // Room comes first in the condition, so a full fridge costs nothing.
        if (room && c.ray.pay(offer->_discountedPrice)) {
            c.ray.play(&AudioManager::cashRegister, 0.25f);
            f.SetInventory(food);
        }
    }
    PlayerStats* stats = input.buttonDown(InputNames::eat) ? c.ray.scene().findComponent<PlayerStats>() : nullptr;
    // From 99 on the meal is refused before any payment. At 98 it is still sold, and the whole
    // hungryCounter is added with no cap applied here.
    if (stats && stats->hungry < 99) {
        if (c.ray.pay(offer->_discountedPrice)) {
            c.ray.play(&AudioManager::eat, 0.5f);
            stats->hungry += offer->hungryCounter;
        }
    }
}

// Eats a portion from the fridge. The steps belong together: the player's hungry value rises,
// CountDowner lowers the fridge's count, and hiding the object frees its place, which the fridge
// fills again with the next portion of that kind.
void eatFood(const Ctx& c) {
    c.ray.hint(PlayerRaycast::Eat);
    if (!c.hand) return;
    auto* portion = c.target.getComponent<Hungry>();
    if (!portion) return;
    if (auto* stats = c.ray.scene().findComponent<PlayerStats>()) stats->hungry += portion->hungry;
    portion->CountDowner();
    c.ray.play(&AudioManager::eat, 0.5f);
    c.target.setActive(false);
}

// Starts or stops the miner linked to the button. It answers only while minerIsReady is set, which
// the placed hook below does and the pickedUp hook undoes.
void useMinerButton(const Ctx& c) {
    const MinerButton* b = c.target.getComponent<MinerButton>();
    Miner* miner = b ? b->myMiner : nullptr;
    if (!miner || !miner->minerIsReady) return;
    // The hint names what a press would do now, so a running miner offers the stop.
    c.ray.hint(miner->minerIsOpen ? PlayerRaycast::StopMiner : PlayerRaycast::StartMiner);
    if (!c.hand) return;
    if (miner->minerIsOpen) {
        miner->CloseMine();
        c.ray.play(&AudioManager::bitcoinStart, 0.25f);
    } else {
        miner->StartMine();
    }
}

// Sells a boxed miner. Unlike the second-hand stand, this one stays active after a sale and can
// sell again. ItemName is optional here: without it the hint shows the offer's own _itemName.
void buyMiner(const Ctx& c) {
    const ItemName* name = c.target.getComponent<ItemName>();
    const CheapItems* offer = c.target.getComponent<CheapItems>();
    if (!offer) return;
    c.ray.hint(PlayerRaycast::Buy, false, name ? name->itemName : offer->_itemName);
    c.ray.showMoney(offer->_discountedPrice);
    if (!c.hand) return;
    // As at the second-hand stand, the delivery is checked before the money is taken.
    if (!c.ray.btcMinerItemSpawn || !ItemSpawnerManager::Instance) {
        c.ray.engine().log().warning("the miner stand has no delivery spot");
        return;
    }
    if (!c.ray.pay(offer->_discountedPrice)) return;
    c.ray.play(&AudioManager::cashRegister, 0.25f);
    // The box carries the stars where other boxes carry a price: so it was always bought.
    ItemSpawnerManager::Instance->MySpawnPointSpawnItem(offer->_itemName, offer->_itemID, offer->_itemStar,
                                                        c.ray.btcMinerItemSpawn);
}

// The video component sits on the object that the name's videoClip refers to, not on the item;
// null at any step means the item has no video.
VideoManager* videoOf(const Event& e) {
    return e.name && e.name->videoClip ? e.name->videoClip->getComponent<VideoManager>() : nullptr;
}

void showPoster(const Event& e) {
    // An event with -1 carries no poster number, and the item's poster is left as it is.
    if (e.posterNumber == -1) return;
    if (auto* poster = e.item.getComponentInChildren<Poster>(true)) {
        // Set before ChangePoster, which takes no argument and so has to find the number in the
        // field.
        poster->posterNumber = e.posterNumber;
        poster->ChangePoster();
    }
}

} // namespace

void registerDesktopRules(Engine& engine) {
    auto& port = engine.service<MessagePort>();
    // The three port callbacks share one rule: true means a manager existed and was given the
    // text, false tells the caller that nobody took it.
    port.onError = [](const std::string& text) {
        if (!ErrorManager::Instance) return false;
        ErrorManager::Instance->GENERATE_ERROR(text);
        return true;
    };
    port.onWarning = [](const std::string& text) {
        if (!WarningPanel::Instance) return false;
        WarningPanel::Instance->GenerateWarning(text);
        return true;
    };
    port.onMail = [](const std::string& sender, const std::string& content) {
        if (!MailManager::Instance) return false;
        MailManager::Instance->GenerateMessage(sender, content);
        return true;
    };

    auto& tags = engine.service<RayTagRegistry>().tags;
    tags.fill("cheapItems", buyCheapItem);
    tags.fill("buyfood", useFoodCounter);
    tags.fill("eatfood", eatFood);
    tags.fill("minerButton", useMinerButton);
    tags.fill("buyminer", buyMiner);

    auto& hooks = engine.service<ItemHooks>();
    // Placing an arcade machine opens its game 0; placing a tv or screen closes its game.
    hooks.placed.fill("video", [](const Event& e) {
        VideoManager* video = videoOf(e);
        if (!video) return;
        if (inGroup(e, "arcademachines")) video->OpenGame(0);
        if (inGroup(e, "tv") || inGroup(e, "screen")) video->CloseGame();
    });
    hooks.placed.fill("miner", [](const Event& e) {
        if (inGroup(e, "miner"))
            if (auto* miner = e.item.getComponentInChildren<Miner>(true)) miner->minerIsReady = true;
    });
    // A miner that is picked up stops answering its button, and one that is running is closed.
    // CloseMine is called only for an open miner.
    hooks.pickedUp.fill("miner", [](const Event& e) {
        if (!inGroup(e, "miner")) return;
        if (auto* miner = e.item.getComponentInChildren<Miner>(true)) {
            miner->minerIsReady = false;
            if (miner->minerIsOpen) miner->CloseMine();
        }
    });
    // Only arcade machines act when restored; a tv or screen gets no call here, unlike when it is
    // placed.
    hooks.restored.fill("video", [](const Event& e) {
        if (!inGroup(e, "arcademachines")) return;
        if (VideoManager* video = videoOf(e)) video->OpenGame(0);
    });
    hooks.restored.fill("poster", showPoster);
    hooks.unpacked.fill("poster", showPoster);
    hooks.sold.fill("auction", [](const Event& e) {
        if (StealItemManager::Instance && e.name)
            StealItemManager::Instance->GenerateAuction(e.name->itemName, e.name->itemID, e.name->starPoint, e.price);
    });

    auto& saves = engine.service<SaveSequence>();
    saves.load.fill("rooms", [] {
        if (icstore::Instance) icstore::Instance->Load();
    });
    // The engine is captured by reference and must outlive this slot and the save slot below. The
    // scene is asked for on each call, since there may be none.
    saves.load.fill("fridge", [&engine] {
        if (Scene* scene = engine.scene())
            if (auto* fridge = scene->findComponent<FridgeManager>()) fridge->LoadFridgeElements();
    });
    saves.save.fill("fridge", [&engine] {
        if (Scene* scene = engine.scene())
            if (auto* fridge = scene->findComponent<FridgeManager>()) fridge->SaveFridgeElements();
    });

    // Without a shop in the scene the morning step does nothing.
    engine.service<NewDaySteps>().morning.fill("shop offers", [](SleepManager&) {
        if (SalemanManager::Instance) SalemanManager::Instance->OpenNewItems();
    });
}

} // namespace bl
