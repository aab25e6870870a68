#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace bl {

// Exposed float parameters by name. "volume" is exposed from the start with 1: a plain 0..1 factor
// on everything played (not decibels).
class AudioMixer {
public:
    AudioMixer();

    // False (and nothing changes) for a name that is not exposed.
    bool setFloat(std::string_view name, float value);
    bool getFloat(std::string_view name, float& out) const;
    // The value of an exposed parameter, or `fallback`.
    float value(std::string_view name, float fallback = 0) const;

    void expose(std::string name, float initial);
    // Told every change, after it is made; the audio service forwards it to the backend.
    void onChange(std::function<void(std::string_view, float)> listener) { listener_ = std::move(listener); }

private:
    std::map<std::string, float, std::less<>> params_;
    std::function<void(std::string_view, float)> listener_;
};

} // namespace bl
