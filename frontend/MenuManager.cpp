/*
 * Runs the main menu: its panels, the volume and window options, and the way into a stored game.
 * Opening a panel closes the others first and waits briefly while the camera and the button column
 * animate; a request number lets a later choice cancel an earlier wait. Window changes are only
 * asked for here, so update compares the screen with what the options show and corrects them, and
 * a refused mode is replaced in the store by the one in force. The volume is kept in game_volume
 * as well, from where a new or continued game stores it again.
 */
#include "frontend/MenuManager.h"

#include <string>

#include "core/LanguageManager.h"
#include "core/PrefFlags.h"
#include "core/PrefKeys.h"
#include "frontend/LoadingSystem.h"
#include "platform/animation/Animator.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/ui/Dropdown.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {
namespace {
constexpr float kClickVolume = 0.4f;
constexpr double kPanelDelay = 0.2;
// The wait before a continued game loads, giving the column's leaving animation time to be seen.
constexpr double kContinueDelay = 0.45;
} // namespace

BL_DEFINE_TYPE(MenuManager)

void MenuManager::describe(TypeBuilder<MenuManager>& t) {
    t.field("camAnim", &MenuManager::camAnim);
    t.field("buttonsAnim", &MenuManager::buttonsAnim);
    t.field("gameSettingsPanel", &MenuManager::gameSettingsPanel);
    t.field("optionsPanel", &MenuManager::optionsPanel);
    t.field("mySource", &MenuManager::mySource);
    t.field("buttonClick", &MenuManager::buttonClick);
    t.field("resolutionDropdown", &MenuManager::resolutionDropdown);
    t.field("qualityDropdown", &MenuManager::qualityDropdown);
    t.field("myVolumeSlider", &MenuManager::myVolumeSlider);
    t.field("fullScreenToggle", &MenuManager::fullScreenToggle);
    t.field("modeRefusedNotice", &MenuManager::modeRefusedNotice);
    t.field("noticeSeconds", &MenuManager::noticeSeconds);
    t.field("continueButton", &MenuManager::continueButton);
    t.field("loadingSystem", &MenuManager::loadingSystem);
    t.field("languageManager", &MenuManager::languageManager);
    t.field("LoadSceneInt", &MenuManager::LoadSceneInt);
    t.field("game_volume", &MenuManager::game_volume);
    t.operation("StartGameButton", &MenuManager::StartGameButton);
    t.operation("ContinueButton", &MenuManager::ContinueButton);
    t.operation("GameStarted", &MenuManager::GameStarted);
    t.operation("OptionsGameButton", &MenuManager::OptionsGameButton);
    t.operation("LanguageGameButton", &MenuManager::LanguageGameButton);
    t.operation("BackButton", &MenuManager::BackButton);
    t.operation("BackOptionsButton", &MenuManager::BackOptionsButton);
    t.operation("ExitGameButton", &MenuManager::ExitGameButton);
    t.operation("SetVolume", &MenuManager::SetVolume);
    t.operation("SetFullScreen", &MenuManager::SetFullScreen);
    t.operation("SetResolution", &MenuManager::SetResolution);
    t.operation("SetQuality", &MenuManager::SetQuality);
}

