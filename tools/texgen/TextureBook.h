#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/texgen/Image.h"

namespace bl::texgen {

// The recipes of the shipped textures: each a name, a size in pixels and the colour at every point
// of the unit square (which tiles: the right edge continues into the left, the bottom into the top).
class TextureBook {
public:
    struct Recipe {
        std::string name;
        int size = 64;
        std::function<Image::Rgb(float u, float v)> color;
    };

    static std::vector<Recipe> recipes();
    static Image render(const Recipe& recipe);
};

} // namespace bl::texgen
