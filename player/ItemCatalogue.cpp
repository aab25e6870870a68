/*
 * Turns a parsed catalogue value into checked rows of hold points, pages and items, and caches the
 * asset folder's catalogue per engine. Loading reads the file and hands the value to the parser,
 * which throws at the first mistake, so a caller gets a complete catalogue or none. Hold points
 * and pages are read before items because each item is checked against them. Components receive
 * copies of the cached catalogue, and lookups walk the rows linearly.
 */
#include "player/ItemCatalogue.h"

#include <algorithm>

#include "platform/scene/DataFile.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/Value.h"

namespace bl {

namespace {

// Reads the members of one catalogue entry; every mistake names the file and the entry.
class EntryReader {
public:
    // Keeps references to the file name and the value, so both must outlive the reader; only the
    // location text is its own.
    EntryReader(const std::string& file, std::string where, const Value& v) : file_(file), where_(std::move(where)), v_(v) {
        if (!v.isMap()) fail("must be written as {...}, found " + v.kindName());
    }

    bool has(std::string_view key) const { return v_.member(key) != nullptr; }

    std::string text(std::string_view key) const {
        const Value& m = need(key);
        if (!m.isString() || m.asString().empty()) fail("field '" + std::string(key) + "' must be a non-empty string");
        return m.asString();
    }
    double number(std::string_view key) const {
        const Value& m = need(key);
        if (!m.isNumber()) fail("field '" + std::string(key) + "' must be a number, found " + m.kindName());
        return m.asNumber();
    }
    // Rejects a number that the value does not hold as an integer, then narrows it to int without
    // a range check.
    int whole(std::string_view key) const {
        const Value& m = need(key);
        if (!m.isInt()) fail("field '" + std::string(key) + "' must be a whole number, found " + m.kindName());
        return static_cast<int>(m.asNumber());
    }

    [[noreturn]] void fail(const std::string& message) const { throw SceneError(file_, where_ + ": " + message); }

private:
    const Value& need(std::string_view key) const {
        const Value* m = v_.member(key);
        if (!m) fail("missing field '" + std::string(key) + "'");
        return *m;
    }

    const std::string& file_;
    std::string where_;
    const Value& v_;
};

// A root that is not a map is reported like a missing key. The returned list belongs to root.
const ValueList& listOf(const Value& root, std::string_view key, const std::string& file) {
    const Value* list = root.isMap() ? root.member(key) : nullptr;
    if (!list || !list->isList()) throw SceneError(file, "missing list '" + std::string(key) + "'");
    return list->asList();
}

} // namespace

ItemCatalogue ItemCatalogue::load(const std::filesystem::path& file) { return parse(DataFile::read(file), file.string()); }

namespace {
// The asset folder's catalogue, read once per engine: the ray, the hands and the shop all ask at creation.
struct LoadedCatalogue {
    // Separates "not tried yet" from "tried and found empty", since an empty catalogue is a valid
    // result.
    bool read = false;
    ItemCatalogue catalogue;
};
} // namespace

// A missing folder or file counts as read and leaves the cached catalogue as it was. When load
// throws, neither the catalogue nor the flag has changed.
void ItemCatalogue::check(Engine& engine) {
    LoadedCatalogue& cache = engine.service<LoadedCatalogue>();
    const auto file = fileIn(engine.assetDir());
    if (!engine.assetDir().empty() && std::filesystem::exists(file)) cache.catalogue = load(file);
    cache.read = true;
}

ItemCatalogue ItemCatalogue::ofAssets(Engine& engine) {
    if (LoadedCatalogue& cache = engine.service<LoadedCatalogue>(); cache.read) return cache.catalogue;
    try {
        check(engine);
    } catch (const SceneError& e) {
        engine.log().error(e.what());
        // Marks the failed attempt as done, so later callers get the empty catalogue instead of
        // reading the file and logging the error again.
        engine.service<LoadedCatalogue>().read = true;
    }
    return engine.service<LoadedCatalogue>().catalogue;
}

ItemCatalogue ItemCatalogue::parse(const Value& root, const std::string& file) {
    ItemCatalogue c;
    const ValueList& holds = listOf(root, "holdPoints", file);
    for (std::size_t i = 0; i < holds.size(); ++i) {
        if (!holds[i].isString()) throw SceneError(file, "holdPoints[" + std::to_string(i) + "] must be a string");
        c.holdPoints_.push_back(holds[i].asString());
    }
    const ValueList& pages = listOf(root, "pages", file);
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EntryReader r(file, "page " + std::to_string(i), pages[i]);
        c.pages_.push_back({r.text("name"), r.text("button"), r.text("title")});
    }
    const ValueList& items = listOf(root, "items", file);
    for (std::size_t i = 0; i < items.size(); ++i) {
        std::string where = "item " + std::to_string(i);
        // Runs before the reader has checked the entry, hence the map test here. With a readable
        // identifier, messages say for example "item 3 'desk'" instead of "item 3".
        if (const Value* id = items[i].isMap() ? items[i].member("id") : nullptr; id && id->isString())
            where += " '" + id->asString() + "'";
        EntryReader r(file, where, items[i]);
        Entry e;
        e.id = r.text("id");
        e.templateName = r.text("template");
        e.tag = r.text("tag");
        e.group = r.text("group");
        e.holdPoint = r.text("holdPoint");
        e.price = static_cast<float>(r.number("price"));
        e.stars = static_cast<float>(r.number("stars"));
        e.nameKey = r.text("name");
        // An item with a page must also give its order, speed and description; without one, those
        // fields keep their defaults.
        if (r.has("page")) {
            e.page = r.text("page");
            e.pageOrder = r.whole("pageOrder");
            e.orderSpeed = r.whole("orderSpeed");
            e.descKey = r.text("desc");
        }
        // The new entry is not in the list yet, so it cannot match itself.
        if (c.find(e.id)) r.fail("duplicate identifier");
        if (std::find(c.holdPoints_.begin(), c.holdPoints_.end(), e.holdPoint) == c.holdPoints_.end())
            r.fail("unknown hold point '" + e.holdPoint + "'");
        if (!e.page.empty() &&
            std::none_of(c.pages_.begin(), c.pages_.end(), [&](const Page& p) { return p.name == e.page; }))
            r.fail("unknown page '" + e.page + "'");
        c.entries_.push_back(std::move(e));
    }
    return c;
}

// The pointer refers into this catalogue's own rows, so keep the catalogue alive while using it;
// one from a temporary copy would dangle.
const ItemCatalogue::Entry* ItemCatalogue::find(std::string_view id) const {
    for (const auto& e : entries_)
        if (e.id == id) return &e;
    return nullptr;
}

const ItemCatalogue::Page* ItemCatalogue::pageOfButton(std::string_view button) const {
    for (const auto& p : pages_)
        if (p.button == button) return &p;
    return nullptr;
}

} // namespace bl
