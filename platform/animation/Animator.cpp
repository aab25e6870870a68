/*
 * Runs a state graph that fires timed events and poses child objects, and reads and writes its
 * parts as maps. Each update tries the transitions, advances the state's time, firing the events
 * it passes, and then poses the driven objects. `enter` is the one way into a state: it captures
 * the present pose for blending, resets the time and raises `entries_`, by which `fire` notices
 * that a handler switched state. Rest poses must be bound before the first pose is written, which
 * `awake` sees to. The readers at the end enforce the key order and channels that sampling relies
 * on.
 */
#include "platform/animation/Animator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/scene/Log.h"
#include "platform/scene/TypeBuilder.h"

namespace bl {

namespace {
// A frame that spans more rounds of a looping state than this fires the events of this many rounds
// and drops the rest, so a tiny length cannot stall the frame.
constexpr int kMaxRoundsPerFrame = 64;

// Reads a struct written as a map, key by key; keeps the first fault.
class MapReader {
public:
    // The reader holds a reference to the map, so it must not outlive the value. A wrong kind is
    // only recorded here and comes out of finish.
    MapReader(const Value& v, const char* what) : map_(v.asMap()) {
        if (!v.isMap()) error_ = std::string("expected a map for ") + what + ", found " + v.kindName();
    }

    template <class T> void required(const char* key, T& out) { read(key, out, true); }
    template <class T> void optional(const char* key, T& out) { read(key, out, false); }
    // A missing key leaves `out` as it was. A present one must convert; if it does not, the
    // recorded error makes finish fail, whatever `out` then holds.
    template <class T> void optional(const char* key, std::optional<T>& out) {
        if (!has(key)) { used_.emplace_back(key); return; }
        T value{};
        read(key, value, true);
        out = value;
    }
    bool has(const char* key) const {
        for (const auto& [k, v] : map_)
            if (k == key) return true;
        return false;
    }

    // Call this after the last read: a key counts as unknown when no read has asked for it. A
    // fault met while reading goes first.
    std::string finish() {
        if (!error_.empty()) return error_;
        for (const auto& [k, v] : map_)
            if (std::find(used_.begin(), used_.end(), k) == used_.end()) return "unknown key '" + k + "'";
        return {};
    }

private:
    // After the first fault further reads do nothing, so the message names the earliest one.
    // Should a key occur twice, its first entry is taken.
    template <class T> void read(const char* key, T& out, bool needed) {
        if (!error_.empty()) return;
        used_.emplace_back(key);
        for (const auto& [k, v] : map_) {
            if (k != key) continue;
            if (auto err = ValueTraits<T>::from(v, out); !err.empty()) error_ = "key '" + k + "': " + err;
            return;
        }
        if (needed) error_ = std::string("missing key '") + key + "'";
    }

