/*
 * Builds a computer seat and everything it touches in an empty scene, then lets a test play
 * through sitting down, starting the computer and standing up. The constructor creates and wires
 * all objects first, activates the roots together and steps one frame. After that sitDown, standUp
 * and bootFully trigger an action and step the engine until a visible state changes: the seat's
 * enterComputerCompleted flag or the active state of normalBg. Tests read results through the
 * public pointers, liveCamera and the recorded sounds.
 */
#pragma once
// The cafe computer's seat built in code: a player with a camera, hands and hold points, the HUD
// pieces the seat hides, the desktop's three screens, and the computer with its two cameras, the
// seating animation and the zoom object, wired as the game scene wires them.
#include <memory>
#include <string>

#include "app/GameRegistry.h"
#include "frontend/AudioManager.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/input/Input.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Scene.h"
#include "player/ComputerAnimCamera.h"
#include "player/ComputerCameraZoom.h"
#include "player/ComputerSeatMotion.h"
#include "player/EnterComputerManager.h"
#include "player/Outline.h"
#include "player/PlayerMotorFunction.h"
#include "player/PlayerRaycast.h"

namespace bl::test {

// The pointers handed out belong to the scene of the engine held here, so use them only while this
// object lives. The unique_ptr also makes the class impossible to copy.
class SeatScene {
public:
    static constexpr double kFrame = 1.0 / 60;
    // Serves as the length of the SitDown state, the time of its last event and the base of the
    // wait in sitDown, so changing it here keeps the three in step.
    static constexpr double kSitLength = 1.5;   // the seating animation
    static constexpr double kStandLength = 1.5; // the stand-up animation

