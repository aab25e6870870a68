/*
 * Turns clicks on the language buttons into a stored language code. On waking, the component takes
 * its languageName from the store, or settles both on English when the key is missing. Afterwards
 * each button handler passes its own code and button to choose, which updates the store, the field
 * and the buttons together. The panel handlers only show or hide the panel and leave the chosen
 * language alone.
 */
#include "core/LanguageManager.h"

#include "core/Language.h"
#include "core/PrefKeys.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {
namespace {
constexpr float kClickVolume = 0.4f;
}

BL_DEFINE_TYPE(LanguageManager)

void LanguageManager::describe(TypeBuilder<LanguageManager>& t) {
    // The quoted names are registered apart from the C++ identifiers, so renaming a member leaves
    // its registered name as it was unless the string is changed too.
    t.field("englishBtn", &LanguageManager::englishBtn);
    t.field("chineseBtn", &LanguageManager::chineseBtn);
    t.field("russianBtn", &LanguageManager::russianBtn);
    t.field("germanBtn", &LanguageManager::germanBtn);
    t.field("spanishBtn", &LanguageManager::spanishBtn);
    t.field("portugueseBtn", &LanguageManager::portugueseBtn);
    t.field("polishBtn", &LanguageManager::polishBtn);
    t.field("frenchBtn", &LanguageManager::frenchBtn);
    t.field("turkishBtn", &LanguageManager::turkishBtn);
    t.field("languagePanel", &LanguageManager::languagePanel);
    t.field("languageName", &LanguageManager::languageName);
    t.field("mySource", &LanguageManager::mySource);
    t.field("buttonClick", &LanguageManager::buttonClick);
    t.operation("EnglishButton", &LanguageManager::EnglishButton);
    t.operation("Spanish", &LanguageManager::Spanish);
    t.operation("Portuguese", &LanguageManager::Portuguese);
    t.operation("Russian", &LanguageManager::Russian);
    t.operation("German", &LanguageManager::German);
    t.operation("Chinese", &LanguageManager::Chinese);
    t.operation("Polish", &LanguageManager::Polish);
    t.operation("French", &LanguageManager::French);
    t.operation("Turkish", &LanguageManager::Turkish);
    t.operation("LanguagePanel", &LanguageManager::LanguagePanel);
    t.operation("Close", &LanguageManager::Close);
}

void LanguageManager::awake() {
    PrefStore& prefs = engine().prefs();
    // The test is for the key, not for a usable code: a stored value outside the nine is still
    // copied into languageName, and English is written only when nothing is stored.
    if (prefs.hasKey(PrefKeys::language)) {
        languageName = prefs.getString(PrefKeys::language);
    } else {
        prefs.setString(PrefKeys::language, Language::english);
        languageName = std::string(Language::english);
    }
}

void LanguageManager::click() {
    // Without an audio source the click is silent, and the handler that called this still goes on
    // with its work.
    if (mySource) mySource->playOneShot(buttonClick, kClickVolume);
}

void LanguageManager::choose(std::string_view code, Button* chosen) {
    click();
    // Every button is released first because the previously chosen one is not remembered anywhere.
    // Going from German to French, the loop makes both clickable, and the last step then blocks
    // only French. Buttons that are not set are skipped.
    for (Button* b : {englishBtn, chineseBtn, russianBtn, germanBtn, spanishBtn, portugueseBtn, polishBtn,
                      frenchBtn, turkishBtn})
        if (b) b->clickable = true;
    engine().prefs().setString(PrefKeys::language, code);
    languageName = std::string(code);
    // Has to come after the loop: the chosen button is in that list too, so blocking it earlier
    // would be undone.
    if (chosen) chosen->clickable = false;
}

void LanguageManager::EnglishButton() { choose(Language::english, englishBtn); }
void LanguageManager::Spanish() { choose(Language::spanish, spanishBtn); }
void LanguageManager::Portuguese() { choose(Language::portuguese, portugueseBtn); }
void LanguageManager::Russian() { choose(Language::russian, russianBtn); }
void LanguageManager::German() { choose(Language::german, germanBtn); }
void LanguageManager::Chinese() { choose(Language::chinese, chineseBtn); }
void LanguageManager::Polish() { choose(Language::polish, polishBtn); }
void LanguageManager::French() { choose(Language::french, frenchBtn); }
void LanguageManager::Turkish() { choose(Language::turkish, turkishBtn); }

void LanguageManager::LanguagePanel() {
    click();
    if (languagePanel) languagePanel->setActive(true);
}

void LanguageManager::Close() {
    if (languagePanel) languagePanel->setActive(false);
    click();
}

} // namespace bl
