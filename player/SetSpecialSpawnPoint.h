#pragma once
#include <array>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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
    GameObject* case1SpawnPoint = nullptr;
    GameObject* table1SpawnPoint = nullptr;
    GameObject* table2SpawnPoint = nullptr;
    GameObject* keyboardSpawnPoint = nullptr;
    GameObject* mouseSpawnPoint = nullptr;
    GameObject* notebookSpawnPoint = nullptr;
    GameObject* screenSpawnPoint = nullptr;
    GameObject* arcadeSpawnPoint = nullptr;
    GameObject* chairSpawnPoint = nullptr;
    GameObject* chairSpawnPoint2 = nullptr;
    GameObject* fanSpawnPoint = nullptr;
    GameObject* ceilingFanSpawnPoint = nullptr;
    GameObject* gameconsoleSpawnPoint = nullptr;
    GameObject* controllerSpawnPoint = nullptr;
    GameObject* tvSpawnPoint = nullptr;
    GameObject* headsetSpawnPoint = nullptr;
    GameObject* foodSetSpawnPoint = nullptr;
    GameObject* posterSetSpawnPoint = nullptr;
    GameObject* minerSetSpawnPoint = nullptr;
    GameObject* tvTableSetSpawnPoint = nullptr;

    using HoldPointField = std::pair<std::string_view, GameObject* SetSpecialSpawnPoint::*>;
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
