// A root canvas fitted to the view: scaled by the smaller ratio, its rect grown in the other
// direction to the view's aspect; edge-anchored widgets follow the view's edges as it changes.
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasSet.h"
#include "platform/ui/Panel.h"

namespace bl {
namespace {

using Rect = Widget::Rect;

struct Rig {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    GameObject& root = scene.createObject("Canvas");
    Canvas& canvas = root.addComponent<Canvas>();
    Panel* corner = nullptr;

    Rig() {
        canvas.referenceWidth = 1920;
        canvas.referenceHeight = 1080;
        // 200x100, pinned 10 pixels in from the bottom right corner.
        corner = &scene.createObject("Corner", &root).addComponent<Panel>();
        corner->anchorMin = corner->anchorMax = {1, 1, 0};
        corner->size = {200, 100, 0};
        corner->offsetPosition = {-110, -60, 0};
        scene.activate(root);
        engine.step(1.0 / 60);
    }
    void view(int w, int h) { CanvasSet::of(scene).setView(scene, w, h); }
};

TEST(CanvasView, TheReferenceFitsByTheSmallerRatioAndGrowsToTheViewsShape) {
    struct Case {
        int width, height;
        float scale, refWidth, refHeight;
    };
    const Case cases[] = {
        {1920, 1080, 1, 1920, 1080},     // the design's own shape
        {1280, 720, 2.0f / 3, 1920, 1080},
        {2560, 1080, 1, 2560, 1080},     // wider: grows sideways
        {800, 600, 800.0f / 1920, 1920, 1440},
        {1080, 2340, 1080.0f / 1920, 1920, 4160}, // a phone held upright: grows downwards
    };
    Rig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        rig.view(c.width, c.height);
        EXPECT_NEAR(rig.canvas.viewScale(), c.scale, 1e-5f);
        const Rect r = rig.canvas.rect();
        EXPECT_EQ(r.x, 0);
        EXPECT_EQ(r.y, 0);
        EXPECT_NEAR(r.width, c.refWidth, 0.01f);
        EXPECT_NEAR(r.height, c.refHeight, 0.01f);
        // The corner panel keeps 10 reference pixels to the view's bottom right corner.
        const Rect p = rig.corner->rect();
        EXPECT_NEAR((p.x + p.width) * c.scale, c.width - 10 * c.scale, 0.05f);
        EXPECT_NEAR((p.y + p.height) * c.scale, c.height - 10 * c.scale, 0.05f);
        EXPECT_TRUE(rig.corner->onCanvas());
    }
}

TEST(CanvasView, WithNoViewAndBelowAnotherCanvasTheReferenceSizeHolds) {
    Rig rig;
    EXPECT_EQ(rig.canvas.rect(), (Rect{0, 0, 1920, 1080})) << "headless: no view";
    EXPECT_EQ(rig.canvas.viewScale(), 1);
    auto& inner = rig.scene.createObject("Inner", &rig.root).addComponent<Canvas>();
    inner.referenceWidth = 400;
    inner.referenceHeight = 300;
    rig.scene.activate(inner.gameObject());
    rig.view(2560, 1080);
    EXPECT_EQ(inner.rect(), (Rect{0, 0, 400, 300}));
    EXPECT_FLOAT_EQ(inner.viewScale(), 1) << "drawn at its root's scale";
    rig.view(0, 0);
    EXPECT_EQ(rig.canvas.rect(), (Rect{0, 0, 1920, 1080})) << "a cleared view";
}

TEST(CanvasView, AParkedWidgetIsOffTheCanvasAndOneOnItsEdgeIsOn) {
    Rig rig;
    rig.view(1280, 720);
    struct Case {
        float offsetX;
        bool on;
    };
    // Centred widgets 200 wide: the canvas is 1920 wide, so a centre 1060 to the right just leaves it.
    for (const Case c : {Case{0, true}, Case{1000, true}, Case{1059, true}, Case{1061, false}, Case{4000, false}, Case{-4000, false}}) {
        rig.corner->anchorMin = rig.corner->anchorMax = {0.5f, 0.5f, 0};
        rig.corner->offsetPosition = {c.offsetX, 0, 0};
        EXPECT_EQ(rig.corner->onCanvas(), c.on) << c.offsetX;
    }
}

} // namespace
} // namespace bl
