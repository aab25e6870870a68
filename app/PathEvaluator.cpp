/*
 * Reads, writes and finds call targets by textual paths into the running game. parse splits a path
 * into a head and segments without touching the engine; head then resolves the start to a Cursor,
 * and stepInto moves that cursor one segment at a time. Reading turns the final cursor into a
 * Value. Writing and calling stop one segment early, because the last name is what to set or run
 * on the place reached. Problems found on the way are thrown through fail as script errors that
 * quote the path or the part at fault.
 */
#include "app/PathEvaluator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "app/ScenarioError.h"
#include "app/Selector.h"
#include "app/StateDigest.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/store/PrefStore.h"
#include "platform/scene/Scene.h"
#include "platform/scene/TypeInfo.h"

namespace bl {

// Where a walk stands. kind says which of the other members count; the rest may be unset, or set
// and ignored. The pointers do not own anything, so a cursor is meant to live only for the length
// of one walk.
struct PathEvaluator::Cursor {
    enum class Kind { Object, Component, Value, Pref } kind = Kind::Value;
    GameObject* object = nullptr;
    Component* component = nullptr;
    Value value;
    std::string prefType, prefKey;
};

namespace {

// Being noreturn, it lets functions and lambdas that give a value end in fail without a return
// statement.
[[noreturn]] void fail(const std::string& m) { throw ScenarioError::script(m); }

// The index of the bracket that closes the one at `open`, skipping quoted text and nested pairs.
std::size_t closing(std::string_view s, std::size_t open) {
    // Only the kind of bracket found at `open` is counted. In "(a(b)c).d" with open 0 the depth
    // goes 1, 2, 1, 0 and the result is index 6. The character at `open` must be a '(' or a '['.
    char o = s[open], c = o == '(' ? ')' : ']';
    int depth = 0;
    bool quote = false;
    for (std::size_t i = open; i < s.size(); ++i) {
        if (s[i] == '"') quote = !quote;
        if (quote) continue;
        if (s[i] == o) ++depth;
        else if (s[i] == c && --depth == 0) return i;
    }
    // Also reached when a quote is never closed, since everything after it is then skipped.
    fail("unbalanced '" + std::string(1, o) + "' in " + std::string(s));
}

Scene& sceneOf(Engine& e) {
    if (!e.scene()) fail("no scene is loaded");
    return *e.scene();
}

// Destroyed children are left out, so `children.count` and `children[i]` see the same live
// objects, and an index here can differ from the one in the transform's own list.
Value objectList(const std::vector<Transform*>& ts) {
    Value out{ValueList{}};
    auto& list = std::get<ValueList>(out.data);
    for (auto* t : ts)
        if (!t->gameObject().destroyed()) list.emplace_back(&t->gameObject());
    return out;
}

// One recorded sound as a map: clip, volume, time, kind (play, oneshot or stop), loop and source.
Value soundValue(const PlayEvent& e) {
    const char* kind = e.kind == PlayEvent::OneShot ? "oneshot" : e.kind == PlayEvent::Stop ? "stop" : "play";
    // The keys are the names a path uses after a sound, as in audio.last.volume; stepInto looks
    // them up as map members.
    return Value(ValueMap{{"clip", Value(e.clip)},     {"volume", Value(e.volume)}, {"time", Value(e.time)},
                          {"kind", Value(kind)},       {"loop", Value(e.loop)},     {"source", Value(e.source)}});
}

// Gives null both for a component without type information and for an unknown name, so callers can
// go on to their next candidate.
const FieldInfo* fieldOn(const Component& c, std::string_view name) {
    return c.typeInfo() ? c.typeInfo()->field(name) : nullptr;
}

} // namespace

// Tells whether the text is a constant, and writes `out` only when it is. A false result is not an
// error: evaluate then takes the text for a path.
bool PathEvaluator::literal(std::string_view text, Value& out) {
    if (text == "true") { out = Value(true); return true; }
    if (text == "false") { out = Value(false); return true; }
    if (text == "null") { out = Value(); return true; }
    if (text.empty()) return false;
    if (text.front() == '[' && text.back() == ']') {
        // A vector: [x,y,z] (spaces inside brackets are kept in one word).
        float xyz[3];
        std::string_view rest = text.substr(1, text.size() - 2);
        for (int k = 0; k < 3; ++k) {
            const std::size_t comma = rest.find(',');
            // Demands a comma after the first two parts and none after the third. "[1,2]" fails at
            // k = 1, where the comma is missing, and "[1,2,3,4]" at k = 2, where there is one too
            // many.
            if ((comma == std::string_view::npos) != (k == 2)) return false;
            std::string_view part = rest.substr(0, comma);
            while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
            while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
            double d{};
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), d);
            // isfinite is needed because from_chars reads "inf" and "nan" as numbers.
            if (part.empty() || ec != std::errc() || end != part.data() + part.size() || !std::isfinite(d)) return false;
            xyz[k] = static_cast<float>(d);
            if (comma != std::string_view::npos) rest.remove_prefix(comma + 1);
        }
        out = Value(Vec3{xyz[0], xyz[1], xyz[2]});
        return true;
    }
    // Whole numbers are tried first so that "5" stays an integer, which list indexes require,
    // while "5.0" becomes a double. A whole number too large for 64 bits fails here and is then
    // read as a double.
    std::int64_t i{};
    auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), i);
    if (ec == std::errc() && p == text.data() + text.size()) { out = Value(i); return true; }
    double d{};
    auto [p2, ec2] = std::from_chars(text.data(), text.data() + text.size(), d);
    if (ec2 == std::errc() && p2 == text.data() + text.size() && std::isfinite(d)) { out = Value(d); return true; }
    return false;
}

