#include "app/QuitSignal.h"

#include <csignal>

namespace bl {
namespace {

// A signal handler can reach nothing but a static flag: the one piece of global state the game keeps
// outside the managers' Instance.
volatile std::sig_atomic_t quitSignalled = 0;

extern "C" void onQuitSignal(int) { quitSignalled = 1; }

} // namespace

void QuitSignal::install() {
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool QuitSignal::raised() { return quitSignalled != 0; }

} // namespace bl
