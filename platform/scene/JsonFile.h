#pragma once
// Internal to the platform's file readers (scenes, templates, texts, bindings): only their sources
// include this, so that no header the game sees pulls in the JSON library.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/scene/Value.h"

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

    // A null, bool, number or string as a Value (whole numbers stay whole; one too large for an
    // int64 becomes a double); nothing for an array or an object, which each reader walks its own way.
    template <class Json> static std::optional<Value> scalar(const Json& j) {
        switch (j.type()) {
        case Json::value_t::null: return Value{};
        case Json::value_t::boolean: return Value(j.template get<bool>());
        case Json::value_t::number_integer: return Value(j.template get<std::int64_t>());
        case Json::value_t::number_unsigned: {
            const auto u = j.template get<std::uint64_t>();
            if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()))
                return Value(static_cast<double>(u));
            return Value(static_cast<std::int64_t>(u));
        }
        case Json::value_t::number_float: return Value(j.template get<double>());
        case Json::value_t::string: return Value(j.template get<std::string>());
        default: return std::nullopt;
        }
    }

    // The library's message without its "[json.exception.parse_error.101] " prefix.
    static std::string parserMessage(const std::exception& e);
};

} // namespace bl
