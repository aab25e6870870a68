// The interface drawn in a hidden window reads: captions and HUD texts stand out from what is behind
// them (WCAG contrast of at least 4.5:1), a card's stars show its rating, and the aiming mark reads on
// light and dark grounds and grows when it is on something, tick and cross marks show as such, and a
// button that cannot be clicked is drawn dimmed with a caption that still reads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <tuple>

#include "desktop/BuyButton.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/SdlWindow.h"
#include "tests/window/CanvasRig.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

namespace bl {
namespace {

using test::Rgb;

double luminance(Rgb c) {
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(c.r) + 0.7152 * lin(c.g) + 0.0722 * lin(c.b);
}
double contrast(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
int distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

const Color kLightWall{0.93f, 0.89f, 0.78f, 1};
const Color kBuyGreen{0.1f, 0.42f, 0.22f, 1}; // the shop card's Buy button

class ReadableLook : public test::CanvasRig<1280, 720> { // the reference size: one pixel per reference pixel
protected:
    // The text's contrast inside a widget's rect: the background is the rect's most common colour,
    // the text the pixel farthest from it.
    double textContrast(const Widget& w) const {
        const Widget::Rect r = w.rect();
        std::map<Rgb, int> counts;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) ++counts[at(x, y)];
        const Rgb ground = std::max_element(counts.begin(), counts.end(), [](auto& a, auto& b) { return a.second < b.second; })->first;
        Rgb ink = ground;
        for (const auto& [c, n] : counts)
            if (distance(c, ground) > distance(ink, ground)) ink = c;
        return contrast(ink, ground);
    }
};

// A caption centred on its parent.
Label& caption(Scene& scene, GameObject& parent, const char* text, float w, float h) {
    auto& o = scene.createObject("Caption", &parent);
    auto& l = o.addComponent<Label>();
    l.anchorMin = l.anchorMax = {0, 0, 0};
    l.size = {w, h, 0};
    l.offsetPosition = {w / 2, h / 2, 0};
    l.text = text;
    l.fontSize = 16;
    l.alignment = Label::Alignment::Center;
    return l;
}

TEST_F(ReadableLook, BuyButtonCaptionsReadInEveryState) {
    // Idle and after delivery it is clickable (4.5:1); while ordering it is not, and its caption is
    // dimmed to the 3:1 that disabled text needs, fainter than the clickable one.
    std::map<bool, double> seen;
    for (bool clickable : {true, false}) {
        auto& b = place<Button>("BuyBtn", nullptr, 100, 100, 140, 30, kBuyGreen);
        b.clickable = clickable;
        Label& text = caption(scene, b.gameObject(), "Buy", 140, 30);
        frame();
        seen[clickable] = textContrast(text);
        EXPECT_GE(seen[clickable], clickable ? 4.5 : 3.0) << (clickable ? "clickable" : "ordering");
        b.gameObject().setActive(false);
    }
    EXPECT_LT(seen[false], seen[true] - 0.5) << "the ordering caption is dimmed";
}

TEST_F(ReadableLook, AButtonThatCannotBeClickedIsDrawnDimmed) {
    // The menu's dark buttons, the shop's green one and a light one: each drawn clickable and not.
    const std::tuple<const char*, Color> fills[] = {
        {"menu", Color{0.15f, 0.15f, 0.2f, 0.9f}}, {"buy", kBuyGreen}, {"light", Color{0.92f, 0.93f, 0.95f, 1}}};
    for (const auto& [name, fill] : fills) {
        std::map<bool, Rgb> drawn;
        for (bool clickable : {true, false}) {
            auto& b = place<Button>("Start", nullptr, 100, 100, 200, 40, fill);
            b.clickable = clickable;
            Label& text = caption(scene, b.gameObject(), "Start", 200, 40);
            text.color = Color{1, 1, 1, 1};
            frame();
            drawn[clickable] = at(106, 104); // the fill, clear of the caption
            EXPECT_GE(textContrast(text), clickable ? 4.5 : 3.0) << name << (clickable ? " clickable" : " not clickable");
            b.gameObject().setActive(false);
        }
        EXPECT_GT(distance(drawn[true], drawn[false]), 40) << name << ": the fill looks the same either way";
        const Rgb off = drawn[false];
        EXPECT_LT(std::max({off.r, off.g, off.b}) - std::min({off.r, off.g, off.b}), 30) << name << ": the dimmed fill is greyed";
    }
}

TEST_F(ReadableLook, TickAndCrossDrawTheirMarksOnLightAndDark) {
    // As the menu's style tick (white) and the tables' approved and denied marks (green and red).
    const std::tuple<const char*, Color, Color> cases[] = {
        {"tick", Color{1, 1, 1, 1}, Color{0.1f, 0.1f, 0.14f, 1}},
        {"tick", Color{0.2f, 0.8f, 0.3f, 1}, Color{0.93f, 0.89f, 0.78f, 1}},
        {"cross", Color{0.85f, 0.2f, 0.2f, 1}, Color{0.93f, 0.89f, 0.78f, 1}},
        {"cross", Color{0.85f, 0.2f, 0.2f, 1}, Color{0.1f, 0.1f, 0.14f, 1}},
    };
    for (const auto& [sprite, tint, groundColour] : cases) {
        const std::string what = std::string(sprite) + " on " + (groundColour.r > 0.5f ? "light" : "dark");
        auto& ground = place<Panel>("Ground", nullptr, 0, 0, 400, 400, groundColour);
        auto& mark = place<Image>("Mark", nullptr, 100, 100, 40, 40, tint);
        mark.sprite = sprite;
        frame();
        const Rgb ink{static_cast<int>(tint.r * 255 + 0.5f), static_cast<int>(tint.g * 255 + 0.5f), static_cast<int>(tint.b * 255 + 0.5f)};
        const Rgb g = at(10, 10);
        int inked = 0, edged = 0;
        for (int y = 100; y < 140; ++y)
            for (int x = 100; x < 140; ++x) {
                inked += distance(at(x, y), ink) < 30;
                edged += luminance(at(x, y)) < 0.03 && distance(at(x, y), g) > 30;
            }
        // A stand-in would fill the whole rect with the tint; a missing mark would leave none.
        EXPECT_GT(inked, 1600 / 8) << what;
        EXPECT_LT(inked, 1600 / 2) << what;
        if (groundColour.r > 0.5f) {
            EXPECT_GT(edged, 40) << what << ": the stroke has a dark edge";
        }
        auto inkAt = [&](float fx, float fy) { return distance(at(100 + static_cast<int>(fx * 40), 100 + static_cast<int>(fy * 40)), ink) < 30; };
        const bool tick = std::string(sprite) == "tick";
        EXPECT_EQ(inkAt(0.25f, 0.25f), !tick) << what << ": a cross's arm reaches the top left, a tick's does not";
        EXPECT_TRUE(inkAt(tick ? 0.4f : 0.5f, tick ? 0.72f : 0.5f)) << what << ": the tick's bend or the cross's crossing";
        EXPECT_EQ(inkAt(0.5f, 0.9f), false) << what;
        mark.gameObject().setActive(false);
        ground.gameObject().setActive(false);
    }
}

TEST_F(ReadableLook, WhiteCaptionsOnLightControlsAreDrawnDark) {
    // As the options menu has them: a white dropdown and a light button, each with a white caption.
    auto& d = place<Dropdown>("Resolution", nullptr, 100, 100, 260, 40, Color{});
    d.options = {"1280x720", "1920x1080"};
    Label& dropText = caption(scene, d.gameObject(), "1280x720", 220, 40);
    auto& b = place<Button>("Light", nullptr, 100, 200, 200, 40, Color{0.92f, 0.93f, 0.95f, 1});
    Label& buttonText = caption(scene, b.gameObject(), "Back", 200, 40);
    frame();
    EXPECT_GE(textContrast(dropText), 4.5);
    EXPECT_GE(textContrast(buttonText), 4.5);
}

TEST_F(ReadableLook, HudLabelsOverALightWallStandOnTheirPlate) {
    place<Panel>("Wall", nullptr, 0, 0, width, height, kLightWall);
    auto& clock = place<Label>("Clock", nullptr, 600, 20, 80, 30, Color{});
    clock.text = "09:00";
    clock.fontSize = 26;
    clock.alignment = Label::Alignment::Center;
    clock.backing = {0.05f, 0.05f, 0.08f, 0.62f};
    frame();
    EXPECT_GE(textContrast(clock), 4.5);
    clock.backing.a = 0; // without its plate, white on the wall does not read: the check sees that
    frame();
    EXPECT_LT(textContrast(clock), 4.5);
}

// Of a star's coloured pixels, the share that is gold.
template <class At> double goldShare(const Widget& star, At at) {
    const Widget::Rect r = star.rect();
    int gold = 0, grey = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
        for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
            const Rgb c = at(x, y);
            if (c.r > 200 && c.g > 140 && c.g < 220 && c.b < 90) ++gold;
            else if (std::abs(c.r - c.g) < 14 && std::abs(c.g - c.b) < 14 && c.r > 90 && c.r < 225) ++grey;
        }
    return gold + grey > 0 ? static_cast<double>(gold) / (gold + grey) : -1;
}

TEST_F(ReadableLook, ACardRatedThreeAndAHalfShowsThreeFullOneHalfAndOneEmptyStar) {
    place<Panel>("Card", nullptr, 80, 80, 300, 100, Color{});
    auto& cardObject = scene.createObject("Card3", canvasObject);
    auto& card = cardObject.addComponent<BuyButton>();
    Image* stars[5];
    for (int i = 0; i < 5; ++i) {
        stars[i] = &place<Image>("Star", nullptr, 100.0f + 40.0f * i, 100, 36, 36, Color{1, 0.78f, 0.1f, 1});
        stars[i]->sprite = "starEmpty";
        stars[i]->preserveAspect = true;
    }
    card.star1 = stars[0], card.star2 = stars[1], card.star3 = stars[2], card.star4 = stars[3], card.star5 = stars[4];
    card.starEmpty = "starEmpty", card.starFull = "starFull", card.starHalf = "starHalf";
    card.starValue = 3.5f;
    card.awake();
    frame();
    auto pixel = [this](int x, int y) { return at(x, y); };
    for (int i = 0; i < 3; ++i) EXPECT_GT(goldShare(*stars[i], pixel), 0.85) << "star " << i + 1 << " is full";
    const double half = goldShare(*stars[3], pixel);
    EXPECT_GT(half, 0.3) << "star 4 is half gold";
    EXPECT_LT(half, 0.7) << "star 4 is half grey";
    const double empty = goldShare(*stars[4], pixel);
    EXPECT_GE(empty, 0) << "star 5 is drawn";
    EXPECT_LT(empty, 0.05) << "star 5 is empty";
}

TEST_F(ReadableLook, TheAimingMarkReadsOnLightAndDarkAndGrowsWhenOn) {
    const std::tuple<const char*, Color> grounds[] = {{"white wall", Color{1, 1, 1, 1}}, {"dark floor", Color{0.05f, 0.05f, 0.05f, 1}}};
    for (const auto& [name, groundColour] : grounds) {
        std::map<std::string, int> drawn;
        for (const char* sprite : {"crosshairNormal", "croshairOn"}) {
            auto& ground = place<Panel>("Ground", nullptr, 0, 0, width, height, groundColour);
            auto& mark = place<Image>("Crosshair", nullptr, 631, 351, 18, 18, Color{1, 1, 1, 0.85f});
            mark.sprite = sprite;
            frame();
            const Rgb g = at(10, 10);
            double best = 1;
            int count = 0;
            for (int y = 340; y < 380; ++y)
                for (int x = 620; x < 660; ++x) {
                    best = std::max(best, contrast(at(x, y), g));
                    count += distance(at(x, y), g) > 60;
                }
            EXPECT_GE(best, 4.5) << sprite << " on the " << name;
            drawn[sprite] = count;
            mark.gameObject().setActive(false);
            ground.gameObject().setActive(false);
        }
        EXPECT_GT(drawn["croshairOn"], drawn["crosshairNormal"] * 2) << "on the " << name;
    }
}

} // namespace
} // namespace bl
