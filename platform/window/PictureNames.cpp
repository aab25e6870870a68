/*
 * Turns JSON text into a sorted map from sprite name to picture and answers lookups from that map.
 * load reads a file and hands its text to parse, which checks the entries and gives up at the
 * first fault. Faults travel back as text, and an empty string means success.
 */
#include "platform/window/PictureNames.h"

#include <set>

#include "platform/scene/JsonFile.h"

namespace bl {

std::string PictureNames::parse(std::string_view json) {
    nlohmann::json root;
    if (std::string fault = JsonFile::parse(json, root); !fault.empty()) return "broken JSON: " + fault;
    if (!root.is_object()) return "not an object of sprite names";
    std::map<std::string, Picture, std::less<>> names;
    for (const auto& [sprite, value] : root.items()) {
        Picture p;
        if (value.is_string()) {
            p.shape = value.get<std::string>();
        } else if (value.is_object()) {
            const auto icon = value.find("icon");
            if (icon == value.end() || !icon->is_string() || icon->get<std::string>().empty())
                return sprite + ": an icon picture needs \"icon\": a glyph name";
            p.icon = icon->get<std::string>();
            if (const auto tint = value.find("tint"); tint != value.end()) {
                if (!tint->is_array() || (tint->size() != 3 && tint->size() != 4))
                    return sprite + ": \"tint\" is not [r, g, b] or [r, g, b, a]";
                // Alpha starts at 1, so the three-number tint [1, 0.8, 0.2] ends as {1, 0.8, 0.2,
                // 1}.
                float c[4] = {1, 1, 1, 1};
                for (std::size_t i = 0; i < tint->size(); ++i) {
                    if (!(*tint)[i].is_number()) return sprite + ": \"tint\" holds a non-number";
                    c[i] = (*tint)[i].get<float>();
                }
                p.tint = {c[0], c[1], c[2], c[3]};
            }
            for (const auto& [key, unused] : value.items())
                if (key != "icon" && key != "tint") return sprite + ": unknown key \"" + key + "\"";
        } else {
            return sprite + ": not a picture name or an icon";
        }
        names[sprite] = std::move(p);
    }
    // Reached only when every entry passed, so a fault leaves the earlier names in place. A
    // success replaces them all and ends the life of pointers and views handed out before.
    names_ = std::move(names);
    return {};
}

std::string PictureNames::load(const std::filesystem::path& file) {
    std::error_code ec;
    // With ec the check does not throw; an error counts as no file, and names_ stays as it was.
    if (!std::filesystem::exists(file, ec)) return {};
    const auto text = JsonFile::readText(file);
    if (!text) return file.string() + ": cannot be read";
    if (std::string fault = parse(*text); !fault.empty()) return file.string() + ": " + fault;
    return {};
}

const PictureNames::Picture* PictureNames::find(std::string_view sprite) const {
    const auto it = names_.find(sprite);
    return it == names_.end() ? nullptr : &it->second;
}

std::string_view PictureNames::generic(std::string_view sprite) const {
    const Picture* p = find(sprite);
    // The view points into the map's own string. An icon entry has an empty shape, so it gives the
    // same answer as an unknown sprite.
    return p ? std::string_view{p->shape} : std::string_view{};
}

std::vector<std::string> PictureNames::icons() const {
    std::set<std::string> seen;
    for (const auto& [sprite, p] : names_)
        if (!p.icon.empty()) seen.insert(p.icon);
    return {seen.begin(), seen.end()};
}

} // namespace bl
