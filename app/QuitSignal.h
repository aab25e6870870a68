#pragma once

namespace bl {

// SIGTERM and SIGINT as a request to quit, for the headless play: the handler only sets a flag, and
// the play's loop polls it between frames, so the run ends as a normal one does (the engine's
// teardown folds the store's journal into its file).
class QuitSignal {
public:
    // Installs the handler for both signals; calling it again changes nothing.
    static void install();
    static bool raised();
};

} // namespace bl
