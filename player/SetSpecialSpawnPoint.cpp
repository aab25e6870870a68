/*
 * Finds the hold point for an item identifier and plays random knock sounds. One table pairs each
 * hold point's name with its member, and both describe() and GetSpecialPoint() walk it, so the
 * described names and the names the catalogue is matched against stay the same. awake() has to run
 * before a lookup, as it fills the catalogue.
 */
#include "player/SetSpecialSpawnPoint.h"

#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/time/Random.h"
#include "platform/scene/TypeBuilder.h"
#include "player/ItemCatalogue.h"

namespace bl {

BL_DEFINE_TYPE(SetSpecialSpawnPoint)

const std::array<SetSpecialSpawnPoint::HoldPointField, 20>& SetSpecialSpawnPoint::holdPointFields() {
    using S = SetSpecialSpawnPoint;
    // The size is fixed here and in the header. An extra entry fails to compile, but a missing one
    // leaves an empty name with a null member pointer, which the loops would then use.
    static const std::array<HoldPointField, 20> fields{{
        {"case1SpawnPoint", &S::case1SpawnPoint},
        {"table1SpawnPoint", &S::table1SpawnPoint},
        {"table2SpawnPoint", &S::table2SpawnPoint},
        {"keyboardSpawnPoint", &S::keyboardSpawnPoint},
        {"mouseSpawnPoint", &S::mouseSpawnPoint},
        {"notebookSpawnPoint", &S::notebookSpawnPoint},
        {"screenSpawnPoint", &S::screenSpawnPoint},
        {"arcadeSpawnPoint", &S::arcadeSpawnPoint},
        {"chairSpawnPoint", &S::chairSpawnPoint},
        {"chairSpawnPoint2", &S::chairSpawnPoint2},
        {"fanSpawnPoint", &S::fanSpawnPoint},
        {"ceilingFanSpawnPoint", &S::ceilingFanSpawnPoint},
        {"gameconsoleSpawnPoint", &S::gameconsoleSpawnPoint},
        {"controllerSpawnPoint", &S::controllerSpawnPoint},
        {"tvSpawnPoint", &S::tvSpawnPoint},
        {"headsetSpawnPoint", &S::headsetSpawnPoint},
        {"foodSetSpawnPoint", &S::foodSetSpawnPoint},
        {"posterSetSpawnPoint", &S::posterSetSpawnPoint},
        {"minerSetSpawnPoint", &S::minerSetSpawnPoint},
        {"tvTableSetSpawnPoint", &S::tvTableSetSpawnPoint},
    }};
    return fields;
}

void SetSpecialSpawnPoint::describe(TypeBuilder<SetSpecialSpawnPoint>& t) {
    t.field("dropSFX", &SetSpecialSpawnPoint::dropSFX);
    // data() serves as a C string here because the names are views of whole literals, which end in
    // a null character.
    for (const auto& [name, member] : holdPointFields()) t.field(name.data(), member);
    t.operation("GetSpecialPoint", &SetSpecialSpawnPoint::GetSpecialPoint);
    t.operation("DropSFX", &SetSpecialSpawnPoint::DropSFX);
}

void SetSpecialSpawnPoint::awake() {
    Instance = this;
    catalogue_ = ItemCatalogue::ofAssets(engine());
}

SetSpecialSpawnPoint::~SetSpecialSpawnPoint() {
    // A newer component may have taken over Instance in its awake(), and that one must stay
    // registered.
    if (Instance == this) Instance = nullptr;
}

GameObject* SetSpecialSpawnPoint::GetSpecialPoint(std::string itemID) {
    const ItemCatalogue::Entry* entry = catalogue_.find(itemID);
    if (!entry) return nullptr;
    // The match is exact, so a catalogue entry whose hold point is spelled differently gives null,
    // just like an unknown identifier.
    for (const auto& [name, member] : holdPointFields())
        if (name == entry->holdPoint) return this->*member;
    return nullptr;
}

void SetSpecialSpawnPoint::DropSFX(AudioSource* source) {
    if (!source || dropSFX.empty()) return;
    Random& random = engine().random();
    // An empty list has already returned, so the range holds at least one index.
    const int index = random.range(0, static_cast<int>(dropSFX.size()));
    const float volume = random.range(0.2f, 0.35f);
    source->playOneShot(dropSFX[static_cast<std::size_t>(index)], volume);
}

} // namespace bl
