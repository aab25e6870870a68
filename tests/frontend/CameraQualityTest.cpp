// The game scene draws its world at about 800 x 500 pixels whatever the window's size; the menu draws
// at full size.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "../app/ScenarioFixture.h"
#include "frontend/CameraQuality.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Screen.h"

namespace bl {
namespace {

// Checks the render scale first as plain arithmetic and then in the running game. The scale
// applies to both sides, so it is the square root of target pixels over window pixels, capped at
// 1: 1600 x 1000 gives sqrt(400000 / 1600000) = 0.5. An empty window gives 1 instead of a division
// by zero.
TEST(CameraQuality, TheScaleBringsTheWindowDownToTheTargetPixelsAndNeverUp) {
    struct Case {
        int w, h;
        float want;
    };
    constexpr float target = 800 * 500;
    for (const Case& c : std::vector<Case>{{1600, 1000, 0.5f},
                                           {800, 500, 1},
                                           {640, 400, 1},
                                           {1080, 2340, static_cast<float>(std::sqrt(target / (1080.0 * 2340.0)))},
                                           {0, 0, 1}})
        EXPECT_NEAR(CameraQuality::scaleFor(c.w, c.h, target), c.want, 1e-5f) << c.w << "x" << c.h;
}

TEST(CameraQuality, TheGameSceneFollowsTheWindowAndTheMenuIsDrawnAtFullSize) {
    auto engine = test::gameEngine();
    Screen& screen = engine->screen();
    screen.setResolution(1600, 1000, false);
    // The scenario takes the engine into the game scene, where the scale is in force.
    ASSERT_EQ(test::runScenario(*engine, "newgame startup\n").exitCode, 0);
    EXPECT_NEAR(screen.renderScale(), 0.5f, 1e-5f);

    screen.setResolution(800, 500, false); // the player made the window smaller
    // One frame is enough for the new window size to be noticed.
    engine->step(1.0 / 60);
    EXPECT_NEAR(screen.renderScale(), 1.0f, 1e-5f);
    screen.setResolution(3200, 2000, false);
    engine->step(1.0 / 60);
    EXPECT_NEAR(screen.renderScale(), 0.25f, 1e-5f);

    engine->scenes().loadNow(0);
    // Leaving the game scene must put the scale back to exactly 1, since the screen outlives the
    // scene.
    EXPECT_EQ(screen.renderScale(), 1.0f) << "the menu is not drawn at the game's scale";
}

} // namespace
} // namespace bl
