// Which camera the window draws through.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

// Builds three cameras in one scene and switches them off one by one, checking after each step
// which one Camera::current returns. Depth decides first, so High at 2 beats the two at 0, then
// scene order puts First before Twin. Deactivating the object and disabling the component both
// rule a camera out, and null comes back when no camera is left.
TEST(CameraCurrent, TheShownEnabledCameraWithTheHighestDepthIsLive) {
    Engine engine(EngineConfig{});
    Scene& scene = engine.emptyScene();
    EXPECT_EQ(Camera::current(scene), nullptr);

    auto make = [&](const char* name, int depth) -> Camera& {
        GameObject& o = scene.createObject(name);
        auto& cam = o.addComponent<Camera>();
        cam.depth = depth;
        scene.activate(o);
        return cam;
    };
    Camera& first = make("First", 0);
    Camera& twin = make("Twin", 0);
    Camera& high = make("High", 2);
    EXPECT_EQ(Camera::current(scene), &high);

    high.gameObject().setActive(false);
    EXPECT_EQ(Camera::current(scene), &first) << "among equals the first in scene order";
    first.setEnabled(false);
    EXPECT_EQ(Camera::current(scene), &twin);
    twin.gameObject().setActive(false);
    EXPECT_EQ(Camera::current(scene), nullptr);
}

} // namespace
} // namespace bl
