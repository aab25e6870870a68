// Frames of the game drawn in a hidden window in this process. They need a display; scripts/test runs
// the suite under Xvfb.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <set>
#include <sstream>

#include "../app/ScenarioFixture.h"
#include "app/WindowPlay.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Label.h"
#include "platform/MeshRenderer.h"
#include "platform/Panel.h"
#include "platform/RichLabel.h"
#include "platform/Scene.h"
#include "platform/Transform.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/PngFile.h"
#include "platform/window/SdlWindow.h"

namespace bl {
namespace {

const std::filesystem::path kScenarios = std::filesystem::path(BL_TEST_DIR) / "window" / "scenarios";
constexpr int kWidth = 1280, kHeight = 720;

// A file that can't be opened gives an empty string, not an error, so a missing scenario shows up
// only in what the caller does with the empty script. Binary mode keeps the UTF-8 bytes as they
// are.
std::string readFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// A display is part of what these tests need, like a file they read: without one they fail.
::testing::AssertionResult haveDisplay() {
    const char* d = std::getenv("DISPLAY");
    // A DISPLAY that is set but empty counts as no display.
    if (d && *d) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "no DISPLAY: the window tests draw real frames; run them through scripts/test (which starts Xvfb) or "
              "under xvfb-run -a -s \"-screen 0 1920x1080x24\"";
}

TEST(WindowFrame, ChineseTextsHaveEveryGlyph) {
    ASSERT_TRUE(haveDisplay());
    auto engine = test::gameEngine();
    // The scenario runs before the window exists and leaves its scene in the engine; the frame and
    // the checks below both work on that scene.
    auto r = test::runScenario(*engine, readFile(kScenarios / "chinese_desktop.scn"), "chinese_desktop.scn");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    WindowOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.hidden = true;
    std::string why;
    auto window = SdlWindow::open(o, &why);
    ASSERT_NE(window, nullptr) << why;
    WindowPlay play(*engine, *window, {});
    play.drawFrame();
    int chinese = 0;
    for (const auto& object : engine->scene()->objects()) {
        if (!object->activeInHierarchy()) continue;
        std::string text;
        // The rich label is asked first, so on an object carrying both kinds the plain label's
        // text goes unchecked.
        if (auto* rl = object->getComponent<RichLabel>()) text = rl->plainText();
        else if (auto* l = object->getComponent<Label>()) text = l->text;
        if (text.empty()) continue;
        // Adds one per text, not per character. Common Chinese characters start at U+4E00, whose
        // UTF-8 form begins with 0xE4, and continuation bytes stay below 0xC0, so accented Latin
        // letters don't count. The cast matters where char is signed: there 0xE4 would compare as
        // -28.
        chinese += std::any_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xE4; });
        const std::u32string missing = play.canvas().missingGlyphs(text);
        // A failed expectation doesn't end the loop, so one run names every object with missing
        // glyphs.
        EXPECT_TRUE(missing.empty()) << object->path() << ": '" << text << "' lacks " << missing.size() << " glyphs";
    }
    // Keeps the test from passing on a scene with no Chinese in it, where the loop would find
    // nothing missing.
    EXPECT_GT(chinese, 5) << "the scenario should show Chinese texts";
}

} // namespace
} // namespace bl