    const ValueMap& map_;
    std::vector<std::string> used_;
    std::string error_;
};

// One table serves both reading and writing, so the two directions cannot drift apart.
constexpr std::array<std::pair<AnimatorConditionKind, const char*>, 5> kConditionNames{{
    {AnimatorConditionKind::True, "true"},
    {AnimatorConditionKind::False, "false"},
    {AnimatorConditionKind::Trigger, "trigger"},
    {AnimatorConditionKind::Greater, "greater"},
    {AnimatorConditionKind::Less, "less"},
}};
} // namespace

BL_DEFINE_TYPE(Animator)

void Animator::describe(TypeBuilder<Animator>& t) {
    t.field("states", &Animator::states);
    t.field("transitions", &Animator::transitions);
    t.field("defaultState", &Animator::defaultState);
    t.field("showWhile", &Animator::showWhile);
    t.field("blendTime", &Animator::blendTime);
    t.operation("setBool", &Animator::setBool);
    t.operation("setTrigger", &Animator::setTrigger);
    t.operation("resetTrigger", &Animator::resetTrigger);
    t.operation("setFloat", &Animator::setFloat);
    t.operation("play", &Animator::play);
}

void Animator::setBool(const std::string& name, bool on) { bools_[name] = on; }

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

void Animator::setTrigger(const std::string& name) { triggers_[name] = true; }
void Animator::resetTrigger(const std::string& name) { triggers_[name] = false; }

// Looking at a trigger does not consume it; update clears it when a transition that names it is
// taken.
bool Animator::getTrigger(std::string_view name) const {
    auto it = triggers_.find(name);
    return it != triggers_.end() && it->second;
}

void Animator::setFloat(const std::string& name, float v) { floats_[name] = v; }

float Animator::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

void Animator::play(const std::string& state) { enter(state); }

const AnimatorState* Animator::findState(std::string_view name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

// Binding comes first because it records the rest poses, which must be read before pose moves
// anything. A state entered earlier through play is kept.
void Animator::awake() {
    bindTracks();
    if (current_.empty() && !states.empty()) enter(defaultState.empty() ? states.front().name : defaultState);
    // The first state takes its pose at once: there is nothing to blend from.
    blend_ = 1;
    pose();
}

// Runs once only: a second pass would take an animated pose for the rest pose.
void Animator::bindTracks() {
    if (tracksBound_) return;
    tracksBound_ = true;
    for (const auto& s : states)
        for (const auto& t : s.tracks) {
            // Several states may name the same path; the object is bound once and shared by them.
            if (std::any_of(driven_.begin(), driven_.end(), [&](const Driven& d) { return d.path == t.path; }))
                continue;
            GameObject* target = gameObject().findChild(t.path);
            if (!target) {
                warnOnce("path:" + t.path,
                         "Animator on " + gameObject().path() + ": no child '" + t.path + "' for a track");
                continue;
            }
            Transform& tr = target->transform();
            driven_.push_back({t.path, &tr, tr.localPosition(), tr.localRotation(), tr.localPosition(),
                               tr.localRotation()});
        }
}

namespace {
// The pose of one track at `time`; channels the track does not drive keep `position` / `rotation`.
void sample(const AnimatorTrack& t, double time, double length, bool loop, Vec3& position, Quat& rotation) {
    const auto& keys = t.keys;
    if (keys.empty()) return;
    // The first key settles which channels the track drives; the track reader refuses tracks whose
    // other keys differ.
    const bool drivesPosition = keys.front().position.has_value();
    const bool drivesRotation = keys.front().rotation.has_value();
    // The two keys around `time` and how far between them.
    const AnimatorKey* a = &keys.front();
    const AnimatorKey* b = a;
    float f = 0;
    if (time <= keys.front().time) {
        if (loop && length > keys.back().time && keys.front().time > 0) {
            // Before the first key of a loop: still on the way from the last key round to the first.
            a = &keys.back();
            // The gap runs over the loop's seam. With length 2 and keys at 0.5 and 1.5 the span is
            // 1, so time 0.25 gives f = (0.25 + 2 - 1.5) / 1 = 0.75.
            double span = keys.front().time + (length - keys.back().time);
            f = static_cast<float>((time + length - keys.back().time) / span);
        }
    } else if (time >= keys.back().time) {
        a = b = &keys.back();
        if (loop && length > keys.back().time) {
            b = &keys.front();
            // The first part of the same gap: in that example time 1.75 gives f = 0.25, on the way
            // from the last key to the first.
            double span = keys.front().time + (length - keys.back().time);
            f = static_cast<float>((time - keys.back().time) / span);
        }
    } else {
        // Two keys at one time make a jump: at that time the search has passed both, and the later
        // one starts the next stretch.
        for (std::size_t i = 1; i < keys.size(); ++i)
            if (time < keys[i].time) {
                a = &keys[i - 1];
                b = &keys[i];
                double span = b->time - a->time;
                f = span > 0 ? static_cast<float>((time - a->time) / span) : 1.0f;
                break;
            }
    }
    f = std::clamp(f, 0.0f, 1.0f);
    if (drivesPosition && a->position && b->position) position = Vec3::lerp(*a->position, *b->position, f);
    // The angles are interpolated axis by axis before they become a rotation, so 350 to 10 passes
    // through 180 halfway and does not take the short way over 0.
    if (drivesRotation && a->rotation && b->rotation)
        rotation = Quat::euler(Vec3::lerp(*a->rotation, *b->rotation, f));
}
} // namespace

// Each object starts from its rest pose and the current state's tracks overwrite their channels.
// An object the state does not name, or a current state that does not exist, therefore leads back
// to rest.
void Animator::pose() {
    if (driven_.empty()) return;
    const AnimatorState* state = findState(current_);
    const float w = static_cast<float>(std::clamp(blend_, 0.0, 1.0));
    for (auto& d : driven_) {
        if (!d.transform) continue;
        Vec3 position = d.restPosition;
        Quat rotation = d.restRotation;
        if (state)
            for (const auto& t : state->tracks)
                if (t.path == d.path) sample(t, time_, state->length, state->loop, position, rotation);
        // The target keeps moving during a blend: the captured pose fades towards the state's pose
        // at its present time.
        if (w < 1) {
            position = Vec3::lerp(d.fromPosition, position, w);
            rotation = Quat::slerp(d.fromRotation, rotation, w);
        }
        // Unchanged poses are not written, so that a still figure does not dirty its transforms.
        if (!(d.transform->localPosition() == position)) d.transform->setLocalPosition(position);
        if (!(d.transform->localRotation() == rotation)) d.transform->setLocalRotation(rotation);
    }
}

void Animator::captureBlendStart() {
    // The blend starts from wherever the driven objects are now, mid-blend or not.
    for (auto& d : driven_)
        if (d.transform) {
            d.fromPosition = d.transform->localPosition();
            d.fromRotation = d.transform->localRotation();
        }
    // A blend time of zero or less counts as already finished, so the new pose applies in full at
    // once.
    blend_ = blendTime > 0 ? 0 : 1;
}

// Before the tracks are bound there are no driven objects to capture.
void Animator::onEnable() {
    if (tracksBound_) captureBlendStart();
}

// An unknown name is warned about but still becomes the current state: its time counts on, no
// events fire and the driven objects go to rest. Entering the state that is already current starts
// it over and counts as a new entry.
void Animator::enter(const std::string& state) {
    captureBlendStart();
    current_ = state;
    time_ = 0;
    justEntered_ = true;
    ++entries_;
    if (!findState(state))
        warnOnce("state:" + state, "Animator on " + gameObject().path() + ": no state named '" + state + "'");
}

bool Animator::applies(const AnimatorTransition& t, const AnimatorState* current) const {
    // Leaving out the target itself keeps an "any" transition from entering its state afresh on
    // each frame while its conditions hold.
    if (t.from == "any") {
        if (t.to == current_) return false;
    } else if (t.from != current_) {
        return false;
    }
    // Without conditions the transition waits for the end, which a looping or unknown state never
    // reaches.
    if (t.conditions.empty()) return current && !current->loop && time_ >= current->length;
    for (const auto& c : t.conditions) {
        switch (c.kind) {
        case AnimatorConditionKind::True: if (!getBool(c.param)) return false; break;
        case AnimatorConditionKind::False: if (getBool(c.param)) return false; break;
        case AnimatorConditionKind::Trigger: if (!getTrigger(c.param)) return false; break;
        // Both comparisons are strict, so a float equal to `value` meets neither greater nor less.
        case AnimatorConditionKind::Greater: if (!(getFloat(c.param) > c.value)) return false; break;
        case AnimatorConditionKind::Less: if (!(getFloat(c.param) < c.value)) return false; break;
        }
    }
    return true;
}

void Animator::update() {
    double dt = engine().time().deltaTime;
    if (dt <= 0) return;
    // Reached when there were no states yet as the animator woke and some have been added since.
    if (current_.empty()) {
        if (states.empty()) return;
        enter(defaultState.empty() ? states.front().name : defaultState);
    }
    const AnimatorState* current = findState(current_);
    for (const auto& t : transitions) {
        if (!applies(t, current)) continue;
        // Only the transition taken consumes its triggers; others stay set until a later
        // transition uses them or resetTrigger clears them.
        for (const auto& c : t.conditions)
            if (c.kind == AnimatorConditionKind::Trigger) triggers_[c.param] = false;
        enter(t.to);
        // At most one transition is taken per frame, so a chain of states whose conditions already
        // hold takes one frame for each step.
        break;
    }
    // A state entered just above advances by the whole frame time in this same frame.
    advance(dt);
    // An event handler may have switched the animator off; the objects are then left as they are.
    if (!isActiveAndEnabled()) return;
    // With a blend time of 0.25 and frames of 0.05 each frame adds 0.2, so the blend ends after
    // five. pose clamps any overshoot.
    if (blend_ < 1) blend_ = blendTime > 0 ? blend_ + dt / blendTime : 1;
    pose();
}

void Animator::advance(double dt) {
    const AnimatorState* state = findState(current_);
    double from = time_;
    bool fromIncluded = justEntered_;
    // Cleared before any event fires, so that a handler entering a state can set it again for the
    // next advance.
    justEntered_ = false;
    double to = time_ + dt;
    if (!state) {
        time_ = to;
        return;
    }
    // A loop without a positive length is treated as a single run, since the rounds below would
    // never use up the time.
    if (!state->loop || state->length <= 0) {
        time_ = to;
        fire(*state, from, to, fromIncluded);
        return;
    }
    const double length = state->length;
    // Each round fires up to the state's end and carries the rest over. With length 1, time 0.75
    // and a frame of 0.5, the first round covers 0.75 to 1, the second 0 to 0.25 with events at 0
    // included, and time_ ends at 0.25.
    for (int round = 0;; ++round) {
        // Handlers may have edited `states` in the round before.
        if (round > 0 && !(state = findState(current_))) return;
        double end = std::min(to, length);
        // Set before firing, so handlers see the time reached. If one enters another state, the
        // return below leaves that state's fresh time alone.
        time_ = end;
        if (!fire(*state, from, end, fromIncluded)) return;
        // Landing exactly on the length does not stop here: the next round starts at once, and
        // events at time 0 fire in the same frame as those at the end.
        if (to < length) return;
        to -= length;
        from = 0;
        fromIncluded = true;
        time_ = 0;
        if (round + 1 >= kMaxRoundsPerFrame) {
            // The remainder keeps the loop in phase although the events of the skipped rounds are
            // dropped.
            time_ = std::fmod(to, length);
            return;
        }
    }
}

// The window normally leaves out its start, because an event at that time already fired at the end
// of the window before.
bool Animator::fire(const AnimatorState& state, double from, double to, bool fromIncluded) {
    std::vector<const AnimatorEvent*> due;
    for (const auto& e : state.events)
        if ((fromIncluded ? e.time >= from : e.time > from) && e.time <= to) due.push_back(&e);
    if (due.empty()) return true;
    // Events at the same time keep their order in the list.
    std::stable_sort(due.begin(), due.end(), [](auto* a, auto* b) { return a->time < b->time; });
    // Handlers may edit `states`: take the names before calling any.
    std::vector<std::string> methods;
    for (auto* e : due) methods.push_back(e->method);
    const std::uint64_t entry = entries_;
    for (const auto& m : methods) {
        callEvent(m);
        // Comparing the count, not the state's name, also catches a handler that enters the same
        // state again. The remaining events of the old run are dropped.
        if (entries_ != entry || !isActiveAndEnabled()) return false;
    }
    return true;
}

// Only the first component that lists the operation is called, even if the call fails. Returning
// right after it also keeps the loop from going on over components the handler may have changed.
void Animator::callEvent(const std::string& method) {
    for (const auto& c : gameObject().components()) {
        if (c->destroyed() || !c->typeInfo()) continue;
        const OperationInfo* op = c->typeInfo()->operation(method);
        if (!op) continue;
        Value result;
        if (auto err = op->call(*c, {}, result); !err.empty())
            warnOnce("call:" + method, "Animator on " + gameObject().path() + ": event '" + method + "': " + err);
        return;
    }
    // This shares its key with the failed call above, so each method name is logged once, for
    // whichever problem comes first.
    warnOnce("call:" + method,
             "Animator on " + gameObject().path() + ": no component has an operation '" + method + "' for an event");
}

void Animator::warnOnce(const std::string& key, const std::string& text) {
    if (!warned_.insert(key).second) return;
    engine().log().warning(text);
}

// --- scene file forms ---

Value ValueTraits<AnimatorEvent>::to(const AnimatorEvent& e) {
    return ValueMap{{"time", e.time}, {"method", e.method}};
}

// Like the other struct readers below, this fills a local and assigns `out` only on success, so a
// failed read leaves the caller's value untouched.
std::string ValueTraits<AnimatorEvent>::from(const Value& v, AnimatorEvent& out) {
    AnimatorEvent e;
    MapReader r(v, "an animation event");
    r.required("time", e.time);
    r.required("method", e.method);
    if (auto err = r.finish(); !err.empty()) return err;
    out = std::move(e);
    return {};
}

Value ValueTraits<AnimatorKey>::to(const AnimatorKey& k) {
    ValueMap m{{"time", k.time}};
    // Only the channels present are written, so that a key reads back with the same ones.
    if (k.position) m.emplace_back("position", *k.position);
    if (k.rotation) m.emplace_back("rotation", *k.rotation);
    return m;
}

std::string ValueTraits<AnimatorKey>::from(const Value& v, AnimatorKey& out) {
    AnimatorKey k;
    MapReader r(v, "a track key");
    r.required("time", k.time);
    r.optional("position", k.position);
    r.optional("rotation", k.rotation);
    if (auto err = r.finish(); !err.empty()) return err;
    if (!k.position && !k.rotation) return "a track key needs \"position\" or \"rotation\"";
    out = k;
    return {};
}

Value ValueTraits<AnimatorTrack>::to(const AnimatorTrack& t) {
    return ValueMap{{"path", t.path}, {"keys", ValueTraits<std::vector<AnimatorKey>>::to(t.keys)}};
}

std::string ValueTraits<AnimatorTrack>::from(const Value& v, AnimatorTrack& out) {
    AnimatorTrack t;
    MapReader r(v, "an animation track");
    r.required("path", t.path);
    r.required("keys", t.keys);
    if (auto err = r.finish(); !err.empty()) return err;
    if (t.path.empty()) return "a track needs a non-empty \"path\"";
    if (t.keys.empty()) return "track '" + t.path + "' has no keys";
    // sample picks its channels by the first key and searches by time, so mixed channels or
    // falling times are refused here. Equal times pass.
    const bool p = t.keys.front().position.has_value(), q = t.keys.front().rotation.has_value();
    for (std::size_t i = 0; i < t.keys.size(); ++i) {
        const auto& k = t.keys[i];
        if (k.position.has_value() != p || k.rotation.has_value() != q)
            return "track '" + t.path + "': key " + std::to_string(i) + " carries other channels than the first";
        if (i > 0 && k.time < t.keys[i - 1].time)
            return "track '" + t.path + "': key " + std::to_string(i) + " comes before the key ahead of it";
    }
    out = std::move(t);
    return {};
}

Value ValueTraits<AnimatorState>::to(const AnimatorState& s) {
    return ValueMap{{"name", s.name},
                    {"length", s.length},
                    {"loop", s.loop},
                    {"events", ValueTraits<std::vector<AnimatorEvent>>::to(s.events)},
                    {"tracks", ValueTraits<std::vector<AnimatorTrack>>::to(s.tracks)}};
}

std::string ValueTraits<AnimatorState>::from(const Value& v, AnimatorState& out) {
    AnimatorState s;
    MapReader r(v, "an animator state");
    r.required("name", s.name);
    r.optional("length", s.length);
    r.optional("loop", s.loop);
    r.optional("events", s.events);
    r.optional("tracks", s.tracks);
    if (auto err = r.finish(); !err.empty()) return err;
    // The track reader has already ensured that there is at least one key and that the last is the
    // latest. A length of zero skips the check, so a state holding a fixed pose may leave its
    // length out.
    for (const auto& t : s.tracks)
        if (t.keys.back().time > s.length && s.length > 0)
            return "state '" + s.name + "': track '" + t.path + "' has a key past the state's length";
    out = std::move(s);
    return {};
}

Value ValueTraits<AnimatorConditionKind>::to(AnimatorConditionKind k) {
    for (const auto& [kind, name] : kConditionNames)
        if (kind == k) return name;
    // A kind that is not in the table is written as an empty value.
    return Value{};
}

std::string ValueTraits<AnimatorConditionKind>::from(const Value& v, AnimatorConditionKind& out) {
    for (const auto& [kind, name] : kConditionNames)
        if (v.isString() && v.asString() == name) { out = kind; return {}; }
    return "expected \"true\", \"false\", \"trigger\", \"greater\" or \"less\", found " +
           (v.isString() ? "\"" + v.asString() + "\"" : v.kindName());
}

Value ValueTraits<AnimatorCondition>::to(const AnimatorCondition& c) {
    return ValueMap{{"param", c.param}, {"kind", ValueTraits<AnimatorConditionKind>::to(c.kind)}, {"value", c.value}};
}

std::string ValueTraits<AnimatorCondition>::from(const Value& v, AnimatorCondition& out) {
    AnimatorCondition c;
    MapReader r(v, "a transition condition");
    r.required("param", c.param);
    r.required("kind", c.kind);
    // `value` may be left out because only greater and less compare with it; it then stays 0.
    r.optional("value", c.value);
    if (auto err = r.finish(); !err.empty()) return err;
    out = std::move(c);
    return {};
}

Value ValueTraits<AnimatorTransition>::to(const AnimatorTransition& t) {
    return ValueMap{{"from", t.from},
                    {"to", t.to},
                    {"conditions", ValueTraits<std::vector<AnimatorCondition>>::to(t.conditions)}};
}

std::string ValueTraits<AnimatorTransition>::from(const Value& v, AnimatorTransition& out) {
    AnimatorTransition t;
    MapReader r(v, "an animator transition");
    r.required("from", t.from);
    r.required("to", t.to);
    // Leaving the conditions out is meaningful: applies then waits for the end of a non-looping
    // state.
    r.optional("conditions", t.conditions);
    if (auto err = r.finish(); !err.empty()) return err;
    out = std::move(t);
    return {};
}

} // namespace bl
