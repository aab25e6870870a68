// Pictures from the icon font, drawn in a hidden window: the glyph fills the image's rect in its
// tint times the image's colour, with no ground and no lettered stand-in around it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/ui/Image.h"
#include "tests/window/CanvasRig.h"

namespace bl {
namespace {

using test::Rgb;

class IconLook : public test::CanvasRig<1280, 720> {}; // one pixel per reference pixel

bool near(Rgb a, Rgb b, int tolerance = 24) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST_F(IconLook, AGlyphFillsItsRectInTintTimesColourWithNoGround) {
    struct Case {
        const char* sprite;
        Color color;
        Rgb ink; // the expected glyph colour
    };
    // appMail is tinted red in the picture list; tableWork is untinted, so the image's green shows.
    const Case cases[] = {
        {"appMail", Color{1, 1, 1, 1}, {217, 64, 51}},
        {"appMail", Color{0.5f, 0.5f, 0.5f, 1}, {108, 32, 25}},
        {"tableWork", Color{0.2f, 0.8f, 0.3f, 1}, {51, 204, 77}},
    };
    auto& image = place<Image>("Icon", nullptr, 100, 100, 120, 120, Color{});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sprite);
        image.color = c.color;
        image.sprite = c.sprite;
        frame();
        int ink = 0, other = 0;
        for (int y = 100; y < 220; ++y)
            for (int x = 100; x < 220; ++x) {
                const Rgb p = at(x, y);
                if (near(p, c.ink)) ++ink;
                else if (!near(p, {0, 0, 0}) && p.r + p.g + p.b > 60) ++other;
            }
        const int area = 120 * 120;
        EXPECT_GT(ink, area / 5) << "the glyph covers a good part of its rect";
        EXPECT_LT(ink, area * 9 / 10) << "a glyph, not a filled square";
        EXPECT_LT(other, area / 8) << "only the glyph's soft edge is in between";
        EXPECT_TRUE(near(at(101, 101), {0, 0, 0}, 8)) << "no ground behind the glyph";
        for (int x = 60; x < 260; x += 10) {
            EXPECT_TRUE(near(at(x, 90), {0, 0, 0}, 8)) << "nothing drawn above the rect at x " << x;
            EXPECT_TRUE(near(at(x, 230), {0, 0, 0}, 8)) << "nothing drawn below the rect at x " << x;
        }
    }
}

TEST_F(IconLook, AGlyphKeepsItsShapeInAWideRect) {
    // The glyph sits in the square centred in the rect: the rect's ends stay empty.
    auto& image = place<Image>("Icon", nullptr, 100, 100, 300, 60, Color{1, 1, 1, 1});
    image.sprite = "appMail";
    frame();
    int left = 0, middle = 0;
    for (int y = 100; y < 160; ++y) {
        for (int x = 100; x < 210; ++x) left += at(x, y).r > 60;
        for (int x = 220; x < 280; ++x) middle += at(x, y).r > 60;
    }
    EXPECT_EQ(left, 0);
    EXPECT_GT(middle, 60 * 60 / 5);
}

} // namespace
} // namespace bl
