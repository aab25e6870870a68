// Pictures of the game drawn in a window: `bytelounge --screenshot` after a scenario, and frames drawn
// in a hidden window in this process. They need a display; scripts/test runs the suite under Xvfb.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "../app/ScenarioFixture.h"
#include "PictureSamples.h"
#include "app/WindowPlay.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RichLabel.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/PngFile.h"
#include "platform/window/SdlWindow.h"

namespace bl {
namespace {

using test::hueLikeness;
using test::pixel;
using test::readFile;
using test::Rgb;

const std::filesystem::path kScenarios = std::filesystem::path(BL_TEST_DIR) / "window" / "scenarios";
constexpr int kWidth = 1280, kHeight = 720;

// A display is part of what these tests need, like a file they read: without one they fail.
::testing::AssertionResult haveDisplay() {
    const char* d = std::getenv("DISPLAY");
    if (d && *d) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no DISPLAY: the window tests draw real frames; run them through scripts/test (which starts Xvfb) or "
              "under xvfb-run -a -s \"-screen 0 1920x1080x24\"";
}

class Screenshot : public ::testing::Test {
protected:
    std::filesystem::path dir;

    void SetUp() override {
        ASSERT_TRUE(haveDisplay());
        std::random_device rd;
        dir = std::filesystem::temp_directory_path() / ("bl-shots-" + std::to_string(rd()));
        std::filesystem::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(dir, ec);
    }

    // Runs the binary's screenshot of a scenario and reads the picture back.
    PngFile::Picture shoot(const std::string& scenario, const std::string& name) {
        const auto file = dir / (name + ".png");
        auto r = test::runBinary("--screenshot " + file.string() + " --scenario " + (kScenarios / scenario).string() +
                                 " --size " + std::to_string(kWidth) + "x" + std::to_string(kHeight) +
                                 " --prefs " + (dir / (name + ".db")).string());
        EXPECT_EQ(r.exitCode, 0) << r.output;
        PngFile::Picture p;
        EXPECT_EQ(PngFile::read(file, p), "");
        EXPECT_EQ(p.width, kWidth);
        EXPECT_EQ(p.height, kHeight);
        return p;
    }

