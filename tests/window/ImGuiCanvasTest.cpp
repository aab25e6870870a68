// The interface drawn into a hidden window (under Xvfb in CI): a fixture canvas's panel shows where it
// is laid out, scaled to the window; Chinese text has every glyph; pointer events reach the widgets.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <memory>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/ui/EventBinding.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/SdlWindow.h"
#include "tests/window/CanvasRig.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

namespace bl {
namespace {

using test::Rgb;

// Counts the clicks a button's binding delivers.
class ClickCounter : public Component {
    BL_COMPONENT(ClickCounter)
public:
    int clicks = 0;
    void Hit() { ++clicks; }
};

BL_DEFINE_TYPE(ClickCounter)

void ClickCounter::describe(TypeBuilder<ClickCounter>& t) { t.operation("Hit", &ClickCounter::Hit); }

class CanvasFixture : public test::CanvasRig<640, 360> { // half the 1280x720 reference
protected:
    // A widget pinned to the canvas's top left corner area: its rect is (x, y, w, h) in reference pixels.
    template <class T> T& place(const char* name, float x, float y, float w, float h, Color color) {
        return CanvasRig::place<T>(name, nullptr, x, y, w, h, color);
    }
    SDL_Event mouse(Uint32 type, int x, int y) const {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        return e;
    }
};

TEST_F(CanvasFixture, ARedPanelShowsAtItsScaledPlaceAndNowhereElse) {
    // Reference (200, 100)-(400, 300): in the half-size window (100, 50)-(200, 150).
    place<Panel>("Red", 200, 100, 200, 200, Color{1, 0, 0, 1});
    scene.activate(*canvasObject);
    frame();
    const Rgb centre = at(150, 100);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 40);
    for (auto [x, y] : {std::pair{90, 100}, std::pair{210, 100}, std::pair{150, 40}, std::pair{150, 160}, std::pair{500, 300}}) {
        const Rgb p = at(x, y);
        EXPECT_LT(p.r, 40) << x << "," << y;
    }
}

TEST_F(CanvasFixture, APanelDrawnLaterCoversAnEarlierOne) {
    place<Panel>("Red", 200, 100, 200, 200, Color{1, 0, 0, 1});
    place<Panel>("Blue", 300, 100, 200, 200, Color{0, 0, 1, 1});
    scene.activate(*canvasObject);
    frame();
    EXPECT_GT(at(175, 100).b, 200); // the overlap is blue
    EXPECT_GT(at(125, 100).r, 200);
}

TEST_F(CanvasFixture, ChineseTextHasEveryGlyphAndShows) {
    const std::string text = "你需要雇用一名厨师。";
    EXPECT_EQ(ui->missingGlyphs(text), U"");
    EXPECT_EQ(ui->missingGlyphs("Zażółć gęślą jaźń, ğış, Привет"), U"");
    // A character no file of the game uses is reported, once.
    EXPECT_EQ(ui->missingGlyphs("\xE9\xBE\x98\xE9\xBE\x98"), U"\u9F98");

    auto& label = place<Label>("Text", 100, 100, 800, 100, Color{1, 1, 1, 1});
    label.text = text;
    label.fontSize = 40;
    scene.activate(*canvasObject);
    frame();
    int lit = 0;
    for (int y = 50; y < 100; ++y)
        for (int x = 50; x < 450; ++x) lit += at(x, y).r > 128;
    EXPECT_GT(lit, 100) << "the label's text should light pixels";
}

TEST_F(CanvasFixture, PointerClicksTheTopmostButtonAndDragsSliders) {
    auto& button = place<Button>("Ok", 100, 100, 200, 100, Color{0.5f, 0.5f, 0.5f, 1});
    auto& counter = button.gameObject().addComponent<ClickCounter>();
    button.onClick = {EventBinding{&counter, "Hit", {}}};
    const int& clicks = counter.clicks;
    auto& slider = place<Slider>("Volume", 600, 400, 400, 40, Color{1, 1, 1, 1});
    auto& toggle = place<Toggle>("Mute", 600, 100, 40, 40, Color{1, 1, 1, 1});
    scene.activate(*canvasObject);
    frame();

    // Button at window (50..150, 50..100): hover, press and release on it clicks once.
    ui->handle(mouse(SDL_MOUSEMOTION, 100, 75));
    EXPECT_TRUE(button.hovered());
    EXPECT_TRUE(ui->handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 75)));
    ui->handle(mouse(SDL_MOUSEBUTTONUP, 100, 75));
    EXPECT_EQ(clicks, 1);
    ui->handle(mouse(SDL_MOUSEMOTION, 400, 20));
    EXPECT_FALSE(button.hovered());
    // A press on the button released elsewhere is no click; a press on nothing is not taken.
    ui->handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 75));
    ui->handle(mouse(SDL_MOUSEBUTTONUP, 400, 20));
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(ui->handle(mouse(SDL_MOUSEBUTTONDOWN, 400, 20)));
    ui->handle(mouse(SDL_MOUSEBUTTONUP, 400, 20));

    // A panel laid over the button takes the pointer.
    place<Panel>("Cover", 50, 50, 400, 300, Color{0, 0, 0, 1});
    scene.activate(*scene.find("Canvas/Cover"));
    frame();
    ui->handle(mouse(SDL_MOUSEBUTTONDOWN, 100, 75));
    ui->handle(mouse(SDL_MOUSEBUTTONUP, 100, 75));
    EXPECT_EQ(clicks, 1);

    // Slider at window (300..500, 200..220): dragging to three quarters sets 0.75.
    ui->handle(mouse(SDL_MOUSEBUTTONDOWN, 310, 210));
    ui->handle(mouse(SDL_MOUSEMOTION, 450, 210));
    ui->handle(mouse(SDL_MOUSEBUTTONUP, 450, 210));
    EXPECT_NEAR(slider.value(), 0.75f, 0.01f);

    ui->handle(mouse(SDL_MOUSEBUTTONDOWN, 310, 60));
    ui->handle(mouse(SDL_MOUSEBUTTONUP, 310, 60));
    EXPECT_TRUE(toggle.isOn());
}

