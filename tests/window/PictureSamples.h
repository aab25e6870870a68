#pragma once
// Reading what a screenshot test drew: a whole file as text (its scenario), one pixel of a picture,
// and how alike a pixel's hue is to a colour.
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/scene/Color.h"
#include "platform/window/PngFile.h"

namespace bl::test {

inline std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Rgb {
    float r, g, b;
};

// Rows counted from the top, as the PNG holds them.
inline Rgb pixel(const PngFile::Picture& p, int x, int y) {
    const unsigned char* q = p.rgba.data() + (static_cast<std::size_t>(y) * p.width + x) * 4;
    return {q[0] / 255.0f, q[1] / 255.0f, q[2] / 255.0f};
}

// How alike two colours' hues are, ignoring brightness (lighting darkens or brightens a surface but
// keeps its hue): the cosine between them as vectors.
inline float hueLikeness(Rgb a, Color b) {
    const float dot = a.r * b.r + a.g * b.g + a.b * b.b;
    const float na = std::sqrt(a.r * a.r + a.g * a.g + a.b * a.b), nb = std::sqrt(b.r * b.r + b.g * b.g + b.b * b.b);
    return na > 0 && nb > 0 ? dot / (na * nb) : 0;
}

} // namespace bl::test
