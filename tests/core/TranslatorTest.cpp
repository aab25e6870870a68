// The four translators: each frame they show the stored language's text on their own target.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "desktop/DescTranslator.h"
#include "player/ItemTranslator.h"
#include "core/PrefKeys.h"
#include "core/TxtTranslator.h"
#include "core/TxtTranslatorRichLabel.h"
#include "desktop/BuyButton.h"
#include "platform/audio/AudioBackend.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Label.h"
#include "platform/store/PrefStore.h"
#include "platform/ui/RichLabel.h"
#include "platform/scene/Scene.h"
#include "player/ItemName.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;

// Gives each language a text of its own, so the shown text tells which language was picked.
void fillTexts(Translator& t) {
    t.english = "Start";
    t.spanish = "Empezar";
    t.portuguese = "Começar";
    t.russian = "Начать";
    t.german = "Starten";
    t.chinese = "开始";
    t.polish = "Rozpocznij";
    t.french = ""; // a label left empty in one language
    t.turkish = "Başla";
}

class TranslatorTest : public ::testing::Test {
protected:
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();

    // Changes only the store. The translators are not told; they find the new code when the next
    // frame is stepped.
    void language(std::string_view code) { engine.prefs().setString(PrefKeys::language, code); }

    // A label with a translator holding the test's nine texts, live in the scene.
    struct Translated {
        // Both references point at components of the object in the scene, so they are good while
        // that object exists.
        Label& label;
        TxtTranslator& translator;
    };
    // Builds the object completely before activating it: texts, target and the text shown
    // beforehand. Nothing is translated until the test steps a frame, which leaves it time to
    // choose a language.
    Translated title(const std::string& shownBefore = "") {
        auto& o = scene.createObject("Title");
        auto& label = o.addComponent<Label>();
        auto& tr = o.addComponent<TxtTranslator>();
        fillTexts(tr);
        tr.txt = &label;
        label.text = shownBefore;
        scene.activate(o);
        return {label, tr};
    }
};

TEST_F(TranslatorTest, ALanguageChangeShowsInTheNextFrame) {
    auto [label, tr] = title();
    language("english");
    engine.step(kFrame);
    EXPECT_EQ(label.text, "Start");

    language("turkish");
    EXPECT_EQ(label.text, "Start") << "nothing changes before the next frame";
    engine.step(kFrame);
    EXPECT_EQ(label.text, "Başla");
    EXPECT_EQ(tr.language, "turkish");

    language("russian");
    engine.step(kFrame);
    EXPECT_EQ(label.text, "Начать");
}

TEST_F(TranslatorTest, NoMatchingCodeLeavesTheTargetAsItWas) {
    auto [label, tr] = title();
    language("german");
    engine.step(kFrame);
    // Asserted because the loop below proves something only if the label held this text to begin
    // with.
    ASSERT_EQ(label.text, "Starten");

    // An unknown code and one with a capital letter match nothing, so the German text stays.
    for (const char* code : {"klingon", "German", ""}) {
        language(code);
        engine.step(kFrame);
        EXPECT_EQ(label.text, "Starten") << "code '" << code << "'";
        // The translator does take over the code it read, even when no text goes with it. Its
        // language field therefore can't be used to tell what the label shows.
        EXPECT_EQ(tr.language, code);
    }
}

TEST_F(TranslatorTest, AnEmptyTextShowsEmpty) {
    // The placeholder makes a write visible: French is a known code, so its text replaces what was
    // there, whereas an unknown code would have left the placeholder.
    auto [label, tr] = title("placeholder");
    language("french");
    engine.step(kFrame);
    EXPECT_EQ(label.text, "");
}

// Each translator writes its own kind of target; one row per translator.
struct TargetCase {
    // Used as the name of the object as well as in the failure message.
    const char* name;
    // Builds the object with its translator; returns a reader of what the target shows.
    std::function<std::function<std::string()>(GameObject&)> build;
};

TEST_F(TranslatorTest, EachTranslatorWritesItsOwnTarget) {
    const TargetCase cases[] = {
        {"TxtTranslator",
         [](GameObject& o) {
             auto& label = o.addComponent<Label>();
             fillTexts(o.addComponent<TxtTranslator>());
             o.getComponent<TxtTranslator>()->txt = &label;
             // The captured reference names the component itself, not the builder's local
             // variable, so the reader still works after the builder has returned.
             return std::function<std::string()>([&label] { return label.text; });
         }},
        {"TxtTranslatorRichLabel",
         [](GameObject& o) {
             auto& label = o.addComponent<RichLabel>();
             fillTexts(o.addComponent<TxtTranslatorRichLabel>());
             o.getComponent<TxtTranslatorRichLabel>()->txt = &label;
             return std::function<std::string()>([&label] { return label.text; });
         }},
        {"ItemTranslator",
         [](GameObject& o) {
             // No target is assigned here: this translator finds the ItemName on its own object
             // and replaces its itemName, so "table" must be gone after one frame.
             auto& item = o.addComponent<ItemName>();
             item.itemName = "table";
             fillTexts(o.addComponent<ItemTranslator>());
             return std::function<std::string()>([&item] { return item.itemName; });
         }},
        {"DescTranslator",
         [](GameObject& o) {
             auto& card = o.addComponent<BuyButton>();
             auto& description = o.addComponent<Label>();
             // This translator is not given the label either. It gets there through the card, so
             // the card's field has to be set before the first frame.
             card.txt_description = &description;
             fillTexts(o.addComponent<DescTranslator>());
             return std::function<std::string()>([&description] { return description.text; });
         }},
    };
    // Set once for all rows, since every translator reads the same key of the same store.
    language("polish");
    for (const TargetCase& c : cases) {
        auto& o = scene.createObject(c.name);
        // The object is built before it is activated, so a translator never runs a frame without
        // its texts or its target.
        auto shown = c.build(o);
        scene.activate(o);
        engine.step(kFrame);
        EXPECT_EQ(shown(), "Rozpocznij") << c.name;
    }
}

} // namespace
} // namespace bl
