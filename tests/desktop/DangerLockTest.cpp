// A closed room's lock: its barrier stands and its warning sign pops up while the player is near;
// once the room is rented the barrier and the lock are gone.
#include <gtest/gtest.h>

#include "desktop/DangerLock.h"
#include "equipment/KitchenLockerOpener.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Transform.h"
#include "tests/support/TestAssets.h"

namespace bl {
namespace {

constexpr double kFrame = 1.0 / 60;

// A lock with its barrier and sign as children, and a player who starts ten units away, out of
// range. The constructor wires the lock's fields before activating anything and runs one frame, so
// each test begins with the sign hidden.
struct LockScene {
    Engine engine{test::withAssets()};
    Scene& scene = engine.emptyScene();
    GameObject* player = nullptr;
    GameObject* lockObject = nullptr;
    DangerLock* lock = nullptr;
    GameObject* barrier = nullptr;
    GameObject* sign = nullptr;
    Animator* signAnim = nullptr;

    LockScene() {
        player = &scene.createObject("Player");
        player->transform().setPosition({10, 0, 0});
        lockObject = &scene.createObject("DangerLock1");
        // The lock is raised above the player's height so that a distance that counted the height
        // would differ from one measured along the floor.
        lockObject->transform().setPosition({0, 1.1f, 0});
        barrier = &scene.createObject("Barrier", lockObject);
        sign = &scene.createObject("Sign", lockObject);
        signAnim = &sign->addComponent<Animator>();
        sign->setActive(false);
        lock = &lockObject->addComponent<DangerLock>();
        lock->player = player;
        lock->dangerCollider = barrier;
        lock->dangerSFXFirst = signAnim;
        scene.activate(*player);
        scene.activate(*lockObject);
        engine.step(kFrame);
    }
    void walkTo(float x) { player->transform().setPosition({x, 0, 0.5f}); }
    void wait(double seconds) {
        // The small margin absorbs rounding in the running sum. wait(kFrame) runs exactly one
        // step, and wait(0.5) does not gain an extra one from a sum that falls a hair short.
        for (double t = 0; t < seconds - 1e-9; t += kFrame) engine.step(kFrame);
    }
    // The animator's flag, which is separate from whether the sign object is active: while the
    // sign closes, the flag is already false and the object still active.
    bool open() const { return signAnim->getBool("dangeropen"); }
};

TEST(DangerLock, TheSignShowsNearTheLockAndHidesAfterThePlayerLeaves) {
    LockScene s;
    EXPECT_FALSE(s.sign->activeSelf());
    s.walkTo(2.5f);
    s.wait(kFrame);
    EXPECT_TRUE(s.sign->activeSelf());
    EXPECT_TRUE(s.open());
    // The player stands at x = 2.5 and z = 0.5, so the distance is sqrt(6.25 + 0.25), about 2.55.
    // With the height of 1.1 included it would be about 2.78 and fail.
    EXPECT_NEAR(s.lock->dist, 2.55f, 0.01f) << "measured along the floor";
    s.wait(2);
    EXPECT_TRUE(s.lock->_activeCompleted);
    s.walkTo(6);
    s.wait(kFrame);
    EXPECT_FALSE(s.open());
    EXPECT_TRUE(s.sign->activeSelf()) << "the sign closes before it hides";
    // The two waits bracket the closing time: the sign is still active about 1.4 seconds after the
    // flag falls and gone by about 1.6.
    s.wait(1.4);
    EXPECT_TRUE(s.sign->activeSelf());
    s.wait(0.2);
    EXPECT_FALSE(s.sign->activeSelf());
    EXPECT_TRUE(s.barrier->activeSelf());
}

TEST(DangerLock, APlayerWhoLeavesEarlyLetsTheSignFinishOpeningBeforeItCloses) {
    LockScene s;
    s.walkTo(1);
    // The player leaves half a second into the opening. The flag still holds at 1.2 seconds and
    // has fallen by 1.4, so the closing waits for the opening to finish rather than for the
    // player.
    s.wait(0.5);
    s.walkTo(8);
    s.wait(0.7);
    EXPECT_TRUE(s.open()) << "still opening";
    s.wait(0.2);
    EXPECT_FALSE(s.open()) << "opened, with the player away: closing";
    EXPECT_TRUE(s.sign->activeSelf());
    s.wait(1.6);
    EXPECT_FALSE(s.sign->activeSelf());
    // Back once it has hidden: it opens again at once.
    s.walkTo(1);
    s.wait(kFrame);
    EXPECT_TRUE(s.open());
    EXPECT_TRUE(s.sign->activeSelf());
}

TEST(DangerLock, AnOpenLockTakesItsBarrierAndItselfAway) {
    LockScene s;
    s.walkTo(1);
    s.wait(0.2);
    // Set while the sign is still opening. Unlike a player walking away, an open lock does not
    // wait for the animation: one frame later the barrier and the lock object are both inactive.
    s.lock->lockOpen = true;
    s.wait(kFrame);
    EXPECT_FALSE(s.barrier->activeSelf());
    EXPECT_FALSE(s.open());
    EXPECT_FALSE(s.lockObject->activeSelf());
}

TEST(KitchenLockerOpener, TheCoversGoOnlyWithTheChefHiredAndTheKitchenRented) {
    struct Case {
        bool chef, rented, covered;
    };
    // All four combinations, because either condition alone must leave the covers in place.
    for (const Case c : {Case{false, false, true}, Case{true, false, true}, Case{false, true, true},
                         Case{true, true, false}}) {
        SCOPED_TRACE(std::to_string(c.chef) + std::to_string(c.rented));
        LockScene s;
        GameObject& chef = s.scene.createObject("Chef");
        // The opener takes the chef as hired when this object is active.
        chef.setActive(c.chef);
        GameObject& o = s.scene.createObject("Opener");
        GameObject& lock1 = s.scene.createObject("lock1", &o);
        GameObject& lock3 = s.scene.createObject("lock3", &o);
        auto& opener = o.addComponent<KitchenLockerOpener>();
        opener.chef = &chef;
        opener.dangerLock = s.lock;
        opener.lock1 = &lock1;
        opener.lock3 = &lock3;
        s.lock->lockOpen = c.rented;
        s.scene.activate(chef);
        s.scene.activate(o);
        s.wait(0.1);
        EXPECT_EQ(lock1.activeSelf(), c.covered);
        EXPECT_EQ(lock3.activeSelf(), c.covered);
        // Nothing puts the covers back.
        chef.setActive(false);
        s.wait(0.1);
        EXPECT_EQ(lock1.activeSelf(), c.covered);
    }
}

} // namespace
} // namespace bl
