/*
 * Collects the style and name of a new game and turns them into the preferences the game scene
 * starts from. Picking a style changes only gameStyle and the ticks; nothing is stored until
 * StartGame. That method works in a fixed order: read what must survive, wipe everything, write
 * the start values, then ask for the scene.
 */
#include "frontend/MenuGameSettings.h"

#include <vector>

#include "core/GameStyle.h"
#include "core/LanguageManager.h"
#include "core/PrefFlags.h"
#include "core/Ledger.h"
#include "core/PrefKeys.h"
#include "frontend/LoadingSystem.h"
#include "frontend/MenuManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/TextInput.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {
namespace {
constexpr float kSoundVolume = 0.4f;
}

BL_DEFINE_TYPE(MenuGameSettings)

void MenuGameSettings::describe(TypeBuilder<MenuGameSettings>& t) {
    t.field("tick1", &MenuGameSettings::tick1);
    t.field("tick2", &MenuGameSettings::tick2);
    t.field("gameStyle", &MenuGameSettings::gameStyle);
    t.field("mySource", &MenuGameSettings::mySource);
    t.field("clicksfx", &MenuGameSettings::clicksfx);
    t.field("notification", &MenuGameSettings::notification);
    t.field("menuManager", &MenuGameSettings::menuManager);
    t.field("loadingSystem", &MenuGameSettings::loadingSystem);
    t.field("LoadSceneInt", &MenuGameSettings::LoadSceneInt);
    t.field("startGameButton", &MenuGameSettings::startGameButton);
    t.field("cafeNameInputField", &MenuGameSettings::cafeNameInputField);
    t.field("languageManager", &MenuGameSettings::languageManager);
    t.operation("Startup", &MenuGameSettings::Startup);
    t.operation("Sstartup", &MenuGameSettings::Sstartup);
    t.operation("StartGame", &MenuGameSettings::StartGame);
}

// Both style buttons end here, each passing its own tick first, so one mark goes on as the other
// goes off.
void MenuGameSettings::pickStyle(std::string_view style, GameObject* shown, GameObject* hidden) {
    if (shown) shown->setActive(true);
    if (hidden) hidden->setActive(false);
    gameStyle = std::string(style);
    if (mySource) mySource->playOneShot(notification, kSoundVolume);
}

void MenuGameSettings::Startup() { pickStyle(GameStyle::startup, tick1, tick2); }

void MenuGameSettings::Sstartup() { pickStyle(GameStyle::sstartup, tick2, tick1); }

void MenuGameSettings::start() {
    // Anything but "sstartup", an empty or unknown style included, falls back to "startup", so
    // exactly one tick shows and the style is valid from the start.
    const bool easy = gameStyle != GameStyle::sstartup;
    if (easy) gameStyle = std::string(GameStyle::startup);
    if (tick1) tick1->setActive(easy);
    if (tick2) tick2->setActive(!easy);
}

bool MenuGameSettings::readyToStart() const {
    // A panel without a name field counts as named. The test is for empty text alone, so a single
    // space is enough.
    const bool named = !cafeNameInputField || !cafeNameInputField->text().empty();
    return named && (gameStyle == GameStyle::startup || gameStyle == GameStyle::sstartup);
}

void MenuGameSettings::StartGame() {
    // A new game always has a name and a style, so it never starts without its money.
    if (!readyToStart()) return;
    PrefStore& prefs = engine().prefs();
    if (mySource) mySource->playOneShot(clicksfx, kSoundVolume);
    // The look sensitivity and the window mode are the player's settings, not the old game's.
    const bool keepSensitivity = prefs.hasKey(PrefKeys::sensitivity);
    const float sensitivity = keepSensitivity ? prefs.getFloat(PrefKeys::sensitivity) : 1.0f;
    // Remembers whether each key existed as well as its value, so a setting that was absent stays
    // absent after the wipe and is not written back as a made-up number.
    struct KeptInt {
        std::string_view key;
        bool had;
        int value;
    };
    std::vector<KeptInt> window;
    for (std::string_view key : {PrefKeys::screenwidth, PrefKeys::screenheight, PrefKeys::fullscreen})
        window.push_back({key, prefs.hasKey(key), prefs.getInt(key)});
    // Everything to be kept must have been read above this line, and everything the new game needs
    // must be written below it.
    prefs.deleteAll();
    engine().service<Ledger>().clear(); // a new game's money starts its ledger afresh
    if (keepSensitivity) prefs.setFloat(PrefKeys::sensitivity, sensitivity);
    for (const KeptInt& k : window)
        if (k.had) prefs.setInt(k.key, k.value);
    // The style and its money are written together, so a stored style has its matching start sum.
    if (gameStyle == GameStyle::startup) {
        prefs.setFloat(PrefKeys::money, GameStyle::startupMoney);
        prefs.setString(PrefKeys::gamestyle, GameStyle::startup);
    }
    if (gameStyle == GameStyle::sstartup) {
        prefs.setFloat(PrefKeys::money, GameStyle::sstartupMoney);
        prefs.setString(PrefKeys::gamestyle, GameStyle::sstartup);
    }
    // The wipe removed the stored volume too; the menu manager still holds the one in force.
    if (menuManager) prefs.setFloat(PrefKeys::volume, menuManager->game_volume);
    if (cafeNameInputField) prefs.setString(PrefKeys::cafename, cafeNameInputField->text());
    prefs.setInt(PrefKeys::gamestart, PrefFlags::gameStartedNew);
    if (languageManager) prefs.setString(PrefKeys::language, languageManager->languageName);
    // The load is asked for last, when all the start values are in the store for the new scene to
    // read.
    if (loadingSystem) loadingSystem->LoadScene(LoadSceneInt);
}

void MenuGameSettings::update() {
    // The button follows the typed name frame by frame; StartGame repeats the test because it can
    // also be called as an operation.
    if (startGameButton) startGameButton->clickable = readyToStart();
}

} // namespace bl