void MenuManager::start() {
    Screen& screen = engine().screen();
    PrefStore& prefs = engine().prefs();
    // Takes the present count as the baseline, so refusals from before this visit raise no notice.
    refusalsSeen_ = screen.refusals();
    // The stored mode is asked for again at each visit; the window applies it after this frame.
    const int storedWidth = prefs.getInt(PrefKeys::screenwidth), storedHeight = prefs.getInt(PrefKeys::screenheight);
    const bool storedFull = prefs.hasKey(PrefKeys::fullscreen) ? PrefFlags::isYes(prefs.getInt(PrefKeys::fullscreen))
                                                               : screen.fullScreen();
    // Unless both sides are positive there is no usable stored size, and only the full-screen flag
    // is applied.
    if (storedWidth > 0 && storedHeight > 0) screen.setResolution(storedWidth, storedHeight, storedFull);
    else screen.setFullScreen(storedFull);

    // The dropdown's entries are built in the order of this list, because SetResolution uses the
    // chosen index to look up the size here.
    resolutions_ = screen.resolutions();
    if (resolutionDropdown) {
        resolutionDropdown->clearOptions();
        std::vector<std::string> names;
        for (const Screen::Resolution& r : resolutions_)
            names.push_back(std::to_string(r.width) + " X " + std::to_string(r.height));
        resolutionDropdown->addOptions(names);
    }
    // Must follow the filling of the list and the dropdown, since it searches the one and selects
    // in the other. The mode asked for above may not be in force yet; update shows it once it is.
    showMode();

    if (prefs.hasKey(PrefKeys::volume)) {
        const float volume = prefs.getFloat(PrefKeys::volume);
        engine().audio().mixer().setFloat("volume", volume);
        if (myVolumeSlider) myVolumeSlider->setValueWithoutNotify(volume);
        // What a new game or continue writes back is the volume in force, also when the player
        // never touches the slider in this visit.
        game_volume = volume;
    }

    // Continue takes clicks only when a game was started before.
    if (continueButton) continueButton->clickable = PrefFlags::gameWasStarted(prefs);
}

void MenuManager::update() {
    Screen& screen = engine().screen();
    const double now = engine().time().unscaledTime;
    // A changed count means the window turned a mode down. The store still holds the refused mode,
    // so it is overwritten with the one in force; otherwise the next visit would ask for the
    // refused one again.
    if (screen.refusals() != refusalsSeen_) {
        refusalsSeen_ = screen.refusals();
        storeMode();
        showMode();
        if (modeRefusedNotice) modeRefusedNotice->setActive(true);
        // Another refusal while the notice shows moves its end later. With noticeSeconds at 3,
        // refusals at 20 s and 22 s keep it up until 25 s.
        noticeUntil_ = now + noticeSeconds;
    }
    // The window may change under the game (resized by hand, full screen by the system): the
    // options show the mode in force.
    if (screen.width() != shownWidth_ || screen.height() != shownHeight_ || screen.fullScreen() != shownFull_)
        showMode();
    // A negative time means no notice is pending, so the panel is hidden once and then left alone.
    if (noticeUntil_ >= 0 && now >= noticeUntil_) {
        noticeUntil_ = -1;
        if (modeRefusedNotice) modeRefusedNotice->setActive(false);
    }
}

// Records the mode it shows, which is what update compares against to notice the next change.
void MenuManager::showMode() {
    const Screen& screen = engine().screen();
    shownWidth_ = screen.width();
    shownHeight_ = screen.height();
    shownFull_ = screen.fullScreen();
    if (resolutionDropdown) {
        // A window size missing from the list, as after resizing by hand, selects the first entry.
        int current = 0;
        for (std::size_t i = 0; i < resolutions_.size(); ++i)
            if (resolutions_[i].width == screen.width() && resolutions_[i].height == screen.height())
                current = static_cast<int>(i); // the last matching entry wins
        // Set without notifying: showing the mode in force must not turn into a request for a new
        // one.
        resolutionDropdown->setValueWithoutNotify(current);
        resolutionDropdown->refreshShownValue();
    }
    if (fullScreenToggle) fullScreenToggle->setIsOnWithoutNotify(screen.fullScreen());
}

void MenuManager::storeMode() {
    const Screen& screen = engine().screen();
    PrefStore& prefs = engine().prefs();
    prefs.setInt(PrefKeys::screenwidth, screen.width());
    prefs.setInt(PrefKeys::screenheight, screen.height());
    prefs.setInt(PrefKeys::fullscreen, screen.fullScreen() ? PrefFlags::yes : 0);
}

void MenuManager::click() {
    if (mySource) mySource->playOneShot(buttonClick, kClickVolume);
}

// Sends the camera and the buttons away for a panel; backToColumn is its counterpart, and the two
// should be changed together.
void MenuManager::leaveColumn() {
    if (camAnim) camAnim->setTrigger("start");
    if (buttonsAnim) {
        buttonsAnim->setBool("show", false);
        buttonsAnim->setTrigger("react");
    }
}

