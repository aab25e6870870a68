// bytelounge: plays the game. Until the window front end exists every run is headless.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRegistry.h"
#include "app/HeadlessPlay.h"
#include "app/ScenarioError.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "platform/SceneError.h"
#include "platform/SoundFileError.h"
#include "platform/SqlitePrefStore.h"
#include "platform/StoreError.h"
#include "platform/TextError.h"

int main(int argc, char** argv) {
    using namespace bl;
    CommandLine options;
    try {
        options = CommandLine::parse(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const UsageError& e) {
        std::cerr << "bytelounge: " << e.what() << "\n" << CommandLine::usage();
        return 2;
    }
    if (options.help) {
        std::cout << CommandLine::usage();
        return 0;
    }
    try {
        EngineConfig config;
        config.assetDir = options.assets;
        config.seed = options.seed;
        config.prefs = std::make_unique<SqlitePrefStore>(options.prefs ? *options.prefs : CommandLine::defaultPrefsPath());
        auto engine = makeGameEngine(std::move(config));
        if (options.verbose)
            engine->log().setSink([](const Log::Line& l) { std::cerr << "log: " << l.text << "\n"; });

        if (options.scenario) {
            ScenarioRunner runner(*engine, std::cout);
            runner.run(ScenarioScript::load(*options.scenario));
            return 0;
        }
        if (!options.headless) std::cout << "No window front end yet: playing headless.\n";
        HeadlessPlay(*engine, std::cout).run(options.hours);
        return 0;
    } catch (const ScenarioError& e) {
        std::cerr << e.what() << "\n";
        return e.exitCode();
    } catch (const StoreError& e) {
        std::cerr << "bytelounge: " << e.what() << "\n";
        return 3;
    } catch (const SceneError& e) {
        std::cerr << "bytelounge: " << e.what() << "\n";
        return 2;
    } catch (const SoundFileError& e) {
        std::cerr << "bytelounge: " << e.what() << "\n";
        return 2;
    } catch (const TextError& e) {
        std::cerr << "bytelounge: " << e.what() << "\n";
        return 2;
    }
}
