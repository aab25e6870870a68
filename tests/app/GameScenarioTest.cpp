// Every scenario under tests/app/scenarios runs on the game's real scenes and must end cleanly.
#include "tests/app/ScenarioFixture.h"

#include <algorithm>
#include <cctype>

#include "platform/scene/SceneManager.h"
#include "platform/scene/TemplateLibrary.h"

namespace bl::test {
namespace {

std::vector<std::string> scenarioFiles() {
    std::vector<std::string> files;
    for (const auto& e : std::filesystem::directory_iterator(std::string(BL_TEST_DIR) + "/app/scenarios"))
        if (e.path().extension() == ".scn") files.push_back(e.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

class GameScenarioTest : public ::testing::TestWithParam<std::string> {};

TEST_P(GameScenarioTest, RunsToTheEnd) {
    auto engine = gameEngine();
    std::ifstream in(std::string(BL_TEST_DIR) + "/app/scenarios/" + GetParam());
    std::stringstream text;
    text << in.rdbuf();
    auto r = runScenario(*engine, text.str(), GetParam());
    EXPECT_EQ(r.exitCode, 0) << r.output;
}

INSTANTIATE_TEST_SUITE_P(Scenarios, GameScenarioTest, ::testing::ValuesIn(scenarioFiles()),
                         [](const auto& info) {
                             std::string n = info.param.substr(0, info.param.size() - 4);
                             std::replace_if(n.begin(), n.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return n;
                         });

// The shipped scenes and templates load with the game's own classes: a mistake in them fails here,
// not in front of a player.
TEST(GameAssetsTest, EveryShippedSceneAndTemplateLoads) {
    auto engine = gameEngine();
    for (int n : {0, 1}) {
        EXPECT_NO_THROW(engine->scenes().loadNow(n)) << "scene " << n;
        engine->step(1.0 / 60);
    }
    for (const auto& error : engine->templates().validateAll()) ADD_FAILURE() << error;
}

} // namespace
} // namespace bl::test
