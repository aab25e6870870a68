/*
 * Holds named floats in a map and calls one listener when setFloat writes an exposed one; names
 * enter the map only through expose.
 */
#include "platform/audio/AudioMixer.h"

namespace bl {

AudioMixer::AudioMixer() { expose("volume", 1.0f); }

bool AudioMixer::setFloat(std::string_view name, float value) {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    it->second = value;
    if (listener_) listener_(it->first, value);
    return true;
}

bool AudioMixer::getFloat(std::string_view name, float& out) const {
    auto it = params_.find(name);
    if (it == params_.end()) return false;
    out = it->second;
    return true;
}

float AudioMixer::value(std::string_view name, float fallback) const {
    float v = fallback;
    // The result is ignored because getFloat leaves v alone for an unknown name.
    getFloat(name, v);
    return v;
}

void AudioMixer::expose(std::string name, float initial) { params_[std::move(name)] = initial; }

} // namespace bl
