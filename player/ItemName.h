#pragma once
#include <string>

#include "core/ItemIdentity.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "platform/scene/Vec3.h"

namespace bl {

class AudioSource;
class GameObject;
class ItemSaver;
class Outline;
class PlayerRaycast;

// The identity of an item or a delivery box: what it is called, what the catalogue knows it as, its
// group and stars, and the flags that carrying and placing it use. Each frame it keeps the facing
// angle, the outline and the recently-placed flag up to date; it plays the drop sounds of a thrown item.
class ItemName : public ItemIdentity {
    BL_COMPONENT(ItemName)
public:
    std::string itemName;  // display name under the crosshair; rewritten by the item's translator
    std::string itemID;    // catalogue identifier
    std::string itemGroup; // the group the rules compare
    bool moveable = false; // in placement mode
    bool taked = false;    // in the player's hands
    float quaternionX = 0, quaternionY = 0, quaternionZ = 0; // fixed Euler angles while placing
    bool qX = false, qY = true, Qz = false;                  // the axis the player turns while placing
    bool requiredTag = false;
    std::string requiredItemGroup;
    std::string requiredItemTag;
    float starPoint = 0;
    bool isFood = false;
    float rotateSpeed = 1;
    bool useRotationClips = false;
    float maxClamps = 0;
    Ref<GameObject> angleTarget;
    float angle = 0;
    bool isSmalable = false;
    float smallCounter = 0;
    float verySmallCount = 0;
    Vec3 originalScale{1, 1, 1};
    float itemPrices = 0;
    Ref<GameObject> videoClip;
    int posterCount = 0;
    Ref<Outline> outline;        // the item's own highlight
    Ref<PlayerRaycast> playerRay; // the scene's interaction ray
    bool moveableSetTrue = false;      // placement mode was seen on
    bool moveable2 = false;            // in placement mode or placed less than a second ago
    Ref<ItemSaver> mySaver;      // the item's save slot
    bool _secondHand = false;
    Vec3 frontEulerAngles{}, backEulerAngles{}, rightEulerAngles{}, leftEulerAngles{};
    bool specialPos = false;
    Ref<GameObject> specialSpawnPoint;
    bool throwwed = false;
    Ref<AudioSource> mySource;

    const std::string& catalogueID() const override { return itemID; }

    // Ends the recently-placed time at once (a cancelled placement).
    void FastMoveable2Falser();

    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;

    // Switches the own highlight off unless the interaction ray's target is this item (by object name).
    void outlineFollowsRay(const GameObject* rayTarget);

private:
    Routine clearMoveable2Later();

    RoutineId clearing_ = 0; // the pending routine that ends the recently-placed time
};

} // namespace bl
