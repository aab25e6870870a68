/*
 * Moves 8-bit RGBA pixels between memory and PNG files through the stb libraries, reporting
 * failure as text.
 */
#include "platform/window/PngFile.h"

#include <memory>

#include <stb_image.h>
#include <stb_image_write.h>

namespace bl {

std::string PngFile::write(const std::filesystem::path& file, int width, int height,
                           const std::vector<unsigned char>& rgba) {
    // Widening width first keeps the product out of int arithmetic. A 2x3 picture must hold
    // exactly 24 bytes, since the writer reads that many unchecked.
    if (width < 1 || height < 1 || rgba.size() != static_cast<std::size_t>(width) * height * 4)
        return file.string() + ": the picture is " + std::to_string(rgba.size()) + " bytes, not " +
               std::to_string(width) + "x" + std::to_string(height) + " RGBA pixels";
    if (!stbi_write_png(file.string().c_str(), width, height, 4, rgba.data(), width * 4))
        return file.string() + ": cannot be written";
    return {};
}

std::string PngFile::read(const std::filesystem::path& file, Picture& out) {
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb expand any source to RGBA; channels receives the file's own count and
    // goes unused. The pointer frees the pixels on every return.
    std::unique_ptr<unsigned char, void (*)(void*)> data(stbi_load(file.string().c_str(), &w, &h, &channels, 4),
                                                         stbi_image_free);
    if (!data) return file.string() + ": not a readable picture (" + (stbi_failure_reason() ? stbi_failure_reason() : "?") + ")";
    out.width = w;
    out.height = h;
    out.rgba.assign(data.get(), data.get() + static_cast<std::size_t>(w) * h * 4);
    return {};
}

} // namespace bl
