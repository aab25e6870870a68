#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "tools/texgen/Image.h"

namespace bl::texgen {

// Encodes an Image as an 8-bit RGB PNG with stored (uncompressed) deflate blocks: valid for every
// reader, needs no library, and the same picture always gives the same bytes.
class PngWriter {
public:
    static std::vector<std::uint8_t> encode(const Image& image);
    static bool write(const std::filesystem::path& file, const Image& image);
};

} // namespace bl::texgen
