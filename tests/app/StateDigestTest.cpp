// The state digest: equal for equal runs, changed by what the game's rules see, blind to cosmetic draws.
#include "tests/app/ScenarioFixture.h"

#include "app/StateDigest.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Scene.h"
#include "platform/store/PrefStore.h"
#include "platform/time/Random.h"

namespace bl::test {
namespace {

// Reads the whole file into one string so that runWith can cut it by position. A file that does
// not open gives an empty string, not an error.
std::string scenarioText(const char* file) {
    std::ifstream in(std::string(BL_TEST_DIR) + "/app/scenarios/" + file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Hex text is the form that scenarios print and compare, so the tests can match it directly
// against their output.
std::string digestOf(Engine& engine) { return StateDigest::hex(StateDigest::of(engine)); }

// Runs a real scenario with `between` called after its first line (the new game), and gives the digest.
template <class Between> std::string runWith(std::uint32_t seed, const char* file, Between between) {
    auto engine = gameEngine(seed);
    const std::string text = scenarioText(file);
    const auto firstLine = text.find("newgame");
    // The cut falls just after the newgame line. For "newgame startup\nwait 1\n" the newline is at
    // 15 and split is 16; anything before newgame also goes into the head.
    const auto split = text.find('\n', firstLine) + 1;
    auto head = runScenario(*engine, text.substr(0, split), file);
    // EXPECT and not ASSERT, because ASSERT returns without a value and this function returns a
    // string.
    EXPECT_EQ(head.exitCode, 0) << head.output;
    between(*engine);
    // The rest runs on the same engine, so it continues from the state left by the head and by
    // `between`.
    auto rest = runScenario(*engine, text.substr(split), file);
    EXPECT_EQ(rest.exitCode, 0) << rest.output;
    return digestOf(*engine);
}

TEST(StateDigestTest, ARealScenarioTwiceWithOneSeedGivesOneDigest) {
    const auto nothing = [](Engine&) {};
    const std::string first = runWith(1, "customers_four_tables.scn", nothing);
    EXPECT_EQ(first.size(), 16u);
    EXPECT_EQ(first, runWith(1, "customers_four_tables.scn", nothing));
    // The controls: another seed, or one more draw from the game's stream, shows in the digest.
    EXPECT_NE(first, runWith(2, "customers_four_tables.scn", nothing));
    // The draw comes after the new game and before the rest of the scenario, so every later draw
    // from that stream is shifted by one.
    EXPECT_NE(first, runWith(1, "customers_four_tables.scn", [](Engine& e) { e.random().next(); }));
}

// Walking plays footsteps, whose clips come from the cosmetic stream: extra cosmetic draws change
// which clips play, yet not the digest.
TEST(StateDigestTest, CosmeticDrawsLeaveTheDigestAlone) {
    const char* walk = "newgame startup\naxis Vertical 1\nwait 3\naxis Vertical 0\nwait 0.5\n";
    auto play = [&](int extraDraws, std::vector<std::string>& steps) {
        auto engine = gameEngine(1);
        auto r = runScenario(*engine, "newgame startup\n");
        EXPECT_EQ(r.exitCode, 0) << r.output;
        for (int i = 0; i < extraDraws; ++i) engine->cosmeticRandom().next();
        // The newgame line has already run, so its 16 characters are cut from the script; running
        // it again would start over after the extra draws.
        r = runScenario(*engine, std::string(walk).substr(std::string("newgame startup\n").size()));
        EXPECT_EQ(r.exitCode, 0) << r.output;
        // Keeps the Player's one-shot clips in the order played, so comparing two lists compares
        // the sequence and not just the set.
        for (const auto& e : engine->audio().recorder()->events())
            if (e.source.find("Player") != std::string::npos && e.kind == PlayEvent::OneShot) steps.push_back(e.clip);
        return digestOf(*engine);
    };
    std::vector<std::string> plain, shifted;
    const std::string a = play(0, plain);
    const std::string b = play(7, shifted);
    // The two checks on the clips give the last one its meaning: without footsteps, or with the
    // same footsteps in both runs, equal digests would prove nothing about cosmetic draws.
    ASSERT_GE(plain.size(), 3u) << "the walk plays no footsteps";
    EXPECT_NE(plain, shifted) << "the extra draws did not reach the footsteps";
    EXPECT_EQ(a, b);
}

TEST(StateDigestTest, SeesTheStoreAndFieldsButNotAddresses) {
    auto build = [](Engine& engine) {
        Scene& scene = engine.emptyScene();
        auto& room = scene.createObject("Room");
        for (int i = 0; i < 3; ++i) scene.createObject("Box", &room).transform().setPosition({float(i), 0, 0});
        scene.activate(room);
    };
    // Both engines are alive at once, so their objects cannot share addresses. A digest that took
    // in a pointer would differ here.
    auto a = gameEngine(), b = gameEngine();
    build(*a);
    build(*b);
    EXPECT_EQ(digestOf(*a), digestOf(*b)) << "equal scenes in two engines (other addresses)";
    const std::string before = digestOf(*a);
    a->prefs().setInt("money", 3);
    const std::string stored = digestOf(*a);
    EXPECT_NE(stored, before);
    // Same key and same number, so only the stored kind can tell this digest from the previous
    // one.
    a->prefs().setFloat("money", 3);
    EXPECT_NE(digestOf(*a), stored) << "the same number as another kind";
    b->prefs().setInt("money", 3);
    // Index 1 has to be the Box placed at 0, 0, 0. On another Box this would change x as well, and
    // the digests would differ for a reason other than the sign of zero. Since -0.0f == 0 holds,
    // only a digest of the bits can see the change.
    b->scene()->objects()[1]->transform().setLocalPosition({0, -0.0f, 0});
    auto c = gameEngine();
    build(*c);
    // Gives c the same store as b, leaving the zero as the only difference.
    c->prefs().setInt("money", 3);
    EXPECT_NE(digestOf(*b), digestOf(*c)) << "-0 and 0 differ by their bits";
}

TEST(StateDigestTest, ScenariosPrintAndExpectTheDigest) {
    auto engine = gameEngine();
    engine->emptyScene();
    auto r = runScenario(*engine, "set pref.int:x 4\nprint digest\n");
    ASSERT_EQ(r.exitCode, 0) << r.output;
    // Taken after the run and compared with what was printed during it, so printing the digest
    // must not itself change the state.
    const std::string digest = digestOf(*engine);
    EXPECT_EQ(r.output, "digest = " + digest + "\n");
    EXPECT_EQ(runScenario(*engine, "expect digest == \"" + digest + "\"\n").exitCode, 0);
    // Storing 5 in place of 4 makes the old digest stale. The expectation is on the script's
    // second line, hence "d.scn:2" in the message, and a failed one ends with exit code 1.
    auto changed = runScenario(*engine, "set pref.int:x 5\nexpect digest == \"" + digest + "\"\n", "d.scn");
    EXPECT_EQ(changed.exitCode, 1);
    EXPECT_NE(changed.output.find("d.scn:2: expected digest == " + digest + ", found \""), std::string::npos)
        << changed.output;
}

} // namespace
} // namespace bl::test
