#pragma once
#include <stdexcept>
#include <string>

namespace bl {

// A mistake in an input bindings file. what() is one line naming the file and the place in it:
//   FILE: at 'keyboard/buttons/hand': message
class InputBindingsError : public std::runtime_error {
public:
    InputBindingsError(std::string file, std::string place, std::string message)
        : std::runtime_error(compose(file, place, message)),
          file_(std::move(file)),
          place_(std::move(place)),
          message_(std::move(message)) {}

    const std::string& file() const { return file_; }
    const std::string& place() const { return place_; }
    const std::string& message() const { return message_; }

private:
    static std::string compose(const std::string& file, const std::string& place, const std::string& message) {
        std::string line = file;
        if (!place.empty()) line += (line.empty() ? "" : ": ") + std::string("at '") + place + "'";
        return line + (line.empty() ? "" : ": ") + message;
    }

    std::string file_;
    std::string place_;
    std::string message_;
};

} // namespace bl
