#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Ref.h"
#include "core/LocalizedText.h"
#include "frontend/HandsView.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/KeptHit.h"
#include "platform/physics/RaycastHit.h"
#include "platform/time/Routine.h"

namespace bl {

class Animator;
class AudioManager;
class EnterComputerManager;
class GameObject;
class Image;
class Input;
class ItemHooks;
class ItemInfoText;
class ItemMove;
class ItemName;
class Label;
class MaterialColorDesigner;
class MeshRenderer;
class Outline;
class RayTagRegistry;
class Template;

// The player's hands and eyes. Each frame, in this order: the carried item or box is set down or
// thrown, the held tool is dropped or swung, the placement ray moves an item being placed, and the
// short interaction ray names what the player looks at, outlines it, offers its action as a hint and
// performs it when "hand" (E) goes down.
class PlayerRaycast : public HandsView {
    BL_COMPONENT(PlayerRaycast)
public:
    // What the rays see.
    KeptHit hit;  // this frame's interaction ray; none when it struck nothing
    KeptHit hit2; // this frame's placement ray
    // What they struck. A hit whose object or collider goes reads as none, so nothing reads a
    // destroyed object through a hit of an earlier frame.
    GameObject* hitObject() const { return hit ? hit->object : nullptr; }
    GameObject* hit2Object() const { return hit2 ? hit2->object : nullptr; }
    Ref<GameObject> _camPos;    // the camera: origin and direction of both rays
    std::uint32_t hitLayer = LayerMask::all;

    // The crosshair and the name under it.
    Ref<Label> itemNameTxt;
    Ref<Image> crosshair;
    std::string crosshairNormal = "crosshairNormal";
    std::string croshairOn = "croshairOn";
    Ref<ItemInfoText> itemInfoText;
    bool iteNameDeleted = false; // the name is being cleared
    Ref<Outline> _outline; // the highlight switched on last

    // The held tools: the models in the hands, their world objects and where a dropped one lands.
    Ref<GameObject> baseball;
    Ref<GameObject> sellGun;
    Ref<GameObject> tempratureMeter;
    Ref<GameObject> broom;
    const Template* baseballTemplate = nullptr;
    const Template* sellGunTemplate = nullptr;
    const Template* tempratureMeterTemplate = nullptr;
    const Template* broomTemplate = nullptr;
    Ref<GameObject> _batSpawnPos;
    Ref<GameObject> _gunSpawnPos;
    Ref<Animator> handAnim;
    // The held tool ("baseballbat", "sellgun", "broom", "temp") or the item in placement mode; empty for none.
    std::string movedItemID;

    // Other parts of the game the actions reach.
    Ref<EnterComputerManager> enterComputerManager;
    Ref<GameObject> cheapItemSpawn1;
    Ref<GameObject> cheapItemSpawn2;
    Ref<GameObject> cheapItemSpawn3;
    Ref<GameObject> cheapItemSpawn4;
    Ref<GameObject> btcMinerItemSpawn;
    Ref<GameObject> buyFoodTips; // the food counter's button hints
    Ref<GameObject> moneyTips;   // the price label at stands
    Ref<Label> moneyTxt;

    // Input locks: doors and the fridge ignore "hand" while doorDelay is set; the sign, the light
    // switches and the bat or broom accept input while their flag is set.
    bool doorDelay = false;
    bool cafeDelay = true;
    bool lightDelay = true;
    bool baseballDelay = true;

    // Carrying and placing.
    Ref<ItemMove> itemMove; // its itemMoved: the hands hold an item or a box
    Ref<GameObject> itemSpawnPos;
    Ref<MaterialColorDesigner> materialColorDesigner;
    std::vector<Ref<MeshRenderer>> itemRenderer; // the carried item's renderers, its parts' included
    Ref<GameObject> _item;             // the carried item; none when the hands hold no item
    Ref<ItemName> _itemName;           // the last carried item, also after it was set down
    bool itemGreen = false;                  // the last tint was green
    float itemDistance = 0;                  // from the player to the item being placed
    // The player's turn of an item being placed, in degrees; kept from one item to the next.
    float itemQuaternionY = 0, itemQuaternionX = 0, itemQuaternionZ = 0;

    // A delivery box in the hands.
    Ref<GameObject> boxObj;            // the box model in the hands
    Ref<GameObject> objectSpawnPos;    // where a thrown box leaves the hands
    const Template* thrownBox = nullptr;     // the box that flies and unpacks
    std::string cardboardID;
    float starValue = 0;
    bool secondHand = false;
    int posterCount = 0;

