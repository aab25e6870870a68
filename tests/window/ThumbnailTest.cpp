// Pictures of templates drawn offscreen and cached: a first use draws the picture and writes it under
// a key of the template's text, a later use reads it back, a changed template is drawn again, and a
// cache that cannot be written keeps the picture in memory; in the game, the shop's cards show their
// items' pictures.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <set>
#include <sstream>
#include <string>

#include "../app/ScenarioFixture.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Log.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Image.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/PngFile.h"
#include "platform/window/SdlWindow.h"
#include "platform/window/ThumbnailCache.h"

namespace bl {
namespace {

namespace fs = std::filesystem;

// A red box on a dark grey foot, in a folder of its own.
std::string tinyTemplate(const char* top) {
    // The argument is pasted in as JSON, so it must be a whole colour array such as [0.9, 0.1,
    // 0.1, 1]. The foot's grey is fixed, so only the box changes between templates.
    return std::string(R"({"name": "tiny", "components": [{"type": "MeshRenderer", "mesh": "box", "size": [0.4, 0.4, 0.4], "color": )") +
           top + R"(}], "children": [{"name": "Foot", "position": [0, -0.3, 0], "components": [
             {"type": "MeshRenderer", "mesh": "cylinder", "size": [0.3, 0.2, 0.3], "color": [0.2, 0.2, 0.2, 1]}]}]})";
}

class ThumbnailFixture : public ::testing::Test {
protected:
    test::TempDir dir;
    std::unique_ptr<SdlWindow> window;

