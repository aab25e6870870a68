// The game's interface on screens of every shape: the menu, the room's HUD, the desktop with the shop
// open and the pause menu laid out for a window, with every shown widget inside it, the touch controls
// clear of each other, of the HUD, of the hints and of an open desktop window, the desktop shaded
// behind that window, the world's view as wide as the landscape one, and no text drawn under 14
// pixels at 1280x720.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/input/InputBindings.h"
#include "platform/input/TouchLayout.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Label.h"
#include "platform/ui/OnScreenControls.h"
#include "platform/ui/RichLabel.h"
#include "platform/ui/TextInput.h"
#include "tests/app/ScenarioFixture.h"

namespace bl {
namespace {

struct Size {
    int width, height;
};
const Size kSizes[] = {{800, 600}, {1280, 720}, {1920, 1080}, {2560, 1080}, {1080, 2340}};

std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The screens the player sees, each reached by a scenario from a fresh start.
struct Screen {
    const char* name;
    std::string script;
};
std::vector<Screen> screens() {
    return {
        {"menu", "scene 0\nframes 2\n"},
        {"room", "newgame startup\nframes 2\n"},
        // The tables page, with a desk on order: its progress shows too.
        {"shop", readFile(BL_TEST_DIR "/window/scenarios/desktop_shop.scn") +
                     "click #Desktop/zamazorPanel/CategoryBar/ButtonTable\nframes 2\n"
                     "call (#Desktop/zamazorPanel/Pages/tablePanel/table1).BuyButton.Buy\nframes 2\n"},
        {"pause", "newgame startup\npress esc\nframes 2\n"},
        {"new game panel", "scene 0\nclick #Canvas/Buttons/NewGame\nwait 0.5\n"},
    };
}
const Screen& screenNamed(const std::vector<Screen>& all, std::string_view name) {
    return *std::find_if(all.begin(), all.end(), [&](const Screen& s) { return s.name == name; });
}

struct Box {
    float x0, y0, x1, y1; // window pixels
    bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
};
std::ostream& operator<<(std::ostream& out, const Box& b) {
    return out << "(" << b.x0 << "," << b.y0 << ")-(" << b.x1 << "," << b.y1 << ")";
}

const Canvas* rootCanvas(const GameObject& o) {
    const Canvas* root = nullptr;
    for (const GameObject* p = &o; p; p = p->parent())
        if (auto* c = p->getComponent<Canvas>()) root = c;
    return root;
}

// The widget's shown rect in window pixels, as the window face draws it.
Box onScreen(const Widget& w) {
    const Widget::Rect r = w.shownRect();
    const Canvas* root = rootCanvas(w.gameObject());
    const float s = root ? root->viewScale() : 1;
    return {r.x * s, r.y * s, (r.x + r.width) * s, (r.y + r.height) * s};
}

std::string lines(const std::vector<std::string>& all) {
    std::string out;
    for (const auto& l : all) out += "\n  " + l;
    return out;
}

std::string nameOf(const Widget& w) { return w.gameObject().path() + ":" + std::string(w.typeName()); }

class ScreenFit : public ::testing::Test {
protected:
    std::unique_ptr<Engine> engine = test::gameEngine();
    Scene* scene = nullptr;

