/*
 * Plays a parsed scenario one line at a time: the first word picks a handler from a table, the
 * handler changes the game through selectors, paths, input or component operations, and the engine
 * moves on when a handler steps frames. Time is counted in whole frames of one fixed length, which
 * `framerate` changes for the commands after it. Handlers report a bad line by throwing
 * ScenarioError, and the run loop puts the script's name and line number in front before passing
 * it on, so the first failure ends the run.
 */
#include "app/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "app/ScenarioError.h"
#include "app/Selector.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasSet.h"
#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Dropdown.h"
#include "platform/scene/Engine.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindingsError.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/UIPointer.h"

namespace bl {
namespace {

// Marked noreturn so that a function with a result, such as compare, can end in it without a
// return of its own.
[[noreturn]] void fail(const std::string& m) { throw ScenarioError::script(m); }

// Reads word `i` as a number, with `what` naming it in the message. A quoted word is a string even
// when it looks numeric, so `wait "5"` is refused while `wait 5` passes.
double number(const ScenarioLine& l, std::size_t i, const char* what) {
    if (i >= l.words.size()) fail(l.words[0] + " needs " + what);
    Value v;
    if (l.quoted[i] || !PathEvaluator::literal(l.words[i], v) || !v.isNumber())
        fail(l.words[0] + ": " + what + " must be a number, not '" + l.words[i] + "'");
    return v.asNumber();
}

// A whole number from `low` to `high`; anything else, a fraction or 1e20 alike, is refused by name.
long long wholeNumber(const ScenarioLine& l, std::size_t i, const char* what, long long low, long long high,
                      const std::string& refusal) {
    const double n = number(l, i, what);
    // The range test is negated so that a NaN, for which both comparisons are false, is refused as
    // well. It also has to come before the cast below, because converting a double that doesn't
    // fit a long long is undefined. With a range of 0 to 10, 2.5 passes the range but fails
    // against its floor, 2.
    if (!(n >= static_cast<double>(low) && n <= static_cast<double>(high)) || n != std::floor(n))
        fail(refusal + ", not '" + l.words[i] + "'");
    return static_cast<long long>(n);
}

// Applies one operator to two values already read. Operand kinds an operator can't handle, and
// unknown operators, are script errors rather than false, so a mistyped expectation can't pass for
// a failed one.
bool compare(const Value& a, const std::string& op, const Value& b) {
    if (op == "==") return a == b;
    if (op == "!=") return !(a == b);
    if (op == "~=") {
        auto* va = std::get_if<Vec3>(&a.data);
        auto* vb = std::get_if<Vec3>(&b.data);
        // Vectors are compared axis by axis, not by distance: (0, 0, 0) and (0.001, 0.001, 0.001)
        // lie about 0.0017 apart and can still match.
        if (va && vb)
            return std::fabs(va->x - vb->x) <= 0.001f && std::fabs(va->y - vb->y) <= 0.001f &&
                   std::fabs(va->z - vb->z) <= 0.001f;
        if (!a.isNumber() || !b.isNumber()) fail("~= compares numbers or vectors, given " + a.kindName() + " and " + b.kindName());
        // The extra 1e-9 keeps rounding in the subtraction from failing two numbers written
        // exactly 0.001 apart.
        return std::fabs(a.asNumber() - b.asNumber()) <= 0.001 + 1e-9;
    }
    if (op == "contains") {
        // A right side that isn't a string is searched for by its printed text, so a label can be
        // tested against a bare number.
        if (a.isString()) return a.asString().find(b.isString() ? b.asString() : b.toString()) != std::string::npos;
        if (a.isList()) {
            // A list matches on a whole element, not on part of one: a list holding "Coffee" does
            // not contain "Cof".
            for (const auto& e : a.asList())
                if (e == b) return true;
            return false;
        }
        fail("contains needs a string or a list on its left, given " + a.kindName());
    }
    if (op == "<" || op == "<=" || op == ">" || op == ">=") {
        if (!a.isNumber() || !b.isNumber()) fail(op + " compares numbers, given " + a.kindName() + " and " + b.kindName());
        double x = a.asNumber(), y = b.asNumber();
        if (op == "<") return x < y;
        if (op == "<=") return x <= y;
        if (op == ">") return x > y;
        return x >= y;
    }
    fail("unknown comparison '" + op + "' (==, !=, <, <=, >, >=, ~=, contains)");
}

// Quotes strings in failure messages, so the text "5" can be told from the number 5.
std::string shown(const Value& v) { return v.isString() ? "\"" + v.asString() + "\"" : v.toString(); }

} // namespace

ScenarioRunner::ScenarioRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out), paths_(engine) {}

