// bytelounge: plays the game in a window, or headless (--headless, --scenario, or no display).
#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/GameRegistry.h"
#include "app/HeadlessPlay.h"
#include "app/QuitSignal.h"
#include "app/WindowPlay.h"
#include "app/ScenarioRunner.h"
#include "app/ScenarioScript.h"
#include "app/StartCheck.h"
#include "core/PrefKinds.h"
#include "platform/scene/EdgeError.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SqlitePrefStore.h"
#include "platform/ui/Screen.h"
#include "platform/window/SdlAudio.h"
#include "platform/window/SdlWindow.h"

namespace {

// After play: the store tries once more to write what it holds only in memory; when that fails
// too, the player learns what was not saved and the run ends non-zero.
int storeExitCode(bl::Engine& engine) {
    bl::PrefStore& prefs = engine.prefs();
    prefs.service();
    if (!prefs.health().failing) return 0;
    const std::size_t keys = prefs.health().pending;
    std::cerr << "bytelounge: the last changes were not saved (" << keys << (keys == 1 ? " key is" : " keys are")
              << " not in the file): " << prefs.health().reason << "\n";
    return 3;
}

} // namespace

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
            auto prefs = std::make_unique<SqlitePrefStore>(options.prefs ? *options.prefs : CommandLine::defaultPrefsPath(),
                                                           PrefKinds::expected);
            for (const std::string& note : PrefKinds::repair(*prefs)) std::cerr << "bytelounge: " << note << "\n";
            config.prefs = std::move(prefs);
            config.audio = std::move(audio);
            auto engine = makeGameEngine(std::move(config));
            StartCheck::run(*engine);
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
            // The scenario runs before the window opens: the screen is already the picture's size, so the
            // options list the mode the picture shows.
            Screen& screen = engine->screen();
            screen.setResolution(options.size.width, options.size.height, false);
            if (std::ranges::find(screen.resolutions(), Screen::Resolution{options.size.width, options.size.height}) ==
                screen.resolutions().end()) {
                auto modes = screen.resolutions();
                modes.push_back({options.size.width, options.size.height});
                screen.setResolutions(std::move(modes));
            }
            ScenarioRunner runner(*engine, std::cout);
            runner.setView(options.size.width, options.size.height);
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
            return storeExitCode(*engine);
        }
        if (options.scenario) {
            auto engine = makeEngine(nullptr);
            ScenarioRunner runner(*engine, std::cout);
            runner.run(ScenarioScript::load(*options.scenario));
            return storeExitCode(*engine);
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
                return storeExitCode(*engine);
            }
            std::cout << "No display: playing headless.\n";
            if (options.verbose) std::cerr << "log: " << whyNot << "\n";
        }
        // A signal ends the play as its last hour would: the engine's teardown folds the store's journal.
        QuitSignal::install();
        auto engine = makeEngine(nullptr);
        HeadlessPlay(*engine, std::cout).run(options.hours);
        return storeExitCode(*engine);
    } catch (const EdgeError& e) {
        // A file, the store or a scenario at fault: its own one line and exit code.
        std::cerr << "bytelounge: " << e.what() << "\n";
        return e.exitCode();
    } catch (const std::exception& e) {
        std::cerr << "bytelounge: internal error: " << e.what() << "\n";
        return 70;
    } catch (...) {
        std::cerr << "bytelounge: internal error of an unknown kind\n";
        return 71;
    }
}
