// The cafe's own computer in the game scene: reached through the interaction ray's "computer" row.
#include <gtest/gtest.h>

#include "platform/render/Camera.h"
#include "player/ComputerCameraZoom.h"
#include "player/EnterComputerManager.h"
#include "player/PlayerMotorFunction.h"
#include "tests/player/RayScene.h"

namespace bl::test {
namespace {

struct CafeComputer {
    RayScene s;
    GameObject* monitor = s.scene().find("Cafe/CafeComputer/Monitor");
    EnterComputerManager* seat = EnterComputerManager::Instance;

    // In front of the desk, the monitor in the middle of the view.
    void walkUp() {
        ASSERT_NE(monitor, nullptr);
        const Vec3 m = monitor->transform().position();
        s.player->transform().setPosition({m.x, 0, m.z + 1.5f});
        s.aimAt(*monitor);
        s.frames(2);
        ASSERT_EQ(s.ray->hitObject(), monitor) << "the ray does not reach the monitor";
    }
    GameObject& live() { return Camera::current(s.scene())->gameObject(); }
};

TEST(CafeComputer, EOnTheMonitorSeatsThePlayerAtTheComputersCamera) {
    CafeComputer c;
    ASSERT_NE(c.seat, nullptr);
    c.walkUp();
    EXPECT_EQ(c.live().path(), "Player/CameraRoot/Camera");
    c.s.press("hand");
    EXPECT_TRUE(c.seat->enterComputer);
    EXPECT_EQ(c.live().path(), "Cafe/CafeComputer/ComputerAnimCamera");
    c.s.seconds(1.6);
    EXPECT_TRUE(c.seat->enterComputerCompleted);
    EXPECT_EQ(c.live().path(), "Cafe/CafeComputer/ComputerCamera");
    EXPECT_TRUE(c.s.scene().find("Canvas/SpaceTips")->activeSelf());
}

// While the seat is being taken (set by hand here, so that the player is not yet frozen and the ray
// still sees the monitor), E does not start a second entry.
TEST(CafeComputer, EIsIgnoredWhileEntering) {
    CafeComputer c;
    c.walkUp();
    c.seat->enterComputer = true;
    c.s.press("hand");
    EXPECT_FALSE(PlayerMotorFunction::Instance->freezed);
    EXPECT_TRUE(c.s.scene().find("Canvas/Crosshair")->activeSelf());
    EXPECT_EQ(c.live().path(), "Player/CameraRoot/Camera");
    c.seat->enterComputer = false;
    c.s.press("hand");
    EXPECT_TRUE(PlayerMotorFunction::Instance->freezed) << "the same press seats a walking player";
}

} // namespace
} // namespace bl::test