    // The same scenario played in this process, for where things are after it.
    std::unique_ptr<Engine> played(const std::string& scenario) {
        auto engine = test::gameEngine();
        auto r = test::runScenario(*engine, readFile(kScenarios / scenario), scenario);
        EXPECT_EQ(r.exitCode, 0) << r.output;
        return engine;
    }
};

TEST_F(Screenshot, TheOpenSignShowsWhereTheSignIs) {
    auto engine = played("door_sign_open.scn");
    Scene& scene = *engine->scene();
    GameObject* sign = scene.find("Cafe/DoorSign");
    ASSERT_NE(sign, nullptr);
    GameObject* opened = sign->findChild("Opened");
    GameObject* closed = sign->findChild("Closed");
    ASSERT_TRUE(opened && closed);
    auto* openFace = opened->getComponent<MeshRenderer>();
    const Color openColor = openFace->material.color;
    const Color closedColor = closed->getComponent<MeshRenderer>()->material.color;
    Camera* camera = Camera::current(scene);
    ASSERT_NE(camera, nullptr);
    camera->aspect = static_cast<float>(kWidth) / kHeight;
    const Vec3 centre = opened->transform().position() + opened->transform().rotation() * openFace->offset;
    const Vec3 at = camera->worldToScreenPoint(centre, kWidth, kHeight);
    ASSERT_GT(at.z, 0) << "the sign is in front of the camera";
    ASSERT_TRUE(at.x > 10 && at.x < kWidth - 10 && at.y > 10 && at.y < kHeight - 10) << at.x << "," << at.y;

    const PngFile::Picture p = shoot("door_sign_open.scn", "sign");
    ASSERT_FALSE(p.rgba.empty());
    // Not blank: the frame holds many colours.
    std::set<unsigned> colours;
    for (std::size_t i = 0; i < p.rgba.size(); i += 4 * 97)
        colours.insert(p.rgba[i] << 16 | p.rgba[i + 1] << 8 | p.rgba[i + 2]);
    EXPECT_GT(colours.size(), 20u) << "the picture is (nearly) one colour";
    // The face's corners on screen give the rectangle it covers; the screen point counts from the
    // bottom, the picture's rows from the top. A grid over the inner part of that rectangle must show
    // mostly the open colour (the crosshair, the hint and the sign's own label cover a little of it).
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    for (float sx : {-0.5f, 0.5f})
        for (float sy : {-0.5f, 0.5f}) {
            const Vec3 local = openFace->offset + Vec3{sx * openFace->size.x, sy * openFace->size.y, 0};
            const Vec3 corner = opened->transform().transformPoint(local);
            const Vec3 s = camera->worldToScreenPoint(corner, kWidth, kHeight);
            left = std::min(left, s.x), right = std::max(right, s.x);
            top = std::min(top, kHeight - 1 - s.y), bottom = std::max(bottom, kHeight - 1 - s.y);
        }
    ASSERT_GT(right - left, 40) << "the sign's face is big enough on screen to sample";
    int open = 0, samples = 0;
    for (int i = 1; i < 10; ++i)
        for (int j = 1; j < 10; ++j) {
            const int x = static_cast<int>(left + (right - left) * (0.1f + 0.8f * i / 10));
            const int y = static_cast<int>(top + (bottom - top) * (0.1f + 0.8f * j / 10));
            const Rgb c = pixel(p, x, y);
            ++samples;
            open += hueLikeness(c, openColor) > 0.97f && hueLikeness(c, openColor) > hueLikeness(c, closedColor);
        }
    EXPECT_GE(open * 2, samples) << open << " of " << samples << " pixels of the sign's face show its open colour";
}

TEST_F(Screenshot, TheDesktopShowsTheShopWindow) {
    auto engine = played("desktop_shop.scn");
    GameObject* shop = engine->scene()->find("Desktop/zamazorPanel");
    ASSERT_NE(shop, nullptr);
    auto* panel = shop->getComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    const Widget::Rect r = panel->rect(); // the desktop's reference is 1280x720, the picture's size
    ASSERT_GT(r.width, 100);
    ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= kWidth && r.y + r.height <= kHeight) << "the shop is on the desktop";

    const PngFile::Picture p = shoot("desktop_shop.scn", "shop");
    ASSERT_FALSE(p.rgba.empty());
    // Along the window's border, inside it, where no card or label sits, the window's own colour shows.
    const Color want = panel->color;
    int matching = 0, samples = 0;
    auto near = [&](Rgb c) {
        return std::fabs(c.r - want.r) < 0.06f && std::fabs(c.g - want.g) < 0.06f && std::fabs(c.b - want.b) < 0.06f;
    };
    // The top edge and both side edges; the bottom holds the shop's money line.
    for (int i = 1; i < 20; ++i) {
        ++samples;
        matching += near(pixel(p, static_cast<int>(r.x + r.width * i / 20), static_cast<int>(r.y + 4)));
        for (int x : {static_cast<int>(r.x + 4), static_cast<int>(r.x + r.width - 5)}) {
            ++samples;
            matching += near(pixel(p, x, static_cast<int>(r.y + r.height * i / 20 * 0.8f)));
        }
    }
    EXPECT_GE(matching * 4, samples * 3) << matching << " of " << samples << " border pixels show the shop window";
    // And right of the window the desktop's own colour shows, not the window's.
    EXPECT_FALSE(near(pixel(p, static_cast<int>(r.x + r.width) + 8, static_cast<int>(r.y + r.height / 2))));
}

// Three new mails: the mail icon's badge is a red dot with the count in white on it, and the icons
// without news show none.
TEST_F(Screenshot, TheMailBadgeIsARedDotWithItsCountInWhite) {
    auto engine = played("desktop_mail_badge.scn");
    GameObject* desktop = engine->scene()->find("Desktop");
    ASSERT_NE(desktop, nullptr);
    GameObject* badge = desktop->findChild("MailIcon/Badge");
    GameObject* none = desktop->findChild("BillIcon/Badge");
    ASSERT_TRUE(badge && none);
    ASSERT_TRUE(badge->activeInHierarchy());
    ASSERT_FALSE(none->activeInHierarchy());
    const Widget::Rect r = badge->getComponent<Image>()->rect(); // the desktop's reference is the picture's size
    const Widget::Rect quiet = none->getComponent<Image>()->rect();

    const PngFile::Picture p = shoot("desktop_mail_badge.scn", "badge");
    ASSERT_FALSE(p.rgba.empty());
    auto red = [](Rgb c) { return c.r > 0.7f && c.g < 0.3f && c.b < 0.3f; };
    auto white = [](Rgb c) { return c.r > 0.7f && c.g > 0.7f && c.b > 0.7f; }; // the digit's edges are blended
    auto count = [&](const Widget::Rect& box, auto pred) {
        int n = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y)
            for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.width); ++x) n += pred(pixel(p, x, y));
        return n;
    };
    const float area = r.width * r.height;
    EXPECT_GT(count(r, red), area * 0.35f) << "the dot is red";
    // The digit, white, in the dot's middle: at 15 px it covers a good few pixels.
    const Widget::Rect middle{r.x + r.width * 0.25f, r.y + r.height * 0.2f, r.width * 0.5f, r.height * 0.6f};
    EXPECT_GT(count(middle, white), 12) << "the count shows in white";
    // The corners of the dot's square are the desktop's, not red: a dot, not a square.
    EXPECT_FALSE(red(pixel(p, static_cast<int>(r.x + 1), static_cast<int>(r.y + 1))));
    EXPECT_LT(count(quiet, red), area * 0.1f) << "no badge on the bills icon (only its red picture's corner)";
}