// The table is built on the first call and shared by all runners. Argument counts leave out the
// command word itself, and handlers index `words` relying on the minimum given here, so lowering
// one means adding a check to its handler.
const std::vector<ScenarioRunner::Command>& ScenarioRunner::commands() {
    // The largest size_t, used as a maximum that no line reaches.
    static constexpr std::size_t any = static_cast<std::size_t>(-1);
    static const std::vector<Command> table = {
        {"newgame", 1, 3, "newgame STYLE [LANGUAGE] [\"CAFE NAME\"]", &ScenarioRunner::newgameCommand},
        {"continue", 0, 0, "continue", &ScenarioRunner::continueCommand},
        {"scene", 1, 1, "scene N", &ScenarioRunner::sceneCommand},
        {"frames", 1, 1, "frames N", &ScenarioRunner::framesCommand},
        {"wait", 1, 1, "wait SECONDS", &ScenarioRunner::waitCommand},
        {"framerate", 1, 1, "framerate HZ", &ScenarioRunner::framerateCommand},
        {"timescale", 1, 1, "timescale X", &ScenarioRunner::timescaleCommand},
        {"until", 5, 5, "until VALUE OP VALUE within SECONDS", &ScenarioRunner::untilCommand},
        {"press", 1, 1, "press|hold|release BUTTON", &ScenarioRunner::buttonCommand},
        {"hold", 1, 1, "press|hold|release BUTTON", &ScenarioRunner::buttonCommand},
        {"release", 1, 1, "press|hold|release BUTTON", &ScenarioRunner::buttonCommand},
        {"axis", 2, 2, "axis NAME VALUE", &ScenarioRunner::axisCommand},
        {"stand", 2, 2, "stand SELECTOR DISTANCE", &ScenarioRunner::standCommand},
        {"look", 1, 1, "look SELECTOR", &ScenarioRunner::lookCommand},
        {"click", 1, 1, "click SELECTOR", &ScenarioRunner::clickCommand},
        {"type", 2, 2, "type SELECTOR \"TEXT\"", &ScenarioRunner::typeCommand},
        {"slide", 2, 2, "slide SELECTOR VALUE", &ScenarioRunner::slideCommand},
        {"toggle", 2, 2, "toggle SELECTOR on|off", &ScenarioRunner::toggleCommand},
        {"choose", 2, 2, "choose SELECTOR INDEX", &ScenarioRunner::chooseCommand},
        {"call", 1, any, "call PATH [ARG ...]", &ScenarioRunner::callCommand},
        {"set", 2, 2, "set PATH VALUE", &ScenarioRunner::setCommand},
        {"print", 1, 1, "print PATH", &ScenarioRunner::printCommand},
        {"expect", 3, 3, "expect VALUE OP VALUE", &ScenarioRunner::expectCommand},
    };
    return table;
}

// Other exception types pass through here without the file and line, which is why handlers turn
// scene and binding errors into ScenarioError first.
void ScenarioRunner::run(const ScenarioScript& script) {
    for (const auto& line : script.lines()) {
        try {
            execute(line);
        } catch (const ScenarioError& e) {
            // A new error is built with the same kind, because the kind decides the exit code: 1
            // for a failed expectation, 2 for a script fault.
            throw ScenarioError(e.kind(), script.fileName() + ":" + std::to_string(line.number) + ": " + e.what());
        }
    }
}

