#pragma once
// Internal to the platform's file readers (scenes, templates, texts, bindings): only their sources
// include this, so that no header the game sees pulls in the JSON library.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace bl {

// Reads and parses the JSON files of the asset folder. Every fault of the parser, of whatever kind,
// comes back as one message with the line and column ("parse error at line 3, column 7: ..."), never
// as an exception. Before parsing, one pass over the text refuses nesting deeper than kMaxDepth
// and numbers too large for a double, so that neither the parser nor the readers that walk the
// result recursively can run out of stack.
class JsonFile {
public:
    // Brackets ([ and {) open at once. The shipped files nest at most 14 deep (the game scene, the player).
    static constexpr int kMaxDepth = 512;

    // The whole file, or nothing when it cannot be read.
    static std::optional<std::string> readText(const std::filesystem::path& file);

    // What is wrong with the nesting or the numbers of `text`, or an empty string.
    static std::string precheck(std::string_view text);

    // Parses `text` into `out`. Returns an empty string, or the fault with its place.
    template <class Json>
    static std::string parse(std::string_view text, Json& out, typename Json::parser_callback_t callback = nullptr) {
        if (std::string fault = precheck(text); !fault.empty()) return fault;
        try {
            out = Json::parse(text, std::move(callback));
            return {};
        } catch (const typename Json::exception& e) {
            return parserMessage(e);
        }
    }

    // The library's message without its "[json.exception.parse_error.101] " prefix.
    static std::string parserMessage(const std::exception& e);
};

} // namespace bl
