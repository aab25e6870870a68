// The renderer's ways of saving work, on a real OpenGL context: merged items, culling, contact
// shadows, shared materials and the sky must each leave the picture as it should be.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MaterialLibrary.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/SharedMaterial.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/window/GlRenderer.h"
#include "platform/window/PngFile.h"
#include "platform/window/SdlWindow.h"

namespace bl {
namespace {

// Each test builds a small scene with the fixture's helpers, draws it into a 320 x 240 offscreen
// window and judges the pixels read back, often together with the renderer's counters for that
// frame. Where a feature must not alter the picture, the scene is drawn with it off, `pixels` is
// copied as the reference, and a second draw with it on is compared. The counters prove that the
// feature really ran, since an equal picture alone would also pass if it did nothing. `draw()` has
// to come before `pixel()` and the counting helpers, which read the last picture taken.
struct Rgb {
    int r, g, b;
    int sum() const { return r + g + b; }
};

class RenderPasses : public ::testing::Test {
protected:
    static constexpr int width = 320, height = 240;
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    // Declared before the renderer, so the renderer is destroyed first, while the window and its
    // OpenGL context still exist.
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<GlRenderer> renderer;
    Camera* camera = nullptr;
    std::vector<unsigned char> pixels;
    // The process id keeps test processes running side by side from overwriting or deleting each
    // other's pictures.
    std::filesystem::path dir = std::filesystem::temp_directory_path() / ("bl_passes_" + std::to_string(::getpid()));

    void SetUp() override {
        std::string why;
        window = SdlWindow::open(WindowOptions::offscreen(width, height), &why);
        // A fatal failure here makes GoogleTest skip the test body but still run TearDown, which
        // copes with a directory not yet made.
        ASSERT_TRUE(window) << "no OpenGL 3.3 window (" << why << "); run under a display, e.g. xvfb-run -a";
        renderer = std::make_unique<GlRenderer>();
        // With no delay a single draw is enough to merge, so a test need not draw warm-up frames.
        // The test about moving items sets its own delay.
        renderer->setMergeDelay(0);
        GameObject& eye = scene.createObject("Eye");
        camera = &eye.addComponent<Camera>();
        scene.activate(eye);
        GameObject& sun = scene.createObject("Sun");
        auto& light = sun.addComponent<Light>();
        // Directional light falls at one angle everywhere, so a flat floor comes out evenly lit.
        // The contact shadow test relies on that when it compares two spots.
        light.kind = Light::Kind::Directional;
        light.intensity = 0.8f;
        sun.transform().setEulerAngles({50, 30, 0});
        scene.activate(sun);
        // Two plain pictures to tell apart.
        std::filesystem::create_directories(dir);
        // In each picture the main channel is over three times the other of red and blue (220 to
        // 30), so a test for "more than twice" still holds after lighting darkens both.
        for (auto [name, r, g, b] : {std::tuple{"reddish", 220, 40, 30}, std::tuple{"bluish", 30, 60, 220}}) {
            std::vector<unsigned char> rgba;
            for (int i = 0; i < 8 * 8; ++i)
                rgba.insert(rgba.end(), {static_cast<unsigned char>(r), static_cast<unsigned char>(g),
                                         static_cast<unsigned char>(b), 255});
            ASSERT_EQ(PngFile::write(dir / (std::string(name) + ".png"), 8, 8, rgba), "");
        }
        // Upright stripes, so a picture laid the wrong way round shows.
        std::vector<unsigned char> stripes;
        // Columns 0 to 3 are red and 4 to 7 nearly white, the same in every row. A picture turned
        // by a quarter would show bands lying flat instead.
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x)
                stripes.insert(stripes.end(), {static_cast<unsigned char>(x < 4 ? 230 : 250), static_cast<unsigned char>(x < 4 ? 30 : 250),
                                               static_cast<unsigned char>(x < 4 ? 30 : 250), 255});
        ASSERT_EQ(PngFile::write(dir / "stripes.png", 8, 8, stripes), "");
        // Materials name these pictures without directory or extension: "stripes" stands for
        // stripes.png in here.
        renderer->setTextureDirectory(dir.string());
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The position is set after the parent, so for a child `at` is an offset from its parent,
    // turning and scaling with it.
    GameObject& object(const char* name, Vec3 at, GameObject* parent = nullptr) {
        GameObject& o = scene.createObject(name);
        if (parent) o.transform().setParent(&parent->transform(), false);
        o.transform().setLocalPosition(at);
        scene.activate(o);
        return o;
    }
    // Sets only the inline material's colour. The returned renderer lets the caller add a picture,
    // glow or shared material before the first draw.
    MeshRenderer& shape(GameObject& o, const char* mesh, Vec3 size, Color color) {
        auto& r = o.addComponent<MeshRenderer>();
        r.mesh = mesh;
        r.size = size;
        r.material.color = color;
        return r;
    }
    // An item of many parts: every primitive, a mirrored part, a glowing one, a tiled picture.
    GameObject& furnishedItem(Vec3 at) {
        GameObject& root = object("Item", at);
        shape(root, "box", {1.2f, 0.1f, 0.8f}, {0.7f, 0.5f, 0.3f, 1});
        shape(object("Leg", {-0.5f, -0.4f, 0}, &root), "cylinder", {0.08f, 0.7f, 0.08f}, {0.3f, 0.3f, 0.3f, 1});
        shape(object("Ball", {0.3f, 0.25f, 0}, &root), "sphere", {0.3f, 0.3f, 0.3f}, {0.2f, 0.8f, 0.3f, 1});
        shape(object("Pill", {-0.2f, 0.3f, 0.1f}, &root), "capsule", {0.15f, 0.4f, 0.15f}, {0.9f, 0.9f, 0.2f, 1});
        GameObject& mirrored = object("Mirrored", {0.45f, -0.3f, 0.2f}, &root);
        // A negative scale on one axis reverses the winding of the triangles. Merging has to allow
        // for that when it bakes the part into a common mesh, or its faces would be culled or lit
        // from the wrong side.
        mirrored.transform().setLocalScale({-1, 1, 1});
        mirrored.transform().setLocalEulerAngles({0, 25, 0});
        shape(mirrored, "box", {0.2f, 0.4f, 0.2f}, {0.8f, 0.2f, 0.6f, 1});
        auto& glow = shape(object("Glow", {0, 0.1f, 0.35f}, &root), "box", {0.5f, 0.1f, 0.05f}, {0.1f, 0.1f, 0.1f, 1});
        glow.material.emission = true;
        glow.material.emissionColor = {0.2f, 0.5f, 0.9f, 1};
        auto& tiled = shape(object("Tiled", {0, -0.15f, -0.42f}, &root), "box", {1.0f, 0.3f, 0.03f}, {1, 1, 1, 1});
        tiled.material.texture = "stripes";
        tiled.material.tiling = 0.25f;
        // Turning the root last carries all the children along, so merging must combine the
        // parent's turn with each part's own placement.
        root.transform().setEulerAngles({0, 35, 0});
        return root;
    }

