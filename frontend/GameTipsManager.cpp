/*
 * Runs the game scene's overlays around two engine-wide states, the time scale and the stored
 * preferences. Start restores the volume and sensitivity and decides whether the player is
 * greeted; after that, update polls the two buttons and refreshes the hints each frame. The
 * panels' own active flags are the state: nothing else records that the game is paused or the
 * head-up display folded. The public operations do the same work whether a key or a panel's button
 * calls them.
 */
#include "frontend/GameTipsManager.h"

#include "core/PrefFlags.h"
#include "core/PrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/Slider.h"

namespace bl {
namespace {
constexpr float kClickVolume = 0.25f;
// Unscaled seconds between two folds by the button.
constexpr double kHudDelay = 0.28;
constexpr std::string_view kPauseButton = "esc";
constexpr std::string_view kHudButton = "tab";
} // namespace

BL_DEFINE_TYPE(GameTipsManager)

void GameTipsManager::describe(TypeBuilder<GameTipsManager>& t) {
    t.field("welcomeToGameTips", &GameTipsManager::welcomeToGameTips);
    t.field("playerRay", &GameTipsManager::playerRay);
    t.field("pausePanel", &GameTipsManager::pausePanel);
    t.field("areyouSureMenuPanel", &GameTipsManager::areyouSureMenuPanel);
    t.field("myVolumeSlider", &GameTipsManager::myVolumeSlider);
    t.field("mySensivitySlider", &GameTipsManager::mySensivitySlider);
    t.field("hudPanel", &GameTipsManager::hudPanel);
    t.field("mySource", &GameTipsManager::mySource);
    t.field("click3", &GameTipsManager::click3);
    t.field("menuScene", &GameTipsManager::menuScene);
    t.field("broomTips", &GameTipsManager::broomTips);
    t.field("sellGunTips", &GameTipsManager::sellGunTips);
    t.field("batTips", &GameTipsManager::batTips);
    t.field("boxTips", &GameTipsManager::boxTips);
    t.field("tempatureTips", &GameTipsManager::tempatureTips);
    t.field("throwBoxObj", &GameTipsManager::throwBoxObj);
    t.operation("OpenPause", &GameTipsManager::OpenPause);
    t.operation("ClosePauseButton", &GameTipsManager::ClosePauseButton);
    t.operation("MainMenuButton", &GameTipsManager::MainMenuButton);
    t.operation("YesMenuButton", &GameTipsManager::YesMenuButton);
    t.operation("NoMenuButton", &GameTipsManager::NoMenuButton);
    t.operation("SetVolume", &GameTipsManager::SetVolume);
    t.operation("SetSensitivity", &GameTipsManager::SetSensitivity);
    t.operation("ToggleHud", &GameTipsManager::ToggleHud);
    t.operation("WelComeToGameTipsClose", &GameTipsManager::WelComeToGameTipsClose);
}

void GameTipsManager::awake() {
    Instance = this;
}

GameTipsManager::~GameTipsManager() {
    // A manager that has taken over Instance in the meantime keeps it; only the one still
    // registered clears the pointer.
    if (Instance == this) Instance = nullptr;
}

void GameTipsManager::start() {
    // The time scale belongs to the engine, so a value left by an earlier scene would otherwise
    // carry over.
    engine().time().timeScale = 1;
    PrefStore& prefs = engine().prefs();
    // A continued game goes straight to play; a new one is greeted first. The pointer follows the
    // freeze on its own: free while the player is frozen.
    const bool greet = !PrefFlags::gameIsContinued(prefs);
    if (welcomeToGameTips) welcomeToGameTips->setActive(greet);
    // Without a welcome panel nobody could press its close button, so the player is then left free
    // even in a new game.
    if (playerRay) playerRay->setPlayerFrozen(greet && welcomeToGameTips);
    // With no stored volume, both the mixer and the slider keep the values they have. The slider
    // is set without notifying, so restoring a value does not count as a change by the player.
    if (prefs.hasKey(PrefKeys::volume)) {
        const float volume = prefs.getFloat(PrefKeys::volume);
        engine().audio().mixer().setFloat("volume", volume);
        if (myVolumeSlider) myVolumeSlider->setValueWithoutNotify(volume);
    }
    if (prefs.hasKey(PrefKeys::sensitivity) && mySensivitySlider)
        mySensivitySlider->setValueWithoutNotify(prefs.getFloat(PrefKeys::sensitivity));
}

void GameTipsManager::update() {
    const Input& input = engine().input();
    if (input.buttonDown(kPauseButton)) {
        if (paused()) ClosePauseButton();
        else OpenPause();
    }
    // Unscaled time runs on while the game is paused, so the delay also ends at time scale 0. A
    // fold at 10.00 s lets the button work again from 10.28 s.
    const double now = engine().time().unscaledTime;
    if (input.buttonDown(kHudButton) && now >= hudReadyAt_) {
        ToggleHud();
        hudReadyAt_ = now + kHudDelay;
    }
    showHints();
}

void GameTipsManager::showHints() {
    // At the computer the held identifier is replaced by an empty one, which matches none of the
    // four tool names, so their hints go out together. The same happens without a playerRay.
    const bool atComputer = playerRay && playerRay->atComputer();
    const std::string_view held = playerRay && !atComputer ? playerRay->heldID() : std::string_view{};
    auto show = [](GameObject* hint, bool on) {
        // This runs each frame, so a hint is touched only when its state really changes.
        if (hint && hint->activeSelf() != on) hint->setActive(on);
    };
    show(batTips, held == "baseballbat");
    show(broomTips, held == "broom");
    show(sellGunTips, held == "sellgun");
    show(tempatureTips, held == "temp");
    // The box hint follows the box model and not the held identifier, so it has to test for the
    // computer itself.
    show(boxTips, !atComputer && throwBoxObj && throwBoxObj->activeSelf());
}

void GameTipsManager::WelComeToGameTipsClose() {
    if (welcomeToGameTips) welcomeToGameTips->setActive(false);
    if (playerRay) playerRay->setPlayerFrozen(false);
}

void GameTipsManager::click() {
    if (mySource) mySource->playOneShot(click3, kClickVolume);
}

// The pause state is read from the panel itself, so the two cannot disagree; without a panel this
// is false.
bool GameTipsManager::paused() const { return pausePanel && pausePanel->activeSelf(); }

void GameTipsManager::OpenPause() {
    if (pausePanel) pausePanel->setActive(true);
    engine().time().timeScale = 0;
    click();
}

void GameTipsManager::ClosePauseButton() {
    click();
    // The confirmation is closed along with the pause panel, so the next pause does not open with
    // an old question on show.
    if (areyouSureMenuPanel) areyouSureMenuPanel->setActive(false);
    if (pausePanel) pausePanel->setActive(false);
    // The pointer follows on its own: locked again only while the player walks.
    engine().time().timeScale = 1;
}

void GameTipsManager::MainMenuButton() {
    if (areyouSureMenuPanel) areyouSureMenuPanel->setActive(true);
    click();
}

void GameTipsManager::YesMenuButton() {
    // Time is set running before the load, since the pause had stopped it for the whole engine.
    engine().time().timeScale = 1;
    click();
    // Leaving does not save.
    engine().scenes().loadScene(menuScene);
}

void GameTipsManager::NoMenuButton() {
    if (areyouSureMenuPanel) areyouSureMenuPanel->setActive(false);
    click();
}

void GameTipsManager::SetVolume(float volume) {
    // The mixer makes the change heard at once; the stored copy is what start reads at the next
    // visit.
    engine().audio().mixer().setFloat("volume", volume);
    engine().prefs().setFloat(PrefKeys::volume, volume);
}

void GameTipsManager::SetSensitivity(float sensitivity) {
    // Nothing is applied here: the stored number is the whole effect.
    engine().prefs().setFloat(PrefKeys::sensitivity, sensitivity);
}

void GameTipsManager::ToggleHud() {
    if (hudPanel) hudPanel->setActive(!hudPanel->activeSelf());
}

} // namespace bl
