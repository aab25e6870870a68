#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Quat.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/scene/ValueTraits.h"
#include "platform/scene/Vec3.h"

namespace bl {

// At `time` seconds into its state, call the operation `method` (no arguments) on the first
// component of the animator's object whose class lists it.
struct AnimatorEvent {
    double time = 0;
    std::string method;
};

// One pose of a track at `time` seconds into its state: a local position and/or a local rotation
// (Euler degrees). A track drives the channels its first key carries, and every key must carry them.
struct AnimatorKey {
    double time = 0;
    std::optional<Vec3> position;
    std::optional<Vec3> rotation;
};

// Moves the object at `path` (a child path below the animator's object, "Hips/LegL") through its
// keys, in time order, interpolating between them. In a looping state the pose after the last key
// runs back to the first key's at the state's length; otherwise it holds the last key's.
struct AnimatorTrack {
    std::string path;
    std::vector<AnimatorKey> keys;
};

struct AnimatorState {
    std::string name;
    double length = 0; // seconds; a looping state starts over after it
    bool loop = false;
    std::vector<AnimatorEvent> events;
    std::vector<AnimatorTrack> tracks{};
};

enum class AnimatorConditionKind { True, False, Trigger, Greater, Less };

// Bool `param` is true / false; trigger `param` is set; float `param` is greater / less than `value`.
struct AnimatorCondition {
    std::string param;
    AnimatorConditionKind kind = AnimatorConditionKind::True;
    float value = 0;
};

// From state `from` ("any": from whichever state is current, except `to` itself) to `to` when every
// condition holds. A transition without conditions waits for a non-looping `from` state to have run
// its length.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
};

// A small state graph driven by named bool, trigger and float parameters.
//
// Each frame, on scaled time: the transitions are tried in list order and the first one that applies
// enters its state at time 0 (consuming the triggers its conditions name); then the state's time
// advances and every event whose time was passed is called, in time order. A state's events at
// time 0 fire as it is entered (and, when it loops, as each round begins). Non-looping states keep
// counting past their length. While the time scale is 0, or the animator is disabled, the graph holds
// and nothing fires. Unknown parameters read false / 0 and are created when first set.
//
// Transform tracks: every object that any state's tracks name is posed each frame by the current
// state, after its time advanced. A state that does not name an object holds it at its rest pose
// (its local pose when the animator woke). Entering a state blends from the pose the objects had
// to the new state's over `blendTime` seconds, so nothing jumps; so does switching the animator back
// on. The driven objects are looked up once, when the animator wakes; paths that name no object are
// warned about once and skipped.
class Animator : public Component {
    BL_COMPONENT(Animator)
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState; // empty: the first state
    // When set, names a bool parameter: the interface widgets on this object and below it are shown
    // only while that bool is true (a panel that folds away when its "open" goes false).
    std::string showWhile;
    float blendTime = 0.25f; // seconds over which a state entered takes over the pose


    void setBool(const std::string& name, bool on);
    bool getBool(std::string_view name) const;
    void setTrigger(const std::string& name);
    void resetTrigger(const std::string& name);
    bool getTrigger(std::string_view name) const;
    void setFloat(const std::string& name, float v);
    float getFloat(std::string_view name) const;

    // Enters a state at time 0 now, whatever the transitions say.
    void play(const std::string& state);

    std::string currentState() const { return current_; }
    float stateTime() const { return static_cast<float>(time_); }

    void awake() override;
    // Switched back on (a body getting up after physics threw it about), it blends from wherever the
    // driven objects were left.
    void onEnable() override;
    void update() override;

private:
    const AnimatorState* findState(std::string_view name) const;
    bool applies(const AnimatorTransition& t, const AnimatorState* current) const;
    void enter(const std::string& state);
    void advance(double dt);
    // Fires the events of `state` in (from, to], or [from, to] when `fromIncluded`. False when an
    // event changed the state or switched the animator off, so the caller stops.
    bool fire(const AnimatorState& state, double from, double to, bool fromIncluded);
    void callEvent(const std::string& method);
    void warnOnce(const std::string& key, const std::string& text);
    void bindTracks();
    void pose();

    // One object the tracks drive: its rest pose, and where a blend started from.
    struct Driven {
        std::string path;
        Ref<Transform> transform;
        Vec3 restPosition{};
        Quat restRotation{};
        Vec3 fromPosition{};
        Quat fromRotation{};
    };
    std::vector<Driven> driven_;
    bool tracksBound_ = false;
    double blend_ = 1; // 0..1 of the way from the captured pose to the state's
    void captureBlendStart();

    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, bool, std::less<>> triggers_;
    std::map<std::string, float, std::less<>> floats_;
    std::string current_;
    double time_ = 0;
    bool justEntered_ = false;
    std::uint64_t entries_ = 0; // counts state entries, so event handlers that switch state are noticed
    std::set<std::string, std::less<>> warned_;
};

// Scene files write these as maps, for example
//   {"name": "Open", "length": 0.5, "loop": false, "events": [{"time": 0.5, "method": "Opened"}],
//    "tracks": [...]}
//   {"from": "any", "to": "Open", "conditions": [{"param": "open", "kind": "trigger"}]}
// Unknown keys are errors, so a misspelt key is never silently ignored.
template <> struct ValueTraits<AnimatorEvent> {
    static constexpr FieldKind kind = FieldKind::Struct;
    static Value to(const AnimatorEvent& e);
    static std::string from(const Value& v, AnimatorEvent& out);
};

template <> struct ValueTraits<AnimatorKey> {
    static constexpr FieldKind kind = FieldKind::Struct;
    static Value to(const AnimatorKey& k);
    static std::string from(const Value& v, AnimatorKey& out);
};

// Tracks in a state's "tracks" list, for example
//   {"path": "Hips/LegL", "keys": [{"time": 0, "rotation": [30, 0, 0]},
//                                  {"time": 0.5, "rotation": [-30, 0, 0]}]}
// Keys may also carry "position": [x, y, z]. Keys must be in time order, within the state's length.
template <> struct ValueTraits<AnimatorTrack> {
    static constexpr FieldKind kind = FieldKind::Struct;
    static Value to(const AnimatorTrack& t);
    static std::string from(const Value& v, AnimatorTrack& out);
};

template <> struct ValueTraits<AnimatorState> {
    static constexpr FieldKind kind = FieldKind::Struct;
    static Value to(const AnimatorState& s);
    static std::string from(const Value& v, AnimatorState& out);
};

// Written as "true", "false", "trigger", "greater" or "less".
template <> struct ValueTraits<AnimatorConditionKind> {
    static constexpr FieldKind kind = FieldKind::String;
    static Value to(AnimatorConditionKind k);
    static std::string from(const Value& v, AnimatorConditionKind& out);
};

template <> struct ValueTraits<AnimatorCondition> {
    static constexpr FieldKind kind = FieldKind::Struct;
    static Value to(const AnimatorCondition& c);
    static std::string from(const Value& v, AnimatorCondition& out);
};

template <> struct ValueTraits<AnimatorTransition> {
    static constexpr FieldKind kind = FieldKind::Struct;
    static Value to(const AnimatorTransition& t);
    static std::string from(const Value& v, AnimatorTransition& out);
};

} // namespace bl
