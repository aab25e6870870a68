// The renderer on a real OpenGL context (a hidden window; under Xvfb in CI): what a fixture scene
// looks like at a few pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Scene.h"
#include "platform/window/DrawList.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/PngFile.h"
#include "platform/window/SdlWindow.h"

namespace bl {
namespace {

// Channels run from 0 to 255 but are held as int, so tests can subtract them and add margins
// without wrapping. Alpha is left out.
struct Rgb {
    int r, g, b;
};

// Members are destroyed in reverse order of declaration, so the renderer goes before the window
// whose OpenGL context it draws with. The engine likewise has to stand before the scene reference
// taken from it.
class RendererFixture : public ::testing::Test {
protected:
    static constexpr int width = 320, height = 240;
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    Camera* camera = nullptr;
    GameObject* sun = nullptr;
    // The last frame read back, four bytes per pixel. It is empty until draw() runs, and pixel()
    // does not check for that.
    std::vector<unsigned char> pixels;

    // The camera keeps its initial pose, and the tests place what it should see at positive z. A
    // failed assertion here makes the test framework skip the test body.
    void SetUp() override {
        std::string why;
        window = SdlWindow::open(WindowOptions::offscreen(width, height), &why);
        ASSERT_TRUE(window) << "no OpenGL 3.3 window (" << why << "); run under a display, e.g. xvfb-run -a";
        renderer = std::make_unique<GlRenderer>();

        GameObject& eye = scene.createObject("Eye");
        camera = &eye.addComponent<Camera>();
        scene.activate(eye);
        sun = &scene.createObject("Sun");
        auto& light = sun->addComponent<Light>();
        light.kind = Light::Kind::Directional;
        scene.activate(*sun);
    }

    // The renderer is returned so that a test can change size, shader or outline after activation;
    // the next draw() picks the change up. The scene's object keeps ownership.
    MeshRenderer& box(Vec3 at, Color color) {
        GameObject& o = scene.createObject("Box");
        o.transform().setPosition(at);
        auto& r = o.addComponent<MeshRenderer>();
        r.material.color = color;
        scene.activate(o);
        return r;
    }

    // Each call replaces the stored frame, so a test comparing two frames must copy what it needs
    // from the first.
    void draw() {
        renderer->render(scene, window->width(), window->height());
        pixels = window->readPixels();
    }
    // x from the left, y from the top.
    Rgb pixel(int x, int y) const {
        // Rows follow one another from the top: in a 320-pixel-wide window, (160, 120) starts at
        // byte (120 * 320 + 160) * 4 = 154240. Coordinates must lie inside the window.
        const auto i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(window->width()) + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    Rgb centre() const { return pixel(window->width() / 2, window->height() / 2); }
};

TEST_F(RendererFixture, ARedBoxAheadFillsTheCentreAndTheCornerIsTheClearColour) {
    box({0, 0, 3}, {1, 0, 0, 1});
    draw();
    ASSERT_EQ(pixels.size(), static_cast<std::size_t>(window->width() * window->height() * 4));
    const Rgb c = centre();
    EXPECT_GT(c.r, 120);
    EXPECT_LT(c.g, 30);
    EXPECT_LT(c.b, 30);
    const Rgb corner = pixel(0, 0);
    // The clear colour is given in 0 to 1, so it is scaled to bytes; the tolerance absorbs
    // rounding.
    EXPECT_NEAR(corner.r, GlRenderer::clearColor[0] * 255, 1.5);
    EXPECT_NEAR(corner.g, GlRenderer::clearColor[1] * 255, 1.5);
    EXPECT_NEAR(corner.b, GlRenderer::clearColor[2] * 255, 1.5);
}

TEST_F(RendererFixture, TheFaceTowardsTheSunIsLitAndTheSunTurnedAwayLeavesItDim) {
    box({0, 0, 3}, {1, 1, 1, 1});
    sun->transform().setEulerAngles({0, 0, 0}); // shining along +z, onto the face the camera sees
    draw();
    const int lit = centre().r;
    // Half a turn about y makes the sun shine along -z, onto the far side, leaving the near face
    // with ambient light alone.
    sun->transform().setEulerAngles({0, 180, 0});
    draw();
    const int dim = centre().r;
    EXPECT_GT(lit, dim + 100) << "the near face is drawn with its own normal, facing the camera";
    EXPECT_GT(dim, 40) << "ambient light still shows it";
}

TEST_F(RendererFixture, ATintIsBlendedOverWhatIsBehindItAndHidesNothingInFront) {
    box({0, 0, 5}, {1, 0, 0, 1}).size = {3, 3, 0.1f};
    MeshRenderer& tint = box({0, 0, 3}, {0, 0, 1, 0.5f});
    tint.material.shader = DrawList::transparentShader;
    tint.size = {0.5f, 0.5f, 0.1f};
    draw();
    const Rgb mixed = centre();
    EXPECT_GT(mixed.r, 40);
    EXPECT_GT(mixed.b, 40) << "red behind and blue in front, both show";
    // With about 4.5 m in view at the tint's depth, its 0.25 m half width covers some 18 pixels,
    // while the farther red box reaches about 63. An offset of 50 therefore lands on red alone.
    const Rgb outside = pixel(width / 2 + 50, height / 2);
    EXPECT_LT(outside.b, 30) << "only red beside the tint";

    // A tint behind a solid box does not show through it.
    tint.transform().setPosition({0, 0, 6});
    draw();
    EXPECT_LT(centre().b, 30);
}

TEST_F(RendererFixture, AnOutlinedBoxHasAHighlightRightAroundItsEdge) {
    MeshRenderer& target = box({0, 0, 3}, {0.2f, 0.2f, 0.2f, 1});
    target.size = {1, 1, 1};
    // Screen x of the box's right edge, from the camera's own maths.
    draw();
    // The near face lies at 3 - 0.5 = 2.5 and looks larger than the far one, so its right edge
    // forms the silhouette.
    const Vec3 edge = camera->worldToScreenPoint({0.5f, 0, 2.5f}, width, height);
    const int x = static_cast<int>(std::lround(edge.x)) + 1;
    EXPECT_NEAR(pixel(x, height / 2).b, GlRenderer::clearColor[2] * 255, 1.5) << "just beside the box is sky";
    target.outline = true;
    draw();
    const Rgb after = pixel(x, height / 2);
    EXPECT_NEAR(after.r, GlRenderer::outlineColor[0] * 255, 1.5);
    EXPECT_NEAR(after.g, GlRenderer::outlineColor[1] * 255, 1.5);
    EXPECT_NEAR(after.b, GlRenderer::outlineColor[2] * 255, 1.5);
    EXPECT_LT(centre().r, 100) << "the box itself keeps its colour";
    const Rgb far = pixel(x + 20, height / 2);
    EXPECT_NEAR(far.r, GlRenderer::clearColor[0] * 255, 1.5) << "and thin";
}

TEST_F(RendererFixture, AVideoSurfaceShowsAMovingPicture) {
    MeshRenderer& screen = box({0, 0, 2}, {0.2f, 0.5f, 0.9f, 1});
    screen.size = {2, 1.2f, 0.05f};
    screen.material.shader = DrawList::videoShader;
    draw();
    const auto first = pixels;
    // Thirty steps of 1/60 s advance engine time by half a second without waiting.
    for (int i = 0; i < 30; ++i) engine.step(1.0 / 60);
    draw();
    long changed = 0;
    for (std::size_t i = 0; i < pixels.size(); i += 4) changed += pixels[i] != first[i] || pixels[i + 2] != first[i + 2];
    // The threshold is a twentieth of the picture: 3840 of 76800 pixels.
    EXPECT_GT(changed, static_cast<long>(pixels.size() / 4 / 20)) << "half a second later the picture has moved";
}

// A wall 6 m wide, 3 m ahead and wider than the view, showing a picture whose left half is red and right half blue.
class TexturedWall : public RendererFixture {
protected:
    // The process id keeps test processes running at the same time out of each other's folder.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bl_tiling_" + std::to_string(::getpid()));
    MeshRenderer* wall = nullptr;

