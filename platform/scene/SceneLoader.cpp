/*
 * Builds scene objects from JSON in two passes. The first pass walks the file depth first, creates
 * objects and components and queues every component field except "enabled"; the second, wire,
 * converts the queued values and sets them, so a reference may name an object that comes later in
 * the file. The queue points into the parsed JSON and the Builder's Doc records, so both must
 * outlive wire. A mistake is thrown as a SceneError carrying the place where it was written.
 * Objects are not live when load or instantiate returns: waking them is a separate, later step.
 */
#include "platform/scene/SceneLoader.h"

#include <algorithm>
#include <deque>
#include <fstream>
#include <optional>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/TemplateData.h"
#include "platform/scene/TemplateLibrary.h"
#include "platform/scene/TypeInfo.h"
#include "platform/scene/Value.h"

namespace bl {
namespace {

using Json = nlohmann::ordered_json;

// An unreadable file and malformed JSON both end as a SceneError that names only the file, as
// there is no object to point at yet. An empty string from JsonFile::parse means success.
Json readJson(const std::filesystem::path& file) {
    const auto text = JsonFile::readText(file);
    if (!text) throw SceneError(file.string(), "cannot read the file");
    Json root;
    if (std::string fault = JsonFile::parse(*text, root); !fault.empty()) throw SceneError(file.string(), fault);
    return root;
}

// The wording is made to follow "found " in the messages below.
std::string typeName(const Json& j) {
    switch (j.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "true/false";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "a string";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object {...}";
    default: return "something else";
    }
}

// Needs exactly three numbers; whole numbers count too, so [0, 1, 0] is accepted and [0, 1] is
// not. The empty result leaves the message to the caller, who knows which key was being read.
std::optional<Vec3> readVec3(const Json& j) {
    if (!j.is_array() || j.size() != 3) return std::nullopt;
    // Without this check a string element would make get<float>() throw the JSON library's own
    // exception, which carries no file or object path.
    for (const auto& e : j)
        if (!e.is_number()) return std::nullopt;
    return Vec3{j[0].get<float>(), j[1].get<float>(), j[2].get<float>()};
}

// Where a value's paths start and where its mistakes are reported: a scene file, or one template
// instance (whose root is set once it has been created).
struct Doc {
    std::string file;
    bool isTemplate = false;
    // The first object built with this Doc. Non-relative paths in a template start here, and ".."
    // may not climb past it. It stays null for a scene file, which can have several roots.
    GameObject* root = nullptr;
};

// One field assignment, made once every object exists.
struct PendingField {
    // The document the value was written in, which need not be the one that created the holder: a
    // "set" override carries the Doc of the file that uses the template.
    const Doc* doc;
    GameObject* holder;
    Component* component;
    const FieldInfo* field;
    // Points into the parsed JSON rather than holding a copy, so that JSON must stay alive and
    // unchanged until wire has run.
    const Json* value;
};

// Other keys are rejected, so a misspelt key is reported instead of being silently ignored.
constexpr std::string_view kObjectKeys[] = {"name", "tag", "layer", "active", "position",
                                            "rotation", "scale", "components", "children"};
// An instance takes no "components": it changes the fields of the template's components through
// "set", and can add objects through "children".
constexpr std::string_view kInstanceKeys[] = {"template", "name", "tag", "layer", "active", "position",
                                              "rotation", "scale", "set", "children"};

template <std::size_t N> bool oneOf(std::string_view key, const std::string_view (&keys)[N]) {
    return std::find(std::begin(keys), std::end(keys), key) != std::end(keys);
}

// The build of one scene file or one spawned instance into a scene.
class Builder {
public:
    Builder(Engine& engine, TemplateLibrary& templates, Scene& scene)
        : engine_(engine), templates_(templates), scene_(scene) {}

    // The first object this build made: the root of an instance, below which all else was made.
    GameObject* firstCreated() const { return first_; }

    Doc& sceneDoc(std::string file) { return docs_.emplace_back(Doc{std::move(file), false, nullptr}); }