    void show(const Screen& s) {
        const test::ScenarioResult r = test::runScenario(*engine, s.script, std::string(s.name) + ".scn");
        ASSERT_EQ(r.exitCode, 0) << r.output;
        scene = engine->scene();
        ASSERT_NE(scene, nullptr);
    }
    void view(Size size) { CanvasSet::of(*scene).setView(*scene, size.width, size.height); }
    // The touch controls the window face draws: the stick and one per place of buttons, as large as the
    // largest there, leaving out those the scene's groups hide; the look area is invisible.
    struct Control {
        std::string name;
        Box box;
    };
    std::vector<Control> shownControls(const InputBindings& bindings, Size size) const {
        std::vector<Control> out;
        for (const auto& a : bindings.touchAxes()) {
            if (a.control == InputBindings::TouchControl::LookArea || OnScreenControls::hides(*scene, a.xAxis)) continue;
            const auto r = TouchLayout::area(a, size.width, size.height);
            out.push_back({"stick " + a.xAxis, {r.x, r.y, r.x + r.w, r.y + r.h}});
        }
        const auto& buttons = bindings.touchButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const auto& b = buttons[i];
            if (OnScreenControls::hides(*scene, b.name)) continue;
            if (std::any_of(buttons.begin(), buttons.begin() + static_cast<long>(i), [&](const auto& earlier) {
                    return TouchLayout::samePlace(earlier, b) && !OnScreenControls::hides(*scene, earlier.name);
                }))
                continue;
            Box box{1e9f, 1e9f, -1e9f, -1e9f};
            for (const auto& same : buttons)
                if (TouchLayout::samePlace(same, b) && !OnScreenControls::hides(*scene, same.name)) {
                    const auto r = TouchLayout::area(same, size.width, size.height);
                    box = {std::min(box.x0, r.x), std::min(box.y0, r.y), std::max(box.x1, r.x + r.w), std::max(box.y1, r.y + r.h)};
                }
            out.push_back({b.name, box});
        }
        return out;
    }
    // The view with touch on, as the window face fits it: canvases that keep clear of the shown
    // controls fit between the bands these take.
    void touchView(const InputBindings& bindings, Size size) {
        view(size);
        std::vector<TouchLayout::Area> areas;
        for (const Control& c : shownControls(bindings, size)) areas.push_back({c.box.x0, c.box.y0, c.box.x1 - c.box.x0, c.box.y1 - c.box.y0});
        const TouchLayout::Bands b = TouchLayout::bands(areas, size.height);
        CanvasSet::of(*scene).setTouchBands(*scene, {b.top, b.bottom});
    }
    bool below(const Widget& w, const GameObject& root) const {
        for (const GameObject* p = &w.gameObject(); p; p = p->parent())
            if (p == &root) return true;
        return false;
    }
    // What the window face draws: visible, and not parked outside the window.
    std::vector<Widget*> shown() {
        std::vector<Widget*> out;
        for (Widget* w : Widget::drawOrder(*scene))
            if (w->onCanvas()) out.push_back(w);
        return out;
    }
};

TEST_F(ScreenFit, EveryShownWidgetIsInsideTheWindowOnEveryScreenShape) {
    for (const Screen& s : screens()) {
        SCOPED_TRACE(s.name);
        engine = test::gameEngine();
        show(s);
        if (HasFatalFailure()) return;
        for (Size size : kSizes) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
            view(size);
            const auto widgets = shown();
            EXPECT_GT(widgets.size(), 3u) << "the screen shows its interface";
            std::vector<std::string> outside;
            const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
            for (const Widget* widget : widgets) {
                const Box b = onScreen(*widget);
                constexpr float slack = 0.5f; // rounding of the scale
                if (b.x0 < -slack || b.y0 < -slack || b.x1 > w + slack || b.y1 > h + slack) {
                    std::ostringstream line;
                    line << nameOf(*widget) << " " << b;
                    outside.push_back(line.str());
                }
            }
            EXPECT_TRUE(outside.empty()) << "partly outside the window:" << lines(outside);
        }
    }
}

TEST_F(ScreenFit, TheHudKeepsToTheWindowsEdgesAndTheCrosshairToItsCentre) {
    show(screens()[1]);
    if (HasFatalFailure()) return;
    for (Size size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        view(size);
        const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
        const float s = TouchLayout::scale(size.width, size.height);
        auto box = [&](const char* path) {
            GameObject* o = scene->find(path);
            EXPECT_NE(o, nullptr) << path;
            return o ? onScreen(*o->getComponent<Widget>()) : Box{};
        };
        // Within 60 reference pixels of their edges, whatever the window's shape.
        const Box money = box("Canvas/HUD/MoneyLabel"), clock = box("Canvas/HUD/Clock"), name = box("Canvas/HUD/CafeNameLabel");
        EXPECT_LT(money.x0, 60 * s);
        EXPECT_LT(money.y0, 60 * s);
        EXPECT_GT(clock.x1, w - 60 * s);
        EXPECT_LT(clock.y0, 60 * s);
        EXPECT_NEAR((name.x0 + name.x1) / 2, w / 2, 1);
        EXPECT_LT(name.y0, 60 * s);
        const Box cross = box("Canvas/Crosshair");
        EXPECT_NEAR((cross.x0 + cross.x1) / 2, w / 2, 1);
        EXPECT_NEAR((cross.y0 + cross.y1) / 2, h / 2, 1);
    }
}

