// The game's own screens in Chinese with a cafe name typed in Chinese (characters no text of the game
// uses), drawn once in a hidden window: every text shown, the typed name included, has its glyphs
// in the very first frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "../app/ScenarioFixture.h"
#include "PictureSamples.h"
#include "app/WindowPlay.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichLabel.h"
#include "platform/ui/TextInput.h"
#include "platform/ui/Widget.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/SdlWindow.h"

namespace bl {
namespace {

using test::readFile;

const std::filesystem::path kScenarios = std::filesystem::path(BL_TEST_DIR) / "window" / "scenarios";
const std::string kName = "\xE9\x91\xAB\xE7\x8C\xAB\xE7\xBD\x91\xE5\x90\xA7"; // 鑫猫网吧

struct Screen {
    const char* name;
    const char* scenario;
    bool nameShown; // the typed name is on screen (the name input, or the HUD)
};

void PrintTo(const Screen& s, std::ostream* os) { *os << s.scenario; }

class FontScenario : public ::testing::TestWithParam<Screen> {};

TEST_P(FontScenario, EveryTextShownHasItsGlyphsInTheFirstFrame) {
    const char* display = std::getenv("DISPLAY");
    ASSERT_TRUE(display && *display) << "run under a display, e.g. xvfb-run -a";
    auto engine = test::gameEngine();
    const auto r = test::runScenario(*engine, readFile(kScenarios / GetParam().scenario), GetParam().scenario);
    ASSERT_EQ(r.exitCode, 0) << r.output;
    std::string why;
    auto window = SdlWindow::open(WindowOptions::offscreen(1280, 720), &why);
    ASSERT_NE(window, nullptr) << why;
    WindowPlay play(*engine, *window, {});
    play.drawFrame();

    // What the frame drew, as the interface draws it.
    int texts = 0;
    bool nameSeen = false;
    for (Widget* w : Widget::drawOrder(*engine->scene())) {
        std::string text;
        if (auto* rl = dynamic_cast<RichLabel*>(w)) text = rl->plainText();
        else if (auto* l = dynamic_cast<Label*>(w)) text = l->text;
        else if (auto* in = dynamic_cast<TextInput*>(w)) text = in->text();
        if (text.empty()) continue;
        ++texts;
        nameSeen = nameSeen || text == kName;
        const std::u32string missing = play.canvas().missingGlyphs(text);
        EXPECT_TRUE(missing.empty()) << w->gameObject().path() << ": '" << text << "' lacks " << missing.size() << " glyphs";
    }
    EXPECT_GT(texts, 5);
    EXPECT_EQ(nameSeen, GetParam().nameShown);
}

INSTANTIATE_TEST_SUITE_P(Chinese, FontScenario,
                         ::testing::Values(Screen{"NameInput", "chinese_cafe_name.scn", true},
                                           Screen{"Shop", "chinese_shop_named_cafe.scn", false}),
                         [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

} // namespace
} // namespace bl
