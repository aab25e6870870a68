// The world drawn at a share of the window's resolution and scaled up, while the interface is drawn at
// the window's own size: a fixture scene through the window face, its pixels read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/WindowPlay.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Label.h"
#include "platform/ui/Screen.h"
#include "platform/window/ScaledTarget.h"
#include "platform/window/SdlWindow.h"

namespace bl {
namespace {

// Each fixture test sets a render scale, lets WindowPlay draw a whole frame and reads the window's
// pixels back. Sharpness is measured by counting 2 x 2 blocks that hold more than one colour: at
// half scale each world pixel fills such a block exactly, so the world's count must fall to zero
// while the label's stays high. The last test needs no window and checks only the arithmetic that
// gives the scaled size.
constexpr int kWidth = 320, kHeight = 240;
// The label sits in the top band; the world is judged below it.
constexpr int kLabelBottom = 60;

class RenderScale : public ::testing::Test {
protected:
    Engine engine{[] {
        EngineConfig c;
        c.assetDir = BL_TEST_DIR "/../assets";
        return c;
    }()};
    Scene& scene = engine.emptyScene();
    std::unique_ptr<SdlWindow> window;
    // Holds on to the engine and the window, so it is declared after both and destroyed before
    // them.
    std::unique_ptr<WindowPlay> play;
    std::vector<unsigned char> pixels;

    void SetUp() override {
        std::string why;
        window = SdlWindow::open(WindowOptions::offscreen(kWidth, kHeight), &why);
        ASSERT_TRUE(window) << "no OpenGL 3.3 window (" << why << "); run under a display, e.g. xvfb-run -a";
        play = std::make_unique<WindowPlay>(engine, *window, WindowPlay::Options{});

        GameObject& eye = scene.createObject("Eye");
        eye.addComponent<Camera>();
        scene.activate(eye);
        GameObject& sun = scene.createObject("Sun");
        sun.addComponent<Light>().kind = Light::Kind::Directional;
        sun.transform().setEulerAngles({40, -30, 0});
        scene.activate(sun);
        // Round, lit shapes: their edges and shading cross many pixel blocks.
        for (float x : {-1.2f, 1.2f}) {
            GameObject& ball = scene.createObject("Ball");
            ball.transform().setPosition({x, -0.4f, 4});
            auto& r = ball.addComponent<MeshRenderer>();
            r.mesh = "sphere";
            r.material.color = {0.9f, 0.3f, 0.2f, 1};
            scene.activate(ball);
        }

        GameObject& ui = scene.createObject("Canvas");
        auto& canvas = ui.addComponent<Canvas>();
        // With the reference equal to the window's size, the label's measures below are window
        // pixels.
        canvas.referenceWidth = kWidth;
        canvas.referenceHeight = kHeight;
        GameObject& text = scene.createObject("Text", &ui);
        auto& label = text.addComponent<Label>();
        label.text = "Byte Lounge 42";
        label.fontSize = 22;
        label.anchorMin = label.anchorMax = {0, 0, 0};
        label.size = {300, 50, 0};
        label.offsetPosition = {160, 28, 0};
        label.color = {1, 1, 1, 1};
        scene.activate(ui);
    }

    // The scale is set before the frame is drawn and stays on the engine's screen until the next
    // call.
    void draw(float scale) {
        engine.screen().setRenderScale(scale);
        play->drawFrame();
        pixels = window->readPixels();
    }
    // Packs red, green and blue into one number so that colours compare with a single test. Red
    // 255, green 0 and blue 128 give 255 + 128 * 65536 = 8388863. Alpha is dropped.
    unsigned pixel(int x, int y) const {
        const auto i = (static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x)) * 4;
        return pixels[i] | pixels[i + 1] << 8 | pixels[i + 2] << 16;
    }
    // The 2 x 2 blocks (on even coordinates) between rows y0 and y1 whose four pixels are not all one colour.
    int mixedBlocks(int y0, int y1) const {
        // `y0` must be even, as 0 and 60 are: from an odd row every block would straddle two
        // doubled pixels and count as mixed wherever they differ.
        int mixed = 0;
        for (int y = y0; y + 1 < y1; y += 2)
            for (int x = 0; x + 1 < kWidth; x += 2) {
                const unsigned a = pixel(x, y);
                if (pixel(x + 1, y) != a || pixel(x, y + 1) != a || pixel(x + 1, y + 1) != a) ++mixed;
            }
        return mixed;
    }
    int distinctColours(int y0, int y1) const {
        // A plain search through the colours found so far, which is enough for a picture this
        // small.
        std::vector<unsigned> seen;
        for (int y = y0; y < y1; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (std::find(seen.begin(), seen.end(), pixel(x, y)) == seen.end()) seen.push_back(pixel(x, y));
        return static_cast<int>(seen.size());
    }
};

TEST_F(RenderScale, AtHalfScaleTheWorldIsDrawnInDoubledPixelsWhileTheLabelStaysSharp) {
    draw(1);
    // The full-size counts are the yardstick. Were they near zero, a zero at half scale would say
    // nothing.
    const int fullWorld = mixedBlocks(kLabelBottom, kHeight);
    const int fullLabel = mixedBlocks(0, kLabelBottom);
    ASSERT_GT(fullWorld, 40) << "at full size the balls' edges cross pixel blocks";
    ASSERT_GT(fullLabel, 40) << "the label's strokes cross pixel blocks";

    draw(0.5f);
    // A blank world would have no mixed blocks either, so this check gives the next one its
    // meaning.
    EXPECT_GT(distinctColours(kLabelBottom, kHeight), 20) << "the world is still drawn, shaded";
    // Holds only if scaling up repeats pixels. Smoothing would blend neighbours and leave mixed
    // blocks along every edge.
    EXPECT_EQ(mixedBlocks(kLabelBottom, kHeight), 0) << "every world pixel is one of a doubled block";
    // A label drawn along with the world would be doubled too, and its count would drop to zero.
    EXPECT_GT(mixedBlocks(0, kLabelBottom), fullLabel / 2) << "the label is drawn at the window's own size";
}

TEST_F(RenderScale, BackAtFullScaleTheWorldIsFineAgain) {
    // Drawing small first shows that the smaller target is not kept once the scale returns to 1.
    draw(0.5f);
    draw(1);
    EXPECT_GT(mixedBlocks(kLabelBottom, kHeight), 40);
}

TEST(ScaledTargetSize, IsTheWindowTimesTheScaleRoundedAndNeverEmpty) {
    struct Case {
        int w, h;
        float scale;
        ScaledTarget::Size want;
    };
    // 1080 * 0.4564355 is 492.95 and gives 493, so sizes round to nearest rather than down. A
    // scale of 2 is held to the window's size, and 3 * 0.1 = 0.3, which rounds to 0, is raised to
    // 1.
    for (const Case& c : std::vector<Case>{{1280, 720, 0.5f, {640, 360}},
                                           {1920, 1080, 0.4564355f, {876, 493}},
                                           {801, 501, 1, {801, 501}},
                                           {1280, 720, 2, {1280, 720}},
                                           {1280, 720, 0, {1, 1}},
                                           {3, 3, 0.1f, {1, 1}}})
        EXPECT_EQ(ScaledTarget::scaledSize(c.w, c.h, c.scale), c.want) << c.w << "x" << c.h << " at " << c.scale;
}

} // namespace
} // namespace bl
