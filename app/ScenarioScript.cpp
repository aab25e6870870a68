/*
 * Cuts the text of a scenario into numbered lines of words. load reads the whole file and hands
 * its text to parse, which walks each line character by character and stores every word beside a
 * flag saying whether it was quoted. Lines that yield no words are left out of the result but
 * still counted, so the number kept with a command, or put in an error, is its line in the file.
 */
#include "app/ScenarioScript.h"

#include <fstream>
#include <sstream>

#include "app/ScenarioError.h"

namespace bl {

ScenarioScript ScenarioScript::parse(const std::string& text, const std::string& fileName) {
    ScenarioScript script;
    script.fileName_ = fileName;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // load opens the file in binary mode, so a CRLF ending leaves '\r' here; if kept, it would
        // become part of the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        ScenarioLine parsed;
        parsed.number = number;
        std::size_t i = 0;
        while (i < line.size()) {
            char c = line[i];
            if (c == ' ' || c == '\t') { ++i; continue; }
            // '#' opens a comment at the start of a line or before a space; "#Name" is a selector.
            if (c == '#' && (parsed.words.empty() || i + 1 >= line.size() || line[i + 1] == ' ' || line[i + 1] == '\t'))
                break;
            std::string word;
            bool quoted = false;
            if (c == '"') {
                quoted = true;
                ++i;
                bool closed = false;
                while (i < line.size()) {
                    if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                        word += line[i + 1];
                        i += 2;
                    } else if (line[i] == '"') {
                        closed = true;
                        ++i;
                        break;
                    } else {
                        word += line[i++];
                    }
                }
                if (!closed)
                    throw ScenarioError::script(fileName + ":" + std::to_string(number) + ": unterminated quote");
            } else {
                // A word runs to the next space outside quotes and brackets, so a selector's filter or
                // distance(A, B) stays one word.
                bool inQuote = false;
                // Both bracket kinds share one count: in distance(A, B) it is 1 at the space, so
                // the word goes on until after ')'.
                int depth = 0;
                while (i < line.size() && (inQuote || depth > 0 || (line[i] != ' ' && line[i] != '\t'))) {
                    char w = line[i];
                    if (w == '"') inQuote = !inQuote;
                    else if (!inQuote && (w == '(' || w == '[')) ++depth;
                    else if (!inQuote && (w == ')' || w == ']') && depth > 0) --depth;
                    word += line[i++];
                }
            }
            parsed.words.push_back(std::move(word));
            // Pushed together with the word, so quoted[i] belongs to words[i].
            parsed.quoted.push_back(quoted);
        }
        if (!parsed.words.empty()) script.lines_.push_back(std::move(parsed));
    }
    return script;
}

ScenarioScript ScenarioScript::load(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScenarioError::script(file.string() + ": cannot read the scenario file");
    std::stringstream ss;
    ss << in.rdbuf();
    return parse(ss.str(), file.string());
}

} // namespace bl
