/*
 * Builds one map from message key to its texts by language out of JSON files. loadFolder lists and
 * sorts the files, then loadFile parses, checks and merges each in turn; the lookups read the
 * merged map. A fault is thrown as TextError and ends the folder load there, while files merged
 * before the failing one stay in the catalogue.
 */
#include "platform/ui/TextCatalog.h"

#include <algorithm>
#include <set>

#include "platform/scene/JsonFile.h"
#include "platform/ui/TextError.h"

namespace bl {
namespace {

using Json = nlohmann::json;

std::string readWhole(const std::filesystem::path& file) {
    auto text = JsonFile::readText(file);
    if (!text) throw TextError(file.string(), {}, "cannot be read");
    return std::move(*text);
}

} // namespace

void TextCatalog::loadFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    if (!std::filesystem::is_directory(folder, ec)) return;
    std::vector<std::filesystem::path> files;
    std::error_code entryEc; // an entry that cannot be looked at (a dangling link) is passed over
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(entryEc) && it->path().extension() == ".json") files.push_back(it->path());
    // Set by a failed open as well as a failed step, so a partial listing is not loaded as if it
    // were complete.
    if (ec) throw TextError(folder.string(), {}, "cannot list the folder: " + ec.message());
    // Directory order is unspecified; sorting makes a key defined in two files get reported
    // against the same one each time.
    std::sort(files.begin(), files.end());
    for (const auto& file : files) loadFile(file);
}

void TextCatalog::loadFile(const std::filesystem::path& file) {
    const std::string name = file.string();
    const std::string text = readWhole(file);

    // The parser keeps only the last of two equal keys, so duplicates within the file are caught
    // while it reads.
    std::set<std::string, std::less<>> seen;
    std::string duplicate;
    auto watchKeys = [&](int depth, Json::parse_event_t event, Json& parsed) {
        // Depth 1 is a key of the outermost object. Language codes sit at depth 2 and are not
        // watched.
        if (event == Json::parse_event_t::key && depth == 1 && duplicate.empty()) {
            const auto& key = parsed.get_ref<const std::string&>();
            if (!seen.insert(key).second) duplicate = key;
        }
        // Returning false would make the parser discard the element.
        return true;
    };
    Json root;
    if (std::string fault = JsonFile::parse(text, root, watchKeys); !fault.empty())
        throw TextError(name, {}, "broken JSON: " + fault);
    if (!duplicate.empty()) throw TextError(name, duplicate, "listed twice in this file");
    if (!root.is_object()) throw TextError(name, {}, "expected an object of keys");

    // Entries gather here first, so a throw halfway through leaves entries_ untouched.
    std::map<std::string, Entry, std::less<>> read;
    for (const auto& [key, languages] : root.items()) {
        // Loading the same file a second time also ends here, unless it holds no keys.
        if (auto it = entries_.find(key); it != entries_.end())
            throw TextError(name, key, "already defined in " + it->second.file);
        if (!languages.is_object())
            throw TextError(name, key, "expected an object of language codes and texts");
        Entry entry;
        entry.file = name;
        for (const auto& [language, value] : languages.items()) {
            if (!value.is_string())
                throw TextError(name, key, "the text for '" + language + "' is not a string");
            entry.texts.emplace(language, value.get<std::string>());
        }
        read.emplace(key, std::move(entry));
    }
    // merge would leave behind keys that entries_ already has, but the check above has ruled those
    // out.
    entries_.merge(read);
}

const std::string* TextCatalog::find(std::string_view key, std::string_view language) const {
    // The std::less<> comparator lets a string_view be looked up without building a string.
    auto it = entries_.find(key);
    if (it == entries_.end()) return nullptr;
    auto text = it->second.texts.find(language);
    return text == it->second.texts.end() ? nullptr : &text->second;
}

bool TextCatalog::has(std::string_view key) const { return entries_.find(key) != entries_.end(); }

std::vector<std::string> TextCatalog::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    // The map iterates in key order, which gives the sorted result without a sort.
    for (const auto& [key, entry] : entries_) out.push_back(key);
    return out;
}

std::vector<std::string> TextCatalog::languagesOf(std::string_view key) const {
    std::vector<std::string> out;
    auto it = entries_.find(key);
    if (it == entries_.end()) return out;
    for (const auto& [language, text] : it->second.texts) out.push_back(language);
    return out;
}

} // namespace bl
