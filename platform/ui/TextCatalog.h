#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

// Every message of the program, each under a key, in as many languages as its file gives.
//
// TEXT FILE (any *.json in the folder)
//   { "key": { "english": "Open Cafe", "german": "Café öffnen", ... }, ... }
// A key maps language codes to strings. The catalogue puts no rule on which codes exist: the game
// decides which languages it asks for. A key may appear in one file only.
class TextCatalog {
public:
    // Reads every *.json in `folder`, in file-name order; a missing folder loads nothing. Throws
    // TextError naming the file (and the key) for broken JSON, a value that is not a map of strings,
    // or a key already loaded (from this file or another); nothing of the failing file is kept.
    void loadFolder(const std::filesystem::path& folder);
    // Reads one file as loadFolder does.
    void loadFile(const std::filesystem::path& file);

    // The text of `key` in `language`, or null when the key or that language is missing.
    const std::string* find(std::string_view key, std::string_view language) const;
    bool has(std::string_view key) const;
    // All keys, sorted.
    std::vector<std::string> keys() const;
    // The language codes that `key` has, sorted; empty for an unknown key.
    std::vector<std::string> languagesOf(std::string_view key) const;

private:
    struct Entry {
        std::map<std::string, std::string, std::less<>> texts; // language code -> text
        std::string file;                                      // where the key was read
    };
    std::map<std::string, Entry, std::less<>> entries_;
};

} // namespace bl
