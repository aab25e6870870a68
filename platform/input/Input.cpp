#include "platform/input/Input.h"

namespace bl {

namespace {
template <class Map> auto& entry(Map& map, std::string_view name) {
    auto it = map.find(name);
    if (it == map.end()) it = map.emplace(std::string(name), typename Map::mapped_type{}).first;
    return it->second;
}
} // namespace

bool Input::button(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.held;
}

bool Input::buttonDown(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.down;
}

bool Input::buttonUp(std::string_view name) const {
    auto it = buttons_.find(name);
    return it != buttons_.end() && it->second.up;
}

float Input::axis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second.value;
}

void Input::setButton(std::string_view name, bool held) {
    Button& b = entry(buttons_, name);
    if (b.latest() == held) return;
    // A burst of toggles within one frame keeps at most one press and release beyond the first
    // change: a pair that cancels out is dropped, the final state stays the same.
    if (b.pending.size() >= 3) {
        b.pending.pop_back();
        return;
    }
    b.pending.push_back(held);
}

void Input::pressOnce(std::string_view name) {
    setButton(name, true);
    setButton(name, false);
}

void Input::setAxis(std::string_view name, float value) { entry(axes_, name).written = value; }

void Input::beginFrame() {
    for (auto& [name, b] : buttons_) {
        b.down = b.up = false;
        if (b.pending.empty()) continue;
        b.held = b.pending.front();
        b.pending.erase(b.pending.begin());
        b.down = b.held;
        b.up = !b.held;
    }
    for (auto& [name, a] : axes_) a.value = a.written;
}

} // namespace bl
