#pragma once
#include "platform/scene/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"

namespace bl {

class AudioSource;
class Camera;
class EnterComputerManager;

// The seat at the cafe's computer: switching the computer on and booting it, zooming onto the
// screen, and standing up. Its object stays active while the computer runs, so a running computer
// keeps humming (and its desktop stays up) while the player walks about.
class ComputerCameraZoom : public Component {
    BL_COMPONENT(ComputerCameraZoom)
public:
    Ref<EnterComputerManager> enterComputerManager;
    Ref<GameObject> zoomQuaternion; // its position minus the camera's gives the zoomed view's Euler angles
    float zoomCamFov = 30;                // field of view when zoomed, degrees
    Ref<GameObject> simpleMouse;    // holds a mouse-look helper, if any; nothing reads it
    Ref<Camera> computerCam;
    float Lookspeed = 3;                  // factor of turning to the zoomed view
    bool focus = false;
    Ref<GameObject> computerTips;
    Ref<GameObject> spaceTips;      // invites the player to switch the computer on
    bool computerisOpen = false;
    Ref<GameObject> loadingIcon;
    Ref<GameObject> blackBg;
    Ref<GameObject> normalBg;
    AudioClip computerStartSfx;
    Ref<AudioSource> computerSource; // the running computer's hum
    Ref<GameObject> cameraTransform; // the camera that turns when zoomed

    // The field of view the computer camera rests at when not zoomed.
    static constexpr float normalFov = 60;
    // How far the field of view moves per second, either way.
    static constexpr float fovSpeed = 15;

    // The computer camera has just gone live: shows the hints, the switch-on hint only while off.
    void ComputerCameraIsOpen();
    // The desktop's shut-down: the computer is off and shows its black screen again. The caller
    // silences computerSource itself.
    void Shutdown();

    void update() override;

private:
    Routine boot();
    void turnToZoomView(float dt);

    RoutineId booting_ = 0; // the boot under way, 0 when none
};

} // namespace bl
