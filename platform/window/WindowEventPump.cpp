/*
 * Drains the queue of waiting SDL events on each call, gathering flags in a summary before an
 * event goes on to the interface and perhaps the game's input, so Escape and clicks are reported
 * even when the interface takes them.
 */
#include "platform/window/WindowEventPump.h"

#include <SDL.h>

#include "platform/ui/Screen.h"
#include "platform/window/ImGuiCanvas.h"
#include "platform/window/SdlInput.h"
#include "platform/window/SdlWindow.h"

namespace bl {

WindowEventPump::Summary WindowEventPump::poll(SdlWindow& window, ImGuiCanvas& canvas, SdlInput& input, Screen& screen) {
    Summary s;
    const Uint32 id = SDL_GetWindowID(window.handle());
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // A close request ends here: neither the interface nor the input sees it, yet the loop
        // goes on to empty the queue.
        if (e.type == SDL_QUIT || (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_CLOSE && e.window.windowID == id)) {
            s.closed = true;
            continue;
        }
        if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_ESCAPE) s.escapePressed = true;
        if (e.type == SDL_MOUSEBUTTONDOWN) s.clicked = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) s.focusLost = true;
        if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
            window.noteResized(screen, e.window.data1, e.window.data2);
        // The window event also reaches the input so that held keys let go on focus loss.
        if (!canvas.handle(e) || e.type == SDL_WINDOWEVENT) input.handle(e);
    }
    return s;
}

} // namespace bl