void MenuManager::backToColumn() {
    if (camAnim) camAnim->setTrigger("back");
    if (buttonsAnim) {
        buttonsAnim->setBool("show", true);
        buttonsAnim->setTrigger("react");
    }
}

void MenuManager::closePanels() {
    // Raising the number makes any openAfter still waiting give up, so a panel chosen earlier
    // cannot appear over a later one.
    ++panelRequest_;
    if (gameSettingsPanel) gameSettingsPanel->setActive(false);
    if (optionsPanel) optionsPanel->setActive(false);
    if (languageManager && languageManager->languagePanel) languageManager->languagePanel->setActive(false);
}

// The panel is passed by value so that the routine has its own reference after the wait. Callers
// run closePanels first, which gives each opening a fresh number.
Routine MenuManager::openAfter(Ref<GameObject> panel, double delay) {
    // Read before the wait and compared after it. If the new-game button makes the number 1 and
    // the options button makes it 2 within 0.2 s, the first routine wakes with 1 and leaves its
    // panel closed.
    const int request = panelRequest_;
    co_await waitSeconds(delay);
    if (panel && request == panelRequest_) panel->setActive(true);
}

void MenuManager::StartGameButton() {
    closePanels();
    leaveColumn();
    startRoutine(openAfter(gameSettingsPanel, kPanelDelay));
    click();
}

void MenuManager::ContinueButton() {
    leaveColumn();
    click();
    // The method is called by the name it has in describe, so a rename has to change both strings.
    invoke("GameStarted", kContinueDelay);
}

void MenuManager::GameStarted() {
    // Unlike a new game, this wipes nothing: it updates the volume and marks the game as
    // continued, which the game scene reads to skip the welcome. Both are written before the load
    // is asked for.
    PrefStore& prefs = engine().prefs();
    prefs.setFloat(PrefKeys::volume, game_volume);
    prefs.setInt(PrefKeys::gamestart, PrefFlags::gameContinued);
    if (loadingSystem) loadingSystem->LoadScene(LoadSceneInt);
}

void MenuManager::OptionsGameButton() {
    click();
    closePanels();
    leaveColumn();
    startRoutine(openAfter(optionsPanel, kPanelDelay));
}

void MenuManager::LanguageGameButton() {
    closePanels();
    // The language manager opens its own panel, so no routine is started here; closePanels has
    // already cancelled a pending one.
    if (languageManager) languageManager->LanguagePanel();
}

void MenuManager::BackButton() {
    backToColumn();
    if (gameSettingsPanel) gameSettingsPanel->setActive(false);
    click();
}

void MenuManager::BackOptionsButton() {
    backToColumn();
    if (optionsPanel) optionsPanel->setActive(false);
    click();
}

void MenuManager::ExitGameButton() {
    click();
    engine().quit();
}

// Keeps three places in step: the mixer for the sound now, game_volume for the game about to start
// and the store for the next visit.
void MenuManager::SetVolume(float volume) {
    engine().audio().mixer().setFloat("volume", volume);
    game_volume = volume;
    engine().prefs().setFloat(PrefKeys::volume, volume);
}

void MenuManager::SetFullScreen(bool isFullscreen) {
    engine().screen().setFullScreen(isFullscreen);
    // Only the flag: in full screen the window takes the display's size, which is not the
    // resolution the player chose for a window.
    engine().prefs().setInt(PrefKeys::fullscreen, isFullscreen ? PrefFlags::yes : 0);
}

void MenuManager::SetResolution(int resolutionIndex) {
    // The sign is tested before the cast, since a negative index would become a huge unsigned one.
    // An empty list turns every index away.
    if (resolutionIndex < 0 || static_cast<std::size_t>(resolutionIndex) >= resolutions_.size()) return;
    const Screen::Resolution r = resolutions_[static_cast<std::size_t>(resolutionIndex)];
    // Changes the size alone; the window stays in or out of full screen as it is.
    engine().screen().setResolution(r.width, r.height, engine().screen().fullScreen());
    engine().prefs().setInt(PrefKeys::screenwidth, r.width);
    engine().prefs().setInt(PrefKeys::screenheight, r.height);
}

void MenuManager::SetQuality(int /*qualityIndex*/) {}

} // namespace bl
