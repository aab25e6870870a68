#pragma once
#include <string>

#include "platform/scene/EdgeError.h"

namespace bl {

// A mistake in an input bindings file. what() is one line naming the file and the place in it:
//   FILE: at 'keyboard/buttons/hand': message
class InputBindingsError : public EdgeError {
public:
    InputBindingsError(std::string file, std::string place, std::string message)
        : EdgeError(std::move(file), place.empty() ? std::string{} : "at '" + place + "'", std::move(message)),
          at_(std::move(place)) {}

    const std::string& file() const { return fileName(); }
    // The path inside the file ("keyboard/buttons/hand"), without the wording around it.
    const std::string& place() const { return at_; }

private:
    std::string at_;
};

} // namespace bl
