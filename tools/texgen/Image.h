#pragma once
#include <cstdint>
#include <vector>

namespace bl::texgen {

// A square RGB picture, top row first, filled pixel by pixel from colours in [0, 1].
class Image {
public:
    struct Rgb {
        float r = 0, g = 0, b = 0;
    };

    explicit Image(int size);

    int size() const { return size_; }
    void set(int x, int y, Rgb c);
    Rgb at(int x, int y) const;
    const std::vector<std::uint8_t>& bytes() const { return rgb_; } // 3 a pixel

    static Rgb mix(Rgb a, Rgb b, float t);
    static Rgb scale(Rgb c, float k);

private:
    int size_;
    std::vector<std::uint8_t> rgb_;
};

} // namespace bl::texgen