    // `label` names the object in messages until it has a name ("objects[2]").
    GameObject& buildObject(const Json& j, GameObject* parent, Doc& doc, const std::string& label,
                            const std::string* defaultName = nullptr) {
        // The place is worked out before anything is checked, so that even a malformed element can
        // be named. Below object A, the second child without a usable name is reported as
        // "A/children[1]".
        std::string where = parent ? parent->path() + "/" : std::string{};
        if (j.is_object() && j.contains("name") && j.at("name").is_string())
            where += j.at("name").get<std::string>();
        else
            where += label;
        if (!j.is_object()) fail(doc, where, "an object must be written as {...}, found " + typeName(j));
        // Must come before the key check below, because an instance allows a different set of
        // keys.
        if (j.contains("template")) return buildInstance(j, parent, doc, where, defaultName);
        for (const auto& [key, value] : j.items())
            if (!oneOf(key, kObjectKeys)) fail(doc, where, "unknown key '" + key + "'");

        std::string name;
        // The object's own name wins. A default is passed only for the root of a template, which
        // may therefore leave its name out; elsewhere a missing name is an error.
        if (auto it = j.find("name"); it != j.end()) {
            name = readName(*it, doc, where);
        } else if (defaultName) {
            name = *defaultName;
        } else {
            fail(doc, where, "an object needs a \"name\"");
        }
        GameObject& o = scene_.createObject(std::move(name), parent);
        if (!first_) first_ = &o;
        // Children are built with the same Doc, so the null test keeps the outermost object as the
        // root.
        if (doc.isTemplate && !doc.root) doc.root = &o;
        applyObjectKeys(j, o, doc);

        if (auto it = j.find("components"); it != j.end()) {
            if (!it->is_array()) fail(doc, o.path(), "\"components\" must be a list, found " + typeName(*it));
            for (const auto& cj : *it) buildComponent(cj, o, doc);
        }
        // Building children after the object itself makes creation order, and with it scene order,
        // run parent first and then down the file.
        buildChildren(j, o, doc);
        return o;
    }

    // Builds the template's root below `parent` and checks that the template does not contain itself.
    GameObject& buildTemplate(const Template& tmpl, GameObject* parent, const std::string& where, const Doc& user) {
        // The stack holds only templates still being built. If A uses B and B uses A, it reads [A,
        // B] when A comes up again and the build stops instead of recursing forever. Using A twice
        // side by side is fine, since the first use has been popped by then.
        if (std::find(stack_.begin(), stack_.end(), tmpl.name()) != stack_.end())
            fail(user, where, "template '" + tmpl.name() + "' contains itself");
        stack_.push_back(tmpl.name());
        // Each instance gets a Doc of its own, so two instances of one template resolve their
        // paths against their own roots.
        Doc& doc = docs_.emplace_back(Doc{tmpl.file().string(), true, nullptr});
        GameObject& root = buildObject(tmpl.data().root, parent, doc, tmpl.name(), &tmpl.name());
        stack_.pop_back();
        return root;
    }

    // Second pass: every field, in file order (an instance's "set" overrides come after its own fields).
    void wire() {
        // For a field assigned twice the later entry wins. With nested templates the queue holds
        // the inner template's fields, then the outer template's "set", then the scene's "set", so
        // the outermost file has the last word.
        for (const auto& p : pending_) {
            Value v = convert(*p.value, p);
            // FieldInfo::set reports a rejected value as a message; an empty string means it was
            // accepted.
            if (auto err = p.field->set(*p.component, v); !err.empty()) failField(p, err);
        }
    }

private:
    [[noreturn]] static void fail(const Doc& doc, const std::string& where, const std::string& message,
                                  const std::string& component = {}, const std::string& field = {}) {
        throw SceneError(doc.file, where, component, field, message);
    }
    // For mistakes found while wiring. The path is read from the holder at that moment, so it
    // shows names given by an instance after the template was built.
    [[noreturn]] static void failField(const PendingField& p, const std::string& message) {
        throw SceneError(p.doc->file, p.holder->path(), std::string(p.component->typeName()), p.field->name, message);
    }

    static std::string readName(const Json& j, const Doc& doc, const std::string& where) {
        if (!j.is_string() || j.get_ref<const std::string&>().empty())
            fail(doc, where, "\"name\" must be a non-empty string, found " + typeName(j));
        const auto& name = j.get_ref<const std::string&>();
        // The slash separates the segments of reference and override paths, so an object with one
        // in its name could not be reached by resolve.
        if (name.find('/') != std::string::npos) fail(doc, where, "a name may not contain '/': '" + name + "'");
        return name;
    }

