#pragma once
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace bl {

class Engine;
struct Value;

// Every item the player can buy and place, as assets/catalogue.json lists it: identifier, template,
// group, hold point, the shop page it is sold on, price, stars and the text keys of its name and
// description. Rows keep the file's order; lookups walk them in that order.
class ItemCatalogue {
public:
    struct Page {
        std::string name;   // the page object below the shop window's "Pages"
        std::string button; // the desktop's handler that shows it
        std::string title;  // text key of the category button's label
    };
    struct Entry {
        std::string id;
        std::string templateName;
        std::string tag;
        std::string group;
        std::string holdPoint; // field of SetSpecialSpawnPoint
        float price = 0;
        float stars = 0;
        std::string nameKey;
        std::string page; // empty: not sold in the shop
        int pageOrder = 0;
        int orderSpeed = 0;
        std::string descKey;
    };

    // The catalogue file of an asset folder.
    static std::filesystem::path fileIn(const std::filesystem::path& assetDir) { return assetDir / "catalogue.json"; }

    // Reads and checks a catalogue. Throws SceneError naming the file and the entry for a missing
    // field or one of the wrong type, a duplicate identifier, or an unknown hold point or page.
    static ItemCatalogue load(const std::filesystem::path& file);
    // The catalogue of the engine's asset folder, for the components that read it at creation: empty
    // when there is none; a fault is logged and leaves it empty (the executable checks the file
    // before any scene loads, so a game never starts on a broken one).
    static ItemCatalogue ofAssets(Engine& engine);
    // Reads the asset folder's catalogue for ofAssets to hand out, and throws as load does when it is
    // broken: the start-up check, so that the file is read once per engine.
    static void check(Engine& engine);
    // As load, from a value already read; `file` names it in messages.
    static ItemCatalogue parse(const Value& root, const std::string& file);

    const std::vector<Entry>& entries() const { return entries_; }
    const std::vector<Page>& pages() const { return pages_; }
    const std::vector<std::string>& holdPoints() const { return holdPoints_; }

    // The row of `id`; null for an identifier outside the catalogue.
    const Entry* find(std::string_view id) const;
    // The page shown by a desktop handler; null for none.
    const Page* pageOfButton(std::string_view button) const;

private:
    std::vector<std::string> holdPoints_;
    std::vector<Page> pages_;
    std::vector<Entry> entries_;
};

} // namespace bl
