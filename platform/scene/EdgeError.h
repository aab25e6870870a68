#pragma once
#include <stdexcept>
#include <string>

namespace bl {

// A fault at the program's edges: a file it reads (scene, template, text, bindings, sound), the
// store, a scenario. Every such fault reads the same way, one line with the parts that apply:
//   FILE: PLACE: message
// and carries the exit code the executable ends with.
class EdgeError : public std::runtime_error {
public:
    EdgeError(std::string file, std::string place, std::string message)
        : std::runtime_error(compose(file, place, message)),
          file_(std::move(file)),
          place_(std::move(place)),
          message_(std::move(message)) {}

    const std::string& fileName() const { return file_; }
    const std::string& place() const { return place_; }
    const std::string& message() const { return message_; }
    virtual int exitCode() const { return 2; }

    static std::string compose(const std::string& file, const std::string& place, const std::string& message) {
        std::string line = file;
        if (!place.empty()) line += (line.empty() ? "" : ": ") + place;
        return line + (line.empty() ? "" : ": ") + message;
    }

protected:
    // For a class whose line is worded its own way around the same parts.
    struct Line {
        std::string text;
    };
    EdgeError(Line line, std::string file, std::string place, std::string message)
        : std::runtime_error(std::move(line.text)),
          file_(std::move(file)),
          place_(std::move(place)),
          message_(std::move(message)) {}

private:
    std::string file_;
    std::string place_;
    std::string message_;
};

} // namespace bl