TEST_F(ScreenFit, TouchButtonsSitInsideTheWindowClearOfEachOtherAndOfTheHud) {
    const InputBindings bindings = InputBindings::load(BL_ASSET_DIR "/input/bindings.json");
    show(screens()[1]);
    if (HasFatalFailure()) return;
    for (Size size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        view(size);
        // The drawn controls: the stick and one per place of buttons (buttons in one place show as one,
        // as large as the largest); the look area is invisible.
        struct Control {
            std::string name;
            Box box;
        };
        std::vector<Control> controls;
        for (const auto& a : bindings.touchAxes()) {
            if (a.control == InputBindings::TouchControl::LookArea) continue;
            const auto r = TouchLayout::area(a.anchor, a.offset, a.size, size.width, size.height);
            controls.push_back({"stick " + a.xAxis, {r.x, r.y, r.x + r.w, r.y + r.h}});
        }
        const auto& buttons = bindings.touchButtons();
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            const auto& b = buttons[i];
            if (std::any_of(buttons.begin(), buttons.begin() + static_cast<long>(i),
                            [&](const auto& earlier) { return TouchLayout::samePlace(earlier, b); }))
                continue;
            Box box{1e9f, 1e9f, -1e9f, -1e9f};
            for (const auto& same : buttons)
                if (TouchLayout::samePlace(same, b)) {
                    const auto r = TouchLayout::area(same.anchor, same.offset, same.size, size.width, size.height);
                    box = {std::min(box.x0, r.x), std::min(box.y0, r.y), std::max(box.x1, r.x + r.w), std::max(box.y1, r.y + r.h)};
                }
            controls.push_back({b.name, box});
        }
        ASSERT_GT(controls.size(), 5u);
        const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
        for (std::size_t i = 0; i < controls.size(); ++i) {
            const Control& c = controls[i];
            EXPECT_TRUE(c.box.x0 >= 0 && c.box.y0 >= 0 && c.box.x1 <= w && c.box.y1 <= h) << c.name << " " << c.box;
            for (std::size_t j = i + 1; j < controls.size(); ++j)
                EXPECT_FALSE(c.box.overlaps(controls[j].box)) << c.name << " " << c.box << " overlaps " << controls[j].name << " "
                                                              << controls[j].box;
        }
        // The HUD: every shown widget below Canvas/HUD.
        const GameObject* hud = scene->find("Canvas/HUD");
        ASSERT_NE(hud, nullptr);
        int hudWidgets = 0;
        for (const Widget* widget : shown()) {
            bool inHud = false;
            for (const GameObject* p = &widget->gameObject(); p && !inHud; p = p->parent()) inHud = p == hud;
            if (!inHud || &widget->gameObject() == hud) continue; // the HUD's own panel is the whole screen, see-through
            ++hudWidgets;
            const Box b = onScreen(*widget);
            for (const Control& c : controls)
                EXPECT_FALSE(c.box.overlaps(b)) << c.name << " " << c.box << " covers " << nameOf(*widget) << " " << b;
        }
        EXPECT_GE(hudWidgets, 3) << "the clock, the money and the cafe's name";
    }
}

TEST_F(ScreenFit, AtTheComputerTheMovementControlsHideAndStandingUpStays) {
    const std::vector<Screen> all = screens();
    const struct {
        const Screen& screen;
        bool movement;
    } cases[] = {{all[1], true}, {all[2], false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.name);
        engine = test::gameEngine();
        show(c.screen);
        if (HasFatalFailure()) return;
        for (const char* name : {"Horizontal", "MX", "hand", "put", "throw", "drop", "hit", "sell", "buy", "eat", "r", "q"})
            EXPECT_EQ(OnScreenControls::hides(*scene, name), !c.movement) << name;
        for (const char* name : {"exit", "focus", "startpc", "standup", "esc"})
            EXPECT_FALSE(OnScreenControls::hides(*scene, name)) << name;
    }
}

// A widget that draws nothing: a see-through panel that only holds others.
bool seeThrough(const Widget& w) {
    return std::string_view(w.typeName()) == "Panel" && w.color.a == 0;
}

