// The game's window mode applied to a real window (hidden, on the test display): a size that fits is
// taken, one larger than the display is refused and the mode in force stays.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <string>

#include "platform/ui/Screen.h"
#include "platform/window/SdlWindow.h"

namespace bl {
namespace {

TEST(WindowMode, ASizeThatFitsIsAppliedAndOneBeyondTheDisplayIsRefused) {
    std::string why;
    auto window = SdlWindow::open(WindowOptions::offscreen(640, 480), &why);
    ASSERT_TRUE(window) << "no OpenGL 3.3 window (" << why << "); run under a display, e.g. xvfb-run -a";
    Screen screen;
    window->apply(screen); // the first call reports the display's modes and the window's size
    ASSERT_EQ(screen.width(), 640);
    ASSERT_FALSE(screen.resolutions().empty());

    screen.setResolution(800, 600, false);
    window->apply(screen);
    int w = 0, h = 0;
    SDL_GetWindowSize(window->handle(), &w, &h);
    EXPECT_EQ(w, 800);
    EXPECT_EQ(h, 600);
    EXPECT_EQ(screen.refusals(), 0);

    screen.setResolution(100000, 100000, false);
    window->apply(screen);
    EXPECT_EQ(screen.refusals(), 1);
    EXPECT_EQ(screen.width(), 800) << "the mode in force stays";
    EXPECT_EQ(screen.height(), 600);
    SDL_GetWindowSize(window->handle(), &w, &h);
    EXPECT_EQ(w, 800);

    window->apply(screen); // nothing more asked: nothing more refused
    EXPECT_EQ(screen.refusals(), 1);
}

} // namespace
} // namespace bl
