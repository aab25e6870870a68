#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/Value.h"

namespace bl {

class Engine;
class Component;
class GameObject;

// Reads and writes the game's state by path for scenarios, through the same field tables the scene
// loader uses. A path starts at a manager or single component (`TimerManager.game_Time`), at an object
// (`(SELECTOR).DoorSign.cafeIsOpen`), at the store (`pref.int:KEY`), or is `count(SELECTOR)` or
// `distance(SELECTOR, SELECTOR)`. Segments: a component class, a field, `.position` `.euler` `.scale`
// `.active` `.name` `.tag` `.layer` `.parent` `.children`, `.x` `.y` `.z`, `.count` and `[i]`. Headless,
// `audio.played` lists the sounds played so far and `audio.last` is the latest; `digest` is the state
// digest as 16 hex digits.
// On an object, a segment that names no component is looked up as a field of its components, so a
// label's `.text` or a slider's `.value` read directly. Errors throw ScenarioError::script.
class PathEvaluator {
public:
    // A path split once into its start and segments, for a loop that reads it every frame.
    struct ParsedPath {
        std::string text;
        std::string head;
        std::vector<std::string> segments;
    };

    explicit PathEvaluator(Engine& engine) : engine_(engine) {}

    // Splits a path without reading anything; throws on unbalanced brackets or empty segments.
    static ParsedPath parse(std::string_view path);

    // A literal (number, true, false; `quoted` words are strings) or a path.
    Value evaluate(std::string_view text, bool quoted = false) const;
    // A path's value; never a literal.
    Value read(std::string_view path) const;
    Value read(const ParsedPath& path) const;
    // Segments "Comp.field.x" read from an object (or one of its components).
    Value readFrom(GameObject& object, Component* component, std::string_view segments) const;
    // Writes the place a path names.
    void assign(std::string_view path, const Value& value) const;
    // The component and operation a `call` path names: the last segment is the operation.
    Component& operationTarget(std::string_view path, std::string& operation) const;

    // Literal forms: numbers, true, false. Returns false when `text` is not one.
    static bool literal(std::string_view text, Value& out);

private:
    struct Cursor;
    static std::vector<std::string> splitSegments(std::string_view rest, std::string_view path);
    Cursor head(std::string_view text) const;
    Cursor stepInto(const Cursor& at, std::string_view segment, std::string_view path) const;
    Cursor walk(std::string_view path, bool stopBeforeLast, std::string* last) const;
    Cursor walkFrom(Cursor c, const std::vector<std::string>& segments, std::string_view path, bool stopBeforeLast,
                    std::string* last) const;
    Value toValue(const Cursor& c) const;
    void assignAt(const Cursor& at, std::string_view segment, const Value& value, std::string_view path) const;

    Engine& engine_;
};

} // namespace bl
