#pragma once
#include <string>

#include "platform/scene/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace bl {

class AudioSource;
class Button;
class GameObject;
class LanguageManager;
class LoadingSystem;
class MenuManager;
class TextInput;

// The new-game panel: the choice of game style, the cafe's name and the start button, which wipes
// the previous game and writes the new one's start values.
class MenuGameSettings : public Component {
    BL_COMPONENT(MenuGameSettings)
public:
    Ref<GameObject> tick1; // mark of "startup"
    Ref<GameObject> tick2; // mark of "sstartup"
    std::string gameStyle = "startup"; // the easier style until the player picks one
    Ref<AudioSource> mySource;
    AudioClip clicksfx;
    AudioClip notification;
    Ref<MenuManager> menuManager;
    Ref<LoadingSystem> loadingSystem;
    int LoadSceneInt = 1;
    Ref<Button> startGameButton;
    Ref<TextInput> cafeNameInputField;
    Ref<LanguageManager> languageManager;

    void Startup();
    void Sstartup();
    // The new-game reset, then the game scene behind the loading screen.
    void StartGame();

    // Shows the tick of the style in force.
    void start() override;
    // The start button takes clicks only while a cafe name is typed and a style is chosen.
    void update() override;
    bool readyToStart() const;

private:
    void pickStyle(std::string_view style, GameObject* shown, GameObject* hidden);
};

} // namespace bl
