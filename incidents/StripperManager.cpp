/*
 * Seats the player in the chair and gets them up again by swapping two cameras, freezing the
 * player's motor and showing a hint. sitChair holds the state between the two calls: while it is
 * true, update waits for the stand-up button and the ray's tool lock stays on.
 */
#include "incidents/StripperManager.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/scene/TypeBuilder.h"
#include "player/InputNames.h"
#include "player/PlayerMotorFunction.h"
#include "player/PlayerRaycast.h"

namespace bl {

BL_DEFINE_TYPE(StripperManager)

void StripperManager::describe(TypeBuilder<StripperManager>& t) {
    t.field("stripCamera", &StripperManager::stripCamera);
    t.field("mainCamera", &StripperManager::mainCamera);
    t.field("getupTips", &StripperManager::getupTips);
    t.field("playerRay", &StripperManager::playerRay);
    t.field("stripTime", &StripperManager::stripTime);
    t.field("sitChair", &StripperManager::sitChair);
    t.operation("SitChair", &StripperManager::SitChair);
    t.operation("GetUpChair", &StripperManager::GetUpChair);
}

void StripperManager::awake() { Instance = this; }

StripperManager::~StripperManager() {
    if (Instance == this) Instance = nullptr;
}

namespace {
void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}
} // namespace

void StripperManager::SitChair() {
    show(stripCamera, true);
    // Has to be matched by the Defrost in GetUpChair, or the player stays frozen.
    if (PlayerMotorFunction::Instance) PlayerMotorFunction::Instance->Freeze();
    show(mainCamera, false);
    sitChair = true;
    show(getupTips, true);
}

void StripperManager::GetUpChair() {
    show(stripCamera, false);
    show(mainCamera, true);
    if (PlayerMotorFunction::Instance) PlayerMotorFunction::Instance->Defrost();
    // Cleared before CheckItems, so whatever that call looks at finds the chair already left.
    sitChair = false;
    show(getupTips, false);
    if (playerRay) playerRay->CheckItems();
}

void StripperManager::update() {
    // With sitChair tested first, the button does nothing here while the player is standing.
    if (sitChair && engine().input().buttonDown(InputNames::standup)) GetUpChair();
}

} // namespace bl
