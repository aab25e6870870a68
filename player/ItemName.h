#pragma once
#include <string>

#include "platform/Component.h"
#include "platform/Vec3.h"

namespace bl {

class AudioSource;
class GameObject;

// The identity of an item or a delivery box: what it is called, what the catalogue knows it as, its
// group and stars, and the flags that carrying and placing it use. Data only; the rules that read and
// write these fields live with carrying, placing and the catalogue.
class ItemName : public Component {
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
    GameObject* angleTarget = nullptr;
    float angle = 0;
    bool isSmalable = false;
    float smallCounter = 0;
    float verySmallCount = 0;
    Vec3 originalScale{1, 1, 1};
    float itemPrices = 0;
    GameObject* videoClip = nullptr;
    int posterCount = 0;
    bool moveableSetTrue = false;
    bool moveable2 = false; // recently placed
    bool _secondHand = false;
    Vec3 frontEulerAngles{}, backEulerAngles{}, rightEulerAngles{}, leftEulerAngles{};
    bool specialPos = false;
    GameObject* specialSpawnPoint = nullptr;
    bool throwwed = false;
    AudioSource* mySource = nullptr;
};

} // namespace bl