void ScenarioRunner::execute(const ScenarioLine& l) {
    const std::string& cmd = l.words[0];
    for (const Command& c : commands()) {
        if (cmd != c.name) continue;
        const std::size_t args = l.words.size() - 1;
        // For `until A == B within 5` there are six words and so five arguments, which is both the
        // minimum and the maximum for that command.
        if (args < c.minArgs || args > c.maxArgs) fail("usage: " + std::string(c.usage));
        return (this->*c.run)(l);
    }
    fail("unknown command '" + cmd + "'");
}

// All stepping goes through here, so a frame run by `wait`, by `until` or by a scene load gets the
// same layout size and frame length.
void ScenarioRunner::stepFrame() {
    // The size is set again before each step because the previous one may have brought in another
    // scene, with canvases that haven't been given it yet.
    if (viewWidth_ > 0 && viewHeight_ > 0)
        if (Scene* scene = engine_.scene()) CanvasSet::of(*scene).setView(*scene, viewWidth_, viewHeight_);
    engine_.step(frameTime_);
}

void ScenarioRunner::stepFrames(long long n) {
    for (long long i = 0; i < n; ++i) stepFrame();
}

// Turns seconds into a frame count, rounding a part frame up: 0.025 s at 60 Hz is 1.5 frames, so 2
// are stepped. The time scale plays no part, so a paused game still uses up its wait.
long long ScenarioRunner::framesFor(double seconds, const ScenarioLine& l) const {
    // Whole frames at the fixed frame time; a hair of slack so 1.0 s at 60 Hz is 60 frames, not 61.
    const double frames = std::ceil(seconds / frameTime_ - 1e-6);
    // Checked while still a double, so an infinite or huge count is refused before the cast. The
    // message can quote the last word because both `wait` and `until` end with their seconds.
    if (!(frames <= static_cast<double>(kMaxFrames)))
        fail(l.words[0] + ": " + l.words.back() + " s is more than " + std::to_string(kMaxFrames) +
             " frames at the frame time");
    return std::max(0LL, static_cast<long long>(frames));
}

// Quoted words are settled first, so "true" in quotes stays a string. Anything else that isn't a
// literal is split as a path here, which makes a malformed path fail before a frame is stepped.
ScenarioRunner::Operand ScenarioRunner::operand(const ScenarioLine& l, std::size_t i) const {
    Operand o;
    if (l.quoted[i]) o.value = Value(l.words[i]);
    else if (!PathEvaluator::literal(l.words[i], o.value)) o.path = PathEvaluator::parse(l.words[i]);
    return o;
}

// Paths are read anew on each call, which is what lets `until` repeat it with the same operands.
// `found` is written when the comparison fails and left alone when it holds.
bool ScenarioRunner::holds(const Operand& left, const std::string& op, const Operand& right, std::string* found) const {
    const Value a = left.path ? paths_.read(*left.path) : left.value;
    const Value b = right.path ? paths_.read(*right.path) : right.value;
    const bool ok = compare(a, op, b);
    if (!ok && found) {
        // Show the side that was read; both when both were.
        if (!right.path && left.path) *found = shown(a);
        else if (!left.path && right.path) *found = shown(b);
        else *found = shown(a) + " and " + shown(b);
    }
    return ok;
}

// Steps one frame after the load so that the next command meets a scene that has already run, not
// one just built.
void ScenarioRunner::loadAndRunFirstFrame(int number) {
    try {
        engine_.scenes().loadNow(number);
    } catch (const SceneError& e) {
        fail(e.what());
    }
    stepFrames(1);
}

