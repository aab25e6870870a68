#pragma once
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace bl {

class PrefStore;

// The nine language codes, in the order every choice of text compares them with the stored one.
// Codes are compared exactly: case and whole string.
class Language {
public:
    static constexpr std::string_view english = "english";
    static constexpr std::string_view spanish = "spanish";
    static constexpr std::string_view portuguese = "portuguese";
    static constexpr std::string_view russian = "russian";
    static constexpr std::string_view german = "german";
    static constexpr std::string_view chinese = "chinese";
    static constexpr std::string_view polish = "polish";
    static constexpr std::string_view french = "french";
    static constexpr std::string_view turkish = "turkish";

    static constexpr std::array<std::string_view, 9> codes{english, spanish,  portuguese, russian, german,
                                                           chinese, polish,   french,     turkish};
    static constexpr std::size_t count = codes.size();

    // The place of `code` among the nine; none when it is not one of them.
    static constexpr std::optional<std::size_t> indexOf(std::string_view code) {
        for (std::size_t i = 0; i < codes.size(); ++i)
            if (codes[i] == code) return i;
        return std::nullopt;
    }

    // The code kept under "language" (whatever it holds).
    static std::string current(const PrefStore& store);
};

} // namespace bl
