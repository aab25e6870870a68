// Text as drawn into a hidden 1280x720 window (under Xvfb in CI): Chinese typed into a text input
// shows its own glyphs from the first frame, not the "?" or the box; a character the font lacks shows
// the box, never "?"; text of 14, 20 and 28 px in Latin, Cyrillic and Chinese has sharp edges, sharper
// than the same text scaled up from a bitmap of half the size.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/TextInput.h"
#include "platform/window/GlyphSet.h"
#include "tests/window/CanvasRig.h"

namespace bl {
namespace {

// Ink of a window region, 0 (none) to 255 (full), row by row.
struct Ink {
    int width = 0, height = 0;
    std::vector<int> v;
    int at(int x, int y) const { return v[static_cast<std::size_t>(y * width + x)]; }
    long total() const {
        long t = 0;
        for (int x : v) t += x;
        return t;
    }
};

// How far apart two drawings are: 0 for the same ink, 1 for ink in different places.
double difference(const Ink& a, const Ink& b) {
    long diff = 0;
    for (std::size_t i = 0; i < a.v.size(); ++i) diff += std::abs(a.v[i] - b.v[i]);
    return static_cast<double>(diff) / static_cast<double>(std::max(1L, a.total() + b.total()));
}

// Sharp edges: of the pixels the text touches, the share that are full ink. A bitmap scaled up
// spreads each edge over intermediate greys, so its share falls.
double solidShare(const Ink& ink) {
    int touched = 0, solid = 0;
    for (int x : ink.v) {
        touched += x >= 32;
        solid += x >= 224;
    }
    return touched ? static_cast<double>(solid) / touched : 0;
}

// `ink` scaled up by 2, bilinearly, as a texture of half the size drawn at full size would be.
Ink doubled(const Ink& ink) {
    Ink out{ink.width * 2, ink.height * 2, {}};
    out.v.resize(static_cast<std::size_t>(out.width * out.height));
    auto sample = [&](int x, int y) { return ink.at(std::clamp(x, 0, ink.width - 1), std::clamp(y, 0, ink.height - 1)); };
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const float sx = (static_cast<float>(x) + 0.5f) / 2 - 0.5f, sy = (static_cast<float>(y) + 0.5f) / 2 - 0.5f;
            const int x0 = static_cast<int>(std::floor(sx)), y0 = static_cast<int>(std::floor(sy));
            const float fx = sx - static_cast<float>(x0), fy = sy - static_cast<float>(y0);
            const float top = static_cast<float>(sample(x0, y0)) * (1 - fx) + static_cast<float>(sample(x0 + 1, y0)) * fx;
            const float bottom = static_cast<float>(sample(x0, y0 + 1)) * (1 - fx) + static_cast<float>(sample(x0 + 1, y0 + 1)) * fx;
            out.v[static_cast<std::size_t>(y * out.width + x)] = static_cast<int>(std::lround(top * (1 - fy) + bottom * fy));
        }
    return out;
}

class FontFixture : public test::CanvasRig<1280, 720> { // the reference size: text drawn at its own size
protected:
    // Ink in the region: light text on black, or dark text on light (`dark`).
    Ink ink(int x0, int y0, int x1, int y1, bool dark = false) const {
        Ink out{x1 - x0, y1 - y0, {}};
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const int r = at(x, y).r;
                out.v.push_back(dark ? 255 - r : r);
            }
        return out;
    }
    void send(const SDL_Event& e) { ui->handle(e); }
    void click(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        send(e);
        for (Uint32 type : {SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            SDL_Event b{};
            b.type = type;
            b.button.button = SDL_BUTTON_LEFT;
            b.button.x = x;
            b.button.y = y;
            send(b);
        }
    }
    void typeText(const std::string& utf8) {
        SDL_Event e{};
        e.type = SDL_TEXTINPUT;
        std::snprintf(e.text.text, sizeof e.text.text, "%s", utf8.c_str());
        send(e);
    }
    void pressReturn() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_RETURN;
        send(e);
    }
};

// 鑫, 猫 and 龘: characters the font has and no file of the game uses.
const std::string kTyped = "\xE9\x91\xAB\xE7\x8C\xAB\xE9\xBE\x98";

TEST_F(FontFixture, ChineseTypedIntoATextInputShowsItsOwnGlyphsFromTheFirstFrame) {
    const std::filesystem::path assets = BL_TEST_DIR "/../assets";
    const GlyphSet shipped = GlyphSet::fromJsonFolders({assets / "text", assets / "scenes", assets / "templates"});
    for (char32_t c : GlyphSet::decode(kTyped)) ASSERT_FALSE(shipped.contains(c)) << "U+" << std::hex << static_cast<unsigned>(c);

    TextInput& input = place<TextInput>("Name", nullptr, 100, 100, 400, 60, Color{1, 1, 1, 1});
    input.fontSize = 28;
    scene.activate(*canvasObject);
    frame();
    ASSERT_EQ(ui->missingGlyphs(kTyped).size(), 3u);

    click(300, 130);
    typeText(kTyped);
    pressReturn(); // no caret in the picture
    ASSERT_EQ(input.text(), kTyped);
    frame();
    EXPECT_EQ(ui->missingGlyphs(kTyped), U"");
    const Ink typed = ink(102, 102, 498, 158, true);

    input.setText("???");
    frame();
    const Ink questions = ink(102, 102, 498, 158, true);
    input.setText("\xF0\x9F\x98\x80\xF0\x9F\x98\x80\xF0\x9F\x98\x80"); // beyond the font's plane: the box
    frame();
    const Ink boxes = ink(102, 102, 498, 158, true);

    EXPECT_GT(typed.total(), 255L * 60) << "the typed text should show";
    EXPECT_GT(difference(typed, questions), 0.5) << "the typed characters are drawn as \"?\"";
    EXPECT_GT(difference(typed, boxes), 0.5) << "the typed characters are drawn as the box";
    // Three different characters: three different pictures side by side (a stand-in would repeat).
    const int advance = 28;
    auto cell = [&](int i) { return ink(104 + i * advance, 102, 104 + (i + 1) * advance, 158, true); };
    const Ink a = cell(0), b = cell(1), c = cell(2);
    EXPECT_GT(difference(a, b), 0.3);
    EXPECT_GT(difference(b, c), 0.3);
    EXPECT_GT(difference(a, c), 0.3);
}

