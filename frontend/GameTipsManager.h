#pragma once
#include "frontend/HandsView.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace bl {

class AudioSource;
class GameObject;
class Slider;

// The game scene's pause menu, head-up display fold, welcome panel and tool hints. Escape pauses (time
// scale 0) and resumes; the pause panel sets the volume and the look sensitivity, which the view reads
// each frame, and leaves to the main menu after a confirmation. Tab folds the head-up display away and
// back. A new game (not a continued one) opens with the welcome panel, the player frozen until its
// button closes it. While a tool is held its hint shows; at the computer no hint shows.
class GameTipsManager : public Component {
    BL_COMPONENT(GameTipsManager)
public:
    static inline GameTipsManager* Instance = nullptr;

    Ref<GameObject> welcomeToGameTips; // the welcome panel of a new game
    Ref<HandsView> playerRay;          // what the hands hold; freezes the player
    Ref<GameObject> pausePanel;
    Ref<GameObject> areyouSureMenuPanel; // the confirmation to leave
    Ref<Slider> myVolumeSlider;
    Ref<Slider> mySensivitySlider;
    Ref<GameObject> hudPanel; // the head-up display's root
    Ref<AudioSource> mySource;
    AudioClip click3;
    int menuScene = 0;
    // The tool hints, and the box model in the hands (the box hint shows while it does).
    Ref<GameObject> broomTips;
    Ref<GameObject> sellGunTips;
    Ref<GameObject> batTips;
    Ref<GameObject> boxTips;
    Ref<GameObject> tempatureTips;
    Ref<GameObject> throwBoxObj;

    void awake() override;
    // Time scale 1; the welcome panel for a new game; the stored volume and sensitivity on the sliders.
    void start() override;
    // Escape pauses or resumes; Tab folds the head-up display; the tool hints follow the hands.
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
    // Hides the welcome panel and frees the player.
    void WelComeToGameTipsClose();

private:
    void click();
    void showHints();
    double hudReadyAt_ = 0; // unscaled time from which Tab folds again
};

} // namespace bl
