/*
 * Turns SDL events and polled stick positions into button and axis writes on Input. handle()
 * passes button changes on at once, but for axes it only records which keys are down and adds up
 * mouse motion. beginFrame() joins those records with the sticks' current positions, writes the
 * axes and zeroes the motion, so a frame's events must be handled before it runs. Buttons go
 * through setButtonSource() and axes through writeAxis(), which both drop writes that change
 * nothing. Losing the window's focus or a controller goes through releaseAll().
 */
#include "platform/window/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/Cursor.h"
#include "platform/input/Input.h"

namespace bl {
namespace {

// Stick travel below this reads 0, so a resting stick does not drift.
constexpr float kDeadZone = 0.2f;

// Null for a button with no name here; handle() then drops the event.
const char* mouseButtonName(Uint8 button) {
    switch (button) {
    case SDL_BUTTON_LEFT: return "Left";
    case SDL_BUTTON_RIGHT: return "Right";
    case SDL_BUTTON_MIDDLE: return "Middle";
    default: return nullptr;
    }
}

float stickValue(SDL_GameController* pad, std::string_view stick) {
    const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(std::string(stick).c_str());
    if (axis == SDL_CONTROLLER_AXIS_INVALID) return 0;
    float v = static_cast<float>(SDL_GameControllerGetAxis(pad, axis)) / 32767.0f;
    // SDL's range is -32768..32767, so full negative travel divides to slightly below -1.
    v = std::clamp(v, -1.0f, 1.0f);
    // Half travel, 0.5, passes this test and leaves as (0.5 - 0.2) / 0.8 = 0.375. Output starts
    // from 0 at the threshold, without a jump.
    if (std::fabs(v) < kDeadZone) return 0;
    // Rescale past the dead zone so the stick still reaches 1.
    return std::copysign((std::fabs(v) - kDeadZone) / (1 - kDeadZone), v);
}

} // namespace

// When the controller subsystem fails to start, no controller is opened and the keyboard and mouse
// still work.
SdlInput::SdlInput(Input& input, InputBindings bindings) : input_(input), bindings_(std::move(bindings)) {
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0) {
        for (int i = 0; i < SDL_NumJoysticks(); ++i) openController(i);
    }
}

SdlInput::~SdlInput() {
    // Controllers must be closed while their subsystem is still running.
    for (auto& [id, pad] : controllers_) SDL_GameControllerClose(pad);
    if (SDL_WasInit(SDL_INIT_GAMECONTROLLER)) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void SdlInput::openController(int deviceIndex) {
    if (!SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) {
        // Keyed by instance id because a device index can shift as devices come and go, and
        // removal events carry the instance id.
        const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
        // A controller can arrive twice, from the constructor's loop and from an added event. SDL
        // counts opens, so this close gives back only the extra one and the stored handle stays
        // usable.
        if (controllers_.contains(id)) SDL_GameControllerClose(pad);
        else controllers_[id] = pad;
    }
}

std::string SdlInput::keyName(int scancode) {
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
    if (!name || !*name || !InputBindings::isKey(name)) return {};
    return name;
}

int SdlInput::scancodeOf(std::string_view keyName) {
    if (!InputBindings::isKey(keyName)) return 0;
    const SDL_Scancode code = SDL_GetScancodeFromName(std::string(keyName).c_str());
    return code == SDL_SCANCODE_UNKNOWN ? 0 : static_cast<int>(code);
}

// With "key:E" and "mouse:Left" both holding a name, letting go of E only shortens the list; Input
// hears false when the last source goes. A repeated press from one source is not added twice, so a
// single release is enough.
void SdlInput::setButtonSource(const std::string& name, const std::string& source, bool held) {
    auto& sources = holding_[name];
    const bool wasHeld = !sources.empty();
    auto it = std::find(sources.begin(), sources.end(), source);
    if (held && it == sources.end()) sources.push_back(source);
    if (!held && it != sources.end()) sources.erase(it);
    const bool isHeld = !sources.empty();
    if (isHeld != wasHeld) input_.setButton(name, isHeld);
}

// An axis that has never left 0 is not written, which leaves a value set by other code alone. Once
// it has moved, its return to 0 is written one time.
void SdlInput::writeAxis(const std::string& name, float value) {
    auto [it, fresh] = written_.try_emplace(name, 0.0f);
    if (!fresh && it->second == value) return;
    if (fresh && value == 0) return;
    it->second = value;
    input_.setAxis(name, value);
}

void SdlInput::releaseAll() {
    for (auto& [name, sources] : holding_) {
        if (!sources.empty()) input_.setButton(name, false);
        sources.clear();
    }
    // Key axes fall to 0 at the next beginFrame(). written_ is kept on purpose: it still holds the
    // old value, so that 0 counts as a change and reaches Input.
    keysDown_.clear();
    motionX_ = motionY_ = wheel_ = 0;
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        if (e.key.repeat) break;
        const std::string key = keyName(e.key.keysym.scancode);
        if (key.empty()) break;
        const bool down = e.type == SDL_KEYDOWN;
        keysDown_[key] = down;
        for (const std::string& button : bindings_.buttonsOfKey(key)) setButtonSource(button, "key:" + key, down);
        break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        const char* which = mouseButtonName(e.button.button);
        if (!which) break;
        for (const auto& [name, buttons] : bindings_.mouseButtons())
            if (std::find(buttons.begin(), buttons.end(), which) != buttons.end())
                setButtonSource(name, std::string("mouse:") + which, e.type == SDL_MOUSEBUTTONDOWN);
        break;
    }
    case SDL_MOUSEMOTION:
        motionX_ += static_cast<float>(e.motion.xrel);
        motionY_ -= static_cast<float>(e.motion.yrel); // the window's y grows downwards
        break;
    case SDL_MOUSEWHEEL:
        wheel_ += e.wheel.preciseY;
        break;
    case SDL_CONTROLLERDEVICEADDED:
        // Here `which` is a device index; in the removed event below it is an instance id.
        openController(e.cdevice.which);
        break;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (auto it = controllers_.find(e.cdevice.which); it != controllers_.end()) {
            SDL_GameControllerClose(it->second);
            controllers_.erase(it);
            // A controller that is gone sends no button releases. This drops every held source,
            // those of keys and the mouse included.
            releaseAll();
        }
        break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        const char* which = SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(e.cbutton.button));
        if (!which) break;
        // The instance id keeps two controllers pressing the same button apart as separate
        // sources.
        const std::string source = "pad" + std::to_string(e.cbutton.which) + ":" + which;
        for (const auto& [name, buttons] : bindings_.gamepadButtons())
            if (std::find(buttons.begin(), buttons.end(), which) != buttons.end())
                setButtonSource(name, source, e.type == SDL_CONTROLLERBUTTONDOWN);
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        // The triggers also act as buttons, held past half way.
        const auto axis = static_cast<SDL_GameControllerAxis>(e.caxis.axis);
        // Sticks are not handled by event; beginFrame() polls them.
        if (axis != SDL_CONTROLLER_AXIS_TRIGGERLEFT && axis != SDL_CONTROLLER_AXIS_TRIGGERRIGHT) break;
        const char* which = SDL_GameControllerGetStringForAxis(axis);
        const std::string source = "pad" + std::to_string(e.caxis.which) + ":" + which;
        for (const auto& [name, buttons] : bindings_.gamepadButtons())
            if (std::find(buttons.begin(), buttons.end(), which) != buttons.end())
                setButtonSource(name, source, e.caxis.value > 16384);
        break;
    }
    case SDL_WINDOWEVENT:
        // Keys let go while another window had the focus would otherwise stay held.
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) releaseAll();
        break;
    default:
        break;
    }
}

