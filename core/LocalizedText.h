#pragma once
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/Language.h"

namespace bl {

class PrefStore;
class TextCatalog;

// One message in the nine languages. A message may lack some languages; in those it is absent, and
// whatever would have shown it is skipped.
class LocalizedText {
public:
    LocalizedText() = default;

    // The texts that the catalogue has for `key` in the nine languages (none for an unknown key).
    static LocalizedText fromCatalog(const TextCatalog& catalog, std::string_view key);

    // Sets the text of one language; false (and nothing changes) when `code` is not one of the nine.
    bool set(std::string_view code, std::string text);
    // The text of one language, when it has one.
    const std::optional<std::string>& in(std::size_t languageIndex) const { return texts_.at(languageIndex); }

    // Compares `code` with the nine codes in their order and gives the text of the first equal one;
    // none when no code is equal or that language has no text.
    std::optional<std::string> select(std::string_view code) const;
    // As above, with the code kept under "language".
    std::optional<std::string> select(const PrefStore& store) const;

private:
    std::array<std::optional<std::string>, Language::count> texts_;
};

} // namespace bl