// Steps first and checks after, so at least one frame runs even if that scene is already current.
// The limit follows the frame time: 30 s is about 1800 frames at 60 Hz and 900 at 30 Hz.
void ScenarioRunner::runUntilScene(int number, double seconds) {
    // The menu loads the game scene at the end of a frame; the game's first frame runs after it.
    long long limit = static_cast<long long>(std::ceil(seconds / frameTime_));
    for (long long i = 0; i < limit; ++i) {
        stepFrame();
        // The number alone isn't enough: the scene must also have finished loading. The further
        // step below then gives it its first frame before control goes back to the command.
        if (engine_.scene() && engine_.scene()->number() == number && !engine_.scenes().loading()) {
            stepFrame();
            return;
        }
    }
    fail("scene " + std::to_string(number) + " did not load within " + std::to_string(static_cast<int>(seconds)) + " s");
}

// Runs an operation by name through the component's type table. The operation's own failure comes
// back as text and is raised as a script error; its result is dropped.
void ScenarioRunner::callOperation(Component& target, const std::string& op, const std::vector<Value>& args) {
    const OperationInfo* info = target.typeInfo() ? target.typeInfo()->operation(op) : nullptr;
    if (!info) fail(std::string(target.typeName()) + " has no operation '" + op + "'");
    Value result;
    if (auto err = info->call(target, args, result); !err.empty())
        fail(std::string(target.typeName()) + "." + op + ": " + err);
}

// Returns null when there is no bindings file, and the button and axis commands then accept
// whatever name they are given. The pointer refers to a member filled at most once, so it stays
// good for later calls.
const InputBindings* ScenarioRunner::bindings() {
    if (!bindingsRead_) {
        // Set before the file is looked for, so a missing file isn't searched for again on each
        // input command.
        bindingsRead_ = true;
        const auto file = engine_.assetDir() / "input" / "bindings.json";
        if (!engine_.assetDir().empty() && std::filesystem::exists(file)) {
            try {
                bindings_ = InputBindings::load(file);
            } catch (const InputBindingsError& e) {
                fail(e.what());
            }
        }
    }
    return bindings_ ? &*bindings_ : nullptr;
}

// Starts a game through the menu's own panel: loads scene 0, fills in the style, language and cafe
// name, then calls StartGame and steps until scene 1 is up. The choices must be in place before
// StartGame, since the menu scene is left after it.
void ScenarioRunner::newgameCommand(const ScenarioLine& l) {
    const std::string style = l.words[1];
    const std::string language = l.words.size() > 2 ? l.words[2] : "english";
    const std::string cafe = l.words.size() > 3 ? l.words[3] : "Test Cafe";
    loadAndRunFirstFrame(0);
    // The new-game panel may be hidden until opened: find it among inactive objects too.
    Component* panel = nullptr;
    for (const auto& o : engine_.scene()->objects())
        if (Component* c = o->getComponent("MenuGameSettings")) { panel = c; break; }
    if (!panel) fail("the menu scene has no MenuGameSettings");
    if (style == "startup") callOperation(*panel, "Startup", {});
    else if (style == "sstartup") callOperation(*panel, "Sstartup", {});
    else if (style != "none") fail("newgame: the style is startup, sstartup or none, not '" + style + "'");
    Value lm = panel->typeInfo()->field("languageManager")->get(*panel);
    auto* languageManager = std::get_if<Component*>(&lm.data);
    if (!languageManager || !*languageManager) fail("the new-game panel has no language manager");
    if (auto err = (*languageManager)->typeInfo()->field("languageName")->set(**languageManager, Value(language)); !err.empty())
        fail(err);
    Value in = panel->typeInfo()->field("cafeNameInputField")->get(*panel);
    auto* input = std::get_if<Component*>(&in.data);
    // Ends up null when the field holds no component, an empty reference or a component of another
    // type, so the one check below covers all three.
    auto* text = input ? dynamic_cast<TextInput*>(*input) : nullptr;
    if (!text) fail("the new-game panel has no cafe-name input");
    text->setText(cafe);
    callOperation(*panel, "StartGame", {});
    runUntilScene(1, 30);
    // The player reads the welcome panel and closes it before playing; a scenario that looks at the
    // panel starts the game through the menu's own buttons instead.
    for (const auto& o : engine_.scene()->objects())
        if (Component* c = o->getComponent("GameTipsManager")) {
            callOperation(*c, "WelComeToGameTipsClose", {});
            break;
        }
}