    // Limits and amounts of the rules, in world units, degrees and seconds.
    static constexpr float interactionLength = 2.15f;
    static constexpr float placementLength = 5.0f;
    static constexpr float placeableDistance = 2.8f;
    static constexpr float ceilingFanAllowance = 1.5f;
    static constexpr float turnRate = 35.0f;         // degrees per fixed step per rotateSpeed
    static constexpr float throwForce = 1500.0f * 10.0f;
    static constexpr double nameClearDelay = 0.4;

    // The held tool's hand pose again (after the computer or the club chair).
    void CheckItems();
    // Clears away trash the broom reached.
    void Sweep();
    void baseballdelayopener();
    void baseballswingended();
    // Seconds of a swing in which the bat strikes what it meets.
    static constexpr double batSwingTime = 0.45;
    void cafedelllay();
    void lightdellay();
    void doordelayopener();

    // The two rays of a frame: castRays looks, placementRay and interactionRay act on what it saw.
    // Both rays are cast before the item being placed moves: it is on a layer they ignore, so this
    // changes nothing they see and spares the physics a second update of every pose in the frame.
    void castRays();
    void placementRay();
    void interactionRay();

    // What the hints read of the hands.
    std::string_view heldID() const override { return movedItemID; }
    bool carriesItem() const override { return _item != nullptr; }
    bool playerFrozen() const override { return frozen(); }
    bool atComputer() const override;
    void setPlayerFrozen(bool frozen) override;

    void awake() override;
    void start() override;
    void update() override;

    // The ray's hints, looked up once in every language.
    enum Hint : std::size_t {
        OpenDoor, CloseDoor, OpenFridge, CloseFridge, SleepHint, SleepLater, TakeBat, TakeSellGun, TakeBroom,
        TakeTemp, CloseAlarm, TakeBox, Buy, Eat, CloseCafe, OpenCafe, CloseLight, OpenLight, TakeItem,
        UseComputer, StopMiner, StartMiner, FollowStripper, SpecialShow, Sit, HintCount
    };

    // What the tag handlers use: the hint under the crosshair, the price label, the food counter's
    // buttons, paying and sounds.
    void hint(Hint which, bool fast = true, std::string_view suffix = {});
    std::optional<std::string> hintText(Hint which) const;
    void showMoney(float price);
    void hideMoney();
    void showFoodButtons(bool on);
    bool pay(float price);
    void play(AudioClip AudioManager::*clip, float volume, float delay = 0);

    // The ray's own rows of the action table.
    void useDoor(GameObject& door, bool hand);
    void useLockedDoor(GameObject& door, bool hand);
    void useFridgeDoor(GameObject& door, bool hand);
    void useTool(GameObject& worldTool, bool hand); // by the tool's tag
    void useAlarm(GameObject& alarm, bool hand);
    void useBox(GameObject& box, bool hand);
    void useItem(GameObject& item, bool hand);
    void useComputer(bool hand);

private:
    void batStrikes(bool on);
    struct Tool;
    static const std::array<Tool, 4>& tools();

    // The per-frame steps.
    void releaseAndThrow();
    void dropTool();
    void swingBat();
    void sweepBroom();

    // Interaction ray helpers.
    void clearName();
    void crosshairToNormal();
    void showName(const ItemName& name);
    void outline(GameObject& target);
    void dispatch(GameObject& target);
    void takeTool(GameObject& worldTool, const Tool& tool, bool hand);

    // Carrying.
    void pickUp(GameObject& item, ItemName& name);
    void pickUpBox(GameObject& box);
    void takeHold(ItemName& name);
    void attach(GameObject& item, ItemName& name);
    void returnToHands();
    void cancelPlacement();
    void setDown();
    void throwItem();
    void throwBox();
    void moveItemBeingPlaced(const RaycastHit& surface);
    void tint(const RaycastHit& surface);

    bool frozen() const;
    bool placing() const;
    bool boxInHands() const;
    // Not at the computer and not in the club chair: the held tool may be used.
    bool toolsUsable() const;
    Routine ItemNameDeleteTXT();

    Input* input_ = nullptr;
    const RayTagRegistry* tags_ = nullptr;
    const ItemHooks* itemHooks_ = nullptr;
    std::array<LocalizedText, HintCount> hints_{};
    std::string shownHint_; // the last prompt this ray put up
    RoutineId nameClearing_ = 0;
};

} // namespace bl
