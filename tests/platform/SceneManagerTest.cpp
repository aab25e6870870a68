/*
 * Steps an engine frame by frame to check when a requested scene replaces the running one and what
 * remains if the load fails. A loadScene call only records the request, step() carries it out
 * after the old scene has run its frame, and loadNow loads within the call. Probe components write
 * to the engine's log, so the order of those lines shows the order of teardown, wake-up and start.
 * The test components are registered before scenes 0 and 1 are loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/store/MemoryPrefStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/SceneManager.h"
#include "tests/platform/LoaderTestComponents.h"
#include "tests/platform/TempAssetDir.h"
#include "tests/support/ForwardingPrefStore.h"

namespace bl {
namespace {

EngineConfig configFor(std::filesystem::path assetDir) {
    EngineConfig c;
    c.assetDir = std::move(assetDir);
    return c;
}

// Keeps the log order but drops lines without the "probe " prefix, so other engine messages can't
// upset the exact comparisons.
std::vector<std::string> probeLines(const Log& log) {
    std::vector<std::string> out;
    for (const auto& l : log.lines())
        if (l.text.starts_with("probe ")) out.push_back(l.text);
    return out;
}

// Counts checkpoints; the rest goes to an in-memory store.
class CheckpointCounter : public test::ForwardingPrefStore {
public:
    // Holds a reference, so the counter must outlive the store and the engine that receives it.
    explicit CheckpointCounter(int& count) : count_(count) {}
    void checkpoint() override { ++count_; }

private:
    int& count_;
};

// Scene 0 of the test asset folder is tests/platform/scenes/fixture.json, scene 1 second.json.
class Scenes : public ::testing::Test {
protected:
    Scenes() : engine(configFor(BL_TEST_DIR "/platform")) { loadertest::registerLoaderTestComponents(engine.registry()); }
    Engine engine;
};

TEST_F(Scenes, LoadSceneIsPerformedAtTheEndOfTheFrameReportingProgress) {
    // Number 7 differs from the requested scene 1, so currentNumber() tells which of the two is in
    // place.
    Scene& old = engine.emptyScene(7);
    GameObject& o = old.createObject("Old");
    o.addComponent<loadertest::Probe>();
    old.activate(o);

    struct Report { float progress; bool loading; };
    std::vector<Report> reports;
    // Samples loading() inside the callback, since by the time step() returns the flag is already
    // false.
    engine.scenes().setProgressListener([&](float p) { reports.push_back({p, engine.scenes().loading()}); });

    engine.scenes().loadScene(1);
    EXPECT_TRUE(engine.scenes().loading());
    EXPECT_EQ(engine.scenes().currentNumber(), 7);
    EXPECT_TRUE(reports.empty());

    engine.step(1.0 / 60);
    EXPECT_FALSE(engine.scenes().loading());
    EXPECT_EQ(engine.scenes().currentNumber(), 1);
    EXPECT_FLOAT_EQ(engine.scenes().progress(), 1);
    // Fatal on a mismatch because the lines below index four reports.
    ASSERT_EQ(reports.size(), 4u);
    const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f};
    for (std::size_t i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(reports[i].progress, expected[i]);
    EXPECT_TRUE(reports[0].loading);

    // The old scene ran its frame, was torn down, then the new one woke; it starts next frame.
    EXPECT_EQ(probeLines(engine.log()), (std::vector<std::string>{
                                            "probe awake Old peer=none",
                                            "probe start Old",
                                            "probe destroy Old",
                                            "probe awake Second peer=none",
                                        }));
    // Waking and starting fall in different frames: Second woke at the end of the first step and
    // starts only in this one.
    engine.step(1.0 / 60);
    EXPECT_EQ(probeLines(engine.log()).back(), "probe start Second");
}

TEST_F(Scenes, TheLastRequestOfAFrameWins) {
    engine.emptyScene(7);
    engine.scenes().loadScene(0);
    // Replaces the pending request for scene 0 instead of queuing behind it.
    engine.scenes().loadScene(1);
    engine.step(1.0 / 60);
    EXPECT_EQ(engine.scenes().currentNumber(), 1);
    ASSERT_NE(engine.scene()->find("Second"), nullptr);
}

TEST(ScenesFailing, ABadRequestedSceneThrowsOnceAndTheOldSceneGoesOn) {
    TempAssetDir assets;
    assets.write("scenes/scenes.json", R"(["broken.json"])");
    assets.write("scenes/broken.json", R"({"objects": [{"name": "Room", "components": [{"type": "Lamp"}]}]})");
    Engine engine(configFor(assets.path()));
    engine.emptyScene(7);

    engine.scenes().loadScene(0);
    // The exception leaves through step(), not loadScene. The request is used up all the same, so
    // the step at the end of the test doesn't try the load again.
    EXPECT_THROW(engine.step(1.0 / 60), SceneError);
    EXPECT_EQ(engine.scenes().currentNumber(), 7);
    EXPECT_FALSE(engine.scenes().loading());
    EXPECT_FLOAT_EQ(engine.scenes().progress(), 0);
    EXPECT_NO_THROW(engine.step(1.0 / 60));
}

TEST(ScenesCheckpoint, TheStoreIsCheckpointedAfterEachLoad) {
    // Declared before the engine, so it is destroyed after the store that refers to it.
    int checkpoints = 0;
    EngineConfig config = configFor(BL_TEST_DIR "/platform");
    config.prefs = std::make_unique<CheckpointCounter>(checkpoints);
    Engine engine(std::move(config));
    loadertest::registerLoaderTestComponents(engine.registry());

    engine.scenes().loadNow(1);
    EXPECT_EQ(checkpoints, 1);
    engine.scenes().loadNow(0);
    EXPECT_EQ(checkpoints, 2);
}

TEST_F(Scenes, CurrentNumberIsMinusOneBeforeAnyScene) {
    EXPECT_EQ(engine.scenes().currentNumber(), -1);
    EXPECT_FALSE(engine.scenes().loading());
    // The path for a scene number can be looked up while no scene is loaded.
    EXPECT_EQ(engine.scenes().fileOf(1), std::filesystem::path(BL_TEST_DIR "/platform") / "scenes" / "second.json");
}

} // namespace
} // namespace bl