    // name (on an instance), tag, layer, active and the local transform.
    static void applyObjectKeys(const Json& j, GameObject& o, const Doc& doc) {
        // This ends in a throw, so the code after each check below runs only with a value of the
        // right kind.
        auto field = [&](const char* key, const std::string& message) { fail(doc, o.path(), message, {}, key); };
        if (auto it = j.find("tag"); it != j.end()) {
            if (!it->is_string()) field("tag", "expected a string, found " + typeName(*it));
            o.setTag(it->get<std::string>());
        }
        if (auto it = j.find("layer"); it != j.end()) {
            // The integer test comes first, so 3.0 or "3" is refused before the conversion. An
            // unsigned number too large for int64 turns negative in the conversion and fails the
            // range test as well.
            if (!it->is_number_integer() || it->get<std::int64_t>() < 0 || it->get<std::int64_t>() > 31)
                field("layer", "expected a whole number from 0 to 31, found " + it->dump());
            o.setLayer(it->get<int>());
        }
        // An absent key leaves the current value alone, so an instance keeps the template's
        // position unless it gives its own. A key that is present replaces all three numbers.
        if (auto it = j.find("position"); it != j.end()) {
            auto v = readVec3(*it);
            if (!v) field("position", "expected [x, y, z], found " + it->dump());
            o.transform().setLocalPosition(*v);
        }
        if (auto it = j.find("rotation"); it != j.end()) {
            auto v = readVec3(*it);
            if (!v) field("rotation", "expected Euler degrees [x, y, z], found " + it->dump());
            o.transform().setLocalEulerAngles(*v);
        }
        if (auto it = j.find("scale"); it != j.end()) {
            auto v = readVec3(*it);
            if (!v) field("scale", "expected [x, y, z], found " + it->dump());
            o.transform().setLocalScale(*v);
        }
        if (auto it = j.find("active"); it != j.end()) {
            if (!it->is_boolean()) field("active", "expected true or false, found " + typeName(*it));
            o.setActive(it->get<bool>());
        }
    }

    void buildComponent(const Json& cj, GameObject& o, const Doc& doc) {
        if (!cj.is_object()) fail(doc, o.path(), "a component must be written as {...}, found " + typeName(cj));
        auto typeIt = cj.find("type");
        if (typeIt == cj.end() || !typeIt->is_string()) fail(doc, o.path(), "a component needs a \"type\"");
        const std::string& className = typeIt->get_ref<const std::string&>();
        const TypeInfo* type = engine_.registry().find(className);
        if (!type) fail(doc, o.path(), "unknown component class", className);
        // A class can be registered without a create function; it is known by name but cannot be
        // listed in a file.
        if (!type->create) fail(doc, o.path(), "component class cannot be created on its own", className);
        // The component is attached during the first pass, so that any reference to it can be
        // resolved once wiring starts.
        Component& c = o.addComponent(type->create(), type);

        for (const auto& [key, value] : cj.items()) {
            if (key == "type") continue;
            // Set at once rather than queued: it is a plain flag that depends on no other object.
            if (key == "enabled") {
                if (!value.is_boolean()) fail(doc, o.path(), "expected true or false, found " + typeName(value), className, key);
                c.setEnabled(value.get<bool>());
                continue;
            }
            const FieldInfo* f = type->field(key);
            if (!f) fail(doc, o.path(), unknownField(*type), className, key);
            // An unknown field name is caught above while building, but a wrong value shows up
            // only in wire. The address taken here is that of the element inside the JSON, not of
            // a loop copy.
            pending_.push_back({&doc, &o, &c, f, &value});
        }
    }

    // For a class Door with fields speed and open this gives "unknown field (Door has speed,
    // open)"; for one without fields, "unknown field (Door has no fields)".
    static std::string unknownField(const TypeInfo& type) {
        std::string known;
        for (const auto& f : type.fields) known += (known.empty() ? "" : ", ") + f.name;
        return "unknown field (" + type.name + " has " + (known.empty() ? "no fields" : known) + ")";
    }

    // On an instance these objects are added below the root next to the children that the template
    // brought along.
    void buildChildren(const Json& j, GameObject& o, Doc& doc) {
        auto it = j.find("children");
        if (it == j.end()) return;
        if (!it->is_array()) fail(doc, o.path(), "\"children\" must be a list, found " + typeName(*it));
        for (std::size_t i = 0; i < it->size(); ++i)
            buildObject((*it)[i], &o, doc, "children[" + std::to_string(i) + "]");
    }

