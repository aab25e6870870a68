/*
 * Resolves a selector's text to objects of the running scene. select cuts the text into a base and
 * its bracket parts, collects matches for the base, narrows them by each filter through passes,
 * and applies an index last. selectOne takes the first result of select and treats an empty one as
 * an error. Malformed text throws through fail, while a well-formed selector that finds nothing
 * gives an empty list from select.
 */
#include "app/Selector.h"

#include "app/PathEvaluator.h"
#include "app/ScenarioError.h"
#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace bl {
namespace {

// One candidate while filters run. The component stays null for # and tag: selectors, and passes
// hands both pointers to the evaluator so that a field is read from the right place.
struct Match {
    GameObject* object;
    Component* component; // for Class selectors: the matching component
};

[[noreturn]] void fail(const std::string& m) { throw ScenarioError::script(m); }

bool passes(const PathEvaluator& paths, const Match& m, std::string_view filter) {
    // The split is at the first '=', so the wanted value may itself contain one.
    auto eq = filter.find('=');
    if (eq == std::string_view::npos) fail("a filter is [field=value]: " + std::string(filter));
    std::string_view field = filter.substr(0, eq);
    std::string_view want = filter.substr(eq + 1);
    if (want.size() >= 2 && want.front() == '"' && want.back() == '"') want = want.substr(1, want.size() - 2);
    // The field is read from the matched component, or the object: build the path the evaluator reads.
    Value got;
    try {
        got = paths.readFrom(*m.object, m.component, field);
    } catch (const ScenarioError&) {
        return false; // an object without that field does not match
    }
    Value wantValue;
    // Two numbers compare by value, so a field holding 2 matches a filter written 2.0; anything
    // else compares as text.
    if (PathEvaluator::literal(want, wantValue) && got.isNumber() && wantValue.isNumber())
        return got.asNumber() == wantValue.asNumber();
    return got.toString() == want;
}

} // namespace

std::vector<GameObject*> Selector::select(Engine& engine, const PathEvaluator& paths, std::string_view text) {
    if (!engine.scene()) fail("no scene is loaded");
    Scene& scene = *engine.scene();
    // Split "base[...][...]".
    std::string_view base = text;
    std::vector<std::string_view> brackets;
    if (auto open = text.find('['); open != std::string_view::npos) {
        base = text.substr(0, open);
        std::string_view rest = text.substr(open);
        while (!rest.empty()) {
            if (rest.front() != '[') fail("malformed selector " + std::string(text));
            int depth = 0;
            bool quote = false;
            std::size_t close = std::string_view::npos;
            // Brackets inside quotes are skipped, and nested ones are counted, so only the ']'
            // that brings depth back to 0 closes the part.
            for (std::size_t i = 0; i < rest.size(); ++i) {
                if (rest[i] == '"') quote = !quote;
                if (quote) continue;
                if (rest[i] == '[') ++depth;
                else if (rest[i] == ']' && --depth == 0) { close = i; break; }
            }
            if (close == std::string_view::npos) fail("unbalanced '[' in selector " + std::string(text));
            // For "[a=1][2]" close is 4: the part is "a=1" and "[2]" is left for the next round.
            brackets.push_back(rest.substr(1, close - 1));
            rest.remove_prefix(close + 1);
        }
    }
    if (base.empty()) fail("empty selector");

    std::vector<Match> matches;
    if (base.front() == '#') {
        std::string_view name = base.substr(1);
        if (name.find('/') != std::string_view::npos) {
            // A name with '/' is looked up as a path and gives at most one match; a plain name
            // below collects every active object bearing it.
            if (GameObject* o = scene.find(name)) matches.push_back({o, nullptr});
        } else {
            for (const auto& o : scene.objects())
                if (!o->destroyed() && o->activeInHierarchy() && o->name() == name) matches.push_back({o.get(), nullptr});
        }
    } else if (base.starts_with("tag:")) {
        for (GameObject* o : scene.findWithTag(base.substr(4))) matches.push_back({o, nullptr});
    } else {
        // A misspelt class is reported here; otherwise it would look like a class with no active
        // objects.
        if (!engine.registry().find(base)) fail("unknown class '" + std::string(base) + "' in selector");
        // An object with two matching components enters twice, once for each, so a filter can test
        // them separately.
        for (const auto& o : scene.objects())
            for (const auto& c : o->components())
                if (c->typeName() == base && c->isActiveAndEnabled()) matches.push_back({o.get(), c.get()});
    }

    // -1 means no index was given. An index takes effect after all filters, wherever it stands
    // among the brackets, and a later index replaces an earlier one.
    int index = -1;
    for (std::string_view b : brackets) {
        Value iv;
        if (PathEvaluator::literal(b, iv) && iv.isInt()) {
            index = static_cast<int>(iv.asNumber());
            if (index < 0) fail("a selector's index starts at 0: " + std::string(text));
            continue;
        }
        std::vector<Match> kept;
        for (const auto& m : matches)
            if (passes(paths, m, b)) kept.push_back(m);
        matches = std::move(kept);
    }
    std::vector<GameObject*> out;
    if (index >= 0) {
        // An index past the last match gives an empty list, which selectOne then reports as
        // nothing matching.
        if (index < static_cast<int>(matches.size())) out.push_back(matches[static_cast<std::size_t>(index)].object);
        return out;
    }
    for (const auto& m : matches) out.push_back(m.object);
    return out;
}

GameObject& Selector::selectOne(Engine& engine, const PathEvaluator& paths, std::string_view text) {
    auto found = select(engine, paths, text);
    if (found.empty()) fail("nothing matches the selector " + std::string(text));
    return *found.front();
}

} // namespace bl
