#pragma once
#include <iosfwd>
#include <string>
#include <vector>

#include "app/PathEvaluator.h"
#include "app/ScenarioScript.h"

namespace bl {

class Engine;

// Runs a scenario script against the engine, one command a line (the README lists the commands).
// A bad command or argument throws ScenarioError::script, a failed expect or until throws
// ScenarioError::failed; both carry "FILE:LINE:" in front of the message.
class ScenarioRunner {
public:
    ScenarioRunner(Engine& engine, std::ostream& out);

    void run(const ScenarioScript& script);

    double frameTime() const { return frameTime_; }

private:
    void execute(const ScenarioLine& line);
    void stepFrames(long long n);
    void stepFor(double seconds);
    bool holds(const ScenarioLine& line, std::size_t at, std::string* found) const;
    void loadAndRunFirstFrame(int number);
    void runUntilScene(int number, double seconds);
    void startNewGame(const ScenarioLine& line);
    void continueGame();
    void callOperation(Component& target, const std::string& op, const std::vector<Value>& args);

    Engine& engine_;
    std::ostream& out_;
    PathEvaluator paths_;
    double frameTime_ = 1.0 / 60.0;
};

} // namespace bl