// At the computer with the shop open, with touch off and on: the room's hints (the game's canvas, drawn
// over the desktop) and the touch controls lie clear of the window, which stays inside the screen.
TEST_F(ScreenFit, AtTheComputerNoHintNorTouchControlLiesOnTheOpenWindow) {
    const InputBindings bindings = InputBindings::load(BL_ASSET_DIR "/input/bindings.json");
    const std::vector<Screen> all = screens();
    show(screenNamed(all, "shop"));
    if (HasFatalFailure()) return;
    const GameObject* windowObject = scene->find("Desktop/zamazorPanel");
    const GameObject* roomCanvas = scene->find("Canvas");
    ASSERT_TRUE(windowObject && roomCanvas);
    for (bool touch : {false, true})
        for (Size size : kSizes) {
            SCOPED_TRACE(testing::Message() << size.width << "x" << size.height << (touch ? " touch" : ""));
            if (touch) touchView(bindings, size);
            else {
                view(size);
                CanvasSet::of(*scene).setTouchBands(*scene, {});
            }
            const Box window = onScreen(*windowObject->getComponent<Widget>());
            const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
            EXPECT_TRUE(window.x0 >= -0.5f && window.y0 >= -0.5f && window.x1 <= w + 0.5f && window.y1 <= h + 0.5f) << window;
            int windowWidgets = 0;
            bool tipsShown = false;
            for (const Widget* widget : shown()) {
                if (below(*widget, *windowObject)) {
                    ++windowWidgets;
                    const Box b = onScreen(*widget);
                    EXPECT_TRUE(b.x0 >= -0.5f && b.y0 >= -0.5f && b.x1 <= w + 0.5f && b.y1 <= h + 0.5f) << nameOf(*widget) << " " << b;
                }
                if (!below(*widget, *roomCanvas) || seeThrough(*widget)) continue;
                tipsShown |= widget->gameObject().path().starts_with("Canvas/ComputerTips");
                EXPECT_FALSE(onScreen(*widget).overlaps(window)) << nameOf(*widget) << " " << onScreen(*widget) << " lies on the window " << window;
            }
            EXPECT_GT(windowWidgets, 20) << "the shop's page shows";
            EXPECT_TRUE(tipsShown) << "the computer's keys are hinted";
            if (!touch) continue;
            const auto controls = shownControls(bindings, size);
            EXPECT_GE(controls.size(), 3u) << "stand up, zoom and pause stay at the computer";
            for (const Control& c : controls)
                EXPECT_FALSE(c.box.overlaps(window)) << c.name << " " << c.box << " lies on the window " << window;
        }
}

// Behind an open window the desktop is shaded: its icons (and their labels) are drawn under the shade,
// and nothing drawn over the shade but the window itself meets the window. Closed, the shade goes.
TEST_F(ScreenFit, TheDesktopBehindAnOpenWindowIsShaded) {
    const std::vector<Screen> all = screens();
    const Screen& shop = screenNamed(all, "shop");
    show(shop);
    if (HasFatalFailure()) return;
    const GameObject* windowObject = scene->find("Desktop/zamazorPanel");
    const GameObject* desktop = scene->find("Desktop");
    GameObject* shadeObject = scene->find("Desktop/WindowShade");
    ASSERT_TRUE(windowObject && desktop && shadeObject);
    for (Size size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        view(size);
        const auto order = shown();
        const auto shade = std::find(order.begin(), order.end(), shadeObject->getComponent<Widget>());
        ASSERT_NE(shade, order.end()) << "the shade is up";
        const Box shadeBox = onScreen(**shade), window = onScreen(*windowObject->getComponent<Widget>());
        EXPECT_LE(shadeBox.x0, 0.5f);
        EXPECT_LE(shadeBox.y0, 0.5f);
        EXPECT_GE(shadeBox.x1, static_cast<float>(size.width) - 0.5f);
        EXPECT_GE(shadeBox.y1, static_cast<float>(size.height) - 0.5f);
        int icons = 0;
        for (auto it = order.begin(); it != order.end(); ++it) {
            const Widget& widget = **it;
            if (!below(widget, *desktop)) continue;
            const bool icon = widget.gameObject().path().find("Icon") != std::string::npos;
            if (icon) {
                ++icons;
                EXPECT_LT(it, shade) << nameOf(widget) << " is drawn over the shade";
            }
            if (it > shade && !below(widget, *windowObject)) {
                EXPECT_FALSE(onScreen(widget).overlaps(window)) << nameOf(widget) << " " << onScreen(widget) << " meets the window "
                                                                << window;
            }
        }
        EXPECT_GT(icons, 20) << "the desktop's icons show";
    }
    engine = test::gameEngine();
    show({"shop closed", shop.script + "call ComputerController.CloseZamazonButton\nframes 2\n"});
    if (HasFatalFailure()) return;
    const GameObject* closedDesktop = scene->find("Desktop");
    ASSERT_NE(closedDesktop, nullptr);
    const GameObject* closedShade = closedDesktop->findChild("WindowShade");
    ASSERT_NE(closedShade, nullptr);
    EXPECT_FALSE(closedShade->activeSelf()) << "no window open, no shade";
}

