// The on-screen touch controls in a hidden window (under Xvfb in CI): synthetic finger events go to the
// canvas the way the window face routes them (the canvas first, then the keyboard and mouse input), and
// the engine's named buttons and axes show what the fingers did, frame by frame.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/scene/Engine.h"
#include "platform/ui/EventBinding.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputBindings.h"
#include "platform/input/TouchLayout.h"
#include "platform/scene/Scene.h"
#include "platform/ui/OnScreenControls.h"
#include "platform/scene/TypeBuilder.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/SdlInput.h"
#include "platform/window/SdlWindow.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

namespace bl {
namespace {

// Counts the clicks a button's binding delivers.
class TapCounter : public Component {
    BL_COMPONENT(TapCounter)
public:
    int taps = 0;
    void Tap() { ++taps; }
};

BL_DEFINE_TYPE(TapCounter)

void TapCounter::describe(TypeBuilder<TapCounter>& t) { t.operation("Tap", &TapCounter::Tap); }

constexpr int kWidth = 640, kHeight = 360;
// The controls are sized in pixels of a 1280x720 screen; this window is half that.
constexpr float kScale = 0.5f;

struct Point {
    float x, y; // window pixels, top left origin
};

class TouchFixture : public ::testing::Test {
protected:
    Engine engine{[] {
        EngineConfig c;
        c.assetDir = BL_TEST_DIR "/../assets";
        return c;
    }()};
    Scene& scene = engine.emptyScene();
    InputBindings bindings = InputBindings::load(BL_TEST_DIR "/../assets/input/bindings.json");
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<ImGuiCanvas> ui;
    std::unique_ptr<SdlInput> devices;
    Button* widgetButton = nullptr;
    GameObject* controls = nullptr;
    TapCounter* counter = nullptr;
    std::vector<unsigned char> pixels;

    void SetUp() override { open(false); }

    void open(bool touchFlag) {
        ui.reset();
        window.reset();
        std::string why;
        window = SdlWindow::open(WindowOptions::offscreen(kWidth, kHeight), &why);
        ASSERT_TRUE(window) << "no OpenGL 3.3 window (" << why << "); run under a display, e.g. xvfb-run -a";
        ui = std::make_unique<ImGuiCanvas>(*window, engine, touchFlag);
        devices = std::make_unique<SdlInput>(engine.input(), bindings);
        if (!widgetButton) buildScene();
        frame();
    }

    // A canvas with the on-screen controls and one button lying over the look area, away from every
    // other control.
    void buildScene() {
        auto& canvas = scene.createObject("Canvas");
        canvas.addComponent<Canvas>();
        controls = &scene.createObject("MobileControls", &canvas);
        // The stick, the look area (which covers the whole window) and one button.
        controls->addComponent<OnScreenControls>().controls = {"Horizontal", "MX", "hand"};
        auto& o = scene.createObject("Ok", &canvas);
        auto& button = o.addComponent<Button>();
        button.anchorMin = button.anchorMax = {0, 0, 0};
        button.size = {160, 100, 0};
        button.offsetPosition = {440 + 80, 460 + 50, 0}; // reference (440..600, 460..560)
        button.color = Color{0.5f, 0.5f, 0.5f, 1};
        counter = &o.addComponent<TapCounter>();
        button.onClick = {EventBinding{counter, "Tap", {}}};
        widgetButton = &button;
        scene.activate(canvas);
    }

    const InputBindings::TouchAxes& axes(InputBindings::TouchControl kind) const {
        for (const auto& a : bindings.touchAxes())
            if (a.control == kind) return a;
        ADD_FAILURE() << "bindings.json has no such touch control";
        return bindings.touchAxes().front();
    }
    // A control's centre in the window, from its anchor and offset.
    template <class Control> static Point centreOf(const Control& c) {
        const TouchLayout::Area a = TouchLayout::area(c.anchor, c.offset, c.size, kWidth, kHeight);
        return {a.centreX(), a.centreY()};
    }

    // Routed as the window face does: the interface first, the devices get what it did not take.
    bool send(const SDL_Event& e) {
        const bool taken = ui->handle(e);
        if (!taken) devices->handle(e);
        return taken;
    }
    static SDL_Event finger(Uint32 type, SDL_FingerID id, Point p) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.touchId = 1;
        e.tfinger.fingerId = id;
        e.tfinger.x = p.x / kWidth;
        e.tfinger.y = p.y / kHeight;
        return e;
    }
    // The mouse copy the window library sends just before a touch's first finger goes down or up.
    static SDL_Event mouseCopy(Uint32 type, Point p) {
        SDL_Event e{};
        e.type = type;
        e.button.which = SDL_TOUCH_MOUSEID;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = static_cast<int>(p.x);
        e.button.y = static_cast<int>(p.y);
        return e;
    }
    bool down(SDL_FingerID id, Point p) { return send(finger(SDL_FINGERDOWN, id, p)); }
    bool move(SDL_FingerID id, Point p) { return send(finger(SDL_FINGERMOTION, id, p)); }
    bool up(SDL_FingerID id, Point p) { return send(finger(SDL_FINGERUP, id, p)); }

