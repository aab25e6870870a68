// The menu's new-game reset and continue, the new-game panel and the menu at creation.
#include <gtest/gtest.h>

#include <string>

#include "app/GameRegistry.h"
#include "core/LanguageManager.h"
#include "core/PrefKeys.h"
#include "frontend/LoadingSystem.h"
#include "frontend/MenuGameSettings.h"
#include "frontend/MenuManager.h"
#include "tests/support/TestAssets.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/ui/EventBinding.h"
#include "platform/store/PrefStore.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"

namespace bl {
namespace {

// Tests the menu's logic on hand-built objects: starting a new game wipes the store and writes the
// menu's choices, while continuing changes only the start flag. The fixture connects menu,
// language, new-game panel and loading screen, which share one audio source. Tests put preferences
// in the store before build(), because the menu reads them at creation, and then call handlers or
// click buttons. Results are read from the store, the mixer, the recorded sounds and the state of
// the scene load.
constexpr double kFrame = 1.0 / 60;

using test::withAssets;

// The menu's pieces, wired by hand: the menu, the language panel, the new-game panel and the loading
// screen. The scene asked for is the game's own.
class MenuTest : public ::testing::Test {
protected:
    // The assets are needed because continuing really loads the game scene from its file.
    Engine engine{withAssets()};
    // Valid only until the game scene replaces it; after that a test may use just the engine and
    // its store.
    Scene& scene = engine.emptyScene();
    MenuManager* menu = nullptr;
    LanguageManager* languages = nullptr;
    MenuGameSettings* panel = nullptr;
    LoadingSystem* loading = nullptr;
    GameObject* tick1 = nullptr;
    GameObject* tick2 = nullptr;
    TextInput* cafeName = nullptr;
    Button* start = nullptr;
    Button* continueButton = nullptr;
    Slider* volume = nullptr;

    // Call once per test, after the preferences are stored: the final step lets the menu take up
    // the volume and the start flag.
    void build() {
        // Without the registration the game scene's file could not be turned into components when
        // it is loaded.
        registerGameComponents(engine.registry());
        auto& root = scene.createObject("Menu");
        auto& source = root.addComponent<AudioSource>();
        menu = &root.addComponent<MenuManager>();
        languages = &root.addComponent<LanguageManager>();
        menu->mySource = &source;
        menu->buttonClick = AudioClip{"buttonClick", 0};
        languages->mySource = &source;
        languages->buttonClick = AudioClip{"buttonClick", 0};

        auto& screen = scene.createObject("LoadingScreen", &root);
        // Hidden at first, so that a visible loading screen proves that a load was asked for.
        screen.setActive(false);
        loading = &scene.createObject("Loading", &root).addComponent<LoadingSystem>();
        loading->loadingScreen = &screen;
        menu->loadingSystem = loading;
        menu->LoadSceneInt = 1;
        continueButton = &scene.createObject("Continue", &root).addComponent<Button>();
        menu->continueButton = continueButton;
        volume = &scene.createObject("Volume", &root).addComponent<Slider>();
        menu->myVolumeSlider = volume;

        auto& settings = scene.createObject("NewGamePanel", &root);
        panel = &settings.addComponent<MenuGameSettings>();
        panel->mySource = &source;
        panel->clicksfx = AudioClip{"buttonClick", 0};
        panel->notification = AudioClip{"notification", 0};
        panel->menuManager = menu;
        panel->loadingSystem = loading;
        // The panel needs the language manager because the wipe removes the stored language too
        // and the choice has to be written again.
        panel->languageManager = languages;
        panel->LoadSceneInt = 1;
        tick1 = &scene.createObject("Tick1", &settings);
        tick2 = &scene.createObject("Tick2", &settings);
        tick2->setActive(false);
        panel->tick1 = tick1;
        panel->tick2 = tick2;
        cafeName = &scene.createObject("CafeName", &settings).addComponent<TextInput>();
        start = &scene.createObject("Start", &settings).addComponent<Button>();
        panel->cafeNameInputField = cafeName;
        panel->startGameButton = start;
        // The handler is bound by its name, so a click runs the panel's StartGame and renaming
        // that method would break the binding.
        start->onClick.push_back(EventBinding{panel, "StartGame", {}});
        // Everything hangs below the root, so activating it covers all the pieces; the hidden
        // screen and second tick stay inactive.
        scene.activate(root);
        engine.step(kFrame);
    }

