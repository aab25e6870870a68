#pragma once
#include <stdexcept>
#include <string>

namespace bl {

// A mistake in a scene or template file (or in the list of scenes). Loading stops at the first one;
// what() is one line naming the place, leaving out the parts that do not apply:
//   FILE: object 'A/B', component 'C', field 'f': message
class SceneError : public std::runtime_error {
public:
    SceneError(std::string file, std::string objectPath, std::string component, std::string field,
               std::string message)
        : std::runtime_error(compose(file, objectPath, component, field, message)),
          file_(std::move(file)),
          objectPath_(std::move(objectPath)),
          component_(std::move(component)),
          field_(std::move(field)),
          message_(std::move(message)) {}
    SceneError(std::string file, std::string message) : SceneError(std::move(file), {}, {}, {}, std::move(message)) {}

    const std::string& file() const { return file_; }
    const std::string& objectPath() const { return objectPath_; }
    const std::string& component() const { return component_; }
    const std::string& field() const { return field_; }
    const std::string& message() const { return message_; }

private:
    static std::string compose(const std::string& file, const std::string& objectPath, const std::string& component,
                               const std::string& field, const std::string& message) {
        std::string place;
        auto add = [&](const char* what, const std::string& name) {
            if (name.empty()) return;
            if (!place.empty()) place += ", ";
            place += std::string(what) + " '" + name + "'";
        };
        add("object", objectPath);
        add("component", component);
        add("field", field);
        std::string line = file;
        if (!place.empty()) line += (line.empty() ? "" : ": ") + place;
        return line + (line.empty() ? "" : ": ") + message;
    }

    std::string file_;
    std::string objectPath_;
    std::string component_;
    std::string field_;
    std::string message_;
};

} // namespace bl
