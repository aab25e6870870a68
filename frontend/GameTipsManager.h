#pragma once
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class AudioSource;
class GameObject;
class Slider;

// The game scene's pause menu and head-up display fold. Escape pauses (time scale 0) and resumes;
// the pause panel sets the volume and the look sensitivity, which the view reads each frame, and
// leaves to the main menu after a confirmation. Tab folds the head-up display away and back.
class GameTipsManager : public Component {
    BL_COMPONENT(GameTipsManager)
public:
    static inline GameTipsManager* Instance = nullptr;

    Ref<GameObject> pausePanel;
    Ref<GameObject> areyouSureMenuPanel; // the confirmation to leave
    Ref<Slider> myVolumeSlider;
    Ref<Slider> mySensivitySlider;
    Ref<GameObject> hudPanel; // the head-up display's root
    Ref<AudioSource> mySource;
    AudioClip click3;
    int menuScene = 0;

    void awake() override;
    // Time scale 1; the stored volume and sensitivity on the sliders.
    void start() override;
    // Escape pauses or resumes; Tab folds the head-up display.
    void update() override;
    ~GameTipsManager() override;

    bool paused() const;
    void OpenPause();
    void ClosePauseButton();
    void MainMenuButton();
    void YesMenuButton();
    void NoMenuButton();
    void SetVolume(float volume);
    void SetSensitivity(float sensitivity);
    void ToggleHud();

private:
    void click();
    double hudReadyAt_ = 0; // unscaled time from which Tab folds again
};

} // namespace bl
