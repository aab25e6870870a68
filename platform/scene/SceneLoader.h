#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bl {

class Engine;
class GameObject;
class Scene;
class Template;
class TemplateLibrary;

// Builds scenes and template instances from JSON files.
//
// SCENE FILE (assets/scenes/NAME.json)
//   { "objects": [ OBJECT, ... ] }
//
// OBJECT
//   { "name": "Door",                      required (a template's root defaults to the template's name)
//     "tag": "door", "layer": 3 (0..31), "active": true,
//     "position": [x, y, z], "rotation": [ex, ey, ez], "scale": [x, y, z],
//                                          local to the parent; rotation in Euler degrees; all optional
//     "components": [ { "type": "DoorSign", "enabled": true, "cafeIsOpen": false,
//                       "anim": { "ref": "Sign/Anim" } } ],
//     "children": [ OBJECT, ... ] }
//   Every key other than "type" and "enabled" in a component names one of the fields that the class
//   lists in describe(). Names may not contain '/'. Unknown keys are mistakes, not comments.
//
// TEMPLATE INSTANCE (in place of an OBJECT)
//   { "template": "table1",
//     "name": ..., "tag": ..., "layer": ..., "active": ..., "position": ..., "rotation": ..., "scale": ...,
//                                          override the template root's own
//     "set": { "Component.field": VALUE, "Child/Path:Component.field": VALUE },
//                                          fields inside the instance (the first component of that class
//                                          on the object at that path below the instance root)
//     "children": [ OBJECT, ... ] }        extra children added below the instance root
//
// TEMPLATE FILE (assets/templates/NAME.json): one OBJECT (or instance of another template), its root.
//
// VALUE
//   number, true/false, string, null, [list]    as they are (lists also hold vectors and colours)
//   { "ref": "A/B/C" }                 the object at that path: in a scene file from the scene's roots,
//                                      in a template file from the template's root ("" or "." is the
//                                      root itself)
//   { "ref": "./Child" }, { "ref": "../Sibling" }
//                                      relative to the object holding the component ("./" alone is that
//                                      object); a path in a template never climbs above its root
//   { "ref": "A/B", "component": "Label" }
//                                      that object's first component of class Label (for a field whose
//                                      type is a general component class); without "component" a
//                                      component field takes the object's first component of its class
//   { "template": "name" }             a template reference
//   any other { ... }                  a map, its members converted the same way
//   The values in an instance's "set" belong to the file that holds the instance: paths start where
//   that file's own paths start ("./" and "../" from the object that holds the field).
//
// LOADING runs in stages: parse; create every object and component (nothing is live yet); set every
// field once all objects exist, so references may point forward; then the caller activates the roots
// in file order (awake and onEnable run in scene order). The first mistake stops the load with a
// SceneError naming the file, the object path, the component and the field; since nothing was
// activated, a failed load leaves nothing behind. A template is checked the same way, by building it
// into a scratch scene, the first time it is used.
//
// DUPLICATE NAMES are allowed: a path takes the first object of that name in sibling order, as
// GameObject::findChild does at run time.
class SceneLoader {
public:
    enum class Stage { Parsed, Built, Wired };

    SceneLoader(Engine& engine, TemplateLibrary& templates);

    // Reads `file` and builds its objects into a new scene, wired but not live. Throws SceneError.
    std::unique_ptr<Scene> load(const std::filesystem::path& file, int number,
                                const std::function<void(Stage)>& onStage = {}) const;
    // Makes a loaded scene live: activates each root in file order.
    static void activate(Scene& scene);

    // Builds and wires one instance of `tmpl` into `scene` below `parent`, not yet live. Throws
    // SceneError; nothing of a failed build stays in the scene.
    GameObject& instantiate(Scene& scene, const Template& tmpl, GameObject* parent = nullptr) const;

    // Parses a template file (not yet checked: that takes building it). Throws SceneError.
    static std::unique_ptr<Template> readTemplate(std::string name, const std::filesystem::path& file);
    // Reads the list of scene files, index = scene number. Throws SceneError.
    static std::vector<std::string> readSceneList(const std::filesystem::path& file);

private:
    Engine& engine_;
    TemplateLibrary& templates_;
};

} // namespace bl
