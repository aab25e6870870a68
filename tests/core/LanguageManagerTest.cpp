// The language panel: the first run's default, choosing a language, opening and closing the panel.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "core/LanguageManager.h"
#include "core/PrefKeys.h"
#include "platform/audio/Audio.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioSource.h"
#include "platform/ui/Button.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;

class LanguagePanelTest : public ::testing::Test {
protected:
    // Declared before the scene, which is a reference into it.
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    LanguageManager* manager = nullptr;
    GameObject* panel = nullptr;
    std::array<Button*, 9> buttons{}; // in the order of the fields below

    // The panel's nine buttons, wired as the menu scene wires them.
    void build() {
        // Each test calls this itself instead of leaving it to the constructor, so that it can put
        // a language in the store before the manager wakes.
        auto& root = scene.createObject("Menu");
        auto& source = root.addComponent<AudioSource>();
        manager = &root.addComponent<LanguageManager>();
        manager->mySource = &source;
        manager->buttonClick = AudioClip{"buttonClick", 0};
        panel = &scene.createObject("LanguagePanel", &root);
        // The panel starts closed; otherwise the check that LanguagePanel() opens it would pass
        // without it.
        panel->setActive(false);
        manager->languagePanel = panel;
        // Pointers to the manager's fields, so the loop below can fill them by index. The order is
        // relied on further down: button 5 is Chinese and button 8 Turkish.
        Ref<Button>* fields[] = {&manager->englishBtn, &manager->spanishBtn, &manager->portugueseBtn,
                             &manager->russianBtn, &manager->germanBtn,  &manager->chineseBtn,
                             &manager->polishBtn,  &manager->frenchBtn,  &manager->turkishBtn};
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i] = &scene.createObject("Button" + std::to_string(i), panel).addComponent<Button>();
            *fields[i] = buttons[i];
        }
        // The wiring has to be finished here, because activation already runs the manager's start.
        // The tests of the default step no frame and still find the language written.
        scene.activate(root);
    }

    // Counts the click sounds played since the engine was made and checks the volume of each on
    // the way. Other clips are passed over.
    std::size_t clicks() {
        std::size_t n = 0;
        for (const auto& e : engine.audio().recorder()->events())
            if (e.clip == "buttonClick") {
                EXPECT_FLOAT_EQ(e.volume, 0.4f);
                ++n;
            }
        return n;
    }
};

TEST_F(LanguagePanelTest, AFirstRunWritesEnglish) {
    build();
    EXPECT_EQ(engine.prefs().getString(PrefKeys::language), "english");
    EXPECT_EQ(manager->languageName, "english");
}

TEST_F(LanguagePanelTest, AStoredLanguageIsKept) {
    engine.prefs().setString(PrefKeys::language, "german");
    build();
    EXPECT_EQ(engine.prefs().getString(PrefKeys::language), "german");
    EXPECT_EQ(manager->languageName, "german");
}

TEST_F(LanguagePanelTest, ChoosingMarksOnlyTheChosenButton) {
    build();
    // Plain functions rather than member pointers: GCC's alignment check misreads calls through those.
    using Choice = void (*)(LanguageManager&);
    struct Row {
        Choice choose;
        const char* code;
        std::size_t button;
    };
    // The number is the index in buttons. Because the choices follow one another on one manager,
    // each row also shows that the button disabled by the row before can be clicked again.
    const Row rows[] = {{[](LanguageManager& m) { m.Turkish(); }, "turkish", 8},
                        {[](LanguageManager& m) { m.Chinese(); }, "chinese", 5},
                        {[](LanguageManager& m) { m.EnglishButton(); }, "english", 0},
                        {[](LanguageManager& m) { m.Spanish(); }, "spanish", 1}};
    // The recorder keeps earlier events, so the count grows over all rows and ends at 4.
    std::size_t expectedClicks = 0;
    for (const Row& r : rows) {
        r.choose(*manager);
        ++expectedClicks;
        EXPECT_EQ(engine.prefs().getString(PrefKeys::language), r.code);
        EXPECT_EQ(manager->languageName, r.code);
        // The chosen language's button is disabled and the other eight stay clickable.
        for (std::size_t i = 0; i < buttons.size(); ++i)
            EXPECT_EQ(buttons[i]->clickable, i != r.button) << r.code << ", button " << i;
    }
    EXPECT_EQ(clicks(), expectedClicks);
}

TEST_F(LanguagePanelTest, OpensAndClosesThePanelWithAClick) {
    build();
    manager->LanguagePanel();
    EXPECT_TRUE(panel->activeSelf());
    manager->Close();
    EXPECT_FALSE(panel->activeSelf());
    engine.step(kFrame);
    // One click comes from opening and one from closing.
    EXPECT_EQ(clicks(), 2u);
}

} // namespace
} // namespace bl
