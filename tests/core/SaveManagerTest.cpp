// The start-up load flag: how long tables take items that the player did not set down.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/PrefKeys.h"
#include "core/SaveManager.h"
#include "core/SaveSequence.h"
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
    // 50 marks a new game, 0 one with no start recorded, and 20 a continued one. The first two
    // behave alike.
    for (const Case k : {Case{50, 1.0, true}, Case{0, 1.0, true}, Case{20, 3.0, false}}) {
        Engine engine(EngineConfig{});
        engine.prefs().setInt(PrefKeys::gamestart, k.gamestart);
        Scene& scene = engine.emptyScene();
        auto& poster = scene.createObject("Poster");
        auto& o = scene.createObject("SaveManager");
        auto& save = o.addComponent<SaveManager>();
        save.myPoster = &poster;
        // The poster is made active first, so finding it hidden later is the manager's doing.
        scene.activate(poster);
        scene.activate(o);
        EXPECT_TRUE(save.loadPermit) << k.gamestart;
        const double frame = 1.0 / 60;
        double t = 0;
        // The two loops share t and stop 0.05 s, or three frames, either side of the limit: for
        // 1.0 s the permit must still be open at about 0.95 and closed at about 1.05. The margin
        // keeps frame rounding out of the result.
        for (; t < k.closesAfter - 0.05; t += frame) engine.step(frame);
        EXPECT_TRUE(save.loadPermit) << k.gamestart << " at " << t;
        for (; t < k.closesAfter + 0.05; t += frame) engine.step(frame);
        EXPECT_FALSE(save.loadPermit) << k.gamestart << " at " << t;
        EXPECT_EQ(poster.activeSelf(), k.posterShown) << k.gamestart;
    }
}

// A continued game loads the parties in the sequence's order, one second in; a new game loads none.
TEST(SaveManager, AContinuedGameLoadsThePartiesInTheSequencesOrder) {
    for (const int gamestart : {20, 50}) {
        Engine engine(EngineConfig{});
        engine.prefs().setInt(PrefKeys::gamestart, gamestart);
        std::vector<std::string> loaded;
        // The parties register with a service of the engine, and do so before the manager is
        // activated, so all are in place when loading comes.
        auto& load = engine.service<SaveSequence>().load;
        // Filled in another order than the one expected below, so the result can't merely repeat
        // the order of filling.
        for (const char* party : {"fridge", "items", "bills"})
            load.fill(party, [&loaded, &engine, party] {
                // Compared with 0.99 and not 1, because a sum of sixtieths may fall just short of
                // a whole second. A party run too soon spoils its own entry and so fails the
                // comparison.
                loaded.push_back(party + std::string(engine.time().time >= 0.99 ? "" : " too early"));
            });
        Scene& scene = engine.emptyScene();
        auto& o = scene.createObject("SaveManager");
        o.addComponent<SaveManager>();
        scene.activate(o);
        // 90 frames are 1.5 s, well past the load at one second.
        for (int i = 0; i < 90; ++i) engine.step(1.0 / 60);
        if (gamestart == 20) {
            EXPECT_EQ(loaded, (std::vector<std::string>{"items", "bills", "fridge"}));
        } else {
            EXPECT_TRUE(loaded.empty());
        }
    }
}

} // namespace
} // namespace bl::test
