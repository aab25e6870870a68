// Sitting down at the cafe computer, switching it on, zooming, and standing up again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/scene/Quat.h"
#include "platform/scene/Transform.h"
#include "tests/player/SeatScene.h"

namespace bl::test {
namespace {

// Plays the seat at the computer from walking up to standing again, and checks flags, cameras,
// screens and sounds at chosen times. A phase is a row of expected values, and expectPhase
// compares the scene with it. Two flags run through a cycle: enterComputer rises first and
// enterComputerCompleted follows once seated; on leaving they fall in the same order. Tests that
// start later in the cycle get there with sitDown, bootFully and standUp, in that order, since the
// computer is switched on from the seat and keeps running after the player leaves.
struct SeatPhase {
    const char* name;
    bool enterComputer;
    bool enterComputerCompleted;
    bool frozen;
    GameObject* SeatScene::*liveCamera; // the one camera that may be live
};

// Returns void because the fatal assertion inside needs that. The trace adds the phase name to
// failures, as several phases are checked in one test.
void expectPhase(SeatScene& s, const SeatPhase& p) {
    SCOPED_TRACE(p.name);
    EXPECT_EQ(s.seat->enterComputer, p.enterComputer);
    EXPECT_EQ(s.seat->enterComputerCompleted, p.enterComputerCompleted);
    EXPECT_EQ(s.motor->freezed, p.frozen);
    // Member access binds before the pointer-to-member operator, so this reads the camera named by
    // the phase out of this particular scene.
    GameObject* expected = s.*p.liveCamera;
    ASSERT_NE(s.liveCamera(), nullptr);
    EXPECT_EQ(&s.liveCamera()->gameObject(), expected) << "live: " << s.liveCamera()->gameObject().name();
    // Only one of the three cameras is ever shown.
    int shown = 0;
    // Counts by activity in the hierarchy, so a camera under an inactive parent is not counted.
    // Checking the live camera alone would miss a second one left on.
    for (GameObject* cam : {s.mainCamera, s.animCamera, s.computerCamera}) shown += cam->activeInHierarchy();
    EXPECT_EQ(shown, 1);
}

// The four phases in the order they are passed through. The player is frozen in the last three,
// and the animation camera serves both ways, sitting down and standing up.
const SeatPhase kWalking{"walking", false, false, false, &SeatScene::mainCamera};
const SeatPhase kTakingSeat{"taking the seat", true, false, true, &SeatScene::animCamera};
const SeatPhase kSeated{"seated", true, true, true, &SeatScene::computerCamera};
// The completed flag stays set while enterComputer is already cleared; this pair of values is what
// tells standing up from walking.
const SeatPhase kStandingUp{"standing up", false, true, true, &SeatScene::animCamera};

TEST(ComputerSeat, WalksThroughTheFourStatesWithOneLiveCamera) {
    SeatScene s;
    expectPhase(s, kWalking);
    EXPECT_TRUE(s.hudAnim->getBool("open")) << "play begins with the heads-up panel out";

    s.seat->EnterComputer();
    s.frames(1);
    expectPhase(s, kTakingSeat);
    EXPECT_FALSE(s.monitorOutline->enabled());
    EXPECT_FALSE(s.crosshair->activeSelf());
    EXPECT_FALSE(s.hudAnim->getBool("open"));
    EXPECT_FALSE(s.mobileControls->activeSelf());
    EXPECT_FALSE(s.holdPoints->activeInHierarchy());
    EXPECT_TRUE(s.seatAnim->getBool("enter"));

    // Brackets the end of the animation: 0.2 s before it the player is still sitting down, and 0.3
    // s later, 0.1 s past it, seated.
    s.seconds(SeatScene::kSitLength - 0.2);
    expectPhase(s, kTakingSeat);
    s.seconds(0.3);
    expectPhase(s, kSeated);
    EXPECT_TRUE(s.zoomSC->activeSelf());
    EXPECT_TRUE(s.computerTips->activeSelf());
    EXPECT_TRUE(s.spaceTips->activeSelf()) << "the computer is off: the switch-on hint shows";

    s.press("exit");
    expectPhase(s, kStandingUp);
    EXPECT_FALSE(s.seatAnim->getBool("enter"));
    EXPECT_TRUE(s.crosshair->activeSelf());
    EXPECT_TRUE(s.hudAnim->getBool("open"));
    EXPECT_FALSE(s.computerTips->activeSelf());
    EXPECT_FALSE(s.spaceTips->activeSelf());
    EXPECT_FALSE(s.zoomSC->activeSelf()) << "a computer that is off goes with the seat";
    EXPECT_FALSE(s.mobileControls->activeSelf()) << "the controls come back only once standing";

    // Only after the full stand-up time do the hands and the mobile controls return, unlike the
    // crosshair and panel, which were back at the exit press.
    s.seconds(SeatScene::kStandLength + 0.1);
    expectPhase(s, kWalking);
    EXPECT_TRUE(s.holdPoints->activeInHierarchy());
    EXPECT_TRUE(s.mobileControls->activeSelf());
}

TEST(ComputerSeat, TheSeatingAnimationPlaysItsThreeSoundsAtTheirVolumes) {
    SeatScene s;
    s.sitDown();
    struct { const char* clip; float volume; } cases[] = {{"chair", 0.5f}, {"keyboard", 0.5f}, {"mouse", 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clip);
        auto events = s.played(c.clip);
        // Exactly one event per clip, so a sound triggered twice by the animation would fail here.
        ASSERT_EQ(events.size(), 1u);
        EXPECT_FLOAT_EQ(events[0].volume, c.volume);
    }
}

TEST(ComputerSeat, TheAnimationCameraGlidesFromThePlayersViewToTheSeat) {
    SeatScene s;
    const Vec3 eye = s.mainCamera->transform().position();
    const Vec3 seatEye = s.computerCamera->transform().position();
    s.seat->EnterComputer();
    s.frames(1);
    EXPECT_LT(Vec3::distance(s.animCamera->transform().position(), eye), 0.05f) << "it starts at the player's eyes";
    s.seconds(SeatScene::kSitLength / 2);
    // Halfway, the camera must be clear of both ends, which rules out a jump at the start or at
    // the finish.
    const Vec3 midway = s.animCamera->transform().position();
    EXPECT_GT(Vec3::distance(midway, eye), 0.3f);
    EXPECT_GT(Vec3::distance(midway, seatEye), 0.3f);
    // Stops just short of the full length, while the animation camera is still the one in use, and
    // expects it to have all but reached the seat's view.
    s.seconds(SeatScene::kSitLength / 2 - 0.05);
    EXPECT_LT(Vec3::distance(s.animCamera->transform().position(), seatEye), 0.05f);
}

// With a running computer its zoom object, which reads "exit", stays live while the player walks up
// and sits down: the exit must still wait until the player is seated.
TEST(ComputerSeat, ExitIsIgnoredUntilThePlayerIsSeated) {
    SeatScene s;
    // Sitting, booting and standing up once leaves a running computer behind, which is the
    // condition that keeps the zoom object active during the next approach.
    s.sitDown();
    s.bootFully();
    s.standUp();
    ASSERT_TRUE(s.zoomSC->activeInHierarchy());

    s.seat->EnterComputer();
    s.seconds(0.5);
    s.press("exit");
    EXPECT_TRUE(s.seat->enterComputer);
    EXPECT_EQ(s.seatAnim->currentState(), "SitDown");
    // until gives the seconds waited, and a negative result means the condition never came true.
    // Here it shows that the ignored press did not stop the seating.
    EXPECT_GE(s.until([&] { return s.seat->enterComputerCompleted; }, 1.5), 0);
    s.press("exit");
    expectPhase(s, kStandingUp);
}

TEST(ComputerSeat, StartpcIsIgnoredWhileTheComputerIsOn) {
    SeatScene s;
    s.sitDown();
    s.press("startpc");
    const double pressed = s.engine().time().unscaledTime;
    // Two seconds in, the boot is still in its first stage, before the hum and the spinner.
    s.seconds(2);
    s.press("startpc");
    EXPECT_EQ(s.played("start").size(), 1u) << "the power-on sound plays once";
    // The wait is long enough to measure a restarted boot too. Begun again at about 2 s it would
    // finish 8.5 to 10.5 s after the first press, beyond the bound below.
    EXPECT_GE(s.until([&] { return s.normalBg->activeSelf(); }, 9), 0);
    const double booted = s.engine().time().unscaledTime - pressed;
    EXPECT_LE(booted, 8.5 + SeatScene::kFrame) << "the second press did not start the boot over";
}

// The boot: the power-on sound at once at 0.6, the hum and the spinner after 3.5 s, the desktop after
// a further 3 to 5 s. Across seeds the wait differs, and always stays inside those bounds.
TEST(ComputerSeat, TheDesktopComesUpBetweenSixAndAHalfAndEightAndAHalfSeconds) {
    std::vector<double> boots;
    for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        SeatScene s(seed);
        s.sitDown();
        s.press("startpc");
        EXPECT_TRUE(s.zoom->computerisOpen);
        EXPECT_FALSE(s.spaceTips->activeSelf());
        auto start = s.played("start");
        ASSERT_EQ(start.size(), 1u);
        EXPECT_FLOAT_EQ(start[0].volume, 0.6f);

        // The checks at 3.4 s and 3.55 s close in on the 3.5 s mark from both sides.
        s.seconds(3.4);
        EXPECT_FALSE(s.hum->enabled());
        EXPECT_FALSE(s.loadingIcon->activeSelf());
        s.seconds(0.15);
        EXPECT_TRUE(s.hum->enabled());
        EXPECT_TRUE(s.loadingIcon->activeSelf());
        EXPECT_EQ(s.played("hum").size(), 1u) << "the hum starts with its source";

        // At most 4.95 s can remain at this point, 8.5 - 3.55, so six seconds is ample.
        const double more = s.until([&] { return s.normalBg->activeSelf(); }, 6);
        ASSERT_GE(more, 0);
        // Counted from the press: 3.5 + 3 gives the 6.5 s lower bound and 3.5 + 5 the 8.5 s upper
        // one, with one frame of slack since the desktop is only seen on frame boundaries.
        const double total = 3.55 + more;
        EXPECT_GE(total, 6.5 - SeatScene::kFrame);
        EXPECT_LE(total, 8.5 + SeatScene::kFrame);
        EXPECT_FALSE(s.blackBg->activeSelf());
        EXPECT_FALSE(s.loadingIcon->activeSelf());
        boots.push_back(total);
    }
    // The list cannot be empty here, because a failed assertion in the loop ends the test, so both
    // iterators may be dereferenced.
    const auto [lo, hi] = std::minmax_element(boots.begin(), boots.end());
    EXPECT_GT(*hi - *lo, 0.3) << "the wait is drawn, not fixed";
}

TEST(ComputerSeat, ComingBackToARunningComputerShowsTheDesktopAtOnce) {
    SeatScene s;
    s.sitDown();
    s.bootFully();
    s.standUp();
    EXPECT_TRUE(s.zoomSC->activeSelf()) << "the running computer keeps its seat object";
    EXPECT_TRUE(s.hum->isActiveAndEnabled()) << "and keeps humming";
    EXPECT_TRUE(s.normalBg->activeSelf());

    s.sitDown();
    EXPECT_TRUE(s.normalBg->activeSelf());
    EXPECT_FALSE(s.blackBg->activeSelf());
    EXPECT_FALSE(s.spaceTips->activeSelf());
    EXPECT_TRUE(s.computerTips->activeSelf());
    // The count covers the whole life of the scene, so the one event is the first boot's.
    EXPECT_EQ(s.played("start").size(), 1u) << "nothing boots again";
}

// Hiding the view hides the hands; a hand animator that lost its pose meanwhile gets it back.
TEST(ComputerSeat, AHeldToolIsBackInItsPoseAfterStandingUp) {
    SeatScene s;
    s.ray->movedItemID = "baseballbat";
    // The pose is set to match the held item's id, as it would be with the bat in hand.
    s.handAnim->setBool("baseball", true);
    s.sitDown();
    EXPECT_FALSE(s.holdPoints->activeInHierarchy());
    // Drops the pose by hand while the hands are hidden. The held item's id still names the bat,
    // so the right pose can be worked out again on standing up.
    s.handAnim->setBool("baseball", false);
    s.standUp();
    EXPECT_TRUE(s.handAnim->getBool("baseball"));
    EXPECT_EQ(s.ray->movedItemID, "baseballbat");
    EXPECT_TRUE(s.holdPoints->activeInHierarchy());
}

TEST(ComputerSeat, ZoomMovesTheFieldOfViewAtFifteenDegreesASecond) {
    SeatScene s;
    s.sitDown();
    ASSERT_FLOAT_EQ(s.computerCam->fieldOfView, 60);
    s.press("focus"); // the press frame already moves one step
    EXPECT_TRUE(s.zoom->focus);
    // Starts at one frame to count the step taken by the press itself; otherwise the expected
    // angle would be off by 15 degrees times the frame time.
    double elapsed = SeatScene::kFrame;
    for (double wait : {0.5, 0.5, 1.0, 1.0}) {
        s.seconds(wait);
        elapsed += wait;
        SCOPED_TRACE("after " + std::to_string(elapsed) + " s");
        // The view narrows from 60 and stops at 30 after two seconds: about 52.5 at 0.5 s, 45 at 1
        // s, 30 at 2 s and still 30 at 3 s.
        EXPECT_NEAR(s.computerCam->fieldOfView, std::max(30.0, 60 - 15 * elapsed), 1e-2);
    }
    s.press("focus");
    EXPECT_FALSE(s.zoom->focus);
    // The press has already widened the view by one frame, so the rest of the second brings it to
    // 30 + 15 = 45.
    s.seconds(1 - SeatScene::kFrame);
    EXPECT_NEAR(s.computerCam->fieldOfView, 45, 1e-2) << "and back out at the same rate";
}

// Zoomed in, the camera turns to the rotation whose Euler angles are the target's offset.
TEST(ComputerSeat, ZoomingTurnsTheCameraToTheTargetsView) {
    SeatScene s;
    s.sitDown();
    const Quat zoomed = Quat::euler(4, 20, 0);
    // The angle between the two rotations is compared instead of single Euler angles, which can
    // differ for the same orientation.
    const float before = Quat::angle(s.computerCamera->transform().rotation(), zoomed);
    s.press("focus");
    s.frames(1);
    const float after = Quat::angle(s.computerCamera->transform().rotation(), zoomed);
    EXPECT_LT(after, before);
    EXPECT_GT(after, 0.5f) << "a gradual turn, not a jump";
    s.seconds(4);
    EXPECT_LT(Quat::angle(s.computerCamera->transform().rotation(), zoomed), 0.1f);
}

// Keys pressed while walking past a running computer leave its seat as it was.
TEST(ComputerSeat, ARunningComputerIgnoresZoomWhileThePlayerWalks) {
    SeatScene s;
    s.sitDown();
    s.bootFully();
    s.standUp();
    // The zoom object is still active after standing up, so these keys must be turned down because
    // nobody is seated, not because the object is off.
    s.press("focus");
    EXPECT_FALSE(s.zoom->focus);
    s.press("exit");
    EXPECT_FALSE(s.seat->enterComputer);
    EXPECT_FALSE(s.motor->freezed);
}

TEST(ComputerSeat, ShutdownShowsTheBlackScreenAndTheSwitchOnHintAgain) {
    SeatScene s;
    s.sitDown();
    s.bootFully();
    // Called directly while the player is still seated, which is why the switch-on hint comes back
    // at once.
    s.zoom->Shutdown();
    EXPECT_FALSE(s.zoom->computerisOpen);
    EXPECT_TRUE(s.spaceTips->activeSelf());
    EXPECT_TRUE(s.blackBg->activeSelf());
    EXPECT_FALSE(s.normalBg->activeSelf());
    // It can be switched on again.
    s.bootFully();
    EXPECT_TRUE(s.normalBg->activeSelf());
    // The first boot and the one after the shutdown.
    EXPECT_EQ(s.played("start").size(), 2u);
}

TEST(ComputerSeat, ShuttingDownDuringTheBootKeepsTheDesktopDown) {
    SeatScene s;
    s.sitDown();
    s.press("startpc");
    // Four seconds fall after the spinner appears at 3.5 s and before the earliest desktop at 6.5
    // s, so the shutdown hits the random wait.
    s.seconds(4);
    ASSERT_TRUE(s.loadingIcon->activeSelf());
    s.zoom->Shutdown();
    EXPECT_FALSE(s.loadingIcon->activeSelf());
    // This reaches ten seconds after the press, past the latest boot at 8.5 s; a wait left running
    // would have shown the desktop by now.
    s.seconds(6);
    EXPECT_FALSE(s.normalBg->activeSelf());
    EXPECT_TRUE(s.blackBg->activeSelf());
}

} // namespace
} // namespace bl::test
