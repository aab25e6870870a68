// The start-up load flag: how long tables take items that the player did not set down.
#include <gtest/gtest.h>

#include "core/PrefKeys.h"
#include "core/SaveManager.h"
#include "platform/scene/Engine.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/Scene.h"

namespace bl::test {
namespace {

TEST(SaveManager, TheLoadPermitClosesOneSecondIntoANewGameAndThreeIntoAContinuedOne) {
    struct Case {
        int gamestart;
        double closesAfter;
        bool posterShown;
    };
    for (const Case k : {Case{50, 1.0, true}, Case{0, 1.0, true}, Case{20, 3.0, false}}) {
        Engine engine(EngineConfig{});
        engine.prefs().setInt(PrefKeys::gamestart, k.gamestart);
        Scene& scene = engine.emptyScene();
        auto& poster = scene.createObject("Poster");
        auto& o = scene.createObject("SaveManager");
        auto& save = o.addComponent<SaveManager>();
        save.myPoster = &poster;
        scene.activate(poster);
        scene.activate(o);
        EXPECT_TRUE(save.loadPermit) << k.gamestart;
        const double frame = 1.0 / 60;
        double t = 0;
        for (; t < k.closesAfter - 0.05; t += frame) engine.step(frame);
        EXPECT_TRUE(save.loadPermit) << k.gamestart << " at " << t;
        for (; t < k.closesAfter + 0.05; t += frame) engine.step(frame);
        EXPECT_FALSE(save.loadPermit) << k.gamestart << " at " << t;
        EXPECT_EQ(poster.activeSelf(), k.posterShown) << k.gamestart;
    }
}

} // namespace
} // namespace bl::test
