#pragma once
#include <filesystem>

#include "platform/scene/Value.h"

namespace bl {

// A plain JSON data file read as a Value: objects become maps (in file order), arrays lists, numbers
// whole or not as written, strings, true/false and null as they are. For content that is neither a
// scene nor a template but that the game reads as data.
class DataFile {
public:
    // Throws SceneError naming the file (and, for broken JSON, the place) when the file cannot be read.
    static Value read(const std::filesystem::path& file);
};

} // namespace bl
