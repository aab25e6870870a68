/*
 * Loads a JSON file in three steps: read the text, parse it, then convert the tree recursively
 * into a Value. A failure in either of the first two throws before any conversion starts.
 */
#include "platform/scene/DataFile.h"


#include "platform/scene/JsonFile.h"
#include "platform/scene/SceneError.h"

namespace bl {

namespace {

using Json = nlohmann::ordered_json;

Value toValue(const Json& j) {
    // Scalars are settled first, leaving the switch to handle the containers.
    if (auto v = JsonFile::scalar(j)) return *std::move(v);
    switch (j.type()) {
    case Json::value_t::array: {
        ValueList list;
        list.reserve(j.size());
        for (const auto& e : j) list.push_back(toValue(e));
        return list;
    }
    case Json::value_t::object: {
        ValueMap map;
        map.reserve(j.size());
        // ordered_json iterates in file order and each entry is appended, which keeps that order
        // in the map.
        for (const auto& [key, e] : j.items()) map.emplace_back(key, toValue(e));
        return map;
    }
    default: return Value{};
    }
}

} // namespace

Value DataFile::read(const std::filesystem::path& file) {
    // The same reader as scenes and templates: nesting and number guards, one message with the place.
    const std::optional<std::string> text = JsonFile::readText(file);
    if (!text) throw SceneError(file.string(), "cannot open the file");
    Json root;
    // An empty fault string means the parse succeeded.
    if (std::string fault = JsonFile::parse(*text, root); !fault.empty())
        throw SceneError(file.string(), "not valid JSON: " + fault);
    return toValue(root);
}

} // namespace bl