// Quoting decides the type: a quoted "true" or "5" stays a string. Unquoted text is tried as a
// constant first and only then looked up as a path.
Value PathEvaluator::evaluate(std::string_view text, bool quoted) const {
    if (quoted) return Value(std::string(text));
    Value v;
    if (literal(text, v)) return v;
    return read(text);
}

// "TimerManager.timeTxt.text" becomes the head "TimerManager" with the segments "timeTxt" and
// "text". No name is checked here; a wrong one shows up when the path is walked.
PathEvaluator::ParsedPath PathEvaluator::parse(std::string_view path) {
    // The start: a store key (the rest of the path), a bracketed form up to its closing bracket, one of
    // the fixed starts, or a class name up to the first segment.
    std::size_t end = std::string_view::npos;
    // The whole path becomes the head, so a store key may itself contain dots and brackets and is
    // never split into segments.
    if (path.starts_with("pref.")) end = path.size();
    else if (path.starts_with("count(")) end = closing(path, 5) + 1;
    else if (path.starts_with("distance(")) end = closing(path, 8) + 1;
    else if (path.starts_with("(")) end = closing(path, 0) + 1;
    else {
        // The fixed starts contain a dot, so they must be matched before the general cut at the
        // first dot. The check of the next character keeps a longer word such as "audio.lastly"
        // from matching.
        for (std::string_view fixed : {"audio.played", "audio.last"})
            if (path.starts_with(fixed) && (path.size() == fixed.size() || path[fixed.size()] == '.' || path[fixed.size()] == '['))
                end = fixed.size();
        // Without a dot or bracket find_first_of gives npos, and min turns that into the whole
        // length, which leaves an empty rest.
        if (end == std::string_view::npos) end = std::min(path.find_first_of(".["), path.size());
    }
    ParsedPath p;
    p.text = std::string(path);
    p.head = std::string(path.substr(0, end));
    p.segments = splitSegments(path.substr(end), path);
    return p;
}

