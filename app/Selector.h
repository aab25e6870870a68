#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace bl {

class Engine;
class GameObject;
class PathEvaluator;

// Finds objects of the running scene for a scenario:
//   #Name  #Parent/Child   the first active object of that name or path
//   tag:TAG                active objects with that tag
//   Class                  objects of active components of that class
// each optionally filtered, Class[field=value] or tag:obj[ItemName.itemID=table1] (the field is a path
// from the component, or the object), and indexed, tag:box[2] (the third match in scene order).
class Selector {
public:
    // Every match in scene order. Throws ScenarioError::script on a malformed selector.
    static std::vector<GameObject*> select(Engine& engine, const PathEvaluator& paths, std::string_view text);
    // The one object a command acts on; throws when nothing matches.
    static GameObject& selectOne(Engine& engine, const PathEvaluator& paths, std::string_view text);
};

} // namespace bl