    // Builds the template first and then lays the instance's own keys over it. The order matters:
    // name, tag, transform and overrides all replace what the template has just set.
    GameObject& buildInstance(const Json& j, GameObject* parent, Doc& doc, const std::string& where,
                              const std::string* defaultName) {
        const Json& nameJ = j.at("template");
        if (!nameJ.is_string()) fail(doc, where, "\"template\" must be a template name, found " + typeName(nameJ));
        const std::string& tmplName = nameJ.get_ref<const std::string&>();
        for (const auto& [key, value] : j.items())
            if (!oneOf(key, kInstanceKeys)) fail(doc, where, "unknown key '" + key + "' on a template instance");
        const Template& tmpl = lookUpTemplate(tmplName, [&](const std::string& m) { fail(doc, where, m); });

        GameObject& root = buildTemplate(tmpl, parent, where, doc);
        // When a template's outermost object is itself an instance of another template, one object
        // is the root of both Docs. The inner Doc was given it in buildObject; the outer one gets
        // it here.
        if (doc.isTemplate && !doc.root) doc.root = &root;
        if (auto it = j.find("name"); it != j.end())
            root.setName(readName(*it, doc, where));
        else if (defaultName)
            root.setName(*defaultName); // a template made from another is named after itself
        applyObjectKeys(j, root, doc);

        // Queued after the template's own fields so that overrides win, and before the instance's
        // extra children exist, so an override path can only reach objects that came from the
        // template.
        if (auto it = j.find("set"); it != j.end()) {
            if (!it->is_object()) fail(doc, root.path(), "\"set\" must be {\"Component.field\": value, ...}");
            for (const auto& [key, value] : it->items()) addOverride(root, tmpl, key, value, doc);
        }
        buildChildren(j, root, doc);
        return root;
    }

    // "Child/Path:Component.field" (or "Component.field" for the root).
    void addOverride(GameObject& root, const Template& tmpl, const std::string& key, const Json& value, const Doc& doc) {
        // "Lid/Hinge:Joint.limit" splits into path "Lid/Hinge", class "Joint" and field "limit".
        // The first colon and the first dot after it are the ones that count, so "Joint.a.b" means
        // field "a.b".
        auto colon = key.find(':');
        std::string path = colon == std::string::npos ? std::string{} : key.substr(0, colon);
        std::string rest = colon == std::string::npos ? key : key.substr(colon + 1);
        auto dot = rest.find('.');
        // Refuses a key with no dot, with nothing before it (".limit") or with nothing after it
        // ("Joint.").
        if (dot == std::string::npos || dot == 0 || dot + 1 == rest.size())
            fail(doc, root.path(), "\"set\" key '" + key + "' must read \"Component.field\" or \"Child/Path:Component.field\"");
        std::string className = rest.substr(0, dot);
        std::string fieldName = rest.substr(dot + 1);

        GameObject* target = path.empty() ? &root : root.findChild(path);
        // A path with a segment starting with ".." is refused even if it leads to an object, since
        // it could leave the template.
        if (!target || path.starts_with("..") || path.find("/..") != std::string::npos)
            fail(doc, root.path() + "/" + path, "template '" + tmpl.name() + "' has no object at '" + path + "'",
                 className, fieldName);
        Component* c = target->getComponent(className);
        if (!c) fail(doc, target->path(), "the object has no such component", className, fieldName);
        const FieldInfo* f = c->typeInfo() ? c->typeInfo()->field(fieldName) : nullptr;
        if (!f) fail(doc, target->path(), unknownField(*c->typeInfo()), className, fieldName);
        // The holder lies inside the template while doc is the user's. An override value with the
        // path "A/B" is therefore looked up from the user's document, but "./Child" starts at the
        // overridden object.
        pending_.push_back({&doc, target, c, f, &value});
    }

    // failWith must throw, as the code after each call relies on it. Passing it in lets both
    // passes report a bad template at the place that asked for it.
    template <class Fail> const Template& lookUpTemplate(const std::string& name, Fail&& failWith) {
        const Template* t = nullptr;
        try {
            t = templates_.find(name);
        } catch (const SceneError& e) {
            // The template file's own mistake, with its place, is kept inside the message of the
            // file that uses it.
            failWith("template '" + name + "' is broken: " + e.what());
        }
        if (!t) failWith("no template '" + name + "' (no file " + templates_.fileOf(name).string() + ")");
        return *t;
    }