    // Overwrites `pixels`, so a test that needs an earlier picture must copy it first.
    void draw() {
        renderer->render(scene, window->width(), window->height());
        pixels = window->readPixels();
    }
    // Four bytes a pixel, rows from the top: pixel(160, 120) starts at byte (120 * 320 + 160) * 4
    // = 154240. Nothing is checked, so x must be within 0 to 319 and y within 0 to 239.
    Rgb pixel(int x, int y) const { // x from the left, y from the top
        const auto i = (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
    // Pixels that differ by more than `tolerance` in some channel.
    static int differing(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b, int tolerance) {
        // Both pictures must have the same size, as the loop is bounded by `a` alone. Alpha is
        // ignored.
        int n = 0;
        for (std::size_t i = 0; i + 3 < a.size(); i += 4)
            for (int c = 0; c < 3; ++c)
                if (std::abs(int(a[i + c]) - int(b[i + c])) > tolerance) {
                    ++n;
                    // Leaves the channel loop, so a pixel counts once however many of its channels
                    // differ.
                    break;
                }
        return n;
    }
    // Compares blue only, with a slack of 3 for rounding. A surface whose blue happens to match
    // the clear colour is not counted, so the result is a lower bound.
    int differingFromClear() const {
        int n = 0;
        for (std::size_t i = 0; i + 3 < pixels.size(); i += 4)
            n += std::abs(pixels[i + 2] - int(GlRenderer::clearColor[2] * 255)) > 3;
        return n;
    }
};

TEST_F(RenderPasses, AMergedItemDrawsTheSamePixelsAsItsPartsOneByOne) {
    furnishedItem({0, 0, 2.6f});
    furnishedItem({-1.4f, 0.4f, 4});
    camera->transform().setPosition({0.2f, 0.6f, 0});
    camera->transform().setEulerAngles({12, 0, 0});

    // The reference picture, with every part drawn by itself.
    renderer->setMerging(false);
    draw();
    const auto apart = pixels;
    EXPECT_EQ(renderer->lastFrame().mergedDrawn, 0);
    // Without this, two empty pictures would agree and the comparison below would prove nothing.
    // The bound is 7680 of 76800 pixels.
    EXPECT_GT(differingFromClear(), width * height / 10) << "the items fill a good part of the picture";

    renderer->setMerging(true);
    draw();
    EXPECT_GT(renderer->lastFrame().mergedDrawn, 0);
    // Two items, each with untextured parts and one striped part, give 2 * 2 = 4 meshes at most.
    EXPECT_LE(renderer->lastFrame().mergedDrawn, 4) << "at most one mesh per item and picture";
    EXPECT_EQ(renderer->lastFrame().looseDrawn, 0);
    // Merging computes positions and normals along another path, so channels may differ by up to
    // 3, and up to 153 pixels, mostly to be expected along edges, may differ by more.
    const int off = differing(apart, pixels, 3);
    EXPECT_LE(off, width * height / 500) << off << " pixels differ between merged and apart";
}

TEST_F(RenderPasses, AnItemThatMovesIsDrawnWhereItIsNowAndMergedAgainOnceItStandsStill) {
    renderer->setMergeDelay(3);
    renderer->setContactShadows(false);
    GameObject& item = object("Crate", {-1, 0, 3});
    shape(item, "box", {0.6f, 0.6f, 0.6f}, {0.9f, 0.1f, 0.1f, 1});
    shape(object("Lid", {0, 0.35f, 0}, &item), "box", {0.6f, 0.1f, 0.6f}, {0.1f, 0.9f, 0.1f, 1});
    // Four draws without a change outlast the delay of three.
    for (int f = 0; f < 4; ++f) draw();
    ASSERT_EQ(renderer->lastFrame().mergedDrawn, 1) << "standing still, it was merged";
    // At depth 3 the view reaches about 2.3 units to either side, so x = -1 lands about 160 / 2.3
    // = 70 pixels left of the middle.
    EXPECT_GT(pixel(width / 2 - 70, height / 2).r, 120) << "at its first place, left of the middle";

    item.transform().setPosition({1, 0, 3});
    // Just one draw after the move: a merged mesh kept from before would still show the crate on
    // the left.
    draw();
    EXPECT_EQ(renderer->lastFrame().mergedDrawn, 0) << "moved: drawn part by part";
    EXPECT_GT(pixel(width / 2 + 70, height / 2).r, 120) << "now right of the middle";
    EXPECT_LT(pixel(width / 2 - 70, height / 2).r, 150) << "and gone from the left";

    for (int f = 0; f < 4; ++f) draw();
    EXPECT_EQ(renderer->lastFrame().mergedDrawn, 1) << "still again: merged again";
    EXPECT_GT(pixel(width / 2 + 70, height / 2).r, 120);

    // A part changing colour is a change too.
    item.getComponent<MeshRenderer>()->material.color = {0.1f, 0.1f, 0.9f, 1};
    // The item is merged at this point, and one draw must be enough. The old colour has only 0.1
    // of blue, far too little to pass the check below.
    draw();
    EXPECT_GT(pixel(width / 2 + 70, height / 2).b, 120) << "the new colour shows at once";
}

TEST_F(RenderPasses, CullingLeavesOutWhatIsOutOfViewAndChangesNoPixel) {
    // Shadows and merging are off so that the counters below count the six objects one for one.
    renderer->setContactShadows(false);
    renderer->setMerging(false);
    camera->farClip = 30;
    Color grey{0.6f, 0.6f, 0.6f, 1};
    // Plainly in view. The next box has its centre just outside the left edge (about -3.1 at depth
    // 4) but its inner part within it, so judging by centres alone would wrongly drop it.
    shape(object("Ahead", {0, 0, 4}), "box", {1, 1, 1}, grey);
    // The view's left edge runs at x = -2.7 at its near face and x = -3.5 at its far one.
    shape(object("AtTheLeftEdge", {-3.2f, 0, 4}), "box", {1, 1, 1}, grey);
    shape(object("Behind", {0, 0, -4}), "box", {1, 1, 1}, grey);
    shape(object("BeyondTheFar", {0, 0, 45}), "box", {1, 1, 1}, grey);
    shape(object("FarOffToTheSide", {30, 0, 4}), "sphere", {1, 1, 1}, grey);
    // Spans depths 29.5 to 30.5 around the far plane at 30, so it has to be kept although half of
    // it lies beyond.
    shape(object("AcrossTheFar", {3, 0, 30}), "box", {1, 1, 1}, grey);
    renderer->setCulling(false);
    draw();
    const auto all = pixels;
    EXPECT_EQ(renderer->lastFrame().culled, 0);
    renderer->setCulling(true);
    draw();
    EXPECT_EQ(renderer->lastFrame().culled, 3) << "behind, beyond the far plane and off to the side";
    EXPECT_EQ(renderer->lastFrame().looseDrawn, 3);
    // No tolerance: the same objects are drawn in the same way, and those left out could not have
    // touched a pixel.
    EXPECT_EQ(differing(all, pixels, 0), 0);
}

TEST_F(RenderPasses, WhatStandsWhollyBehindAWallIsLeftOutAndWhatPeepsPastItIsDrawn) {
    renderer->setContactShadows(false);
    renderer->setMerging(false);
    Color grey{0.6f, 0.6f, 0.6f, 1};
    // Its front face, at depth 4.9, reaches x = 2, so it hides whatever stays within 2 / 4.9 =
    // 0.41 units sideways for each unit of depth.
    shape(object("Wall", {0, 0, 5}), "box", {4, 3, 0.2f}, {0.8f, 0.8f, 0.7f, 1});
    shape(object("Hidden", {0, 0, 7}), "box", {1, 1, 1}, grey);
    // Its outermost point is at about x = 1.3, while at its nearest depth of 8.5 the wall covers
    // up to about 3.5.
    shape(object("HiddenRound", {0.8f, 0.5f, 9}), "sphere", {1, 1, 1}, grey);
    // At this box's near face, depth 6.5, the wall covers up to x = 2.65 and the box reaches 2.8,
    // so a strip of it shows.
    shape(object("PeepingOut", {2.3f, 0, 7}), "box", {1, 1, 1}, {0.9f, 0.2f, 0.2f, 1}); // sticks out past the wall's end
    shape(object("InFront", {0, 0, 3}), "box", {0.5f, 0.5f, 0.5f}, grey);
    renderer->setOcclusion(false);
    draw();
    const auto all = pixels;
    EXPECT_EQ(renderer->lastFrame().occluded, 0);
    renderer->setOcclusion(true);
    draw();
    EXPECT_EQ(renderer->lastFrame().occluded, 2) << "the two wholly behind the wall";
    EXPECT_EQ(renderer->lastFrame().looseDrawn, 3) << "the wall, the one peeping out and the one in front";
    EXPECT_EQ(differing(all, pixels, 0), 0);

    // Merged items are hidden the same way.
    renderer->setMerging(true);
    // Compared with the unmerged reference, hence the tolerance of 3 below. The count is only a
    // lower bound, since hidden parts may now be counted as whole items.
    draw();
    EXPECT_GE(renderer->lastFrame().occluded, 1);
    EXPECT_EQ(differing(all, pixels, 3), 0);
}

TEST_F(RenderPasses, TheFloorUnderAPlacedItemIsDarkerThanBesideIt) {
    // A wide floor (too large to be an item: it casts nothing) and a box standing on it.
    shape(object("Floor", {0, 0, 0}), "plane", {20, 1, 20}, {0.8f, 0.8f, 0.8f, 1});
    shape(object("Box", {0, 0.25f, 3}), "box", {0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.8f, 1});
    camera->transform().setPosition({0, 2.2f, 0.6f});
    camera->transform().setEulerAngles({45, 0, 0});
    // Where the floor shows just in front of the box's foot, and well to its side.
    const Vec3 near = camera->worldToScreenPoint({0, 0, 2.7f}, width, height);
    // Both points lie at the same z on the floor, so without a shadow they should look alike. The
    // camera must already be in place when they are projected.
    const Vec3 aside = camera->worldToScreenPoint({1.6f, 0, 2.7f}, width, height);
    // Screen points count y from the bottom and `pixel` from the top: screen y 0 is row 239.
    const int nx = int(near.x), ny = height - 1 - int(near.y), ax = int(aside.x), ay = height - 1 - int(aside.y);
    renderer->setContactShadows(false);
    draw();
    const Rgb plainNear = pixel(nx, ny), plainAside = pixel(ax, ay);
    EXPECT_NEAR(plainNear.sum(), plainAside.sum(), 12) << "without shadows the floor is even";
    renderer->setContactShadows(true);
    draw();
    // One for the box and none for the floor.
    EXPECT_EQ(renderer->lastFrame().shadows, 1);
    // The sum covers three channels, so a drop of 60 means 20 a channel on average.
    EXPECT_LT(pixel(nx, ny).sum(), plainNear.sum() - 60) << "darker right by the box";
    EXPECT_NEAR(pixel(ax, ay).sum(), plainAside.sum(), 6) << "untouched to its side";
}

TEST_F(RenderPasses, ChangingASharedMaterialOnceChangesEverySurfaceThatUsesIt) {
    GameObject& holder = object("Materials", {});
    auto& wall = holder.addComponent<SharedMaterial>();
    wall.name = "wall";
    wall.material.texture = "reddish";
    holder.setActive(false); // a material need not be shown to be shared
    const float xs[] = {-1.6f, 0, 1.6f};
    for (float x : xs) {
        // The inline green tint with the bluish picture would give far more blue than red, so the
        // red check below fails if the shared material is passed over.
        auto& r = shape(object("Wall", {x, 0, 4}), "box", {1.2f, 2, 0.1f}, {0.2f, 0.9f, 0.2f, 1});
        r.sharedMaterial = "wall";
        r.material.texture = "bluish"; // its own, inline: not what it draws with while the shared one exists
    }
    auto& own = shape(object("Own", {0, 1.6f, 4}), "box", {1, 0.5f, 0.1f}, {1, 1, 1, 1});
    own.material.texture = "bluish";
    camera->sky = false;
    draw();
    const int columns[] = {width / 2 - 93, width / 2, width / 2 + 93};
    for (int x : columns) {
        const Rgb p = pixel(x, height / 2);
        EXPECT_GT(p.r, 2 * p.b) << "red at x " << x;
    }
    // Lookup finds the very component, although its holder is inactive.
    EXPECT_EQ(MaterialLibrary(scene).find("wall"), &wall);
    // Changed after a frame has used it, on the one component only: the three walls must follow
    // without being touched themselves.
    wall.material.texture = "bluish";
    wall.material.color = {1, 1, 1, 1};
    draw();
    for (int x : columns) {
        const Rgb p = pixel(x, height / 2);
        EXPECT_GT(p.b, 2 * p.r) << "blue at x " << x;
    }
    // An unknown name falls back to the renderer's own material.
    own.sharedMaterial = "nothing by that name";
    draw();
    const Rgb top = pixel(width / 2, height / 2 - 45);
    EXPECT_GT(top.b, 2 * top.r);
}

TEST_F(RenderPasses, ACameraThatAsksForASkyShowsItDeeperBlueOverheadThanAtTheHorizon) {
    // The view spans about 60 degrees from top to bottom, so it runs from 5 to 65 degrees above
    // the horizon.
    camera->transform().setEulerAngles({-35, 0, 0}); // looking up: the view's foot just above the horizon
    draw();
    EXPECT_EQ(differingFromClear(), 0) << "no sky asked for: the clear colour";
    camera->sky = true;
    draw();
    const Rgb top = pixel(width / 2, 2), low = pixel(width / 2, height - 3);
    // Blue minus red measures how blue a pixel is regardless of its brightness, which the next
    // check judges separately.
    EXPECT_GT(top.b - top.r, low.b - low.r + 20) << "bluer overhead";
    EXPECT_GT(low.sum(), top.sum()) << "paler at the horizon";
    // What is drawn hides the sky.
    shape(object("Box", {0, 2.1f, 3}), "box", {1, 1, 1}, {0.9f, 0.1f, 0.1f, 1});
    // The box stands at a slope of 2.1 / 3, about 35 degrees up, which is the middle of this view.
    draw();
    EXPECT_GT(pixel(width / 2, height / 2).r, 120);
}

} // namespace
} // namespace bl
