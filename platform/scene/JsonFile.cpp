/*
 * Loads files whole and screens JSON text before the library parses it. The screening is one pass
 * without recursion that counts open brackets and tests suspicious numbers, keeping track of the
 * line for its messages. It does not judge grammar: mismatched brackets and malformed tokens pass
 * through for the parser to report, and parserMessage then shortens that report.
 */
#include "platform/scene/JsonFile.h"

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace bl {
namespace {

bool numberChar(char c) { return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-'; }

std::string at(std::size_t line, std::size_t column, const std::string& what) {
    return "parse error at line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
}

} // namespace

// An empty file gives an empty string, not nothing, because only the input stream's state is
// tested.
std::optional<std::string> JsonFile::readText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return text.str();
}

// Columns count bytes from 1, so a tab or one byte of a multi-byte character counts as one.
std::string JsonFile::precheck(std::string_view text) {
    int depth = 0;
    std::size_t line = 1, lineStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        switch (c) {
        case '\n':
            ++line;
            lineStart = i + 1;
            break;
        case '"':
            // Skips the string; a newline inside is the parser's fault to report, but is counted.
            for (++i; i < text.size() && text[i] != '"'; ++i) {
                // The character after a backslash is stepped over, so an escaped quote does not
                // end the string and brackets behind it are not counted.
                if (text[i] == '\\') ++i;
                else if (text[i] == '\n') { ++line; lineStart = i + 1; }
            }
            break;
        case '[':
        case '{':
            // The 512th open bracket passes and the 513th is refused.
            if (++depth > kMaxDepth)
                return at(line, i - lineStart + 1, "nested deeper than " + std::to_string(kMaxDepth) + " levels");
            break;
        case ']':
        case '}':
            --depth;
            break;
        default:
            if (c == '-' || (c >= '0' && c <= '9')) {
                std::size_t end = i;
                bool exponent = false;
                while (end < text.size() && numberChar(text[end])) {
                    exponent = exponent || text[end] == 'e' || text[end] == 'E';
                    ++end;
                }
                // Without an exponent a double overflows only past 308 digits.
                if (exponent || end - i > 300) {
                    // strtod needs a terminated string, which a view does not promise. For example
                    // 1e400 becomes infinity and is refused, while 1e5 passes.
                    const std::string number(text.substr(i, end - i));
                    if (std::isinf(std::strtod(number.c_str(), nullptr)))
                        return at(line, i - lineStart + 1,
                                  "the number " + (number.size() > 40 ? number.substr(0, 40) + "..." : number) +
                                      " is too large");
                }
                // Stops on the number's last character, as the loop's own increment moves past it.
                i = end - 1;
            }
        }
    }
    return {};
}

std::string JsonFile::parserMessage(const std::exception& e) {
    std::string_view text = e.what();
    if (!text.empty() && text.front() == '[') {
        auto close = text.find("] ");
        if (close != std::string_view::npos) text.remove_prefix(close + 2);
    }
    return std::string(text);
}

} // namespace bl
