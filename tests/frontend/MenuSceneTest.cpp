// The game's two scene files played as a player would: the menu's language panel and new-game
// panel, then the game scene they lead to.
#include <gtest/gtest.h>

#include <string>

#include "app/GameRegistry.h"
#include "core/PrefKeys.h"
#include "desktop/Mail.h"
#include "desktop/MailManager.h"
#include "frontend/AudioManager.h"
#include "platform/audio/AudioBackend.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/UIPointer.h"
#include "player/ItemName.h"
#include "time/DoorSign.h"
#include "time/TimerManager.h"

namespace bl {
namespace {

// Loads the real scene files and plays them through clicks and typed text, reading results from
// labels, stored preferences and the static instances. Objects are looked up by path each time,
// because loading a scene replaces the one before. Most actions are followed by a frame or more,
// since panels, labels and scene changes react on later frames. The first test walks from a first
// run through a new game and back to the menu; the second continues a stored game.
constexpr double kFrame = 1.0 / 60;

class ScenesTest : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine;

    void SetUp() override {
        EngineConfig config;
        config.assetDir = BL_ASSET_DIR;
        // The game engine comes with the game's components registered, which the scene files need
        // to build their objects.
        engine = makeGameEngine(std::move(config));
    }

    // Asks the engine on each call; a reference kept across a scene load would point to a
    // destroyed scene.
    Scene& scene() { return *engine->scene(); }
    // An object by path from a root, active or not.
    GameObject& at(std::string_view root, std::string_view path) {
        // A missing root or path throws with its name, so a renamed object in a scene file fails
        // the test clearly instead of crashing on a null pointer. An empty path means the root
        // itself.
        GameObject* r = scene().find(root);
        if (!r) throw std::runtime_error("no root " + std::string(root));
        GameObject* o = path.empty() ? r : r->findChild(path);
        if (!o) throw std::runtime_error("no object " + std::string(path));
        return *o;
    }
    // Throws when the object exists but lacks the component, so callers can use the reference
    // without a check.
    template <class T> T& get(std::string_view root, std::string_view path) {
        T* c = at(root, path).getComponent<T>();
        if (!c) throw std::runtime_error("no component on " + std::string(path));
        return *c;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine->step(kFrame);
    }
};

TEST_F(ScenesTest, FirstRunChooseTurkishStartANewGame) {
    engine->scenes().loadNow(0);
    frames(1);
    // Nothing was stored before, so English is what the menu chooses and writes by itself.
    EXPECT_EQ(engine->prefs().getString(PrefKeys::language), "english");
    EXPECT_FALSE(get<Button>("Canvas", "Buttons/Continue").clickable) << "no game yet";
    EXPECT_EQ(get<Label>("Canvas", "Buttons/NewGame/Label").text, "New Game");

    ASSERT_TRUE(UIPointer::click(at("Canvas", "Buttons/Language")));
    ASSERT_TRUE(at("Canvas", "LanguagePanel").activeSelf());
    ASSERT_TRUE(UIPointer::click(at("Canvas", "LanguagePanel/Türkçe")));
    frames(1);
    EXPECT_EQ(engine->prefs().getString(PrefKeys::language), "turkish");
    EXPECT_EQ(get<Label>("Canvas", "Buttons/NewGame/Label").text, "Yeni Oyun");
    // The language in use is the only one that cannot be chosen: the other eight buttons take
    // clicks, the Turkish one does not.
    for (const char* native : {"English", "Español", "Português", "Русский", "Deutsch", "中文", "Polski", "Français"})
        EXPECT_TRUE(get<Button>("Canvas", std::string("LanguagePanel/") + native).clickable) << native;
    EXPECT_FALSE(get<Button>("Canvas", "LanguagePanel/Türkçe").clickable);
    ASSERT_TRUE(UIPointer::click(at("Canvas", "LanguagePanel/Close")));
    EXPECT_FALSE(at("Canvas", "LanguagePanel").activeSelf());

    ASSERT_TRUE(UIPointer::click(at("Canvas", "Buttons/NewGame")));
    // 15 frames are 0.25 s, just over the panel's 0.2 s delay.
    frames(15);
    ASSERT_TRUE(at("Canvas", "NewGamePanel").activeSelf()) << "the panel opens 0.2 s after the click";
    frames(1);
    EXPECT_TRUE(at("Canvas", "NewGamePanel/StyleStartup/Tick").activeSelf()) << "the easier style is preset";
    EXPECT_FALSE(at("Canvas", "NewGamePanel/StyleSstartup/Tick").activeSelf());
    ASSERT_TRUE(UIPointer::click(at("Canvas", "NewGamePanel/StyleStartup")));
    EXPECT_TRUE(at("Canvas", "NewGamePanel/StyleStartup/Tick").activeSelf());
    // The click returns false because the button is not clickable yet; the same click succeeds
    // after a name is typed and one frame has passed.
    EXPECT_FALSE(UIPointer::click(at("Canvas", "NewGamePanel/Start"))) << "no cafe name yet";
    get<TextInput>("Canvas", "NewGamePanel/CafeNameInput").type("Byte Bar");
    frames(1);
    ASSERT_TRUE(UIPointer::click(at("Canvas", "NewGamePanel/Start")));
    frames(1);
    ASSERT_EQ(engine->scenes().currentNumber(), 1);

    frames(1);
    // 50 marks a new game; the test for continuing expects 20 in the same place.
    EXPECT_EQ(engine->prefs().getInt(PrefKeys::gamestart), 50);
    EXPECT_EQ(engine->prefs().getString(PrefKeys::language), "turkish");
    EXPECT_EQ(get<Label>("Canvas", "HUD/CafeNameLabel").text, "Byte Bar");
    // The amount belongs to the preset style, so the choice made in the menu has reached the game
    // scene.
    EXPECT_EQ(get<Label>("Canvas", "HUD/MoneyLabel").text, "60000.00");
    ASSERT_NE(TimerManager::Instance, nullptr);
    EXPECT_EQ(get<Label>("Canvas", "HUD/Clock").text, "09:00");
    EXPECT_EQ(TimerManager::Instance->day, 1);

    auto signs = scene().findWithTag("doorsign");
    ASSERT_EQ(signs.size(), 1u);
    auto* sign = signs[0]->getComponent<DoorSign>();
    ASSERT_NE(sign, nullptr);
    EXPECT_FALSE(sign->cafeIsOpen);
    sign->OpenCafe();
    // The sign offers the next action, so once the cafe is open its text is the Turkish for
    // closing it.
    EXPECT_EQ(signs[0]->getComponent<ItemName>()->itemName, "Kafeyi Kapat");

    TimerManager::Instance->PoliceRaidOnToday();
    GameObject& list = at("Desktop", "mailPanel/List");
    ASSERT_EQ(list.transform().childCount(), 1);
    // The sender's name is in Turkish too, so mail created during play follows the language chosen
    // in the menu.
    EXPECT_EQ(list.transform().child(0)->gameObject().getComponent<Mail>()->sendedName, "@Polis_Departmanı");
    EXPECT_TRUE(at("Desktop", "MailIcon/Badge").activeSelf());

    // Back in the menu, the game can be continued.
    engine->scenes().loadNow(0);
    frames(1);
    EXPECT_TRUE(get<Button>("Canvas", "Buttons/Continue").clickable);
    // Both instances belonged to the game scene and must be cleared with it, or the menu would
    // hold pointers to destroyed objects.
    EXPECT_EQ(TimerManager::Instance, nullptr);
    EXPECT_EQ(MailManager::Instance, nullptr);
}

TEST_F(ScenesTest, ContinueKeepsTheGameAndLoadsIt) {
    // Stored as 50, so the 20 read after continuing was written by the button and not left over.
    engine->prefs().setInt(PrefKeys::gamestart, 50);
    engine->prefs().setFloat(PrefKeys::money, 321.5f);
    engine->prefs().setString(PrefKeys::cafename, "Old Place");
    engine->scenes().loadNow(0);
    frames(1);
    ASSERT_TRUE(UIPointer::click(at("Canvas", "Buttons/Continue")));
    // Continuing is delayed, so this steps until the game scene is current, for at most 60 frames,
    // one second; the check after it fails if the scene never came.
    for (int i = 0; i < 60 && engine->scenes().currentNumber() != 1; ++i) frames(1);
    ASSERT_EQ(engine->scenes().currentNumber(), 1);
    frames(1);
    EXPECT_EQ(engine->prefs().getInt(PrefKeys::gamestart), 20);
    EXPECT_EQ(get<Label>("Canvas", "HUD/MoneyLabel").text, "321.50");
    EXPECT_EQ(get<Label>("Canvas", "HUD/CafeNameLabel").text, "Old Place");
    ASSERT_NE(AudioManager::Instance, nullptr);
    // The sound player got its clip from the scene file, not from code in this test.
    EXPECT_EQ(AudioManager::Instance->sign.name, "sign");
}

} // namespace
} // namespace bl