// Loads the menu afresh, even in the middle of a game, and goes on from there through its own
// continue operation.
void ScenarioRunner::continueCommand(const ScenarioLine&) {
    loadAndRunFirstFrame(0);
    Component* menu = nullptr;
    for (const auto& o : engine_.scene()->objects())
        if (Component* c = o->getComponent("MenuManager")) { menu = c; break; }
    if (!menu) fail("the menu scene has no MenuManager");
    callOperation(*menu, "ContinueButton", {});
    runUntilScene(1, 30);
}

void ScenarioRunner::sceneCommand(const ScenarioLine& l) {
    const auto n = wholeNumber(l, 1, "the scene number", 0, std::numeric_limits<int>::max(),
                               "scene takes a scene number, a whole number from 0");
    loadAndRunFirstFrame(static_cast<int>(n));
}

void ScenarioRunner::framesCommand(const ScenarioLine& l) {
    stepFrames(wholeNumber(l, 1, "the frame count", 0, kMaxFrames,
                           "frames takes a whole number of frames from 0 to " + std::to_string(kMaxFrames)));
}

void ScenarioRunner::waitCommand(const ScenarioLine& l) {
    double s = number(l, 1, "the seconds");
    if (s < 0) fail("wait takes seconds from 0 up");
    stepFrames(framesFor(s, l));
}

// Applies from the next step on and changes how many frames later waits take: after `framerate
// 30`, `wait 1` steps 30 frames instead of the 60 at the starting rate.
void ScenarioRunner::framerateCommand(const ScenarioLine& l) {
    double hz = number(l, 1, "the frame rate");
    if (hz <= 0 || hz > 10000) fail("framerate takes a rate above 0 and up to 10000");
    frameTime_ = 1.0 / hz;
}

void ScenarioRunner::timescaleCommand(const ScenarioLine& l) {
    double x = number(l, 1, "the time scale");
    if (x < 0) fail("timescale takes 0 or more");
    engine_.time().timeScale = x;
}

// Steps frames until the comparison holds. The limit is worked out once, before the first step.
void ScenarioRunner::untilCommand(const ScenarioLine& l) {
    if (l.words[4] != "within") fail("usage: until VALUE OP VALUE within SECONDS");
    double seconds = number(l, 5, "the seconds");
    if (seconds < 0) fail("until takes seconds from 0 up");
    const long long limit = framesFor(seconds, l);
    // Both sides are split once and read every frame.
    const Operand left = operand(l, 1), right = operand(l, 3);
    std::string found;
    // The test comes before the step, so a condition already true costs no frame, and it is made
    // once more after the last one: a limit of 3 gives up to 4 tests and 3 steps. With 0 seconds
    // it tests once, like `expect`. `found` ends up with the values from the final test.
    for (long long i = 0;; ++i) {
        if (holds(left, l.words[2], right, &found)) return;
        if (i >= limit) break;
        stepFrame();
    }
    throw ScenarioError::failed("expected " + l.words[1] + " " + l.words[2] + " " + l.words[3] + " within " +
                                l.words[5] + " s, found " + found);
}

// Serves three commands and tells them apart by the first word. The name is checked against the
// bindings so that a misspelt button stops the script instead of doing nothing.
void ScenarioRunner::buttonCommand(const ScenarioLine& l) {
    const std::string& cmd = l.words[0];
    const std::string& name = l.words[1];
    if (const InputBindings* b = bindings(); b && !b->bindsButton(name))
        fail(cmd + ": no binding has a button named '" + name + "'");
    if (cmd == "press") engine_.input().pressOnce(name);
    else engine_.input().setButton(name, cmd == "hold");
}

