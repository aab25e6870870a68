#pragma once
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bl {

// Which generic picture (a vector shape the canvas draws) a sprite name shows, read from a JSON
// object of sprite name to generic name, e.g. {"ratingStar": "star-full"}.
class PictureNames {
public:
    // The names in `json`; an empty string, or what is wrong with it.
    std::string parse(std::string_view json);
    // As parse, from a file; a file that is not there gives no names and no fault.
    std::string load(const std::filesystem::path& file);

    // The generic name for `sprite`, or an empty view.
    std::string_view generic(std::string_view sprite) const;

private:
    std::map<std::string, std::string, std::less<>> names_;
};

} // namespace bl
