/*
 * Hands the player's and the items' component classes to the registry, one add call per class. The
 * class is passed as a template argument, not as a name, so its header has to be included above; a
 * new component needs both the include and the add line. The function keeps no state and creates
 * no component itself.
 */
#include "player/PlayerComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "player/CamerZoom.h"
#include "player/CameraBreathing.h"
#include "player/CameraController.h"
#include "player/CameraInputData.h"
#include "player/CameraSwaying.h"
#include "player/ComputerAnimCamera.h"
#include "player/ComputerCameraZoom.h"
#include "player/ComputerSeatMotion.h"
#include "player/Cardboard.h"
#include "player/CursorManager.h"
#include "player/DoorSwing.h"
#include "player/EnterComputerManager.h"
#include "player/FirstPersonController.h"
#include "player/FreeFlyCamera.h"
#include "player/GameCameraChanger.h"
#include "player/HeadBobData.h"
#include "player/HeadLook.h"
#include "player/HeadLookSender.h"
#include "player/InputHandler.h"
#include "player/ItemInfoText.h"
#include "player/ItemMove.h"
#include "player/ItemName.h"
#include "player/ItemSpawnerManager.h"
#include "player/ItemTranslator.h"
#include "player/LookPlayer.h"
#include "player/MaterialColorDesigner.h"
#include "player/MovementInputData.h"
#include "player/ObjectDeActivate.h"
#include "player/Outline.h"
#include "player/PerlinNoiseData.h"
#include "player/PlayerFootstepsSfx.h"
#include "player/PlayerMotorFunction.h"
#include "player/PlayerRaycast.h"
#include "player/SellGunController.h"
#include "player/SetSpecialSpawnPoint.h"
#include "player/Sway.h"
#include "player/Wall.h"

namespace bl {

void registerPlayerComponents(ComponentRegistry& registry) {
    registry.add<ItemName>();
    registry.add<ItemTranslator>();
    registry.add<ItemMove>();
    registry.add<ItemSpawnerManager>();
    registry.add<Cardboard>();
    registry.add<SetSpecialSpawnPoint>();
    registry.add<ObjectDeActivate>();
    registry.add<HeadLookSender>();
    registry.add<HeadLook>();
    registry.add<Outline>();
    registry.add<PlayerMotorFunction>();
    // PlayerRaycast also leans on RayTagRegistry and ItemHooks, but it fetches those from the
    // engine as services, so they have no line in this list.
    registry.add<PlayerRaycast>();
    // The player's movement, view, footsteps, pointer and developer cameras.
    registry.add<CameraBreathing>();
    registry.add<CameraController>();
    registry.add<CameraInputData>();
    registry.add<CameraSwaying>();
    registry.add<CamerZoom>();
    registry.add<CursorManager>();
    registry.add<FirstPersonController>();
    registry.add<FreeFlyCamera>();
    registry.add<GameCameraChanger>();
    registry.add<HeadBobData>();
    registry.add<InputHandler>();
    registry.add<LookPlayer>();
    // This record and PerlinNoiseData hold values rather than behaviour, yet they derive from
    // Component so that others can refer to them, and they are registered like the rest.
    // PerlinNoiseScroller is a plain class built with a constructor call, so it does not belong
    // here.
    registry.add<MovementInputData>();
    registry.add<PerlinNoiseData>();
    registry.add<PlayerFootstepsSfx>();
    registry.add<Sway>();
    // The interaction ray's own parts, and the smallest forms of what its actions reach in the
    // sleep, computer, fridge, mining, auction and club parts of the game.
    registry.add<ItemInfoText>();
    // PlayerRaycast and this class hold references to each other: the ray owns the renderer list,
    // and this one paints it.
    registry.add<MaterialColorDesigner>();
    registry.add<SellGunController>();
    registry.add<Wall>();
    registry.add<DoorSwing>();
    registry.add<EnterComputerManager>();
    // The seat at the cafe's computer.
    registry.add<ComputerAnimCamera>();
    registry.add<ComputerCameraZoom>();
    registry.add<ComputerSeatMotion>();
}

} // namespace bl