void ScenarioRunner::axisCommand(const ScenarioLine& l) {
    const std::string& name = l.words[1];
    if (const InputBindings* b = bindings(); b && !b->bindsAxis(name))
        fail("axis: no binding has an axis named '" + name + "'");
    const double v = number(l, 2, "the axis value");
    // Converting a double beyond float's range is undefined, so it is refused before the cast
    // below.
    if (std::fabs(v) > std::numeric_limits<float>::max()) fail("axis: the value " + l.words[2] + " is out of range");
    engine_.input().setAxis(name, static_cast<float>(v));
}

// Takes the first object with the tag, and fails when there is no scene or no such object, so
// callers get a reference they needn't check.
GameObject& ScenarioRunner::player(const ScenarioLine& l) const {
    // Placing and turning the player needs the player object of the game scene.
    if (engine_.scene())
        if (auto tagged = engine_.scene()->findWithTag("Player"); !tagged.empty()) return *tagged.front();
    fail(l.words[0] + ": the scene has no object tagged Player");
}

// Puts the player at a distance from the target, on the side where the player already is, then
// turns the player to face it. With the target at (0, 0, 0), the player at (3, 1.8, 4) and a
// distance of 2.5, the direction is (0.6, 0, 0.8) and the player lands at (1.5, 1.8, 2). A
// negative distance lands on the far side.
void ScenarioRunner::standCommand(const ScenarioLine& l) {
    GameObject& body = player(l);
    GameObject& target = Selector::selectOne(engine_, paths_, l.words[1]);
    const double d = number(l, 2, "the distance");
    if (std::fabs(d) > 1e6) fail("stand: the distance " + l.words[2] + " is out of range");
    const Vec3 at = target.transform().position();
    Vec3 from = body.transform().position();
    Vec3 flat{from.x - at.x, 0, from.z - at.z};
    // Standing within 0.0001 of the target horizontally leaves no usable direction, so the -z side
    // is taken.
    if (flat.sqrLength() < 1e-8f) flat = {0, 0, -1};
    Vec3 spot = at + flat.normalized() * static_cast<float>(d);
    // Height is left out of the direction and put back here, so the player keeps the same level
    // whatever the target's height.
    spot.y = from.y;
    body.transform().setPosition(spot);
    body.transform().setRotation(Quat::lookRotation(Vec3{at.x - spot.x, 0, at.z - spot.z}));
}

void ScenarioRunner::lookCommand(const ScenarioLine& l) {
    GameObject& body = player(l);
    GameObject& target = Selector::selectOne(engine_, paths_, l.words[1]);
    // Aim from the eyes (the active camera under the player) at the object's centre; the player's
    // view takes the body's heading and pitch, and levels the body again.
    Vec3 eye = body.transform().position();
    if (auto* cam = body.getComponentInChildren<Camera>()) eye = cam->transform().position();
    Vec3 centre = target.transform().position();
    // A collider's centre is given in its own space and has to be taken into the world before
    // aiming. Without a collider the object's origin is used.
    if (auto* col = target.getComponentInChildren<Collider>()) centre = col->transform().transformPoint(col->center());
    body.transform().setRotation(Quat::lookRotation(centre - eye));
}

void ScenarioRunner::clickCommand(const ScenarioLine& l) {
    GameObject& o = Selector::selectOne(engine_, paths_, l.words[1]);
    if (!o.getComponent<Button>() && !o.getComponent<Toggle>()) fail("click: " + o.path() + " has no button");
    UIPointer::click(o);
}

void ScenarioRunner::typeCommand(const ScenarioLine& l) {
    GameObject& o = Selector::selectOne(engine_, paths_, l.words[1]);
    auto* input = o.getComponent<TextInput>();
    if (!input) fail("type: " + o.path() + " has no text input");
    input->type(l.words[2]);
}

