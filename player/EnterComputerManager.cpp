/*
 * Switches cameras, controls and panels as the player sits down at the computer and gets up.
 * EnterComputer and ExitComputer each start a move by setting the animation camera's bool;
 * openComputerCamera and exitComputerCamera finish it, called through ComputerAnimCamera. The two
 * flags overlap on purpose, and ComputerCameraZoom takes the player as seated only while both are
 * true.
 */
#include "player/EnterComputerManager.h"

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeBuilder.h"
#include "player/ComputerCameraZoom.h"
#include "player/Outline.h"
#include "player/PlayerMotorFunction.h"
#include "player/PlayerRaycast.h"

namespace bl {

BL_DEFINE_TYPE(EnterComputerManager)

void EnterComputerManager::describe(TypeBuilder<EnterComputerManager>& t) {
    t.field("useComputerOutlines", &EnterComputerManager::useComputerOutlines);
    t.field("mainCamera", &EnterComputerManager::mainCamera);
    t.field("computerAnimCamera", &EnterComputerManager::computerAnimCamera);
    t.field("computerCamera", &EnterComputerManager::computerCamera);
    t.field("enterComputer", &EnterComputerManager::enterComputer);
    t.field("enterComputerCompleted", &EnterComputerManager::enterComputerCompleted);
    t.field("computerZoomSC", &EnterComputerManager::computerZoomSC);
    t.field("AllSpawnPositions", &EnterComputerManager::AllSpawnPositions);
    t.field("crosshair", &EnterComputerManager::crosshair);
    t.field("playerRay", &EnterComputerManager::playerRay);
    t.field("hudPanel", &EnterComputerManager::hudPanel);
    t.field("mobileControlPanel", &EnterComputerManager::mobileControlPanel);
    t.operation("EnterComputer", &EnterComputerManager::EnterComputer);
    t.operation("ExitComputer", &EnterComputerManager::ExitComputer);
    t.operation("openComputerCamera", &EnterComputerManager::openComputerCamera);
    t.operation("exitComputerCamera", &EnterComputerManager::exitComputerCamera);
}

namespace {

void show(GameObject* o, bool on) {
    if (o) o->setActive(on);
}

// Tells the animation camera's Animator which way to play: true for sitting down, false for
// standing up.
void setEnter(GameObject* animCamera, bool on) {
    if (!animCamera) return;
    if (auto* anim = animCamera->getComponent<Animator>()) anim->setBool("enter", on);
}

} // namespace

void EnterComputerManager::awake() { Instance = this; }

void EnterComputerManager::start() {
    // A ray assigned beforehand is kept; the scene is searched only when there is none.
    if (!playerRay) playerRay = scene().findComponent<PlayerRaycast>();
    // Play begins on foot, with the heads-up panel out.
    if (hudPanel) hudPanel->setBool("open", true);
}

EnterComputerManager::~EnterComputerManager() {
    // If another manager has since taken over Instance, destroying this one must not clear it.
    if (Instance == this) Instance = nullptr;
}

void EnterComputerManager::EnterComputer() {
    enterComputer = true;
    startRoutine(entering());
    for (Outline* outline : useComputerOutlines)
        if (outline) outline->setEnabled(false);
    show(crosshair, false);
    if (hudPanel) hudPanel->setBool("open", false);
    show(mobileControlPanel, false);
}

Routine EnterComputerManager::entering() {
    if (PlayerMotorFunction::Instance) PlayerMotorFunction::Instance->Freeze();
    show(mainCamera, false);
    show(computerAnimCamera, true);
    setEnter(computerAnimCamera, true);
    // Whatever the hands hold goes out of sight with the hold points.
    show(AllSpawnPositions, false);
    co_await waitSeconds(0.1);
}

void EnterComputerManager::openComputerCamera() {
    show(computerAnimCamera, false);
    show(computerCamera, true);
    show(computerZoomSC, true);
    // The zoom's object is activated first, then told that its camera is live so that it can set
    // its hints.
    if (computerZoomSC)
        if (auto* zoom = computerZoomSC->getComponent<ComputerCameraZoom>()) zoom->ComputerCameraIsOpen();
    // Set only now, so the exit and zoom keys do nothing while the player is still sitting down.
    enterComputerCompleted = true;
}

void EnterComputerManager::ExitComputer() {
    // Ends the seated state at once, though enterComputerCompleted stays true until the stand-up
    // animation is over. The crosshair and heads-up panel come back already here, while movement,
    // held items and touch controls wait for exitComputerCamera.
    enterComputer = false;
    show(computerCamera, false);
    show(computerAnimCamera, true);
    setEnter(computerAnimCamera, false);
    // A computer that is off goes quiet with the seat; a running one keeps its seat object (and with
    // it the boot and the hum) alive while the player walks about.
    ComputerCameraZoom* zoom = computerZoomSC ? computerZoomSC->getComponent<ComputerCameraZoom>() : nullptr;
    if (!zoom || !zoom->computerisOpen) {
        show(computerZoomSC, false);
        // The hint is its own reference, so it is hidden by itself and not left to the zoom
        // object's deactivation.
        if (zoom) show(zoom->spaceTips, false);
    }
    show(crosshair, true);
    if (hudPanel) hudPanel->setBool("open", true);
}

void EnterComputerManager::exitComputerCamera() {
    show(computerAnimCamera, false);
    show(computerCamera, false);
    show(mainCamera, true);
    // ExitComputer has normally cleared this already; clearing it here leaves the walking state
    // complete even when this is called directly.
    enterComputer = false;
    if (PlayerMotorFunction::Instance) PlayerMotorFunction::Instance->Defrost();
    show(AllSpawnPositions, true);
    // The hold points are shown again before the ray checks the items.
    if (playerRay) playerRay->CheckItems();
    enterComputerCompleted = false;
    show(mobileControlPanel, true);
}

} // namespace bl
