#pragma once
#include <string>
#include <vector>

#include "equipment/SeatedCustomer.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"

namespace bl {

class Computers;
class GameObject;
class HelperCanvas;
class Image;
class ItemName;
class SaveManager;

// A table item as a customer's computer place. It recognises the parts the player sets on it (a
// desktop set or a notebook, a fan and a headset, and a chair in its chair volume), shows a panel
// of ticks and crosses over itself, and is ready, rated and listed while a set is complete and all
// its parts are still in the world. It also shows and receives the food its customer waits for.
class TableController : public Component {
    BL_COMPONENT(TableController)
public:
    Ref<GameObject> objhelperCanvas;
    Ref<ItemName> itemName; // the table's own identity
    Ref<HelperCanvas> helperCanvas;
    Ref<GameObject> player;
    Ref<Computers> myComputer; // the table's row on the cafe computer

    // The recognised parts and their names; a part is forgotten by its name.
    Ref<ItemName> computerCase, screen, mouse, keyboard, chair, notebook, table, fan, headset;
    std::string computerCaseName, screenName, mouseName, keyboardName, chairName, notebookName, tableName, fanName,
        headsetName;

    float computerStars = 0; // 0: still to be computed
    float dist = 0;          // to the player, as of the last frame
    bool readyForUse = false;
    std::string computerName; // the base name on the template, the full name once the table appeared
    bool tableSpawn = false;  // named
    bool reserved = false;    // claimed by a customer
    float deliveredPrice = 0;
    std::string neededItems; // the food the customer waits for; empty for none
    Ref<Image> neededImg;
    Ref<GameObject> neededObj;
    Ref<SeatedCustomer> myCivil;
    bool laptopSetup = false;
    Ref<SaveManager> saveManager;

    static constexpr float panelDistance = 3.0f;
    static constexpr double foodDespawnDelay = 2.0;
    static constexpr double leaveGrace = 0.25;

    void onEnable() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void fixedUpdate() override;
    void onCollisionEnter(const Collision& collision) override;
    // An item stopped touching the table: a part of the table that leaves is forgotten.
    void onCollisionExit(const Collision& collision) override;

private:
    void appear();
    void takeOwnIdentity();
    bool loading() const;
    void recognisePart(ItemName& item);
    void receiveFood(ItemName& food);
    void showNeededFood();
    void showPanelContents();
    void forgetInactiveParts();
    void partLeft(const std::string& group, const std::string& itemName);

    // Items touching the table. An item carried onto the table touches it before it is set down, so
    // the moment it is set down is caught here rather than when the touch began.
    std::vector<Ref<ItemName>> touching_;
    // Items that stopped touching, with the time they did. A part resting on the table may lose its
    // contact for a step when something else lands on the table; it is forgotten only when the touch
    // stays broken for leaveGrace seconds.
    struct Leaving {
        Ref<const ItemName> item; // compared, never read
        std::string group, name;
        double since;
    };
    std::vector<Leaving> leaving_;
    void updateReadiness();
    bool tableInUse() const;
};

} // namespace bl
