#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace bl {

// A scenario file split into commands: one a line, words split by spaces, "double quotes" keep spaces
// (and \" inside them), as do brackets: distance(A, B) is one word. A comment starts with '#' at the
// beginning of a line or with "# " anywhere; "#Name" after a command is a selector.
struct ScenarioLine {
    int number = 0;
    std::vector<std::string> words;
    std::vector<bool> quoted; // the word was written in quotes (a string, never a path)
};

class ScenarioScript {
public:
    // Throws ScenarioError (with "FILE:LINE:" in front) on an unterminated quote.
    static ScenarioScript parse(const std::string& text, const std::string& fileName);
    static ScenarioScript load(const std::filesystem::path& file); // also fails when unreadable

    const std::string& fileName() const { return fileName_; }
    const std::vector<ScenarioLine>& lines() const { return lines_; }

private:
    std::string fileName_;
    std::vector<ScenarioLine> lines_;
};

} // namespace bl
