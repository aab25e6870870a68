#pragma once
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"
#include "platform/time/Routine.h"
#include "platform/ui/Screen.h"

namespace bl {

class Animator;
class AudioSource;
class Button;
class Dropdown;
class GameObject;
class LanguageManager;
class LoadingSystem;
class Slider;
class Toggle;

// The main menu: the button column, its panels (new game, options, language: one open at a time),
// the options and the continue button. The volume is the audio mixer's exposed "volume", kept in the store.
// The window mode (resolution, full screen) is kept in the store too and asked of the screen at the
// menu's start; a mode the window refuses leaves the old one in force, shows a notice in the options
// and puts the old mode back in the store and on the options' controls.
class MenuManager : public Component {
    BL_COMPONENT(MenuManager)
public:
    Ref<Animator> camAnim;     // triggers "start" and "back"
    Ref<Animator> buttonsAnim; // bool "show", trigger "react"
    Ref<GameObject> gameSettingsPanel;
    Ref<GameObject> optionsPanel;
    Ref<AudioSource> mySource;
    AudioClip buttonClick;
    Ref<Dropdown> resolutionDropdown;
    Ref<Dropdown> qualityDropdown;
    Ref<Slider> myVolumeSlider;
    Ref<Toggle> fullScreenToggle;
    Ref<GameObject> modeRefusedNotice; // "that mode could not be set", shown for noticeSeconds
    float noticeSeconds = 4;
    Ref<Button> continueButton;
    Ref<LoadingSystem> loadingSystem;
    Ref<LanguageManager> languageManager; // owns the language panel
    int LoadSceneInt = 1;
    float game_volume = 1; // the last volume set; what a new game and continue store

    // Applies the stored window mode and volume, fills the resolution list and enables continue
    // when a game exists.
    void start() override;
    // Watches for a refused window mode and keeps the options showing the mode in force.
    void update() override;

    void StartGameButton();
    void ContinueButton();
    void GameStarted();
    void OptionsGameButton();
    // Closes the other panels and opens the language panel.
    void LanguageGameButton();
    void BackButton();
    void BackOptionsButton();
    void ExitGameButton();
    void SetVolume(float volume);
    void SetFullScreen(bool isFullscreen);
    void SetResolution(int resolutionIndex);
    void SetQuality(int qualityIndex);

    const std::vector<Screen::Resolution>& resolutions() const { return resolutions_; }

private:
    void click();
    // The options' controls show the screen's mode in force.
    void showMode();
    void storeMode();
    // The camera moves in and the button column folds away.
    void leaveColumn();
    void backToColumn();
    // Closes every panel and cancels a panel still waiting to open.
    void closePanels();
    Routine openAfter(Ref<GameObject> panel, double delay);

    std::vector<Screen::Resolution> resolutions_;
    int panelRequest_ = 0; // a delayed open lands only if no later panel was asked for
    int refusalsSeen_ = 0;
    int shownWidth_ = 0, shownHeight_ = 0; // the mode the options' controls show
    bool shownFull_ = false;
    double noticeUntil_ = -1; // unscaled time the refusal notice hides at
};

} // namespace bl