// Resolves the start of a path against the engine as it is now. The special forms are tried in
// turn, and whatever matches none of them is taken for a class name.
PathEvaluator::Cursor PathEvaluator::head(std::string_view rest) const {
    Cursor c;
    for (const char* type : {"int", "float", "string"}) {
        std::string prefix = std::string("pref.") + type + ":";
        // "pref.int:gamestart" gives type "int" and key "gamestart". The store is not read yet, so
        // the same cursor serves for writing. Another type word matches no prefix and falls
        // through to the class lookup below.
        if (rest.starts_with(prefix)) {
            c.kind = Cursor::Kind::Pref;
            c.prefType = type;
            c.prefKey = std::string(rest.substr(prefix.size()));
            if (c.prefKey.empty()) fail("a store path needs a key: " + prefix + "KEY");
            return c;
        }
    }
    if (rest.starts_with("count(")) {
        std::size_t close = closing(rest, 5);
        // The text between the brackets starts at 6, the length of "count(". An empty selection is
        // a valid answer and gives 0.
        auto found = Selector::select(engine_, *this, rest.substr(6, close - 6));
        c.value = Value(static_cast<std::int64_t>(found.size()));
        return c;
    }
    if (rest.starts_with("distance(")) {
        std::size_t close = closing(rest, 8);
        std::string_view inner = rest.substr(9, close - 9);
        // The comma that separates the two selectors is the one outside brackets.
        int depth = 0;
        // Staying npos means no separating comma was found; commas at a depth above 0 belong to a
        // selector.
        std::size_t comma = std::string_view::npos;
        for (std::size_t i = 0; i < inner.size(); ++i) {
            if (inner[i] == '(' || inner[i] == '[') ++depth;
            else if (inner[i] == ')' || inner[i] == ']') --depth;
            else if (inner[i] == ',' && depth == 0) { comma = i; break; }
        }
        if (comma == std::string_view::npos) fail("distance needs two selectors: distance(A, B)");
        auto trim = [](std::string_view s) {
            while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
            while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
            return s;
        };
        GameObject& a = Selector::selectOne(engine_, *this, trim(inner.substr(0, comma)));
        GameObject& b = Selector::selectOne(engine_, *this, trim(inner.substr(comma + 1)));
        // Measured between position() values, not localPosition(), so the two objects may have
        // different parents.
        c.value = Value(static_cast<double>(Vec3::distance(a.transform().position(), b.transform().position())));
        return c;
    }
    if (rest.starts_with("(")) {
        std::size_t close = closing(rest, 0);
        c.kind = Cursor::Kind::Object;
        c.object = &Selector::selectOne(engine_, *this, rest.substr(1, close - 1));
        return c;
    }
    if (rest == "audio.played" || rest == "audio.last") {
        RecordingAudioBackend* recorder = engine_.audio().recorder();
        // There is a list to read only when the audio has a recorder, so its absence is reported
        // instead of looking like silence.
        if (!recorder) fail("the sounds played are recorded only headless");
        const auto& events = recorder->events();
        if (rest == "audio.last") {
            if (events.empty()) fail("audio.last: no sound has played");
            c.value = soundValue(events.back());
        } else {
            // The list is built anew on each read, so its cost grows with the number of sounds
            // recorded; audio.last converts only the newest.
            ValueList list;
            list.reserve(events.size());
            for (const auto& e : events) list.push_back(soundValue(e));
            c.value = Value(std::move(list));
        }
        return c;
    }
    if (rest == "digest") {
        c.value = Value(StateDigest::hex(StateDigest::of(engine_)));
        return c;
    }
    std::string name(rest);
    const TypeInfo* type = engine_.registry().find(name);
    if (!type) fail("unknown class or path '" + name + "'");
    // A class may offer an accessor for its single instance. If it has none, or the accessor gives
    // null, the scene is searched instead. The instance is taken without the active and enabled
    // test used below.
    if (type->instance) {
        if (Component* inst = type->instance()) {
            c.kind = Cursor::Kind::Component;
            c.component = inst;
            return c;
        }
    }
    Component* only = nullptr;
    int count = 0;
    // Exactly one active and enabled component must match. Two or more are an error, because
    // picking the first would make a script depend on the order of objects in the scene.
    for (const auto& o : sceneOf(engine_).objects())
        if (Component* comp = o->getComponent(name); comp && comp->isActiveAndEnabled()) {
            only = comp;
            ++count;
        }
    if (count == 0) fail("no active " + name + " in the scene");
    if (count > 1) fail(std::to_string(count) + " active " + name + " in the scene: name one with a selector");
    c.kind = Cursor::Kind::Component;
    c.component = only;
    return c;
}