TEST_F(FontFixture, ACharacterTheFontLacksShowsTheBoxNeverAQuestionMark) {
    TextInput& input = place<TextInput>("Name", nullptr, 100, 100, 400, 60, Color{1, 1, 1, 1});
    input.fontSize = 28;
    scene.activate(*canvasObject);
    input.type("\xE1\x88\x80"); // ሀ: Ethiopic, which neither the font nor its fallback covers
    frame();
    EXPECT_EQ(ui->missingGlyphs("\xE1\x88\x80"), U"\u1200");
    const Ink lacking = ink(102, 102, 498, 158, true);
    input.setText("?");
    frame();
    const Ink question = ink(102, 102, 498, 158, true);

    EXPECT_GT(difference(lacking, question), 0.5);
    // The box: a closed outline around an empty middle.
    int x0 = lacking.width, x1 = -1, y0 = lacking.height, y1 = -1;
    for (int y = 0; y < lacking.height; ++y)
        for (int x = 0; x < lacking.width; ++x)
            if (lacking.at(x, y) > 128) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    ASSERT_GT(x1 - x0, 8) << "the box should show";
    ASSERT_GT(y1 - y0, 12);
    for (int x = x0; x <= x1; ++x) {
        EXPECT_GT(lacking.at(x, y0), 128) << "top edge at " << x;
        EXPECT_GT(lacking.at(x, y1), 128) << "bottom edge at " << x;
    }
    for (int y = y0; y <= y1; ++y) {
        EXPECT_GT(lacking.at(x0, y), 128) << "left edge at " << y;
        EXPECT_GT(lacking.at(x1, y), 128) << "right edge at " << y;
    }
    EXPECT_LT(lacking.at((x0 + x1) / 2, (y0 + y1) / 2), 64) << "the box is hollow";
}

// The lira sign is not in the interface font: it comes from the fallback merged into the same atlas,
// drawn as its own glyph at the size asked, not as the box.
TEST_F(FontFixture, TheLiraSignDrawsFromTheFallbackFontNotAsTheBox) {
    TextInput& input = place<TextInput>("Name", nullptr, 100, 100, 400, 60, Color{1, 1, 1, 1});
    input.fontSize = 28;
    scene.activate(*canvasObject);
    input.type("120 \xE2\x82\xBA"); // 120 ₺
    frame();
    EXPECT_EQ(ui->missingGlyphs("\xE2\x82\xBA"), U"");
    frame();
    const Ink lira = ink(102, 102, 498, 158, true);
    input.setText("120 \xE1\x88\x80"); // the same with a character no font has: the box
    frame();
    const Ink box = ink(102, 102, 498, 158, true);
    input.setText("120 ");
    frame();
    const Ink digits = ink(102, 102, 498, 158, true);

    EXPECT_GT(lira.total() - digits.total(), 255L * 20) << "the lira sign should show";
    // Only the last character differs; its ink against the box's, beside the same digits.
    long diff = 0, sign = 0;
    for (std::size_t i = 0; i < lira.v.size(); ++i) {
        diff += std::abs(lira.v[i] - box.v[i]);
        sign += std::abs(lira.v[i] - digits.v[i]);
    }
    EXPECT_GT(static_cast<double>(diff) / static_cast<double>(sign), 0.5) << "the lira sign is drawn as the box";
}

struct Sample {
    const char* script;
    const char* text;
};

TEST_F(FontFixture, TextHasSharpEdgesAtEachSizeInEachScript) {
    const Sample samples[] = {{"Latin", "Mixed Kafe: Hq 1948, Zażółć"},
                              {"Cyrillic", "Привет, кафе: Съешь же ещё"},
                              {"Chinese", "你需要雇用一名厨师网上商店"}};
    // Hinted glyphs of the drawn size keep more full-ink pixels as they grow; one bitmap of 28 px
    // drawn at 14 and 20 px (scaled down, unhinted) stays below these: about 0.10-0.16 and 0.19-0.27.
    const std::map<float, double> floor{{14.0f, 0.2}, {20.0f, 0.3}, {28.0f, 0.4}};
    Label& label = place<Label>("Text", nullptr, 20, 20, 1200, 120, Color{1, 1, 1, 1});
    scene.activate(*canvasObject);
    for (const Sample& s : samples)
        for (float size : {14.0f, 20.0f, 28.0f}) {
            label.text = s.text;
            label.fontSize = size;
            frame();
            const Ink sharp = ink(20, 20, 1220, 140);
            // The same text drawn at half the size (itself sharp) and scaled up: the blurred form.
            label.fontSize = size / 2;
            frame();
            const Ink scaled = doubled(ink(20, 20, 620, 80));
            const double own = solidShare(sharp), blurred = solidShare(scaled);
            EXPECT_GT(own, blurred * 1.5 + 0.05) << s.script << " at " << size << " px: " << own << ", scaled up " << blurred;
            EXPECT_GT(own, floor.at(size)) << s.script << " at " << size << " px";
        }
}

} // namespace
} // namespace bl
