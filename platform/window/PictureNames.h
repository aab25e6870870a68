#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Color.h"

namespace bl {

// What a sprite name shows, read from a JSON object keyed by sprite name: a generic picture (a
// vector shape the canvas draws) by its name, {"ratingStar": "star-full"}, or an icon font glyph by
// its code point name with a tint, {"mailIcon": {"icon": "mail", "tint": [1, 0.8, 0.2, 1]}}. A
// glyph's tint is multiplied by the image's own colour.
class PictureNames {
public:
    struct Picture {
        std::string shape; // a generic shape name, or empty
        std::string icon;  // an icon glyph name, or empty
        Color tint;
    };

    // The names in `json`; an empty string, or what is wrong with it.
    std::string parse(std::string_view json);
    // As parse, from a file; a file that is not there gives no names and no fault.
    std::string load(const std::filesystem::path& file);

    // The generic shape name for `sprite`, or an empty view.
    std::string_view generic(std::string_view sprite) const;
    // What `sprite` maps to, or null.
    const Picture* find(std::string_view sprite) const;
    // Every icon glyph name mapped to, once each.
    std::vector<std::string> icons() const;
    // Every sprite name with its picture, in name order.
    const std::map<std::string, Picture, std::less<>>& all() const { return names_; }

private:
    std::map<std::string, Picture, std::less<>> names_;
};

} // namespace bl