// Moves one segment on from `at` and gives a new cursor. `path` serves only for the messages.
PathEvaluator::Cursor PathEvaluator::stepInto(const Cursor& at, std::string_view seg, std::string_view path) const {
    Cursor out;
    // Turns a reference held in a value into an Object or Component cursor, so that the next
    // segment looks inside the thing referred to. A null reference stays a plain Value, and so can
    // still be read or compared as the end of a path.
    auto valueCursor = [](Value v) {
        Cursor c;
        if (auto* o = std::get_if<GameObject*>(&v.data); o && *o) {
            c.kind = Cursor::Kind::Object;
            c.object = *o;
        } else if (auto* p = std::get_if<Component*>(&v.data); p && *p) {
            c.kind = Cursor::Kind::Component;
            c.component = *p;
        } else {
            c.value = std::move(v);
        }
        return c;
    };
    auto bad = [&]() -> Cursor { fail("'" + std::string(seg) + "' does not lead anywhere in " + std::string(path)); };

    // Indexing: [i]
    if (seg.starts_with("[")) {
        std::string_view idx = seg.substr(1, seg.size() - 2);
        Value iv;
        // literal keeps "5" and "5.0" apart, so "[1.0]" is refused along with names.
        if (!literal(idx, iv) || !iv.isInt()) fail("index must be a whole number: " + std::string(seg));
        Value list = toValue(at);
        if (!list.isList()) fail("only lists take an index, in " + std::string(path));
        auto i = static_cast<std::int64_t>(iv.asNumber());
        // Compared as signed numbers before the cast below; a negative index would otherwise turn
        // into a huge unsigned one.
        if (i < 0 || i >= static_cast<std::int64_t>(list.asList().size()))
            fail("index " + std::to_string(i) + " is past the end of a list of " +
                 std::to_string(list.asList().size()) + " in " + std::string(path));
        return valueCursor(list.asList()[static_cast<std::size_t>(i)]);
    }

    switch (at.kind) {
    case Cursor::Kind::Pref: return bad();
    case Cursor::Kind::Component: {
        // Tested before the fields, so a declared field called "enabled" could not be reached this
        // way.
        if (seg == "enabled") return valueCursor(Value(at.component->enabled()));
        if (const FieldInfo* f = fieldOn(*at.component, seg)) return valueCursor(f->get(*at.component));
        Cursor obj;
        obj.kind = Cursor::Kind::Object;
        obj.object = &at.component->gameObject();
        // A name the component lacks is tried on its object, so "TimerManager.position" reads the
        // position of the object that carries it. The Object case never comes back here, so this
        // happens at most once.
        return stepInto(obj, seg, path);
    }
    case Cursor::Kind::Object: {
        GameObject& o = *at.object;
        Transform& t = o.transform();
        // These built-in words win over a component or field of the same name.
        if (seg == "position") return valueCursor(Value(t.position()));
        if (seg == "localPosition") return valueCursor(Value(t.localPosition()));
        if (seg == "euler") return valueCursor(Value(t.eulerAngles()));
        if (seg == "scale") return valueCursor(Value(t.localScale()));
        if (seg == "active") return valueCursor(Value(o.activeInHierarchy()));
        if (seg == "activeSelf") return valueCursor(Value(o.activeSelf()));
        if (seg == "name") return valueCursor(Value(o.name()));
        if (seg == "tag") return valueCursor(Value(o.tag()));
        if (seg == "layer") return valueCursor(Value(o.layer()));
        if (seg == "parent") return valueCursor(Value(o.parent()));
        if (seg == "children") return valueCursor(objectList(t.children()));
        // A component's class name is tried before the fields, so in
        // "(tag:doorsign).DoorSign.cafeIsOpen" the middle segment selects the component.
        if (Component* c = o.getComponent(seg)) {
            out.kind = Cursor::Kind::Component;
            out.component = c;
            return out;
        }
        // The class name may be left out: the first component, in the object's own order, that has
        // such a field answers. Name the class when two components share a field name.
        for (const auto& c : o.components())
            if (const FieldInfo* f = fieldOn(*c, seg)) return valueCursor(f->get(*c));
        fail("object " + o.path() + " has no component or field '" + std::string(seg) + "'");
    }
    case Cursor::Kind::Value: {
        const Value& v = at.value;
        if (auto* vec = std::get_if<Vec3>(&v.data)) {
            if (seg == "x") return valueCursor(Value(vec->x));
            if (seg == "y") return valueCursor(Value(vec->y));
            if (seg == "z") return valueCursor(Value(vec->z));
        }
        // Lists and strings have a count; on a map the word falls through and is looked up as a
        // key.
        if (seg == "count") {
            if (v.isList()) return valueCursor(Value(static_cast<std::int64_t>(v.asList().size())));
            if (v.isString()) return valueCursor(Value(static_cast<std::int64_t>(v.asString().size())));
        }
        if (v.isMap())
            if (const Value* m = v.member(seg)) return valueCursor(*m);
        // Gets its own message because the usual cause is a reference earlier in the path that is
        // not set, not a misspelt segment.
        if (v.isNone()) fail("'" + std::string(seg) + "' of nothing (a null reference) in " + std::string(path));
        return bad();
    }
    }
    return bad();
}

