#pragma once
#include <span>
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Value.h"
#include "platform/scene/ValueTraits.h"

namespace bl {

class Component;

// One entry of a widget's event list: call `method` (an operation the target's class lists) on
// `target`. `args` are fixed arguments; without them the call takes the event's own argument (the
// slider's value, the toggle's state, ...) when the operation wants exactly that many, else none.
//
// Scene files write a binding as a map:
//   { "target": { "ref": "Path" }, "component": "ClassName", "method": "Name", "args": [ ... ] }
// "component" may be left out: the first component of the object that lists the method is taken.
struct EventBinding {
    Ref<Component> target;
    std::string method;
    std::vector<Value> args;

    // Calls the operation; returns "" on success, else what went wrong, naming object, class and method.
    std::string fire(std::span<const Value> dynamicArgs = {}) const;
};

template <> struct ValueTraits<EventBinding> {
    static constexpr FieldKind kind = FieldKind::Struct;
    static Value to(const EventBinding& b);
    static std::string from(const Value& v, EventBinding& out);
};

} // namespace bl
