/*
 * Keeps the texts of one message in an array whose places match Language::codes, so a code is
 * turned into an index before a text is written or chosen.
 */
#include "core/LocalizedText.h"

#include "platform/store/PrefStore.h"
#include "platform/ui/TextCatalog.h"

namespace bl {

LocalizedText LocalizedText::fromCatalog(const TextCatalog& catalog, std::string_view key) {
    LocalizedText text;
    // A language the catalogue lacks stays without a value, which differs from having an empty
    // text.
    for (std::size_t i = 0; i < Language::count; ++i)
        if (const std::string* found = catalog.find(key, Language::codes[i])) text.texts_[i] = *found;
    return text;
}

bool LocalizedText::set(std::string_view code, std::string text) {
    auto index = Language::indexOf(code);
    if (!index) return false;
    texts_[*index] = std::move(text);
    return true;
}

std::optional<std::string> LocalizedText::select(std::string_view code) const {
    auto index = Language::indexOf(code);
    // An unknown code ends here; a known language without a text gives none through the next line.
    if (!index) return std::nullopt;
    return texts_[*index];
}

std::optional<std::string> LocalizedText::select(const PrefStore& store) const {
    return select(Language::current(store));
}

} // namespace bl