// ".children[0].Mail" gives "children", "[0]" and "Mail". The index keeps its brackets, which is
// how stepInto tells it from a name.
std::vector<std::string> PathEvaluator::splitSegments(std::string_view rest, std::string_view path) {
    // Segments are ".name" or "[i]".
    std::vector<std::string> segs;
    while (!rest.empty()) {
        if (rest.front() == '.') {
            rest.remove_prefix(1);
            std::size_t end = rest.find_first_of(".[");
            segs.emplace_back(rest.substr(0, end));
            // Catches both "a..b" and a dot at the very end.
            if (segs.back().empty()) fail("empty segment in " + std::string(path));
            rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end);
        } else if (rest.front() == '[') {
            std::size_t close = closing(rest, 0);
            segs.emplace_back(rest.substr(0, close + 1));
            rest.remove_prefix(close + 1);
        } else {
            // Reached when a name directly follows a closing bracket, as in "[0]name".
            fail("unexpected '" + std::string(rest) + "' in " + std::string(path));
        }
    }
    return segs;
}

// Splits, resolves and walks a path in one go. With stopBeforeLast the cursor stands on the owner
// of the last segment, whose name goes to `last`.
PathEvaluator::Cursor PathEvaluator::walk(std::string_view path, bool stopBeforeLast, std::string* last) const {
    const ParsedPath parsed = parse(path);
    return walkFrom(head(parsed.head), parsed.segments, path, stopBeforeLast, last);
}

// Walks from an object or component the caller already has, with no lookup of a start. A null
// component means starting at the object.
Value PathEvaluator::readFrom(GameObject& object, Component* component, std::string_view segments) const {
    Cursor c;
    c.kind = component ? Cursor::Kind::Component : Cursor::Kind::Object;
    c.object = &object;
    c.component = component;
    // splitSegments expects each name to begin with a dot, and callers give "DoorSign.cafeIsOpen"
    // without one.
    std::string rest = "." + std::string(segments);
    return toValue(walkFrom(std::move(c), splitSegments(rest, rest), rest, false, nullptr));
}

PathEvaluator::Cursor PathEvaluator::walkFrom(Cursor c, const std::vector<std::string>& segs, std::string_view path,
                                              bool stopBeforeLast, std::string* last) const {
    std::size_t n = segs.size();
    if (stopBeforeLast) {
        // A path with a head only has no last segment. The empty `last` tells assign and
        // operationTarget that the cursor is the head itself.
        if (n == 0) {
            if (last) last->clear();
            return c;
        }
        if (last) *last = segs.back();
        --n;
    }
    for (std::size_t i = 0; i < n; ++i) c = stepInto(c, segs[i], path);
    return c;
}

