#pragma once
#include <string>

#include "platform/scene/EdgeError.h"

namespace bl {

// A mistake in a scene or template file (or in the list of scenes). Loading stops at the first one;
// what() is one line naming the place, leaving out the parts that do not apply:
//   FILE: object 'A/B', component 'C', field 'f': message
class SceneError : public EdgeError {
public:
    SceneError(std::string file, std::string objectPath, std::string component, std::string field,
               std::string message)
        : EdgeError(file, placeOf(objectPath, component, field), std::move(message)),
          objectPath_(std::move(objectPath)),
          component_(std::move(component)),
          field_(std::move(field)) {}
    SceneError(std::string file, std::string message) : SceneError(std::move(file), {}, {}, {}, std::move(message)) {}

    const std::string& file() const { return fileName(); }
    const std::string& objectPath() const { return objectPath_; }
    const std::string& component() const { return component_; }
    const std::string& field() const { return field_; }

private:
    static std::string placeOf(const std::string& objectPath, const std::string& component, const std::string& field) {
        std::string place;
        auto add = [&](const char* what, const std::string& name) {
            if (name.empty()) return;
            if (!place.empty()) place += ", ";
            place += std::string(what) + " '" + name + "'";
        };
        add("object", objectPath);
        add("component", component);
        add("field", field);
        return place;
    }

    std::string objectPath_;
    std::string component_;
    std::string field_;
};

} // namespace bl
