#pragma once
#include <string>
#include <string_view>

#include "platform/scene/Ref.h"
#include "platform/audio/AudioClip.h"
#include "platform/scene/Component.h"

namespace bl {

class AudioSource;
class Button;
class GameObject;

// The main menu's language panel: nine buttons, one per language. The chosen code is written to the
// store at once and kept in `languageName`, which the new-game reset copies into the new game.
class LanguageManager : public Component {
    BL_COMPONENT(LanguageManager)
public:
    Ref<Button> englishBtn;
    Ref<Button> chineseBtn;
    Ref<Button> russianBtn;
    Ref<Button> germanBtn;
    Ref<Button> spanishBtn;
    Ref<Button> portugueseBtn;
    Ref<Button> polishBtn;
    Ref<Button> frenchBtn;
    Ref<Button> turkishBtn;
    Ref<GameObject> languagePanel;
    std::string languageName;
    Ref<AudioSource> mySource;
    AudioClip buttonClick;

    // Reads the stored language; on a first run writes "english".
    void awake() override;

    void EnglishButton();
    void Spanish();
    void Portuguese();
    void Russian();
    void German();
    void Chinese();
    void Polish();
    void French();
    void Turkish();
    void LanguagePanel();
    void Close();

private:
    // Makes every button clickable again, stores `code` and marks `chosen` as the current one by
    // making it the only one not clickable.
    void choose(std::string_view code, Button* chosen);
    void click();
};

} // namespace bl
