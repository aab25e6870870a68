#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Cardboard;
class GameObject;
class PlayerRaycast;
class Template;

// The item catalogue's templates and the state of the player's hands: loads thrown boxes with the
// item they unpack into and re-creates saved items.
class ItemMove : public Component {
    BL_COMPONENT(ItemMove)
public:
    static inline ItemMove* Instance = nullptr;

    const Template* smokeFx = nullptr; // the puff left where a box unpacks
    bool itemMoved = false;            // the player has an item or a box in the hands
    Ref<PlayerRaycast> playerRay;
    const Template* savedSpawnItem = nullptr; // the template chosen by the last restore

    // One template per catalogue identifier, in catalogue order.
    const Template *case1 = nullptr, *case2 = nullptr, *case3 = nullptr, *case4 = nullptr, *case5 = nullptr,
                   *case6 = nullptr;
    const Template *table1 = nullptr, *table2 = nullptr, *table3 = nullptr, *table4 = nullptr,
                   *table5 = nullptr, *table6 = nullptr, *table7 = nullptr, *table8 = nullptr, *table9 = nullptr;
    const Template *keyboard1 = nullptr, *keyboard2 = nullptr, *keyboard3 = nullptr, *keyboard4 = nullptr;
    const Template *mouse1 = nullptr, *mouse2 = nullptr, *mouse3 = nullptr, *mouse4 = nullptr;
    const Template *notebook1 = nullptr, *notebook2 = nullptr, *notebook3 = nullptr, *notebook4 = nullptr;
    const Template *screen1 = nullptr, *screen2 = nullptr, *screen3 = nullptr, *screen4 = nullptr,
                   *screen5 = nullptr, *screen6 = nullptr;
    const Template *ac1 = nullptr, *ac2 = nullptr;
    const Template *arcade1 = nullptr, *arcade2 = nullptr, *arcade3 = nullptr, *arcade4 = nullptr,
                   *arcade5 = nullptr, *arcade6 = nullptr, *arcade7 = nullptr, *arcade8 = nullptr;
    const Template *chair1 = nullptr, *chair2 = nullptr, *chair3 = nullptr, *chair4 = nullptr, *chair5 = nullptr,
                   *chair6 = nullptr, *chair7 = nullptr, *chair8 = nullptr;
    const Template *fan1 = nullptr, *fan2 = nullptr;
    const Template *cfan1 = nullptr, *cfan2 = nullptr, *cfan3 = nullptr;
    const Template *gameconsole1 = nullptr, *gameconsole2 = nullptr, *gameconsole3 = nullptr,
                   *gameconsole4 = nullptr;
    const Template *controller1 = nullptr, *controller2 = nullptr;
    const Template *tv1 = nullptr, *tv2 = nullptr, *tv3 = nullptr, *tv4 = nullptr, *tv5 = nullptr;
    const Template *headset1 = nullptr, *headset2 = nullptr, *headset3 = nullptr, *headset4 = nullptr,
                   *headset5 = nullptr;
    const Template *foodBottleWater = nullptr, *foodCola = nullptr, *foodHotDog = nullptr,
                   *foodHamburger = nullptr, *foodEnergy = nullptr, *foodChocolate = nullptr;
    const Template* poster = nullptr;
    const Template* tvTable = nullptr;
    const Template* btcMiner = nullptr;

    // The template fields by name, in catalogue order.
    using TemplateField = std::pair<std::string_view, const Template* ItemMove::*>;
    static const std::array<TemplateField, 81>& templateFields();

    // The template of a catalogue identifier; null for an identifier outside the catalogue (or a
    // field the scene left empty).
    const Template* templateOf(std::string_view itemID) const;

    // Loads a thrown box with the item it unpacks into. Only a poster box keeps its poster number.
    void SendItemTrueCardboard(std::string itemID, Cardboard* box, float starValue, int posterCount,
                               bool secondHand);
    // Re-creates a saved item at its pose; posterNumber -1 for none. Null for an unknown identifier.
    GameObject* SpawnSavedItem(std::string itemID, float x, float y, float z, float eulerX, float eulerY,
                               float eulerZ, int posterNumber);

    void awake() override;
    ~ItemMove() override;
};

} // namespace bl
