/*
 * Puts RGBA pixels on the GPU as a texture, and paints replacement pictures on the CPU for names
 * without a file. load decodes a file and passes its pixels to the constructor, which flips and
 * uploads them and keeps just the GL name and size. standIn touches no GL state: it returns a
 * buffer in the layout the constructor takes, and equal names and sizes give equal pixels.
 * Construction, bind and destruction need a current GL context.
 */
#include "platform/window/GlTexture.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <stb_image.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace bl {
namespace {

std::uint32_t hashName(std::string_view s) {
    std::uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
    return h;
}

struct Rgb {
    unsigned char r, g, b;
};

// A strong colour of a hue in [0, 1) at a brightness in [0, 1] (HSV with saturation 0.8).
Rgb hueColor(float hue, float value) {
    auto channel = [&](float n) {
        // k is the channel's place on the six-part hue circle; the clamped term is how far it
        // drops from full brightness. Hue 0 at value 1 gives k = 5, 3, 1 and so 1, 0.2, 0.2: a
        // red.
        const float k = std::fmod(n + hue * 6, 6.0f);
        const float c = value - value * 0.8f * std::clamp(std::min(k, 4 - k), 0.0f, 1.0f);
        return static_cast<unsigned char>(std::clamp(c, 0.0f, 1.0f) * 255);
    };
    return {channel(5), channel(3), channel(1)};
}

// Digits 0-9 as 3 x 5 cells, top row first, one bit per cell (high bit leftmost).
constexpr std::array<std::array<unsigned char, 5>, 10> digitCells{{
    {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 7, 1, 7}, {5, 5, 7, 1, 1},
    {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7},
}};

} // namespace

GlTexture::GlTexture(int width, int height, const unsigned char* rgba) : width_(width), height_(height) {
    // OpenGL's first row is the bottom one: hand the rows over in that order.
    const auto row = static_cast<std::size_t>(width) * 4;
    // rgba must hold width * height * 4 bytes. They are copied, so the caller may free them as
    // soon as the constructor returns.
    std::vector<unsigned char> flipped(row * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        std::copy_n(rgba + static_cast<std::size_t>(height - 1 - y) * row, row,
                    flipped.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(y) * row));
    glGenTextures(1, &id_);
    glBindTexture(GL_TEXTURE_2D, id_);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    // This must follow the upload of level 0, from which the smaller levels are made. The
    // minifying filter below reads them, and without them the texture would be incomplete.
    glGenerateMipmap(GL_TEXTURE_2D);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
}

GlTexture::~GlTexture() {
    if (id_) glDeleteTextures(1, &id_);
}

std::unique_ptr<GlTexture> GlTexture::load(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    // The last argument forces four channels whatever the file holds, which is the layout the
    // constructor expects; channels receives the file's own count.
    unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
    if (!pixels) return nullptr;
    auto texture = std::make_unique<GlTexture>(w, h, pixels);
    stbi_image_free(pixels);
    return texture;
}

// Leaves the given unit active, so texture calls that follow act on it.
void GlTexture::bind(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

std::vector<unsigned char> GlTexture::standIn(std::string_view name, int size) {
    // The lower limit keeps the stripe width at 2 or more and leaves room for three digits inside
    // the frame.
    size = std::max(size, 16);
    std::vector<unsigned char> px(static_cast<std::size_t>(size) * static_cast<std::size_t>(size) * 4);
    auto put = [&](int x, int y, Rgb c) {
        auto* p = &px[(static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4];
        p[0] = c.r;
        p[1] = c.g;
        p[2] = c.b;
        p[3] = 255;
    };

    std::size_t digits = 0;
    // Counts at most three trailing digits, so the number stays within 0 to 999 and "hall1234"
    // splits into "hall1" and "234".
    while (digits < name.size() && digits < 3 && std::isdigit(static_cast<unsigned char>(name[name.size() - 1 - digits])))
        ++digits;
    const std::uint32_t h = hashName(name);

    if (digits == 0) {
        // Slanted stripes of two colours of the name.
        const Rgb a = hueColor(static_cast<float>(h & 0xffff) / 65536.0f, 0.95f);
        const Rgb b = hueColor(static_cast<float>((h >> 16) & 0xffff) / 65536.0f, 0.45f);
        // At size 64 this is 8 plus 0 to 8, so stripes are 8 to 16 pixels wide.
        const int width = size / 8 + static_cast<int>((h >> 8) % static_cast<std::uint32_t>(size / 8 + 1));
        const int slant = static_cast<int>((h >> 4) % 3); // 0 upright, 1 rising, 2 falling
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // Adding size keeps the falling case positive (x - y goes down to 1 - size);
                // division rounds toward zero, so a negative s would make the stripe at zero twice
                // as wide.
                const int s = slant == 0 ? x : slant == 1 ? x + y : x - y + size;
                put(x, y, (s / width) % 2 ? a : b);
            }
        return px;
    }

    // A framed card with its number: the card's colour comes from the name without its number, so a
    // family of numbered pictures shares a look, and shifts a little with the number.
    const std::string_view stem = name.substr(0, name.size() - digits);
    const std::string_view number = name.substr(name.size() - digits);
    const int value = std::stoi(std::string(number));
    // May exceed 1; the floor subtracted below wraps it back into [0, 1), as hueColor expects.
    const float hue = static_cast<float>(hashName(stem) & 0xffff) / 65536.0f + 0.13f * static_cast<float>(value);
    const Rgb card = hueColor(hue - std::floor(hue), 0.85f);
    const Rgb frame = hueColor(hue - std::floor(hue), 0.3f);
    const Rgb ink{250, 250, 245};
    const int border = std::max(2, size / 16);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            put(x, y, x < border || y < border || x >= size - border || y >= size - border ? frame : card);

    // The digits side by side, each 3 x 5 cells with a one-cell gap, as large as the card allows.
    const int count = static_cast<int>(number.size());
    const int cellsWide = count * 4 - 1;
    // For "poster6" at size 64 the border is 4, leaving 48 pixels: min(48 / 3, 48 / 5) = 9 per
    // cell, so the digit is 27 x 45 with its corner at (18, 9). At size 16 three digits would get
    // 8 / 11 = 0, hence the minimum of 1.
    const int cell = std::max(1, std::min((size - 4 * border) / cellsWide, (size - 4 * border) / 5));
    const int left = (size - cellsWide * cell) / 2, top = (size - 5 * cell) / 2;
    for (int d = 0; d < count; ++d) {
        // The index stays within 0 to 9 because number holds just the characters that passed
        // isdigit. Leading zeros are drawn too, as the text is used here and not its value.
        const auto& glyph = digitCells[static_cast<std::size_t>(number[static_cast<std::size_t>(d)] - '0')];
        for (int row = 0; row < 5; ++row)
            for (int col = 0; col < 3; ++col)
                if (glyph[static_cast<std::size_t>(row)] & (4 >> col))
                    for (int y = 0; y < cell; ++y)
                        for (int x = 0; x < cell; ++x)
                            put(left + (d * 4 + col) * cell + x, top + row * cell + y, ink);
    }
    return px;
}

} // namespace bl
