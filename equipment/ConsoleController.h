#pragma once
#include <string>

#include "equipment/SeatedCustomer.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class Computers;
class GameObject;
class HelperCanvas;
class Image;
class ItemName;
class SaveManager;

// A television table as a console corner: ready, rated and listed while a television, a game
// console, a controller and a chair are at it; like a computer table it shows its panel and receives
// the food its customer ordered.
class ConsoleController : public Component {
    BL_COMPONENT(ConsoleController)
public:
    Ref<GameObject> objhelper;
    Ref<ItemName> itemName;
    Ref<HelperCanvas> helperCanvas;
    Ref<GameObject> player;
    Ref<Computers> myComputer;

    Ref<ItemName> television, gameConsole, remoteController, chair, table;
    std::string televisionName, gameConsoleName, remoteControllerName, chairName, tableName;

    float computerStars = 0; // 0: still to be computed
    float dist = 0;
    bool readyForUse = false;
    std::string computerName;
    bool tableSpawn = false;
    bool reserved = false;   // claimed by a customer
    float deliveredPrice = 0;
    Ref<SaveManager> saveManager;
    std::string neededItems; // the food the customer waits for; empty for none
    Ref<Image> neededImg;
    Ref<GameObject> neededObj;
    Ref<SeatedCustomer> myCivil;

    // The controller item's own parts leave the views while a customer holds its copy.
    void RemoteControllerLayerCantSee();
    void RemoteControllerLayerNormal();
};

} // namespace bl
