#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "player/ItemCatalogue.h"

namespace bl {

class AudioSource;
class GameObject;

// The hold points that carried items sit at (they move with the player's view), one per kind of item,
// and the sounds of items knocking on things. Which item sits at which point is the catalogue's.
class SetSpecialSpawnPoint : public Component {
    BL_COMPONENT(SetSpecialSpawnPoint)
public:
    static inline SetSpecialSpawnPoint* Instance = nullptr;

    std::vector<AudioClip> dropSFX;
    Ref<GameObject> case1SpawnPoint;
    Ref<GameObject> table1SpawnPoint;
    Ref<GameObject> table2SpawnPoint;
    Ref<GameObject> keyboardSpawnPoint;
    Ref<GameObject> mouseSpawnPoint;
    Ref<GameObject> notebookSpawnPoint;
    Ref<GameObject> screenSpawnPoint;
    Ref<GameObject> arcadeSpawnPoint;
    Ref<GameObject> chairSpawnPoint;
    Ref<GameObject> chairSpawnPoint2;
    Ref<GameObject> fanSpawnPoint;
    Ref<GameObject> ceilingFanSpawnPoint;
    Ref<GameObject> gameconsoleSpawnPoint;
    Ref<GameObject> controllerSpawnPoint;
    Ref<GameObject> tvSpawnPoint;
    Ref<GameObject> headsetSpawnPoint;
    Ref<GameObject> foodSetSpawnPoint;
    Ref<GameObject> posterSetSpawnPoint;
    Ref<GameObject> minerSetSpawnPoint;
    Ref<GameObject> tvTableSetSpawnPoint;

    using HoldPointField = std::pair<std::string_view, Ref<GameObject> SetSpecialSpawnPoint::*>;
    static const std::array<HoldPointField, 20>& holdPointFields();

    // The hold point the catalogue names for an identifier; null for one outside the catalogue.
    GameObject* GetSpecialPoint(std::string itemID);
    // Plays one of dropSFX, chosen at random, as a one-shot on `source` at a random volume 0.2 .. 0.35.
    void DropSFX(AudioSource* source);

    void awake() override;
    ~SetSpecialSpawnPoint() override;

private:
    ItemCatalogue catalogue_; // read at creation: which hold point each identifier uses
};

} // namespace bl
