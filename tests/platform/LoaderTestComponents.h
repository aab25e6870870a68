#pragma once
// Small component classes for the scene loader's tests: one field of every kind, a component class
// with a subclass (for references to a general class) and lifecycle lines in the engine's log.
#include <string>
#include <vector>

#include "platform/scene/Ref.h"
#include "platform/scene/Color.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/Quat.h"
#include "platform/scene/ValueTraits.h"
#include "platform/scene/Vec3.h"

namespace bl::loadertest {

// A map-valued field, as widgets' event bindings are: {"target": {"ref": ...}, "note": "..."}.
struct Link {
    Ref<GameObject> target;
    std::string note;
};

class Marker : public Component {
    BL_COMPONENT(Marker)
public:
    std::string color;
};

class RedMarker : public Marker {
    BL_COMPONENT(RedMarker)
};

// Writes "probe awake PATH peer=PEERPATH", "probe start PATH" and "probe destroy PATH" to the log, so
// that tests see the order of the hooks and that references were wired before awake.
class Probe : public Component {
    BL_COMPONENT(Probe)
public:
    bool flag = false;
    int count = 0;
    float speed = 0;
    std::string label;
    Vec3 offset;
    Quat turn;
    Color tint;
    Ref<GameObject> target;
    Ref<Probe> peer;
    Ref<Marker> marker;
    const Template* spawnable = nullptr;
    std::vector<int> counts;
    std::vector<Ref<GameObject>> targets;
    Link link;

    void awake() override;
    void start() override;
    void onDestroy() override;
};

void registerLoaderTestComponents(ComponentRegistry& registry);

} // namespace bl::loadertest

namespace bl {
template <> struct ValueTraits<loadertest::Link> {
    static constexpr FieldKind kind = FieldKind::Struct;
    static Value to(const loadertest::Link& l) { return ValueMap{{"target", l.target.get()}, {"note", l.note}}; }
    static std::string from(const Value& v, loadertest::Link& out) {
        if (!v.isMap()) return detail::expected("a link {target, note}", v);
        loadertest::Link l;
        if (const Value* t = v.member("target"))
            if (auto err = ValueTraits<Ref<GameObject>>::from(*t, l.target); !err.empty()) return "target: " + err;
        if (const Value* n = v.member("note"))
            if (auto err = ValueTraits<std::string>::from(*n, l.note); !err.empty()) return "note: " + err;
        out = l;
        return {};
    }
};
} // namespace bl