    explicit SeatScene(std::uint32_t seed = 1) {
        EngineConfig config;
        config.seed = seed;
        engine_ = makeGameEngine(std::move(config));
        scene_ = &engine_->emptyScene();
        Scene& s = *scene_;

        GameObject& sounds = s.createObject("AudioManager");
        auto& soundSource = sounds.addComponent<AudioSource>();
        audio = &sounds.addComponent<AudioManager>();
        audio->mySource = &soundSource;

        player = &s.createObject("Player");
        motor = &player->addComponent<PlayerMotorFunction>();
        ray = &player->addComponent<PlayerRaycast>();
        ray->setEnabled(false); // only its hand pose is used here
        mainCamera = &s.createObject("Camera", player);
        mainCamera->transform().setLocalPosition({0, 1.6f, 0});
        mainCamera->addComponent<Camera>();
        GameObject& hands = s.createObject("Hands", mainCamera);
        handAnim = &hands.addComponent<Animator>();
        ray->handAnim = handAnim;
        holdPoints = &s.createObject("HoldPoints", mainCamera);

        crosshair = &s.createObject("Crosshair");
        GameObject& hud = s.createObject("HUD");
        hudAnim = &hud.addComponent<Animator>();
        mobileControls = &s.createObject("MobileControls");
        computerTips = &s.createObject("ComputerTips");
        computerTips->setActive(false);
        spaceTips = &s.createObject("SpaceTips");
        spaceTips->setActive(false);

        blackBg = &s.createObject("BlackBg");
        normalBg = &s.createObject("NormalBg");
        // bootFully takes this object becoming active as the end of the start-up, so it has to
        // begin switched off.
        normalBg->setActive(false);
        loadingIcon = &s.createObject("LoadingIcon");
        loadingIcon->setActive(false);

        GameObject& computer = s.createObject("CafeComputer");
        computer.transform().setPosition({2, 0, 3});
        GameObject& monitor = s.createObject("Monitor", &computer);
        monitorOutline = &monitor.addComponent<Outline>();

        computerCamera = &s.createObject("ComputerCamera", &computer);
        computerCamera->transform().setLocalPosition({0, 1.2f, -0.6f});
        computerCamera->transform().setEulerAngles({14, 0, 0});
        computerCam = &computerCamera->addComponent<Camera>();
        // Of the three cameras, this one and the animation camera begin switched off, which leaves
        // the player's camera as the view at the start.
        computerCamera->setActive(false);

        animCamera = &s.createObject("ComputerAnimCamera", &computer);
        animCamera->addComponent<Camera>();
        seatAnim = &animCamera->addComponent<Animator>();
        seatAnim->defaultState = "Idle";
        // The sounds are spread over the movement, while each camera event falls exactly at the
        // end of its state: OpenComputerCamera at 1.5 s of SitDown and ExitComputerCamera at 1.5 s
        // of StandUp.
        seatAnim->states = {
            {"Idle", 0, false, {}},
            {"SitDown", kSitLength, false,
             {{0.2, "ChairSFX"}, {0.9, "KeyboardSFX"}, {1.2, "MouseSFX"}, {kSitLength, "OpenComputerCamera"}}},
            {"StandUp", kStandLength, false, {{kStandLength, "ExitComputerCamera"}}},
        };
        // The single flag "enter" drives the whole cycle: true leads from Idle to SitDown, false
        // from SitDown to StandUp, and true again from StandUp straight back to SitDown. Nothing
        // leads back to Idle, so the second sitting starts from StandUp.
        seatAnim->transitions = {
            {"Idle", "SitDown", {{"enter", AnimatorConditionKind::True, 0}}},
            {"StandUp", "SitDown", {{"enter", AnimatorConditionKind::True, 0}}},
            {"SitDown", "StandUp", {{"enter", AnimatorConditionKind::False, 0}}},
        };
        animCallbacks = &animCamera->addComponent<ComputerAnimCamera>();
        // These clip names are what played() searches for, so a test asks for "chair" and not for
        // the event name "ChairSFX".
        animCallbacks->chair = AudioClip{"chair", 0};
        animCallbacks->keyboard = AudioClip{"keyboard", 0};
        animCallbacks->mouse = AudioClip{"mouse", 0};
        motion = &animCamera->addComponent<ComputerSeatMotion>();
        motion->standView = mainCamera;
        motion->seatView = computerCamera;
        animCamera->setActive(false);

        // Offset from the computer camera read as Euler angles: pitch 4, yaw 20.
        zoomTarget = &s.createObject("ZoomTarget", &computer);
        // The computer camera sits at (0, 1.2, -0.6) under the same unrotated parent, so the
        // difference is (4, 20, 0) in local and world space alike. Moving that camera means moving
        // this target by the same amount.
        zoomTarget->transform().setLocalPosition({4, 1.2f + 20, -0.6f});

        GameObject& zoomObject = s.createObject("ComputerZoom", &computer);
        hum = &zoomObject.addComponent<AudioSource>();
        hum->clip = AudioClip{"hum", 0};
        hum->loop = true;
        hum->playOnAwake = true;
        // Disabled, on an object that is switched off too, so that playOnAwake does not start the
        // hum while the scene is being set up.
        hum->setEnabled(false);
        zoom = &zoomObject.addComponent<ComputerCameraZoom>();
        zoom->zoomQuaternion = zoomTarget;
        zoom->zoomCamFov = 30;
        zoom->computerCam = computerCam;
        zoom->Lookspeed = 3;
        zoom->computerTips = computerTips;
        zoom->spaceTips = spaceTips;
        zoom->loadingIcon = loadingIcon;
        zoom->blackBg = blackBg;
        zoom->normalBg = normalBg;
        zoom->computerStartSfx = AudioClip{"start", 0};
        zoom->computerSource = hum;
        zoom->cameraTransform = computerCamera;
        zoomObject.setActive(false);
        zoomSC = &zoomObject;

        GameObject& managerObject = s.createObject("EnterComputerManager");
        seat = &managerObject.addComponent<EnterComputerManager>();
        seat->useComputerOutlines = {monitorOutline};
        seat->mainCamera = mainCamera;
        seat->computerAnimCamera = animCamera;
        seat->computerCamera = computerCamera;
        seat->computerZoomSC = zoomSC;
        seat->AllSpawnPositions = holdPoints;
        seat->crosshair = crosshair;
        seat->playerRay = ray;
        seat->hudPanel = hudAnim;
        seat->mobileControlPanel = mobileControls;
        // The references run both ways: the manager knows the animation camera and the zoom
        // object, and their components know the manager. These two can only be set once the
        // manager exists, and must be set before the activation below.
        animCallbacks->enterComputerManager = seat;
        zoom->enterComputerManager = seat;

        // Only root objects are listed; cameras, hands, hold points, monitor and zoom object hang
        // below them. A new root has to be added here. Activation waits until all wiring is done,
        // so that components wake with their references in place.
        for (GameObject* root : {&sounds, player, crosshair, &hud, mobileControls, computerTips, spaceTips, blackBg,
                                 normalBg, loadingIcon, &computer, &managerObject})
            s.activate(*root);
        // Lets the components get through their first frame before the test acts.
        frames(1);
    }

