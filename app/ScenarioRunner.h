#pragma once
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "app/PathEvaluator.h"
#include "app/ScenarioScript.h"
#include "platform/input/InputBindings.h"

namespace bl {

class Engine;
class Component;

// Runs a scenario script against the engine, one command a line (the README lists the commands).
// A bad command or argument throws ScenarioError::script, a failed expect or until throws
// ScenarioError::failed; both carry "FILE:LINE:" in front of the message.
class ScenarioRunner {
public:
    // The most frames one command may step: `frames`, `wait` and `until` refuse more (at 60 Hz
    // about 193 days of play), so a typo's huge number is an error, not a run that never ends.
    static constexpr long long kMaxFrames = 1'000'000'000;

    ScenarioRunner(Engine& engine, std::ostream& out);

    void run(const ScenarioScript& script);

    double frameTime() const { return frameTime_; }
    // The size of the window the run will be shown in (a picture taken after it): every scene it
    // steps lays its interface out for that size, as the window will draw it. 0 keeps the canvases'
    // reference size, as headless.
    void setView(int width, int height) {
        viewWidth_ = width;
        viewHeight_ = height;
    }

private:
    using Handler = void (ScenarioRunner::*)(const ScenarioLine&);
    struct Command {
        const char* name;
        std::size_t minArgs, maxArgs; // words after the command
        const char* usage;
        Handler run;
    };
    static const std::vector<Command>& commands();

    void execute(const ScenarioLine& line);
    void stepFrame();

    void newgameCommand(const ScenarioLine& l);
    void continueCommand(const ScenarioLine& l);
    void sceneCommand(const ScenarioLine& l);
    void framesCommand(const ScenarioLine& l);
    void waitCommand(const ScenarioLine& l);
    void framerateCommand(const ScenarioLine& l);
    void timescaleCommand(const ScenarioLine& l);
    void untilCommand(const ScenarioLine& l);
    void buttonCommand(const ScenarioLine& l);
    void axisCommand(const ScenarioLine& l);
    void standCommand(const ScenarioLine& l);
    void lookCommand(const ScenarioLine& l);
    void clickCommand(const ScenarioLine& l);
    void typeCommand(const ScenarioLine& l);
    void slideCommand(const ScenarioLine& l);
    void toggleCommand(const ScenarioLine& l);
    void chooseCommand(const ScenarioLine& l);
    void callCommand(const ScenarioLine& l);
    void setCommand(const ScenarioLine& l);
    void printCommand(const ScenarioLine& l);
    void expectCommand(const ScenarioLine& l);

    void stepFrames(long long n);
    long long framesFor(double seconds, const ScenarioLine& l) const;
    // One side of a comparison: a literal, or a path split once and read each time it is needed.
    struct Operand {
        Value value;
        std::optional<PathEvaluator::ParsedPath> path;
    };
    Operand operand(const ScenarioLine& l, std::size_t i) const;
    bool holds(const Operand& left, const std::string& op, const Operand& right, std::string* found) const;
    void loadAndRunFirstFrame(int number);
    void runUntilScene(int number, double seconds);
    void callOperation(Component& target, const std::string& op, const std::vector<Value>& args);
    GameObject& player(const ScenarioLine& l) const;
    const InputBindings* bindings();

    Engine& engine_;
    std::ostream& out_;
    int viewWidth_ = 0, viewHeight_ = 0;
    PathEvaluator paths_;
    double frameTime_ = 1.0 / 60.0;
    // The game's input bindings, read on the first press, hold or axis; empty without an assets folder.
    std::optional<InputBindings> bindings_;
    bool bindingsRead_ = false;
};

} // namespace bl
