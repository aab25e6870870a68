/*
 * Runs the UI widgets in a real scene and checks what they report, draw and clip. The UiWidgets
 * fixture holds a canvas and, outside it, a probe object; a test adds widgets, binds their events
 * to the probe, calls goLive and then drives them through their methods, their reflected fields or
 * UIPointer. Each bound call lands as a string in the probe's list, so comparing that list checks
 * count, order and arguments at once. What is written before goLive acts like data from a scene
 * file and stays silent, while later writes notify.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/animation/Animator.h"
#include "platform/audio/AudioBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Mask.h"
#include "platform/ui/Panel.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/ui/UIPointer.h"

namespace {

// Records what the widgets' bindings call on it.
class UiProbe : public bl::Component {
    BL_COMPONENT(UiProbe)
public:
    // One entry per call, in call order. Tests compare the whole list, so an extra or repeated
    // notification fails them too.
    std::vector<std::string> calls;
    // These count pointer events, which reach the probe only when it sits on the object being
    // pointed at; the fixture's own probe does not.
    int entered = 0;
    int left = 0;

    void Hit() { calls.push_back("Hit"); }
    // Formats through Value, so a whole float prints without decimals: 1.0 becomes "Take 1" and a
    // quarter "Take 0.25".
    void Take(float v) { calls.push_back("Take " + bl::Value(v).toString()); }
    void Flag(bool on) { calls.push_back(on ? "Flag on" : "Flag off"); }
    void Pick(int i) { calls.push_back("Pick " + std::to_string(i)); }
    void Say(std::string s) { calls.push_back("Say " + s); }
    // The one operation with two parameters, needed to check bindings that give too few arguments.
    void Pair(int a, int b) { calls.push_back("Pair " + std::to_string(a) + " " + std::to_string(b)); }
    void onPointerEnter() override { ++entered; }
    void onPointerExit() override { ++left; }
};

BL_DEFINE_TYPE(UiProbe)

void UiProbe::describe(bl::TypeBuilder<UiProbe>& t) {
    // Bindings find operations by these strings, not by the C++ names. A method that is not listed
    // here cannot be bound, which is how "Missing" and "Jump" fail in the tests below.
    t.operation("Hit", &UiProbe::Hit);
    t.operation("Take", &UiProbe::Take);
    t.operation("Flag", &UiProbe::Flag);
    t.operation("Pick", &UiProbe::Pick);
    t.operation("Say", &UiProbe::Say);
    t.operation("Pair", &UiProbe::Pair);
}

// Another class on the same object, so that bindings must pick by class name.
class UiOther : public bl::Component {
    BL_COMPONENT(UiOther)
public:
    int hits = 0;
    // Shares its name with UiProbe's operation on purpose: the method name alone cannot tell the
    // two components apart.
    void Hit() { ++hits; }
};

BL_DEFINE_TYPE(UiOther)

void UiOther::describe(bl::TypeBuilder<UiOther>& t) { t.operation("Hit", &UiOther::Hit); }

// A canvas with a probe object beside it; widgets are added below the canvas.
class UiWidgets : public ::testing::Test {
protected:
    // The members below build on each other in the order they are declared: engine, scene,
    // objects, components. Moving one up would use a reference that is not yet bound.
    bl::Engine engine{bl::EngineConfig{}};
    bl::Scene& scene = engine.emptyScene();
    bl::GameObject& canvasObject = scene.createObject("Canvas");
    bl::Canvas& canvas = canvasObject.addComponent<bl::Canvas>();
    // Kept outside the canvas, so that disabling or hiding canvas objects cannot stop the probe
    // from recording.
    bl::GameObject& probeObject = scene.createObject("Probe");
    UiProbe& probe = probeObject.addComponent<UiProbe>();

    // Makes a new object holding one W. Objects created later under the same parent are drawn
    // later, so the order of these calls decides what covers what.
    template <class W> W& widget(const std::string& name, bl::GameObject* parent = nullptr) {
        auto& o = scene.createObject(name, parent ? parent : &canvasObject);
        return o.addComponent<W>();
    }
    // Call this once the widgets are set up: fields written before it are held as scene data, and
    // the widgets settle them here. A test that adds widgets later calls it again.
    void goLive() {
        scene.activate(canvasObject);
        scene.activate(probeObject);
    }
    // Points straight at the probe component, so no lookup by class name takes part; bindingValue
    // below covers that path.
    bl::EventBinding bind(const std::string& method, std::vector<bl::Value> args = {}) {
        return bl::EventBinding{&probe, method, std::move(args)};
    }
    // A binding as the scene loader hands it over: a map whose target is already an object.
    static bl::Value bindingValue(bl::GameObject* target, const char* component, const char* method,
                                  bl::ValueList args = {}) {
        bl::ValueMap m{{"target", target}, {"method", method}, {"args", std::move(args)}};
        // Left out for a null class name, which makes the conversion search the target's
        // components for one that lists the method.
        if (component) m.emplace_back("component", component);
        return m;
    }
};

// ---- buttons

TEST_F(UiWidgets, ButtonClickNeedsVisibilityAndTheClickableFlag) {
    struct Case {
        const char* name;
        // Breaks one condition after the button is live, so each case shows the effect of that
        // condition alone.
        std::function<void(bl::Button&, bl::Canvas&)> spoil;
        bool visible;
        bool fires;
    };
    const std::vector<Case> cases = {
        {"visible and clickable", [](bl::Button&, bl::Canvas&) {}, true, true},
        {"not clickable", [](bl::Button& b, bl::Canvas&) { b.clickable = false; }, true, false},
        {"object inactive", [](bl::Button& b, bl::Canvas&) { b.gameObject().setActive(false); }, false, false},
        {"parent inactive", [](bl::Button& b, bl::Canvas&) { b.gameObject().parent()->setActive(false); }, false, false},
        {"component disabled", [](bl::Button& b, bl::Canvas&) { b.setEnabled(false); }, false, false},
        {"canvas disabled", [](bl::Button&, bl::Canvas& c) { c.setEnabled(false); }, false, false},
    };
    for (const auto& c : cases) {
        // Each case gets its own parent, which the "parent inactive" case can switch off without
        // touching the canvas.
        auto& group = scene.createObject(std::string("Group ") + c.name, &canvasObject);
        auto& button = widget<bl::Button>("Button", &group);
        button.onClick = {bind("Hit")};
        goLive();
        probe.calls.clear();
        // Undoes what an earlier case may have done to the shared canvas; the groups need no such
        // reset, as they are destroyed.
        canvas.setEnabled(true);
        c.spoil(button, canvas);
        EXPECT_EQ(button.click(), c.fires) << c.name;
        // Visibility and firing are checked apart: a button that is not clickable still shows, but
        // its click does nothing.
        EXPECT_EQ(button.visible(), c.visible) << c.name;
        EXPECT_EQ(probe.calls.size(), c.fires ? 1u : 0u) << c.name;
        scene.destroy(group);
    }
}

TEST_F(UiWidgets, ButtonFiresBindingsInOrderAndSurvivesABrokenOne) {
    auto& button = widget<bl::Button>("Ok");
    // The failing binding stands before the last one, so "Say done" proves that the run goes on
    // after an error.
    button.onClick = {bind("Hit"), bind("Pick", {7}), bind("Missing"), bind("Say", {"done"})};
    goLive();
    // The click counts as taken even though one of its bindings failed.
    EXPECT_TRUE(button.click());
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Hit", "Pick 7", "Say done"}));
    // The entry names both ends: the path, class and field of the widget that fired, then the
    // path, class and method of the target and the reason.
    EXPECT_TRUE(engine.log().contains("Canvas/Ok:Button.onClick: Probe:UiProbe.Missing: no such operation"));
}

TEST_F(UiWidgets, ButtonClickOperationRespectsTheClickableFlag) {
    auto& button = widget<bl::Button>("Ok");
    button.onClick = {bind("Hit")};
    goLive();
    const bl::OperationInfo* op = button.typeInfo()->operation("Click");
    ASSERT_NE(op, nullptr);
    bl::Value result;
    // The returned string is the error text, empty on success; whether the click was taken comes
    // back in result.
    EXPECT_EQ(op->call(button, {}, result), "");
    EXPECT_EQ(result, bl::Value(true));
    button.clickable = false;
    // A refused click is not an error: the call still succeeds and only its result turns false.
    EXPECT_EQ(op->call(button, {}, result), "");
    EXPECT_EQ(result, bl::Value(false));
    EXPECT_EQ(probe.calls.size(), 1u);
}

TEST_F(UiWidgets, AHandlerMayDestroyTheButtonsDialog) {
    // The close button of a dialog destroys the dialog, button included, while it is being clicked.
    class Closer : public bl::Component {
    public:
        std::string_view typeName() const override { return "Closer"; }
    };
    auto& dialog = scene.createObject("Dialog", &canvasObject);
    auto& button = widget<bl::Button>("Close", &dialog);
    // Describes Closer by hand, with a single operation that destroys the dialog holding both the
    // closer and the button. Its empty string reports success.
    bl::TypeInfo closeType;
    closeType.name = "Closer";
    closeType.operations.push_back({"Close", 0, [&](bl::Component&, std::span<const bl::Value>, bl::Value&) {
                                        scene.destroy(dialog);
                                        return std::string{};
                                    }});
    auto& closer = dialog.addComponent(std::make_unique<Closer>(), &closeType);
    // Hit comes after Close, when the button and its onClick list are already gone. The click must
    // therefore not depend on the button's own members once a handler has run.
    button.onClick = {bl::EventBinding{&closer, "Close", {}}, bind("Hit")};
    goLive();
    EXPECT_TRUE(button.click());
    EXPECT_EQ(scene.find("Canvas/Dialog"), nullptr);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Hit"}));
}

// ---- bindings

TEST_F(UiWidgets, BindingFromTheLoaderPicksTheComponentByClassName) {
    // Now two components of the probe object list "Hit", so a binding has to go by the class name
    // to reach the right one.
    auto& other = probeObject.addComponent<UiOther>();
    auto& button = widget<bl::Button>("Ok");
    const bl::FieldInfo* field = button.typeInfo()->field("onClick");
    ASSERT_NE(field, nullptr);
    // The kinds tell a reader of scene data how to treat the field: a list whose elements are
    // structs, here bindings.
    EXPECT_EQ(field->kind, bl::FieldKind::List);
    EXPECT_EQ(field->elementKind, bl::FieldKind::Struct);
    bl::ValueList list{bindingValue(&probeObject, "UiOther", "Hit"), bindingValue(&probeObject, "UiProbe", "Hit"),
                       bindingValue(&probeObject, nullptr, "Pick", {3})};
    // Setting the field converts each map to a binding and looks up its component at once, so the
    // targets can be checked before anything is clicked.
    ASSERT_EQ(field->set(button, list), "");
    ASSERT_EQ(button.onClick.size(), 3u);
    EXPECT_EQ(button.onClick[0].target, &other);
    EXPECT_EQ(button.onClick[1].target, &probe);
    EXPECT_EQ(button.onClick[2].target, &probe); // without a class: the one that lists the method
    goLive();
    button.click();
    EXPECT_EQ(other.hits, 1);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Hit", "Pick 3"}));
}

TEST_F(UiWidgets, BindingMistakesAreNamed) {
    struct Case {
        const char* name;
        bl::Value value;
        // Fragments that must all occur in the error text; the exact wording around them is free
        // to change.
        std::vector<std::string> mentions;
    };
    const std::vector<Case> cases = {
        {"class absent", bindingValue(&probeObject, "Slider", "Hit"), {"Probe", "no component Slider"}},
        {"no such operation", bindingValue(&probeObject, "UiProbe", "Jump"), {"UiProbe", "no operation Jump"}},
        {"no class lists it", bindingValue(&probeObject, nullptr, "Jump"), {"Probe", "Jump"}},
        {"too many arguments", bindingValue(&probeObject, "UiProbe", "Hit", {1}), {"UiProbe.Hit", "takes 0", "gives 1"}},
        {"too few arguments", bindingValue(&probeObject, "UiProbe", "Pair", {1}), {"UiProbe.Pair", "takes 2", "gives 1"}},
        {"two arguments, none given", bindingValue(&probeObject, "UiProbe", "Pair"), {"UiProbe.Pair", "takes 2"}},
        {"no target", bindingValue(nullptr, "UiProbe", "Hit"), {"Hit", "no target"}},
        {"no method", bl::ValueMap{{"target", &probeObject}}, {"method"}},
        {"unknown key", bl::ValueMap{{"target", &probeObject}, {"method", "Hit"}, {"delay", 1}}, {"delay"}},
        {"not a map", bl::Value("Probe.Hit"), {"expected a binding", "string"}},
    };
    for (const auto& c : cases) {
        // Filled beforehand, so that a conversion which fails halfway would show: the output must
        // be left as it was.
        bl::EventBinding out{&probe, "Untouched", {}};
        std::string err = bl::ValueTraits<bl::EventBinding>::from(c.value, out);
        EXPECT_FALSE(err.empty()) << c.name;
        for (const auto& m : c.mentions) EXPECT_NE(err.find(m), std::string::npos) << c.name << ": " << err;
        EXPECT_EQ(out.method, "Untouched") << c.name;
    }
}

TEST_F(UiWidgets, BindingTakesFixedThenDynamicArgumentsElseNone) {
    // Stands for what a widget passes along when it fires, such as a slider's new value.
    std::vector<bl::Value> dynamic{bl::Value(0.25)};
    EXPECT_EQ(bind("Take", {0.5}).fire(dynamic), "");  // fixed arguments win
    EXPECT_EQ(bind("Take").fire(dynamic), "");         // one wanted, one given
    EXPECT_EQ(bind("Hit").fire(dynamic), "");          // none wanted: called with none
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Take 0.5", "Take 0.25", "Hit"}));

    // Say wants a string and gets 0.25. The error has to name the target and the argument, counted
    // from 1.
    std::string err = bind("Say").fire(dynamic); // a number where a string is wanted
    EXPECT_NE(err.find("Probe:UiProbe.Say"), std::string::npos) << err;
    EXPECT_NE(err.find("argument 1"), std::string::npos) << err;
    // A binding with no target must return an error from fire() instead of reaching through the
    // null pointer.
    const bl::EventBinding orphan{nullptr, "Hit", {}};
    EXPECT_NE(orphan.fire().find("no target"), std::string::npos);
}

TEST_F(UiWidgets, BindingRoundTripsThroughItsValue) {
    auto& other = probeObject.addComponent<UiOther>();
    // Both classes on the object list "Hit", so the value has to carry enough to lead back to
    // UiOther and not to UiProbe.
    bl::EventBinding original{&other, "Hit", {}};
    bl::EventBinding back;
    ASSERT_EQ(bl::ValueTraits<bl::EventBinding>::from(bl::ValueTraits<bl::EventBinding>::to(original), back), "");
    EXPECT_EQ(back.target, &other);
    EXPECT_EQ(back.method, "Hit");
    // Reads into the same variable as before, so target, method and arguments must all be
    // replaced.
    bl::EventBinding withArgs{&probe, "Pair", {1, 2}};
    ASSERT_EQ(bl::ValueTraits<bl::EventBinding>::from(bl::ValueTraits<bl::EventBinding>::to(withArgs), back), "");
    EXPECT_EQ(back.target, &probe);
    EXPECT_EQ(back.args, (std::vector<bl::Value>{1, 2}));
}

// ---- sliders

TEST_F(UiWidgets, SliderClampsAndRoundsWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float in, expected;
    };
    // With whole numbers the result must be whole and still within the bounds: for 0.5 to 2.5 only
    // 1 and 2 qualify, so 2.5 gives 2 and 0.2 gives 1. For 0 to 10, 3.6 rounds up to 4 and 12.7
    // stops at 10. Bounds of 5 and 1 act as 1 to 5, so 0 gives 1.
    const std::vector<Case> cases = {
        {0, 1, false, 0.3f, 0.3f},  {0, 1, false, -2, 0},      {0, 1, false, 7, 1},
        {0, 10, true, 3.4f, 3},     {0, 10, true, 3.6f, 4},    {0, 10, true, 12.7f, 10},
        {0.5f, 2.5f, true, 2.5f, 2}, {0.5f, 2.5f, true, 0.2f, 1}, {5, 1, false, 0, 1}, // bounds given backwards
    };
    auto& slider = widget<bl::Slider>("Volume");
    goLive();
    for (const auto& c : cases) {
        slider.minValue = c.min;
        slider.maxValue = c.max;
        slider.wholeNumbers = c.whole;
        slider.setValue(c.in);
        EXPECT_FLOAT_EQ(slider.value(), c.expected) << c.min << ".." << c.max << (c.whole ? " whole " : " ") << c.in;
    }
}

TEST_F(UiWidgets, SliderNotifiesOnlyWhenTheValueChanges) {
    auto& slider = widget<bl::Slider>("Volume");
    slider.onValueChanged = {bind("Take")};
    goLive();
    // The value goes from 0 to 0.5, stays, goes to 1, stays, and is then set silently to 0.25.
    // That makes two real changes with notice, hence two calls.
    slider.setValue(0.5f);
    slider.setValue(0.5f);
    slider.setValue(3);   // clamps to 1: a change
    slider.setValue(2);   // clamps to 1 again: no change
    slider.setValueWithoutNotify(0.25f);
    EXPECT_FLOAT_EQ(slider.value(), 0.25f);
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Take 0.5", "Take 1"}));
}

TEST_F(UiWidgets, SliderValueFromASceneIsSilentAndIndependentOfFieldOrder) {
    auto& slider = widget<bl::Slider>("Volume");
    const bl::FieldInfo* value = slider.typeInfo()->field("value");
    const bl::FieldInfo* maxValue = slider.typeInfo()->field("maxValue");
    ASSERT_TRUE(value && maxValue);
    slider.onValueChanged = {bind("Take")};
    // The maximum is still 1 here. Clamping at once would turn 7 into 1 for good, so the value is
    // held as written until the slider goes live.
    EXPECT_EQ(value->set(slider, 7), ""); // listed before the bound that allows it
    EXPECT_EQ(maxValue->set(slider, 10), "");
    goLive();
    EXPECT_FLOAT_EQ(slider.value(), 7);
    // Settling the loaded value on activation is no change made by a player or by code, so nothing
    // is notified.
    EXPECT_TRUE(probe.calls.empty());
    // Once live, writing the field acts like code setting the value.
    EXPECT_EQ(value->set(slider, 4), "");
    EXPECT_EQ(value->get(slider), bl::Value(4));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Take 4"}));
}

TEST_F(UiWidgets, SliderSlideIsIgnoredWhenNotClickable) {
    auto& slider = widget<bl::Slider>("Volume");
    goLive();
    EXPECT_TRUE(slider.slide(0.4f));
    slider.clickable = false;
    // A refused slide reports false and leaves the value from the earlier one in place.
    EXPECT_FALSE(slider.slide(0.9f));
    EXPECT_FLOAT_EQ(slider.value(), 0.4f);
}

// ---- toggles

TEST_F(UiWidgets, ToggleNotifiesOnChangeAndClicksFlipIt) {
    auto& toggle = widget<bl::Toggle>("Music");
    toggle.onValueChanged = {bind("Flag")};
    goLive();
    // The toggle starts off. This call turns it on and notifies, the repeat changes nothing, the
    // silent call turns it off, and the click flips it on again: two "Flag on" in all.
    toggle.setIsOn(true);
    toggle.setIsOn(true);
    toggle.setIsOnWithoutNotify(false);
    EXPECT_TRUE(toggle.click());
    EXPECT_TRUE(toggle.isOn());
    toggle.clickable = false;
    EXPECT_FALSE(toggle.click());
    // The pointer takes the same rule as the direct click, so the flag cannot be got round through
    // UIPointer.
    EXPECT_FALSE(bl::UIPointer::click(toggle.gameObject()));
    EXPECT_TRUE(toggle.isOn());
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Flag on", "Flag on"}));
}

// ---- dropdowns

TEST_F(UiWidgets, DropdownClampsItsIndexToTheOptions) {
    auto& dropdown = widget<bl::Dropdown>("Language");
    dropdown.onValueChanged = {bind("Pick")};
    goLive();
    // With an empty list there is no valid index above 0, so the value does not move and no "Pick"
    // is recorded.
    dropdown.setValue(2); // no options yet: stays at 0
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(dropdown.captionText(), "");
    dropdown.addOptions({"one", "two", "three"});
    EXPECT_EQ(dropdown.captionText(), "one");
    struct Case {
        int in, expected;
    };
    // 7 stops at the last index, 2, and -3 at 0. Each step differs from the value before it (0, 1,
    // 2, 0, 2), so each one notifies once.
    for (auto c : {Case{1, 1}, Case{7, 2}, Case{-3, 0}, Case{2, 2}}) {
        dropdown.setValue(c.in);
        EXPECT_EQ(dropdown.value(), c.expected) << c.in;
        EXPECT_EQ(dropdown.captionText(), dropdown.options[static_cast<std::size_t>(c.expected)]) << c.in;
    }
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Pick 1", "Pick 2", "Pick 0", "Pick 2"}));
    // Takes the index from 2 back to 0 without notice: the count of calls stays at four.
    dropdown.clearOptions();
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(dropdown.captionText(), "");
    EXPECT_EQ(probe.calls.size(), 4u);
}

TEST_F(UiWidgets, DropdownShowsTheChoiceInItsCaptionLabel) {
    auto& dropdown = widget<bl::Dropdown>("Language");
    auto& caption = widget<bl::Label>("Caption", &dropdown.gameObject());
    // The label is tied to the dropdown by this pointer; being a child object is not what makes it
    // the caption.
    dropdown.captionLabel = &caption;
    const bl::FieldInfo* value = dropdown.typeInfo()->field("value");
    ASSERT_NE(value, nullptr);
    // Clamped against the still empty options, 1 would become 0, so the index has to wait until
    // the dropdown goes live.
    EXPECT_EQ(value->set(dropdown, 1), ""); // before the options, as a scene may list it
    dropdown.options = {"english", "deutsch"};
    goLive();
    EXPECT_EQ(dropdown.value(), 1);
    EXPECT_EQ(caption.text, "deutsch");
    // Changing the options directly shows only after refreshShownValue.
    dropdown.options = {"francais"};
    EXPECT_EQ(caption.text, "deutsch");
    // Brings index and label back in line with the options: only one is left, so index 1 falls to
    // 0 and the label shows the new entry.
    dropdown.refreshShownValue();
    EXPECT_EQ(dropdown.value(), 0);
    EXPECT_EQ(caption.text, "francais");
    EXPECT_EQ(dropdown.captionText(), "francais");
}

// ---- text inputs

TEST_F(UiWidgets, TextInputTypingRespectsTheCharacterLimit) {
    struct Case {
        int limit;
        const char* start;
        const char* typed;
        const char* expected;
        // How often onValueChanged must fire: once for each character accepted, not once for the
        // whole typed string.
        std::size_t changes;
    };
    // A limit of 0 means no limit. With a limit of 4 and "ab" present, c and d still fit while e
    // and f are dropped, giving two changes. The accented letter takes two bytes in UTF-8, yet
    // "h", it and one "l" fill a limit of 3.
    const std::vector<Case> cases = {
        {0, "", "Lounge", "Lounge", 6},
        {4, "", "Lounge", "Loun", 4},
        {4, "ab", "cdef", "abcd", 2},
        {4, "abcd", "e", "abcd", 0},
        {3, "", "h\xC3\xA9llo", "h\xC3\xA9l", 3}, // an accented letter is one character
    };
    auto& input = widget<bl::TextInput>("Name");
    input.onValueChanged = {bind("Say")};
    // Two bindings for the end of typing: the first passes its fixed "end", the second has no
    // arguments and so receives the final text.
    input.onEndEdit = {bind("Say", {"end"}), bind("Say")};
    goLive();
    for (const auto& c : cases) {
        input.characterLimit = c.limit;
        // Sets the start text without notice, so that only typed characters add to the calls.
        input.setTextWithoutNotify(c.start);
        probe.calls.clear();
        input.type(c.typed);
        EXPECT_EQ(input.text(), c.expected) << c.typed;
        // The two extra calls are those of onEndEdit. They come after the changes, so "Say end"
        // sits at index c.changes; the assertion also keeps that index in range. They fire even
        // when no character was accepted.
        ASSERT_EQ(probe.calls.size(), c.changes + 2) << c.typed;
        EXPECT_EQ(probe.calls[c.changes], "Say end");
        EXPECT_EQ(probe.calls.back(), std::string("Say ") + c.expected);
    }
}

TEST_F(UiWidgets, TextInputTakesNoTypingWhenNotClickableOrHidden) {
    auto& input = widget<bl::TextInput>("Name");
    input.onEndEdit = {bind("Hit")};
    goLive();
    input.clickable = false;
    input.type("abc");
    // Restored so that the second attempt is refused only because the object is hidden.
    input.clickable = true;
    input.gameObject().setActive(false);
    input.type("abc");
    EXPECT_EQ(input.text(), "");
    // Refused typing does not end an edit either, so onEndEdit stays quiet.
    EXPECT_TRUE(probe.calls.empty());
}

TEST_F(UiWidgets, TextInputTextIsCutToTheLimitWhateverTheFieldOrder) {
    auto& input = widget<bl::TextInput>("Name");
    input.onValueChanged = {bind("Say")};
    const bl::FieldInfo* text = input.typeInfo()->field("text");
    ASSERT_NE(text, nullptr);
    // Eleven characters go in before the limit is known; the cut to four has to wait until the
    // input goes live, and happens without notice.
    EXPECT_EQ(text->set(input, "Byte Lounge"), "");
    input.characterLimit = 4;
    goLive();
    EXPECT_EQ(input.text(), "Byte");
    EXPECT_TRUE(probe.calls.empty());
    // Now live, the text is cut at once, and the notification carries the cut text rather than the
    // one written.
    EXPECT_EQ(text->set(input, "Cafe au lait"), "");
    EXPECT_EQ(input.text(), "Cafe");
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Say Cafe"}));
}

// ---- pointer

TEST_F(UiWidgets, PointerEnterAndLeaveSetHovered) {
    auto& image = widget<bl::Image>("Icon");
    // Sits beside the image on one object, which shows that pointer events also reach components
    // that are not widgets.
    auto& gameHook = image.gameObject().addComponent<UiProbe>();
    goLive();
    EXPECT_FALSE(image.hovered());
    bl::UIPointer::enter(image.gameObject());
    EXPECT_TRUE(image.hovered());
    EXPECT_EQ(gameHook.entered, 1);
    bl::UIPointer::leave(image.gameObject());
    EXPECT_FALSE(image.hovered());
    EXPECT_EQ(gameHook.left, 1);

    // Hiding a hovered widget clears its hover; a hidden object cannot be entered.
    bl::UIPointer::enter(image.gameObject());
    image.gameObject().setActive(false);
    EXPECT_FALSE(image.hovered());
    bl::UIPointer::enter(image.gameObject());
    EXPECT_FALSE(image.hovered());
    // The first two entries count; the third came while the object was inactive and must not reach
    // the hook.
    EXPECT_EQ(gameHook.entered, 2);
}

TEST_F(UiWidgets, PointerClickTakesTheObjectsFirstButtonOrToggle) {
    auto& image = widget<bl::Image>("Start");
    // The button shares its object with an image that was added first, so the click has to look
    // past the image to find it.
    auto& button = image.gameObject().addComponent<bl::Button>();
    button.onClick = {bind("Hit")};
    auto& bare = widget<bl::Image>("Decoration");
    bare.offsetPosition = {300, 0, 0}; // beside the button, not over it
    // Added last and with the same default place and size as the button, so it covers the button
    // whenever it is active.
    auto& cover = widget<bl::Panel>("Cover");
    goLive();
    cover.gameObject().setActive(false);
    EXPECT_TRUE(bl::UIPointer::click(image.gameObject()));
    // Nothing covers this image, but its object holds neither a button nor a toggle to take the
    // click.
    EXPECT_FALSE(bl::UIPointer::click(bare.gameObject()));
    // A panel drawn over the button takes the click.
    cover.gameObject().setActive(true);
    EXPECT_FALSE(bl::UIPointer::click(image.gameObject()));
    cover.gameObject().setActive(false);
    // The cover is hidden again by now, so this refusal comes from the flag alone.
    button.clickable = false;
    EXPECT_FALSE(bl::UIPointer::click(image.gameObject()));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Hit"}));
}

// ---- draw order and layout

std::vector<std::string> names(const std::vector<bl::Widget*>& widgets) {
    std::vector<std::string> out;
    // Naming the class as well keeps several widgets on one object apart, as in "Ok:Image" and
    // "Ok:Button".
    for (auto* w : widgets) out.push_back(w->gameObject().name() + ":" + std::string(w->typeName()));
    return out;
}

// A panel whose animator shows it only while "open" is true folds away with everything below it,
// for drawing and for the pointer alike; an animator without the setting hides nothing.
TEST_F(UiWidgets, AnAnimatorsShowWhileBoolFoldsItsPanelAway) {
    auto& box = widget<bl::Panel>("Box");
    auto& anim = box.gameObject().addComponent<bl::Animator>();
    // Names the animator setting that decides. Nothing has set "open" yet, so it reads as false
    // and the panel starts folded.
    anim.showWhile = "open";
    auto& ok = widget<bl::Image>("Ok", &box.gameObject());
    auto& okButton = ok.gameObject().addComponent<bl::Button>();
    okButton.onClick = {bind("Hit")};
    auto& other = widget<bl::Panel>("Other");
    // Moved aside because it is drawn after the button and would otherwise cover it in the click
    // test below.
    other.offsetPosition = {300, 0, 0};
    other.gameObject().addComponent<bl::Animator>();
    goLive();
    EXPECT_FALSE(box.visible());
    EXPECT_FALSE(ok.visible());
    EXPECT_TRUE(other.visible());
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)), (std::vector<std::string>{"Other:Panel"}));
    EXPECT_FALSE(bl::UIPointer::click(ok.gameObject()));
    anim.setBool("open", true);
    EXPECT_TRUE(ok.visible());
    // The order is read afresh: once "open" is true, the box and everything below it return in
    // their usual places.
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)),
              (std::vector<std::string>{"Box:Panel", "Ok:Image", "Ok:Button", "Other:Panel"}));
    EXPECT_TRUE(bl::UIPointer::click(ok.gameObject()));
    EXPECT_EQ(probe.calls, (std::vector<std::string>{"Hit"}));
}

TEST_F(UiWidgets, DrawOrderFollowsSiblingOrder) {
    auto& a = widget<bl::Panel>("A");
    widget<bl::Label>("A1", &a.gameObject());
    auto& b = widget<bl::Panel>("B");
    b.gameObject().addComponent<bl::Label>();
    auto& c = widget<bl::Image>("C");
    goLive();
    // Parent first, then its children, then the next sibling; widgets on one object follow the
    // order they were added.
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)),
              (std::vector<std::string>{"A:Panel", "A1:Label", "B:Panel", "B:Label", "C:Image"}));
    a.transform().setAsLastSibling();
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)),
              (std::vector<std::string>{"B:Panel", "B:Label", "C:Image", "A:Panel", "A1:Label"}));
    c.transform().setAsFirstSibling();
    // Compare the two ways of hiding: an inactive object drops all its widgets, while a disabled
    // component drops only itself and leaves A1 in the list.
    b.gameObject().setActive(false);
    a.setEnabled(false); // its child still draws
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)), (std::vector<std::string>{"C:Image", "A1:Label"}));
}

TEST_F(UiWidgets, DrawOrderTakesCanvasesBySortOrder) {
    widget<bl::Panel>("Back");
    auto& overlayObject = scene.createObject("Overlay");
    auto& overlay = overlayObject.addComponent<bl::Canvas>();
    overlay.sortOrder = 5;
    overlayObject.addComponent<bl::Image>(); // a canvas's own widget draws under its children
    widget<bl::Label>("Tip", &overlayObject);
    auto& inner = scene.createObject("Inner", &overlayObject);
    // Sorted on its own, -100 would put this canvas before all others; as a nested one it keeps
    // its place after "Tip".
    inner.addComponent<bl::Canvas>().sortOrder = -100; // nested: part of its parent's tree
    widget<bl::Panel>("InnerPanel", &inner);
    auto& hiddenObject = scene.createObject("Hidden");
    // The disabled canvas takes its whole tree out of the list, although the panel below it is
    // enabled and active.
    hiddenObject.addComponent<bl::Canvas>().setEnabled(false);
    widget<bl::Panel>("Never", &hiddenObject);
    goLive();
    scene.activate(overlayObject);
    scene.activate(hiddenObject);
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)),
              (std::vector<std::string>{"Back:Panel", "Overlay:Image", "Tip:Label", "InnerPanel:Panel"}));
    // The sort order is read on each call, so this moves the overlay below the main canvas without
    // further steps.
    overlay.sortOrder = -1;
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)).front(), "Overlay:Image");
}

TEST_F(UiWidgets, DrawOrderSeesCanvasesComeAndGoBetweenCalls) {
    widget<bl::Panel>("Back");
    goLive();
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)), (std::vector<std::string>{"Back:Panel"}));
    // A canvas that arrives after a draw, one that is switched on later, one re-parented under another.
    auto& popupObject = scene.createObject("Popup");
    popupObject.addComponent<bl::Canvas>().sortOrder = 2;
    widget<bl::Label>("Note", &popupObject);
    scene.activate(popupObject);
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)), (std::vector<std::string>{"Back:Panel", "Note:Label"}));
    popupObject.getComponent<bl::Canvas>()->setEnabled(false);
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)), (std::vector<std::string>{"Back:Panel"}));
    popupObject.getComponent<bl::Canvas>()->setEnabled(true);
    // Enables the component but switches off its object, so the next check covers the object's
    // state alone.
    popupObject.setActive(false);
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)), (std::vector<std::string>{"Back:Panel"}));
    popupObject.setActive(true);
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)), (std::vector<std::string>{"Back:Panel", "Note:Label"}));
    scene.destroy(popupObject);
    EXPECT_EQ(names(bl::Widget::drawOrder(scene)), (std::vector<std::string>{"Back:Panel"}));
}

TEST_F(UiWidgets, RectsFollowAnchorsSizeAndOffset) {
    // Rects come out in these reference units, with y growing downwards. An anchor picks a point
    // or span of the parent, size is added to that span, and offset moves the centre.
    canvas.referenceWidth = 1000;
    canvas.referenceHeight = 500;
    auto& centred = widget<bl::Panel>("Centred"); // defaults: 100x100 in the middle
    auto& filled = widget<bl::Panel>("Filled");
    filled.anchorMin = {0, 0, 0};
    filled.anchorMax = {1, 1, 0};
    // The anchors span the full 1000 x 500, so a negative size shrinks it to 980 x 480, placed at
    // 10,10.
    filled.size = {-20, -20, 0}; // a 10 pixel margin all round
    auto& corner = widget<bl::Panel>("Corner");
    corner.anchorMin = corner.anchorMax = {1, 0, 0}; // top right
    corner.size = {40, 20, 0};
    // The anchor point is 1000,0. The offset puts the centre at 970,15, and taking off half the
    // size, 20 and 10, gives 950,5.
    corner.offsetPosition = {-30, 15, 0};
    auto& bar = widget<bl::Image>("Bar", &filled.gameObject()); // the bottom half of its parent
    // Anchors refer to the parent's rect, not to the canvas: half of 480 is 240, so the bar starts
    // at 10 + 240 = 250.
    bar.anchorMin = {0, 0.5f, 0};
    bar.anchorMax = {1, 1, 0};
    bar.size = {0, 0, 0};
    goLive();
    EXPECT_EQ(centred.rect(), (bl::Widget::Rect{450, 200, 100, 100}));
    EXPECT_EQ(filled.rect(), (bl::Widget::Rect{10, 10, 980, 480}));
    EXPECT_EQ(corner.rect(), (bl::Widget::Rect{950, 5, 40, 20}));
    EXPECT_EQ(bar.rect(), (bl::Widget::Rect{10, 250, 980, 240}));
}

TEST_F(UiWidgets, MasksClipTheObjectsBelowThem) {
    auto& viewport = widget<bl::Mask>("Viewport");
    viewport.size = {200, 100, 0}; // 540..740 x 310..410 on the default canvas
    auto& list = widget<bl::Panel>("List", &viewport.gameObject());
    list.size = {100, 400, 0};
    auto& inner = widget<bl::Mask>("Inner", &list.gameObject());
    // Centres the inner mask on the list's top left corner, which is at 590,160.
    inner.anchorMin = inner.anchorMax = {0, 0, 0};
    inner.size = {100, 100, 0}; // 540..640 x 110..210: overlaps the viewport nowhere in y
    auto& deep = widget<bl::Label>("Deep", &inner.gameObject());
    goLive();
    // A mask does not clip itself, and no value means that nothing clips the widget at all.
    EXPECT_FALSE(viewport.clipRect().has_value());
    EXPECT_EQ(list.clipRect(), (bl::Widget::Rect{540, 310, 200, 100}));
    auto clip = deep.clipRect();
    ASSERT_TRUE(clip.has_value());
    // Masks that do not overlap give an empty rect. Its height must stop at 0 and not go negative,
    // and it must still be a value, or the label would count as unclipped.
    EXPECT_EQ(clip->height, 0);
    // A disabled mask clips nothing, so the list is back to having no clip.
    viewport.setEnabled(false);
    EXPECT_FALSE(list.clipRect().has_value());
}

TEST(UiRegistry, TheEngineKnowsEveryWidgetClass) {
    bl::Engine engine(bl::EngineConfig{});
    for (const char* name : {"Canvas", "Panel", "Label", "RichLabel", "Image", "Mask", "Button", "Slider", "Toggle",
                             "Dropdown", "TextInput"}) {
        const bl::TypeInfo* type = engine.registry().find(name);
        // Both assertions stop the test before the factory is called through a null type or an
        // empty function.
        ASSERT_NE(type, nullptr) << name;
        ASSERT_TRUE(type->create) << name;
        // The name a class is registered under must match the one its instances report, since
        // bindings and messages go by class name.
        EXPECT_EQ(type->create()->typeName(), name);
    }
}

} // namespace