    // Lists and maps are converted element by element through this same method, so references and
    // template names also work when nested inside them.
    Value convert(const Json& j, const PendingField& p) {
        if (auto v = JsonFile::scalar(j)) return *std::move(v);
        switch (j.type()) {
        case Json::value_t::array: {
            ValueList list;
            list.reserve(j.size());
            for (const auto& e : j) list.push_back(convert(e, p));
            return list;
        }
        case Json::value_t::object: {
            // Any object with a "ref" key is read as a reference, so a map value cannot have an
            // entry of that name.
            if (j.contains("ref")) return convertRef(j, p);
            // Counts as a template name only when it is the sole key: {"template": "Door"} gives
            // the template, while {"template": "Door", "count": 2} is an ordinary map with two
            // entries.
            if (j.contains("template") && j.size() == 1) {
                const Json& n = j.at("template");
                if (!n.is_string()) failField(p, "\"template\" must be a template name, found " + typeName(n));
                // The value is a pointer to the library's template; no instance is built here.
                return &lookUpTemplate(n.get<std::string>(), [&](const std::string& m) { failField(p, m); });
            }
            ValueMap map;
            for (const auto& [key, value] : j.items()) map.emplace_back(key, convert(value, p));
            return map;
        }
        default: failField(p, "unsupported value " + j.dump());
        }
    }

    // Gives the object itself for {"ref": "A/B"}, or one of its components when "component" names
    // a class. A reference that leads nowhere is an error, never a null value.
    Value convertRef(const Json& j, const PendingField& p) {
        for (const auto& [key, value] : j.items())
            if (key != "ref" && key != "component") failField(p, "unknown key '" + key + "' in a reference");
        const Json& r = j.at("ref");
        if (!r.is_string()) failField(p, "\"ref\" must be a path, found " + typeName(r));
        const std::string& path = r.get_ref<const std::string&>();
        GameObject* o = resolve(path, p);
        auto compIt = j.find("component");
        if (compIt == j.end()) return o;
        if (!compIt->is_string()) failField(p, "\"component\" must be a class name, found " + typeName(*compIt));
        const std::string& className = compIt->get_ref<const std::string&>();
        Component* c = o->getComponent(className);
        if (!c) failField(p, "object '" + o->path() + "' has no " + className);
        return c;
    }

    // A path from the document's root ("A/B", or "" / "." for a template's root), or from the object
    // holding the field ("./Child", "../Sibling").
    GameObject* resolve(const std::string& path, const PendingField& p) {
        const Doc& doc = *p.doc;
        // ".." alone is relative, but "." alone is not: it means the template's root. For a holder
        // at A/B, "../C" starts at A/B, steps up to A and ends at A/C.
        const bool relative = path.starts_with("./") || path.starts_with("../") || path == "..";
        std::string_view rest = path;
        GameObject* at = nullptr;
        if (relative) {
            at = p.holder;
        } else if (doc.isTemplate) {
            at = doc.root;
        } else {
            // From the scene's roots: the first segment names a root object.
            auto slash = rest.find('/');
            std::string_view first = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            // When several roots share a name, the first one in root order is taken.
            for (auto* t : scene_.roots())
                if (!t->gameObject().destroyed() && t->gameObject().name() == first) { at = &t->gameObject(); break; }
            // A scene has no single root object, so an empty path or a leading dot segment names
            // nothing and ends in the error below.
            if (first.empty() || first == "." || first == "..") at = nullptr;
        }
        // Takes one segment per turn. A segment that matches nothing makes `at` null, which ends
        // the walk and is reported after the loop.
        while (at && !rest.empty()) {
            auto slash = rest.find('/');
            std::string_view part = rest.substr(0, slash);
            rest = slash == std::string_view::npos ? std::string_view{} : rest.substr(slash + 1);
            // Skipping empty segments makes "A//B" and "A/B/" mean the same as "A/B".
            if (part.empty() || part == ".") continue;
            if (part == "..") {
                // Checked at every step up, so a path cannot leave the template and come back in.
                // Otherwise its meaning would depend on where the instance was placed.
                if (doc.isTemplate && at == doc.root) failField(p, "reference '" + path + "' climbs out of the template");
                at = at->parent();
                continue;
            }
            GameObject* next = nullptr;
            for (auto* c : at->transform().children())
                if (!c->gameObject().destroyed() && c->gameObject().name() == part) { next = &c->gameObject(); break; }
            at = next;
        }
        if (!at) failField(p, "no object at '" + path + "'");
        return at;
    }