// The menu's own touches are taps on its buttons: none of the game's touch controls shows there.
TEST_F(ScreenFit, TheMenuShowsNoneOfTheGamesTouchControls) {
    const InputBindings bindings = InputBindings::load(BL_ASSET_DIR "/input/bindings.json");
    const std::vector<Screen> all = screens();
    const struct {
        const Screen& screen;
        bool controls;
    } cases[] = {{screenNamed(all, "menu"), false}, {screenNamed(all, "new game panel"), false}, {screenNamed(all, "room"), true},
                 {screenNamed(all, "pause"), true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen.name);
        engine = test::gameEngine();
        show(c.screen);
        if (HasFatalFailure()) return;
        int shownCount = 0;
        for (const auto& a : bindings.touchAxes()) shownCount += !OnScreenControls::hides(*scene, a.xAxis);
        for (const auto& b : bindings.touchButtons()) shownCount += !OnScreenControls::hides(*scene, b.name);
        if (c.controls) {
            EXPECT_GT(shownCount, 5);
        } else {
            EXPECT_EQ(shownCount, 0);
        }
    }
}

// Wherever no widget, button or stick is, a finger turns the view: the look area covers the window.
TEST_F(ScreenFit, TheLookAreaCoversTheWholeWindowOnEveryShape) {
    const InputBindings bindings = InputBindings::load(BL_ASSET_DIR "/input/bindings.json");
    const auto look = std::find_if(bindings.touchAxes().begin(), bindings.touchAxes().end(),
                                   [](const auto& a) { return a.control == InputBindings::TouchControl::LookArea; });
    ASSERT_NE(look, bindings.touchAxes().end());
    const float points[][2] = {{0.001f, 0.001f}, {0.999f, 0.001f}, {0.001f, 0.999f}, {0.999f, 0.999f},
                               {0.5f, 0.5f},     {0.5f, 0.02f},    {0.5f, 0.98f},    {0.02f, 0.5f}, {0.98f, 0.5f}};
    for (Size size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        const auto area = TouchLayout::area(*look, size.width, size.height);
        for (const auto& p : points)
            EXPECT_TRUE(area.contains(p[0] * static_cast<float>(size.width), p[1] * static_cast<float>(size.height)))
                << p[0] << "," << p[1];
    }
}

// The room's hints (those shown while an item is held among them) lie clear of the touch controls,
// which are all out in the room.
TEST_F(ScreenFit, TheRoomsHintsLieClearOfTheTouchControls) {
    const InputBindings bindings = InputBindings::load(BL_ASSET_DIR "/input/bindings.json");
    const std::vector<Screen> all = screens();
    show(screenNamed(all, "room"));
    if (HasFatalFailure()) return;
    const char* hints[] = {"Canvas/RotateTips",   "Canvas/ThrowTips",       "Canvas/BatTips",    "Canvas/BroomTips",
                           "Canvas/SellGunTips", "Canvas/TemperatureTips", "Canvas/BoxTips",    "Canvas/TipsBox",
                           "Canvas/BuyFoodTips", "Canvas/SpaceTips",       "Canvas/MoneyTips",  "Canvas/WarningBanner",
                           "Canvas/ItemInfo"};
    GameObject* canvas = scene->find("Canvas");
    ASSERT_NE(canvas, nullptr);
    for (const char* path : hints) {
        GameObject* o = canvas->findChild(std::string_view(path).substr(7));
        ASSERT_NE(o, nullptr) << path;
        o->setActive(true);
    }
    for (Size size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        touchView(bindings, size);
        const auto controls = shownControls(bindings, size);
        ASSERT_GT(controls.size(), 10u) << "the room shows every control";
        for (const char* path : hints) {
            const Box b = onScreen(*scene->find(path)->getComponent<Widget>());
            EXPECT_TRUE(b.x0 >= 0 && b.y0 >= 0 && b.x1 <= static_cast<float>(size.width) && b.y1 <= static_cast<float>(size.height))
                << path << " " << b;
            for (const Control& c : controls) EXPECT_FALSE(c.box.overlaps(b)) << c.name << " " << c.box << " covers " << path << " " << b;
        }
    }
}