// A store key is read only here, at the end of a read, by the type its path named; what is neither
// int nor float is a string, since head accepts just those three.
Value PathEvaluator::toValue(const Cursor& c) const {
    switch (c.kind) {
    case Cursor::Kind::Object: return Value(c.object);
    case Cursor::Kind::Component: return Value(c.component);
    case Cursor::Kind::Pref: {
        PrefStore& p = engine_.prefs();
        if (c.prefType == "int") return Value(p.getInt(c.prefKey));
        if (c.prefType == "float") return Value(p.getFloat(c.prefKey));
        return Value(p.getString(c.prefKey));
    }
    case Cursor::Kind::Value: return c.value;
    }
    return {};
}

Value PathEvaluator::read(std::string_view path) const { return toValue(walk(path, false, nullptr)); }

// Saves the splitting but resolves the head again on each call, so a path kept by the caller
// follows changes of the scene.
Value PathEvaluator::read(const ParsedPath& path) const {
    return toValue(walkFrom(head(path.head), path.segments, path.text, false, nullptr));
}

// Writes to one of three places: a store key, one coordinate of a vector, or a property or field
// of the object or component that owns the last segment.
void PathEvaluator::assign(std::string_view path, const Value& value) const {
    std::string last;
    Cursor parent = walk(path, true, &last);
    // Without a segment the path names a whole object, a computed value or a store key, and only
    // the key can be written.
    if (last.empty()) {
        if (parent.kind != Cursor::Kind::Pref) fail("cannot write " + std::string(path));
        PrefStore& p = engine_.prefs();
        if (parent.prefType == "string") {
            // A string key takes a value of another kind as its text, while the number keys below
            // refuse anything that is not a number.
            p.setString(parent.prefKey, value.isString() ? value.asString() : value.toString());
        } else if (!value.isNumber()) {
            fail("the store's " + parent.prefType + " keys take numbers, given " + value.kindName());
        } else if (parent.prefType == "int") {
            // Checked as a double before the cast, because converting a double outside int's range
            // is undefined. 3.5 differs from its floor and is refused, and so is a NaN, which
            // equals nothing.
            const double n = value.asNumber();
            if (n != std::floor(n) || n < std::numeric_limits<std::int32_t>::min() ||
                n > std::numeric_limits<std::int32_t>::max())
                fail("the store's int keys take whole numbers from " +
                     std::to_string(std::numeric_limits<std::int32_t>::min()) + " to " +
                     std::to_string(std::numeric_limits<std::int32_t>::max()) + ", not " + value.toString());
            p.setInt(parent.prefKey, static_cast<int>(n));
        } else {
            // The range is tested first because the cast of a larger double to float is undefined
            // too.
            if (std::fabs(value.asNumber()) > std::numeric_limits<float>::max())
                fail("the store's float keys take numbers within a float's range, not " + value.toString());
            p.setFloat(parent.prefKey, static_cast<float>(value.asNumber()));
        }
        return;
    }
    // A coordinate of a vector: change the vector and write it back where it came from.
    if (parent.kind == Cursor::Kind::Value && (last == "x" || last == "y" || last == "z")) {
        auto* vec = std::get_if<Vec3>(&parent.value.data);
        if (!vec || !value.isNumber()) fail("cannot write " + std::string(path));
        // The walk produced a copy of the vector, so changing it alone would not reach the game.
        // Setting "(tag:doorsign).position.x" to 5 when the position is 1,2,3 makes 5,2,3.
        Vec3 v = *vec;
        float f = static_cast<float>(value.asNumber());
        (last == "x" ? v.x : last == "y" ? v.y : v.z) = f;
        // Cuts the coordinate and its dot off the path and assigns the whole vector there:
        // "(tag:doorsign).position.x" becomes "(tag:doorsign).position". Each such call has a
        // shorter path, so the recursion ends.
        assign(path.substr(0, path.size() - last.size() - 1), Value(v));
        return;
    }
    assignAt(parent, last, value, path);
}