    void SetUp() override {
        std::string why;
        // Drawing needs a current OpenGL context, and this window supplies it. The fixture holds
        // the window so that it outlasts the caches and renderers made inside a test.
        window = SdlWindow::open(WindowOptions::offscreen(64, 64), &why);
        // A fatal failure in SetUp keeps the test body from running, so no test draws without a
        // context.
        ASSERT_TRUE(window) << "no OpenGL 3.3 window (" << why << "); run under a display, e.g. xvfb-run -a";
        fs::create_directories(dir.path() / "assets" / "templates");
        writeTemplate("[0.9, 0.1, 0.1, 1]");
    }
    // The stream is a temporary and closes at the end of the statement, so the whole text is on
    // disk before anything reads it. Writing again replaces the old text.
    void writeTemplate(const char* colour) { std::ofstream(dir.path() / "assets" / "templates" / "tiny.json") << tinyTemplate(colour); }
    // The cache's key comes from the template's text, so the tests take it from the file as it
    // stands and not from the string they wrote.
    std::string templateText() {
        std::ifstream in(dir.path() / "assets" / "templates" / "tiny.json");
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // A fresh engine each time: an engine reads a template once and keeps it.
    std::unique_ptr<Engine> engine() {
        EngineConfig c;
        c.assetDir = dir.path() / "assets";
        return std::make_unique<Engine>(std::move(c));
    }
    // Nothing in the fixture creates this folder; the cache has to make it when it first writes.
    fs::path cache() const { return dir.path() / "cache"; }
};

// Counts of pixels by kind. Each whole pixel lands in exactly one of them, so the four add up to
// the picture's size.
struct Look {
    int red = 0, dark = 0, clear = 0, other = 0;
};
Look lookOf(const std::vector<unsigned char>& rgba) {
    Look l;
    for (std::size_t i = 0; i + 3 < rgba.size(); i += 4) {
        // Alpha is tested first, so the colour of a clear pixel doesn't matter. (200, 40, 40) is
        // red because 200 exceeds 2 * 40 + 20; (50, 50, 50) fails that test and is dark; a light
        // (242, 240, 232) is neither and counts as other.
        const int r = rgba[i], g = rgba[i + 1], b = rgba[i + 2], a = rgba[i + 3];
        if (a == 0) ++l.clear;
        else if (r > 2 * g + 20 && r > 2 * b + 20) ++l.red;
        else if (r < 90 && g < 90 && b < 90) ++l.dark;
        else ++l.other;
    }
    return l;
}

TEST_F(ThumbnailFixture, AFirstUseDrawsAndWritesALaterUseReadsTheFile) {
    std::vector<unsigned char> drawn;
    {
        // The first engine and cache end with this block, so whatever the second pair finds can
        // have come only from the file.
        auto e = engine();
        ThumbnailCache thumbs(*e, cache(), 64);
        ASSERT_NE(thumbs.texture("tiny"), nullptr);
        EXPECT_EQ(thumbs.counts().drawn, 1);
        EXPECT_EQ(thumbs.counts().read, 0);
        EXPECT_NE(thumbs.texture("tiny"), nullptr);
        EXPECT_EQ(thumbs.counts().drawn, 1) << "kept in memory after the first use";
        // The pixels are copied out of the block to be compared with what is read back later.
        drawn = thumbs.pixels("tiny");
        EXPECT_TRUE(fs::exists(thumbs.fileOf("tiny", ThumbnailCache::keyOf(templateText()))));
    }
    // The picture: the box and its foot in the middle, nothing around them.
    ASSERT_EQ(drawn.size(), 64u * 64u * 4u);
    const Look look = lookOf(drawn);
    // The counts are rough on purpose: of 4096 pixels more than 409 must be red and more than 1024
    // clear, which leaves room for small differences in how a driver draws edges.
    EXPECT_GT(look.red, 64 * 64 / 10) << "the red box shows";
    EXPECT_GT(look.dark, 20) << "its foot shows";
    EXPECT_GT(look.clear, 64 * 64 / 4) << "the ground is clear";
    EXPECT_EQ(drawn[3], 0) << "a corner is clear";
    // The middle pixel (32, 32) starts at byte (32 * 64 + 32) * 4 = 8320, and its alpha is the
    // fourth byte from there.
    const std::size_t centre = (32u * 64u + 32u) * 4u;
    EXPECT_EQ(drawn[centre + 3], 255) << "the middle is drawn";

    auto e = engine();
    ThumbnailCache again(*e, cache(), 64);
    ASSERT_NE(again.texture("tiny"), nullptr);
    EXPECT_EQ(again.counts().read, 1);
    EXPECT_EQ(again.counts().drawn, 0) << "a cached picture is not drawn again";
    // Every byte has to match, alpha included, so the file must keep the picture without loss.
    EXPECT_EQ(again.pixels("tiny"), drawn);
}

TEST_F(ThumbnailFixture, AChangedTemplateIsDrawnAgainUnderANewKey) {
    const std::string before = ThumbnailCache::keyOf(templateText());
    {
        // This first picture leaves a file under the old key. Without it the second cache would
        // have to draw in any case, and the test would say nothing about keys.
        auto e = engine();
        ThumbnailCache thumbs(*e, cache(), 64);
        ASSERT_NE(thumbs.texture("tiny"), nullptr);
    }
    writeTemplate("[0.1, 0.2, 0.9, 1]"); // the box turns blue
    const std::string after = ThumbnailCache::keyOf(templateText());
    EXPECT_NE(before, after);
    auto e = engine();
    ThumbnailCache thumbs(*e, cache(), 64);
    ASSERT_NE(thumbs.texture("tiny"), nullptr);
    EXPECT_EQ(thumbs.counts().drawn, 1);
    // The old picture is still in the folder, as nothing here removes it, yet it must not be taken
    // for the changed template.
    EXPECT_EQ(thumbs.counts().read, 0);
    EXPECT_TRUE(fs::exists(thumbs.fileOf("tiny", after)));
    EXPECT_EQ(lookOf(thumbs.pixels("tiny")).red, 0) << "the new picture shows the blue box";
}

TEST_F(ThumbnailFixture, ACacheThatCannotBeWrittenKeepsThePicturesAndSaysSoOnce) {
    // No folder can be made beneath a regular file, whatever rights the user has, so this fails
    // for root too, where a read-only folder might not.
    std::ofstream(dir.path() / "blocked") << "a file where the cache folder would be";
    // A second template makes two writes fail, which separates one message in all from one message
    // per picture.
    std::ofstream(dir.path() / "assets" / "templates" / "other.json") << tinyTemplate("[0.8, 0.1, 0.1, 1]");
    auto e = engine();
    ThumbnailCache thumbs(*e, dir.path() / "blocked" / "thumbnails", 64);
    EXPECT_NE(thumbs.texture("tiny"), nullptr);
    EXPECT_NE(thumbs.texture("other"), nullptr);
    EXPECT_EQ(thumbs.counts().unwritten, 2);
    int said = 0;
    for (const auto& line : e->log().lines()) said += line.text.find("thumbnails: kept in memory only") != std::string::npos;
    EXPECT_EQ(said, 1);
    // The picture that could not be written is still whole in memory.
    EXPECT_GT(lookOf(thumbs.pixels("other")).red, 64 * 64 / 10);
}

TEST_F(ThumbnailFixture, NoTemplateOrABrokenOneGivesNoPicture) {
    // This is valid JSON with an unknown component type, so it fails while the template is built,
    // whereas "absent" fails for want of a file.
    std::ofstream(dir.path() / "assets" / "templates" / "broken.json") << R"({"name": "broken", "components": [{"type": "Nothing"}]})";
    auto e = engine();
    ThumbnailCache thumbs(*e, cache(), 64);
    EXPECT_EQ(thumbs.texture("absent"), nullptr);
    EXPECT_EQ(thumbs.texture("broken"), nullptr);
    EXPECT_TRUE(e->log().contains("broken.json")) << "the broken template is named in the log";
    // A failed attempt doesn't count as a drawing.
    EXPECT_EQ(thumbs.counts().drawn, 0);
}

TEST_F(ThumbnailFixture, AHeldPictureDressesAWorldMaterialOnALightGround) {
    auto e = engine();
    ThumbnailCache thumbs(*e, cache(), 64);
    // This call hands out only what is already held. A template must go through prepare() first,
    // outside the drawing of a frame, or the caller gets an empty picture.
    EXPECT_TRUE(thumbs.heldOnGround("tiny").empty()) << "nothing is drawn for the world mid-frame";
    thumbs.prepare({"tiny"});
    const auto label = thumbs.heldOnGround("tiny");
    ASSERT_EQ(label.size(), 64u * 64u * 4u);
    EXPECT_EQ((std::vector<unsigned char>(label.begin(), label.begin() + 4)), (std::vector<unsigned char>{242, 240, 232, 255}))
        << "the clear corner turns to paper";

    // A face-on unlit panel whose texture names the template.
    Scene& scene = e->emptyScene();
    GameObject& eye = scene.createObject("Eye");
    eye.addComponent<Camera>();
    // The eye stands 2 units back along z while the panel keeps its default place, so a panel 3
    // units wide and high takes up enough of the view for the counts at the end.
    eye.transform().setPosition({0, 0, -2});
    scene.activate(eye);
    GameObject& panel = scene.createObject("Panel");
    auto& r = panel.addComponent<MeshRenderer>();
    r.mesh = "box";
    r.size = {3, 3, 0.01f};
    r.material.texture = "template:tiny";
    // The scene has no light. Unlit, the panel shows the picture's own colours, which the limits
    // in lookOf() depend on.
    r.material.shader = "Unlit/Texture";
    scene.activate(panel);
    GlRenderer renderer;
    // The renderer asks for the picture by its full texture name, and templateOf() turns
    // "template:tiny" into the "tiny" that the cache knows. The callback refers to the cache
    // directly, so the cache must outlive the renderer; it does, being declared before it.
    renderer.setPictureSource([&](std::string_view name, int& w, int& h) {
        auto out = thumbs.heldOnGround(ThumbnailCache::templateOf(name));
        // Pictures are square, so one size serves as both width and height.
        w = h = thumbs.size();
        return out;
    });
    const Look look = lookOf(renderer.renderOffscreen(scene, 64, 64));
    EXPECT_GT(look.red, 64 * 64 / 20) << "the picture's red box shows on the panel";
    EXPECT_GT(look.other, 64 * 64 / 4) << "and the paper around it";
}

// The game's shop, opened at its chairs: each card's picture rect shows a drawn chair, not a blank.
class ShopCardShot : public ::testing::Test {};

TEST_F(ShopCardShot, TheCardsShowTheirItemsPictures) {
    test::TempDir dir;
    // The variable is set before the program starts so that the child process inherits it. Its
    // cache then begins empty and stays within the test's own folder, away from the user's.
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", (dir.path() / "cache").c_str(), 1), 0);
    const fs::path scenario = fs::path(BL_TEST_DIR) / "window" / "scenarios" / "desktop_shop_chairs.scn";
    const fs::path shot = dir.path() / "shop.png";
    // The size asked for here must stay equal to the row length of 1280 used to find pixels
    // further down.
    const auto r = test::runBinary("--screenshot " + shot.string() + " --scenario " + scenario.string() +
                                   " --size 1280x720 --prefs " + (dir.path() / "p.db").string());
    ASSERT_EQ(r.exitCode, 0) << r.output;
    PngFile::Picture p;
    ASSERT_EQ(PngFile::read(shot, p), "");

    // Where the cards' pictures are, from the same scenario played here.
    auto engine = test::gameEngine();
    std::ifstream in(scenario);
    std::stringstream text;
    text << in.rdbuf();
    // The screenshot holds pixels but not where the widgets are, so the same scenario runs in this
    // process to give their rects. They are used as screenshot coordinates without scaling, so
    // both runs must lay the screen out at the same size.
    ASSERT_EQ(test::runScenario(*engine, text.str(), "desktop_shop_chairs.scn").exitCode, 0);
    int checked = 0;
    for (const char* card : {"chair1", "chair4", "chair8"}) {
        SCOPED_TRACE(card);
        GameObject* o = engine->scene()->find(std::string("Desktop/zamazorPanel/Pages/chairPanel/") + card + "/Picture");
        ASSERT_NE(o, nullptr);
        auto* image = o->getComponent<Image>();
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->sprite, std::string("template:") + card);
        const Widget::Rect rect = image->rect();
        std::set<int> colours;
        int notCard = 0, all = 0;
        // The loops stay about a pixel inside the rect, so blended edges and neighbouring widgets
        // don't count.
        for (int y = static_cast<int>(rect.y) + 1; y < static_cast<int>(rect.y + rect.height) - 1; ++y)
            for (int x = static_cast<int>(rect.x) + 1; x < static_cast<int>(rect.x + rect.width) - 1; ++x) {
                const unsigned char* q = p.rgba.data() + (static_cast<std::size_t>(y) * 1280 + x) * 4;
                // Each channel is cut to 8 steps and the three are packed into one number: (242,
                // 240, 232) gives 7, 7, 7 and so 511. Nearly equal shades fall together, so four
                // different numbers mean a real picture.
                colours.insert((q[0] / 32) * 64 + (q[1] / 32) * 8 + q[2] / 32);
                // A pixel counts as card only when all three channels are at least 200; one darker
                // channel is enough to make it part of the item.
                notCard += q[0] < 200 || q[1] < 200 || q[2] < 200;
                ++all;
            }
        EXPECT_GE(colours.size(), 4u) << "a picture of several shades, not a flat square";
        // Multiplying by 10 keeps this in whole numbers: the item must cover more than a tenth of
        // the rect and, by the next check, less than nine tenths.
        EXPECT_GT(notCard * 10, all) << "the item covers part of the rect";
        EXPECT_LT(notCard * 10, all * 9) << "around the item the card shows";
        ++checked;
    }
    EXPECT_EQ(checked, 3);
    std::error_code ec;
    // With the error code given, a folder that can't be examined makes this check fail and doesn't
    // throw, so the variable is still unset afterwards.
    EXPECT_TRUE(fs::exists(dir.path() / "cache" / "bytelounge" / "thumbnails", ec)) << "the pictures went to the cache";
    ::unsetenv("XDG_CACHE_HOME");
}

} // namespace
} // namespace bl
