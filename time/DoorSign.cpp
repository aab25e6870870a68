/*
 * Turns the cafe's door sign between open and closed and keeps what depends on it in step:
 * animation, item name, sound, the two sign objects, glow and neon. Both public operations go
 * through one setter, which takes the new state and the text key of the opposite action. Startup
 * refreshes only the name.
 */
#include "time/DoorSign.h"

#include "core/LocalizedText.h"
#include "core/TextKeys.h"
#include "frontend/AudioManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/scene/Engine.h"
#include "platform/scene/TypeBuilder.h"
#include "player/ItemName.h"
#include "time/SignController.h"

namespace bl {
namespace {
constexpr float kSignVolume = 0.5f;
constexpr float kSignDelay = 0.2f;
} // namespace

BL_DEFINE_TYPE(DoorSign)

void DoorSign::describe(TypeBuilder<DoorSign>& t) {
    t.field("cafeIsOpen", &DoorSign::cafeIsOpen);
    t.field("anim", &DoorSign::anim);
    t.field("itemName", &DoorSign::itemName);
    t.field("opened", &DoorSign::opened);
    t.field("closed", &DoorSign::closed);
    t.field("signController", &DoorSign::signController);
    t.field("neonSource", &DoorSign::neonSource);
    t.operation("OpenCafe", &DoorSign::OpenCafe);
    t.operation("CloseCafe", &DoorSign::CloseCafe);
}

void DoorSign::OpenCafe() { setOpen(true, TextKeys::signCloseCafe); }

void DoorSign::CloseCafe() { setOpen(false, TextKeys::signOpenCafe); }

// Names the sign from the stored state without going through setOpen, so no sound plays and the
// sign's objects stay as they were.
void DoorSign::start() { nameNextAction(cafeIsOpen ? TextKeys::signCloseCafe : TextKeys::signOpenCafe); }

void DoorSign::nameNextAction(std::string_view nextAction) {
    if (!itemName) return;
    // When no text is found for the key, the previous name stays.
    if (auto name = LocalizedText::fromCatalog(engine().texts(), nextAction).select(engine().prefs()))
        itemName->itemName = *name;
}

// The state isn't compared with the current one, so opening an open cafe plays the sound again.
// Each linked part may be null and is then skipped.
void DoorSign::setOpen(bool open, std::string_view nextAction) {
    if (anim) anim->setBool("open", open);
    cafeIsOpen = open;
    nameNextAction(nextAction);
    if (AudioManager::Instance) AudioManager::Instance->PlaySound(AudioManager::Instance->sign, kSignVolume, kSignDelay);
    if (opened) opened->setActive(open);
    if (closed) closed->setActive(!open);
    if (signController) signController->setGlow(open);
    if (neonSource) neonSource->setEnabled(open);
}

} // namespace bl
