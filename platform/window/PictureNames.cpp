#include "platform/window/PictureNames.h"

#include "platform/scene/JsonFile.h"

namespace bl {

std::string PictureNames::parse(std::string_view json) {
    nlohmann::json root;
    if (std::string fault = JsonFile::parse(json, root); !fault.empty()) return "broken JSON: " + fault;
    if (!root.is_object()) return "not an object of sprite names";
    std::map<std::string, std::string, std::less<>> names;
    for (const auto& [sprite, generic] : root.items()) {
        if (!generic.is_string()) return sprite + ": not a picture name";
        names[sprite] = generic.get<std::string>();
    }
    names_ = std::move(names);
    return {};
}

std::string PictureNames::load(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return {};
    const auto text = JsonFile::readText(file);
    if (!text) return file.string() + ": cannot be read";
    if (std::string fault = parse(*text); !fault.empty()) return file.string() + ": " + fault;
    return {};
}

std::string_view PictureNames::generic(std::string_view sprite) const {
    const auto it = names_.find(sprite);
    return it == names_.end() ? std::string_view{} : std::string_view{it->second};
}

} // namespace bl
