/*
 * Searches a scene or template file for component fields that a caller's test accepts, without
 * creating any objects. scan parses the file and hands each root object to a Walker, which
 * descends through the children and builds a path as it goes. Values come from component entries
 * and from "set" overrides; both pass through add, which checks them against the registry and
 * collects the matches in file order within each object.
 */
#include "platform/scene/FieldScan.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/JsonFile.h"
#include "platform/scene/SceneError.h"
#include "platform/scene/TypeInfo.h"

namespace bl {
namespace {

using Json = nlohmann::json;

// Holds references to the registry, the test and the result list, so it must not outlive the scan
// call that owns or received them.
class Walker {
public:
    Walker(const ComponentRegistry& registry, const std::function<bool(const FieldInfo&)>& wanted,
           std::vector<FieldScan::Found>& out)
        : registry_(registry), wanted_(wanted), out_(out) {}

    // `label` is the fallback name, used when the object has neither a "name" nor a "template"
    // string.
    void object(const Json& j, const std::string& parentPath, const std::string& label) {
        if (!j.is_object()) return;
        std::string name = label;
        if (auto it = j.find("name"); it != j.end() && it->is_string()) name = it->get<std::string>();
        else if (auto t = j.find("template"); t != j.end() && t->is_string()) name = t->get<std::string>();
        // Under "Room", a child named "Lamp" becomes "Room/Lamp"; a third child with no name or
        // template becomes "Room/children[2]".
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;

        if (auto it = j.find("components"); it != j.end() && it->is_array()) {
            for (const auto& c : *it) {
                // An entry without a string "type" cannot be matched to a class, so it is passed
                // over and the scan goes on.
                if (!c.is_object() || !c.contains("type") || !c.at("type").is_string()) continue;
                const std::string& className = c.at("type").get_ref<const std::string&>();
                // Every key is offered, "type" included; add drops those the class does not list
                // as fields.
                for (const auto& [key, value] : c.items()) add(path, className, key, value);
            }
        }
        if (auto it = j.find("set"); it != j.end() && it->is_object()) {
            for (const auto& [key, value] : it->items()) {
                // "Child/Path:Component.field" or "Component.field"
                const auto colon = key.find(':');
                // For "Hinge/Door:Light.range" on an object at "Room", the rest is "Light.range",
                // giving path "Room/Hinge/Door", class "Light" and field "range". Without a colon
                // the override belongs to the object itself.
                const std::string rest = colon == std::string::npos ? key : key.substr(colon + 1);
                const auto dot = rest.find('.');
                // Without a dot there is no class and field to split, so the key is skipped.
                if (dot == std::string::npos) continue;
                const std::string at = colon == std::string::npos ? path : path + "/" + key.substr(0, colon);
                // Splits at the first dot only, so any further dots stay in the field name.
                add(at, rest.substr(0, dot), rest.substr(dot + 1), value);
            }
        }
        // Children are visited after the object's own entries, and the index counts skipped
        // non-objects too, so labels match positions in the file.
        if (auto it = j.find("children"); it != j.end() && it->is_array())
            for (std::size_t i = 0; i < it->size(); ++i) object((*it)[i], path, "children[" + std::to_string(i) + "]");
    }

private:
    void add(const std::string& path, const std::string& className, const std::string& fieldName, const Json& value) {
        const TypeInfo* type = registry_.find(className);
        // Unknown classes and fields are dropped silently, so the result depends on which classes
        // were registered beforehand.
        if (!type) return;
        const FieldInfo* f = type->field(fieldName);
        if (!f || !wanted_(*f)) return;
        // A wanted field is reported even when its value holds no strings, as with a number; its
        // list is then empty.
        FieldScan::Found found{path, className, fieldName, {}};
        if (value.is_string()) found.strings.push_back(value.get<std::string>());
        // Takes the strings directly inside an array; other elements and nested arrays are left
        // out.
        if (value.is_array())
            for (const auto& e : value)
                if (e.is_string()) found.strings.push_back(e.get<std::string>());
        out_.push_back(std::move(found));
    }

    const ComponentRegistry& registry_;
    const std::function<bool(const FieldInfo&)>& wanted_;
    std::vector<FieldScan::Found>& out_;
};

} // namespace

std::vector<FieldScan::Found> FieldScan::scan(const std::filesystem::path& file, const ComponentRegistry& registry,
                                              const std::function<bool(const FieldInfo&)>& wanted) {
    const auto text = JsonFile::readText(file);
    if (!text) throw SceneError(file.string(), "cannot read the file");
    Json root;
    if (std::string fault = JsonFile::parse(*text, root); !fault.empty()) throw SceneError(file.string(), fault);
    std::vector<Found> out;
    Walker walker(registry, wanted, out);
    // The "objects" key marks a scene. If it is present but not an array, the result is empty and
    // the root is not tried as a template.
    if (root.is_object() && root.contains("objects")) {
        const Json& objects = root.at("objects");
        if (objects.is_array())
            for (std::size_t i = 0; i < objects.size(); ++i)
                walker.object(objects[i], {}, "objects[" + std::to_string(i) + "]");
    } else {
        // The file's stem is the fallback label, so an unnamed root in "door.json" gets the path
        // "door".
        walker.object(root, {}, file.stem().string()); // a template file: its root object
    }
    return out;
}

} // namespace bl
