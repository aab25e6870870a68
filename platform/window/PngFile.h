#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace bl {

// RGBA pictures as PNG files: the window face writes screenshots, tests read them back.
class PngFile {
public:
    struct Picture {
        int width = 0, height = 0;
        std::vector<unsigned char> rgba; // top row first, 4 bytes a pixel
    };

    // Writes `rgba` (width x height, top row first). Returns an empty string, or why it failed.
    static std::string write(const std::filesystem::path& file, int width, int height,
                             const std::vector<unsigned char>& rgba);
    // Reads any PNG as RGBA. Returns an empty string, or why it failed.
    static std::string read(const std::filesystem::path& file, Picture& out);
};

} // namespace bl