// The writing counterpart of stepInto, with the same order of lookup: the component's own names,
// then the object's built-in words, then the fields of its components.
void PathEvaluator::assignAt(const Cursor& at, std::string_view seg, const Value& value, std::string_view path) const {
    auto setField = [&](Component& c, const FieldInfo& f) {
        // A setter reports a refusal as text, and an empty text means the value was taken. The
        // path is added so that the script's author sees which assignment failed.
        if (auto err = f.set(c, value); !err.empty())
            fail("cannot set " + std::string(path) + ": " + err);
    };
    if (at.kind == Cursor::Kind::Component) {
        if (seg == "enabled") {
            if (!value.isBool()) fail("enabled takes true or false");
            at.component->setEnabled(std::get<bool>(value.data));
            return;
        }
        if (const FieldInfo* f = fieldOn(*at.component, seg)) return setField(*at.component, *f);
        Cursor obj;
        obj.kind = Cursor::Kind::Object;
        obj.object = &at.component->gameObject();
        // As in reading, a name the component lacks is tried on its object, so a path that can be
        // read through this step is looked for in the same place when written.
        return assignAt(obj, seg, value, path);
    }
    if (at.kind == Cursor::Kind::Object) {
        GameObject& o = *at.object;
        // Takes a vector, or a list of exactly three entries that are used as x, y and z.
        auto vec = [&]() {
            auto* v = std::get_if<Vec3>(&value.data);
            if (v) return *v;
            if (value.isList() && value.asList().size() == 3)
                return Vec3{static_cast<float>(value.asList()[0].asNumber()), static_cast<float>(value.asList()[1].asNumber()),
                            static_cast<float>(value.asList()[2].asNumber())};
            fail(std::string(seg) + " takes a vector");
        };
        if (seg == "position") return o.transform().setPosition(vec());
        if (seg == "localPosition") return o.transform().setLocalPosition(vec());
        if (seg == "euler") return o.transform().setEulerAngles(vec());
        if (seg == "scale") return o.transform().setLocalScale(vec());
        // Both words call setActive, although reading them gives activeInHierarchy() and
        // activeSelf(), so after one write the two reads may differ.
        if (seg == "active" || seg == "activeSelf") {
            if (!value.isBool()) fail("active takes true or false");
            return o.setActive(std::get<bool>(value.data));
        }
        if (seg == "name") return o.setName(value.asString());
        if (seg == "tag") return o.setTag(value.asString());
        if (seg == "layer") return o.setLayer(static_cast<int>(value.asNumber()));
        // The first component with such a field takes the value. `parent` and `children` have no
        // case above, so they too end up here and fail unless a component declares a field of that
        // name.
        for (const auto& c : o.components())
            if (const FieldInfo* f = fieldOn(*c, seg)) return setField(*c, *f);
        fail("object " + o.path() + " has no field '" + std::string(seg) + "' to set");
    }
    // Left for a cursor on a plain value, such as an entry of a list or map: the walk holds only a
    // copy, and there is nowhere to write it back.
    fail("cannot write " + std::string(path));
}

// Finds the component that is to run an operation and hands back the operation's name. Nothing is
// run here; that is left to the caller.
Component& PathEvaluator::operationTarget(std::string_view path, std::string& operation) const {
    Cursor at = walk(path, true, &operation);
    if (operation.empty()) fail("call needs CLASS.Operation or (SELECTOR).Class.Operation: " + std::string(path));
    if (at.kind == Cursor::Kind::Component) {
        // The component named in the path comes first. If it lacks the operation, the search
        // widens to all components of its object, and the first that declares it is chosen.
        if (at.component->typeInfo() && at.component->typeInfo()->operation(operation)) return *at.component;
        at.kind = Cursor::Kind::Object;
        at.object = &at.component->gameObject();
    }
    if (at.kind == Cursor::Kind::Value) {
        if (auto* o = std::get_if<GameObject*>(&at.value.data); o && *o) {
            at.kind = Cursor::Kind::Object;
            at.object = *o;
        }
    }
    if (at.kind == Cursor::Kind::Object) {
        for (const auto& c : at.object->components())
            if (c->typeInfo() && c->typeInfo()->operation(operation)) return *c;
        fail("object " + at.object->path() + " has no operation '" + operation + "'");
    }
    // Reached when the path leads to a plain value, such as a number or a text, which has no
    // operations.
    fail("no operation '" + operation + "' at " + std::string(path));
}

} // namespace bl
