#include "platform/scene/DataFile.h"

#include <limits>

#include "platform/scene/JsonFile.h"
#include "platform/scene/SceneError.h"

namespace bl {

namespace {

using Json = nlohmann::ordered_json;

Value toValue(const Json& j) {
    switch (j.type()) {
    case Json::value_t::boolean: return j.get<bool>();
    case Json::value_t::number_integer: return j.get<std::int64_t>();
    case Json::value_t::number_unsigned: {
        const auto u = j.get<std::uint64_t>();
        if (u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) return static_cast<double>(u);
        return static_cast<std::int64_t>(u);
    }
    case Json::value_t::number_float: return j.get<double>();
    case Json::value_t::string: return j.get<std::string>();
    case Json::value_t::array: {
        ValueList list;
        list.reserve(j.size());
        for (const auto& e : j) list.push_back(toValue(e));
        return list;
    }
    case Json::value_t::object: {
        ValueMap map;
        map.reserve(j.size());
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
    if (std::string fault = JsonFile::parse(*text, root); !fault.empty())
        throw SceneError(file.string(), "not valid JSON: " + fault);
    return toValue(root);
}

} // namespace bl
