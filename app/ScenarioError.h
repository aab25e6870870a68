#pragma once
#include <string>

#include "platform/scene/EdgeError.h"

namespace bl {

// A fault in a scenario: a bad command or argument (exit 2), or a failed expectation (exit 1).
// The runner adds the file and line.
class ScenarioError : public EdgeError {
public:
    enum class Kind { Script, Expectation };
    ScenarioError(Kind kind, const std::string& message) : EdgeError({}, {}, message), kind_(kind) {}
    static ScenarioError script(const std::string& m) { return {Kind::Script, m}; }
    static ScenarioError failed(const std::string& m) { return {Kind::Expectation, m}; }
    Kind kind() const { return kind_; }
    int exitCode() const override { return kind_ == Kind::Expectation ? 1 : 2; }

private:
    Kind kind_;
};

} // namespace bl