    Engine& engine_;
    TemplateLibrary& templates_;
    Scene& scene_;
    std::deque<Doc> docs_; // stable addresses: pending fields point at them
    // wire does not empty this, so it is meant to run once per Builder, as load and instantiate
    // do.
    std::vector<PendingField> pending_;
    std::vector<std::string> stack_; // templates being built, innermost last
    // Stays null if the build fails before creating an object, in which case instantiate has
    // nothing to remove.
    GameObject* first_ = nullptr;
};

} // namespace

SceneLoader::SceneLoader(Engine& engine, TemplateLibrary& templates) : engine_(engine), templates_(templates) {}

// On a mistake the exception leaves this function and the half-built scene is destroyed with its
// unique_ptr. The stages are reported in the order Parsed, Built, Wired; onStage may be empty.
std::unique_ptr<Scene> SceneLoader::load(const std::filesystem::path& file, int number,
                                         const std::function<void(Stage)>& onStage) const {
    auto stage = [&](Stage s) { if (onStage) onStage(s); };
    // Must live until wire returns, because the queued fields point into it.
    const Json root = readJson(file);
    stage(Stage::Parsed);

    const std::string fileName = file.string();
    if (!root.is_object()) throw SceneError(fileName, "a scene file must be {\"objects\": [...]}, found " + typeName(root));
    // Runs before the test for "objects", so a file with the misspelt key "object" is told about
    // that key rather than about a missing list.
    for (const auto& [key, value] : root.items())
        if (key != "objects") throw SceneError(fileName, "unknown key '" + key + "'");
    auto objects = root.find("objects");
    if (objects == root.end() || !objects->is_array())
        throw SceneError(fileName, "a scene file must be {\"objects\": [...]}");

    // The scene is named after its file without folder and extension: "levels/menu.json" becomes
    // "menu".
    auto scene = std::make_unique<Scene>(engine_, number, file.stem().string());
    Builder builder(engine_, templates_, *scene);
    Doc& doc = builder.sceneDoc(fileName);
    for (std::size_t i = 0; i < objects->size(); ++i)
        builder.buildObject((*objects)[i], nullptr, doc, "objects[" + std::to_string(i) + "]");
    stage(Stage::Built);
    builder.wire();
    stage(Stage::Wired);
    return scene;
}

void SceneLoader::activate(Scene& scene) {
    // Awake may add roots of its own (and activates them itself): only the file's roots are walked.
    std::vector<GameObject*> roots;
    // Iterating over scene.roots() directly would break if a component added a root while waking,
    // since growing the vector can invalidate its iterators.
    for (auto* t : scene.roots()) roots.push_back(&t->gameObject());
    for (auto* o : roots) scene.activate(*o);
}

// Builds one instance below parent, or as a scene root when parent is null. The caller has to
// activate the returned object.
GameObject& SceneLoader::instantiate(Scene& scene, const Template& tmpl, GameObject* parent) const {
    Builder builder(engine_, templates_, scene);
    // Mistakes are reported against the template's own file.
    Doc& user = builder.sceneDoc(tmpl.file().string());
    // Covers the wiring too, so a single bad field removes the whole instance and the caller never
    // gets a partly wired one.
    try {
        GameObject& root = builder.buildTemplate(tmpl, parent, tmpl.name(), user);
        builder.wire();
        return root;
    } catch (...) {
        // Whatever was built goes again; it was never live.
        if (GameObject* first = builder.firstCreated()) scene.destroy(*first);
        // Passes the original exception on, so its file and place reach the caller unchanged.
        throw;
    }
}

// Only the outer shape is checked here. Keys, component classes and field names inside the
// template are checked when it is built, so a mistake there first shows up at its first use.
std::unique_ptr<Template> SceneLoader::readTemplate(std::string name, const std::filesystem::path& file) {
    auto data = std::make_unique<Template::Data>();
    data->root = readJson(file);
    if (!data->root.is_object())
        throw SceneError(file.string(), "a template file holds one object {...}, found " + typeName(data->root));
    return std::make_unique<Template>(std::move(name), file, std::move(data));
}

// Keeps the order of the file, and an empty list gives an empty result. The entries are not opened
// here, and the position in the message counts from 0.
std::vector<std::string> SceneLoader::readSceneList(const std::filesystem::path& file) {
    const Json list = readJson(file);
    if (!list.is_array()) throw SceneError(file.string(), "expected a list of scene files [\"menu.json\", ...]");
    std::vector<std::string> out;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i].is_string() || list[i].get_ref<const std::string&>().empty())
            throw SceneError(file.string(), "scene " + std::to_string(i) + " must be a file name, found " + list[i].dump());
        out.push_back(list[i].get<std::string>());
    }
    return out;
}

} // namespace bl