    void SetUp() override {
        RendererFixture::SetUp();
        std::filesystem::create_directories(dir);
        std::vector<unsigned char> rgba;
        // All rows are alike, so vertical placement of the texture cannot affect the colours along
        // the centre row.
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                rgba.insert(rgba.end(), {static_cast<unsigned char>(x < 8 ? 230 : 20), 20,
                                         static_cast<unsigned char>(x < 8 ? 20 : 230), 255});
        ASSERT_EQ(PngFile::write(dir / "halves.png", 16, 16, rgba), "");
        renderer->setTextureDirectory(dir.string());
        wall = &box({0, 0, 3}, {1, 1, 1, 1});
        wall->size = {6, 3, 0.1f};
        wall->material.texture = "halves";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // How often the centre row turns from red to blue or back, drawn at the given tiling.
    int turnsAt(float tiling) {
        wall->material.tiling = tiling;
        draw();
        int turns = 0, strong = 0;
        // Starting from the first pixel's own colour keeps the left border from counting as a
        // turn.
        bool wasRed = pixel(0, height / 2).r > pixel(0, height / 2).b;
        for (int x = 0; x < width; ++x) {
            const Rgb p = pixel(x, height / 2);
            const bool red = p.r > p.b;
            // Counting clearly red or blue pixels guards against a grey or untextured row, which
            // could also show few turns.
            strong += std::abs(p.r - p.b) > 60 && p.g < 60;
            turns += red != wasRed;
            wasRed = red;
        }
        EXPECT_GT(strong, width / 2) << "the row shows the picture's own colours at tiling " << tiling;
        return turns;
    }
};

TEST_F(TexturedWall, UntiledThePictureIsSpreadOnceOverTheFace) {
    EXPECT_LE(turnsAt(0), 1) << "one red half, one blue half";
}

TEST_F(TexturedWall, TiledThePictureRepeatsByTheMetreAndHalvingTheTilingDoublesTheRepeats) {
    const int metre = turnsAt(1);
    // Tiling is the length of one repeat in metres. At 1, about 4.5 repeats give some 9 turns; at
    // 0.5, about 18. The margins allow for repeats cut off at the sides.
    EXPECT_GE(metre, 7) << "two turns a metre over the four and a half metres of wall in view";
    EXPECT_NEAR(turnsAt(0.5f), 2 * metre, 2);
}

} // namespace
} // namespace bl
