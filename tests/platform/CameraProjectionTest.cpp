// Where world points show on screen, and its agreement with the way back from the screen.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

struct CameraFixture : ::testing::Test {
    Engine engine{EngineConfig{}};
    Scene& scene = engine.emptyScene();
    Camera& camera = [this]() -> Camera& {
        GameObject& o = scene.createObject("Eye");
        auto& c = o.addComponent<Camera>();
        scene.activate(o);
        return c;
    }();
};

TEST_F(CameraFixture, PointsAheadRightAndAboveLandWhereTheyShould) {
    camera.transform().setPosition({1, 2, 3});
    camera.transform().setEulerAngles({0, 90, 0}); // looking along +x: right is -z
    camera.fieldOfView = 60;
    camera.aspect = 2;

    const Vec3 ahead = camera.worldToScreenPoint({6, 2, 3}, 800, 400);
    EXPECT_NEAR(ahead.x, 400, 1e-3);
    EXPECT_NEAR(ahead.y, 200, 1e-3);
    EXPECT_NEAR(ahead.z, 5, 1e-4);

    // At distance 5 the top edge of the view is tan(30) * 5 above the centre.
    const float top = std::tan(30.0f * 3.14159265f / 180) * 5;
    const Vec3 atTop = camera.worldToScreenPoint({6, 2 + top, 3}, 800, 400);
    EXPECT_NEAR(atTop.y, 400, 1e-2);
    const Vec3 rightEdge = camera.worldToScreenPoint({6, 2, 3 - top * 2}, 800, 400);
    EXPECT_NEAR(rightEdge.x, 800, 1e-2) << "the right edge lies at aspect times the half height";

    EXPECT_LT(camera.worldToScreenPoint({-4, 2, 3}, 800, 400).z, 0) << "a point behind has a negative depth";
}

TEST_F(CameraFixture, ScreenToWorldAndBackIsTheSamePoint) {
    camera.transform().setPosition({-2, 1.6f, 4});
    camera.transform().setEulerAngles({20, -35, 5});
    camera.fieldOfView = 75;
    camera.aspect = 1280.0f / 720;
    const Vec3 cases[] = {{640, 360, 1}, {0, 0, 0.5f}, {1280, 720, 20}, {100, 650, 3}, {1200, 10, 7.5f}};
    for (Vec3 screen : cases) {
        const Vec3 world = camera.screenToWorldPoint(screen, 1280, 720);
        const Vec3 back = camera.worldToScreenPoint(world, 1280, 720);
        EXPECT_NEAR(back.x, screen.x, 1e-2) << screen.x << "," << screen.y;
        EXPECT_NEAR(back.y, screen.y, 1e-2) << screen.x << "," << screen.y;
        EXPECT_NEAR(back.z, screen.z, 1e-3) << screen.x << "," << screen.y;
    }
}

// A picture taken at another size than the window last drew (a phone held upright) projects with
// that picture's aspect and the widened angle it would be drawn with.
TEST_F(CameraFixture, ProjectsOntoTheScreenItIsGivenNotTheLastDrawnView) {
    camera.transform().setPosition({0, 0, 0});
    camera.fieldOfView = 60;
    camera.keptAspect = 16.0f / 9;
    const Vec3 point{0.8f, -0.5f, 4};
    camera.aspect = 1080.0f / 2340; // as if the window had drawn the portrait view
    const Vec3 drawn = camera.worldToScreenPoint(point, 1080, 2340);
    camera.aspect = 16.0f / 9; // the landscape view of a headless start
    const Vec3 given = camera.worldToScreenPoint(point, 1080, 2340);
    EXPECT_NEAR(given.x, drawn.x, 1e-2);
    EXPECT_NEAR(given.y, drawn.y, 1e-2);
    EXPECT_GT(camera.fieldOfViewAt(1080.0f / 2340), 60) << "the upright view is taller";
    const Vec3 back = camera.screenToWorldPoint(given, 1080, 2340);
    EXPECT_NEAR(back.x, point.x, 1e-3);
    EXPECT_NEAR(back.y, point.y, 1e-3);
}

} // namespace
} // namespace bl
