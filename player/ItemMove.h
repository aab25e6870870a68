#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "player/ItemCatalogue.h"

namespace bl {

class Cardboard;
class GameObject;
class PlayerRaycast;
class Template;

// The item catalogue's templates (found by identifier through the catalogue) and the state of the
// player's hands: loads thrown boxes with the item they unpack into and re-creates saved items.
class ItemMove : public Component {
    BL_COMPONENT(ItemMove)
public:
    static inline ItemMove* Instance = nullptr;

    const Template* smokeFx = nullptr; // the puff left where a box unpacks
    bool itemMoved = false;            // the player has an item or a box in the hands
    Ref<PlayerRaycast> playerRay;
    const Template* savedSpawnItem = nullptr; // the template chosen by the last restore

    // The items, read from the asset folder's catalogue at creation.
    const ItemCatalogue& catalogue() const { return catalogue_; }
    // The template of a catalogue identifier, by the name the catalogue gives it; null for an
    // identifier outside the catalogue (or a template that is not there).
    const Template* templateOf(std::string_view itemID) const;

    // Loads a thrown box with the item it unpacks into. Only a poster box keeps its poster number.
    void SendItemTrueCardboard(std::string itemID, Cardboard* box, float starValue, int posterCount,
                               bool secondHand);
    // Re-creates a saved item at its pose; posterNumber -1 for none. Null for an unknown identifier.
    GameObject* SpawnSavedItem(std::string itemID, float x, float y, float z, float eulerX, float eulerY,
                               float eulerZ, int posterNumber);

    void awake() override;
    ~ItemMove() override;

private:
    ItemCatalogue catalogue_;
};

} // namespace bl
