#pragma once
#include <string>

#include "platform/scene/ValueTraits.h"

namespace bl {

// A sound by name. Scene files name the clip; its length comes from the audio service's table of
// known clips when it is played (see Audio::defineClip).
struct AudioClip {
    std::string name;
    float length = 0; // seconds

    bool empty() const { return name.empty(); }
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

// Written as the clip's name, or null for no clip. The field's refType says the string names a
// clip, so that a check can find every clip the files ask for.
template <> struct ValueTraits<AudioClip> {
    static constexpr FieldKind kind = FieldKind::String;
    static std::string refType() { return "AudioClip"; }
    static Value to(const AudioClip& c) { return c.empty() ? Value{} : Value{c.name}; }
    static std::string from(const Value& v, AudioClip& out) {
        if (v.isNone()) { out = {}; return {}; }
        if (!v.isString()) return detail::expected("a clip name or null", v);
        out = AudioClip{v.asString(), 0};
        return {};
    }
};

} // namespace bl
