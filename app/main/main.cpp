// bytelounge: plays the game in a window, or headless (--headless, --scenario, or no display).
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRegistry.h"
#include "app/HeadlessPlay.h"
#include "app/QuitSignal.h"
#include "app/WindowPlay.h"
#include "app/ScenarioError.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "platform/scene/SceneError.h"
#include "platform/audio/SoundFileError.h"
#include "platform/store/SqlitePrefStore.h"
#include "platform/store/StoreError.h"
#include "platform/ui/TextError.h"
#include "platform/input/InputBindingsError.h"
#include "platform/scene/SceneManager.h"
#include "platform/window/SdlAudio.h"
#include "platform/window/SdlWindow.h"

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
        auto makeEngine = [&](std::unique_ptr<AudioBackend> audio) {
            EngineConfig config;
            config.assetDir = options.assets;
            config.seed = options.seed;
            config.prefs = std::make_unique<SqlitePrefStore>(options.prefs ? *options.prefs : CommandLine::defaultPrefsPath());
            config.audio = std::move(audio);
            auto engine = makeGameEngine(std::move(config));
            if (options.verbose)
                engine->log().setSink([](const Log::Line& l) { std::cerr << "log: " << l.text << "\n"; });
            return engine;
        };
        WindowOptions windowOptions;
        windowOptions.width = options.size.width;
        windowOptions.height = options.size.height;
        const WindowPlay::Options playOptions{options.touch, options.fpsCap, options.frames};

        if (options.screenshot) {
            // The scenario runs as it does headless (fixed frame time, no sound), then one frame is drawn.
            auto engine = makeEngine(nullptr);
            ScenarioRunner runner(*engine, std::cout);
            if (options.scenario) runner.run(ScenarioScript::load(*options.scenario));
            else runner.run(ScenarioScript::parse("scene 0\n", "(screenshot)"));
            std::string whyNot;
            auto window = SdlWindow::open(WindowOptions::offscreen(options.size.width, options.size.height), &whyNot);
            if (!window) {
                std::cerr << "bytelounge: no window for the screenshot: " << whyNot << "\n";
                return 4;
            }
            WindowPlay play(*engine, *window, playOptions);
            if (std::string err = play.screenshot(*options.screenshot); !err.empty()) {
                std::cerr << "bytelounge: " << err << "\n";
                return 4;
            }
            return 0;
        }
        if (options.scenario) {
            auto engine = makeEngine(nullptr);
            ScenarioRunner runner(*engine, std::cout);
            runner.run(ScenarioScript::load(*options.scenario));
            return 0;
        }
        if (!options.headless) {
            std::string whyNot;
            if (auto window = SdlWindow::open(windowOptions, &whyNot)) {
                if (!options.verbose) SdlAudio::silenceDeviceLibrary();
                auto audio = std::make_unique<SdlAudio>(options.assets / "sounds");
                SdlAudio& sound = *audio;
                auto engine = makeEngine(std::move(audio));
                sound.reportTo(engine->log());
                engine->scenes().loadNow(0);
                WindowPlay play(*engine, *window, playOptions);
                play.run();
                return 0;
            }
            std::cout << "No display: playing headless.\n";
            if (options.verbose) std::cerr << "log: " << whyNot << "\n";
        }
        // A signal ends the play as its last hour would: the engine's teardown folds the store's journal.
        QuitSignal::install();
        auto engine = makeEngine(nullptr);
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
    } catch (const InputBindingsError& e) {
        std::cerr << "bytelounge: " << e.what() << "\n";
        return 2;
    }
}
