#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/InputBindings.h"

union SDL_Event;
struct SDL_Window;
struct _SDL_GameController;

namespace bl {

class Cursor;
class Input;

// Feeds the engine's named buttons and axes from the keyboard, the mouse and game controllers, as
// the bindings say. A name changes only when what this device gives for it changes, so the touch
// controls and this share names without undoing each other's writes.
class SdlInput {
public:
    SdlInput(Input& input, InputBindings bindings);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // An event the interface did not take.
    void handle(const SDL_Event& event);
    // Writes this frame's axes (mouse motion gathered since the last call, keys, sticks); call once a
    // frame before the engine steps.
    void beginFrame();
    // Locks the pointer to the window (relative motion) while the cursor service says Locked, frees
    // it otherwise, and shows or hides it.
    void applyCursor(const Cursor& cursor, SDL_Window* window);

    // The bindings' name of a key by its position on the keyboard, e.g. "E", "Left Ctrl", "Keypad 8";
    // empty for a key no binding can name.
    static std::string keyName(int scancode);
    // The key position of a bindings key name, or 0 (no key).
    static int scancodeOf(std::string_view keyName);

private:
    void setButtonSource(const std::string& name, const std::string& source, bool held);
    void writeAxis(const std::string& name, float value);
    void openController(int deviceIndex);
    void releaseAll();

    Input& input_;
    InputBindings bindings_;
    // Button name -> the sources holding it now; the name is held while any is.
    std::map<std::string, std::vector<std::string>, std::less<>> holding_;
    std::map<std::string, float, std::less<>> written_;  // what this device last wrote per axis
    std::map<std::string, bool, std::less<>> keysDown_;  // bindings key names held
    float motionX_ = 0, motionY_ = 0, wheel_ = 0;        // mouse motion since the last frame
    std::map<int, _SDL_GameController*> controllers_;    // by joystick instance id
};

} // namespace bl