// A cafe named in Chinese: the menu's sign writes the name in lit blocks, not the placeholder.
TEST_F(Screenshot, TheMenuSignWritesAChineseNameInBlocks) {
    auto engine = played("menu_chinese_sign.scn");
    Scene& scene = *engine->scene();
    GameObject* sign = scene.find("Sign");
    ASSERT_NE(sign, nullptr);
    Camera* camera = Camera::current(scene);
    ASSERT_NE(camera, nullptr);
    camera->aspect = static_cast<float>(kWidth) / kHeight;
    std::vector<Vec3> blocks;
    for (const Transform* t : sign->transform().children())
        if (t->gameObject().getComponent<MeshRenderer>()) blocks.push_back(camera->worldToScreenPoint(t->position(), kWidth, kHeight));
    ASSERT_GT(blocks.size(), 60u);

    const PngFile::Picture p = shoot("menu_chinese_sign.scn", "chinese_sign");
    ASSERT_FALSE(p.rgba.empty());
    // Each block's centre shows the letters' glowing yellow; most of them do (a block is a few pixels).
    int lit = 0;
    for (const Vec3& s : blocks) {
        ASSERT_GT(s.z, 0);
        const Rgb c = pixel(p, static_cast<int>(s.x), static_cast<int>(kHeight - 1 - s.y));
        lit += c.r > 0.75f && c.g > 0.6f && c.b < 0.6f;
    }
    EXPECT_GE(lit * 10, static_cast<int>(blocks.size()) * 8) << lit << " of " << blocks.size() << " blocks show lit";
}

TEST(WindowFrame, ChineseTextsHaveEveryGlyph) {
    ASSERT_TRUE(haveDisplay());
    auto engine = test::gameEngine();
    auto r = test::runScenario(*engine, readFile(kScenarios / "chinese_desktop.scn"), "chinese_desktop.scn");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string why;
    auto window = SdlWindow::open(WindowOptions::offscreen(kWidth, kHeight), &why);
    ASSERT_NE(window, nullptr) << why;
    WindowPlay play(*engine, *window, {});
    play.drawFrame();
    int chinese = 0;
    for (const auto& object : engine->scene()->objects()) {
        if (!object->activeInHierarchy()) continue;
        std::string text;
        if (auto* rl = object->getComponent<RichLabel>()) text = rl->plainText();
        else if (auto* l = object->getComponent<Label>()) text = l->text;
        if (text.empty()) continue;
        chinese += std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE4; });
        const std::u32string missing = play.canvas().missingGlyphs(text);
        EXPECT_TRUE(missing.empty()) << object->path() << ": '" << text << "' lacks " << missing.size() << " glyphs";
    }
    EXPECT_GT(chinese, 5) << "the scenario should show Chinese texts";
}

} // namespace
} // namespace bl
