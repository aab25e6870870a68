#include "app/ScenarioRunner.h"

#include <cmath>
#include <ostream>

#include "app/ScenarioError.h"
#include "app/Selector.h"
#include "platform/ui/Button.h"
#include "platform/render/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/ui/Dropdown.h"
#include "platform/scene/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Toggle.h"
#include "platform/scene/TypeInfo.h"
#include "platform/ui/UIPointer.h"

namespace bl {
namespace {

[[noreturn]] void fail(const std::string& m) { throw ScenarioError::script(m); }

double number(const ScenarioLine& l, std::size_t i, const char* what) {
    if (i >= l.words.size()) fail(l.words[0] + " needs " + what);
    Value v;
    if (l.quoted[i] || !PathEvaluator::literal(l.words[i], v) || !v.isNumber())
        fail(l.words[0] + ": " + what + " must be a number, not '" + l.words[i] + "'");
    return v.asNumber();
}

void arity(const ScenarioLine& l, std::size_t min, std::size_t max, const char* usage) {
    if (l.words.size() < min + 1 || l.words.size() > max + 1) fail("usage: " + std::string(usage));
}

bool compare(const Value& a, const std::string& op, const Value& b) {
    if (op == "==") return a == b;
    if (op == "!=") return !(a == b);
    if (op == "~=") {
        auto* va = std::get_if<Vec3>(&a.data);
        auto* vb = std::get_if<Vec3>(&b.data);
        if (va && vb)
            return std::fabs(va->x - vb->x) <= 0.001f && std::fabs(va->y - vb->y) <= 0.001f &&
                   std::fabs(va->z - vb->z) <= 0.001f;
        if (!a.isNumber() || !b.isNumber()) fail("~= compares numbers or vectors, given " + a.kindName() + " and " + b.kindName());
        return std::fabs(a.asNumber() - b.asNumber()) <= 0.001 + 1e-9;
    }
    if (op == "contains") {
        if (a.isString()) return a.asString().find(b.isString() ? b.asString() : b.toString()) != std::string::npos;
        if (a.isList()) {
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

std::string shown(const Value& v) { return v.isString() ? "\"" + v.asString() + "\"" : v.toString(); }

} // namespace

ScenarioRunner::ScenarioRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out), paths_(engine) {}

void ScenarioRunner::run(const ScenarioScript& script) {
    for (const auto& line : script.lines()) {
        try {
            execute(line);
        } catch (const ScenarioError& e) {
            throw ScenarioError(e.kind(), script.fileName() + ":" + std::to_string(line.number) + ": " + e.what());
        }
    }
}

void ScenarioRunner::stepFrames(long long n) {
    for (long long i = 0; i < n; ++i) engine_.step(frameTime_);
}

void ScenarioRunner::stepFor(double seconds) {
    // Whole frames at the fixed frame time; a hair of slack so 1.0 s at 60 Hz is 60 frames, not 61.
    stepFrames(static_cast<long long>(std::ceil(seconds / frameTime_ - 1e-6)));
}

bool ScenarioRunner::holds(const ScenarioLine& l, std::size_t at, std::string* found) const {
    Value a = paths_.evaluate(l.words[at], l.quoted[at]);
    Value b = paths_.evaluate(l.words[at + 2], l.quoted[at + 2]);
    bool ok = compare(a, l.words[at + 1], b);
    if (!ok && found) {
        bool leftLiteral = l.quoted[at] || PathEvaluator::literal(l.words[at], a);
        bool rightLiteral = l.quoted[at + 2] || [&] { Value t; return PathEvaluator::literal(l.words[at + 2], t); }();
        if (rightLiteral && !leftLiteral) *found = shown(a);
        else if (leftLiteral && !rightLiteral) *found = shown(b);
        else *found = shown(a) + " and " + shown(b);
    }
    return ok;
}

void ScenarioRunner::loadAndRunFirstFrame(int number) {
    engine_.scenes().loadNow(number);
    stepFrames(1);
}

void ScenarioRunner::runUntilScene(int number, double seconds) {
    // The menu loads the game scene at the end of a frame; the game's first frame runs after it.
    long long limit = static_cast<long long>(std::ceil(seconds / frameTime_));
    for (long long i = 0; i < limit; ++i) {
        engine_.step(frameTime_);
        if (engine_.scene() && engine_.scene()->number() == number && !engine_.scenes().loading()) {
            engine_.step(frameTime_);
            return;
        }
    }
    fail("scene " + std::to_string(number) + " did not load within " + std::to_string(static_cast<int>(seconds)) + " s");
}

void ScenarioRunner::callOperation(Component& target, const std::string& op, const std::vector<Value>& args) {
    const OperationInfo* info = target.typeInfo() ? target.typeInfo()->operation(op) : nullptr;
    if (!info) fail(std::string(target.typeName()) + " has no operation '" + op + "'");
    Value result;
    if (auto err = info->call(target, args, result); !err.empty())
        fail(std::string(target.typeName()) + "." + op + ": " + err);
}

void ScenarioRunner::startNewGame(const ScenarioLine& l) {
    arity(l, 1, 3, "newgame STYLE [LANGUAGE] [\"CAFE NAME\"]");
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
    auto* text = input ? dynamic_cast<TextInput*>(*input) : nullptr;
    if (!text) fail("the new-game panel has no cafe-name input");
    text->setText(cafe);
    callOperation(*panel, "StartGame", {});
    runUntilScene(1, 30);
}

void ScenarioRunner::continueGame() {
    loadAndRunFirstFrame(0);
    Component* menu = nullptr;
    for (const auto& o : engine_.scene()->objects())
        if (Component* c = o->getComponent("MenuManager")) { menu = c; break; }
    if (!menu) fail("the menu scene has no MenuManager");
    callOperation(*menu, "ContinueButton", {});
    runUntilScene(1, 30);
}

void ScenarioRunner::execute(const ScenarioLine& l) {
    const std::string& cmd = l.words[0];
    auto word = [&](std::size_t i) -> const std::string& { return l.words.at(i); };

    if (cmd == "newgame") return startNewGame(l);
    if (cmd == "continue") { arity(l, 0, 0, "continue"); return continueGame(); }
    if (cmd == "scene") {
        arity(l, 1, 1, "scene N");
        return loadAndRunFirstFrame(static_cast<int>(number(l, 1, "the scene number")));
    }
    if (cmd == "frames") {
        arity(l, 1, 1, "frames N");
        double n = number(l, 1, "the frame count");
        if (n < 0 || n != std::floor(n)) fail("frames takes a whole number of frames");
        return stepFrames(static_cast<long long>(n));
    }
    if (cmd == "wait") {
        arity(l, 1, 1, "wait SECONDS");
        double s = number(l, 1, "the seconds");
        if (s < 0) fail("wait takes seconds from 0 up");
        return stepFor(s);
    }
    if (cmd == "framerate") {
        arity(l, 1, 1, "framerate HZ");
        double hz = number(l, 1, "the frame rate");
        if (hz <= 0 || hz > 10000) fail("framerate takes a rate above 0 and up to 10000");
        frameTime_ = 1.0 / hz;
        return;
    }
    if (cmd == "timescale") {
        arity(l, 1, 1, "timescale X");
        double x = number(l, 1, "the time scale");
        if (x < 0) fail("timescale takes 0 or more");
        engine_.time().timeScale = x;
        return;
    }
    if (cmd == "until") {
        if (l.words.size() != 6 || word(4) != "within") fail("usage: until VALUE OP VALUE within SECONDS");
        double seconds = number(l, 5, "the seconds");
        long long limit = static_cast<long long>(std::ceil(seconds / frameTime_ - 1e-6));
        std::string found;
        for (long long i = 0;; ++i) {
            if (holds(l, 1, &found)) return;
            if (i >= limit) break;
            engine_.step(frameTime_);
        }
        throw ScenarioError::failed("expected " + word(1) + " " + word(2) + " " + word(3) + " within " + word(5) +
                                    " s, found " + found);
    }
    if (cmd == "press" || cmd == "hold" || cmd == "release") {
        arity(l, 1, 1, "press|hold|release BUTTON");
        if (cmd == "press") engine_.input().pressOnce(word(1));
        else engine_.input().setButton(word(1), cmd == "hold");
        return;
    }
    if (cmd == "axis") {
        arity(l, 2, 2, "axis NAME VALUE");
        engine_.input().setAxis(word(1), static_cast<float>(number(l, 2, "the axis value")));
        return;
    }
    if (cmd == "stand" || cmd == "look") {
        // Placing and turning the player needs the player object of the game scene.
        GameObject* player = nullptr;
        if (engine_.scene())
            if (auto tagged = engine_.scene()->findWithTag("Player"); !tagged.empty()) player = tagged.front();
        if (!player) fail(cmd + ": the scene has no object tagged Player");
        GameObject& target = Selector::selectOne(engine_, paths_, word(1));
        Vec3 at = target.transform().position();
        if (cmd == "stand") {
            arity(l, 2, 2, "stand SELECTOR DISTANCE");
            double d = number(l, 2, "the distance");
            Vec3 from = player->transform().position();
            Vec3 flat{from.x - at.x, 0, from.z - at.z};
            if (flat.sqrLength() < 1e-8f) flat = {0, 0, -1};
            Vec3 spot = at + flat.normalized() * static_cast<float>(d);
            spot.y = from.y;
            player->transform().setPosition(spot);
            player->transform().setRotation(Quat::lookRotation(Vec3{at.x - spot.x, 0, at.z - spot.z}));
        } else {
            arity(l, 1, 1, "look SELECTOR");
            // Aim from the eyes (the active camera under the player) at the object's centre; the player's
            // view takes the body's heading and pitch, and levels the body again.
            Vec3 eye = player->transform().position();
            if (auto* cam = player->getComponentInChildren<Camera>()) eye = cam->transform().position();
            Vec3 centre = at;
            if (auto* col = target.getComponentInChildren<Collider>()) centre = col->transform().transformPoint(col->center());
            player->transform().setRotation(Quat::lookRotation(centre - eye));
        }
        return;
    }
    if (cmd == "click") {
        arity(l, 1, 1, "click SELECTOR");
        GameObject& o = Selector::selectOne(engine_, paths_, word(1));
        if (!o.getComponent<Button>() && !o.getComponent<Toggle>()) fail("click: " + o.path() + " has no button");
        UIPointer::click(o);
        return;
    }
    if (cmd == "type") {
        arity(l, 2, 2, "type SELECTOR \"TEXT\"");
        GameObject& o = Selector::selectOne(engine_, paths_, word(1));
        auto* input = o.getComponent<TextInput>();
        if (!input) fail("type: " + o.path() + " has no text input");
        input->type(word(2));
        return;
    }
    if (cmd == "slide") {
        arity(l, 2, 2, "slide SELECTOR VALUE");
        GameObject& o = Selector::selectOne(engine_, paths_, word(1));
        auto* slider = o.getComponent<Slider>();
        if (!slider) fail("slide: " + o.path() + " has no slider");
        // As a pointer would: a widget drawn over the slider takes the drag instead.
        UIPointer::slide(o, static_cast<float>(number(l, 2, "the value")));
        return;
    }
    if (cmd == "toggle") {
        arity(l, 2, 2, "toggle SELECTOR on|off");
        if (word(2) != "on" && word(2) != "off") fail("toggle takes on or off");
        GameObject& o = Selector::selectOne(engine_, paths_, word(1));
        auto* toggle = o.getComponent<Toggle>();
        if (!toggle) fail("toggle: " + o.path() + " has no toggle");
        if (toggle->isOn() != (word(2) == "on")) toggle->click();
        return;
    }
    if (cmd == "choose") {
        arity(l, 2, 2, "choose SELECTOR INDEX");
        GameObject& o = Selector::selectOne(engine_, paths_, word(1));
        auto* dropdown = o.getComponent<Dropdown>();
        if (!dropdown) fail("choose: " + o.path() + " has no dropdown");
        double i = number(l, 2, "the index");
        if (i < 0 || i != std::floor(i) || i >= static_cast<double>(dropdown->options.size()))
            fail("choose: index " + word(2) + " is not one of the " + std::to_string(dropdown->options.size()) + " options");
        dropdown->choose(static_cast<int>(i));
        return;
    }
    if (cmd == "call") {
        if (l.words.size() < 2) fail("usage: call PATH [ARG ...]");
        std::string op;
        Component& target = paths_.operationTarget(word(1), op);
        std::vector<Value> args;
        for (std::size_t i = 2; i < l.words.size(); ++i) {
            Value v;
            if (l.quoted[i]) v = Value(word(i));
            else if (PathEvaluator::literal(word(i), v)) {
            } else if (word(i).starts_with("(")) v = paths_.read(word(i));
            else v = Value(word(i)); // a bare word is a string (a clip name, a code)
            args.push_back(std::move(v));
        }
        return callOperation(target, op, args);
    }
    if (cmd == "set") {
        arity(l, 2, 2, "set PATH VALUE");
        paths_.assign(word(1), paths_.evaluate(word(2), l.quoted[2]));
        return;
    }
    if (cmd == "print") {
        arity(l, 1, 1, "print PATH");
        out_ << word(1) << " = " << paths_.read(word(1)).toString() << "\n";
        return;
    }
    if (cmd == "expect") {
        arity(l, 3, 3, "expect VALUE OP VALUE");
        std::string found;
        if (!holds(l, 1, &found))
            throw ScenarioError::failed("expected " + word(1) + " " + word(2) + " " + word(3) + ", found " + found);
        return;
    }
    fail("unknown command '" + cmd + "'");
}

} // namespace bl