void SdlInput::beginFrame() {
    std::map<std::string, float, std::less<>> axes;
    for (const auto& [name, keys] : bindings_.keyAxes()) {
        auto held = [&](const std::vector<std::string>& list) {
            return std::any_of(list.begin(), list.end(), [&](const std::string& k) {
                auto it = keysDown_.find(k);
                return it != keysDown_.end() && it->second;
            });
        };
        // Opposite keys held together cancel to 0. The entry is made even when nothing is held, so
        // that writeAxis() sees the return to 0.
        axes[name] += (held(keys.positive) ? 1.0f : 0.0f) - (held(keys.negative) ? 1.0f : 0.0f);
    }
    for (const auto& [name, axis] : bindings_.gamepadAxes())
        for (const auto& [id, pad] : controllers_) axes[name] += stickValue(pad, axis.stick) * axis.scale;
    // Axes that keys drive (walking) stay within -1..1 however many devices push them; a stick on a
    // look axis is a turning speed and keeps its scale.
    for (auto& [name, v] : axes)
        if (bindings_.keyAxes().contains(name)) v = std::clamp(v, -1.0f, 1.0f);
    // Added after the clamp, so mouse motion is not limited: 12 units at scale 0.1 add 1.2.
    for (const auto& [name, axis] : bindings_.mouseAxes()) {
        const float motion = axis.motion == InputBindings::MouseMotion::X   ? motionX_
                             : axis.motion == InputBindings::MouseMotion::Y ? motionY_
                                                                            : wheel_;
        axes[name] += motion * axis.scale;
    }
    // Motion belongs to one frame; left in place, it would be applied again in the next.
    motionX_ = motionY_ = wheel_ = 0;
    for (const auto& [name, v] : axes) writeAxis(name, v);
}

// Each setting is compared with SDL's own state first, so SDL is called only on a change. Locked
// hides the pointer even if the cursor is marked visible, and without a window the grab is left as
// it is.
void SdlInput::applyCursor(const Cursor& cursor, SDL_Window* window) {
    const bool locked = cursor.lockState() == Cursor::LockState::Locked;
    if (static_cast<bool>(SDL_GetRelativeMouseMode()) != locked) SDL_SetRelativeMouseMode(locked ? SDL_TRUE : SDL_FALSE);
    const bool confined = cursor.lockState() == Cursor::LockState::Confined;
    if (window && static_cast<bool>(SDL_GetWindowGrab(window)) != confined) SDL_SetWindowGrab(window, confined ? SDL_TRUE : SDL_FALSE);
    const int shown = (cursor.visible() && !locked) ? SDL_ENABLE : SDL_DISABLE;
    if (SDL_ShowCursor(SDL_QUERY) != shown) SDL_ShowCursor(shown);
}

} // namespace bl