// The slider is looked up just to refuse an object without one; the value itself goes through the
// pointer.
void ScenarioRunner::slideCommand(const ScenarioLine& l) {
    GameObject& o = Selector::selectOne(engine_, paths_, l.words[1]);
    auto* slider = o.getComponent<Slider>();
    if (!slider) fail("slide: " + o.path() + " has no slider");
    // As a pointer would: a widget drawn over the slider takes the drag instead.
    UIPointer::slide(o, static_cast<float>(number(l, 2, "the value")));
}

void ScenarioRunner::toggleCommand(const ScenarioLine& l) {
    const std::string& state = l.words[2];
    if (state != "on" && state != "off") fail("toggle takes on or off");
    GameObject& o = Selector::selectOne(engine_, paths_, l.words[1]);
    auto* toggle = o.getComponent<Toggle>();
    if (!toggle) fail("toggle: " + o.path() + " has no toggle");
    // Clicks when the state differs, so `toggle X on` leaves a toggle that is already on alone
    // instead of switching it off.
    if (toggle->isOn() != (state == "on")) toggle->click();
}

void ScenarioRunner::chooseCommand(const ScenarioLine& l) {
    GameObject& o = Selector::selectOne(engine_, paths_, l.words[1]);
    auto* dropdown = o.getComponent<Dropdown>();
    if (!dropdown) fail("choose: " + o.path() + " has no dropdown");
    double i = number(l, 2, "the index");
    // Indexes count from 0: with 3 options, 0, 1 and 2 are taken, while 3, -1 and 1.5 are refused
    // before the cast to int.
    if (i < 0 || i != std::floor(i) || i >= static_cast<double>(dropdown->options.size()))
        fail("choose: index " + l.words[2] + " is not one of the " + std::to_string(dropdown->options.size()) + " options");
    dropdown->choose(static_cast<int>(i));
}

// Splits the path into component and operation, then turns the remaining words into arguments in
// the order written. With no further words the operation gets an empty list.
void ScenarioRunner::callCommand(const ScenarioLine& l) {
    std::string op;
    Component& target = paths_.operationTarget(l.words[1], op);
    std::vector<Value> args;
    for (std::size_t i = 2; i < l.words.size(); ++i) {
        const std::string& word = l.words[i];
        Value v;
        // The order of the tests decides the type: quoted words are strings, then come literals,
        // whose branch is empty because the test has already filled `v`. An argument is read as a
        // path when it starts with a bracket, so `TimerManager.game_Time` is passed as text.
        if (l.quoted[i]) v = Value(word);
        else if (PathEvaluator::literal(word, v)) {
        } else if (word.starts_with("(")) v = paths_.read(word);
        else v = Value(word); // a bare word is a string (a clip name, a code)
        args.push_back(std::move(v));
    }
    callOperation(target, op, args);
}

void ScenarioRunner::setCommand(const ScenarioLine& l) {
    // The value is read before the write, so a path may be set from its own current value. Unlike
    // in `call`, an unquoted word that is no literal is taken as a path, so text has to be quoted
    // here.
    paths_.assign(l.words[1], paths_.evaluate(l.words[2], l.quoted[2]));
}

void ScenarioRunner::printCommand(const ScenarioLine& l) {
    out_ << l.words[1] << " = " << paths_.read(l.words[1]).toString() << "\n";
}

// Tests once, against the state the last command left, without stepping a frame. A condition that
// needs time to come true belongs in `until`.
void ScenarioRunner::expectCommand(const ScenarioLine& l) {
    std::string found;
    if (!holds(operand(l, 1), l.words[2], operand(l, 3), &found))
        throw ScenarioError::failed("expected " + l.words[1] + " " + l.words[2] + " " + l.words[3] + ", found " + found);
}

} // namespace bl
