// The night's saved-game notice appears only when the store holds every value on disk.
#include <gtest/gtest.h>

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "tests/support/ScriptedPrefStore.h"
#include "time/SleepManager.h"

namespace bl {
namespace {

TEST(SleepSavedNotice, IsShownAfterTheNightOnlyWhenTheStoreIsHealthy) {
    // Each round builds a new engine and store, so a trigger set in the healthy round cannot show
    // up in the failing one.
    for (const bool failing : {false, true}) {
        auto owned = std::make_unique<test::ScriptedPrefStore>();
        // The store is about to move into the engine's configuration; this reference keeps it
        // within reach of the test, which sets its health later.
        test::ScriptedPrefStore& store = *owned;
        EngineConfig config;
        config.prefs = std::move(owned);
        Engine engine(std::move(config));
        Scene& scene = engine.emptyScene();
        auto& notice = scene.createObject("SavedNotice").addComponent<Animator>();
        auto& o = scene.createObject("SleepManager");
        auto& sleep = o.addComponent<SleepManager>();
        sleep.savedAnim = &notice;
        scene.activate(notice.gameObject());
        scene.activate(o);
        // The fault begins before the night, so the store is already failing when the game is
        // saved.
        if (failing) store.fail("cannot write the key 'gametimeday' in prefs.db: database or disk is full");

        sleep.Sleep();
        // 480 frames, or eight seconds, give the night time to end.
        for (int frame = 0; frame < 60 * 8; ++frame) engine.step(1.0 / 60);
        EXPECT_EQ(notice.getTrigger("saved"), !failing) << (failing ? "failing store" : "healthy store");
    }
}

} // namespace
} // namespace bl
