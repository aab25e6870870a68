// The generated pictures shown for texture names that have no file.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "platform/window/GlTexture.h"

namespace bl {
namespace {

using Pixel = std::tuple<int, int, int, int>;

Pixel at(const std::vector<unsigned char>& p, int size, int x, int y) {
    const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(size) + static_cast<std::size_t>(x)) * 4;
    return {p[i], p[i + 1], p[i + 2], p[i + 3]};
}

std::set<Pixel> colours(const std::vector<unsigned char>& p, int size) {
    std::set<Pixel> out;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) out.insert(at(p, size, x, y));
    return out;
}

TEST(TextureStandIn, IsTheSameForANameAndDiffersBetweenNames) {
    const auto wood = GlTexture::standIn("wood", 64);
    ASSERT_EQ(wood.size(), 64u * 64 * 4);
    EXPECT_EQ(wood, GlTexture::standIn("wood", 64));
    EXPECT_NE(wood, GlTexture::standIn("carpet", 64));
    const auto stripes = colours(wood, 64);
    EXPECT_EQ(stripes.size(), 2u) << "two-colour stripes";
    for (const Pixel& c : stripes) EXPECT_EQ(std::get<3>(c), 255) << "opaque";
}

TEST(TextureStandIn, ANumberedNameShowsItsNumberOnAFramedCard) {
    const int size = 64;
    const auto six = GlTexture::standIn("poster6", size);
    const auto seven = GlTexture::standIn("poster7", size);
    EXPECT_NE(six, seven);
    // Frame, card and the light ink of the digits.
    EXPECT_EQ(colours(six, size).size(), 3u);
    const Pixel ink{250, 250, 245, 255};
    int inked = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) inked += at(six, size, x, y) == ink;
    EXPECT_GT(inked, size * size / 20) << "the number is drawn large";
    EXPECT_NE(at(six, size, 0, 0), ink);
    // A different number must not be the same picture recoloured: the ink lies elsewhere.
    int moved = 0;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) moved += (at(six, size, x, y) == ink) != (at(seven, size, x, y) == ink);
    EXPECT_GT(moved, 0);
}

} // namespace
} // namespace bl
