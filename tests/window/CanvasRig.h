#pragma once
// An interface drawn into a hidden window of W x H pixels (under Xvfb in CI), for tests that look at
// the drawn pixels: an engine on the shipped assets, an empty scene with a canvas, and the frame's
// pixels read back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/SdlWindow.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>

namespace bl::test {

struct Rgb {
    int r, g, b;
    auto operator<=>(const Rgb&) const = default;
};

template <int W, int H> class CanvasRig : public ::testing::Test {
protected:
    static constexpr int width = W, height = H;
    Engine engine{[] {
        EngineConfig c;
        c.assetDir = BL_TEST_DIR "/../assets";
        return c;
    }()};
    Scene& scene = engine.emptyScene();
    std::unique_ptr<SdlWindow> window;
    std::unique_ptr<ImGuiCanvas> ui;
    GameObject* canvasObject = nullptr;
    std::vector<unsigned char> pixels;

    void SetUp() override {
        std::string why;
        window = SdlWindow::open(WindowOptions::offscreen(width, height), &why);
        ASSERT_TRUE(window) << "no OpenGL 3.3 window (" << why << "); run under a display, e.g. xvfb-run -a";
        ui = std::make_unique<ImGuiCanvas>(*window, engine, false);
        canvasObject = &scene.createObject("Canvas");
        canvasObject->addComponent<Canvas>();
    }

    // A widget pinned to the canvas's top left corner area: its rect is (x, y, w, h) in reference pixels.
    template <class T>
    T& place(const char* name, GameObject* parent, float x, float y, float w, float h, Color color) {
        auto& o = scene.createObject(name, parent ? parent : canvasObject);
        auto& widget = o.template addComponent<T>();
        widget.anchorMin = widget.anchorMax = {0, 0, 0};
        widget.size = {w, h, 0};
        widget.offsetPosition = {x + w / 2, y + h / 2, 0};
        widget.color = color;
        return widget;
    }

    void frame() {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ui->draw(scene, width, height);
        pixels = window->readPixels();
    }
    // At window pixel (x, y), top row first.
    Rgb at(int x, int y) const {
        const std::size_t i = (static_cast<std::size_t>(y) * width + static_cast<std::size_t>(x)) * 4;
        return {pixels[i], pixels[i + 1], pixels[i + 2]};
    }
};

} // namespace bl::test