// A tall window widens the vertical angle so that the world is seen at least as wide as in 16:9; a
// wide one keeps the vertical angle. What the camera projects agrees with the angle it draws with.
TEST_F(ScreenFit, TheWorldViewIsNeverNarrowerThanTheLandscapeOne) {
    const std::vector<Screen> all = screens();
    show(screenNamed(all, "room"));
    if (HasFatalFailure()) return;
    Camera* camera = Camera::current(*scene);
    ASSERT_NE(camera, nullptr);
    EXPECT_NEAR(camera->keptAspect, 16.0f / 9.0f, 1e-3f) << "the player's view keeps the 16:9 width";
    const float fov = camera->fieldOfView;
    auto halfTan = [](float degrees) { return std::tan(degrees * std::numbers::pi_v<float> / 360); };
    const float landscapeWidth = halfTan(fov) * camera->keptAspect; // the half width at unit distance
    for (Size size : kSizes) {
        SCOPED_TRACE(testing::Message() << size.width << "x" << size.height);
        const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
        camera->aspect = w / h;
        const float shown = camera->shownFieldOfView();
        EXPECT_GE(shown, fov - 1e-3f) << "the vertical angle never narrows";
        EXPECT_GE(halfTan(shown) * camera->aspect, landscapeWidth * 0.999f) << "the world seen at least as wide as in 16:9";
        if (camera->aspect >= camera->keptAspect) {
            EXPECT_NEAR(shown, fov, 1e-3f);
        } else {
            EXPECT_NEAR(halfTan(shown) * camera->aspect, landscapeWidth, 1e-3f) << "and no wider than needed";
        }
        // A point at the landscape view's right edge, a unit ahead, shows at this window's right edge or inside it.
        const Vec3 edge = camera->transform().transformPoint({landscapeWidth, 0, 1});
        const Vec3 onScreenPoint = camera->worldToScreenPoint(edge, w, h);
        EXPECT_LE(onScreenPoint.x, w + 0.5f);
        EXPECT_NEAR(camera->screenToWorldPoint(onScreenPoint, w, h).x, edge.x, 1e-3f);
    }
}

// Every shown text's drawn height in window pixels, at 1280x720.
TEST_F(ScreenFit, NoTextIsDrawnSmallerThan14PixelsAt1280x720) {
    for (const Screen& s : screens()) {
        SCOPED_TRACE(s.name);
        engine = test::gameEngine();
        show(s);
        if (HasFatalFailure()) return;
        view({1280, 720});
        std::vector<std::string> small;
        int texts = 0;
        for (const Widget* w : shown()) {
            const Canvas* root = rootCanvas(w->gameObject());
            const float scale = root ? root->viewScale() : 1;
            std::vector<float> sizes;
            if (auto* rich = dynamic_cast<const RichLabel*>(w)) {
                sizes.push_back(rich->fontSize);
                for (const auto& run : rich->runs())
                    if (run.size) sizes.push_back(*run.size);
            } else if (auto* label = dynamic_cast<const Label*>(w)) {
                sizes.push_back(label->fontSize);
            } else if (auto* input = dynamic_cast<const TextInput*>(w)) {
                sizes.push_back(input->fontSize);
            } else if (auto* dropdown = dynamic_cast<const Dropdown*>(w); dropdown && !dropdown->captionLabel) {
                sizes.push_back(std::min(18.0f, w->rect().height * 0.7f)); // its own caption
            }
            for (float size : sizes) {
                ++texts;
                if (size * scale < 14 - 1e-3f) {
                    std::ostringstream line;
                    line << nameOf(*w) << " " << size * scale << " px";
                    small.push_back(line.str());
                }
            }
        }
        EXPECT_GE(texts, 3) << "the screen shows its texts";
        EXPECT_TRUE(small.empty()) << small.size() << " texts under 14 px:" << lines(small);
    }
}

} // namespace
} // namespace bl