    Engine& engine() { return *engine_; }
    Scene& scene() { return *scene_; }
    Input& input() { return engine_->input(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine_->step(kFrame);
    }
    // Rounds to the nearest whole frame: 1.5 s becomes 90 steps.
    void seconds(double s) { frames(static_cast<int>(s / kFrame + 0.5)); }
    // The button is down for one frame, which is stepped.
    void press(std::string_view button) {
        // Steps a single frame, where the press of RayScene steps two, so an effect that needs a
        // following frame has not happened yet on return.
        input().pressOnce(button);
        frames(1);
    }
    // Steps frames until `done` holds, at most `limit` seconds; returns the seconds it took, or -1.
    template <class F> double until(F done, double limit) {
        // The condition is tested before each step, so one that already holds returns 0 without
        // moving time. With a limit of 0.04 it is tested at 0, 1/60 and 2/60 s; a condition first
        // met by the third step is not seen and the result is -1.
        for (int i = 0; i * kFrame <= limit; ++i) {
            if (done()) return i * kFrame;
            frames(1);
        }
        return -1;
    }

    // E on the computer and the whole seating animation.
    void sitDown() {
        // Calls the manager directly, since the player's ray is disabled in this scene. The wait
        // ends as soon as the flag is set, or after about 2 s; its result is dropped, so a test
        // that depends on being seated should check the flag.
        seat->EnterComputer();
        until([this] { return seat->enterComputerCompleted; }, kSitLength + 0.5);
    }
    void standUp() {
        press("exit");
        // If nobody is seated the flag is already false, and only the frame of the key press
        // passes.
        until([this] { return !seat->enterComputerCompleted; }, kStandLength + 0.5);
    }
    void bootFully() {
        // The wait covers up to 9 s of scene time, about 540 frames, and ends at once if normalBg
        // is already active.
        press("startpc");
        until([this] { return normalBg->activeSelf(); }, 9);
    }

    Camera* liveCamera() const { return Camera::current(*scene_); }

    // Sounds started so far on the sound player with this clip.
    std::vector<PlayEvent> played(const std::string& clip) const {
        // Returns copies in the order of recording, covering everything since the engine was made.
        // Sounds started later do not change a list already taken, so call again after further
        // steps.
        std::vector<PlayEvent> out;
        for (const auto& e : engine_->audio().recorder()->events())
            if (e.clip == clip && e.kind != PlayEvent::Stop) out.push_back(e);
        return out;
    }

    GameObject* player = nullptr;
    PlayerMotorFunction* motor = nullptr;
    PlayerRaycast* ray = nullptr;
    AudioManager* audio = nullptr;
    GameObject* mainCamera = nullptr;
    Animator* handAnim = nullptr;
    GameObject* holdPoints = nullptr;
    GameObject* crosshair = nullptr;
    Animator* hudAnim = nullptr;
    GameObject* mobileControls = nullptr;
    GameObject* computerTips = nullptr;
    GameObject* spaceTips = nullptr;
    GameObject* blackBg = nullptr;
    GameObject* normalBg = nullptr;
    GameObject* loadingIcon = nullptr;
    Outline* monitorOutline = nullptr;
    GameObject* computerCamera = nullptr;
    Camera* computerCam = nullptr;
    GameObject* animCamera = nullptr;
    Animator* seatAnim = nullptr;
    ComputerAnimCamera* animCallbacks = nullptr;
    ComputerSeatMotion* motion = nullptr;
    GameObject* zoomTarget = nullptr;
    // The object that carries both zoom and hum; switching it off takes the two components with
    // it.
    GameObject* zoomSC = nullptr;
    AudioSource* hum = nullptr;
    ComputerCameraZoom* zoom = nullptr;
    EnterComputerManager* seat = nullptr;

private:
    std::unique_ptr<Engine> engine_;
    Scene* scene_ = nullptr;
};

} // namespace bl::test