// A window wider than 16:9: the canvas is scaled by its height and grows sideways, so anchors hold
// to the window's own edges and centre, and the pointer lands where the widgets are drawn.
class CanvasFit : public test::CanvasRig<1000, 400> {
protected:
    static constexpr float kScale = 400.0f / 720; // the canvas's 1280x720 fitted by height: 1800x720 reference
    template <class T> T& anchored(const char* name, Vec3 anchor, Vec3 offset, Color color) {
        auto& o = scene.createObject(name, canvasObject);
        auto& w = o.template addComponent<T>();
        w.anchorMin = w.anchorMax = anchor;
        w.size = {180, 90, 0};
        w.offsetPosition = offset;
        w.color = color;
        return w;
    }
    SDL_Event click(Uint32 type, int x, int y) const {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }
};

TEST_F(CanvasFit, EdgeAnchoredWidgetsSitAtTheWindowsEdgesAndTakeTheirClicksThere) {
    const Color red{1, 0, 0, 1};
    anchored<Panel>("TopLeft", {0, 0, 0}, {90, 45, 0}, red);
    anchored<Panel>("Centre", {0.5f, 0.5f, 0}, {0, 0, 0}, red);
    auto& button = anchored<Button>("BottomRight", {1, 1, 0}, {-90, -45, 0}, Color{0, 0, 1, 1});
    auto& counter = button.gameObject().addComponent<ClickCounter>();
    button.onClick = {EventBinding{&counter, "Hit", {}}};
    anchored<Panel>("Parked", {0.5f, 0.5f, 0}, {4000, 0, 0}, red);
    scene.activate(*canvasObject);
    frame();

    EXPECT_NEAR(canvasObject->getComponent<Canvas>()->rect().width, 1000 / kScale, 0.5f);
    // 180x90 reference pixels are 100x50 window pixels.
    struct Spot {
        int x, y;
        bool red, blue;
    };
    const Spot spots[] = {
        {50, 25, true, false},    {105, 25, false, false},  // the top left corner's panel, and just beside it
        {500, 200, true, false},  {500, 230, false, false}, // the centred one, and just below it
        {950, 375, false, true},  {895, 375, false, false}, // the bottom right button, and just left of it
    };
    for (const Spot& s : spots) {
        const Rgb p = at(s.x, s.y);
        EXPECT_EQ(p.r > 200, s.red) << s.x << "," << s.y;
        EXPECT_EQ(p.b > 200, s.blue) << s.x << "," << s.y;
    }
    ui->handle(click(SDL_MOUSEBUTTONDOWN, 997, 397));
    ui->handle(click(SDL_MOUSEBUTTONUP, 997, 397));
    EXPECT_EQ(counter.clicks, 1) << "the button's last pixel takes the click";
    ui->handle(click(SDL_MOUSEBUTTONDOWN, 897, 397));
    ui->handle(click(SDL_MOUSEBUTTONUP, 897, 397));
    EXPECT_EQ(counter.clicks, 1) << "three pixels left of it is no click";
    EXPECT_FALSE(scene.find("Canvas/Parked")->getComponent<Panel>()->onCanvas()) << "a parked panel is not drawn";
}

} // namespace
} // namespace bl