    // What a previous game left behind.
    void previousGame() {
        PrefStore& p = engine.prefs();
        p.setFloat(PrefKeys::money, 1234.0f);
        p.setString(PrefKeys::gamestyle, "sstartup");
        p.setInt(PrefKeys::buychef, 50);
        p.setInt("ItemSlot1bool", 20);
        p.setString(PrefKeys::language, "german");
        p.setFloat(PrefKeys::volume, 0.3f);
        p.setInt(PrefKeys::gamestart, 20);
        p.setString(PrefKeys::cafename, "Old Place");
    }

    // Counts the recorded sounds of one clip at one volume. The recorded volume includes the
    // mixer's level, so callers multiply it in: 0.4 * 0.3 where 0.3 was stored.
    int events(std::string_view clip, float volumeLevel) {
        int n = 0;
        for (const auto& e : engine.audio().recorder()->events())
            if (e.clip == clip && std::abs(e.volume - volumeLevel) < 1e-6f) ++n;
        return n;
    }
};

// The money and style name that a new game must store for one way of picking, or not picking, a
// style.
struct StyleCase {
    const char* name;
    void (*pick)(MenuGameSettings&); // null: no style picked
    float money;
    const char* style; // the style written
    // Lets the test framework print a case by its name instead of its raw bytes.
    friend std::ostream& operator<<(std::ostream& out, const StyleCase& c) { return out << c.name; }
};

class NewGameReset : public MenuTest, public ::testing::WithParamInterface<StyleCase> {};

TEST_P(NewGameReset, WipesThePreviousGameAndWritesTheMenusChoice) {
    const StyleCase& c = GetParam();
    previousGame();
    build();
    // Plays the first of the two button clicks counted below; the Start button plays the second.
    languages->Turkish();
    // Set directly and not through SetVolume, so the mixer stays at 0.3 while 0.8 is what gets
    // stored. That is why both clicks are still heard at 0.4 * 0.3 = 0.12.
    menu->game_volume = 0.8f; // the menu's current volume
    if (c.pick) c.pick(*panel);
    cafeName->type("Byte Bar");
    // The panel enables Start on its next frame after a name is typed; without this step the click
    // would be refused.
    engine.step(kFrame);
    ASSERT_TRUE(start->click());

    const PrefStore& p = engine.prefs();
    // With no style picked the easier one is in force: a new game never starts without money.
    EXPECT_EQ(p.getFloat(PrefKeys::money), c.money);
    EXPECT_EQ(p.getString(PrefKeys::gamestyle), c.style);
    EXPECT_FALSE(p.hasKey(PrefKeys::buychef)) << "every flag of the old game is gone";
    EXPECT_FALSE(p.hasKey("ItemSlot1bool")) << "and every saved record";
    EXPECT_EQ(p.getString(PrefKeys::language), "turkish");
    EXPECT_FLOAT_EQ(p.getFloat(PrefKeys::volume), 0.8f);
    EXPECT_EQ(p.getString(PrefKeys::cafename), "Byte Bar");
    EXPECT_EQ(p.getInt(PrefKeys::gamestart), 50);
    // The language button's click and the panel's own, at 0.4 under the stored volume 0.3 in force.
    EXPECT_EQ(events("buttonClick", 0.4f * 0.3f), 2);
    // No step follows the click, so the load is still pending and the old scene's loading screen
    // can be read.
    EXPECT_TRUE(engine.scenes().loading()) << "the game scene was asked for";
    EXPECT_TRUE(loading->loadingScreen->activeSelf()) << "behind the loading screen";
}

INSTANTIATE_TEST_SUITE_P(Styles, NewGameReset,
                         ::testing::Values(StyleCase{"startup", [](MenuGameSettings& m) { m.Startup(); }, 60000.0f, "startup"},
                                           StyleCase{"sstartup", [](MenuGameSettings& m) { m.Sstartup(); }, 70000.0f, "sstartup"},
                                           StyleCase{"none", nullptr, 60000.0f, "startup"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MenuTest, StyleButtonsMoveTheTick) {
    build();
    panel->Sstartup();
    EXPECT_EQ(panel->gameStyle, "sstartup");
    EXPECT_FALSE(tick1->activeSelf());
    EXPECT_TRUE(tick2->activeSelf());
    panel->Startup();
    EXPECT_EQ(panel->gameStyle, "startup");
    EXPECT_TRUE(tick1->activeSelf());
    EXPECT_FALSE(tick2->activeSelf());
    // No volume was stored here, so the mixer is at full level and each of the two presses is
    // recorded at a plain 0.4.
    EXPECT_EQ(events("notification", 0.4f), 2);
}

TEST_F(MenuTest, StartTakesClicksOnlyWhileACafeNameIsTyped) {
    build();
    EXPECT_FALSE(start->clickable);
    cafeName->type("B");
    EXPECT_FALSE(start->clickable) << "the panel looks at the name once per frame";
    engine.step(kFrame);
    EXPECT_TRUE(start->clickable);
    // Clearing the field must close the button again, so the name is checked continually and not
    // just once.
    cafeName->setText("");
    engine.step(kFrame);
    EXPECT_FALSE(start->clickable);
}

TEST_F(MenuTest, ContinueMarksTheGameAndResetsNothingElse) {
    previousGame();
    // Replaces the 20 from previousGame(), so the 20 expected at the end can only come from the
    // continue button.
    engine.prefs().setInt(PrefKeys::gamestart, 50);
    build();
    // Differs from the stored 0.3, so the check at the end shows that continuing keeps the volume
    // set last.
    menu->SetVolume(0.6f);
    menu->ContinueButton();
    EXPECT_FALSE(loading->loadingScreen->activeSelf());
    for (int i = 0; i < 26; ++i) { // 0.43 s: not yet
        engine.step(kFrame);
        // The hand-made scene has number -1, so any other value means that the game was loaded too
        // early.
        ASSERT_EQ(engine.scenes().currentNumber(), -1) << "frame " << i;
    }
    // The delay of 0.45 s is 27 frames; 26 have passed, and up to three more leave room for
    // rounding and for the load itself.
    for (int i = 0; i < 3 && engine.scenes().currentNumber() != 1; ++i) engine.step(kFrame);
    EXPECT_EQ(engine.scenes().currentNumber(), 1) << "GameStarted runs 0.45 s after the click and loads the game";
    const PrefStore& p = engine.prefs();
    EXPECT_EQ(p.getInt(PrefKeys::gamestart), 20);
    EXPECT_FLOAT_EQ(p.getFloat(PrefKeys::volume), 0.6f);
    EXPECT_EQ(p.getFloat(PrefKeys::money), 1234.0f);
    EXPECT_EQ(p.getInt(PrefKeys::buychef), 50);
    EXPECT_EQ(p.getString(PrefKeys::language), "german");
    EXPECT_EQ(p.getString(PrefKeys::cafename), "Old Place");
}

TEST(Menu, ContinueIsOpenExactlyWhenAGameWasStarted) {
    // 5 and 6 sit on either side of the limit, and 0 stands for a store without the key, as on a
    // first run.
    for (int stored : {0, 5, 6, 20, 50}) {
        // A new engine for each value keeps the store of one round out of the next.
        Engine fresh{EngineConfig{}};
        if (stored) fresh.prefs().setInt(PrefKeys::gamestart, stored);
        Scene& s = fresh.emptyScene();
        auto& o = s.createObject("Menu");
        auto& m = o.addComponent<MenuManager>();
        auto& b = s.createObject("Continue").addComponent<Button>();
        m.continueButton = &b;
        s.activate(o);
        // The button is a root of its own here, so activating the menu does not reach it.
        s.activate(b.gameObject());
        fresh.step(kFrame);
        EXPECT_EQ(b.clickable, stored > 5) << "gamestart " << stored;
    }
}

TEST_F(MenuTest, TheStoredVolumeIsAppliedAtCreation) {
    // Must come before build(), since the menu reads the volume once as it is created; mixer,
    // slider and the menu's own copy then have to agree.
    engine.prefs().setFloat(PrefKeys::volume, 0.25f);
    build();
    EXPECT_FLOAT_EQ(engine.audio().mixer().value("volume"), 0.25f);
    EXPECT_FLOAT_EQ(volume->value(), 0.25f);
    EXPECT_FLOAT_EQ(menu->game_volume, 0.25f);
}

TEST_F(MenuTest, SetVolumeDrivesTheMixerAndTheStore) {
    build();
    // One call has to update mixer, store and the menu's copy together; a new game writes the copy
    // back to the store after the wipe, so a stale one would undo the player's setting.
    menu->SetVolume(0.4f);
    EXPECT_FLOAT_EQ(engine.audio().mixer().value("volume"), 0.4f);
    EXPECT_FLOAT_EQ(engine.prefs().getFloat(PrefKeys::volume), 0.4f);
    EXPECT_FLOAT_EQ(menu->game_volume, 0.4f);
}

} // namespace
} // namespace bl
