#pragma once
#include <string>
#include <vector>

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
// the food its customer ordered. The panel's case, screen and mouse rows stand for the television,
// the console and the controller.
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

    static constexpr float panelDistance = 3.0f;
    static constexpr double foodDespawnDelay = 2.0;
    static constexpr double leaveGrace = 0.25;

    // The controller item's own parts leave the views while a customer holds its copy.
    void RemoteControllerLayerCantSee();
    void RemoteControllerLayerNormal();

    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    void onCollisionExit(const Collision& collision) override;

    // The corner's volume caught a chair or a television that was just set down or settles while a
    // game loads: it fills the chair slot, or else the television slot, when empty.
    void takeFromVolume(ItemName& item);
    // A chair or television left the volume: forgotten when it is the one recognised.
    void leftVolume(const ItemName& item);
    bool loading() const;

private:
    void appear();
    void takeOwnIdentity();
    void recognisePart(ItemName& item);
    void receiveFood(ItemName& food);
    void showNeededFood();
    void showPanelContents();
    void forgetInactiveParts();
    void partLeft(const std::string& group, const std::string& itemName);
    void updateReadiness();
    bool cornerInUse() const;

    // Items touching the corner; one carried onto it touches before it is set down, so the moment it
    // is set down is caught here rather than when the touch began.
    std::vector<Ref<ItemName>> touching_;
    // Items that stopped touching, with the time they did: forgotten only when the touch stays broken
    // for leaveGrace seconds, as a part resting on the corner may lose contact for a step.
    struct Leaving {
        Ref<const ItemName> item; // compared, never read
        std::string group, name;
        double since;
    };
    std::vector<Leaving> leaving_;
};

} // namespace bl