    // One frame of the window face: devices, game step, world cleared, interface drawn.
    void frame() {
        devices->beginFrame();
        engine.step(1.0 / 60);
        glViewport(0, 0, kWidth, kHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ui->draw(scene, kWidth, kHeight);
        pixels = window->readPixels();
    }
    int redAt(Point p) const {
        const std::size_t i = (static_cast<std::size_t>(p.y) * kWidth + static_cast<std::size_t>(p.x)) * 4;
        return pixels[i];
    }
    float axis(const std::string& name) { return engine.input().axis(name); }
};

TEST_F(TouchFixture, JoystickPushGivesItsDirectionWithinTheUnitCircleAndReleaseStops) {
    const auto& stick = axes(InputBindings::TouchControl::Joystick);
    const Point c = centreOf(stick);
    const float radius = std::min(stick.size.x, stick.size.y) * 0.5f * kScale; // a full push
    struct Case {
        float dx, dy; // window pixels from the stick's centre, y down
        float horizontal, vertical;
    };
    const float diagonal = std::sqrt(0.5f);
    const Case cases[] = {
        {radius * 0.6f, -radius * 0.4f, 0.6f, 0.4f}, // right and up, part way
        {-radius, 0, -1, 0},                         // full left
        {0, radius * 1.2f, 0, -1},                   // down past the rim: held at a full push
        {radius * 2, -radius * 2, diagonal, diagonal},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "push " << k.dx << "," << k.dy);
        EXPECT_TRUE(down(7, c));
        frame();
        EXPECT_NEAR(axis(stick.xAxis), 0, 0.02f);
        EXPECT_NEAR(axis(stick.yAxis), 0, 0.02f);
        EXPECT_TRUE(move(7, {c.x + k.dx, c.y + k.dy}));
        frame();
        EXPECT_NEAR(axis(stick.xAxis), k.horizontal, 0.03f);
        EXPECT_NEAR(axis(stick.yAxis), k.vertical, 0.03f);
        frame(); // a held push keeps walking
        EXPECT_NEAR(axis(stick.xAxis), k.horizontal, 0.03f);
        EXPECT_TRUE(up(7, {c.x + k.dx, c.y + k.dy}));
        frame();
        EXPECT_EQ(axis(stick.xAxis), 0);
        EXPECT_EQ(axis(stick.yAxis), 0);
    }
}

TEST_F(TouchFixture, LookAreaGivesTheFramesMotionAndNothingOnceTheFingerStops) {
    const auto& look = axes(InputBindings::TouchControl::LookArea);
    const Point c = centreOf(look);
    auto motion = [&](float pixels) { return pixels / kScale * look.scale; };

    EXPECT_TRUE(down(3, c));
    frame();
    EXPECT_EQ(axis(look.xAxis), 0) << "a finger landing is no motion";
    EXPECT_EQ(axis(look.yAxis), 0);

    // Two motion events in one frame: right 20 and up 10 in all.
    move(3, {c.x + 12, c.y - 4});
    move(3, {c.x + 20, c.y - 10});
    frame();
    EXPECT_NEAR(axis(look.xAxis), motion(20), 1e-3f);
    EXPECT_NEAR(axis(look.yAxis), motion(10), 1e-3f);

    frame(); // the finger rests: the view stops at once
    EXPECT_EQ(axis(look.xAxis), 0);
    EXPECT_EQ(axis(look.yAxis), 0);

    // A last move and the release in the same frame: the move still turns the view, once.
    move(3, {c.x + 10, c.y - 10});
    up(3, {c.x + 10, c.y - 10});
    frame();
    EXPECT_NEAR(axis(look.xAxis), motion(-10), 1e-3f);
    EXPECT_EQ(axis(look.yAxis), 0);
    frame();
    EXPECT_EQ(axis(look.xAxis), 0);
}

TEST_F(TouchFixture, TappingEachOnScreenButtonPressesItsNameForOneFrame) {
    ASSERT_FALSE(bindings.touchButtons().empty());
    const auto& all = bindings.touchButtons();
    for (const auto& b : all) {
        SCOPED_TRACE(b.name);
        const Point p = centreOf(b);
        // A quick tap: down and up before the game's next frame.
        EXPECT_TRUE(down(11, p));
        EXPECT_TRUE(up(11, p));
        frame();
        EXPECT_TRUE(engine.input().buttonDown(b.name));
        // Only this name goes down, and those of buttons drawn in the very same place.
        for (const auto& other : all) {
            const bool samePlace = TouchLayout::samePlace(other, b);
            EXPECT_EQ(engine.input().buttonDown(other.name), samePlace) << other.name;
        }
        frame();
        EXPECT_FALSE(engine.input().button(b.name));
        EXPECT_TRUE(engine.input().buttonUp(b.name));
        frame();
        EXPECT_FALSE(engine.input().buttonUp(b.name));
    }
}

TEST_F(TouchFixture, AButtonHeldByTwoFingersStaysHeldUntilTheLastLifts) {
    const auto& hand = bindings.touchButtons().front();
    const Point p = centreOf(hand);
    down(1, p);
    down(2, {p.x + 5, p.y});
    frame();
    up(1, p);
    frame();
    EXPECT_TRUE(engine.input().button(hand.name));
    up(2, {p.x + 5, p.y});
    frame();
    EXPECT_FALSE(engine.input().button(hand.name));
}

TEST_F(TouchFixture, ControlsShowFromTheFirstTouchOrFromTheStartWhenAsked) {
    const Point stick = centreOf(axes(InputBindings::TouchControl::Joystick));
    EXPECT_FALSE(ui->touchControlsShown());
    EXPECT_LT(redAt(stick), 20) << "nothing drawn where the stick would be";

    // A mouse click does not bring them up; a finger does, wherever it lands.
    SDL_Event click{};
    click.type = SDL_MOUSEBUTTONDOWN;
    click.button.button = SDL_BUTTON_LEFT;
    click.button.x = 10;
    click.button.y = 10;
    send(click);
    click.type = SDL_MOUSEBUTTONUP;
    send(click);
    frame();
    EXPECT_FALSE(ui->touchControlsShown());

    down(5, {kWidth * 0.5f, 4});
    up(5, {kWidth * 0.5f, 4});
    frame();
    EXPECT_TRUE(ui->touchControlsShown());
    EXPECT_GT(redAt(stick), 60) << "the stick's knob shows";

    open(true);
    EXPECT_TRUE(ui->touchControlsShown());
    EXPECT_GT(redAt(stick), 60);
}

TEST_F(TouchFixture, ControlsOfAHiddenGroupHideAndIgnoreFingersWhileTheOthersStay) {
    open(true);
    const auto& stick = axes(InputBindings::TouchControl::Joystick);
    const Point c = centreOf(stick);
    const auto& hand = bindings.touchButtons().front();
    const Point h = centreOf(hand);
    ASSERT_EQ(hand.name, "hand");
    const auto& last = bindings.touchButtons().back(); // named by no group
    const Point l = centreOf(last);
    controls->setActive(false); // sat down at a computer
    frame();
    EXPECT_LT(redAt(c), 20) << "no stick drawn";
    EXPECT_LT(redAt(h), 20) << "no hand button drawn";
    EXPECT_GT(redAt(l), 40) << last.name << " still drawn";
    EXPECT_FALSE(down(7, c));
    EXPECT_FALSE(down(8, h));
    EXPECT_TRUE(down(9, l));
    frame();
    EXPECT_FALSE(engine.input().button(hand.name));
    EXPECT_EQ(axis(stick.xAxis), 0);
    EXPECT_TRUE(engine.input().button(last.name));
    up(7, c);
    up(8, h);
    up(9, l);
    controls->setActive(true);
    frame();
    EXPECT_GT(redAt(c), 60) << "back with the panel";
    EXPECT_TRUE(down(8, h));
    frame();
    EXPECT_TRUE(engine.input().button(hand.name));
    up(8, h);
}

TEST_F(TouchFixture, AFingerOnAWidgetClicksItOnceAndFeedsNoControlOrGameButton) {
    const auto& look = axes(InputBindings::TouchControl::LookArea);
    const Point on{(440 + 80) * kScale, (460 + 50) * kScale}; // the widget's centre, over the look area
    // As the window library sends a tap: the mouse copy, then the finger, for both down and up.
    EXPECT_TRUE(send(mouseCopy(SDL_MOUSEBUTTONDOWN, on)));
    EXPECT_TRUE(down(9, on));
    EXPECT_TRUE(move(9, {on.x + 6, on.y}));
    frame();
    EXPECT_TRUE(widgetButton->hovered());
    EXPECT_TRUE(send(mouseCopy(SDL_MOUSEBUTTONUP, {on.x + 6, on.y})));
    EXPECT_TRUE(up(9, {on.x + 6, on.y}));
    frame();
    EXPECT_EQ(counter->taps, 1);
    EXPECT_FALSE(widgetButton->hovered());
    EXPECT_EQ(axis(look.xAxis), 0) << "the look area under the widget is not fed";
    for (const char* name : {"pointer", "put", "hit", "sell"})
        EXPECT_FALSE(engine.input().button(name)) << name << " held by the tap's mouse copy";
}

TEST_F(TouchFixture, TheStickTouchsMouseCopyHoldsNoGameButtonAfterTheRelease) {
    const Point c = centreOf(axes(InputBindings::TouchControl::Joystick));
    send(mouseCopy(SDL_MOUSEBUTTONDOWN, c));
    down(4, c);
    frame();
    for (const char* name : {"pointer", "put", "hit", "sell"}) EXPECT_FALSE(engine.input().button(name)) << name;
    send(mouseCopy(SDL_MOUSEBUTTONUP, c));
    up(4, c);
    frame();
    for (const char* name : {"pointer", "put", "hit", "sell"}) EXPECT_FALSE(engine.input().button(name)) << name;
}

} // namespace
} // namespace bl
