/*
 * Builds a player as a Player, CameraRoot and Camera hierarchy and hands back plain pointers to
 * its parts. buildPlayer creates the objects, joins their components through pointer fields, runs
 * the caller's configure step and only then activates the body. Input reaches the motor and the
 * view through two data components they share with the input handler. addFloor and addBox supply
 * solid surfaces, and stepFor runs the engine at a fixed frame length.
 */
#pragma once
// A player built in code the way the player template builds it, in a small walled room, for the
// movement, view and footstep tests.
#include <string>

#include "core/Layers.h"
#include "platform/audio/AudioSource.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/physics/CharacterController.h"
#include "platform/scene/Engine.h"
#include "platform/input/Input.h"
#include "platform/physics/LayerMask.h"
#include "platform/scene/Scene.h"
#include "player/CamerZoom.h"
#include "player/CameraController.h"
#include "player/CameraInputData.h"
#include "player/CameraSwaying.h"
#include "player/FirstPersonController.h"
#include "player/HeadBobData.h"
#include "player/InputHandler.h"
#include "player/InputNames.h"
#include "player/MovementInputData.h"
#include "player/PlayerFootstepsSfx.h"
#include "player/PlayerMotorFunction.h"

namespace bl::test {

inline constexpr double kFrame = 1.0 / 60;
// Every layer but the player's own. buildPlayer gives it to the controller's collisions and to the
// motor's ground and obstacle layers, so that none of them counts the player's own body as world.
inline constexpr std::uint32_t kWorldMask = LayerMask::all & ~LayerMask::bit(Layers::Player);

// A solid box: `centre` and `size` in world units.
inline GameObject& addBox(Scene& scene, const std::string& name, Vec3 centre, Vec3 size, const std::string& tag = "Untagged") {
    GameObject& o = scene.createObject(name);
    o.setTag(tag);
    o.transform().setPosition(centre);
    o.addComponent<BoxCollider>().setSize(size);
    // Activated last, so the box comes alive with its tag, place and collider size already set.
    scene.activate(o);
    return o;
}

// Holds borrowed pointers only: copying a rig copies the pointers, not the player, and destroying
// it frees nothing.
struct PlayerRig {
    GameObject* body = nullptr;
    GameObject* cameraRoot = nullptr;
    GameObject* cameraObject = nullptr;
    MovementInputData* move = nullptr;
    CameraInputData* look = nullptr;
    CharacterController* controller = nullptr;
    FirstPersonController* motor = nullptr;
    CameraController* view = nullptr;
    CamerZoom* zoom = nullptr;
    CameraSwaying* sway = nullptr;
    Camera* camera = nullptr;
    HeadBobData* bob = nullptr;
    PlayerMotorFunction* freeze = nullptr;
    PlayerFootstepsSfx* steps = nullptr;

    Vec3 position() const { return body->transform().position(); }
};

// The body at `feet` facing +z, the view 1.6 above the feet. `configure` may change fields before the
// player wakes.
template <class Configure>
PlayerRig buildPlayer(Scene& scene, Vec3 feet, Configure&& configure) {
    PlayerRig r;
    r.body = &scene.createObject("Player");
    r.body->setTag("Player");
    r.body->setLayer(Layers::Player);
    r.body->transform().setPosition(feet);
    r.move = &r.body->addComponent<MovementInputData>();
    r.look = &r.body->addComponent<CameraInputData>();
    r.bob = &r.body->addComponent<HeadBobData>();
    auto& input = r.body->addComponent<InputHandler>();
    // The same two data objects go to the motor and the camera controller below. Separate
    // instances would cut the input off from movement or view.
    input.movementInputData = r.move;
    input.cameraInputData = r.look;
    r.controller = &r.body->addComponent<CharacterController>();
    r.controller->setHeight(1.8f);
    r.controller->setRadius(0.35f);
    r.controller->collisionMask = kWorldMask;
    r.motor = &r.body->addComponent<FirstPersonController>();
    r.motor->movementInputData = r.move;
    r.motor->headBobData = r.bob;
    r.motor->groundLayer = kWorldMask;
    r.motor->obstacleLayers = kWorldMask;
    r.motor->rayObstacleLength = 0.5f;
    r.freeze = &r.body->addComponent<PlayerMotorFunction>();
    r.freeze->playerMotor = r.motor;

    r.cameraRoot = &scene.createObject("CameraRoot", r.body);
    r.cameraRoot->transform().setLocalPosition({0, 1.6f, 0});
    r.view = &r.cameraRoot->addComponent<CameraController>();
    r.view->camInputData = r.look;
    // Set here and not beside playerMotor, because the camera controller does not exist until this
    // point.
    r.freeze->cameraMotor = r.view;

    r.cameraObject = &scene.createObject("Camera", r.cameraRoot);
    r.camera = &r.cameraObject->addComponent<Camera>();
    r.camera->fieldOfView = 60;
    r.zoom = &r.cameraObject->addComponent<CamerZoom>();
    r.sway = &r.cameraObject->addComponent<CameraSwaying>();
    r.view->cameraZoom = r.zoom;
    r.view->cameraSway = r.sway;

    // Runs when all parts exist and are wired, so it can override any value set above, on the
    // camera objects as well as on the body.
    configure(r);
    scene.activate(*r.body);
    return r;
}

inline PlayerRig buildPlayer(Scene& scene, Vec3 feet) {
    return buildPlayer(scene, feet, [](PlayerRig&) {});
}

// A floor 20 x 20 with its top at y = 0, tagged as the game tags its wooden floors.
inline GameObject& addFloor(Scene& scene, const std::string& tag = "floor") {
    // The box is placed by its centre: -0.1 plus half the height of 0.2 puts the top at 0.
    return addBox(scene, "Floor", {0, -0.1f, 0}, {20, 0.2f, 20}, tag);
}

inline void stepFor(Engine& engine, double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame, so a quotient just under a whole
    // number loses no frame. For example 0.7 s gives 42 frames, while 0.005 s gives 0.3 + 0.5, cut
    // to none.
    const int frames = static_cast<int>(seconds / kFrame + 0.5);
    for (int i = 0; i < frames; ++i) engine.step(kFrame);
}

} // namespace bl::test
